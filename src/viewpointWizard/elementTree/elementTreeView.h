#pragma once

#include "viewpointWizard/elementTree/elementTree.h"

#include <QTreeWidget>

class QLabel;
class QPlainTextEdit;

// The tree of the Modules steps' windows (treeUNs): one expanded root per Sub-system name, the
// elements under it, each node keyed as elementTree keys it. A click on an element shows its
// description in the window's description box, a click on a root empties it, and so does the tree's
// losing the focus to another control.
class elementTreeView : public QTreeWidget {
    Q_OBJECT
public:
    // The node's key ("g_" + name, "s_" + element) and a stored element's identifier.
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int ElementRole = Qt::UserRole + 1;

    elementTreeView(QPlainTextEdit* description, QWidget* parent);

    void fill(const QList<elementTree::Root>& roots);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void describe(QTreeWidgetItem* item);

    QPlainTextEdit* m_description;
};

// The controls around the tree that both windows have: the tree's label, the tree, and under tree and
// grid the "Description:" label and the locked description box.
struct elementPanel {
    QLabel* treeLabel = nullptr;
    elementTreeView* tree = nullptr;
    QLabel* descriptionLabel = nullptr;
    QPlainTextEdit* description = nullptr;
};
elementPanel addElementPanel(QWidget* client, const QString& treeLabelName, const QString& treeLabel);
