-- The chosen Actors that no chosen Data Flow has at either end. Each one's flows are looked up by
-- their ends (idxDataflowParentEnd, idxDataflowTargetEnd) rather than by reading every chosen flow.
-- An Actor end may be typed 'A' or, like the sample's, 'T'; the identifier tells it from a
-- Terminator's: an Actor's holds a "." at its second character or later.
SELECT RelationArchitectureActor.actorID, Actor.name AS Name
FROM RelationArchitectureActor
LEFT JOIN Actor ON Actor.actorID = RelationArchitectureActor.actorID
WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}
  AND NOT EXISTS (
      SELECT 1
      FROM Dataflow
      CROSS JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
       AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
      WHERE Dataflow.parentType IN ('A', 'T') AND Dataflow.parentID = RelationArchitectureActor.actorID
  )
  AND NOT EXISTS (
      SELECT 1
      FROM Dataflow
      CROSS JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
       AND RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
      WHERE Dataflow.targetType IN ('A', 'T') AND Dataflow.targetID = RelationArchitectureActor.actorID
  )
ORDER BY RelationArchitectureActor.actorID
