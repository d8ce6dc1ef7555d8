#pragma once

#include "functional/steps/selectionStep.h"

#include <QString>

// The Terminators and Actors step: a tree of the outside ends of the Viewpoint's chosen Data Flows
// that it has not chosen (or, once the Viewpoint has passed this step, of every Terminator and
// Actor that it has not chosen), each a top-level node, and the list of the chosen identifiers.
// A Terminator's node has the key "g_" and its identifier, an Actor's "s_" and its identifier.
namespace functional {

class TerminatorsActorsStep : public SelectionStep {
public:
    TerminatorsActorsStep();

    // A tick set by the user also makes the node current, with its description.
    void tickOffered(const QString& key, bool ticked) override;
    // Moves the ticked nodes into the chosen list (unticked; the chosen entries keep their ticks);
    // the first chosen entry is then described, and nothing is current.
    void add() override;
    // Only when a chosen entry is ticked: each ticked entry, from the last to the first, goes back
    // to the end of the tree (togliDallaLista). In any case nothing is current afterwards and the
    // description is emptied.
    void remove() override;
    // Select all / Clear selection of the tree tick every node and make the first one current,
    // without a description; those of the chosen list are tickAllItems.
    void tickAll(Side side, bool ticked) override;
    ButtonStates buttonStates() const override;

    // Puts the chosen identifier capitolo back into the tree as the last node (nothing when its
    // node is there already) and removes the chosen entry at itemIdx.
    void togliDallaLista(const QString& capitolo, int itemIdx);

    // The two tests of the kind of an identifier: the tree's (an Actor's holds a "."), and the
    // save's and the chosen list's description (an Actor's has its first "." at the second
    // character or later; every other identifier is a Terminator's).
    static bool isActorEnd(const QString& id);
    static bool isActorIdentifier(const QString& id);
    // The key of the node of an identifier by the tree's test.
    static QString nodeKeyFor(const QString& id);

    // The SQL text of the tree's fill below status 7: the outside ends of the chosen Data Flows that
    // the Viewpoint holds neither as a Terminator nor as an Actor, each once.
    static QString outsideEndsSql();

protected:
    void fill() override;
    void describeOffered(const QString& key) override;
    void describeChosen(int row) override;
    void writeSelection(db::Database& database, const QString& architectureSubsetID) override;

private:
    void addNode(const QString& key, const QString& id);
    QString describeNode(const QString& key) const;
    static QString describeIdentifier(const QString& id);
};

} // namespace functional
