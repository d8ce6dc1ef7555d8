/*
 * Reads, checks and writes the Organisation table for the list window and its edit dialog. Callers
 * are expected to pass typed texts through refusal first, with the Write value that matches the
 * write to follow, because insertOrganisation and updateOrganisation do not check them again. Each
 * write runs as a lambda inside viewpointWrite::writeUnder, which ties it to the Viewpoint's row,
 * and an exception thrown in the lambda abandons the whole write. An update or delete that finds
 * no Organisation is reported that way, as rowGone.
 */
#include "organisational/organisations/organisationsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace organisationsStep {

namespace {

using sharedVars::database;

// The Organisation itself, as the flows at its ends name it.
const QString kItself =
    QStringLiteral("(SELECT organisationID FROM Organisation WHERE Organisation.organisationID = ?)");

// Each entry gives the table and column that a text is checked against, then the wording used for
// it in messages.
const storedText::Column kName{QStringLiteral("Organisation"), QStringLiteral("name"),
                               QStringLiteral("name")};
const storedText::Column kComments{QStringLiteral("Organisation"), QStringLiteral("additionalComments"),
                                   QStringLiteral("additional comments"), true};

} // namespace

// The cells follow the order of the window's enum Column, starting with one blank for the fixed
// column. A Viewpoint without Organisations gives an empty list.
QList<QStringList> gridRows(qint64 organisationSystemID) {
    QList<QStringList> rows;
    db::Recordset rs = database().openRecordset(
        QStringLiteral(
            "SELECT organisationID, organisationSystemID, name, additionalComments FROM Organisation"
            " WHERE organisationSystemID = ? ORDER BY name"),
        db::RecordsetType::Snapshot, {organisationSystemID});
    for (; !rs.eof(); rs.moveNext())
        rows.append({QStringLiteral(" "), rs.text(QStringLiteral("organisationID")),
                     rs.text(QStringLiteral("organisationSystemID")), rs.text(QStringLiteral("name")),
                     rs.text(QStringLiteral("additionalComments"))});
    rs.close();
    return rows;
}

QStringList commentList(qint64 organisationSystemID) {
    // The leading empty entry is there even when no comments are stored. The query leaves out
    // NULL, which would otherwise add an entry of its own.
    QStringList list{QString()};
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT DISTINCT additionalComments FROM Organisation WHERE organisationSystemID = ?"
                       " AND additionalComments IS NOT NULL ORDER BY additionalComments"),
        db::RecordsetType::Snapshot, {organisationSystemID});
    for (; !rs.eof(); rs.moveNext())
        list.append(rs.text(QStringLiteral("additionalComments")));
    rs.close();
    return list;
}

// The checks run in a fixed order and the first that fails is reported, so a bad name hides a bad
// comment until the name is mended. The flag true marks a refusal that concerns the comments.
storedText::PairRefusal refusal(Write write, const QString& name, const QString& additionalComments) {
    if (name.isEmpty())
        return {QStringLiteral("The name of an Organisation cannot be empty")};
    if (const QString nameRefusal = storedText::refusal(kName, name); !nameRefusal.isEmpty())
        return {nameRefusal};
    // New stores the comments with one blank after them.
    const int added = write == Write::New ? 1 : 0;
    // The blank that New appends counts towards the length: comments that exactly fill the column
    // pass for Modify but are refused for New.
    if (const QString commentsRefusal = storedText::refusal(kComments, additionalComments, added);
        !commentsRefusal.isEmpty())
        return {commentsRefusal, true};
    // Empty comments pass for New, since they are stored as one blank. Modify stores the text as
    // it stands, so an empty one would reach the column empty and is refused here; a single typed
    // blank passes.
    if (additionalComments.isEmpty() && added == 0)
        return {QStringLiteral("The additional comments cannot be empty: type at least one character (a "
                               "blank will do)"),
                true};
    return {};
}

QString insertOrganisation(qint64 organisationSystemID, const QString& name,
                           const QString& additionalComments) {
    QString organisationID;
    viewpointWrite::writeUnder(viewpointWrite::organisational(organisationSystemID), [&] {
        // The identifier is drawn inside the same transaction as the insert, so it is not
        // requested until the Viewpoint has been found.
        organisationID = sharedVars::getNewOrganisationID();
        database().execute(
            QStringLiteral("INSERT INTO Organisation (organisationID, name, additionalComments,"
                           " organisationSystemID) VALUES (?, ?, ?, ?)"),
            {organisationID, name, additionalComments + u' ', organisationSystemID});
    });
    return organisationID;
}

void updateOrganisation(qint64 organisationSystemID, const QString& organisationID, const QString& name,
                        const QString& additionalComments) {
    viewpointWrite::writeUnder(viewpointWrite::organisational(organisationSystemID), [&] {
        const int changed =
            database().execute(QStringLiteral("UPDATE Organisation SET name = ?, additionalComments = ?"
                                              " WHERE organisationSystemID = ? AND organisationID = ?"),
                               {name, additionalComments, organisationSystemID, organisationID});
        // No row matched both keys, so the Organisation has gone. Without the throw the caller
        // would take the update as done and change its grid cells.
        if (changed == 0)
            throw rowGone(rowGone::What::Row, organisationGoneMessage);
    });
}

void deleteOrganisation(qint64 organisationSystemID, const QString& organisationID) {
    viewpointWrite::writeUnder(viewpointWrite::organisational(organisationSystemID), [&] {
        db::Database& db = database();
        // The links go first because they are found through the OrganisationDataflow rows that the
        // next two statements remove. kItself occurs twice here and each occurrence has its own
        // placeholder, hence the identifier bound twice.
        db.execute(
            QStringLiteral("DELETE FROM RelationDataflowOrganisationDataflow WHERE organisationDataflowID IN"
                           " (SELECT organisationDataflowID FROM OrganisationDataflow"
                           " WHERE parentLocationID IN ") +
                kItself + QStringLiteral(" OR targetLocationID IN ") + kItself + u')',
            {organisationID, organisationID});
        // One statement for each end; a flow from the Organisation to itself is already removed by
        // the first. Finding no flows is no error.
        db.execute(QStringLiteral("DELETE FROM OrganisationDataflow WHERE parentLocationID IN ") + kItself,
                   {organisationID});
        db.execute(QStringLiteral("DELETE FROM OrganisationDataflow WHERE targetLocationID IN ") + kItself,
                   {organisationID});
        db.execute(QStringLiteral("DELETE FROM RelationOrganisationElement WHERE organisationID = ?"),
                   {organisationID});
        // The Organisation goes last, because kItself selects from its row: were it deleted
        // earlier, the flow statements would match nothing. A count of zero throws, which also
        // takes back the deletes above.
        if (db.execute(QStringLiteral("DELETE FROM Organisation WHERE organisationID = ?"),
                       {organisationID}) == 0)
            throw rowGone(rowGone::What::Row, organisationGoneMessage);
    });
}

} // namespace organisationsStep
