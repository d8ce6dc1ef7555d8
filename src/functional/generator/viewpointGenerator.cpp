/*
 * Makes a whole Functional Viewpoint by driving the wizard's own selection steps without their
 * windows. generate inserts the Viewpoint, makes it the current one and lets Walk run the planned
 * visits; each visit opens a step, ticks the entries that its Take rule picks, moves them and
 * saves. The order of visits matters, because the rules about Data Flows read what earlier visits
 * have saved. The check runs after the planned steps and again after the revisits. The program's
 * current database and Viewpoint are changed for the duration and put back at the end, also after
 * an error.
 */
#include "functional/generator/viewpointGenerator.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/sqlText.h"
#include "functional/check/consistencyCheck.h"
#include "functional/steps/additionalDataflowsStep.h"
#include "functional/steps/dataflowsStep.h"
#include "functional/steps/datastoresStep.h"
#include "functional/steps/functionsStep.h"
#include "functional/steps/terminatorsActorsStep.h"
#include "functional/steps/userNeedsStep.h"

#include <QHash>
#include <QSet>

namespace functional::viewpointGenerator {
namespace {

// Every refusal in this file ends here as a db::Error. Being marked noreturn, it can also close a
// function or a case that would otherwise have to return a value.
[[noreturn]] void fail(const QString& why) {
    throw db::Error(db::errInvalidOperation, why);
}

QString stepName(StepId step) {
    return stepDefinition(step).windowName;
}

std::unique_ptr<SelectionStep> makeStep(StepId step) {
    switch (step) {
    case StepId::UserNeeds:
        return std::make_unique<UserNeedsStep>();
    case StepId::Functions:
        return std::make_unique<FunctionsStep>();
    case StepId::DataFlows:
        return std::make_unique<DataflowsStep>();
    case StepId::DataStores:
        return std::make_unique<DatastoresStep>();
    case StepId::AdditionalDataFlows:
        return std::make_unique<AdditionalDataflowsStep>();
    case StepId::TerminatorsActors:
        return std::make_unique<TerminatorsActorsStep>();
    }
    // Reached only by a value that is none of the enumerators; the cases above all return.
    fail(QStringLiteral("Unknown selection step."));
}

// Identifiers are compared as the engine's NOCASE compares them, as the check does.
QString folded(const QString& id) {
    return sqlText::nocaseKey(id);
}

// An offered entry that stands for one element: its key on the step's side, the element's
// identifier (a Data Flow's number) and its kind (a Terminator's or an Actor's node; empty in the
// other steps).
struct Entry {
    QString key;
    QString element;
    QString kind;
};

// Brings the differently shaped offers of the steps to one flat list, so that the Take rules need
// not know about trees or key formats.
QList<Entry> offeredEntries(const SelectionStep& step, StepId id) {
    QList<Entry> entries;
    if (id == StepId::UserNeeds || id == StepId::Functions) {
        // Only the leaves of the trees move; their text is the identifier.
        std::function<void(const QList<StepNode>&)> walk = [&](const QList<StepNode>& nodes) {
            for (const StepNode& node : nodes) {
                if (node.key.startsWith(u'u'))
                    entries.append({node.key, node.text, QString()});
                walk(node.children);
            }
        };
        walk(step.offered());
        return entries;
    }
    for (const StepNode& node : step.offered()) {
        // Here the first two characters of the key serve as the kind, so that Terminators and
        // Actors can be counted apart.
        if (id == StepId::TerminatorsActors)
            entries.append({node.key, node.text, node.key.left(2)});
        else
            entries.append({node.key, node.key, QString()}); // a Data Flow's number, a Data Store's id
    }
    return entries;
}

// The end of a Data Flow as the check sees it: the element's kind by the type letter (Terminators
// and Actors are outside ends alike) and its folded identifier.
struct End {
    // Other is the default and stays for an empty or unknown type letter; such an end can never be
    // chosen.
    enum Kind { Function, Datastore, Outside, Other } kind = Other;
    QString key;
};

// The letter is read without regard to blanks and case, so "t " gives Outside just as "A" does.
End endOf(const QString& id, const QString& type) {
    const QString letter = type.trimmed().toUpper();
    End end;
    end.key = folded(id);
    if (letter == QLatin1String("F"))
        end.kind = End::Function;
    else if (letter == QLatin1String("D"))
        end.kind = End::Datastore;
    else if (letter == QLatin1String("T") || letter == QLatin1String("A"))
        end.kind = End::Outside;
    return end;
}

struct Flow {
    End parent;
    End target;
};

// Carries out the visits of one plan on one database. It keeps references to both, so they have to
// outlive it, and it reads the reference data at most once.
class Walk {
public:
    Walk(db::Database& database, const Plan& plan) : m_db(database), m_plan(plan) {}

    // Plays one visit as a user would: open the step, tick, add, press OK. Any refusal throws and
    // ends the generation.
    void pass(const Visit& visit) {
        const std::unique_ptr<SelectionStep> step = makeStep(visit.step);
        step->open();
        // The choice is made once, before the first tick, so ticking cannot change what is chosen.
        for (const Entry& entry : choose(visit, *step, offeredEntries(*step, visit.step)))
            step->tickOffered(entry.key, true);
        step->add();
        // OK as the step window runs it; a generated user never leaves a tick unmoved.
        if (!step->passesOwnCheck())
            fail(QStringLiteral("%1 refused OK for %2.")
                     .arg(stepName(visit.step), m_plan.architectureSubsetID));
        if (step->hasUnmovedTicks())
            fail(QStringLiteral("%1 kept ticks that did not move.").arg(stepName(visit.step)));
        // The raised status and the saved selection belong together: a failure between them throws
        // before the commit is reached.
        db::Transaction transaction(m_db);
        step->raiseStatus();
        if (step->saveSelection() != SaveOutcome::Saved)
            fail(QStringLiteral("%1 could not save %2.")
                     .arg(stepName(visit.step), m_plan.architectureSubsetID));
        transaction.commit();
    }

    // An unfinished check throws, so its counts are never taken for a result. Errors that a
    // finished check finds are a normal outcome.
    consistencyCheck::CheckOutcome check() {
        consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();
        if (!outcome.completed)
            fail(QStringLiteral("The consistency check of %1 failed.").arg(m_plan.architectureSubsetID));
        return outcome;
    }

private:
    // Picks the entries to tick from what the step offers, in the order offered. Only Connected
    // and Unconnected read the database.
    QList<Entry> choose(const Visit& visit, const SelectionStep& step, const QList<Entry>& offered) {
        QList<Entry> taken;
        switch (visit.take) {
        case Take::Everything:
            return offered;
        case Take::EveryFifth:
        case Take::AllButEveryFifth: {
            QHash<QString, int> counts; // by kind
            for (const Entry& entry : offered) {
                // Counted from 0 within each kind. Of six Terminators and three Actors, EveryFifth
                // takes Terminators 0 and 5 and Actor 0; AllButEveryFifth takes the other six.
                const int index = counts[entry.kind]++;
                if (visit.take == Take::EveryFifth ? index % 5 == 0 : index % 5 != 0)
                    taken.append(entry);
            }
            return taken;
        }
        case Take::UnderPrefixes:
            for (const Entry& entry : offered) {
                const QString id = folded(entry.element);
                for (const QString& prefix : visit.prefixes) {
                    const QString p = folded(prefix);
                    // The dot keeps the match to whole parts of an identifier: the prefix 1.2
                    // takes 1.2 and 1.2.3 but not 1.20.
                    if (id == p || id.startsWith(p + u'.')) {
                        taken.append(entry);
                        // One match is enough; going on would add the entry twice when two
                        // prefixes cover it.
                        break;
                    }
                }
            }
            return taken;
        case Take::Connected:
            return connected(visit.step, step, offered);
        case Take::Unconnected:
            return unconnected(visit.step, offered);
        }
        return taken;
    }

    // Takes the offered entries that fit the Data Flows. For Functions and Data Flows both ends of
    // a flow must be choosable; for the later elements the entry must be an end of a flow already
    // chosen.
    QList<Entry> connected(StepId id, const SelectionStep& step, const QList<Entry>& offered) {
        QList<Entry> taken;
        switch (id) {
        case StepId::UserNeeds:
            fail(QStringLiteral("User Needs have no Data Flows to connect them."));
        case StepId::Functions: {
            // The Functions that can stay: each needs a Data Flow whose other end can be chosen, and
            // a Function at that end must stay too; dropping one may drop others, so until none drops.
            QSet<QString> functions;
            // Functions chosen earlier count as possible ends of a flow as well, although only
            // offered ones are returned.
            for (const StepNode& chosen : step.chosen())
                functions.insert(folded(chosen.text));
            for (const Entry& entry : offered)
                functions.insert(folded(entry.element));
            const QSet<QString> stores = existing(QStringLiteral("SELECT datastoreID FROM Datastore"));
            // Starting at -1 makes the first pass run even for an empty set. The set can only
            // shrink, so the loop ends. With A, B and C and a single flow from A to B, the first
            // pass goes from three to two, and the second finds two again and stops.
            for (qsizetype before = -1; before != functions.size();) {
                before = functions.size();
                QSet<QString> kept;
                for (const Flow& flow : flows()) {
                    if (endCanBeChosen(flow.parent, functions, stores) &&
                        endCanBeChosen(flow.target, functions, stores)) {
                        // A usable flow keeps the Functions at both of its ends, so two Functions
                        // joined by a flow stay together.
                        for (const End* end : {&flow.parent, &flow.target}) {
                            if (end->kind == End::Function)
                                kept.insert(end->key);
                        }
                    }
                }
                functions.intersect(kept);
            }
            for (const Entry& entry : offered) {
                if (functions.contains(folded(entry.element)))
                    taken.append(entry);
            }
            return taken;
        }
        case StepId::DataFlows:
        case StepId::AdditionalDataFlows: {
            // Read from the saved selection, so the Functions step has to be passed before this
            // rule finds a flow between Functions.
            const QSet<QString> functions =
                ofViewpoint(QStringLiteral("functionID"), QStringLiteral("Function"));
            // Before the Data Stores step every Data Store at a chosen flow will be offered; after it
            // only the chosen ones count.
            const QSet<QString> stores =
                id == StepId::DataFlows
                    ? existing(QStringLiteral("SELECT datastoreID FROM Datastore"))
                    : ofViewpoint(QStringLiteral("datastoreID"), QStringLiteral("Datastore"));
            for (const Entry& entry : offered) {
                const auto flow = flowsByNumber().constFind(entry.element.toLongLong());
                // A number that the reference architecture does not have is passed over.
                if (flow != flowsByNumber().cend() && endCanBeChosen(flow->parent, functions, stores) &&
                    endCanBeChosen(flow->target, functions, stores))
                    taken.append(entry);
            }
            return taken;
        }
        case StepId::DataStores:
        case StepId::TerminatorsActors: {
            // Goes by the saved Data Flows; with none saved the set is empty and nothing is taken.
            const QSet<QString> ends =
                endsOfChosenFlows(id == StepId::DataStores ? End::Datastore : End::Outside);
            for (const Entry& entry : offered) {
                if (ends.contains(folded(entry.element)))
                    taken.append(entry);
            }
            return taken;
        }
        }
        return taken;
    }

    // Takes entries that no chosen Data Flow touches, the first one of each kind. If T1 is an end
    // of a chosen flow and T2, T3 and the Actor A1 are not, it takes T2 and A1. Steps without
    // kinds give one entry at most.
    QList<Entry> unconnected(StepId id, const QList<Entry>& offered) {
        End::Kind kind = End::Function;
        if (id == StepId::DataStores)
            kind = End::Datastore;
        else if (id == StepId::TerminatorsActors)
            kind = End::Outside;
        else if (id != StepId::Functions)
            fail(QStringLiteral("%1 offers no element that a Data Flow could miss.").arg(stepName(id)));
        const QSet<QString> ends = endsOfChosenFlows(kind);
        QList<Entry> taken;
        QSet<QString> kindsTaken;
        for (const Entry& entry : offered) {
            if (!kindsTaken.contains(entry.kind) && !ends.contains(folded(entry.element))) {
                taken.append(entry);
                kindsTaken.insert(entry.kind);
            }
        }
        return taken;
    }

    // An end that the later steps can choose, given the Functions and Data Stores that count: an
    // outside end that the reference architecture has is offered by the Terminators and Actors step.
    bool endCanBeChosen(const End& end, const QSet<QString>& functions, const QSet<QString>& stores) {
        switch (end.kind) {
        case End::Function:
            return functions.contains(end.key);
        case End::Datastore:
            return stores.contains(end.key);
        case End::Outside:
            return outsideEnds().contains(end.key);
        case End::Other:
            return false;
        }
        return false;
    }

    // Collects the first column of any query as folded keys, so the statement has to select the
    // identifier first. Duplicates fall together in the set.
    QSet<QString> existing(const QString& sql, const QVariantList& params = {}) {
        QSet<QString> keys;
        db::Recordset rs = m_db.openRecordset(sql, db::RecordsetType::ForwardOnly, params);
        for (; !rs.eof(); rs.moveNext())
            keys.insert(folded(rs.text(0)));
        rs.close();
        return keys;
    }

    // The Viewpoint's chosen elements of one selection table.
    QSet<QString> ofViewpoint(const QString& column, const QString& element) {
        // The element's name completes the table name, so "Dataflow" reads
        // RelationArchitectureDataflow. Both name parts come from literals in this file; the
        // Viewpoint's identifier is bound as a parameter.
        return existing(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM RelationArchitecture") +
                            element + QStringLiteral(" WHERE architectureSubsetID = ?"),
                        {m_plan.architectureSubsetID});
    }

    // Reads the chosen flows afresh on each call, since every visit may have changed them, and
    // returns only the ends of the wanted kind.
    QSet<QString> endsOfChosenFlows(End::Kind kind) {
        QSet<QString> ends;
        for (const QString& number : ofViewpoint(QStringLiteral("dataflowID"), QStringLiteral("Dataflow"))) {
            const auto flow = flowsByNumber().constFind(number.toLongLong());
            if (flow == flowsByNumber().cend())
                continue;
            for (const End* end : {&flow->parent, &flow->target}) {
                if (end->kind == kind)
                    ends.insert(end->key);
            }
        }
        return ends;
    }

    // Terminators and Actors share one set, because an end of kind Outside does not say which of
    // the two it is. Read on first use and then kept.
    const QSet<QString>& outsideEnds() {
        if (!m_outsideEnds)
            m_outsideEnds = std::make_unique<QSet<QString>>(existing(
                QStringLiteral("SELECT terminatorID FROM Terminator UNION SELECT actorID FROM Actor")));
        return *m_outsideEnds;
    }

    // The reference architecture's Data Flows, read once per Viewpoint: the steps do not change them.
    const QHash<qint64, Flow>& flowsByNumber() {
        if (!m_flows) {
            m_flows = std::make_unique<QHash<qint64, Flow>>();
            db::Recordset rs = m_db.openRecordset(
                QStringLiteral("SELECT dataflowID, parentID, parentType, targetID, targetType FROM Dataflow"),
                db::RecordsetType::ForwardOnly);
            for (; !rs.eof(); rs.moveNext())
                m_flows->insert(rs.value(0).toLongLong(),
                                {endOf(rs.text(1), rs.text(2)), endOf(rs.text(3), rs.text(4))});
            rs.close();
        }
        return *m_flows;
    }
    QList<Flow> flows() { return flowsByNumber().values(); }

    db::Database& m_db;
    const Plan& m_plan;
    std::unique_ptr<QHash<qint64, Flow>> m_flows;
    std::unique_ptr<QSet<QString>> m_outsideEnds;
};

// The current database and Viewpoint of the program, put back when the generator is done.
class CurrentState {
public:
    CurrentState()
        : m_database(sharedVars::currentDatabase), m_oid(sharedVars::currentFassOid),
          m_name(sharedVars::currentFassName) {}
    ~CurrentState() {
        sharedVars::currentDatabase = m_database;
        sharedVars::setCurrentFass(m_oid, m_name);
    }
    CurrentState(const CurrentState&) = delete;
    CurrentState& operator=(const CurrentState&) = delete;

private:
    std::shared_ptr<db::Database> m_database;
    QString m_oid;
    QString m_name;
};

} // namespace

Outcome generate(const std::shared_ptr<db::Database>& database, const Plan& plan) {
    if (!database)
        throw db::Error(db::errDatabaseClosed, QStringLiteral("No database is open."));
    // Refused before anything is written, so a plan of this kind leaves no Viewpoint behind.
    if (!plan.revisits.isEmpty() && !plan.checked)
        fail(QStringLiteral("Steps are opened again only after the check."));
    // Has to come before the line below, which overwrites what it saves. As the first local object
    // it is also the last destroyed, after the walk is over.
    const CurrentState kept;
    sharedVars::currentDatabase = database;
    {
        // The new Viewpoint is committed in a transaction of its own, before the steps run and
        // save their selections for it.
        db::Transaction transaction(*database);
        database->executeQuery(QStringLiteral("qryInserttoArch"),
                               {{QStringLiteral("Architecture Subset ID"), plan.architectureSubsetID},
                                {QStringLiteral("Architecture Subset Name"), plan.name},
                                {QStringLiteral("Architecture Subset Description"), plan.description}});
        transaction.commit();
    }
    // The steps are made without arguments, so the Viewpoint has to be the current one before the
    // first visit.
    sharedVars::setCurrentFass(plan.architectureSubsetID, plan.name);
    sharedVars::setCurrentFassStatus(sharedVars::fassCreated);

    Walk walk(*database, plan);
    Outcome outcome;
    // Overwrites the counts each time, so after revisits the outcome holds those of the second
    // check and not a sum.
    auto check = [&] {
        const consistencyCheck::CheckOutcome checked = walk.check();
        outcome.errors = checked.findings.errorTotal();
        outcome.warnings = checked.findings.warningTotal();
    };
    for (const Visit& visit : plan.steps)
        walk.pass(visit);
    if (plan.checked)
        check();
    for (const Visit& visit : plan.revisits)
        walk.pass(visit);
    if (!plan.revisits.isEmpty())
        check();
    // Asked for by identifier after the last visit and check, so it is the status in which the
    // whole walk left the Viewpoint.
    outcome.status = sharedVars::getArchitectureSubsetStatus(plan.architectureSubsetID);
    return outcome;
}

} // namespace functional::viewpointGenerator
