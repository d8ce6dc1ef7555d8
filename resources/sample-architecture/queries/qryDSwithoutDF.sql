SELECT RelationArchitectureDatastore.datastoreID, Datastore.name AS Name
FROM RelationArchitectureDatastore
LEFT JOIN Datastore ON Datastore.datastoreID = RelationArchitectureDatastore.datastoreID
WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}
  AND RelationArchitectureDatastore.datastoreID NOT IN (
      SELECT Dataflow.parentID
      FROM RelationArchitectureDataflow
      JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
        AND Dataflow.parentType = 'D' AND Dataflow.parentID IS NOT NULL
      UNION ALL
      SELECT Dataflow.targetID
      FROM RelationArchitectureDataflow
      JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
        AND Dataflow.targetType = 'D' AND Dataflow.targetID IS NOT NULL
  )
ORDER BY RelationArchitectureDatastore.datastoreID
