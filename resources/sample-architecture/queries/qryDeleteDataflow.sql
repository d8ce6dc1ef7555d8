DELETE FROM RelationArchitectureDataflow
WHERE architectureSubsetID = {Architecture Subset ID}
