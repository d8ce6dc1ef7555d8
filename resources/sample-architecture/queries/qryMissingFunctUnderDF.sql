-- One row per chosen Data Flow and end of it that the Viewpoint lacks; a flow whose two ends
-- are the same element gives one row.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.parentID AS functionID,
       Function.name AS fName
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
LEFT JOIN Function ON Function.functionID = Dataflow.parentID
WHERE RelationArchitectureDataflow.architectureSubsetID = {archSubsetId}
  AND Dataflow.parentType = 'F'
  AND Dataflow.parentID NOT IN (
      SELECT RelationArchitectureFunction.functionID FROM RelationArchitectureFunction
      WHERE RelationArchitectureFunction.architectureSubsetID = {archSubsetId}
  )
UNION
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.targetID AS functionID,
       Function.name AS fName
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
LEFT JOIN Function ON Function.functionID = Dataflow.targetID
WHERE RelationArchitectureDataflow.architectureSubsetID = {archSubsetId}
  AND Dataflow.targetType = 'F'
  AND Dataflow.targetID NOT IN (
      SELECT RelationArchitectureFunction.functionID FROM RelationArchitectureFunction
      WHERE RelationArchitectureFunction.architectureSubsetID = {archSubsetId}
  )
ORDER BY dfName, functionID
