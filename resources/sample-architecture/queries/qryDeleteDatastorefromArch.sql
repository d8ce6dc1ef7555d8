DELETE FROM RelationArchitectureDatastore
WHERE architectureSubsetID = {Architecture Subset ID}
