/*
 * Manages a step in which Data Stores stand either in an offered or in a chosen list, and writes
 * the chosen ones to the database. fill() reads both sides through readEntries(), which also
 * records a sort text for each identifier in m_sortTexts. add() and remove() move ticked entries
 * across, sort the receiving list by those texts and click its first entry, so fill() has to run
 * before them. writeSelection() runs a delete query for one architecture subset and then inserts a
 * relation for each entry of m_chosen.
 */
#include "functional/datastoresStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/listEntries.h"
#include "functional/stepQueries.h"

#include <QSet>

#include <algorithm>

namespace functional {

namespace {

const QString subsetParameter = QStringLiteral("Architecture Subset ID");

} // namespace

DatastoresStep::DatastoresStep() : SelectionStep(StepId::DataStores) {}

// The test relies on the status values being ordered: from fassTerminatorsActorsDone upwards one
// query supplies the offered side, below it the other.
QString DatastoresStep::offeringQueryFor(int status) {
    return status >= sharedVars::fassTerminatorsActorsDone ? QStringLiteral("qryAllDatastores")
                                                           : QStringLiteral("qryIdentifiedDatastores");
}

// The padded identifier stands in front, so a plain text comparison orders by identifier first and
// by name after that.
QString DatastoresStep::sortText(const QString& datastoreID, const QString& name) {
    return tools::paddedId(datastoreID, tools::DottedVariant::DatastoresWithoutLetter) +
           QStringLiteral(" - ") + name;
}

QString DatastoresStep::entryText(const QString& datastoreID, const QString& name) {
    // The shown identifier is derived from the same padded key that sortText() uses, so the
    // visible text and the sorting start from one form.
    const QString key = tools::paddedId(datastoreID, tools::DottedVariant::DatastoresWithoutLetter);
    return tools::unpaddedId(key, tools::DottedVariant::DatastoresWithoutLetter) + QStringLiteral(" - ") +
           name;
}

QList<StepNode> DatastoresStep::readEntries(const QString& queryName) {
    db::Recordset rs = database().openQuery(queryName, {{subsetParameter, sharedVars::currentFassOid}},
                                            db::RecordsetType::ForwardOnly);
    QList<StepNode> entries;
    QSet<QString> seen;
    for (; !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("datastoreID"));
        // Rows without an identifier and repeats are skipped, so the first row of an identifier
        // supplies its name. The continue still advances the recordset, because moveNext() stands
        // in the loop header.
        if (id.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        const QString name = rs.text(QStringLiteral("Name"));
        m_sortTexts.insert(id, sortText(id, name));
        entries.append(StepNode{id, entryText(id, name), false, false, {}});
    }
    rs.close();
    return entries;
}

void DatastoresStep::sortByIdentifier(QList<StepNode>& entries) const {
    // By character code over the whole sort text, as sortCollection orders; the identifier decides
    // between equal texts.
    std::stable_sort(entries.begin(), entries.end(), [this](const StepNode& a, const StepNode& b) {
        // An identifier without a recorded text would compare as empty and come first;
        // readEntries() therefore records one for each entry it returns.
        const QString left = m_sortTexts.value(a.key);
        const QString right = m_sortTexts.value(b.key);
        if (left != right)
            return left < right;
        return a.key < b.key;
    });
}

void DatastoresStep::fill() {
    // Emptied once, before both reads, because the offered and the chosen side share this map.
    m_sortTexts.clear();
    m_secondBoxText.clear();
    QList<StepNode> offered = readEntries(offeringQueryFor(m_statusAtOpening));
    m_statusForOk = sharedVars::getCurrentFassStatus();
    QList<StepNode> chosen = readEntries(QStringLiteral("qrySelectedDatastores"));
    // A Data Store stands on one side only.
    QSet<QString> chosenKeys;
    for (const StepNode& entry : std::as_const(chosen))
        chosenKeys.insert(entry.key);
    // The chosen side wins: with 1, 2, 3 offered and 2 chosen, the offered list keeps 1 and 3.
    offered.removeIf([&](const StepNode& entry) { return chosenKeys.contains(entry.key); });
    sortByIdentifier(offered);
    sortByIdentifier(chosen);
    m_offered = std::move(offered);
    m_chosen = std::move(chosen);
    if (!m_offered.isEmpty())
        clickOffered(m_offered.first().key);
    else if (!m_chosen.isEmpty())
        clickChosen(0);
}

void DatastoresStep::add() {
    const QList<StepNode> taken = listEntries::takeTicked(m_offered);
    if (taken.isEmpty())
        return;
    // Ticks are cleared on the whole chosen list, not just on the new entries, so nothing is
    // ticked there when remove() is next used.
    m_chosen.append(taken);
    for (StepNode& entry : m_chosen)
        entry.ticked = false;
    sortByIdentifier(m_chosen);
    // Sorting may have given the rows new numbers, so the remembered row is dropped before the
    // first one is clicked.
    m_currentChosen = -1;
    clickChosen(0);
}

void DatastoresStep::remove() {
    const QList<StepNode> taken = listEntries::takeTicked(m_chosen);
    if (taken.isEmpty())
        return;
    // Entries have left m_chosen, so the remembered row could now mean another entry or lie past
    // the end.
    m_currentChosen = -1;
    m_offered.append(taken);
    for (StepNode& entry : m_offered)
        entry.ticked = false;
    sortByIdentifier(m_offered);
    m_currentOffered.clear();
    // first() needs a list with entries; that holds here because taken was not empty and has just
    // been appended.
    clickOffered(m_offered.first().key);
}

ButtonStates DatastoresStep::buttonStates() const {
    return buttonStatesWithSelectButtonsOn();
}

void DatastoresStep::describeOffered(const QString& key) {
    describeDatastore(key);
}

void DatastoresStep::describeChosen(int row) {
    // The row must lie within m_chosen, as at() does not accept one outside the list.
    describeDatastore(m_chosen.at(row).key);
}

void DatastoresStep::describeDatastore(const QString& datastoreID) {
    // By the identifier that the entry kept, not one rebuilt from its text.
    m_description = stepQueries::nameAndDescription(QStringLiteral("Datastore"),
                                                    QStringLiteral("datastoreID"), datastoreID);
}

void DatastoresStep::writeSelection(db::Database& database, const QString& architectureSubsetID) {
    // The delete query has to come before the inserts; run afterwards, it would meet the new rows
    // too. With nothing chosen, it is the only statement executed.
    database.executeQuery(QStringLiteral("qryDeleteDatastorefromArch"),
                          {{subsetParameter, architectureSubsetID}});
    for (const StepNode& entry : std::as_const(m_chosen))
        insertUnlessRefused(database,
                            QStringLiteral("INSERT INTO RelationArchitectureDatastore (architectureSubsetID, "
                                           "datastoreID) VALUES (?, ?)"),
                            {architectureSubsetID, entry.key});
}

} // namespace functional
