#pragma once

// The fixture of the Organisational Viewpoint's window tests: the Physical tests' fixture (a fresh
// sample copy with its complete Functional Viewpoint "Ring road", the real main window, scripted
// ports), opened as the program opens a database, so that the upgrade adds the Organisational tables
// with their relations and rules, and stand-ins for the windows beyond this road.
#include "../physical/physicalFixture.h"

#include "data/connection.h"

namespace orgTest {

using physicalTest::column;
using physicalTest::kDatastores;
using physicalTest::kFunctions;

class OrgWindowTest : public physicalTest::PhysicalWindowTest {
protected:
    void SetUp() override {
        PhysicalWindowTest::SetUp();
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        for (const char* name : {"frmOrgNamingOrgDF", "frmOrgAllocateDuplicates"}) {
            const QString windowName = QString::fromLatin1(name);
            replaced.append({windowName, wizard::setOpener(windowName, [this, windowName](const QString&) {
                                 opened.append(windowName);
                             })});
        }
    }

    // An Organisational Viewpoint on a Functional one; its number.
    qint64 addOrganisational(const QString& name, const QString& architectureSubsetID = kComplete,
                             const QVariant& description = QStringLiteral("About it")) {
        database->execute(QStringLiteral("INSERT INTO OrganisationSystem (name, description, "
                                         "architectureSubsetID) VALUES (?, ?, ?)"),
                          {name, description, architectureSubsetID});
        return database->lastInsertRowId();
    }

    void addOrganisation(const QString& id, qint64 organisationSystemID, const QString& name,
                         const QVariant& comments = QStringLiteral("north")) {
        database->execute(
            QStringLiteral("INSERT INTO Organisation (organisationID, name, additionalComments, "
                           "organisationSystemID) VALUES (?, ?, ?, ?)"),
            {id, name, comments, organisationSystemID});
    }

    void allocateTo(const QString& elementID, const QString& organisationID) {
        database->execute(
            QStringLiteral(
                "INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES (?, ?)"),
            {elementID, organisationID});
    }

    // An Organisation Data Flow between two locations that carries one Data Flow; its number.
    qint64 addFlow(qint64 organisationSystemID, const QString& parentID, const QString& targetID,
                   qint64 dataflowID = 1) {
        database->execute(
            QStringLiteral("INSERT INTO OrganisationDataflow (parentLocationID, parentLocationName, "
                           "targetLocationID, targetLocationName, organisationSystemID) VALUES "
                           "(?, ?, ?, ?, ?)"),
            {parentID, parentID, targetID, targetID, organisationSystemID});
        const qint64 flow = database->lastInsertRowId();
        database->execute(QStringLiteral("INSERT INTO RelationDataflowOrganisationDataflow "
                                         "(organisationDataflowID, dataflowID) VALUES (?, ?)"),
                          {flow, dataflowID});
        return flow;
    }

    // Makes the Organisational Viewpoint current with its wizard's menus, as its Open would.
    void makeCurrentOrg(qint64 organisationSystemID, const QString& name) {
        sharedVars::currentOrgOid = qint16(organisationSystemID);
        sharedVars::currentOrgName = name;
        sharedVars::currentFassOid = kComplete;
        sharedVars::currentFassName = QStringLiteral("Ring road");
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, false, true);
        sharedVars::showCurrentOrg();
    }

    // The (elementID, organisationID) pairs of RelationOrganisationElement, sorted, as "element>org".
    QStringList orgAllocations() {
        QStringList pairs;
        db::Recordset rs = database->openRecordset(
            QStringLiteral("SELECT elementID, organisationID FROM RelationOrganisationElement ORDER BY "
                           "elementID, organisationID"),
            db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            pairs.append(rs.text(QStringLiteral("elementID")) + u'>' +
                         rs.text(QStringLiteral("organisationID")));
        return pairs;
    }

    void expectOrgReportMenus(bool functional, bool organisational) {
        EXPECT_EQ(menuOn("menuToolsFunctSR"), functional);
        EXPECT_FALSE(menuOn("menuToolsPhysSRep"));
        EXPECT_EQ(menuOn("menuToolsOrgRep"), organisational);
    }

    // Clicks a row's second cell, as the user picks a row.
    static void clickRow(QTableWidget* grid, int row, int cell = 1) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, cell)).center());
    }
    static void ctrl(QTableWidget* grid, Qt::Key k) { key(grid, k, Qt::ControlModifier); }
};

inline const QString kQuitQuestion = QStringLiteral(
    "Are you sure you want to quit?\nIf yes, then your current work will be saved\n and you will be able to "
    "resume it later.");
inline const QString kNotAllocated = QStringLiteral("not allocated");

} // namespace orgTest
