-- The chosen Functions that exactly one chosen Data Flow has as an end (a flow with both ends
-- at the element counts once).
SELECT ends.functionID, MAX(Function.name) AS name
FROM (
    SELECT Dataflow.parentID AS functionID, Dataflow.dataflowID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.parentType = 'F'
    UNION
    SELECT Dataflow.targetID AS functionID, Dataflow.dataflowID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.targetType = 'F'
) AS ends
JOIN RelationArchitectureFunction ON RelationArchitectureFunction.functionID = ends.functionID
    AND RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID}
LEFT JOIN Function ON Function.functionID = ends.functionID
GROUP BY ends.functionID
HAVING COUNT(*) = 1
ORDER BY ends.functionID
