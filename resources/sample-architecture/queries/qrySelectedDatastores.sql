-- The Data Stores chosen in the Viewpoint; one that names no Datastore row has no name.
SELECT RelationArchitectureDatastore.datastoreID AS datastoreID, Datastore.name AS Name
FROM RelationArchitectureDatastore
LEFT JOIN Datastore ON Datastore.datastoreID = RelationArchitectureDatastore.datastoreID
WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}
