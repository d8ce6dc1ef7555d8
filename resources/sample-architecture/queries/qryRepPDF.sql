-- The Physical Data Flows of the Physical Viewpoint, one row per functional Data Flow that each
-- carries, by the flow's name and then the Data Flow's.
SELECT COALESCE(PhysicalDataflow.pdName, '') AS pdName,
       COALESCE(PhysicalDataflow.parentLocationName, '') AS parentlocationname,
       COALESCE(PhysicalDataflow.targetLocationName, '') AS targetlocationname,
       COALESCE(Dataflow.name, '') AS Name,
       COALESCE(Dataflow.parentID, '') AS parentId,
       COALESCE(Dataflow.targetID, '') AS targetId,
       COALESCE(Dataflow.description, '') AS Description
FROM PhysicalDataflow
INNER JOIN RelationDataflowPhysicalDataflow
    ON RelationDataflowPhysicalDataflow.physicalDataflowID = PhysicalDataflow.physicalDataflowID
INNER JOIN Dataflow ON Dataflow.dataflowID = RelationDataflowPhysicalDataflow.dataflowID
WHERE PhysicalDataflow.physicalSystemID = {Physical System ID}
ORDER BY PhysicalDataflow.pdName, PhysicalDataflow.physicalDataflowID, Dataflow.name
