DELETE FROM PhysicalDataflow
WHERE physicalSystemID = {Physical System ID}
