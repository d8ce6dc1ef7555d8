-- The chosen Terminators that no chosen Data Flow has at either end. Each one's flows are looked up by
-- their ends (idxDataflowParentEnd, idxDataflowTargetEnd) rather than by reading every chosen flow.
SELECT RelationArchitectureTerminator.terminatorID, Terminator.name AS Name
FROM RelationArchitectureTerminator
LEFT JOIN Terminator ON Terminator.terminatorID = RelationArchitectureTerminator.terminatorID
WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
  AND NOT EXISTS (
      SELECT 1
      FROM Dataflow
      CROSS JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
       AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
      WHERE Dataflow.parentType = 'T' AND Dataflow.parentID = RelationArchitectureTerminator.terminatorID
  )
  AND NOT EXISTS (
      SELECT 1
      FROM Dataflow
      CROSS JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
       AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
      WHERE Dataflow.targetType = 'T' AND Dataflow.targetID = RelationArchitectureTerminator.terminatorID
  )
ORDER BY RelationArchitectureTerminator.terminatorID
