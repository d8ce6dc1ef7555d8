-- The Data Flows chosen in the Viewpoint, each once.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS Name
FROM Dataflow
WHERE Dataflow.dataflowID IN (
    SELECT RelationArchitectureDataflow.dataflowID FROM RelationArchitectureDataflow
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID})
