/*
 * Fills a database with invented architecture rows through one Generator object, then opens the
 * finished file again and adds two Viewpoints to it. Generator writes the tables in dependency
 * order and keeps the identifiers it has inserted in lists, from which the later methods draw the
 * ends of links and flows. The position of an identifier in its list matters, because the drawing
 * methods leave out the tail so that some elements stay unconnected. One seeded random engine
 * feeds all the draws, so the rows depend on the sizes and on the order in which the methods run.
 */
#include "architectureGenerator.h"

#include "data/Database.h"
#include "data/sampleBuilder.h"
#include "functional/generator/viewpointGenerator.h"

#include <QStringList>
#include <QVariantList>

#include <random>

namespace architectureGenerator {

const char* const kViewpointId = "ArchBench-Viewpoint";
const char* const kViewpointWithErrors = "ArchBench-Errors";

Sizes scaleOne() {
    // Filled by position, so the order must match the fields of Sizes: here 120 User Needs, 150
    // Functions, 25 Data Stores, 300 Data Flows, 15 Terminators and 25 Actors.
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

    // The order is fixed by what each method reads: functions() draws from the User Needs, and
    // dataflows() draws from the lists that the three methods before it and functions() fill.
    void run() {
        userNeeds();
        functions();
        datastores();
        outsideEnds();
        dataflows();
    }

private:
    // Gives an index from 0 to n - 1, so n must be at least 1. Callers that cut a list by a
    // percentage round down: a list with a single entry would give n = 0.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    // Builds the four levels from the top down, with room for 12 x 2 x 5 = 120 User Needs in a
    // group. At 120 needs group 1 holds them all; at 2000, sixteen groups are full and the
    // seventeenth takes the last 80.
    void userNeeds() {
        const int groups = std::max(8, m_sizes.userNeeds / 15);
        const int perTopic = 5;
        int made = 0;
        for (int g = 1; made < m_sizes.userNeeds; ++g) {
            const QString gid = num(g);
            m_db.execute(
                QStringLiteral("INSERT INTO UserNeedGroup VALUES (?, ?, ?)"),
                {gid, QStringLiteral("Group %1").arg(g), QStringLiteral("Needs of group %1").arg(g)});
            // Each inner loop tests the total as well, so that no Service or Topic is inserted
            // once the last User Need is made and none is left without a User Need.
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

    // Spreads the Functions evenly over the sub-areas, then links them to User Needs in a second
    // pass over the finished list. With 150 Functions there are 10 areas of 6 sub-areas and 150 /
    // 60 = 2 Functions in each.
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
                // The last sub-area takes what the integer division left over. With 150 Functions,
                // 59 sub-areas hold 118, so the last one gets 32.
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
                // Only the first 97% of the User Needs can be drawn: of 120 the first 116, which
                // leaves the last four without a Function.
                const QString un = m_userNeeds.at(pick(int(m_userNeeds.size() * 0.97)));
                // Both draws of one Function may hit the same User Need. OR IGNORE drops a row
                // that would break a uniqueness constraint instead of failing, so such a Function
                // may end with one link.
                m_db.execute(QStringLiteral("INSERT OR IGNORE INTO RelationUserNeedFunction VALUES (?, ?)"),
                             {un, f});
            }
        }
    }

    void datastores() {
        for (int i = 1; i <= m_sizes.datastores; ++i) {
            // Every fourth store gets an identifier of two parts: i = 4 gives D1.5 and i = 8 gives
            // D2.2, between plain ones such as D3 and D5.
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
        // Deals the Actors out to the Terminators in turn. With 15 Terminators, i = 0 gives T1.1,
        // i = 14 gives T15.1 and i = 15 starts the second round with T1.2. The remainder and the
        // division need at least one Terminator whenever there are Actors.
        for (int i = 0; i < m_sizes.actors; ++i) {
            const QString id =
                QStringLiteral("T%1.%2").arg(i % m_sizes.terminators + 1).arg(i / m_sizes.terminators + 1);
            m_db.execute(QStringLiteral("INSERT INTO Actor VALUES (?, ?, ?)"),
                         {id, QStringLiteral("Actor %1").arg(id), QString()});
            m_actors.append(id);
        }
    }

    QString anyFunction() {
        // With 10000 Functions the index stays below 9800.
        return m_functions.at(pick(int(m_functions.size() * 0.98)));
    } // the last 2% have no flows
    QString anyStore() {
        return m_datastores.at(pick(int(m_datastores.size() * 0.95)));
    } // the last 5% only via stores, and the very last through none
    // Draws from the tail that anyStore() leaves out, except the last store. With 1000 stores that
    // is index 950 to 998. Both methods must cut at the same 0.95, or the two ranges would overlap
    // or leave a gap.
    QString storeReachedThroughStores() {
        const int from = int(m_datastores.size() * 0.95);
        // The lower limit of 1 keeps the range of pick() valid for a short list. With 20 stores or
        // fewer the tail is a single store, which is then drawn although it is the last.
        return m_datastores.at(from + pick(std::max(1, int(m_datastores.size()) - 1 - from)));
    }
    // The last Terminator and the last Actor are at the end of no flow.
    QString anyOutside() {
        // The kind is drawn first, so Terminators and Actors get equal shares however long their
        // lists are. A list with one entry still yields that entry.
        return chance(0.5) ? m_terminators.at(pick(std::max(1, int(m_terminators.size()) - 1)))
                           : m_actors.at(pick(std::max(1, int(m_actors.size()) - 1)));
    }

    void dataflows() {
        for (int n = 1; n <= m_sizes.dataflows; ++n) {
            QString parent, target;
            QString parentType = QStringLiteral("F"), targetType = QStringLiteral("F");
            // One draw decides the kind of flow against rising limits, so each share is the
            // difference between two neighbours: 55% between Functions, 15% Function to store, 8%
            // store to Function, 15% between Function and outside, 4% between stores, 2% store to
            // outside and 1% with a missing end. Moving one limit changes two shares.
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
                // Half of these flows come in from outside. The identifier and its type must be
                // swapped together, or the type would describe the other end.
                if (chance(0.5)) {
                    std::swap(parent, target);
                    std::swap(parentType, targetType);
                }
            } else if (r < 0.97) {
                // Flows between Data Stores reach the stores that no Function flow reaches.
                parent = anyStore();
                parentType = QStringLiteral("D");
                target = storeReachedThroughStores();
                targetType = QStringLiteral("D");
            } else if (r < 0.99) {
                parent = storeReachedThroughStores();
                parentType = QStringLiteral("D");
                target = anyOutside();
                targetType = QStringLiteral("T");
            } else {
                parent = anyFunction();
                // Sub-areas are numbered from 1 to 6, so no generated Function can begin with
                // 99.99. The target type stays F.
                target = QStringLiteral("99.99.%1").arg(n); // an end that names no Function
            }
            // The columns are named because the row gives only these; any other column takes its
            // default. Every fiftieth flow has a null text as its description.
            m_db.execute(
                QStringLiteral(
                    "INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, "
                    "targetType) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {n, QStringLiteral("flow_%1").arg(n),
                 n % 50 == 0 ? QString() : QStringLiteral("Carries item %1").arg(n), parent, parentType,
                 target, targetType});
        }
    }

    db::Database& m_db;
    Sizes m_sizes;
    // The fixed seed makes a build repeatable with the same sizes and standard library. A draw
    // that is added, removed or moved changes all the draws after it, and so the rows that the
    // figures are measured on.
    std::mt19937 m_random{20121220};
    QStringList m_userNeeds, m_functions, m_datastores, m_terminators, m_actors;
};

} // namespace

namespace {

using functional::StepId;
using functional::viewpointGenerator::Plan;
using functional::viewpointGenerator::Take;

// Every fifth User Need and, at every later step up to `last`, all but each fifth of what the step
// offers, so that both sides of every step have entries.
Plan mostOfEveryStep(const QString& id, StepId last) {
    Plan plan;
    plan.architectureSubsetID = id;
    plan.name = id;
    plan.description = QStringLiteral("Generated for measurements");
    plan.steps.append({StepId::UserNeeds, Take::EveryFifth});
    for (const StepId step : {StepId::Functions, StepId::DataFlows, StepId::DataStores,
                              StepId::AdditionalDataFlows, StepId::TerminatorsActors}) {
        plan.steps.append({step, Take::AllButEveryFifth});
        // Tested after the append, so `last` itself is part of the plan. It must be one of the
        // steps in this loop: UserNeeds would never match and the plan would run through to
        // TerminatorsActors.
        if (step == last)
            break;
    }
    return plan;
}

// The Viewpoints are made by the selection steps themselves, which need the stored queries: so on
// the finished database.
void addViewpoints(const QString& path) {
    const std::shared_ptr<db::Database> database = db::Database::open(path);
    functional::viewpointGenerator::generate(
        database, mostOfEveryStep(QString::fromLatin1(kViewpointId), StepId::AdditionalDataFlows));
    // Checked with the ends that were left out missing; then, at status 7, where the steps offer
    // every element, a Function, a Data Store, a Terminator and an Actor that no chosen flow reaches
    // are added, so that every class of the check has findings.
    Plan errors = mostOfEveryStep(QString::fromLatin1(kViewpointWithErrors), StepId::TerminatorsActors);
    errors.checked = true;
    // The Functions, the store, the Terminator and the Actor that Generator keeps out of the flows
    // are unconnected whichever flows were chosen, so these visits do not depend on the random
    // draws.
    errors.revisits = {{StepId::Functions, Take::Unconnected},
                       {StepId::DataStores, Take::Unconnected},
                       {StepId::TerminatorsActors, Take::Unconnected}};
    functional::viewpointGenerator::generate(database, errors);
    database->close();
}

} // namespace

void generate(const QString& sampleFolder, const QString& outputPath, const Sizes& sizes) {
    // The rows must be complete before addViewpoints() opens the same path. The lambda refers to
    // `sizes` and does not copy it, so it may run only during this call.
    sampleBuilder::build(sampleFolder, outputPath,
                         [&sizes](db::Database& database) { Generator(database, sizes).run(); });
    addViewpoints(outputPath);
}

} // namespace architectureGenerator
