-- The Data Flows that each Physical Data Flow of the Physical Viewpoint carries, after qryAppendPDF:
-- every selected Data Flow is linked to each flow from one of its source locations to one of its
-- destination locations (see qryAppendPDF for the rule), flow by flow in the order of their numbers.
-- The flows just added are found by the ranks of their locations' identifiers, the same numbers that
-- qryPDFPairing gives the traffic, so that no long text is compared for each Data Flow.
WITH locationRank AS MATERIALIZED (
    SELECT locationID, dense_rank() OVER (ORDER BY locationID) AS idRank FROM qryPDFLocation
),
newFlow AS MATERIALIZED (
    SELECT PhysicalDataflow.physicalDataflowID, parentRank.idRank AS parentIdRank,
           targetRank.idRank AS targetIdRank
    FROM PhysicalDataflow
    INNER JOIN locationRank AS parentRank ON parentRank.locationID = PhysicalDataflow.parentLocationID
    INNER JOIN locationRank AS targetRank ON targetRank.locationID = PhysicalDataflow.targetLocationID
    WHERE PhysicalDataflow.physicalSystemID = {Physical System ID}
)
INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID)
SELECT qryPDFPairing.dataflowID, newFlow.physicalDataflowID
FROM qryPDFPairing
CROSS JOIN newFlow
    ON newFlow.parentIdRank = qryPDFPairing.parentIdRank AND newFlow.targetIdRank = qryPDFPairing.targetIdRank
GROUP BY newFlow.physicalDataflowID, qryPDFPairing.dataflowID
ORDER BY newFlow.physicalDataflowID, qryPDFPairing.dataflowID
