#pragma once

#include "functional/steps/selectionStep.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <vector>

// The Data Stores step: the Data Stores at the ends of the Viewpoint's chosen Data Flows (or, once
// the Viewpoint has passed the Terminators and Actors step, every Data Store) that it has not chosen
// on the offered side, its chosen Data Stores on the other. Both lists stand in the order of the
// identifiers; an entry shows the identifier without its letter D, " - " and the name, and keeps the
// identifier itself as its key.
namespace functional {

class DatastoresStep : public SelectionStep {
public:
    DatastoresStep();

    // Moves the ticked offered entries to the chosen list and orders it again, every chosen entry
    // unticked; the first chosen entry is then current and described. Nothing ticked: no change.
    void add() override;
    // The mirror of add.
    void remove() override;
    // The four select buttons are never disabled.
    ButtonStates buttonStates() const override;
    // The status read a second time as the step opened, after the offered list was filled.
    int statusThatCounts() const override { return m_statusForOk; }

    // The stored query that offers the Data Stores for the status read first.
    static QString offeringQueryFor(int status);
    // What an entry shows ("5.1/A - Timetables" for D5.1/A) and the text by which it is ordered
    // ("005.001/A - Timetables").
    static QString entryText(const QString& datastoreID, const QString& name);
    static QString sortText(const QString& datastoreID, const QString& name);

protected:
    void fill() override;
    void describeOffered(const QString& key) override;
    void describeChosen(int row) override;
    void writeSelection(db::Database& database, const QString& architectureSubsetID) override;

private:
    // The rows of the query, each identifier once; its sort text goes into m_sortTexts. The first read
    // of a fill, into the emptied m_sortTexts, passes no set; a later one passes a set that receives
    // the identifiers that it read.
    QList<StepNode> readEntries(const QString& queryName, QSet<QString>* seen);
    void sortByIdentifier(QList<StepNode>& entries) const;
    void describeDatastore(const QString& datastoreID);

    // The text by which an entry is ordered: where it stands in m_sortChars.
    struct SortText {
        quint32 start = 0;
        quint32 size = 0;
    };
    QStringView sortTextOf(const QString& datastoreID) const;

    int m_statusForOk = -1;
    // The sort text of every entry, by its identifier; the texts themselves lie one after the other
    // in m_sortChars.
    QHash<QString, SortText> m_sortTexts;
    std::vector<char16_t> m_sortChars;
};

} // namespace functional
