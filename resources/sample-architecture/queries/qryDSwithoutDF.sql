-- The chosen Data Stores that no chosen Data Flow has at either end. Each one's flows are looked up by
-- their ends (idxDataflowParentEnd, idxDataflowTargetEnd) rather than by reading every chosen flow.
SELECT RelationArchitectureDatastore.datastoreID, Datastore.name AS Name
FROM RelationArchitectureDatastore
LEFT JOIN Datastore ON Datastore.datastoreID = RelationArchitectureDatastore.datastoreID
WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}
  AND NOT EXISTS (
      SELECT 1
      FROM Dataflow
      CROSS JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
       AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
      WHERE Dataflow.parentType = 'D' AND Dataflow.parentID = RelationArchitectureDatastore.datastoreID
  )
  AND NOT EXISTS (
      SELECT 1
      FROM Dataflow
      CROSS JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
       AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
      WHERE Dataflow.targetType = 'D' AND Dataflow.targetID = RelationArchitectureDatastore.datastoreID
  )
ORDER BY RelationArchitectureDatastore.datastoreID
