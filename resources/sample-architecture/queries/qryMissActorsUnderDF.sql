-- One row per chosen Data Flow and Actor end of it that the Viewpoint has not chosen. An Actor end
-- is typed 'A', or 'T' with a "." at the second character or later of its identifier. The flows
-- are found by the type of their end (idxDataflowParentEnd, idxDataflowTargetEnd) and then looked
-- up among the chosen ones (idxRelationArchitectureDataflowElement), so that the flows between
-- other kinds of element are never read.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.parentID AS entityID
FROM Dataflow
CROSS JOIN RelationArchitectureDataflow
  ON RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
 AND RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
WHERE Dataflow.parentType IN ('A', 'T')
  AND (Dataflow.parentType = 'A' OR instr(Dataflow.parentID, '.') > 1)
  AND Dataflow.parentID NOT IN (
      SELECT RelationArchitectureActor.actorID FROM RelationArchitectureActor
      WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}
  )
UNION
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.targetID AS entityID
FROM Dataflow
CROSS JOIN RelationArchitectureDataflow
  ON RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
 AND RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
WHERE Dataflow.targetType IN ('A', 'T')
  AND (Dataflow.targetType = 'A' OR instr(Dataflow.targetID, '.') > 1)
  AND Dataflow.targetID NOT IN (
      SELECT RelationArchitectureActor.actorID FROM RelationArchitectureActor
      WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}
  )
ORDER BY dfName, entityID
