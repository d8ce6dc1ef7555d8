#pragma once

#include "functional/steps/selectionStep.h"

#include <QStringList>

// The Functions step: a tree of Functional Areas, Sub-areas and Functions on the offered side
// (only the Functions that serve the chosen User Needs, until the Viewpoint has passed the
// Terminators and Actors step), the chosen Functions on the other, and a box of the User Needs
// that the Function last clicked serves.
namespace functional {

class FunctionsStep : public SelectionStep {
public:
    FunctionsStep();

    void clickOffered(const QString& key) override;
    void tickOffered(const QString& key, bool ticked) override;
    void add() override;
    void remove() override;

    // The members that the Sub-area exploring window works with: the Functions it hands over and
    // has handed over, and its additions to and removals from the chosen side.
    QStringList collAdditionalFuncId;
    QStringList collSelectedFunction;
    // Appends the identifier to the end of the chosen side unless an entry of exactly that text is
    // there, and to collSelectedFunction unless that holds it already.
    void AddToSelectedFunctionList(const QString& functionID);
    // Removes the first chosen entry of exactly that text and the first equal member of
    // collSelectedFunction; nothing when there is none.
    void RemoveFromSelectedFunctionList(const QString& functionID);
    void clearDescription() { m_description.clear(); }

    // Label1 over the tree, for the status read at opening and whether User Needs are chosen.
    static QString offeredCaptionFor(int status, bool hasChosenUserNeeds);
    // The stored query that offers the Functions, by the same two facts.
    static QString offeringQueryFor(int status, bool hasChosenUserNeeds);

protected:
    void fill() override;
    void describeOffered(const QString& key) override;
    void describeChosen(int row) override;
    void writeSelection(db::Database& database, const QString& architectureSubsetID) override;

private:
    void buildTree(const QStringList& sortedIds);
    void describeFunction(const QString& functionID);
    static bool hasChosenUserNeeds();
};

} // namespace functional
