/*
 * Checks and cleans the typed name and description, stores them as a new Functional Viewpoint and
 * makes it the current one. create runs the whole sequence, and the other functions supply its
 * cleaning, its duplicate check and its messages. The shared current Viewpoint is changed only
 * after the commit, so a refusal or a database failure leaves it alone.
 */
#include "functional/management/newFunctionalViewpoint.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "platform/ports.h"

namespace functional::newFunctionalViewpoint {

namespace {

using sharedVars::database;

// Removes only the space character; a leading tab stays. A text of spaces alone gives an empty
// text.
QString withoutLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

} // namespace

QString nameExistsMessage(const QString& cleanedName) {
    return QStringLiteral("Invalid name selected. A Functional Viewpoint named ") + cleanedName +
           QStringLiteral(" already exists");
}

QString insertedMessage(const QString& cleanedName) {
    return QStringLiteral("Inserted new Functional Viewpoint ") + cleanedName;
}

// Expects a name that cleanName has treated, since it is compared with stored names as it stands.
bool nameTaken(const QString& cleanedName) {
    if (lookups::ArchitectureSubsetAlreadyExists(cleanedName))
        return true;
    bool taken = false;
    // The look-up found nothing, so the names are compared here with Qt's case rules, which cover
    // letters beyond A to Z. Every row is visited; once a match is found the rest are passed over.
    database().forEachRow(QStringLiteral("SELECT name FROM ArchitectureSubset WHERE name IS NOT NULL"), {},
                          [&](const db::RowReader& row) {
                              if (!taken && row.text(0).compare(cleanedName, Qt::CaseInsensitive) == 0)
                                  taken = true;
                          });
    return taken;
}

// The leading blanks go before the cut, so they do not use up the length: three blanks and 50
// letters keep all 50 letters.
QString cleanName(const QString& typed) {
    QString name = withoutLeadingBlanks(typed);
    return tools::cleanForSQL(name, maximumNameLength);
}

QString cleanDescription(const QString& typed) {
    return tools::cleanForSQL(typed);
}

Outcome create(const QString& typedName, const QString& typedDescription) {
    auto refuse = [](const QString& text) {
        ports::message(text, ports::Buttons::Ok, ports::Icon::Exclamation);
        return Outcome::Refused;
    };
    const QString name = cleanName(typedName);
    // A name of blanks alone would be stored as an empty name; it is refused like no name at all.
    if (typedName.isEmpty() || name.isEmpty())
        return refuse(emptyNameMessage);
    // The length is that of the text as typed, before cleaning: 250 letters and six trailing
    // blanks make 256 and are refused.
    if (typedDescription.size() > maximumDescriptionLength)
        return refuse(descriptionTooLongMessage);
    if (nameTaken(name))
        return refuse(nameExistsMessage(name));
    const QString description = cleanDescription(typedDescription);
    // Taken only after every check has passed, so a refused name asks for no identifier.
    const QString id = sharedVars::getNewArchitectureSubsetID();

    try {
        db::Database& db = database();
        db::Transaction transaction(db);
        db.executeQuery(QStringLiteral("qryInserttoArch"),
                        {{QStringLiteral("Architecture Subset ID"), id},
                         {QStringLiteral("Architecture Subset Name"), name},
                         {QStringLiteral("Architecture Subset Description"), description}});
        // The query must have appended exactly this row; anything else is not a new Viewpoint.
        const QVariant stored =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM ArchitectureSubset WHERE architectureSubsetID = ? "
                                     "AND name = ? AND IFNULL(description, '') = ?"),
                      {id, name, description});
        // The count is 1 only when identifier, name and description all match. IFNULL lets an
        // empty description match one that was stored as null. The throw leaves the block before
        // the commit and ends in the handler below.
        if (stored.toInt() != 1)
            throw db::Error(db::errInvalidOperation,
                            QStringLiteral("The query qryInserttoArch did not store the new row."));
        transaction.commit();
    } catch (const db::Error& error) {
        ports::message(notStoredMessage + u'\n' + error.numberAndDescription(), ports::Buttons::Ok,
                       ports::Icon::Critical);
        return Outcome::NotStored;
    }

    // The order matters: setCurrentFassStatus takes no identifier, so the new Viewpoint has to be
    // current before its status is set, and the status bar is refreshed last.
    sharedVars::setCurrentFass(id, name);
    ports::message(insertedMessage(name), ports::Buttons::Ok, ports::Icon::None);
    sharedVars::setCurrentFassStatus(sharedVars::fassCreated);
    sharedVars::showCurrentFass();
    return Outcome::Created;
}

} // namespace functional::newFunctionalViewpoint
