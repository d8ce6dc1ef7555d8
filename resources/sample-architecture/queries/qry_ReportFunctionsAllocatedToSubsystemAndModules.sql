-- The Functions allocated to the Sub-systems of the Physical Viewpoint, one row per Module of that
-- Sub-system to which the Function is allocated, and one with no Module name when there is none.
-- Each element's Module rows are found from its own allocations (the key's first field) and kept
-- when the Module belongs to the same Sub-system, rather than from all allocations at once.
SELECT COALESCE(SubSystem.name, '') AS SubSystem_name,
       COALESCE(SubSystem.location, '') AS SubSystem_location,
       Function.functionID AS function_ID,
       COALESCE(Function.name, '') AS function_name,
       Module.name AS module_name
FROM SubSystem
INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = SubSystem.subsystemID
INNER JOIN Function ON Function.functionID = RelationSubsystemElement.elementID
LEFT JOIN RelationModuleElement
    ON RelationModuleElement.elementID = RelationSubsystemElement.elementID
   AND EXISTS (SELECT 1 FROM Module AS owner
               WHERE owner.moduleID = RelationModuleElement.moduleID
                 AND owner.subsystemID = SubSystem.subsystemID)
LEFT JOIN Module ON Module.moduleID = RelationModuleElement.moduleID
WHERE SubSystem.physicalSystemID = {Physical System ID}
ORDER BY SubSystem.name, SubSystem.subsystemID, Function.functionID, Module.name
