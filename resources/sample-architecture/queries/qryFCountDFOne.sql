-- The chosen Functions that exactly one chosen Data Flow has as an end (a flow with both ends
-- at the element counts once: its second end is left out), with the identifier as that flow
-- writes it. The flows at each chosen Function are looked up by their ends (idxDataflowParentEnd,
-- idxDataflowTargetEnd) and counted no further than a second one.
SELECT (SELECT ends.functionID FROM (
            SELECT Dataflow.parentID AS functionID
            FROM Dataflow
            CROSS JOIN RelationArchitectureDataflow
              ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
             AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
            WHERE Dataflow.parentType = 'F' AND Dataflow.parentID = RelationArchitectureFunction.functionID
            UNION ALL
            SELECT Dataflow.targetID
            FROM Dataflow
            CROSS JOIN RelationArchitectureDataflow
              ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
             AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
            WHERE Dataflow.targetType = 'F' AND Dataflow.targetID = RelationArchitectureFunction.functionID
              AND NOT (Dataflow.parentType IS 'F' AND Dataflow.parentID IS Dataflow.targetID)
            LIMIT 1
        ) AS ends) AS functionID,
       Function.name AS name
FROM RelationArchitectureFunction
LEFT JOIN Function ON Function.functionID = RelationArchitectureFunction.functionID
WHERE RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID}
  AND (SELECT COUNT(*) FROM (
            SELECT 1
            FROM Dataflow
            CROSS JOIN RelationArchitectureDataflow
              ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
             AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
            WHERE Dataflow.parentType = 'F' AND Dataflow.parentID = RelationArchitectureFunction.functionID
            UNION ALL
            SELECT 1
            FROM Dataflow
            CROSS JOIN RelationArchitectureDataflow
              ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
             AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
            WHERE Dataflow.targetType = 'F' AND Dataflow.targetID = RelationArchitectureFunction.functionID
              AND NOT (Dataflow.parentType IS 'F' AND Dataflow.parentID IS Dataflow.targetID)
            LIMIT 2
        )) = 1
ORDER BY RelationArchitectureFunction.functionID
