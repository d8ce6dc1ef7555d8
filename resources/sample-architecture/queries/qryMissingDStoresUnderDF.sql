-- One row per chosen Data Flow and end of it that the Viewpoint lacks; a flow whose two ends
-- are the same element gives one row, which holds the identifier as the target end writes it.
-- The chosen flows are read once, each taken with its parent end (side 1) and its target end
-- (side 2) in turn, the flows without a Data Store end passed over at once; rows of one flow name
-- and element come in the order of the flows' numbers.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName,
       CASE ends.side WHEN 1 THEN Dataflow.parentID ELSE Dataflow.targetID END COLLATE NOCASE
           AS datastoreID,
       Datastore.name AS dsName
FROM RelationArchitectureDataflow
CROSS JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
CROSS JOIN (SELECT 1 AS side UNION ALL SELECT 2) AS ends
LEFT JOIN Datastore
  ON Datastore.datastoreID = CASE ends.side WHEN 1 THEN Dataflow.parentID ELSE Dataflow.targetID END
WHERE RelationArchitectureDataflow.architectureSubsetID = {archSubsetId}
  AND (Dataflow.parentType = 'D' OR Dataflow.targetType = 'D')
  AND (ends.side = 1 AND Dataflow.parentType = 'D'
           AND NOT (Dataflow.targetType = 'D' AND Dataflow.targetID IS Dataflow.parentID)
           AND Dataflow.parentID NOT IN (
               SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
               WHERE RelationArchitectureDatastore.architectureSubsetID = {archSubsetId})
       OR ends.side = 2 AND Dataflow.targetType = 'D'
           AND Dataflow.targetID NOT IN (
               SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
               WHERE RelationArchitectureDatastore.architectureSubsetID = {archSubsetId}))
ORDER BY dfName, datastoreID, dataflowid
