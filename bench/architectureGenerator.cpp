#include "architectureGenerator.h"

#include "data/Database.h"
#include "data/sampleBuilder.h"

#include <QStringList>
#include <QVariantList>

#include <random>

namespace architectureGenerator {

const char* const kViewpointId = "ArchBench-Viewpoint";
const char* const kViewpointWithErrors = "ArchBench-Errors";

Sizes scaleOne() {
    return {120, 150, 25, 300, 15, 25};
}
Sizes large() {
    return {2000, 10000, 1000, 60000, 200, 300};
}

namespace {

QString num(int n) {
    return QString::number(n);
}

class Generator {
public:
    Generator(db::Database& database, const Sizes& sizes) : m_db(database), m_sizes(sizes) {}

    void run() {
        userNeeds();
        functions();
        datastores();
        outsideEnds();
        dataflows();
        viewpoints();
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    void userNeeds() {
        const int groups = std::max(8, m_sizes.userNeeds / 15);
        const int perTopic = 5;
        int made = 0;
        for (int g = 1; made < m_sizes.userNeeds; ++g) {
            const QString gid = num(g);
            m_db.execute(
                QStringLiteral("INSERT INTO UserNeedGroup VALUES (?, ?, ?)"),
                {gid, QStringLiteral("Group %1").arg(g), QStringLiteral("Needs of group %1").arg(g)});
            for (int s = 1; s <= 12 && made < m_sizes.userNeeds; ++s) {
                const QString sid = gid + u'.' + num(s);
                m_db.execute(QStringLiteral("INSERT INTO UserNeedService VALUES (?, ?, ?, ?)"),
                             {sid, gid, QStringLiteral("Service %1").arg(sid), QString()});
                for (int t = 1; t <= 2 && made < m_sizes.userNeeds; ++t) {
                    const QString tid = sid + u'.' + num(t);
                    m_db.execute(QStringLiteral("INSERT INTO UserNeedTopic VALUES (?, ?, ?, ?)"),
                                 {tid, sid, QStringLiteral("Topic %1").arg(tid), QString()});
                    for (int n = 1; n <= perTopic && made < m_sizes.userNeeds; ++n) {
                        const QString id = tid + u'.' + num(n);
                        m_db.execute(
                            QStringLiteral("INSERT INTO UserNeed VALUES (?, ?, ?, ?, ?)"),
                            {id, gid, sid, tid, QStringLiteral("The user needs %1 to be met.").arg(id)});
                        m_userNeeds.append(id);
                        ++made;
                    }
                }
            }
            if (g > groups * 4)
                break;
        }
    }

    void functions() {
        const int areas = std::max(10, m_sizes.functions / 300);
        const int subAreasPerArea = 6;
        const int perSubArea = std::max(1, m_sizes.functions / (areas * subAreasPerArea));
        int made = 0;
        for (int a = 1; a <= areas; ++a) {
            m_db.execute(QStringLiteral("INSERT INTO FunctionalArea VALUES (?, ?, ?)"),
                         {QStringLiteral("Area ") + num(a), QStringLiteral("Area %1").arg(a), QString()});
            for (int s = 1; s <= subAreasPerArea; ++s) {
                const QString sid = num(a) + u'.' + num(s);
                m_db.execute(QStringLiteral("INSERT INTO FunctionalSubArea VALUES (?, ?, ?, ?)"),
                             {sid, QStringLiteral("Area ") + num(a), QStringLiteral("Sub-area %1").arg(sid),
                              QString()});
                const int count =
                    (a == areas && s == subAreasPerArea) ? m_sizes.functions - made : perSubArea;
                for (int n = 1; n <= count && made < m_sizes.functions; ++n) {
                    // Every twentieth Function goes one level deeper, so that identifiers of three and
                    // four parts are mixed.
                    const QString id =
                        (n % 20 == 0) ? sid + u'.' + num(n - 1) + QStringLiteral(".1") : sid + u'.' + num(n);
                    m_db.execute(QStringLiteral("INSERT INTO Function VALUES (?, ?, ?, ?, ?)"),
                                 {id, QStringLiteral("Function %1").arg(id),
                                  QStringLiteral("Does the work of %1").arg(id), sid, QString()});
                    m_functions.append(id);
                    ++made;
                }
            }
        }
        // Each Function serves one or two User Needs; a few serve none, and so a few User Needs are
        // served by no Function.
        for (const QString& f : std::as_const(m_functions)) {
            if (chance(0.03))
                continue;
            const int links = chance(0.4) ? 2 : 1;
            for (int k = 0; k < links; ++k) {
                const QString un = m_userNeeds.at(pick(int(m_userNeeds.size() * 0.97)));
                m_db.execute(QStringLiteral("INSERT OR IGNORE INTO RelationUserNeedFunction VALUES (?, ?)"),
                             {un, f});
            }
        }
    }

    void datastores() {
        for (int i = 1; i <= m_sizes.datastores; ++i) {
            const QString id = i % 4 == 0 ? QStringLiteral("D%1.%2").arg(i / 4).arg(i % 7 + 1)
                                          : QStringLiteral("D%1").arg(i);
            if (m_datastores.contains(id))
                continue;
            m_db.execute(
                QStringLiteral("INSERT INTO Datastore VALUES (?, ?, ?)"),
                {id, QStringLiteral("Store %1").arg(id), QStringLiteral("Keeps the records of %1").arg(id)});
            m_datastores.append(id);
        }
    }

    void outsideEnds() {
        for (int i = 1; i <= m_sizes.terminators; ++i) {
            const QString id = QStringLiteral("T%1").arg(i);
            m_db.execute(QStringLiteral("INSERT INTO Terminator VALUES (?, ?, ?)"),
                         {id, QStringLiteral("Terminator %1").arg(i), QString()});
            m_terminators.append(id);
        }
        for (int i = 0; i < m_sizes.actors; ++i) {
            const QString id =
                QStringLiteral("T%1.%2").arg(i % m_sizes.terminators + 1).arg(i / m_sizes.terminators + 1);
            m_db.execute(QStringLiteral("INSERT INTO Actor VALUES (?, ?, ?)"),
                         {id, QStringLiteral("Actor %1").arg(id), QString()});
            m_actors.append(id);
        }
    }

    QString anyFunction() {
        return m_functions.at(pick(int(m_functions.size() * 0.98)));
    } // the last 2% have no flows
    QString anyStore() {
        return m_datastores.at(pick(int(m_datastores.size() * 0.95)));
    } // the last 5% only via stores
    QString anyOutside() {
        return chance(0.5) ? m_terminators.at(pick(int(m_terminators.size())))
                           : m_actors.at(pick(int(m_actors.size())));
    }

    void dataflows() {
        const int storeOnlyFrom = int(m_datastores.size() * 0.95);
        for (int n = 1; n <= m_sizes.dataflows; ++n) {
            QString parent, target;
            QString parentType = QStringLiteral("F"), targetType = QStringLiteral("F");
            const double r = std::uniform_real_distribution<double>(0, 1)(m_random);
            if (r < 0.55) {
                parent = anyFunction();
                target = anyFunction();
            } else if (r < 0.70) {
                parent = anyFunction();
                target = anyStore();
                targetType = QStringLiteral("D");
            } else if (r < 0.78) {
                parent = anyStore();
                parentType = QStringLiteral("D");
                target = anyFunction();
            } else if (r < 0.93) {
                parent = anyFunction();
                target = anyOutside();
                targetType = QStringLiteral("T");
                if (chance(0.5)) {
                    std::swap(parent, target);
                    std::swap(parentType, targetType);
                }
            } else if (r < 0.97) {
                // Flows between Data Stores reach the stores that no Function flow reaches.
                parent = anyStore();
                parentType = QStringLiteral("D");
                target = m_datastores.at(storeOnlyFrom + pick(int(m_datastores.size()) - storeOnlyFrom));
                targetType = QStringLiteral("D");
            } else if (r < 0.99) {
                parent = m_datastores.at(storeOnlyFrom + pick(int(m_datastores.size()) - storeOnlyFrom));
                parentType = QStringLiteral("D");
                target = anyOutside();
                targetType = QStringLiteral("T");
            } else {
                parent = anyFunction();
                target = QStringLiteral("99.99.%1").arg(n); // an end that names no Function
            }
            m_db.execute(
                QStringLiteral(
                    "INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, "
                    "targetType) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {n, QStringLiteral("flow_%1").arg(n),
                 n % 50 == 0 ? QString() : QStringLiteral("Carries item %1").arg(n), parent, parentType,
                 target, targetType});
        }
    }

    // The identifiers that one SQL text yields, in row order.
    QStringList column(const QString& sql, const QVariantList& params) {
        QStringList values;
        db::Recordset rs = m_db.openRecordset(sql, db::RecordsetType::ForwardOnly, params);
        for (; !rs.eof(); rs.moveNext())
            values.append(rs.text(0));
        rs.close();
        return values;
    }

    // Chooses four in five of the candidates, so that every step of a generated Viewpoint
    // has entries on both sides: what the user left out is offered again when the step reopens.
    void chooseMost(const QString& id, const QString& table, const QStringList& candidates) {
        const QString sql =
            QStringLiteral("INSERT OR IGNORE INTO ") + table + QStringLiteral(" VALUES (?, ?)");
        // Every fifth is left out, so that a short list keeps most of its entries too.
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            if (i % 5 != 4)
                m_db.execute(sql, {id, candidates.at(i)});
        }
    }

    // A Viewpoint built as the steps build it: every fifth User Need, most of the Functions that
    // serve them, most of their flows, most of the Data Stores at the ends, most of the further
    // flows of those stores and most of the outside ends.
    void buildViewpoint(const QString& id, int status) {
        m_db.execute(QStringLiteral("INSERT INTO ArchitectureSubset VALUES (?, ?, ?, ?)"),
                     {id, id, QStringLiteral("Generated for measurements"), status});
        for (int i = 0; i < m_userNeeds.size(); i += 5)
            m_db.execute(QStringLiteral("INSERT INTO RelationArchitectureUserNeed VALUES (?, ?)"),
                         {id, m_userNeeds.at(i)});
        chooseMost(id, QStringLiteral("RelationArchitectureFunction"),
                   column(QStringLiteral("SELECT DISTINCT r.functionID FROM RelationUserNeedFunction r JOIN "
                                         "RelationArchitectureUserNeed a ON a.userNeedID = r.userNeedID AND "
                                         "a.architectureSubsetID = ? ORDER BY r.functionID"),
                          {id}));
        chooseMost(
            id, QStringLiteral("RelationArchitectureDataflow"),
            column(
                QStringLiteral(
                    "SELECT d.dataflowID FROM Dataflow d WHERE (d.parentType = 'F' AND d.parentID IN "
                    "(SELECT functionID FROM RelationArchitectureFunction WHERE architectureSubsetID = ?)) "
                    "OR (d.targetType = 'F' AND d.targetID IN (SELECT functionID FROM "
                    "RelationArchitectureFunction WHERE architectureSubsetID = ?)) ORDER BY d.dataflowID"),
                {id, id}));
        const QString endsOfChosenFlows =
            QStringLiteral("SELECT d.parentID FROM Dataflow d JOIN RelationArchitectureDataflow r ON "
                           "r.dataflowID = d.dataflowID "
                           "AND r.architectureSubsetID = ? WHERE d.parentType = '%1' UNION SELECT d.targetID "
                           "FROM Dataflow d JOIN "
                           "RelationArchitectureDataflow r ON r.dataflowID = d.dataflowID AND "
                           "r.architectureSubsetID = ? WHERE "
                           "d.targetType = '%1'");
        chooseMost(
            id, QStringLiteral("RelationArchitectureDatastore"),
            column(
                QStringLiteral("SELECT e.parentID FROM (") + endsOfChosenFlows.arg(QStringLiteral("D")) +
                    QStringLiteral(") e WHERE e.parentID IN (SELECT datastoreID FROM Datastore) ORDER BY 1"),
                {id, id}));
        chooseMost(
            id, QStringLiteral("RelationArchitectureDataflow"),
            column(
                QStringLiteral(
                    "SELECT d.dataflowID FROM Dataflow d WHERE d.dataflowID NOT IN (SELECT dataflowID FROM "
                    "RelationArchitectureDataflow WHERE architectureSubsetID = ?) AND ((d.parentType = 'D' "
                    "AND d.parentID IN (SELECT datastoreID FROM RelationArchitectureDatastore WHERE "
                    "architectureSubsetID = ?)) OR (d.targetType = 'D' AND d.targetID IN (SELECT datastoreID "
                    "FROM RelationArchitectureDatastore WHERE architectureSubsetID = ?))) ORDER BY "
                    "d.dataflowID"),
                {id, id, id}));
        const QStringList outside =
            column(QStringLiteral("SELECT e.parentID FROM (") + endsOfChosenFlows.arg(QStringLiteral("T")) +
                       QStringLiteral(") e ORDER BY 1"),
                   {id, id});
        QStringList terminators, actors;
        for (const QString& end : outside)
            (end.indexOf(u'.') > 0 ? actors : terminators).append(end);
        chooseMost(id, QStringLiteral("RelationArchitectureTerminator"), terminators);
        chooseMost(id, QStringLiteral("RelationArchitectureActor"), actors);
    }

    void viewpoints() {
        buildViewpoint(QString::fromLatin1(kViewpointId), 6);
        const QString errors = QString::fromLatin1(kViewpointWithErrors);
        buildViewpoint(errors, 7);
        // Errors of every class: elements chosen without flows, ends of chosen flows left out, User
        // Needs whose Functions are missing.
        m_db.execute(QStringLiteral("INSERT OR IGNORE INTO RelationArchitectureFunction VALUES (?, ?)"),
                     {errors, m_functions.last()});
        m_db.execute(QStringLiteral("INSERT OR IGNORE INTO RelationArchitectureDatastore VALUES (?, ?)"),
                     {errors, m_datastores.last()});
        m_db.execute(
            QStringLiteral("INSERT OR IGNORE INTO RelationArchitectureTerminator VALUES (?, 'T-unused')"),
            {errors});
        m_db.execute(QStringLiteral("INSERT OR IGNORE INTO RelationArchitectureActor VALUES (?, 'T0.9')"),
                     {errors});
        for (const char* table : {"RelationArchitectureFunction", "RelationArchitectureDatastore",
                                  "RelationArchitectureTerminator", "RelationArchitectureActor"}) {
            const QString t = QString::fromLatin1(table);
            // Three rows left out, but never more than a third of a short selection.
            const int rows = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t +
                                             QStringLiteral(" WHERE architectureSubsetID = ?"),
                                         {errors})
                                 .toInt();
            m_db.execute(
                QStringLiteral("DELETE FROM ") + t +
                    QStringLiteral(" WHERE architectureSubsetID = ? AND rowid IN (SELECT rowid FROM ") + t +
                    QStringLiteral(" WHERE architectureSubsetID = ? ORDER BY rowid LIMIT ?)"),
                {errors, errors, std::min(3, rows / 3)});
        }
    }

    db::Database& m_db;
    Sizes m_sizes;
    std::mt19937 m_random{20121220};
    QStringList m_userNeeds, m_functions, m_datastores, m_terminators, m_actors;
};

} // namespace

void generate(const QString& sampleFolder, const QString& outputPath, const Sizes& sizes) {
    sampleBuilder::build(sampleFolder, outputPath,
                         [&sizes](db::Database& database) { Generator(database, sizes).run(); });
}

} // namespace architectureGenerator
