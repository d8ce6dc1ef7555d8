#pragma once

#include "functional/steps/selectionStep.h"

#include <memory>

// The User Needs step: a tree of the reference architecture's User Needs under their groups,
// services and topics on the offered side, the chosen User Needs on the other. Only User Need
// nodes move; a tick on a group, service or topic node ticks everything below it.
namespace functional {

class UserNeedsStep : public SelectionStep {
public:
    UserNeedsStep();

    void tickOffered(const QString& key, bool ticked) override;
    void add() override;
    void remove() override;
    void tickAll(Side side, bool ticked) override;
    // The status is read afresh when OK is pressed.
    int statusThatCounts() const override;

    // The names that the group, service and topic nodes show; the identifier itself when the
    // reference architecture has no such row.
    static QString getUserNeedGroupName(const QString& groupID);
    static QString getUserNeedServiceName(const QString& serviceID);
    static QString getUserNeedTopicName(const QString& topicID);

protected:
    void fill() override;
    void describeOffered(const QString& key) override;
    void describeChosen(int row) override;
    void writeSelection(db::Database& database, const QString& architectureSubsetID) override;

private:
    void buildTree(const QStringList& sortedIds);
    static QString groupDescription(const QString& groupID);

    // The group, service and topic names, read once per fill for every tree built until the next.
    struct NodeNames;
    std::shared_ptr<NodeNames> m_nodeNames;
};

} // namespace functional
