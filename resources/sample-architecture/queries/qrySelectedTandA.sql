-- The Terminators and the Actors chosen in the Viewpoint, both in the one column actorID.
SELECT RelationArchitectureTerminator.terminatorID AS actorID
FROM RelationArchitectureTerminator
WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
UNION
SELECT RelationArchitectureActor.actorID AS actorID
FROM RelationArchitectureActor
WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}
