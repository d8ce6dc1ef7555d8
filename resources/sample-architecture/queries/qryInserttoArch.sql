INSERT INTO ArchitectureSubset (architectureSubsetID, name, description)
VALUES ({Architecture Subset ID}, {Architecture Subset Name}, {Architecture Subset Description})
