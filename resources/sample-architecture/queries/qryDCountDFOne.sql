-- The chosen Data Stores that exactly one chosen Data Flow has as an end (a flow with both ends
-- at the element counts once).
SELECT ends.datastoreID, MAX(Datastore.name) AS name
FROM (
    SELECT Dataflow.parentID AS datastoreID, Dataflow.dataflowID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.parentType = 'D'
    UNION
    SELECT Dataflow.targetID AS datastoreID, Dataflow.dataflowID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.targetType = 'D'
) AS ends
JOIN RelationArchitectureDatastore ON RelationArchitectureDatastore.datastoreID = ends.datastoreID
    AND RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}
LEFT JOIN Datastore ON Datastore.datastoreID = ends.datastoreID
GROUP BY ends.datastoreID
HAVING COUNT(*) = 1
ORDER BY ends.datastoreID
