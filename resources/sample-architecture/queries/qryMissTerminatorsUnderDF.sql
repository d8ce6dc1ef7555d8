-- One row per chosen Data Flow and outside end of it (typed 'T') that the Viewpoint has not chosen
-- as a Terminator. Actor ends, typed 'T' as well, are among them; the check passes over them.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.parentID AS entityID
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
  AND Dataflow.parentType = 'T'
  AND Dataflow.parentID NOT IN (
      SELECT RelationArchitectureTerminator.terminatorID FROM RelationArchitectureTerminator
      WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
  )
UNION
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.targetID AS entityID
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
  AND Dataflow.targetType = 'T'
  AND Dataflow.targetID NOT IN (
      SELECT RelationArchitectureTerminator.terminatorID FROM RelationArchitectureTerminator
      WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
  )
ORDER BY dfName, entityID
