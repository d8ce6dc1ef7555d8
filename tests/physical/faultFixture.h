#pragma once

// What the fault tests of both Viewpoint kinds share: the faults that a step's write meets, the names
// of their cases, the chooser dialogs' list, and every row of a set of tables, on which "nothing
// written" is compared.
#include "data/Database.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <string>

namespace faultTest {

// What arises just before a step writes: another program's write lock or read lock, another
// instance of the program deleting the Viewpoint or the row the write acts on, a full disk.
enum class Fault { WriteLock, ReadLock, ViewpointGone, RowGone, FullDisk };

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
