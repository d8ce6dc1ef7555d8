-- The Data Stores allocated to the Sub-systems of the Physical Viewpoint, one row per Module of
-- that Sub-system to which the Data Store is allocated, and one with no Module name when there is
-- none.
SELECT COALESCE(SubSystem.name, '') AS SubSystem_name,
       COALESCE(SubSystem.location, '') AS SubSystem_location,
       Datastore.datastoreID AS datastore_ID,
       COALESCE(Datastore.name, '') AS datastore_name,
       allocated.moduleName AS module_name
FROM SubSystem
INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = SubSystem.subsystemID
INNER JOIN Datastore ON Datastore.datastoreID = RelationSubsystemElement.elementID
LEFT JOIN (
    SELECT RelationModuleElement.elementID AS elementID, Module.subsystemID AS subsystemID,
           Module.name AS moduleName
    FROM RelationModuleElement
    INNER JOIN Module ON Module.moduleID = RelationModuleElement.moduleID
) AS allocated
    ON allocated.elementID = RelationSubsystemElement.elementID
   AND allocated.subsystemID = SubSystem.subsystemID
WHERE SubSystem.physicalSystemID = {Physical System ID}
ORDER BY SubSystem.name, SubSystem.subsystemID, Datastore.datastoreID, allocated.moduleName
