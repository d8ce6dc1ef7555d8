SELECT Function.functionID
FROM Function
WHERE Function.functionID NOT IN (
    SELECT RelationArchitectureFunction.functionID
    FROM RelationArchitectureFunction
    WHERE RelationArchitectureFunction.architectureSubsetID = {[Architecture Subset ID}
)
