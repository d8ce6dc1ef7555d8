#pragma once

// What the fault tests of both Viewpoint kinds share: the faults that a step's write meets, the names
// of their cases, locks and a full disk, the chooser dialogs' list, and every row of a set of tables, on
// which "nothing written" is compared.
#include "data/Database.h"
#include "otherProgram.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <ostream>
#include <string>

namespace faultTest {

// What arises just before a step writes: another program's write lock or read lock, another
// instance of the program deleting the Viewpoint or the row the write acts on, a full disk, another
// instance deleting the Functional Viewpoint that the Viewpoint is on.
enum class Fault { WriteLock, ReadLock, ViewpointGone, RowGone, FullDisk, BaseGone };

inline const char* faultName(Fault fault) {
    switch (fault) {
    case Fault::WriteLock:
        return "write lock";
    case Fault::ReadLock:
        return "read lock";
    case Fault::ViewpointGone:
        return "Viewpoint gone";
    case Fault::RowGone:
        return "row gone";
    case Fault::FullDisk:
        return "full disk";
    case Fault::BaseGone:
        return "base gone";
    }
    return "";
}

// A case's name for the test list: the action's label and the fault, letters and digits only.
inline std::string caseName(const char* action, Fault fault) {
    std::string name = std::string(action) + "_" + faultName(fault);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// A case of a table that names its action and fault itself.
template <class Action> struct Case {
    const char* name;
    Action action;
    Fault fault;
};

template <class Action> void PrintTo(const Case<Action>& c, std::ostream* os) {
    *os << c.name;
}

template <class Action> std::string caseName(const ::testing::TestParamInfo<Case<Action>>& info) {
    return info.param.name;
}

// Every row of the tables, each as "table|field|field...", sorted.
inline QStringList rows(db::Database& database, std::initializer_list<const char*> tables) {
    QStringList all;
    for (const char* table : tables) {
        db::Recordset rs = database.openRecordset(QString::fromLatin1(table), db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            QString row = QString::fromLatin1(table);
            for (int c = 0; c < rs.fieldCount(); ++c)
                row += u'|' + rs.text(c);
            all.append(row);
        }
    }
    all.sort();
    return all;
}

// A disk with no room left: the file may not grow (the pages freed by deletes are still reused).
inline void fillTheDisk(db::Database& database) {
    database.execute(QStringLiteral("VACUUM"));
    testsupport::fillTheDisk(database);
}

// The same, with the pages that the tables have full too, so that the next row or longer text needs a
// page that cannot be had. Each statement adds one row of its table until none fits.
inline void fillTheDiskAndTables(db::Database& database, std::initializer_list<const char*> fills,
                                 const QVariantList& params = {}) {
    fillTheDisk(database);
    for (const char* fill : fills) {
        for (int i = 0; i < 100000; ++i) {
            try {
                database.execute(QString::fromLatin1(fill), params);
            } catch (const db::Error&) {
                break;
            }
        }
    }
}

// Another program's lock (with a busy timeout that a test need not wait long for), or a full disk, as
// the fault has it; the faults of rows gone are each test's own.
inline void holdLockOrFillTheDisk(Fault fault, db::Database& database, testsupport::OtherProgram& other) {
    switch (fault) {
    case Fault::WriteLock:
        testsupport::shortenBusyTimeout(database);
        ASSERT_TRUE(other.holdWriteLock());
        return;
    case Fault::ReadLock:
        testsupport::shortenBusyTimeout(database);
        ASSERT_TRUE(other.holdReadLock());
        return;
    case Fault::FullDisk:
        fillTheDisk(database);
        return;
    default:
        return;
    }
}

// The other program lets go, or the disk has room again.
inline void lift(Fault fault, db::Database& database, testsupport::OtherProgram& other) {
    if (fault == Fault::WriteLock || fault == Fault::ReadLock) {
        ASSERT_TRUE(other.release());
    }
    if (fault == Fault::FullDisk)
        database.execute(QStringLiteral("PRAGMA max_page_count = 1000000"));
}

// Another instance of the program deletes the Viewpoint with everything below it.
inline bool deletePhysicalElsewhere(testsupport::OtherProgram& other, qint64 viewpoint) {
    using namespace Qt::StringLiterals;
    const QString id = QString::number(viewpoint);
    const QString modules =
        u"(SELECT moduleID FROM Module WHERE subsystemID IN (SELECT subsystemID FROM SubSystem WHERE "
        "physicalSystemID = "_s +
        id + u"))"_s;
    return other.run(u"BEGIN; DELETE FROM RelationModuleElement WHERE moduleID IN "_s + modules +
                     u"; DELETE FROM Module WHERE moduleID IN "_s + modules +
                     u"; DELETE FROM RelationSubsystemElement WHERE subsystemID IN (SELECT subsystemID FROM "
                     "SubSystem WHERE physicalSystemID = "_s +
                     id + u"); DELETE FROM SubSystem WHERE physicalSystemID = "_s + id +
                     u"; DELETE FROM PhysicalSystem WHERE physicalSystemID = "_s + id + u"; COMMIT;"_s);
}

inline bool deleteOrganisationalElsewhere(testsupport::OtherProgram& other, qint64 viewpoint) {
    using namespace Qt::StringLiterals;
    const QString id = QString::number(viewpoint);
    return other.run(u"BEGIN; DELETE FROM RelationOrganisationElement WHERE organisationID IN (SELECT "
                     "organisationID FROM Organisation WHERE organisationSystemID = "_s +
                     id + u"); DELETE FROM Organisation WHERE organisationSystemID = "_s + id +
                     u"; DELETE FROM OrganisationSystem WHERE organisationSystemID = "_s + id +
                     u"; COMMIT;"_s);
}

// The texts that an Open or Delete dialog lists (cmbSource).
inline QStringList entries(QWidget* dialog) {
    QStringList texts;
    auto* box = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("cmbSource")) : nullptr;
    for (int i = 0; box && i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// Chooses the listed entry of that text, as a click on it would.
inline void choose(QWidget* dialog, const QString& text) {
    auto* box = dialog->findChild<QComboBox*>(QStringLiteral("cmbSource"));
    ASSERT_NE(box, nullptr);
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

} // namespace faultTest
