/*
 * Checks a Functional Viewpoint against its chosen Data Flows and turns the result into text and a
 * status. findInconsistencies runs the queries of three tables, one row per finding class, and
 * fills a FassFindings that also counts how many classes were read to the end. The report is
 * written from the same tables in the same order and stops at the first class not examined.
 * checkFassConsistency joins the steps: the status is stored only after all reads, while the
 * report is made even when a read fails.
 */
#include "functional/consistencyCheck.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "platform/ports.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <exception>

namespace consistencyCheck {
namespace {

// Must match the placeholder in braces in warningSql, since parameters are bound by name. It
// stands before the tables because missingClasses copies it while the file's constants are
// initialised in order.
const QString subsetParameter = QStringLiteral("Architecture Subset ID");

// E1 to E4: the stored query, the identifier column, the report's label and the type letters that
// an end at such an element carries. Actor ends may be typed 'A' or, as the sample's are, 'T'.
struct ElementClass {
    FindingClass findingClass;
    QString query;
    QString idColumn;
    QString label;
    // A set of single letters, not a word: "AT" accepts an end typed A or one typed T.
    QString endTypes;
};

// Both the reading and the report walk this table from top to bottom, so its order is the order of
// the report's sections.
const ElementClass elementClasses[] = {
    {FindingClass::FunctionsWithoutDataflows, QStringLiteral("qryFwithoutDF"), QStringLiteral("functionID"),
     QStringLiteral("Function  "), QStringLiteral("F")},
    {FindingClass::DatastoresWithoutDataflows, QStringLiteral("qryDSwithoutDF"),
     QStringLiteral("datastoreID"), QStringLiteral("Data Store  "), QStringLiteral("D")},
    {FindingClass::TerminatorsWithoutDataflows, QStringLiteral("qryTwithoutDF"),
     QStringLiteral("terminatorID"), QStringLiteral("Terminator  "), QStringLiteral("T")},
    {FindingClass::ActorsWithoutDataflows, QStringLiteral("qryAwithouDF"), QStringLiteral("actorID"),
     QStringLiteral("Actor  "), QStringLiteral("AT")},
};

// E5 to E8: the stored query, its parameter's name and the columns read (no name column for E7, E8).
struct MissingClass {
    FindingClass findingClass;
    QString query;
    QString parameter;
    QString idColumn;
    // Empty when the query gives no name; readMissing then asks for no such column and leaves the
    // finding's name empty.
    QString nameColumn;
};

// The parameter's name differs between the stored queries, so each row carries its own. The order
// must follow FindingClass, because findInconsistencies counts one more class as examined after
// each row.
const MissingClass missingClasses[] = {
    {FindingClass::MissingFunctions, QStringLiteral("qryMissingFunctUnderDF"), QStringLiteral("archSubsetId"),
     QStringLiteral("functionID"), QStringLiteral("fName")},
    {FindingClass::MissingDatastores, QStringLiteral("qryMissingDStoresUnderDF"),
     QStringLiteral("archSubsetId"), QStringLiteral("datastoreID"), QStringLiteral("dsName")},
    {FindingClass::MissingTerminators, QStringLiteral("qryMissTerminatorsUnderDF"), subsetParameter,
     QStringLiteral("entityID"), QString()},
    {FindingClass::MissingActors, QStringLiteral("qryMissActorsUnderDF"), subsetParameter,
     QStringLiteral("entityID"), QString()},
};

// W1 and W2: the stored query joined with the chosen flows, its identifier column, the alias of the
// element's name, the type letter and the report's label.
struct WarningClass {
    FindingClass findingClass;
    QString countQuery;
    QString idColumn;
    QString nameAlias;
    QString endType;
    QString label;
};

// These rows come last in the examined count, so the warnings are read only once all the error
// classes have been.
const WarningClass warningClasses[] = {
    {FindingClass::FunctionsWithOneDataflow, QStringLiteral("qryFCountDFOne"), QStringLiteral("functionID"),
     QStringLiteral("FName"), QStringLiteral("F"), QStringLiteral("Function  ")},
    {FindingClass::DatastoresWithOneDataflow, QStringLiteral("qryDCountDFOne"), QStringLiteral("datastoreID"),
     QStringLiteral("DSName"), QStringLiteral("D"), QStringLiteral("Data Store  ")},
};

// The one flow of each element that the stored query names, in one statement; the Viewpoint's
// identifier is bound like the stored query's own parameter. The target and the parent end are
// joined apart, so that each join can use its index (a flow with both ends at the element is
// listed once). The stored query, the costliest read of the check, is run once for both halves,
// and its few rows lead each join (CROSS JOIN keeps that order): led by the Viewpoint's many
// chosen flows instead, each half would cost as much again.
QString warningSql(const WarningClass& c) {
    // A template for one end of the flow. For Functions with "target" the first join reads
    // Dataflow.targetID = q.functionID AND Dataflow.targetType = 'F'; with "parent" the same join
    // uses parentID and parentType.
    const QString half =
        QStringLiteral("SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS DFName, "
                       "q.%1 AS %1, q.name AS %2 FROM countedElements AS q "
                       "CROSS JOIN Dataflow ON Dataflow.%4ID = q.%1 AND Dataflow.%4Type = '%3' "
                       "CROSS JOIN RelationArchitectureDataflow "
                       "ON RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID "
                       "WHERE RelationArchitectureDataflow.architectureSubsetID = "
                       "{Architecture Subset ID}");
    // Each arg call binds to its own literal before the pieces are joined, so the %1 of the first
    // piece takes the query's name and the %1 of the last the identifier column. The closing ORDER
    // BY sorts the whole union, which keeps an element's rows together.
    return QStringLiteral("WITH countedElements AS MATERIALIZED (SELECT * FROM %1) ").arg(c.countQuery) +
           half.arg(c.idColumn, c.nameAlias, c.endType, QStringLiteral("target")) +
           QStringLiteral(" UNION ") +
           half.arg(c.idColumn, c.nameAlias, c.endType, QStringLiteral("parent")) +
           QStringLiteral(" ORDER BY %1, dataflowid").arg(c.idColumn);
}

// Every flow of the reference architecture, chosen or not, with an end at one of the unconnected
// elements, whose identifiers are bound as one JSON array: one read however many there are.
const QString referenceFlowsSql = QStringLiteral(
    "SELECT Dataflow.name AS DFname, Dataflow.parentID, Dataflow.parentType, Dataflow.targetID, "
    "Dataflow.targetType FROM Dataflow "
    "WHERE Dataflow.parentID IN (SELECT value FROM json_each({Element IDs})) "
    "OR Dataflow.targetID IN (SELECT value FROM json_each({Element IDs})) "
    "ORDER BY Dataflow.dataflowID");

// The members stand in the column order of referenceFlowsSql, because read fills them by position;
// a change to one needs the same change to the other.
struct FlowEnds {
    QString name;
    QString parentID;
    QString parentType;
    QString targetID;
    QString targetType;
};

// The flows read once, found again by an end's identifier (without regard to case, as the
// database compares them).
class ReferenceFlows {
public:
    // The JSON writer quotes and escapes the identifiers, so one holding a quotation mark stays a
    // single value. The bound array serves both places where the statement names it.
    void read(db::Database& database, const QStringList& elementIds) {
        const QString ids = QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(elementIds)).toJson(QJsonDocument::Compact));
        db::Recordset rs = database.openRecordset(referenceFlowsSql, db::RecordsetType::ForwardOnly,
                                                  db::NamedParams{{QStringLiteral("Element IDs"), ids}});
        while (!rs.eof()) {
            // Both ends refer to the flow by its index in m_flows: a flow from F1 to D2 is stored
            // once and found under "f1" and under "d2".
            const int index = int(m_flows.size());
            m_flows.append({rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)});
            const QString parent = m_flows.last().parentID.toCaseFolded();
            const QString target = m_flows.last().targetID.toCaseFolded();
            m_byEnd[parent].append(index);
            // A flow that starts and ends at the same element is filed once, or its name would be
            // listed twice for that element.
            if (target != parent)
                m_byEnd[target].append(index);
            rs.moveNext();
        }
        rs.close();
    }

    // Takes the flows filed under the identifier and keeps those whose end there also has a
    // fitting type, since a shared identifier alone does not prove the same kind of element. The
    // names come in dataflowID order, the order of reading. An identifier with no flow gives an
    // empty list.
    QStringList of(const QString& id, const QString& endTypes) const {
        QStringList names;
        const auto atEnd = [&](const QString& endId, const QString& endType) {
            // The length test matters because contains looks for a substring: an empty type would
            // be found in any set, and a type "AT" would be found in "AT".
            return endType.size() == 1 && endTypes.contains(endType, Qt::CaseInsensitive) &&
                   endId.compare(id, Qt::CaseInsensitive) == 0;
        };
        for (int index : m_byEnd.value(id.toCaseFolded())) {
            const FlowEnds& flow = m_flows.at(index);
            // One condition for both ends, so a flow that fits at both adds its name once.
            if (atEnd(flow.parentID, flow.parentType) || atEnd(flow.targetID, flow.targetType))
                names.append(flow.name);
        }
        return names;
    }

private:
    QList<FlowEnds> m_flows;
    // Case-folded end identifier to positions in m_flows. Positions stay valid while that list
    // grows, which pointers to its entries would not.
    QHash<QString, QList<int>> m_byEnd;
};

// Opens a stored query with the Viewpoint's identifier as its only parameter. The recordset is
// forward-only, so callers read it in one pass and close it themselves.
db::Recordset openStored(db::Database& database, const QString& query, const QString& parameter,
                         const QString& architectureSubsetID) {
    return database.openQuery(query, db::NamedParams{{parameter, architectureSubsetID}},
                              db::RecordsetType::ForwardOnly);
}

// Leaves the reference flows of each element empty; findInconsistencies fills them later with one
// read for the elements of all four classes.
void readUnconnected(db::Database& database, const ElementClass& c, const QString& architectureSubsetID,
                     QList<UnconnectedElement>& into) {
    db::Recordset rs = openStored(database, c.query, subsetParameter, architectureSubsetID);
    while (!rs.eof()) {
        into.append({rs.text(c.idColumn), rs.text(QStringLiteral("Name")), {}});
        rs.moveNext();
    }
    rs.close();
}

// Appends row by row, so a failure part of the way leaves the earlier rows in `into`. The caller
// raises its count of examined classes only after a normal return.
void readMissing(db::Database& database, const MissingClass& c, const QString& architectureSubsetID,
                 QList<MissingEnd>& into) {
    db::Recordset rs = openStored(database, c.query, c.parameter, architectureSubsetID);
    while (!rs.eof()) {
        // For the Terminators' query an identifier such as "T1.2" is dropped here, while the same
        // identifier from another class's query is kept.
        MissingEnd end{rs.text(QStringLiteral("dfName")), rs.text(c.idColumn),
                       c.nameColumn.isEmpty() ? QString() : rs.text(c.nameColumn)};
        // An Actor's end among the outside ends is an Actor's finding, not a Terminator's.
        if (c.findingClass != FindingClass::MissingTerminators || !isActorIdentifier(end.elementId))
            into.append(end);
        rs.moveNext();
    }
    rs.close();
}

// Runs a statement built here rather than a stored query, so the parameter is set on the query
// definition before it is opened. Each row becomes one entry, and the recordset is closed before
// the query that it came from.
void readSingleFlow(db::Database& database, const WarningClass& c, const QString& architectureSubsetID,
                    QList<SingleFlowElement>& into) {
    db::QueryDef query = database.createQueryDef(QString(), warningSql(c));
    query.setParameter(subsetParameter, architectureSubsetID);
    db::Recordset rs = query.openRecordset(db::RecordsetType::ForwardOnly);
    while (!rs.eof()) {
        into.append({rs.text(c.idColumn), rs.text(c.nameAlias), rs.text(QStringLiteral("DFName"))});
        rs.moveNext();
    }
    rs.close();
    query.close();
}

// Writes the findings in table order through one writer whose formatting stays in force until it
// is changed, so each block switches off what it switched on. A class not examined ends the text
// at once: a check that stopped early shows its finished classes but no total and no "None found",
// which would be false.
void writeReport(const FassFindings& findings, textRuns::TextRunWriter& box) {
    using textRuns::lineEnd;
    const QChar quote = u'"';

    // Preparation: bullets indent their text by 150 twips; the box's own size is kept for the body.
    box.setBulletIndent(150);
    box.setBold(false);
    box.setEmphasised(false);
    // Taken before the first heading, because heading changes the size to 10 and needs this value
    // to go back to.
    const double ownSize = box.fontSize();
    const auto heading = [&](const QString& text) {
        box.setFontSize(10);
        box.setBold(true);
        box.appendLine(text);
        box.setBold(false);
        box.setFontSize(ownSize);
    };
    // The word brings its own leading blank: 3 and " errors" give "Found 3 errors". Bold and
    // emphasis are still on when this returns, so text that follows must reset them first.
    const auto summary = [&](int total, const QString& word) {
        box.setBold(true);
        box.setEmphasised(true);
        box.append(lineEnd);
        box.appendLine(total > 0 ? QStringLiteral("Found ") + QString::number(total) + word
                                 : QStringLiteral("None found"));
    };

    heading(QStringLiteral("Looking for errors:"));

    for (const ElementClass& c : elementClasses) {
        if (!findings.examined(c.findingClass))
            return;
        const QList<UnconnectedElement>& elements = findings.unconnected(c.findingClass);
        // The blank line is written only ahead of a class with findings, so that empty classes
        // leave no gap.
        if (!elements.isEmpty())
            box.append(lineEnd);
        for (const UnconnectedElement& element : elements) {
            box.setBold(true);
            box.append(
                c.label + element.id + QStringLiteral(" - ") + quote + element.name + quote +
                QStringLiteral("  has no Data Flows associated with it. See the following possibilities:") +
                lineEnd);
            box.setBold(false);
            // Bullets and indent apply to the list of flows only; both are taken back after it so
            // that the next element's line starts at the margin.
            box.setBulleted(true);
            box.setLeftIndent(300);
            // Without flows the loop below writes nothing, so this line keeps the announced list
            // of possibilities from being empty.
            if (element.referenceFlows.isEmpty())
                box.appendLine(QStringLiteral("None available"));
            for (const QString& flow : element.referenceFlows)
                box.appendLine(flow);
            box.setLeftIndent(0);
            box.setBulleted(false);
        }
    }

    for (const MissingClass& c : missingClasses) {
        if (!findings.examined(c.findingClass))
            return;
        const QList<MissingEnd>& ends = findings.missing(c.findingClass);
        if (!ends.isEmpty())
            box.append(lineEnd);
        for (const MissingEnd& end : ends) {
            box.setBold(true);
            box.append(QStringLiteral("Data Flow  ") + quote + end.dataflowName + quote + u' ');
            box.setBold(false);
            // Functions and Data Stores show identifier and name, Terminators the identifier in
            // quotation marks, Actors the identifier alone, since the last two have no name
            // column.
            switch (c.findingClass) {
            case FindingClass::MissingFunctions:
            case FindingClass::MissingDatastores: {
                QString line =
                    (c.findingClass == FindingClass::MissingFunctions ? QStringLiteral("needs Function ")
                                                                      : QStringLiteral("needs Data Store ")) +
                    end.elementId;
                // An empty name drops the dash and the quotation marks too, leaving for example
                // "needs Function F3".
                if (!end.elementName.isEmpty())
                    line += QStringLiteral(" - ") + quote + end.elementName + quote;
                box.appendLine(line);
                break;
            }
            case FindingClass::MissingTerminators:
                box.appendLine(QStringLiteral("needs Terminator ") + quote + end.elementId + quote);
                break;
            default:
                box.appendLine(QStringLiteral("needs Actor ") + end.elementId);
                break;
            }
        }
    }

    summary(findings.errorTotal(), QStringLiteral(" errors"));
    // Undoes the formatting that summary left on, before the warnings begin. The second summary
    // needs no such reset because it ends the report.
    box.setEmphasised(false);
    box.setBold(false);
    box.append(lineEnd);
    heading(QStringLiteral("Looking for warnings:"));

    for (const WarningClass& c : warningClasses) {
        if (!findings.examined(c.findingClass))
            return;
        const QList<SingleFlowElement>& elements = findings.singleFlow(c.findingClass);
        if (!elements.isEmpty())
            box.append(lineEnd);
        for (const SingleFlowElement& element : elements) {
            box.setBold(true);
            box.append(c.label + quote + element.id + quote + QStringLiteral(" - ") + quote + element.name +
                       quote);
            box.setBold(false);
            // The plain text lies between two bold parts, so that the element and its flow stand
            // out in the line.
            box.append(QStringLiteral("  has only one Data Flow associated with it -> "));
            box.setBold(true);
            box.append(element.dataflowName);
            box.setBold(false);
            box.append(lineEnd);
        }
    }

    summary(findings.warningTotal(), QStringLiteral(" warnings"));
}

} // namespace

// Gives the list itself and not a copy, so that the readers can append to it by class. Only the
// four element classes belong here: any other value ends in the default and reaches the Functions'
// list.
QList<UnconnectedElement>& FassFindings::unconnected(FindingClass findingClass) {
    switch (findingClass) {
    case FindingClass::DatastoresWithoutDataflows:
        return datastoresWithoutDataflows;
    case FindingClass::TerminatorsWithoutDataflows:
        return terminatorsWithoutDataflows;
    case FindingClass::ActorsWithoutDataflows:
        return actorsWithoutDataflows;
    default:
        return functionsWithoutDataflows;
    }
}

const QList<UnconnectedElement>& FassFindings::unconnected(FindingClass findingClass) const {
    // The cast lets both forms share one switch. The called form only picks a member and changes
    // nothing, and the result is const again for the caller.
    return const_cast<FassFindings*>(this)->unconnected(findingClass);
}

// The counterpart for the four missing-end classes, with the missing Functions as the default.
QList<MissingEnd>& FassFindings::missing(FindingClass findingClass) {
    switch (findingClass) {
    case FindingClass::MissingDatastores:
        return missingDatastores;
    case FindingClass::MissingTerminators:
        return missingTerminators;
    case FindingClass::MissingActors:
        return missingActors;
    default:
        return missingFunctions;
    }
}

const QList<MissingEnd>& FassFindings::missing(FindingClass findingClass) const {
    return const_cast<FassFindings*>(this)->missing(findingClass);
}

// Two classes need no switch: whatever is not the Data Stores' warning reaches the Functions'
// list.
QList<SingleFlowElement>& FassFindings::singleFlow(FindingClass findingClass) {
    return findingClass == FindingClass::DatastoresWithOneDataflow ? datastoresWithOneDataflow
                                                                   : functionsWithOneDataflow;
}

const QList<SingleFlowElement>& FassFindings::singleFlow(FindingClass findingClass) const {
    return const_cast<FassFindings*>(this)->singleFlow(findingClass);
}

// Picks the accessor that fits the group of the class, because each accessor would answer a
// foreign class with its default list. The default here is left for the two warnings.
int FassFindings::count(FindingClass findingClass) const {
    switch (findingClass) {
    case FindingClass::FunctionsWithoutDataflows:
    case FindingClass::DatastoresWithoutDataflows:
    case FindingClass::TerminatorsWithoutDataflows:
    case FindingClass::ActorsWithoutDataflows:
        return int(unconnected(findingClass).size());
    case FindingClass::MissingFunctions:
    case FindingClass::MissingDatastores:
    case FindingClass::MissingTerminators:
    case FindingClass::MissingActors:
        return int(missing(findingClass).size());
    default:
        return int(singleFlow(findingClass).size());
    }
}

int FassFindings::errorTotal() const {
    int total = 0;
    // Relies on the error classes having the enumeration's values from 0 to errorClassCount - 1; a
    // new error class must be added within that range to be counted.
    for (int k = 0; k < errorClassCount; ++k)
        total += count(FindingClass(k));
    return total;
}

int FassFindings::warningTotal() const {
    return count(FindingClass::FunctionsWithOneDataflow) + count(FindingClass::DatastoresWithOneDataflow);
}

bool isActorIdentifier(const QString& id) {
    // The dot must have at least one character before it: "T1.2" has it at index 2 and passes,
    // ".2" has it at 0 and "T1" gives -1, so both fail.
    return id.indexOf(u'.') >= 1;
}

// Replaces whatever `findings` held. A db::Error from a read passes through to the caller, and
// `findings` then keeps the classes finished before it, with classesExamined telling how far that
// goes.
void findInconsistencies(db::Database& database, const QString& architectureSubsetID,
                         FassFindings& findings) {
    findings = FassFindings();
    // The element classes are gathered here first, so that a failure while reading their flows
    // leaves none of them in `findings`.
    FassFindings read;
    for (const ElementClass& c : elementClasses)
        readUnconnected(database, c, architectureSubsetID, read.unconnected(c.findingClass));
    QStringList unconnectedIds;
    for (const ElementClass& c : elementClasses) {
        for (const UnconnectedElement& element : read.unconnected(c.findingClass))
            unconnectedIds.append(element.id);
    }
    // With no unconnected element there is nothing to look up, and the read of the reference flows
    // is skipped.
    if (!unconnectedIds.isEmpty()) {
        ReferenceFlows flows;
        flows.read(database, unconnectedIds);
        for (const ElementClass& c : elementClasses) {
            // Each class passes its own letters, so one set of flows serves all four: a flow
            // fetched for one element is offered to another only if its end matches in identifier
            // and type.
            for (UnconnectedElement& element : read.unconnected(c.findingClass))
                element.referenceFlows = flows.of(element.id, c.endTypes);
        }
    }
    // The element classes count as examined together, once their reference flows are known.
    for (const ElementClass& c : elementClasses)
        findings.unconnected(c.findingClass) = read.unconnected(c.findingClass);
    // The value of the first missing-end class stands for the number of classes ahead of it, which
    // are the element classes just copied.
    findings.classesExamined = int(FindingClass::MissingFunctions);

    for (const MissingClass& c : missingClasses) {
        readMissing(database, c, architectureSubsetID, findings.missing(c.findingClass));
        // Raised after the read and not before it: if the read throws, the rows it had already
        // added are not taken for a complete class.
        ++findings.classesExamined;
    }
    for (const WarningClass& c : warningClasses) {
        readSingleFlow(database, c, architectureSubsetID, findings.singleFlow(c.findingClass));
        ++findings.classesExamined;
    }
}

textRuns::TextRuns report(const FassFindings& findings) {
    textRuns::TextRunWriter box;
    writeReport(findings, box);
    return box.takeRuns();
}

// Warnings do not count: no errors and five warnings still give the complete status, while a
// single error gives the earlier one.
int statusFor(const FassFindings& findings) {
    return findings.errorTotal() > 0 ? sharedVars::fassTerminatorsActorsDone : sharedVars::fassComplete;
}

// A failure is kept as text and not thrown on, so the caller receives an outcome in either case
// and tells them apart by `completed`.
CheckOutcome checkFassConsistency() {
    CheckOutcome outcome;
    QString failure;
    try {
        findInconsistencies(sharedVars::database(), sharedVars::currentFassOid, outcome.findings);
        // The status is written only after every class has been read, so that a check that
        // stops half-way never marks the Viewpoint complete.
        const int status = statusFor(outcome.findings);
        sharedVars::setCurrentFassStatus(qint16(status));
        // Set only once the write has succeeded. If storing the status fails, the outcome is not
        // completed, although its findings cover all the classes.
        outcome.status = status;
        outcome.completed = true;
    } catch (const db::Error& e) {
        failure = e.numberAndDescription();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    // Made outside the try block so that a failed check also reports the classes it had finished.
    outcome.report = report(outcome.findings);
    if (!outcome.completed)
        ports::message(checkFailedMessage + u'\n' + failure, ports::Buttons::Ok, ports::Icon::Critical);
    return outcome;
}

} // namespace consistencyCheck
