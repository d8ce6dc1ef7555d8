-- The Data Flows that each Physical Data Flow of the Physical Viewpoint carries, after qryAppendPDF:
-- every selected Data Flow is linked to each flow from one of its source locations to one of its
-- destination locations (see qryAppendPDF for the rule), flow by flow in the order of their numbers.
-- The traffic is worked out once and then looked up for each flow of the Viewpoint.
WITH traffic AS MATERIALIZED (
    SELECT parentLocationID, targetLocationID, dataflowID FROM qryPDFPairing
)
INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID)
SELECT traffic.dataflowID, PhysicalDataflow.physicalDataflowID
FROM PhysicalDataflow
CROSS JOIN traffic
    ON traffic.parentLocationID = PhysicalDataflow.parentLocationID
   AND traffic.targetLocationID = PhysicalDataflow.targetLocationID
WHERE PhysicalDataflow.physicalSystemID = {Physical System ID}
GROUP BY PhysicalDataflow.physicalDataflowID, traffic.dataflowID
ORDER BY PhysicalDataflow.physicalDataflowID, traffic.dataflowID
