/*
 * Lists, opens, clones and deletes Functional Viewpoints, which are rows of ArchitectureSubset
 * with dependent rows in other tables under the same identifier. Opening checks the identifier,
 * makes the Viewpoint current and reports whether to resume it or clone it; a clone is then named
 * through namingRefusal and stored by cloneViewpoint. The current Viewpoint in sharedVars is the
 * state shared with the rest of the program, so opening and cloning put the previous one back when
 * they fail. Cloning and deleting each run in a single transaction.
 */
#include "functional/management/fassManagement.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/viewpointRow.h"
#include "functional/management/newFunctionalViewpoint.h"
#include "functional/steps/selectionStep.h"
#include "platform/ports.h"

namespace fassManagement {
namespace {

namespace newFassNaming = functional::newFunctionalViewpoint;
using sharedVars::database;

// One selection table and the column that holds its element's identifier; cloneViewpoint passes
// both names to copyRelationRows.
struct SelectionTable {
    const char* table;
    const char* elementField;
};

// The six selection tables with their element fields, in the order in which a clone copies them.
constexpr SelectionTable kSelectionTables[] = {
    {"RelationArchitectureUserNeed", "userNeedID"},     {"RelationArchitectureFunction", "functionID"},
    {"RelationArchitectureDataflow", "dataflowID"},     {"RelationArchitectureDatastore", "datastoreID"},
    {"RelationArchitectureTerminator", "terminatorID"}, {"RelationArchitectureActor", "actorID"},
};

// Reads the list for both the Open and the Delete choosers. The identifier is the second sort key,
// so Viewpoints with equal names keep a fixed order.
QList<ViewpointEntry> readViewpoints(bool skipNullNames) {
    QList<ViewpointEntry> entries;
    try {
        db::Recordset rs = database().openRecordset(
            QStringLiteral("SELECT architectureSubsetID, name FROM ArchitectureSubset "
                           "ORDER BY name, architectureSubsetID"),
            db::RecordsetType::ForwardOnly);
        while (!rs.eof()) {
            // Only a database null is skipped here; a name stored as empty text stays in the list
            // either way.
            if (!(skipNullNames && rs.isNull(QStringLiteral("name"))))
                entries.append(
                    {rs.text(QStringLiteral("architectureSubsetID")), rs.text(QStringLiteral("name"))});
            rs.moveNext();
        }
        rs.close();
    } catch (const db::Error&) {
        // The list holds what was read before the failure; with nothing read, the dialog has no list
        // to show and must say why rather than that there are no Viewpoints.
        if (entries.isEmpty())
            throw;
    }
    return entries;
}

// The statement must have one placeholder, for the identifier, and return a column called name.
// Unlike in readViewpoints, a failure part of the way through goes to the caller and the names
// read so far are lost.
QStringList namesWhere(const QString& sql, const QString& architectureSubsetID) {
    QStringList names;
    db::Recordset rs =
        database().openRecordset(sql, db::RecordsetType::ForwardOnly, QVariantList{architectureSubsetID});
    while (!rs.eof()) {
        names.append(rs.text(QStringLiteral("name")));
        rs.moveNext();
    }
    rs.close();
    return names;
}

} // namespace

// Rows with a null name are kept in this list.
QList<ViewpointEntry> viewpointsToOpen() {
    return readViewpoints(false);
}

// Rows with a null name are left out, so they cannot be picked for deletion.
QList<ViewpointEntry> viewpointsToDelete() {
    return readViewpoints(true);
}

// The date is cut out of the identifier itself, ten characters from the fifth on:
// "abcd0123456789xy" would give "0123456789". An identifier of four characters or fewer leaves the
// bare "Created on ".
QString creationDateText(const QString& architectureSubsetID) {
    return QStringLiteral("Created on ") + architectureSubsetID.mid(4, 10);
}

// An invalid and a null result both become empty text, so callers need not tell them apart.
QString viewpointDescription(const QString& architectureSubsetID) {
    const QVariant value = database().scalar(
        QStringLiteral("SELECT description FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
        {architectureSubsetID});
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

QStringList physicalViewpointNames(const QString& architectureSubsetID) {
    return namesWhere(QStringLiteral("SELECT name FROM PhysicalSystem WHERE architectureSubsetID = ?"),
                      architectureSubsetID);
}

QStringList organisationalViewpointNames(const QString& architectureSubsetID) {
    // A database may lack this table, and the query would then fail; no table means no names.
    if (!database().hasTable(QStringLiteral("OrganisationSystem")))
        return {};
    return namesWhere(QStringLiteral("SELECT name FROM OrganisationSystem WHERE architectureSubsetID = ?"),
                      architectureSubsetID);
}

// Decides the branch in openViewpoint: false resumes the Viewpoint, true leads to the clone
// question.
bool offersClone(const QString& architectureSubsetID) {
    return lookups::ArchitectureSubsetHasPhysicalSystem(architectureSubsetID);
}

// The form of the identifier is tested first, so a malformed one is refused without a query.
OpenRefusal openRefusal(const QString& architectureSubsetID) {
    if (!functional::isViewpointIdentifier(architectureSubsetID))
        return OpenRefusal::InvalidIdentifier;
    if (existingViewpointID(architectureSubsetID).isEmpty())
        return OpenRefusal::Gone;
    return OpenRefusal::None;
}

// None has no message and falls through to the empty text at the end.
QString textOpenRefused(OpenRefusal refusal, const QString& name) {
    switch (refusal) {
    case OpenRefusal::None:
        break;
    case OpenRefusal::InvalidIdentifier:
        return QStringLiteral("The Functional Viewpoint \"") + name +
               QStringLiteral("\" cannot be opened: its identifier is empty or not valid, so nothing could "
                              "be saved under it.");
    case OpenRefusal::Gone:
        return QStringLiteral("The Functional Viewpoint \"") + name +
               QStringLiteral("\" is no longer in the database; it may have been deleted in another window "
                              "of the program.");
    }
    return {};
}

// After Resume and Clone the chosen Viewpoint is the current one. After Nothing, Gone, Refused and
// Declined, or an exception from the lookup, the current Viewpoint is the one from before the
// call.
OpenOutcome openViewpoint(const QString& architectureSubsetID, const QString& name) {
    if (name.isEmpty())
        return OpenOutcome::Nothing;
    const OpenRefusal refusal = openRefusal(architectureSubsetID);
    if (refusal != OpenRefusal::None) {
        ports::message(textOpenRefused(refusal, name), ports::Buttons::Ok, ports::Icon::Exclamation);
        return refusal == OpenRefusal::Gone ? OpenOutcome::Gone : OpenOutcome::Refused;
    }
    const QString previousOid = sharedVars::currentFassOid;
    const QString previousName = sharedVars::currentFassName;
    const auto restoreCurrent = [&] { sharedVars::setCurrentFass(previousOid, previousName); };
    bool clone = false;
    try {
        sharedVars::setCurrentFass(architectureSubsetID, name);
        clone = offersClone(architectureSubsetID);
    } catch (...) {
        // The lookup can throw after the switch has been made, so the previous Viewpoint is put
        // back before the error travels on.
        restoreCurrent();
        throw;
    }
    if (!clone)
        return OpenOutcome::Resume;
    // Any answer other than Yes counts as declining.
    if (ports::message(textCloneQuestion, ports::Buttons::YesNo, ports::Icon::Question) !=
        ports::Answer::Yes) {
        restoreCurrent();
        return OpenOutcome::Declined;
    }
    return OpenOutcome::Clone;
}

// Returns the first objection, or empty text when the clone may be made. cloneViewpoint does not
// repeat these tests, so they have to pass before it is called. The name is judged in its cleaned
// form, the one that gets stored, while the description's length is measured as typed; a length
// equal to the maximum is accepted.
QString namingRefusal(const QString& typedName, const QString& typedDescription) {
    const QString name = newFassNaming::cleanName(typedName);
    if (name.isEmpty())
        return newFassNaming::emptyNameMessage;
    if (typedDescription.size() > newFassNaming::maximumDescriptionLength)
        return newFassNaming::descriptionTooLongMessage;
    if (newFassNaming::nameTaken(name))
        return newFassNaming::nameExistsMessage(name);
    return {};
}

// Stores a copy of the source's row and selections under a new identifier and returns that
// identifier. On success the clone stays the current Viewpoint.
QString cloneViewpoint(const QString& sourceID, const QString& typedName, const QString& typedDescription) {
    db::Database& db = database();
    const QString name = newFassNaming::cleanName(typedName);
    const QString description = newFassNaming::cleanDescription(typedDescription);
    const QString previousOid = sharedVars::currentFassOid;
    const QString previousName = sharedVars::currentFassName;
    const QString newID = sharedVars::getNewArchitectureSubsetID();
    try {
        // Declared inside the try block, so on an exception the uncommitted transaction is
        // destroyed before the handler restores the current Viewpoint.
        db::Transaction transaction(db);
        // setCurrentFassStatus below takes no identifier, so the clone must be current before it
        // is called.
        sharedVars::setCurrentFass(newID, name);
        db.executeQuery(QStringLiteral("qryInserttoArch"),
                        db::NamedParams{{QStringLiteral("Architecture Subset ID"), newID},
                                        {QStringLiteral("Architecture Subset Name"), name},
                                        {QStringLiteral("Architecture Subset Description"), description}});
        for (const SelectionTable& t : kSelectionTables)
            lookups::copyRelationRows(QString::fromLatin1(t.table), sourceID, newID,
                                      QStringLiteral("architectureSubsetID"),
                                      QString::fromLatin1(t.elementField));
        // The inserted row starts with status 1; the clone takes over the source's status because
        // it also has the source's selections.
        sharedVars::setCurrentFassStatus(qint16(sharedVars::getArchitectureSubsetStatus(sourceID)));
        transaction.commit();
    } catch (...) {
        sharedVars::setCurrentFass(previousOid, previousName);
        throw;
    }
    return newID;
}

// Gives the identifier as found in the database, or empty text when there is no such row;
// openRefusal uses the empty result to detect a Viewpoint that is gone.
QString existingViewpointID(const QString& architectureSubsetID) {
    const QVariant found = viewpointRow::storedId(viewpointRow::Kind::Functional, architectureSubsetID);
    return found.isValid() ? found.toString() : QString();
}

// Ordered by identifier, so the numbering in the delete question is the same each time.
QList<PhysicalViewpoint> physicalViewpointsOf(const QString& architectureSubsetID) {
    QList<PhysicalViewpoint> physicals;
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT physicalSystemID, name FROM PhysicalSystem WHERE architectureSubsetID = ? "
                       "ORDER BY physicalSystemID"),
        db::RecordsetType::ForwardOnly, QVariantList{architectureSubsetID});
    while (!rs.eof()) {
        physicals.append(
            {rs.value(QStringLiteral("physicalSystemID")).toLongLong(), rs.text(QStringLiteral("name"))});
        rs.moveNext();
    }
    rs.close();
    return physicals;
}

// Without Physical Viewpoints the question is one sentence ending in a question mark; otherwise
// their names follow it.
QString deleteQuestion(const QString& name, const QList<PhysicalViewpoint>& physicals) {
    QString text = QStringLiteral("\n Are you sure you want delete the Functional Viewpoint \"") + name +
                   QStringLiteral("\" ");
    if (physicals.isEmpty())
        return text + u'?';
    text += QStringLiteral("\n and all the related Physical Specific System as well?\n These are: \n");
    // At most nine names are shown, and a tenth entry becomes the dotted line. With 12 entries the
    // loop writes names 1 to 9, then the dots at k = 10, and stops.
    for (qsizetype k = 1; k <= physicals.size() && k <= 10; ++k) {
        if (k <= 9)
            text += QStringLiteral("   ") + QString::number(k) + QStringLiteral(". ") +
                    physicals.at(k - 1).name + u'\n';
        else
            text += QStringLiteral("     ...... \n");
    }
    return text;
}

// Dependent rows go before the Viewpoint's own row. With an empty identifier only the Physical
// Viewpoints passed in are deleted, and the current Viewpoint stays as it is.
void deleteViewpoint(const QString& architectureSubsetID, const QList<PhysicalViewpoint>& physicals) {
    db::Database& db = database();
    db::Transaction transaction(db);
    for (const PhysicalViewpoint& p : physicals)
        lookups::deletePhysicalSystemByID(p.id, false);
    if (!architectureSubsetID.isEmpty()) {
        // Physical Viewpoints that were not in the question's list go too, with all their rows.
        for (const PhysicalViewpoint& p : physicalViewpointsOf(architectureSubsetID))
            lookups::deletePhysicalSystemByID(p.id, false);
        // A table name cannot be a bound parameter, so it is joined into the statement, while the
        // identifier is bound.
        for (const QString& table : sharedVars::getRelationArchitectureTables())
            db.execute(QStringLiteral("DELETE FROM ") + table +
                           QStringLiteral(" WHERE architectureSubsetID = ?"),
                       {architectureSubsetID});
        // The relations of the Organisational tables take their Viewpoints with this row.
        db.execute(QStringLiteral("DELETE FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
                   {architectureSubsetID});
    }
    // The commit comes before the change of the current Viewpoint, so a failed deletion leaves
    // that state untouched.
    transaction.commit();
    if (!architectureSubsetID.isEmpty()) {
        sharedVars::setCurrentFass(QStringLiteral("-1"), sharedVars::currentFassName);
        sharedVars::showCurrentFass();
    }
}

// The statement that nothing was stored rests on cloneViewpoint committing once, after its last
// write.
QString textCloneFailed(const QString& detail) {
    return QStringLiteral("The Functional Viewpoint could not be cloned; nothing has been stored.\n") +
           detail;
}

// As with cloning, the wording relies on deleteViewpoint making all its deletions under one
// commit.
QString textDeleteFailed(const QString& name, const QString& detail) {
    return QStringLiteral("The Functional Viewpoint \"") + name +
           QStringLiteral("\" could not be deleted; nothing has been deleted.\n") + detail;
}

} // namespace fassManagement
