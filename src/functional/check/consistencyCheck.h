#pragma once

#include "functional/richText/textRuns.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// The consistency check of a Functional Viewpoint: the errors that keep it from being complete and
// the warnings that do not, the report of both, and the status that the result gives the Viewpoint.
namespace consistencyCheck {

// The finding classes in the order in which they are examined and reported.
enum class FindingClass {
    FunctionsWithoutDataflows,   // E1
    DatastoresWithoutDataflows,  // E2
    TerminatorsWithoutDataflows, // E3
    ActorsWithoutDataflows,      // E4
    MissingFunctions,            // E5
    MissingDatastores,           // E6
    MissingTerminators,          // E7
    MissingActors,               // E8
    FunctionsWithOneDataflow,    // W1
    DatastoresWithOneDataflow,   // W2
};
inline constexpr int findingClassCount = 10;
inline constexpr int errorClassCount = 8;

// E1 to E4: a chosen element that no chosen Data Flow has at either end, with the names of the
// reference architecture's Data Flows at that element, chosen or not: the possible corrections.
struct UnconnectedElement {
    QString id;
    QString name;
    QStringList referenceFlows;
    bool operator==(const UnconnectedElement&) const = default;
};

// E5 to E8: a chosen Data Flow whose end is not chosen. The name is known for E5 and E6 only and
// may be empty.
struct MissingEnd {
    QString dataflowName;
    QString elementId;
    QString elementName;
    bool operator==(const MissingEnd&) const = default;
};

// W1 and W2: a chosen Function or Data Store that exactly one chosen Data Flow has as an end.
struct SingleFlowElement {
    QString id;
    QString name;
    QString dataflowName;
    bool operator==(const SingleFlowElement&) const = default;
};

struct FassFindings {
    QList<UnconnectedElement> functionsWithoutDataflows;
    QList<UnconnectedElement> datastoresWithoutDataflows;
    QList<UnconnectedElement> terminatorsWithoutDataflows;
    QList<UnconnectedElement> actorsWithoutDataflows;
    QList<MissingEnd> missingFunctions;
    QList<MissingEnd> missingDatastores;
    QList<MissingEnd> missingTerminators; // Actor ends left out
    QList<MissingEnd> missingActors;
    QList<SingleFlowElement> functionsWithOneDataflow;
    QList<SingleFlowElement> datastoresWithOneDataflow;
    // How many classes have been read whole, in their order: findingClassCount after a complete
    // run; after a failure, the classes before the one that failed (whose rows read so far stay).
    int classesExamined = 0;

    // The findings of one class (E1 to E4, E5 to E8, W1 and W2 respectively).
    QList<UnconnectedElement>& unconnected(FindingClass findingClass);
    const QList<UnconnectedElement>& unconnected(FindingClass findingClass) const;
    QList<MissingEnd>& missing(FindingClass findingClass);
    const QList<MissingEnd>& missing(FindingClass findingClass) const;
    QList<SingleFlowElement>& singleFlow(FindingClass findingClass);
    const QList<SingleFlowElement>& singleFlow(FindingClass findingClass) const;

    int count(FindingClass findingClass) const;
    int errorTotal() const;
    int warningTotal() const;
    bool examined(FindingClass findingClass) const { return classesExamined > int(findingClass); }
    bool complete() const { return classesExamined == findingClassCount; }
};

// Whether an outside end's identifier is an Actor's: its first "." stands at the second character
// or later. Every other identifier (none, or a leading ".") is a Terminator's.
bool isActorIdentifier(const QString& id);

// Reads every class for a Viewpoint by running the database's stored query of the class, once and
// in the order of the classes (qryFwithoutDF ... qryMissActorsUnderDF; qryFCountDFOne and
// qryDCountDFOne joined with the chosen flows), with the reference flows of each unconnected
// element. A stored query that the database lacks, or any database failure, stops the reading where
// it occurs and throws db::Error; `findings` then holds what had been read.
void findInconsistencies(db::Database& database, const QString& architectureSubsetID, FassFindings& findings);

// The formatted report of what has been read: the header, the classes, and each summary once the
// classes that it sums have been examined.
textRuns::TextRuns report(const FassFindings& findings);

// The status that complete findings give the Viewpoint: 9 without errors, 7 with.
int statusFor(const FassFindings& findings);

// The first line of the message that a failed check shows; the engine's number and description
// follow on the next line.
inline const QString checkFailedMessage =
    QStringLiteral("The consistency check could not be completed; the status of the Functional Viewpoint has "
                   "not been changed.");

struct CheckOutcome {
    FassFindings findings;
    textRuns::TextRuns report; // what the box shows, also after a failure
    bool completed = false;    // every class read and the status written
    int status = -1;           // the status written, -1 when none
};

// The check of the current Functional Viewpoint (sharedVars::currentFassOid) in the open database:
// reads the findings, builds the report and writes status 9 or 7 through setCurrentFassStatus.
// A failure shows a critical message with the engine's error and leaves the status as it was; the
// report then holds what was examined before it.
CheckOutcome checkFassConsistency();

} // namespace consistencyCheck
