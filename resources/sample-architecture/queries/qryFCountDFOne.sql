-- The chosen Functions that exactly one chosen Data Flow has as an end (a flow with both ends
-- at the element counts once: its second end is left out). Only the ends at chosen Functions
-- are counted.
SELECT ends.functionID, MAX(Function.name) AS name
FROM (
    SELECT Dataflow.parentID AS functionID, Dataflow.dataflowID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.parentType = 'F'
      AND Dataflow.parentID IN (
          SELECT RelationArchitectureFunction.functionID FROM RelationArchitectureFunction
          WHERE RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID}
      )
    UNION ALL
    SELECT Dataflow.targetID AS functionID, Dataflow.dataflowID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.targetType = 'F'
      AND NOT (Dataflow.parentType IS 'F' AND Dataflow.parentID IS Dataflow.targetID)
      AND Dataflow.targetID IN (
          SELECT RelationArchitectureFunction.functionID FROM RelationArchitectureFunction
          WHERE RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID}
      )
) AS ends
LEFT JOIN Function ON Function.functionID = ends.functionID
GROUP BY ends.functionID
HAVING COUNT(*) = 1
ORDER BY ends.functionID
