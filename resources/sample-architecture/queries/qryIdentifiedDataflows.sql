-- The Data Flows with an end at one of the Viewpoint's chosen Functions that the Viewpoint has
-- not chosen yet, each once (also a flow between two chosen Functions).
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS Name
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
