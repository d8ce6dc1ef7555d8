SELECT RelationArchitectureFunction.functionID, Function.name AS Name
FROM RelationArchitectureFunction
LEFT JOIN Function ON Function.functionID = RelationArchitectureFunction.functionID
WHERE RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID}
  AND RelationArchitectureFunction.functionID NOT IN (
      SELECT Dataflow.parentID
      FROM RelationArchitectureDataflow
      JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
        AND Dataflow.parentType = 'F' AND Dataflow.parentID IS NOT NULL
      UNION ALL
      SELECT Dataflow.targetID
      FROM RelationArchitectureDataflow
      JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
        AND Dataflow.targetType = 'F' AND Dataflow.targetID IS NOT NULL
  )
ORDER BY RelationArchitectureFunction.functionID
