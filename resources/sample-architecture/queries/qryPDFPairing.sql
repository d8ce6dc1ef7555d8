-- The traffic under the Physical Data Flows of one Physical Viewpoint (qryAppendPDF gives the
-- rule): one row for each source location, destination location and selected Data Flow that runs
-- from the one to the other. A Data Flow's end is matched on its identifier. No row comes twice:
-- an end's locations are told apart before the flows are joined to them, which is far less work
-- than sorting out the joined rows.
WITH chosenFlow AS (
    SELECT Dataflow.dataflowID, Dataflow.parentID, Dataflow.targetID
    FROM PhysicalSystem
    INNER JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = PhysicalSystem.architectureSubsetID
    INNER JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE PhysicalSystem.physicalSystemID = {Physical System ID}
),
-- Where an end stands: a Function or Data Store at each Module of a Sub-system of the Viewpoint to
-- which it is allocated, or at that Sub-system where none of its Modules holds it (inside = 1);
-- an Actor or a Terminator at itself (inside = 0). Each location once per end.
endAt AS (
    SELECT elementID, locationID, locationName, MAX(inside) AS inside
    FROM (
        SELECT RelationSubsystemElement.elementID AS elementID, Module.moduleID AS locationID,
               Module.name AS locationName, 1 AS inside
        FROM SubSystem
        INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = SubSystem.subsystemID
        INNER JOIN RelationModuleElement ON RelationModuleElement.elementID = RelationSubsystemElement.elementID
        INNER JOIN Module
            ON Module.moduleID = RelationModuleElement.moduleID AND Module.subsystemID = SubSystem.subsystemID
        WHERE SubSystem.physicalSystemID = {Physical System ID}
        UNION ALL
        SELECT RelationSubsystemElement.elementID, SubSystem.subsystemID, SubSystem.name, 1
        FROM SubSystem
        INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = SubSystem.subsystemID
        WHERE SubSystem.physicalSystemID = {Physical System ID}
          AND NOT EXISTS (
              SELECT 1
              FROM RelationModuleElement
              INNER JOIN Module ON Module.moduleID = RelationModuleElement.moduleID
              WHERE RelationModuleElement.elementID = RelationSubsystemElement.elementID
                AND Module.subsystemID = SubSystem.subsystemID
          )
        UNION ALL
        SELECT Actor.actorID, Actor.actorID, Actor.name, 0 FROM Actor
        UNION ALL
        SELECT Terminator.terminatorID, Terminator.terminatorID, Terminator.name, 0 FROM Terminator
    )
    GROUP BY elementID, locationID, locationName
)
SELECT source.locationID AS parentLocationID, source.locationName AS parentLocationName,
       destination.locationID AS targetLocationID, destination.locationName AS targetLocationName,
       chosenFlow.dataflowID AS dataflowID
FROM chosenFlow
CROSS JOIN endAt AS source ON source.elementID = chosenFlow.parentID
INNER JOIN endAt AS destination ON destination.elementID = chosenFlow.targetID
WHERE (source.inside = 1 OR destination.inside = 1)
  AND source.locationID <> destination.locationID
