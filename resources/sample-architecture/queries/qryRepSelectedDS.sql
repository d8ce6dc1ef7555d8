-- The Data Stores chosen in the Viewpoint; the report sorts them and looks up their names.
SELECT RelationArchitectureDatastore.datastoreID AS datastoreID
FROM RelationArchitectureDatastore
WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}
