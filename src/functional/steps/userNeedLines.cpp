/*
 * Builds the display lines for the User Needs linked to one Function: the identifiers are read and
 * sorted first, then two further look-ups give each line its description and its emphasis, the
 * latter for the Viewpoint whose identifier is in sharedVars::currentFassOid.
 */
#include "functional/steps/userNeedLines.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/steps/stepQueries.h"

namespace functional {

using sharedVars::database;

bool isUserNeedSelected(const QString& userNeedID) {
    return stepQueries::hasRow(QStringLiteral("SELECT userNeedID FROM RelationArchitectureUserNeed "
                                              "WHERE architectureSubsetID = ? AND userNeedID = ?"),
                               {sharedVars::currentFassOid, userNeedID});
}

QString getUserNeedDescription(const QString& userNeedID) {
    db::Recordset rs =
        database().openQuery(QStringLiteral("qryUNInfo"), {{QStringLiteral("UNeedID"), userNeedID}},
                             db::RecordsetType::ForwardOnly);
    // The row is tested before the read, so an identifier that the query does not find gives the
    // empty text, and its line then ends after " : ".
    const QString description = rs.eof() ? QString() : rs.text(QStringLiteral("Description"));
    rs.close();
    return description;
}

QList<RichLine> userNeedsOfFunction(const QString& functionID) {
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT UserNeed.userNeedID FROM UserNeed INNER JOIN RelationUserNeedFunction "
                       "ON UserNeed.userNeedID = RelationUserNeedFunction.userNeedID "
                       "WHERE RelationUserNeedFunction.functionID = ?"),
        db::RecordsetType::ForwardOnly, QVariantList{functionID});
    QStringList ids;
    for (; !rs.eof(); rs.moveNext())
        ids.append(rs.text(QStringLiteral("userNeedID")));
    // All identifiers are collected and this recordset is closed before the lines are made, since
    // each line runs two queries of its own.
    rs.close();
    QList<RichLine> lines;
    for (const QString& id : tools::sortByDottedID(ids, tools::DottedVariant::UserNeeds))
        lines.append(
            RichLine{id + QStringLiteral(" : ") + getUserNeedDescription(id), isUserNeedSelected(id)});
    return lines;
}

} // namespace functional
