#include "functional/steps/datastoresStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/steps/listEntries.h"
#include "functional/steps/stepQueries.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace functional {

namespace {

const QString subsetParameter = QStringLiteral("Architecture Subset ID");
const QString idField = QStringLiteral("datastoreID");
const QString nameField = QStringLiteral("Name");

// The column of a field, found once for all the rows; -1 when the recordset has no such field (each
// read then goes by name and fails as such a read does).
int columnOf(const db::Recordset& rs, const QString& name) {
    for (int i = 0; i < rs.fieldCount(); ++i) {
        if (rs.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString fieldText(const db::Recordset& rs, int column, const QString& name) {
    return column >= 0 ? rs.text(column) : rs.text(name);
}

} // namespace

DatastoresStep::DatastoresStep() : SelectionStep(StepId::DataStores) {}

QString DatastoresStep::offeringQueryFor(int status) {
    return status >= sharedVars::fassTerminatorsActorsDone ? QStringLiteral("qryAllDatastores")
                                                           : QStringLiteral("qryIdentifiedDatastores");
}

QString DatastoresStep::sortText(const QString& datastoreID, const QString& name) {
    return tools::paddedId(datastoreID, tools::DottedVariant::DatastoresWithoutLetter) +
           QStringLiteral(" - ") + name;
}

QString DatastoresStep::entryText(const QString& datastoreID, const QString& name) {
    const QString key = tools::paddedId(datastoreID, tools::DottedVariant::DatastoresWithoutLetter);
    return tools::unpaddedId(key, tools::DottedVariant::DatastoresWithoutLetter) + QStringLiteral(" - ") +
           name;
}

QList<StepNode> DatastoresStep::readEntries(const QString& queryName, QSet<QString>* seen) {
    db::Recordset rs = database().openQuery(queryName, {{subsetParameter, sharedVars::currentFassOid}},
                                            db::RecordsetType::ForwardOnly);
    const int idColumn = columnOf(rs, idField);
    const int nameColumn = columnOf(rs, nameField);
    QList<StepNode> entries;
    entries.reserve(rs.recordCount());
    m_sortTexts.reserve(m_sortTexts.size() + rs.recordCount());
    m_sortChars.reserve(m_sortChars.size() + size_t(rs.recordCount()) * 40);
    if (seen)
        seen->reserve(rs.recordCount());
    constexpr char16_t separator[] = u" - ";
    for (; !rs.eof(); rs.moveNext()) {
        const QString id = fieldText(rs, idColumn, idField);
        if (id.isEmpty())
            continue;
        // Each identifier once: the first row counts. Without a set of its own, a read takes a sort
        // text already there (never empty) as the sign of a row seen.
        SortText* sortText = nullptr;
        if (seen) {
            const qsizetype before = seen->size();
            seen->insert(id);
            if (seen->size() == before)
                continue;
            sortText = &m_sortTexts[id];
        } else {
            sortText = &m_sortTexts[id];
            if (sortText->size != 0)
                continue;
        }
        // The sort text (as sortText) and the shown text (as entryText) from one key.
        const QString name = fieldText(rs, nameColumn, nameField);
        const size_t start = m_sortChars.size();
        tools::appendPaddedId(id, tools::DottedVariant::DatastoresWithoutLetter, m_sortChars);
        const size_t keyEnd = m_sortChars.size();
        m_sortChars.insert(m_sortChars.end(), std::begin(separator), std::end(separator) - 1);
        const char16_t* const nameChars = QStringView(name).utf16();
        m_sortChars.insert(m_sortChars.end(), nameChars, nameChars + name.size());
        *sortText = {quint32(start), quint32(m_sortChars.size() - start)};
        const QStringView key(m_sortChars.data() + start, qsizetype(keyEnd - start));
        const QStringView rest(m_sortChars.data() + keyEnd, qsizetype(m_sortChars.size() - keyEnd));
        entries.append(StepNode{id,
                                tools::unpaddedId(key, tools::DottedVariant::DatastoresWithoutLetter, rest),
                                false,
                                false,
                                {}});
    }
    rs.close();
    return entries;
}

QStringView DatastoresStep::sortTextOf(const QString& datastoreID) const {
    const auto found = m_sortTexts.constFind(datastoreID);
    if (found == m_sortTexts.cend())
        return {};
    return QStringView(m_sortChars.data() + found->start, qsizetype(found->size));
}

void DatastoresStep::sortByIdentifier(QList<StepNode>& entries) const {
    // By character code over the whole sort text, as sortCollection orders; the identifier decides
    // between equal texts. Every entry's sort text is looked up once, not at every comparison, and
    // its first eight characters, packed into two numbers, decide nearly every comparison.
    struct Keyed {
        quint64 head[2];
        QStringView sortText;
        qsizetype row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(entries.size()));
    for (qsizetype row = 0; row < entries.size(); ++row) {
        Keyed item{{0, 0}, sortTextOf(entries.at(row).key), row};
        // A text shorter than eight characters leaves zeros, below every character: as the end of
        // the text orders.
        const qsizetype packed = std::min<qsizetype>(item.sortText.size(), 8);
        for (qsizetype k = 0; k < packed; ++k)
            item.head[k / 4] |= quint64(item.sortText[k].unicode()) << (16 * (3 - k % 4));
        keyed.push_back(item);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [&entries](const Keyed& a, const Keyed& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1];
        const int order = a.sortText.compare(b.sortText);
        if (order != 0)
            return order < 0;
        return entries.at(a.row).key < entries.at(b.row).key;
    });
    QList<StepNode> sorted;
    sorted.reserve(entries.size());
    for (const Keyed& k : keyed)
        sorted.append(std::move(entries[k.row]));
    entries = std::move(sorted);
}

void DatastoresStep::fill() {
    m_sortTexts.clear();
    m_sortChars.clear();
    m_secondBoxText.clear();
    QList<StepNode> offered = readEntries(offeringQueryFor(m_statusAtOpening), nullptr);
    m_statusForOk = sharedVars::getCurrentFassStatus();
    QSet<QString> chosenKeys;
    QList<StepNode> chosen = readEntries(QStringLiteral("qrySelectedDatastores"), &chosenKeys);
    // A Data Store stands on one side only.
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
    m_chosen.append(taken);
    for (StepNode& entry : m_chosen)
        entry.ticked = false;
    sortByIdentifier(m_chosen);
    m_currentChosen = -1;
    clickChosen(0);
}

void DatastoresStep::remove() {
    const QList<StepNode> taken = listEntries::takeTicked(m_chosen);
    if (taken.isEmpty())
        return;
    m_currentChosen = -1;
    m_offered.append(taken);
    for (StepNode& entry : m_offered)
        entry.ticked = false;
    sortByIdentifier(m_offered);
    m_currentOffered.clear();
    clickOffered(m_offered.first().key);
}

ButtonStates DatastoresStep::buttonStates() const {
    return buttonStatesWithSelectButtonsOn();
}

void DatastoresStep::describeOffered(const QString& key) {
    describeDatastore(key);
}

void DatastoresStep::describeChosen(int row) {
    describeDatastore(m_chosen.at(row).key);
}

void DatastoresStep::describeDatastore(const QString& datastoreID) {
    // By the identifier that the entry kept, not one rebuilt from its text.
    m_description = stepQueries::nameAndDescription(QStringLiteral("Datastore"),
                                                    QStringLiteral("datastoreID"), datastoreID);
}

void DatastoresStep::writeSelection(db::Database& database, const QString& architectureSubsetID) {
    // What qryDeleteDatastorefromArch followed by one insert per chosen entry would leave, written as
    // the difference from what is stored.
    QVariantList chosen;
    chosen.reserve(m_chosen.size());
    for (const StepNode& entry : std::as_const(m_chosen))
        chosen.append(entry.key);
    writeDifference(database,
                    {QStringLiteral("RelationArchitectureDatastore"),
                     QStringLiteral("datastoreID"),
                     QStringLiteral("INSERT INTO RelationArchitectureDatastore (architectureSubsetID, "
                                    "datastoreID) VALUES (?, ?)"),
                     {},
                     {}},
                    architectureSubsetID, chosen);
}

} // namespace functional
