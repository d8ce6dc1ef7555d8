-- The Functions and Data Stores allocated to those Sub-systems of the Physical Viewpoint that have at
-- least one Module, one row per allocation: the Sub-system's name (an unnamed Sub-system's as the
-- empty text) and the element's identifier. The windows sort the rows themselves.
SELECT COALESCE(SubSystem.name, '') AS Name,
       RelationSubsystemElement.elementID AS elementID
FROM SubSystem
INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = SubSystem.subsystemID
WHERE SubSystem.physicalSystemID = {Physical System ID}
  AND EXISTS (SELECT 1 FROM Module WHERE Module.subsystemID = SubSystem.subsystemID)
