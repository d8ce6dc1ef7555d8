SELECT UserNeed.userNeedID
FROM UserNeed
WHERE UserNeed.userNeedID NOT IN (
    SELECT RelationArchitectureUserNeed.userNeedID
    FROM RelationArchitectureUserNeed
    WHERE RelationArchitectureUserNeed.architectureSubsetID = {Architecture Subset ID}
)
