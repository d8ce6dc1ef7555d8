-- The Data Flows with an end at one of the Viewpoint's chosen Functions that the Viewpoint has
-- not chosen, each once, by name.
SELECT Dataflow.name AS Name, Dataflow.description AS Description,
       Dataflow.parentID AS parentId, Dataflow.targetID AS targetId
FROM Dataflow
WHERE (Dataflow.parentID IN (
           SELECT RelationArchitectureFunction.functionID FROM RelationArchitectureFunction
           WHERE RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID})
       OR Dataflow.targetID IN (
           SELECT RelationArchitectureFunction.functionID FROM RelationArchitectureFunction
           WHERE RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID}))
  AND Dataflow.dataflowID NOT IN (
      SELECT RelationArchitectureDataflow.dataflowID FROM RelationArchitectureDataflow
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID})
ORDER BY Dataflow.name, Dataflow.dataflowID
