#pragma once

#include "functional/steps/stepTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Database;
}

// Makes Functional Viewpoints the way a user makes them: each step's logic is opened for the
// Viewpoint, some of what it offers is ticked and added, and OK raises the status and saves as the
// step window does; the consistency check ends the walk. So every row of a generated Viewpoint is
// one that the program itself offered, given the choices before it. The sample architecture's
// Viewpoints and those of the benchmarks' architectures are made so.
namespace functional::viewpointGenerator {

// What the user takes of the entries that a step offers, in the order in which the step shows them.
// The counting ones count Terminators and Actors apart, so that each kind gets its share.
enum class Take {
    Everything,
    EveryFifth, // the first, the sixth, the eleventh ...
    // The others: each fifth left out, the first among them, so that both sides of the step keep
    // entries whenever it offers any.
    AllButEveryFifth,
    // The elements whose identifier is one of the prefixes or lies below one in the dotted order
    // ("1.1" takes 1.1 and 1.1.4, not 1.10).
    UnderPrefixes,
    // Only what leaves the Viewpoint without errors of the check: Functions that have a Data Flow
    // whose other end can be chosen too, the Data Flows whose both ends are or will be chosen, and
    // the Data Stores, Terminators and Actors at the ends of the chosen Data Flows. Not for the
    // User Needs step.
    Connected,
    // One element of each kind that no chosen Data Flow has as an end: an error of the check on
    // purpose. Only for the Functions, Data Stores and Terminators and Actors steps.
    Unconnected,
};

// One opening of a step, passed with OK.
struct Visit {
    StepId step;
    Take take;
    QStringList prefixes = {}; // for Take::UnderPrefixes
};

struct Plan {
    QString architectureSubsetID;
    QString name;
    QString description;
    QList<Visit> steps;
    // Whether the check runs after the steps, as the Terminators and Actors step's OK has it run.
    bool checked = false;
    // Steps opened again after the check (from status 7 on they offer every element), followed by
    // the check once more.
    QList<Visit> revisits = {};
};

struct Outcome {
    int status = -1;
    int errors = -1; // of the last check; -1 without one
    int warnings = -1;
};

// Stores the Viewpoint's row through qryInserttoArch with status 1, as the New window does, and
// walks the plan with the Viewpoint current in `database`. The current database and Viewpoint are
// as before afterwards. Throws db::Error when a step refuses its OK, a save or the check fails, or
// the plan asks of a step what it cannot give.
Outcome generate(const std::shared_ptr<db::Database>& database, const Plan& plan);

} // namespace functional::viewpointGenerator
