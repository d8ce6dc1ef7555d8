-- The missing Terminators and Actors of the chosen Data Flows together: an end counts as an
-- Actor's when it is typed 'A' or its identifier holds a "." at the second character or later.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.parentID AS entityID
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
  AND Dataflow.parentType = 'T' AND instr(Dataflow.parentID, '.') <= 1
  AND Dataflow.parentID NOT IN (
      SELECT RelationArchitectureTerminator.terminatorID FROM RelationArchitectureTerminator
      WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
  )
UNION
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.targetID AS entityID
FROM RelationArchitectureDataflow
JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
  AND Dataflow.targetType = 'T' AND instr(Dataflow.targetID, '.') <= 1
  AND Dataflow.targetID NOT IN (
      SELECT RelationArchitectureTerminator.terminatorID FROM RelationArchitectureTerminator
      WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
  )
UNION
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
