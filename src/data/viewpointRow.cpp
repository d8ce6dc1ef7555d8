/*
 * Maps each kind of viewpoint to its table and key column, and builds from that mapping the
 * single-row lookups by id.
 */
#include "data/viewpointRow.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace viewpointRow {

const Table& of(Kind kind) {
    // Function-local statics are built on the first call and live until the program ends, so the
    // returned reference stays valid for callers.
    static const Table functional{QStringLiteral("ArchitectureSubset"),
                                  QStringLiteral("architectureSubsetID"), QStringLiteral("Functional")};
    static const Table physical{QStringLiteral("PhysicalSystem"), QStringLiteral("physicalSystemID"),
                                QStringLiteral("Physical")};
    static const Table organisational{QStringLiteral("OrganisationSystem"),
                                      QStringLiteral("organisationSystemID"),
                                      QStringLiteral("Organisational")};
    switch (kind) {
    case Kind::Functional:
        break;
    case Kind::Physical:
        return physical;
    case Kind::Organisational:
        return organisational;
    }
    // Functional lands here through its break, and so would a value outside the enumeration.
    return functional;
}

bool exists(Kind kind, const QVariant& id) {
    const Table& row = of(kind);
    // SQL cannot bind table or column names, so they are joined in from the fixed literals of
    // of(), while id is bound to the "?". Selecting the constant 1 keeps the answer independent of
    // what the row holds.
    return sharedVars::database()
        .scalar(QStringLiteral("SELECT 1 FROM ") + row.table + QStringLiteral(" WHERE ") + row.key +
                    QStringLiteral(" = ?"),
                {id})
        .isValid();
}

// Gives back the key as read from the matching row, not the id passed in.
QVariant storedId(Kind kind, const QVariant& id) {
    const Table& row = of(kind);
    return sharedVars::database().scalar(QStringLiteral("SELECT ") + row.key + QStringLiteral(" FROM ") +
                                             row.table + QStringLiteral(" WHERE ") + row.key +
                                             QStringLiteral(" = ?"),
                                         {id});
}

} // namespace viewpointRow
