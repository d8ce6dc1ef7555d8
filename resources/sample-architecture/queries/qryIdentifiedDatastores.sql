-- The Data Stores at the ends (typed 'D') of the Viewpoint's chosen Data Flows that the Viewpoint
-- has not chosen yet, each once however many flows it ends. An end that names no Datastore row
-- is offered all the same, without a name, so that the check's missing Data Store can be chosen.
SELECT ends.datastoreID AS datastoreID, MAX(Datastore.name) AS Name
FROM (
    SELECT Dataflow.parentID AS datastoreID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.parentType = 'D'
    UNION
    SELECT Dataflow.targetID AS datastoreID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.targetType = 'D'
) AS ends
LEFT JOIN Datastore ON Datastore.datastoreID = ends.datastoreID
WHERE ends.datastoreID IS NOT NULL AND TRIM(ends.datastoreID) <> ''
  AND ends.datastoreID NOT IN (
      SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
      WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID})
GROUP BY ends.datastoreID
