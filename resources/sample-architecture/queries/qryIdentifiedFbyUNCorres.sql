SELECT DISTINCT Function.functionID
FROM (RelationArchitectureUserNeed
      INNER JOIN RelationUserNeedFunction
          ON RelationUserNeedFunction.userNeedID = RelationArchitectureUserNeed.userNeedID)
     INNER JOIN Function ON Function.functionID = RelationUserNeedFunction.functionID
WHERE RelationArchitectureUserNeed.architectureSubsetID = {[Architecture Subset ID}
  AND Function.functionID NOT IN (
      SELECT RelationArchitectureFunction.functionID
      FROM RelationArchitectureFunction
      WHERE RelationArchitectureFunction.architectureSubsetID = {[Architecture Subset ID}
  )
