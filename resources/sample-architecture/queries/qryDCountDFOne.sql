-- The chosen Data Stores that exactly one chosen Data Flow has as an end (a flow with both ends
-- at the element counts once: its second end is left out). Only the ends at chosen Data Stores
-- are counted.
SELECT ends.datastoreID, MAX(Datastore.name) AS name
FROM (
    SELECT Dataflow.parentID AS datastoreID, Dataflow.dataflowID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.parentType = 'D'
      AND Dataflow.parentID IN (
          SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
          WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}
      )
    UNION ALL
    SELECT Dataflow.targetID AS datastoreID, Dataflow.dataflowID
    FROM RelationArchitectureDataflow
    JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
      AND Dataflow.targetType = 'D'
      AND NOT (Dataflow.parentType IS 'D' AND Dataflow.parentID IS Dataflow.targetID)
      AND Dataflow.targetID IN (
          SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
          WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}
      )
) AS ends
LEFT JOIN Datastore ON Datastore.datastoreID = ends.datastoreID
GROUP BY ends.datastoreID
HAVING COUNT(*) = 1
ORDER BY ends.datastoreID
