-- Every location that an end of a Data Flow can have in one Physical Viewpoint: its Modules and
-- Sub-systems, and every Actor and Terminator. The place tells the rows apart by their table and row
-- number, so that it is a whole number to join on.
SELECT Module.rowid * 4 AS place, Module.moduleID AS locationID, Module.name AS locationName
FROM SubSystem
INNER JOIN Module ON Module.subsystemID = SubSystem.subsystemID
WHERE SubSystem.physicalSystemID = {Physical System ID}
UNION ALL
SELECT SubSystem.rowid * 4 + 1, SubSystem.subsystemID, SubSystem.name
FROM SubSystem
WHERE SubSystem.physicalSystemID = {Physical System ID}
UNION ALL
SELECT Actor.rowid * 4 + 2, Actor.actorID, Actor.name FROM Actor
UNION ALL
SELECT Terminator.rowid * 4 + 3, Terminator.terminatorID, Terminator.name FROM Terminator
