-- The Functions chosen in the Viewpoint, one row per User Need that each serves, and one row with
-- no User Need for a Function that serves none; the report sorts and groups them.
SELECT RelationArchitectureFunction.functionID AS functionID, RelationUserNeedFunction.userNeedID AS userNeedID
FROM RelationArchitectureFunction
LEFT JOIN RelationUserNeedFunction
    ON RelationUserNeedFunction.functionID = RelationArchitectureFunction.functionID
WHERE RelationArchitectureFunction.architectureSubsetID = {Architecture Subset ID}
