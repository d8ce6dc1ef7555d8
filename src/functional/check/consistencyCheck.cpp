#include "functional/check/consistencyCheck.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "platform/ports.h"

#include <QStringBuilder>

#include <exception>

namespace consistencyCheck {
namespace {

const QString subsetParameter = QStringLiteral("Architecture Subset ID");

// E1 to E4: the stored query of the class, the identifier column it returns, the report's label
// and the type letters of a flow's end at such an element. Actor ends may be typed 'A' or, as the
// sample's are, 'T'.
struct ElementClass {
    FindingClass findingClass;
    QString query;
    QString idColumn;
    QString label;
    QString endTypes; // SQL list of the type letters
};

const ElementClass elementClasses[] = {
    {FindingClass::FunctionsWithoutDataflows, QStringLiteral("qryFwithoutDF"), QStringLiteral("functionID"),
     QStringLiteral("Function  "), QStringLiteral("'F'")},
    {FindingClass::DatastoresWithoutDataflows, QStringLiteral("qryDSwithoutDF"),
     QStringLiteral("datastoreID"), QStringLiteral("Data Store  "), QStringLiteral("'D'")},
    {FindingClass::TerminatorsWithoutDataflows, QStringLiteral("qryTwithoutDF"),
     QStringLiteral("terminatorID"), QStringLiteral("Terminator  "), QStringLiteral("'T'")},
    {FindingClass::ActorsWithoutDataflows, QStringLiteral("qryAwithouDF"), QStringLiteral("actorID"),
     QStringLiteral("Actor  "), QStringLiteral("'A', 'T'")},
};

// E5 to E8: the stored query, its parameter and the columns read; E7 and E8 read no name.
struct MissingClass {
    FindingClass findingClass;
    QString query;
    QString parameter;
    QString idColumn;
    QString nameColumn;
};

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

// W1 and W2: the stored query that the warning query joins with the chosen flows, the identifier
// column it returns, the type letter of the ends and the warning query's name column.
struct WarningClass {
    FindingClass findingClass;
    QString query;
    QString idColumn;
    QString endType;
    QString nameAlias;
    QString label;
};

const WarningClass warningClasses[] = {
    {FindingClass::FunctionsWithOneDataflow, QStringLiteral("qryFCountDFOne"), QStringLiteral("functionID"),
     QStringLiteral("F"), QStringLiteral("FName"), QStringLiteral("Function  ")},
    {FindingClass::DatastoresWithOneDataflow, QStringLiteral("qryDCountDFOne"), QStringLiteral("datastoreID"),
     QStringLiteral("D"), QStringLiteral("DSName"), QStringLiteral("Data Store  ")},
};

// The position of a named column among a result's columns, found once for all its rows. A name
// that the result lacks fails as reading that field fails.
int columnOf(const db::Recordset& rows, const QString& name) {
    for (int k = 0; k < rows.fieldCount(); ++k) {
        if (rows.fieldName(k).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    }
    rows.value(name); // throws the engine's "not found" error
    return -1;
}

// The same among the columns of a forward-only read; -1 when the result lacks the name.
int columnOf(const QStringList& columns, const QString& name) {
    for (int k = 0; k < columns.size(); ++k) {
        if (columns.at(k).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    }
    return -1;
}

[[noreturn]] void throwMissingColumn(const QString& name) {
    throw db::Error(db::errItemNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(name));
}

// A field as a recordset gives it as text: a text straight from its bytes, anything else as its
// value reads.
QString textOf(const db::RowReader& row, int column) {
    if (row.isText(column)) {
        const QByteArrayView bytes = row.utf8(column);
        return QString::fromUtf8(bytes.data(), bytes.size());
    }
    const QVariant value = row.value(column);
    return value.isNull() ? QString() : value.toString();
}

// Reads every row of a query forward only, keeping each row's named fields as text, and hands
// them to `row`. The fields are found by name once; a name that the result lacks fails as reading
// that field fails, once all rows have been read (and not at all when there is none), as a
// recordset's read would. `keep` passes over rows before their texts are built.
template <int N, class Keep, class Row>
void readRows(db::Database& database, const QString& sql, const db::NamedParams& params,
              const QString (&names)[N], Keep keep, Row row) {
    const QStringList columns = database.columnNames(sql, params);
    int at[N];
    int missing = -1;
    for (int k = 0; k < N; ++k) {
        at[k] = names[k].isEmpty() ? -2 : columnOf(columns, names[k]);
        if (at[k] == -1 && missing < 0)
            missing = k;
    }
    bool anyRow = false;
    database.forEachRow(sql, params, [&](const db::RowReader& reader) {
        anyRow = true;
        if (missing >= 0 || !keep(reader, at))
            return;
        QString texts[N];
        for (int k = 0; k < N; ++k) {
            if (at[k] >= 0)
                texts[k] = textOf(reader, at[k]);
        }
        row(texts);
    });
    if (anyRow && missing >= 0)
        throwMissingColumn(names[missing]);
}

// Every flow of the reference architecture, chosen or not, with an end at the element: the
// possible corrections.
QString referenceFlowsSql(const ElementClass& c) {
    return QStringLiteral("SELECT Dataflow.name AS DFname FROM Dataflow "
                          "WHERE (Dataflow.parentID = {Element ID} AND Dataflow.parentType IN (%1)) "
                          "OR (Dataflow.targetID = {Element ID} AND Dataflow.targetType IN (%1)) "
                          "ORDER BY Dataflow.dataflowID")
        .arg(c.endTypes);
}

// The warning query of W1 or W2: each row of the stored query with the one chosen flow that has the
// element as an end.
QString warningSql(const WarningClass& c) {
    return QStringLiteral("SELECT Dataflow.name AS DFName, q.%2 AS %2, q.name AS %4 FROM %1 AS q "
                          "JOIN Dataflow ON (Dataflow.targetID = q.%2 AND Dataflow.targetType = '%3') "
                          "OR (Dataflow.parentID = q.%2 AND Dataflow.parentType = '%3') "
                          "WHERE EXISTS (SELECT 1 FROM RelationArchitectureDataflow "
                          "WHERE RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID "
                          "AND RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}) "
                          "ORDER BY q.%2 COLLATE NOCASE")
        .arg(c.query, c.idColumn, c.endType, c.nameAlias);
}

// Runs the stored queries of the classes in their order, each once, and keeps their rows in
// `findings` as they are read.
class ClassReader {
public:
    ClassReader(db::Database& database, const QString& architectureSubsetID, FassFindings& findings)
        : m_database(database), m_id(architectureSubsetID), m_findings(findings) {}

    void readAll() {
        for (const ElementClass& c : elementClasses)
            readUnconnected(c);
        for (const MissingClass& c : missingClasses)
            readMissing(c);
        for (const WarningClass& c : warningClasses)
            readSingleFlow(c);
    }

private:
    db::Recordset run(const QString& query, const QString& parameter) {
        return m_database.openQuery(query, db::NamedParams{{parameter, m_id}},
                                    db::RecordsetType::ForwardOnly);
    }

    void readUnconnected(const ElementClass& c) {
        db::Recordset rows = run(c.query, subsetParameter);
        QList<UnconnectedElement>& into = m_findings.unconnected(c.findingClass);
        if (!rows.eof()) {
            const int id = columnOf(rows, c.idColumn);
            const int name = columnOf(rows, QStringLiteral("Name"));
            const QString flowsSql = referenceFlowsSql(c);
            for (; !rows.eof(); rows.moveNext()) {
                UnconnectedElement element{rows.text(id), rows.text(name), {}};
                m_database.forEachRow(
                    flowsSql, db::NamedParams{{QStringLiteral("Element ID"), element.id}},
                    [&](const db::RowReader& flow) { element.referenceFlows.append(flow.text(0)); });
                into.append(std::move(element));
            }
        }
        ++m_findings.classesExamined;
    }

    void readMissing(const MissingClass& c) {
        const QString sql = m_database.queryDef(c.query).sql();
        const QString names[] = {QStringLiteral("dfName"), c.idColumn, c.nameColumn};
        // An Actor's end among the outside ends is an Actor's finding, not a Terminator's: such a
        // row is passed over before its texts are built.
        const bool skipActors = c.findingClass == FindingClass::MissingTerminators;
        const auto keep = [&](const db::RowReader& row, const int(&at)[3]) {
            if (!skipActors)
                return true;
            if (!row.isText(at[1]))
                return !isActorIdentifier(textOf(row, at[1]));
            const QByteArrayView id = row.utf8(at[1]);
            return id.indexOf('.') < 1; // the first "." at the first byte is at the first character
        };
        // The rows are kept only once the read has succeeded whole, as a recordset holds them.
        QList<MissingEnd> ends;
        readRows(m_database, sql, db::NamedParams{{c.parameter, m_id}}, names, keep, [&](QString(&texts)[3]) {
            ends.append({std::move(texts[0]), std::move(texts[1]), std::move(texts[2])});
        });
        m_findings.missing(c.findingClass) = std::move(ends);
        ++m_findings.classesExamined;
    }

    void readSingleFlow(const WarningClass& c) {
        // The stored query must exist, as the one that the warning query joins.
        m_database.queryDef(c.query);
        const QString names[] = {QStringLiteral("DFName"), c.idColumn, c.nameAlias};
        QList<SingleFlowElement> elements;
        readRows(
            m_database, warningSql(c), db::NamedParams{{subsetParameter, m_id}}, names,
            [](const db::RowReader&, const int(&)[3]) { return true; },
            [&](QString(&texts)[3]) {
                elements.append({std::move(texts[1]), std::move(texts[2]), std::move(texts[0])});
            });
        m_findings.singleFlow(c.findingClass) = std::move(elements);
        ++m_findings.classesExamined;
    }

    db::Database& m_database;
    const QString& m_id;
    FassFindings& m_findings;
};

void writeReport(const FassFindings& findings, textRuns::TextRunWriter& box) {
    using textRuns::lineEnd;
    const QChar quote = u'"';
    // A class is written once its reading has begun: after a failure the box shows what had been
    // read up to it.
    const auto begun = [&](FindingClass c) { return findings.classesExamined >= int(c); };

    // Preparation: bullets indent their text by 150 twips; the box's own size is kept for the body.
    box.setBulletIndent(150);
    box.setBold(false);
    box.setEmphasised(false);
    const double ownSize = box.fontSize();
    const auto heading = [&](const QString& text) {
        box.setFontSize(10);
        box.setBold(true);
        box.appendLine(text);
        box.setBold(false);
        box.setFontSize(ownSize);
    };
    const auto summary = [&](int total, const QString& word) {
        box.setBold(true);
        box.setEmphasised(true);
        box.append(lineEnd);
        box.appendLine(total > 0 ? QStringLiteral("Found ") + QString::number(total) + word
                                 : QStringLiteral("None found"));
    };

    heading(QStringLiteral("Looking for errors:"));

    for (const ElementClass& c : elementClasses) {
        if (!begun(c.findingClass))
            return;
        const QList<UnconnectedElement>& elements = findings.unconnected(c.findingClass);
        if (!elements.isEmpty())
            box.append(lineEnd);
        for (const UnconnectedElement& element : elements) {
            box.setBold(true);
            box.append(
                c.label + element.id + QStringLiteral(" - ") + quote + element.name + quote +
                QStringLiteral("  has no Data Flows associated with it. See the following possibilities:") +
                lineEnd);
            box.setBold(false);
            box.setBulleted(true);
            box.setLeftIndent(300);
            if (element.referenceFlows.isEmpty())
                box.appendLine(QStringLiteral("None available"));
            for (const QString& flow : element.referenceFlows)
                box.appendLine(flow);
            box.setLeftIndent(0);
            box.setBulleted(false);
        }
    }

    for (const MissingClass& c : missingClasses) {
        if (!begun(c.findingClass))
            return;
        const QList<MissingEnd>& ends = findings.missing(c.findingClass);
        if (!ends.isEmpty())
            box.append(lineEnd);
        for (const MissingEnd& end : ends) {
            box.setBold(true);
            box.append(QStringView(u"Data Flow  ") % quote % end.dataflowName % quote % u' ');
            box.setBold(false);
            switch (c.findingClass) {
            case FindingClass::MissingFunctions:
            case FindingClass::MissingDatastores: {
                const QStringView needs = c.findingClass == FindingClass::MissingFunctions
                                              ? u"needs Function "
                                              : u"needs Data Store ";
                if (end.elementName.isEmpty())
                    box.append(needs % end.elementId % lineEnd);
                else
                    box.append(needs % end.elementId % u" - " % quote % end.elementName % quote % lineEnd);
                break;
            }
            case FindingClass::MissingTerminators:
                box.append(QStringView(u"needs Terminator ") % quote % end.elementId % quote % lineEnd);
                break;
            default:
                box.append(QStringView(u"needs Actor ") % end.elementId % lineEnd);
                break;
            }
        }
    }

    if (findings.classesExamined < errorClassCount)
        return;
    summary(findings.errorTotal(), QStringLiteral(" errors"));
    box.setEmphasised(false);
    box.setBold(false);
    box.append(lineEnd);
    heading(QStringLiteral("Looking for warnings:"));

    for (const WarningClass& c : warningClasses) {
        if (!begun(c.findingClass))
            return;
        const QList<SingleFlowElement>& elements = findings.singleFlow(c.findingClass);
        if (!elements.isEmpty())
            box.append(lineEnd);
        for (const SingleFlowElement& element : elements) {
            box.setBold(true);
            box.append(c.label + quote + element.id + quote + QStringLiteral(" - ") + quote + element.name +
                       quote);
            box.setBold(false);
            box.append(QStringLiteral("  has only one Data Flow associated with it -> "));
            box.setBold(true);
            box.append(element.dataflowName);
            box.setBold(false);
            box.append(lineEnd);
        }
    }

    if (!findings.complete())
        return;
    summary(findings.warningTotal(), QStringLiteral(" warnings"));
}

} // namespace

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
    return const_cast<FassFindings*>(this)->unconnected(findingClass);
}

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

QList<SingleFlowElement>& FassFindings::singleFlow(FindingClass findingClass) {
    return findingClass == FindingClass::DatastoresWithOneDataflow ? datastoresWithOneDataflow
                                                                   : functionsWithOneDataflow;
}

const QList<SingleFlowElement>& FassFindings::singleFlow(FindingClass findingClass) const {
    return const_cast<FassFindings*>(this)->singleFlow(findingClass);
}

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
    for (int k = 0; k < errorClassCount; ++k)
        total += count(FindingClass(k));
    return total;
}

int FassFindings::warningTotal() const {
    return count(FindingClass::FunctionsWithOneDataflow) + count(FindingClass::DatastoresWithOneDataflow);
}

bool isActorIdentifier(const QString& id) {
    return id.indexOf(u'.') >= 1;
}

void findInconsistencies(db::Database& database, const QString& architectureSubsetID,
                         FassFindings& findings) {
    findings = FassFindings();
    ClassReader(database, architectureSubsetID, findings).readAll();
}

textRuns::TextRuns report(const FassFindings& findings) {
    textRuns::TextRunWriter box;
    // About two runs a finding (its bold part and its plain part), and the headings: a report of
    // many thousand findings is not copied again each time its list grows.
    box.reserve(16 + 2 * qsizetype(findings.errorTotal() + findings.warningTotal()) +
                2 * qsizetype(findings.count(FindingClass::FunctionsWithOneDataflow) +
                              findings.count(FindingClass::DatastoresWithOneDataflow)));
    writeReport(findings, box);
    return box.takeRuns();
}

int statusFor(const FassFindings& findings) {
    return findings.errorTotal() > 0 ? sharedVars::fassTerminatorsActorsDone : sharedVars::fassComplete;
}

CheckOutcome checkFassConsistency() {
    CheckOutcome outcome;
    QString failure;
    try {
        findInconsistencies(sharedVars::database(), sharedVars::currentFassOid, outcome.findings);
        // The status is written only after every class has been read, so that a check that
        // stops half-way never changes it.
        const int status = statusFor(outcome.findings);
        sharedVars::setCurrentFassStatus(qint16(status));
        outcome.status = status;
        outcome.completed = true;
    } catch (const db::Error& e) {
        failure = e.numberAndDescription();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    outcome.report = report(outcome.findings);
    if (!outcome.completed)
        ports::message(checkFailedMessage + u'\n' + failure, ports::Buttons::Ok, ports::Icon::Critical);
    return outcome;
}

} // namespace consistencyCheck
