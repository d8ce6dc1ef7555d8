-- One row per chosen Data Flow and Actor end of it that the Viewpoint has not chosen. An Actor end
-- is typed 'A', or 'T' with a "." at the second character or later of its identifier.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.parentID AS entityID
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
  AND (Dataflow.parentType = 'A' OR (Dataflow.parentType = 'T' AND instr(Dataflow.parentID, '.') > 1))
  AND Dataflow.parentID NOT IN (
      SELECT RelationArchitectureActor.actorID FROM RelationArchitectureActor
      WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}
  )
UNION
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.targetID AS entityID
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
  AND (Dataflow.targetType = 'A' OR (Dataflow.targetType = 'T' AND instr(Dataflow.targetID, '.') > 1))
  AND Dataflow.targetID NOT IN (
      SELECT RelationArchitectureActor.actorID FROM RelationArchitectureActor
      WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}
  )
ORDER BY dfName, entityID
