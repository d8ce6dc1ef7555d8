SELECT Function.functionID
FROM Function
WHERE Function.functionID = {Function ID}
  AND Function.functionID NOT IN (
      SELECT RelationUserNeedFunction.functionID
      FROM RelationUserNeedFunction
           INNER JOIN RelationArchitectureUserNeed
               ON RelationArchitectureUserNeed.userNeedID = RelationUserNeedFunction.userNeedID
      WHERE RelationArchitectureUserNeed.architectureSubsetID = {Architecture Subset ID}
  )
