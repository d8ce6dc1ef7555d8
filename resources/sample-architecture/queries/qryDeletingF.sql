DELETE FROM RelationArchitectureFunction
WHERE architectureSubsetID = {Architecture Subset ID}
