#pragma once

#include "functional/steps/selectionStep.h"

#include <QList>
#include <QString>

namespace db {
class Recordset;
}

// The shared logic of the two steps whose sides are lists of Data Flows (the Data Flows step and the
// Additional Data Flows step): both lists in the order of a sorted list box, every entry a Data
// Flow's name with its number kept as the entry's key, the description and direction of the Data
// Flow last clicked, and Add and Remove. The steps differ in what fills the sides and in the save.
namespace functional {

// What the two boxes show for a Data Flow: "name - description" and "parent >> target"; both empty
// when no Dataflow row has the number.
struct DataflowDescription {
    QString description;
    QString direction;
};
DataflowDescription describeDataflow(qint64 dataflowID);

class DataflowListStep : public SelectionStep {
public:
    // Moves the ticked offered entries to the chosen list (unticked; the entries already there keep
    // their ticks); then no offered entry is current, and the first chosen entry is, with its
    // description.
    void add() override;
    // Only when a chosen entry is ticked: moves the ticked chosen entries to the offered list; then
    // no chosen entry is current, and the first offered entry is, with its description.
    void remove() override;

    // The Data Flow number that an entry stands for.
    static qint64 dataflowNumber(const StepNode& entry);

protected:
    explicit DataflowListStep(StepId id);

    void describeOffered(const QString& key) override;
    void describeChosen(int row) override;

    // The entries of rows with the columns dataflowid and Name, each Data Flow once. A row without a
    // name is left out when skipUnnamed is set, else shown with an empty text.
    static QList<StepNode> readEntries(db::Recordset& rs, bool skipUnnamed);
    // The same for rows that also have the column held: the entries of the rows where it is true,
    // and those of the others.
    struct SplitEntries {
        QList<StepNode> held;
        QList<StepNode> notHeld;
    };
    static SplitEntries readSplitEntries(db::Recordset& rs, bool skipUnnamed);
    // Shows both sides: each in list box order, the chosen Data Flows not offered again; the first
    // offered entry current and described.
    void showSides(QList<StepNode> offered, QList<StepNode> chosen);

private:
    void describeNumber(const QString& key);
};

} // namespace functional
