/*
 * Offers User Needs as a tree of four levels and keeps the chosen ones as a flat list. A fill
 * reads both sides for the current Viewpoint, sorts the identifiers and has buildTree derive the
 * three upper levels from their dotted parts. A node's key is a level letter, "_" and the
 * identifier, and the descriptions read the level back from that letter. Removing chosen entries
 * rebuilds the tree through the same buildTree, with the names kept since the last fill. Saving
 * hands the chosen identifiers to writeDifference.
 */
#include "functional/steps/userNeedsStep.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/sqlText.h"
#include "data/tools.h"
#include "functional/steps/stepQueries.h"

#include <QHash>

namespace functional {

namespace {

// The identifier of the level above a User Need: its first `parts` parts (as many as it has).
QString leadingParts(const QStringList& parts, int count) {
    return QStringList(parts.mid(0, std::min<qsizetype>(count, parts.size()))).join(u'.');
}

// The names of one of the group, service and topic tables, read at once for a whole tree (one
// statement in place of two for every node) when the first name is asked for, as the get...Name
// look-ups give them.
class NameTable {
public:
    NameTable(QString table, QString idField) : m_table(std::move(table)), m_idField(std::move(idField)) {}
    // The name of the row, or the identifier itself when there is no row.
    QString nameOf(const QString& id) {
        // A flag of its own, not a test for an empty hash, so that a table without rows is read
        // once and not again at every look-up.
        if (!m_read)
            read();
        // The key has to be made by the same function as in read(), or stored names would not be
        // found. A row with an empty name gives that empty text; only a missing row gives the
        // identifier.
        const auto found = m_names.constFind(sqlText::nocaseKey(id));
        return found == m_names.cend() ? id : found.value();
    }

private:
    void read() {
        // Table and column names cannot be bound as parameters, so they are joined into the
        // statement; they come from the literals in NodeNames and must never come from data.
        db::Recordset rs = sharedVars::database().openRecordset(QStringLiteral("SELECT ") + m_idField +
                                                                    QStringLiteral(", name FROM ") + m_table,
                                                                db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            m_names.insert(sqlText::nocaseKey(rs.text(0)), rs.text(1));
        rs.close();
        m_read = true;
    }

    QString m_table;
    QString m_idField;
    bool m_read = false;
    QHash<QString, QString> m_names;
};

} // namespace

// Keeps the three name tables together so that one replacement drops all of them at once. Creating
// it runs no query, as each table is read at its first nameOf.
struct UserNeedsStep::NodeNames {
    NameTable groups{QStringLiteral("UserNeedGroup"), QStringLiteral("groupID")};
    NameTable services{QStringLiteral("UserNeedService"), QStringLiteral("serviceID")};
    NameTable topics{QStringLiteral("UserNeedTopic"), QStringLiteral("topicID")};
};

UserNeedsStep::UserNeedsStep() : SelectionStep(StepId::UserNeeds) {}

// Asks for the row before its name, so that a row with an empty name is told apart from no row:
// only the latter gives the identifier back. Unlike NameTable it queries at every call and so sees
// a name changed since the last fill.
QString UserNeedsStep::getUserNeedGroupName(const QString& groupID) {
    const QString sql = QStringLiteral("SELECT name FROM UserNeedGroup WHERE groupID = ?");
    if (!stepQueries::hasRow(sql, {groupID}))
        return groupID;
    return stepQueries::firstText(sql, {groupID}, QStringLiteral("name"));
}

QString UserNeedsStep::getUserNeedServiceName(const QString& serviceID) {
    const QString sql = QStringLiteral("SELECT name FROM UserNeedService WHERE serviceID = ?");
    if (!stepQueries::hasRow(sql, {serviceID}))
        return serviceID;
    return stepQueries::firstText(sql, {serviceID}, QStringLiteral("name"));
}

QString UserNeedsStep::getUserNeedTopicName(const QString& topicID) {
    const QString sql = QStringLiteral("SELECT name FROM UserNeedTopic WHERE topicID = ?");
    if (!stepQueries::hasRow(sql, {topicID}))
        return topicID;
    return stepQueries::firstText(sql, {topicID}, QStringLiteral("name"));
}

QString UserNeedsStep::groupDescription(const QString& groupID) {
    return stepQueries::nameAndDescription(QStringLiteral("UserNeedGroup"), QStringLiteral("groupID"),
                                           groupID);
}

void UserNeedsStep::fill() {
    // A new object rather than the old one, so that names changed since the previous fill are read
    // again.
    m_nodeNames = std::make_shared<NodeNames>();
    const QStringList offered =
        stepQueries::columnOfQuery(QStringLiteral("qryUserNeedCorres"),
                                   {{QStringLiteral("Architecture Subset ID"), sharedVars::currentFassOid}},
                                   QStringLiteral("userNeedID"));
    buildTree(tools::sortByDottedID(offered, tools::DottedVariant::UserNeeds));
    // The first top-level node is a group, so cutting the two characters "g_" off its key leaves
    // the group's identifier. With nothing offered the description is left as it was.
    if (!m_offered.isEmpty())
        m_description = groupDescription(m_offered.first().key.mid(2));

    const QStringList chosen = stepQueries::columnOfQuery(
        QStringLiteral("qryML_SelectedUN"), {{QStringLiteral("oidArchSubSet"), sharedVars::currentFassOid}},
        QStringLiteral("userNeedID"));
    setChosenTexts(tools::sortByDottedID(chosen, tools::DottedVariant::UserNeeds));
}

void UserNeedsStep::buildTree(const QStringList& sortedIds) {
    m_offered.clear();
    m_currentOffered.clear();
    // Each group, service and topic node stands once, at the place of its first User Need; its
    // name is looked up when the node is added (the names are read at the first look-up after a
    // fill and serve every tree built until the next fill).
    if (!m_nodeNames)
        m_nodeNames = std::make_shared<NodeNames>();
    NameTable& groupNames = m_nodeNames->groups;
    NameTable& serviceNames = m_nodeNames->services;
    NameTable& topicNames = m_nodeNames->topics;
    // Rows are kept instead of pointers because appending may move the nodes of a list. A row
    // under a parent is enough, since a service's identifier fixes its group and a topic's fixes
    // its service.
    QHash<QString, qsizetype> groups;
    QHash<QString, qsizetype> services; // key -> row under its group
    QHash<QString, qsizetype> topics;   // key -> row under its service
    QHash<QString, bool> needs;
    for (const QString& id : sortedIds) {
        const QStringList parts = id.split(u'.');
        const QString group = parts.first();
        const QString service = leadingParts(parts, 2);
        const QString topic = leadingParts(parts, 3);
        const QString groupKey = QStringLiteral("g_") + group;
        const QString serviceKey = QStringLiteral("s_") + service;
        const QString topicKey = QStringLiteral("t_") + topic;
        const QString needKey = QStringLiteral("u_") + id;
        // A repeated identifier is skipped before any node is touched, so each User Need has a
        // single leaf.
        if (needs.contains(needKey))
            continue;
        needs.insert(needKey, true);

        if (!groups.contains(groupKey)) {
            m_offered.append(StepNode{
                groupKey, group + QStringLiteral(" - ") + groupNames.nameOf(group), false, true, {}});
            groups.insert(groupKey, m_offered.size() - 1);
        }
        // Taken only after the append above, which could have left an earlier reference dangling;
        // the service and topic references below follow the same order.
        StepNode& groupNode = m_offered[groups.value(groupKey)];
        if (!services.contains(serviceKey)) {
            groupNode.children.append(StepNode{serviceKey,
                                               service + QStringLiteral(" - ") + serviceNames.nameOf(service),
                                               false,
                                               false,
                                               {}});
            services.insert(serviceKey, groupNode.children.size() - 1);
        }
        StepNode& serviceNode = groupNode.children[services.value(serviceKey)];
        if (!topics.contains(topicKey)) {
            serviceNode.children.append(StepNode{
                topicKey, topic + QStringLiteral(" - ") + topicNames.nameOf(topic), false, false, {}});
            topics.insert(topicKey, serviceNode.children.size() - 1);
        }
        StepNode& topicNode = serviceNode.children[topics.value(topicKey)];
        topicNode.children.append(StepNode{needKey, id, false, false, {}});
    }
}

void UserNeedsStep::tickOffered(const QString& key, bool ticked) {
    tickNodeAndBelow(key, ticked);
}

// Group, service and topic are described from their own tables, a User Need by its description
// column. An empty key or another letter empties the description.
void UserNeedsStep::describeOffered(const QString& key) {
    const QChar level = key.isEmpty() ? QChar() : key.at(0).toLower();
    const QString id = key.mid(2);
    if (level == u'g') {
        m_description = groupDescription(id);
    } else if (level == u's') {
        m_description = lookups::descriptionBySQL(
            QStringLiteral("SELECT name AS descr FROM UserNeedService WHERE serviceID = ?"), {id});
    } else if (level == u't') {
        m_description = lookups::descriptionBySQL(
            QStringLiteral("SELECT name AS descr FROM UserNeedTopic WHERE topicID = ?"), {id});
    } else if (level == u'u') {
        m_description = lookups::descriptionBySQL(
            QStringLiteral("SELECT description AS descr FROM UserNeed WHERE userNeedID = ?"), {id});
    } else {
        m_description.clear();
    }
}

// The row must be a valid index into m_chosen, as at() does no fallback; the entry's text is the
// bare identifier, without a key prefix.
void UserNeedsStep::describeChosen(int row) {
    m_description = lookups::descriptionBySQL(
        QStringLiteral("SELECT description AS descr FROM UserNeed WHERE userNeedID = ?"),
        {m_chosen.at(row).text});
}

void UserNeedsStep::add() {
    addTickedLeaves(tools::DottedVariant::UserNeeds);
}

// buildTree serves as the callback because returned User Needs must stand at their sorted places
// under their groups, which may have to be created again.
void UserNeedsStep::remove() {
    removeTickedIntoTree(tools::DottedVariant::UserNeeds, [this](const QStringList& ids) { buildTree(ids); });
}

// For the offered side this does nothing: neither ticks nor the current node change.
void UserNeedsStep::tickAll(Side side, bool ticked) {
    if (side != Side::Chosen)
        return;
    // Unlike tickAllItems, this step leaves the chosen side without a current entry.
    for (StepNode& entry : m_chosen)
        entry.ticked = ticked;
    m_currentChosen = -1;
}

// Asks for the status at each call instead of returning the one kept from the opening of the step.
int UserNeedsStep::statusThatCounts() const {
    return sharedVars::getCurrentFassStatus();
}

void UserNeedsStep::writeSelection(db::Database& database, const QString& architectureSubsetID) {
    // What deleting the Viewpoint's rows and inserting every chosen entry would leave, written as
    // the difference from what is stored.
    QVariantList chosen;
    // Every entry is saved whether ticked or not, since ticks only mark what Remove acts on. An
    // empty list is passed on too and stands for a Viewpoint without User Needs.
    chosen.reserve(m_chosen.size());
    for (const StepNode& entry : std::as_const(m_chosen))
        chosen.append(entry.text);
    writeDifference(database,
                    {QStringLiteral("RelationArchitectureUserNeed"),
                     QStringLiteral("userNeedID"),
                     QStringLiteral("INSERT INTO RelationArchitectureUserNeed (architectureSubsetID, "
                                    "userNeedID) VALUES (?, ?)"),
                     {},
                     {}},
                    architectureSubsetID, chosen);
}

} // namespace functional
