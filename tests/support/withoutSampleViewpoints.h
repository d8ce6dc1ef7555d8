#pragma once

#include "data/Database.h"
#include "data/sharedVars.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// The sample architecture comes with Functional Viewpoints of its own. A test of an architecture
// that holds none, or one that counts or lists the Viewpoints it makes, takes them out first: its
// fixture is the sample's reference architecture alone.
inline void removeSampleViewpoints(db::Database& database) {
    QStringList tables = sharedVars::getRelationArchitectureTables();
    tables.append(QStringLiteral("ArchitectureSubset"));
    for (const QString& table : tables)
        database.execute(QStringLiteral("DELETE FROM ") + table);
}

} // namespace testsupport
