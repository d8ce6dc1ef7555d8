-- One row per chosen Data Flow and end of it that the Viewpoint lacks; a flow whose two ends
-- are the same element gives one row, which holds the identifier as the target end writes it.
-- The chosen flows are read once, each taken with its parent end (side 1) and its target end
-- (side 2) in turn; rows of one flow name and element come in the order of the flows' numbers.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName,
       CASE ends.side WHEN 1 THEN Dataflow.parentID ELSE Dataflow.targetID END COLLATE NOCASE
           AS functionID,
       Function.name AS fName
FROM RelationArchitectureDataflow
CROSS JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
CROSS JOIN (SELECT 1 AS side UNION ALL SELECT 2) AS ends
LEFT JOIN Function
  ON Function.functionID = CASE ends.side WHEN 1 THEN Dataflow.parentID ELSE Dataflow.targetID END
WHERE RelationArchitectureDataflow.architectureSubsetID = {archSubsetId}
  AND (ends.side = 1 AND Dataflow.parentType = 'F'
           AND NOT (Dataflow.targetType = 'F' AND Dataflow.targetID IS Dataflow.parentID)
           AND Dataflow.parentID NOT IN (
               SELECT RelationArchitectureFunction.functionID FROM RelationArchitectureFunction
               WHERE RelationArchitectureFunction.architectureSubsetID = {archSubsetId})
       OR ends.side = 2 AND Dataflow.targetType = 'F'
           AND Dataflow.targetID NOT IN (
               SELECT RelationArchitectureFunction.functionID FROM RelationArchitectureFunction
               WHERE RelationArchitectureFunction.architectureSubsetID = {archSubsetId}))
ORDER BY dfName, functionID, dataflowid
