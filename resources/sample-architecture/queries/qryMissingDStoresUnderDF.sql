-- One row per chosen Data Flow and end of it that the Viewpoint lacks; a flow whose two ends
-- are the same element gives one row.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.parentID AS datastoreID,
       Datastore.name AS dsName
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
LEFT JOIN Datastore ON Datastore.datastoreID = Dataflow.parentID
WHERE RelationArchitectureDataflow.architectureSubsetID = {archSubsetId}
  AND Dataflow.parentType = 'D'
  AND Dataflow.parentID NOT IN (
      SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
      WHERE RelationArchitectureDatastore.architectureSubsetID = {archSubsetId}
  )
UNION
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.targetID AS datastoreID,
       Datastore.name AS dsName
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
LEFT JOIN Datastore ON Datastore.datastoreID = Dataflow.targetID
WHERE RelationArchitectureDataflow.architectureSubsetID = {archSubsetId}
  AND Dataflow.targetType = 'D'
  AND Dataflow.targetID NOT IN (
      SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
      WHERE RelationArchitectureDatastore.architectureSubsetID = {archSubsetId}
  )
ORDER BY dfName, datastoreID
