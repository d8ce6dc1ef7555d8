-- The Data Flows with an end at one of the Viewpoint's chosen Data Stores that the Viewpoint has
-- not chosen, each once, by name.
SELECT Dataflow.name AS Name, Dataflow.description AS Description,
       Dataflow.parentID AS parentId, Dataflow.targetID AS targetId
FROM Dataflow
WHERE (Dataflow.parentID IN (
           SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
           WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID})
       OR Dataflow.targetID IN (
           SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
           WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}))
  AND Dataflow.dataflowID NOT IN (
      SELECT RelationArchitectureDataflow.dataflowID FROM RelationArchitectureDataflow
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID})
ORDER BY Dataflow.name, Dataflow.dataflowID
