SELECT RelationArchitectureTerminator.terminatorID, Terminator.name AS Name
FROM RelationArchitectureTerminator
LEFT JOIN Terminator ON Terminator.terminatorID = RelationArchitectureTerminator.terminatorID
WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
  AND RelationArchitectureTerminator.terminatorID NOT IN (
      SELECT Dataflow.parentID
      FROM RelationArchitectureDataflow
      JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
        AND Dataflow.parentType = 'T' AND Dataflow.parentID IS NOT NULL
      UNION ALL
      SELECT Dataflow.targetID
      FROM RelationArchitectureDataflow
      JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
        AND Dataflow.targetType = 'T' AND Dataflow.targetID IS NOT NULL
  )
ORDER BY RelationArchitectureTerminator.terminatorID
