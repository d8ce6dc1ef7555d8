-- The chosen Data Stores that exactly one chosen Data Flow has as an end (a flow with both ends
-- at the element counts once: its second end is left out), with the identifier as that flow
-- writes it. The flows at each chosen Data Store are looked up by their ends (idxDataflowParentEnd,
-- idxDataflowTargetEnd) and counted no further than a second one.
SELECT (SELECT ends.datastoreID FROM (
            SELECT Dataflow.parentID AS datastoreID
            FROM Dataflow
            CROSS JOIN RelationArchitectureDataflow
              ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
             AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
            WHERE Dataflow.parentType = 'D' AND Dataflow.parentID = RelationArchitectureDatastore.datastoreID
            UNION ALL
            SELECT Dataflow.targetID
            FROM Dataflow
            CROSS JOIN RelationArchitectureDataflow
              ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
             AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
            WHERE Dataflow.targetType = 'D' AND Dataflow.targetID = RelationArchitectureDatastore.datastoreID
              AND NOT (Dataflow.parentType IS 'D' AND Dataflow.parentID IS Dataflow.targetID)
            LIMIT 1
        ) AS ends) AS datastoreID,
       Datastore.name AS name
FROM RelationArchitectureDatastore
LEFT JOIN Datastore ON Datastore.datastoreID = RelationArchitectureDatastore.datastoreID
WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}
  AND (SELECT COUNT(*) FROM (
            SELECT 1
            FROM Dataflow
            CROSS JOIN RelationArchitectureDataflow
              ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
             AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
            WHERE Dataflow.parentType = 'D' AND Dataflow.parentID = RelationArchitectureDatastore.datastoreID
            UNION ALL
            SELECT 1
            FROM Dataflow
            CROSS JOIN RelationArchitectureDataflow
              ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
             AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
            WHERE Dataflow.targetType = 'D' AND Dataflow.targetID = RelationArchitectureDatastore.datastoreID
              AND NOT (Dataflow.parentType IS 'D' AND Dataflow.parentID IS Dataflow.targetID)
            LIMIT 2
        )) = 1
ORDER BY RelationArchitectureDatastore.datastoreID
