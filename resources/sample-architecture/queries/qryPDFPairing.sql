-- The traffic under the Physical Data Flows of one Physical Viewpoint (qryAppendPDF gives the
-- rule): one row for each source location, destination location and selected Data Flow that runs
-- from the one to the other. A Data Flow's end is matched on its identifier. No row comes twice:
-- an end's locations are told apart before the flows are joined to them, which is far less work
-- than sorting out the joined rows.
-- A location is given as its place (its table's row: Module, Sub-system, Actor or Terminator) and as
-- the rank of its identifier among all locations, case-free as the tables compare them: locations of
-- equal rank are the ones that the text would take as one, so the statements above join on these
-- numbers instead of comparing long texts.
WITH chosenFlow AS (
    SELECT Dataflow.dataflowID, Dataflow.parentID, Dataflow.targetID
    FROM PhysicalSystem
    INNER JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = PhysicalSystem.architectureSubsetID
    INNER JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE PhysicalSystem.physicalSystemID = {Physical System ID}
),
-- Every location an end can have, with its ranks (qryPDFLocation).
place AS MATERIALIZED (
    SELECT place, dense_rank() OVER (ORDER BY locationID) AS idRank,
           dense_rank() OVER (ORDER BY locationName) AS nameRank
    FROM qryPDFLocation
),
-- Where an end stands: a Function or Data Store at each Module of a Sub-system of the Viewpoint to
-- which it is allocated, or at that Sub-system where none of its Modules holds it (inside = 1);
-- an Actor or a Terminator at itself (inside = 0). Each location once per end.
endAt AS (
    SELECT standing.elementID, MIN(place.place) AS place, MAX(standing.inside) AS inside, place.idRank
    FROM (
        SELECT RelationSubsystemElement.elementID AS elementID, Module.rowid * 4 AS place, 1 AS inside
        FROM SubSystem
        INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = SubSystem.subsystemID
        INNER JOIN RelationModuleElement ON RelationModuleElement.elementID = RelationSubsystemElement.elementID
        INNER JOIN Module
            ON Module.moduleID = RelationModuleElement.moduleID AND Module.subsystemID = SubSystem.subsystemID
        WHERE SubSystem.physicalSystemID = {Physical System ID}
        UNION ALL
        SELECT RelationSubsystemElement.elementID, SubSystem.rowid * 4 + 1, 1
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
        SELECT Actor.actorID, Actor.rowid * 4 + 2, 0 FROM Actor
        UNION ALL
        SELECT Terminator.terminatorID, Terminator.rowid * 4 + 3, 0 FROM Terminator
    ) AS standing
    CROSS JOIN place ON place.place = standing.place
    GROUP BY standing.elementID, place.idRank, place.nameRank
)
SELECT source.place AS parentPlace, source.idRank AS parentIdRank, destination.place AS targetPlace,
       destination.idRank AS targetIdRank, chosenFlow.dataflowID AS dataflowID
FROM chosenFlow
CROSS JOIN endAt AS source ON source.elementID = chosenFlow.parentID
INNER JOIN endAt AS destination ON destination.elementID = chosenFlow.targetID
WHERE (source.inside = 1 OR destination.inside = 1)
  AND source.idRank <> destination.idRank
