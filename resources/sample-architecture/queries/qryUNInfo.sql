SELECT UserNeed.userNeedID, UserNeed.description AS Description
FROM UserNeed
WHERE UserNeed.userNeedID = {UNeedID}
