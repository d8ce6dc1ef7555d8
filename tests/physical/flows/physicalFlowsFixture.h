#pragma once

// A small hand-written Physical Viewpoint whose Physical Data Flows are written out below: Sub-systems
// with and without Modules, an element at two Modules, one at a Module and a Sub-system of its own,
// an allocation to a Module of another Sub-system, Actors, Terminators, and Data Flows that give
// nothing.
#include "physicalFixture.h"
#include "storedFlows.h"

#include <tuple>

namespace physicalFlowsTest {

using testsupport::Flow;

inline const QString kFass = QStringLiteral("Arch03/04/2005-06:07:08-9");

template <class Base> class PhysicalFlowsFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->addFunctionalViewpoint(kFass, QStringLiteral("Corridor"), 9, {}, {});
        viewpoint = this->addPhysical(QStringLiteral("Corridor devices"), 4, kFass);
        other = this->addPhysical(QStringLiteral("Corridor offices"), 4, kFass);
        empty = this->addPhysical(QStringLiteral("Corridor, nothing yet"), 5, kFass);
        addLocations();
        addDataflows();
    }

    void sql(const QString& text, const QVariantList& params = {}) { this->database->execute(text, params); }

    void addModule(const QString& id, const QString& subsystemID, const QString& name) {
        sql(QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES (?, ?, ?)"),
            {id, name, subsystemID});
    }
    void allocateToModule(const QString& elementID, const QString& moduleID) {
        sql(QStringLiteral("INSERT INTO RelationModuleElement (elementID, moduleID) VALUES (?, ?)"),
            {elementID, moduleID});
    }

    void addLocations() {
        sql(QStringLiteral("INSERT INTO Actor (actorID, name) VALUES ('A91.1', 'Driver')"));
        sql(QStringLiteral("INSERT INTO Terminator (terminatorID, name) VALUES ('T91.1', 'Weather service'), "
                           "('T91.2', 'Road works office')"));
        // SubD bears SubA's name; SubQ is a Sub-system of the other Viewpoint.
        this->addSubSystem(QStringLiteral("SubA"), viewpoint, QStringLiteral("Centre"));
        this->addSubSystem(QStringLiteral("SubB"), viewpoint, QStringLiteral("Roadside"));
        this->addSubSystem(QStringLiteral("SubC"), viewpoint, QStringLiteral("Depot"));
        this->addSubSystem(QStringLiteral("SubD"), viewpoint, QStringLiteral("Centre"));
        this->addSubSystem(QStringLiteral("SubQ"), other, QStringLiteral("Office"));
        addModule(QStringLiteral("ModA1"), QStringLiteral("SubA"), QStringLiteral("Controller"));
        addModule(QStringLiteral("ModA2"), QStringLiteral("SubA"), QStringLiteral("Archive"));
        addModule(QStringLiteral("ModB1"), QStringLiteral("SubB"), QStringLiteral("Sensor unit"));
        const QList<std::pair<const char*, const char*>> toSubSystems{
            {"91.1.1", "SubA"}, {"91.1.2", "SubA"}, {"D91.1", "SubA"},
            {"91.1.3", "SubB"}, {"91.1.4", "SubB"}, {"91.1.4", "SubC"},
            {"91.1.5", "SubC"}, {"91.1.7", "SubD"}, {"91.1.6", "SubQ"}};
        for (const auto& [element, subsystem] : toSubSystems)
            this->allocate(QString::fromLatin1(element), QString::fromLatin1(subsystem));
        // 91.1.2 has no Module in SubA; 91.1.5's Module is not one of SubC's.
        const QList<std::pair<const char*, const char*>> toModules{{"91.1.1", "ModA1"}, {"D91.1", "ModA1"},
                                                                   {"D91.1", "ModA2"},  {"91.1.3", "ModB1"},
                                                                   {"91.1.4", "ModB1"}, {"91.1.5", "ModA1"}};
        for (const auto& [element, module] : toModules)
            allocateToModule(QString::fromLatin1(element), QString::fromLatin1(module));
    }

    void addDataflows() {
        const QList<std::tuple<int, const char*, const char*>> dataflows{
            {991001, "A91.1", "91.1.1"},  // Actor to a Module
            {991002, "A91.1", "91.1.1"},  // the same pair again: the same flow
            {991003, "91.1.1", "A91.1"},  // the other direction: a flow of its own
            {991004, "91.1.1", "91.1.2"}, // a Module to its own Sub-system, where 91.1.2 has no Module
            {991005, "91.1.1", "D91.1"},  // to both of D91.1's Modules: one of them is 91.1.1's own
            {991006, "91.1.4", "T91.1"},  // from both of 91.1.4's locations to a Terminator
            {991007, "T91.2", "91.1.3"},  // Terminator to a Module
            {991008, "A91.1", "T91.1"},   // Actor to Terminator: nothing
            {991009, "T91.1", "T91.2"},   // Terminator to Terminator: nothing
            {991010, "91.1.6", "91.1.1"}, // allocated in the other Viewpoint only: nothing
            {991011, "91.1.5", "91.1.3"}, // from SubC: the Module of another Sub-system does not count
            {991012, "91.1.2", "91.1.7"}, // two Sub-systems of one name
            {991013, "91.1.1", "91.1.3"}, // not selected: nothing
            {991014, "91.9.9", "91.1.1"}, // an end that is nothing: nothing
            {991015, "91.1.3", "91.1.4"}, // within ModB1 gives nothing, to SubC a flow
        };
        for (const auto& [id, parent, target] : dataflows) {
            sql(QStringLiteral(
                    "INSERT INTO Dataflow (dataflowID, name, parentID, targetID) VALUES (?, ?, ?, ?)"),
                {id, QStringLiteral("flow_%1").arg(id), QString::fromLatin1(parent),
                 QString::fromLatin1(target)});
            if (id != 991013)
                sql(QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, "
                                   "dataflowID) VALUES (?, ?)"),
                    {kFass, id});
        }
    }

    // A flow of an earlier visit, named, with a link.
    qint64 addNamedFlow(qint64 physicalSystemID, const QString& pdName, int dataflow) {
        sql(QStringLiteral("INSERT INTO PhysicalDataflow (parentLocationID, parentLocationName, "
                           "targetLocationID, targetLocationName, physicalSystemID, pdName) "
                           "VALUES ('SubQ', 'Office', 'T91.1', 'Weather service', ?, ?)"),
            {physicalSystemID, pdName});
        const qint64 id = this->database->lastInsertRowId();
        sql(QStringLiteral("INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID) "
                           "VALUES (?, ?)"),
            {dataflow, id});
        return id;
    }

    // The Viewpoint's flows with their links, in identifier order (the order of the naming).
    QList<Flow> flowsOf(qint64 physicalSystemID) {
        return testsupport::storedFlows(*this->database, testsupport::kPhysicalFlowTables, physicalSystemID,
                                        testsupport::FlowOrder::ById);
    }

    int statusOf(qint64 physicalSystemID) {
        return this->database
            ->scalar(QStringLiteral("SELECT status FROM PhysicalSystem WHERE physicalSystemID = ?"),
                     {physicalSystemID})
            .toInt();
    }

    // What the fixture's allocations give, in the order of the location names, which is the order in
    // which they are added and named.
    static QList<Flow> expectedFlows() {
        const auto flow = [](const char* parentID, const char* parentName, const char* targetID,
                             const char* targetName, QList<qint64> dataflows) {
            return Flow{QString::fromLatin1(parentID), QString::fromLatin1(parentName),
                        QString::fromLatin1(targetID), QString::fromLatin1(targetName),
                        std::move(dataflows),          {}};
        };
        return {
            // Stored, but never named or shown: two locations of one name.
            flow("SubA", "Centre", "SubD", "Centre", {991012}),
            flow("ModA1", "Controller", "ModA2", "Archive", {991005}),
            flow("ModA1", "Controller", "SubA", "Centre", {991004}),
            flow("ModA1", "Controller", "A91.1", "Driver", {991003}),
            flow("SubC", "Depot", "ModB1", "Sensor unit", {991011}),
            flow("SubC", "Depot", "T91.1", "Weather service", {991006}),
            flow("A91.1", "Driver", "ModA1", "Controller", {991001, 991002}),
            flow("T91.2", "Road works office", "ModB1", "Sensor unit", {991007}),
            flow("ModB1", "Sensor unit", "SubC", "Depot", {991015}),
            flow("ModB1", "Sensor unit", "T91.1", "Weather service", {991006}),
        };
    }

    // The expected flows named with a generation: every one but the first, from sequence 1.
    static QList<Flow> expectedFlowsNamed(int generation) {
        QList<Flow> flows = expectedFlows();
        for (qsizetype i = 1; i < flows.size(); ++i)
            flows[i].pdName = QStringLiteral("P%1%2")
                                  .arg(generation, 2, 10, QLatin1Char('0'))
                                  .arg(i, 3, 10, QLatin1Char('0'));
        return flows;
    }

    qint64 viewpoint = 0;
    qint64 other = 0;
    qint64 empty = 0;
};

} // namespace physicalFlowsTest
