#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The naming of the flows between the locations of a Viewpoint, shared by the Physical and the
// Organisation Data Flows: a name is the kind's letter, the generation in at least two digits and the
// sequence in at least three ("P01001", "O12037", "P100001", "P031000"), and every visit to the step
// names all flows again with the next generation. A kind is only its letter and where its flows live.
namespace flowNaming {

struct FlowKind {
    QString prefix;          // "P" or "O"
    QString table;           // PhysicalDataflow
    QString idColumn;        // physicalDataflowID, also the flow's column in the relation table
    QString viewpointColumn; // physicalSystemID
    QString relationTable;   // RelationDataflowPhysicalDataflow: (dataflowID, idColumn)
    QString descriptionHeading;
};

// The flows of a Physical Viewpoint.
const FlowKind& physicalDataflows();

// The generation of a stored name: the whole number of its 2nd and 3rd characters (P07012 gives 7,
// a name of generation 100 gives 10); -1 when they are not two digits.
int generationOfName(const QString& pdName);

// The generation of the Viewpoint's names, read from its highest one: the highest generation that a
// name of the Viewpoint carries, 0 when none carries one (no flow, or only unnamed ones). Unnamed
// flows and foreign names do not hide a generation that another flow shows.
int getPreviousGeneration(const FlowKind& kind, qint64 viewpointId);

// The generation after the previous one: 1 to 100.
int nextGeneration(const FlowKind& kind, qint64 viewpointId);

// Names, in one statement, every flow of the Viewpoint whose two location names differ and whose
// name is empty (Null or blanks): sequence 1 upwards in ascending identifier order. Returns the
// number of flows named. A refusal of the engine throws db::Error and names none.
int nameDataflows(const FlowKind& kind, qint64 viewpointId, int generation);

// A flow as the step's grid shows it.
struct NamedFlow {
    qint64 id = 0;
    QString pdName;
    QString parent;
    QString target;
};

// The flows whose two location names differ, ordered by name (then identifier); a flow whose two
// names are equal is never named and never shown.
QList<NamedFlow> namedFlows(const FlowKind& kind, qint64 viewpointId);

// The names of the Data Flows that one flow carries, in the engine's order (a Null name reads as the
// empty text).
QStringList carriedDataflowNames(const FlowKind& kind, qint64 flowId);

// The description box's text: the kind's heading, a line break, then each name followed by one.
QString carriedDataflowsText(const FlowKind& kind, const QStringList& names);

} // namespace flowNaming
