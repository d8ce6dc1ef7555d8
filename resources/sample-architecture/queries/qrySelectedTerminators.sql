-- The Terminators chosen in the Viewpoint, in the order of their identifiers.
SELECT RelationArchitectureTerminator.terminatorID AS terminatorID, Terminator.name AS Name
FROM RelationArchitectureTerminator
LEFT JOIN Terminator ON Terminator.terminatorID = RelationArchitectureTerminator.terminatorID
WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}
ORDER BY RelationArchitectureTerminator.terminatorID
