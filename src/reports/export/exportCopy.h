#pragma once

#include "platform/controlRects.h"
#include "platform/ports.h"

#include <QString>

namespace db {
class Database;
}

// The database export: a reduced copy of the open architecture database at a path that the user
// types, holding the current Functional Viewpoint, every Physical Viewpoint based on it and the
// contents of the first of these. The open database is only read; it stays open and unchanged.
namespace exportCopy {

inline const QString windowName = QStringLiteral("frmExport");
inline const QString windowTitle = QStringLiteral("Export (make a new mdb...)");
inline constexpr int clientWidth = 5295;
inline constexpr int clientHeight = 960;
// The places of Label1, txtNomeFile, OKButton and CancelButton, in twips.
controlRects::ControlRects designRects();

// The copy was made but cannot be opened as a database.
inline const QString textCopyNotOpened = QStringLiteral("Database esistente");
extern const QString textNoDatabase;
extern const QString textRefusedOpenDatabase;
// A journal, -wal or -shm file of the open database.
extern const QString textRefusedOpenDatabaseFile;
// A name that is empty or blank, or a folder's name ending in "/".
extern const QString textRefusedNoName;
// With the path of the target (%1).
extern const QString textRefusedFolder;
extern const QString textViewpointsUnread;
extern const QString textCopyFailed;
extern const QString textNotCompleted;

// The file that a typed name stands for: the name normalised, with ".sqlite" added unless it ends
// so already (in any mix of capitals).
QString targetPathFor(const QString& typed);

// What an export came to; the message that says so is empty for a completed export.
struct Result {
    bool exported = false;
    QString target; // the absolute path of the file that the typed name stands for
    QString message;
    ports::Icon icon = ports::Icon::None;
};

// Exports the open database (sharedVars::currentDatabase) to the file that the typed name stands
// for. A target that is the open database's file or one that the engine keeps beside it, however it
// is named, is refused before anything is done. The copy is made and reduced in a file of its own beside the
// target, which takes the target's name only once it is complete: a file that has the target's name already
// stays untouched until then, and a copy that fails on the way is removed again. Shows nothing and never
// throws.
Result exportDatabase(const QString& typed);

// Empties the Viewpoint tables of `copy`, a copy of the open database just made, and puts back the
// rows of the Functional Viewpoint architectureSubsetID, of the Physical Viewpoints based on it and
// the contents of the Physical Viewpoint physicalSystemID as the copy held them, so every value
// arrives as it is stored. One statement per table sets its rows aside, one puts them back.
// The caller holds the transaction on `copy`. Throws db::Error on the first failing statement.
void reduceCopy(db::Database& copy, const QString& architectureSubsetID, qint64 physicalSystemID);

} // namespace exportCopy
