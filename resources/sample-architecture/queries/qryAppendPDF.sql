-- The Physical Data Flows of the Physical Viewpoint, unnamed, after qryDeletePDFRelation and
-- qryDeletePDF have removed its old ones. The rule:
-- - the location of a Function or Data Store is each Module to which it is allocated, in each
--   Sub-system of the Viewpoint to which it is allocated; where it has no Module in such a
--   Sub-system, that Sub-system is its location there. An element allocated to two Sub-systems, or
--   to two Modules, has two locations;
-- - a Terminator or an Actor at a Data Flow's end is its own location;
-- - a Data Flow's end is matched on its identifier alone; an end that has no location (an element
--   allocated to no Sub-system of the Viewpoint, or no element at all) gives nothing;
-- - one Physical Data Flow for each distinct ordered pair of different locations (told apart by
--   identifier) joined, in that direction, by a Data Flow selected in the base Functional Viewpoint,
--   at least one of the two being a Sub-system or a Module: Data Flows between Terminators and
--   Actors alone, and those that stay within one location, give nothing;
-- - each location carries its Module's, Sub-system's, Terminator's or Actor's name of the moment;
--   two locations of one name give a flow that is stored and never named or shown;
-- - qryAppendPDFRelation links each flow to every Data Flow that it carries.
-- The flows are added in the order of their location names, then identifiers, which the naming then
-- follows. The traffic's pairs of places are told apart first, which the engine does without
-- sorting; their locations' ranks (case-free, as the tables compare the texts) are then grouped and
-- ordered in one sort, and the names and identifiers looked up once per flow.
WITH pair AS (
    SELECT DISTINCT parentPlace, targetPlace FROM qryPDFPairing
),
place AS MATERIALIZED (
    SELECT place, locationID, locationName, dense_rank() OVER (ORDER BY locationID) AS idRank,
           dense_rank() OVER (ORDER BY locationName) AS nameRank
    FROM qryPDFLocation
),
flow AS (
    SELECT pair.parentPlace, pair.targetPlace
    FROM pair
    CROSS JOIN place AS source ON source.place = pair.parentPlace
    CROSS JOIN place AS destination ON destination.place = pair.targetPlace
    GROUP BY source.nameRank, destination.nameRank, source.idRank, destination.idRank
    ORDER BY source.nameRank, destination.nameRank, source.idRank, destination.idRank
)
INSERT INTO PhysicalDataflow (parentLocationID, parentLocationName, targetLocationID, targetLocationName,
                              physicalSystemID)
SELECT source.locationID, source.locationName, destination.locationID, destination.locationName,
       {Physical System ID}
FROM flow
CROSS JOIN place AS source ON source.place = flow.parentPlace
CROSS JOIN place AS destination ON destination.place = flow.targetPlace
