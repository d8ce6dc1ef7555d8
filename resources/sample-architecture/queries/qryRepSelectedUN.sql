-- The User Needs chosen in the Viewpoint with their descriptions; the report sorts them.
SELECT RelationArchitectureUserNeed.userNeedID AS userNeedID, UserNeed.description AS Description
FROM RelationArchitectureUserNeed
LEFT JOIN UserNeed ON UserNeed.userNeedID = RelationArchitectureUserNeed.userNeedID
WHERE RelationArchitectureUserNeed.architectureSubsetID = {Architecture Subset ID}
