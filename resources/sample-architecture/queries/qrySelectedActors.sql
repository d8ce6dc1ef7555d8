-- The Actors chosen in the Viewpoint, in the order of their identifiers.
SELECT RelationArchitectureActor.actorID AS actorID, Actor.name AS Name
FROM RelationArchitectureActor
LEFT JOIN Actor ON Actor.actorID = RelationArchitectureActor.actorID
WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}
ORDER BY RelationArchitectureActor.actorID
