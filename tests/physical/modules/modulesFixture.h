#pragma once

// The fixture of the Modules steps' tests: helpers that add Modules, allocate elements to them and
// read the allocations and the tree back, and the Physical window fixture with the real Modules and
// Allocation to Modules windows and a recording stand-in for the Physical Data Flows step.
#include "../physicalFixture.h"

#include <QTreeWidget>

namespace modulesTest {

inline const QString kNotAllocated = QStringLiteral("not allocated");
inline const QString kPhysicalDataflows = QStringLiteral("frmPassNamingPhysDF");

inline void addModule(db::Database& db, const QString& id, const QString& subsystemID, const QString& name) {
    db.execute(QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES (?, ?, ?)"),
               {id, name, subsystemID});
}

inline void allocateToModule(db::Database& db, const QString& elementID, const QString& moduleID) {
    db.execute(QStringLiteral("INSERT INTO RelationModuleElement (elementID, moduleID) VALUES (?, ?)"),
               {elementID, moduleID});
}

// The (elementID, moduleID) pairs of RelationModuleElement, sorted, as "element>module".
inline QStringList moduleAllocations(db::Database& db) {
    QStringList pairs;
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT elementID, moduleID FROM RelationModuleElement ORDER BY elementID, moduleID"),
        db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        pairs.append(rs.text(QStringLiteral("elementID")) + u'>' + rs.text(QStringLiteral("moduleID")));
    return pairs;
}

// The Modules as "name>subsystemID", by name.
inline QStringList storedModules(db::Database& db) {
    QStringList modules;
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT name, subsystemID FROM Module ORDER BY name, moduleID"),
                         db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        modules.append(rs.text(QStringLiteral("name")) + u'>' + rs.text(QStringLiteral("subsystemID")));
    return modules;
}

// A Physical Data Flow of the Viewpoint between two locations, carrying one Data Flow; its number.
inline qint64 addFlow(db::Database& db, qint64 viewpoint, const QString& parent, const QString& target,
                      qint64 dataflowID) {
    db.execute(
        QStringLiteral("INSERT INTO PhysicalDataflow (parentLocationID, parentLocationName,"
                       " targetLocationID, targetLocationName, physicalSystemID) VALUES (?, ?, ?, ?, ?)"),
        {parent, parent, target, target, viewpoint});
    const qint64 flow = db.lastInsertRowId();
    db.execute(QStringLiteral("INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID)"
                              " VALUES (?, ?)"),
               {dataflowID, flow});
    return flow;
}

// The tree as text: each root as "name:" followed by its elements, each after a blank.
inline QStringList treeTexts(const QTreeWidget* tree) {
    QStringList texts;
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* root = tree->topLevelItem(r);
        QString text = root->text(0) + u':';
        for (int c = 0; c < root->childCount(); ++c)
            text += u' ' + root->child(c)->text(0);
        texts.append(text);
    }
    return texts;
}

// Clicks a node of the tree, as the user picks it.
inline void clickNode(QTreeWidget* tree, QTreeWidgetItem* node) {
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

class ModulesWindowTest : public physicalTest::PhysicalWindowTest {
protected:
    void SetUp() override {
        PhysicalWindowTest::SetUp();
        // The fixture stands in for the Modules step; here the real window opens.
        for (const auto& [name, opener] : std::as_const(replaced)) {
            if (name == QStringLiteral("frmPassOvwModules"))
                wizard::setOpener(name, opener);
        }
        // The Physical Data Flows step only records that it was opened.
        replaced.append({kPhysicalDataflows, wizard::setOpener(kPhysicalDataflows, [this](const QString&) {
                             opened.append(kPhysicalDataflows);
                         })});
    }

    // A Viewpoint with the Sub-systems Tower (SubT) and Yard (SubY), made current, as the wizard has
    // it once the allocation to Sub-systems is done.
    void addViewpointWithSubSystems(int status = 1) {
        viewpoint = addPhysical(QStringLiteral("Depot"), status);
        addSubSystem(QStringLiteral("SubT"), viewpoint, QStringLiteral("Tower"));
        addSubSystem(QStringLiteral("SubY"), viewpoint, QStringLiteral("Yard"));
        makeCurrent(viewpoint, QStringLiteral("Depot"));
        main->setViewpointMenusEnabled(false);
    }

    void addModule(const QString& id, const QString& subsystemID, const QString& name) {
        modulesTest::addModule(*database, id, subsystemID, name);
    }
    void allocateToModule(const QString& elementID, const QString& moduleID) {
        modulesTest::allocateToModule(*database, elementID, moduleID);
    }
    QStringList moduleAllocations() { return modulesTest::moduleAllocations(*database); }

    QString status() {
        return database
            ->scalar(QStringLiteral("SELECT status FROM PhysicalSystem WHERE physicalSystemID = ?"),
                     {viewpoint})
            .toString();
    }

    qint64 viewpoint = 0;
};

} // namespace modulesTest
