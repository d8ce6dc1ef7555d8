-- Every Data Store that the Viewpoint has not chosen yet.
SELECT Datastore.datastoreID AS datastoreID, Datastore.name AS Name
FROM Datastore
WHERE Datastore.datastoreID NOT IN (
    SELECT RelationArchitectureDatastore.datastoreID FROM RelationArchitectureDatastore
    WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID})
