-- One row per chosen Data Flow and outside end of it (typed 'T') that the Viewpoint has not chosen
-- as a Terminator. Actor ends, typed 'T' as well, are among them; the check passes over them.
-- The flows are found by the type of their end (idxDataflowParentEnd, idxDataflowTargetEnd) and
-- then looked up among the chosen ones (idxRelationArchitectureDataflowElement), so that the
-- flows between other kinds of element are never read.
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.parentID AS entityID
FROM Dataflow
CROSS JOIN RelationArchitectureDataflow
  ON RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
 AND RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
WHERE Dataflow.parentType = 'T'
  AND Dataflow.parentID NOT IN (
      SELECT RelationArchitectureTerminator.terminatorID FROM RelationArchitectureTerminator
      WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
  )
UNION
SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS dfName, Dataflow.targetID AS entityID
FROM Dataflow
CROSS JOIN RelationArchitectureDataflow
  ON RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID
 AND RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}
WHERE Dataflow.targetType = 'T'
  AND Dataflow.targetID NOT IN (
      SELECT RelationArchitectureTerminator.terminatorID FROM RelationArchitectureTerminator
      WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
  )
ORDER BY dfName, entityID
