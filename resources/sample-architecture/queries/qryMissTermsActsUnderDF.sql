-- The missing Terminators and Actors of the chosen Data Flows together: an end counts as an
-- Actor's when it is typed 'A' or its identifier holds a "." at the second character or later.
-- Built from the two queries of its halves, so that the rules stand in one place each.
SELECT dataflowid, dfName, entityID
FROM qryMissTerminatorsUnderDF
WHERE entityID IS NULL OR instr(entityID, '.') <= 1
UNION
SELECT dataflowid, dfName, entityID
FROM qryMissActorsUnderDF
ORDER BY dfName, entityID
