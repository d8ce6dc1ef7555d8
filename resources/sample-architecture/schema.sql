-- Sample reference architecture: tables of the architecture database.
--
-- Data Flow ends. parentType and targetType hold F (Function), D (Data Store) or T (outside
-- end). Actor ends are typed 'T' as well, and the identifier tells the two kinds apart: a
-- Terminator's terminatorID holds no ".", an Actor's actorID holds a "." at its second
-- character or later (T1 Traveller, T1.1 Pedestrian). The reason: the Terminators and Actors
-- step offers, until the Viewpoint has passed it, only the 'T' ends of the chosen Data Flows and
-- files an end with a "." as an Actor; the check skips such ends among the missing Terminators
-- and reports them as missing Actors. Ends typed 'A' would never be offered on the first pass,
-- so a Viewpoint built by following the steps would always fail the check once. With 'T' ends
-- every Actor end can be chosen in the step, and an unchosen one is always reported (as a
-- missing Actor). The letter 'A' is not used in this data.
--
-- Conventions: every text column compares without case; identifiers are VARCHAR(60), names
-- VARCHAR(255), descriptions LONGTEXT; a counter key is an INTEGER PRIMARY KEY with the
-- engine's counter. No foreign keys here: the program keeps its relations itself, and the
-- reference data may name ends that have no row.
--
-- The Organisational tables are not created here; the program adds them when they are missing.

-- ---------------------------------------------------------------------------------------------
-- User Needs

CREATE TABLE UserNeedGroup (
    groupID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (groupID)
);

CREATE TABLE UserNeedService (
    serviceID VARCHAR(60) COLLATE NOCASE NOT NULL,
    groupID VARCHAR(60) COLLATE NOCASE,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (serviceID)
);

CREATE TABLE UserNeedTopic (
    topicID VARCHAR(60) COLLATE NOCASE NOT NULL,
    serviceID VARCHAR(60) COLLATE NOCASE,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (topicID)
);

CREATE TABLE UserNeed (
    userNeedID VARCHAR(60) COLLATE NOCASE NOT NULL,
    groupID VARCHAR(60) COLLATE NOCASE,
    serviceID VARCHAR(60) COLLATE NOCASE,
    topicID VARCHAR(60) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (userNeedID)
);

CREATE INDEX idxUserNeedTopic ON UserNeed (topicID);

CREATE TABLE RelationUserNeedFunction (
    userNeedID VARCHAR(60) COLLATE NOCASE NOT NULL,
    functionID VARCHAR(60) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (userNeedID, functionID)
);

CREATE INDEX idxRelationUserNeedFunctionUserNeed ON RelationUserNeedFunction (userNeedID);
CREATE INDEX idxRelationUserNeedFunctionFunction ON RelationUserNeedFunction (functionID);

-- ---------------------------------------------------------------------------------------------
-- Functions, Data Stores, Data Flows, Terminators and Actors

-- functionalAreaID is "Area " followed by the Area's number (Area 1, Area 10).
CREATE TABLE FunctionalArea (
    functionalAreaID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (functionalAreaID)
);

CREATE TABLE FunctionalSubArea (
    subAreaID VARCHAR(60) COLLATE NOCASE NOT NULL,
    functionalAreaID VARCHAR(60) COLLATE NOCASE,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (subAreaID)
);

CREATE INDEX idxFunctionalSubAreaArea ON FunctionalSubArea (functionalAreaID);

-- A copy made under a suffix gets the identifier and name of its source followed by "/" and
-- the suffix; the copies are appended by the program.
CREATE TABLE Function (
    functionID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    subAreaId VARCHAR(60) COLLATE NOCASE,
    requirements LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (functionID)
);

CREATE INDEX idxFunctionSubArea ON Function (subAreaId);

CREATE TABLE Datastore (
    datastoreID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (datastoreID)
);

-- dataflowID is the Data Flow's number; the copies made by the program take the next counter
-- value. The selection steps find a Data Flow by its name, so names are kept unique.
CREATE TABLE Dataflow (
    dataflowID INTEGER PRIMARY KEY AUTOINCREMENT,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    parentID VARCHAR(60) COLLATE NOCASE,
    parentType VARCHAR(1) COLLATE NOCASE,
    targetID VARCHAR(60) COLLATE NOCASE,
    targetType VARCHAR(1) COLLATE NOCASE
);

CREATE INDEX idxDataflowParent ON Dataflow (parentID);
CREATE INDEX idxDataflowTarget ON Dataflow (targetID);
CREATE INDEX idxDataflowName ON Dataflow (name);
-- An end by its type and element: the flows at one element, and the flows of one type of end.
CREATE INDEX idxDataflowParentEnd ON Dataflow (parentType, parentID);
CREATE INDEX idxDataflowTargetEnd ON Dataflow (targetType, targetID);

CREATE TABLE Terminator (
    terminatorID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (terminatorID)
);

CREATE TABLE Actor (
    actorID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(255) COLLATE NOCASE,
    description LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (actorID)
);

-- ---------------------------------------------------------------------------------------------
-- Functional Viewpoints and their selections

-- architectureSubsetID is a dated identifier such as Arch20/12/2012-14:05:09-517; its
-- characters 5 to 14 are the creation date. The Organisational tables hang on this key.
CREATE TABLE ArchitectureSubset (
    architectureSubsetID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(60) COLLATE NOCASE,
    description VARCHAR(255) COLLATE NOCASE,
    status SHORTINT,
    PRIMARY KEY (architectureSubsetID)
);

-- One row per chosen element; the key refuses a pair that is already there.
CREATE TABLE RelationArchitectureUserNeed (
    architectureSubsetID VARCHAR(60) COLLATE NOCASE NOT NULL,
    userNeedID VARCHAR(60) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (architectureSubsetID, userNeedID)
);

CREATE INDEX idxRelationArchitectureUserNeedSubset ON RelationArchitectureUserNeed (architectureSubsetID);
CREATE INDEX idxRelationArchitectureUserNeedElement ON RelationArchitectureUserNeed (userNeedID);

CREATE TABLE RelationArchitectureFunction (
    architectureSubsetID VARCHAR(60) COLLATE NOCASE NOT NULL,
    functionID VARCHAR(60) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (architectureSubsetID, functionID)
);

CREATE INDEX idxRelationArchitectureFunctionSubset ON RelationArchitectureFunction (architectureSubsetID);
CREATE INDEX idxRelationArchitectureFunctionElement ON RelationArchitectureFunction (functionID);

CREATE TABLE RelationArchitectureDataflow (
    architectureSubsetID VARCHAR(60) COLLATE NOCASE NOT NULL,
    dataflowID LONGINT NOT NULL,
    PRIMARY KEY (architectureSubsetID, dataflowID)
);

CREATE INDEX idxRelationArchitectureDataflowSubset ON RelationArchitectureDataflow (architectureSubsetID);
-- By the flow first: whether a Viewpoint has chosen a flow is found by the flow's number, before
-- the Viewpoint's identifier is compared.
CREATE UNIQUE INDEX idxRelationArchitectureDataflowElement ON RelationArchitectureDataflow (dataflowID, architectureSubsetID);

CREATE TABLE RelationArchitectureDatastore (
    architectureSubsetID VARCHAR(60) COLLATE NOCASE NOT NULL,
    datastoreID VARCHAR(60) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (architectureSubsetID, datastoreID)
);

CREATE INDEX idxRelationArchitectureDatastoreSubset ON RelationArchitectureDatastore (architectureSubsetID);
CREATE INDEX idxRelationArchitectureDatastoreElement ON RelationArchitectureDatastore (datastoreID);

CREATE TABLE RelationArchitectureTerminator (
    architectureSubsetID VARCHAR(60) COLLATE NOCASE NOT NULL,
    terminatorID VARCHAR(60) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (architectureSubsetID, terminatorID)
);

CREATE INDEX idxRelationArchitectureTerminatorSubset ON RelationArchitectureTerminator (architectureSubsetID);
CREATE INDEX idxRelationArchitectureTerminatorElement ON RelationArchitectureTerminator (terminatorID);

CREATE TABLE RelationArchitectureActor (
    architectureSubsetID VARCHAR(60) COLLATE NOCASE NOT NULL,
    actorID VARCHAR(60) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (architectureSubsetID, actorID)
);

CREATE INDEX idxRelationArchitectureActorSubset ON RelationArchitectureActor (architectureSubsetID);
CREATE INDEX idxRelationArchitectureActorElement ON RelationArchitectureActor (actorID);

-- ---------------------------------------------------------------------------------------------
-- Physical Viewpoints

-- status: 1 created, 4 Modules step passed with Modules, 5 passed without, 6 flows named. An
-- empty description is stored as the text NULL.
CREATE TABLE PhysicalSystem (
    physicalSystemID INTEGER PRIMARY KEY AUTOINCREMENT,
    name VARCHAR(60) COLLATE NOCASE,
    description VARCHAR(255) COLLATE NOCASE,
    status SHORTINT,
    architectureSubsetID VARCHAR(60) COLLATE NOCASE
);

CREATE INDEX idxPhysicalSystemSubset ON PhysicalSystem (architectureSubsetID);

-- subsystemID is a dated identifier beginning with "Sub".
CREATE TABLE SubSystem (
    subsystemID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(255) COLLATE NOCASE,
    location VARCHAR(255) COLLATE NOCASE,
    physicalSystemID LONGINT,
    PRIMARY KEY (subsystemID)
);

CREATE INDEX idxSubSystemPhysicalSystem ON SubSystem (physicalSystemID);

-- moduleID is a dated identifier beginning with "Mod"; a Module reaches its Viewpoint through
-- its Sub-system.
CREATE TABLE Module (
    moduleID VARCHAR(60) COLLATE NOCASE NOT NULL,
    name VARCHAR(255) COLLATE NOCASE,
    subsystemID VARCHAR(60) COLLATE NOCASE,
    PRIMARY KEY (moduleID)
);

CREATE INDEX idxModuleSubSystem ON Module (subsystemID);

-- elementID is a Function or Data Store identifier (a copy's with its "/" suffix). The key
-- refuses the same pair twice.
CREATE TABLE RelationSubsystemElement (
    elementID VARCHAR(60) COLLATE NOCASE NOT NULL,
    subsystemID VARCHAR(60) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (elementID, subsystemID)
);

CREATE INDEX idxRelationSubsystemElementSubSystem ON RelationSubsystemElement (subsystemID);

CREATE TABLE RelationModuleElement (
    elementID VARCHAR(60) COLLATE NOCASE NOT NULL,
    moduleID VARCHAR(60) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (elementID, moduleID)
);

CREATE INDEX idxRelationModuleElementModule ON RelationModuleElement (moduleID);

-- A location is a Sub-system or a Module (its moduleID); pdName stays empty until the
-- Physical Data Flows step names the flow.
CREATE TABLE PhysicalDataflow (
    physicalDataflowID INTEGER PRIMARY KEY AUTOINCREMENT,
    parentLocationID VARCHAR(60) COLLATE NOCASE,
    parentLocationName VARCHAR(255) COLLATE NOCASE,
    targetLocationID VARCHAR(60) COLLATE NOCASE,
    targetLocationName VARCHAR(255) COLLATE NOCASE,
    physicalSystemID LONGINT,
    pdName VARCHAR(60) COLLATE NOCASE
);

CREATE INDEX idxPhysicalDataflowPhysicalSystem ON PhysicalDataflow (physicalSystemID);
CREATE INDEX idxPhysicalDataflowParent ON PhysicalDataflow (parentLocationID);
CREATE INDEX idxPhysicalDataflowTarget ON PhysicalDataflow (targetLocationID);

-- The functional Data Flows that a Physical Data Flow carries.
CREATE TABLE RelationDataflowPhysicalDataflow (
    dataflowID LONGINT NOT NULL,
    physicalDataflowID LONGINT NOT NULL,
    PRIMARY KEY (physicalDataflowID, dataflowID)
);

CREATE INDEX idxRelationDataflowPhysicalDataflowDataflow ON RelationDataflowPhysicalDataflow (dataflowID);
