DELETE FROM RelationDataflowPhysicalDataflow
WHERE physicalDataflowID IN (
    SELECT PhysicalDataflow.physicalDataflowID
    FROM PhysicalDataflow
    WHERE PhysicalDataflow.physicalSystemID = {Physical System ID}
)
