-- The chosen Functions that no chosen Data Flow has at either end. Each one's flows are looked up by
-- their ends (idxDataflowParentEnd, idxDataflowTargetEnd) rather than by reading every chosen flow.
SELECT RelationArchitectureFunction.functionID, Function.name AS Name
FROM RelationArchitectureFunction
LEFT JOIN Function ON Function.functionID = RelationArchitectureFunction.functionID
WHERE RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID}
  AND NOT EXISTS (
      SELECT 1
      FROM Dataflow
      CROSS JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
       AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
      WHERE Dataflow.parentType = 'F' AND Dataflow.parentID = RelationArchitectureFunction.functionID
  )
  AND NOT EXISTS (
      SELECT 1
      FROM Dataflow
      CROSS JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
       AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
      WHERE Dataflow.targetType = 'F' AND Dataflow.targetID = RelationArchitectureFunction.functionID
  )
ORDER BY RelationArchitectureFunction.functionID
