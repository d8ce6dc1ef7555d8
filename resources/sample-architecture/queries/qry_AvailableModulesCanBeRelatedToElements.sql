-- The Module when the element may be allocated to it, no row otherwise: the Module belongs to a
-- Sub-system of the Physical Viewpoint to which the element is allocated. A Module identifier that
-- names no Module gives no row.
SELECT Module.moduleID AS moduleID
FROM Module
INNER JOIN SubSystem ON SubSystem.subsystemID = Module.subsystemID
INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = Module.subsystemID
WHERE SubSystem.physicalSystemID = {Physical System ID}
  AND RelationSubsystemElement.elementID = {Element ID}
  AND Module.moduleID = {Module ID}
