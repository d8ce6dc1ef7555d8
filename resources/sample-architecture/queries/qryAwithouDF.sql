-- An Actor end may be typed 'A' or, like the sample's, 'T'; the identifier tells it from a
-- Terminator's: an Actor's holds a "." at its second character or later.
SELECT RelationArchitectureActor.actorID, Actor.name AS Name
FROM RelationArchitectureActor
LEFT JOIN Actor ON Actor.actorID = RelationArchitectureActor.actorID
WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}
  AND RelationArchitectureActor.actorID NOT IN (
      SELECT Dataflow.parentID
      FROM RelationArchitectureDataflow
      JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
        AND Dataflow.parentType IN ('A', 'T') AND Dataflow.parentID IS NOT NULL
      UNION ALL
      SELECT Dataflow.targetID
      FROM RelationArchitectureDataflow
      JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
      WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
        AND Dataflow.targetType IN ('A', 'T') AND Dataflow.targetID IS NOT NULL
  )
ORDER BY RelationArchitectureActor.actorID
