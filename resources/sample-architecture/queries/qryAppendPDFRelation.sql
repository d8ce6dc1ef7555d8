-- The Data Flows that each Physical Data Flow of the Physical Viewpoint carries, after qryAppendPDF:
-- every selected Data Flow is linked to each flow from one of its source locations to one of its
-- destination locations (see qryAppendPDF for the rule).
INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID)
SELECT DISTINCT qryPDFPairing.dataflowID, PhysicalDataflow.physicalDataflowID
FROM qryPDFPairing
INNER JOIN PhysicalDataflow
    ON PhysicalDataflow.parentLocationID = qryPDFPairing.parentLocationID
   AND PhysicalDataflow.targetLocationID = qryPDFPairing.targetLocationID
WHERE PhysicalDataflow.physicalSystemID = {Physical System ID}
