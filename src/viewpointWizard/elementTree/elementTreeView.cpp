/*
 * Shows elements grouped under Sub-system names and writes the chosen element's description into a
 * text box that it is handed. fill turns the prepared roots into nodes and stores the key and the
 * stored identifier on them as item data. Clicks and moves of the current node both go through
 * describe, which reads that data back and looks the text up. The tree keeps only a pointer to the
 * box, so addElementPanel creates the box first.
 */
#include "viewpointWizard/elementTree/elementTreeView.h"

#include "viewpointWizard/elementTree/treeGridLayout.h"
#include "platform/guard.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>

elementTreeView::elementTreeView(QPlainTextEdit* description, QWidget* parent)
    : QTreeWidget(parent), m_description(description) {
    setObjectName(treeGridLayout::tree);
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Clicking the node that is already current emits no currentItemChanged, so this connection is
    // what brings a description back after the loss of focus emptied the box.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { describe(item); });
    // The arrow keys move the current node as a click does, and show its description as a click does.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            describe(item);
    });
}

void elementTreeView::fill(const QList<elementTree::Root>& roots) {
    clear();
    for (const elementTree::Root& root : roots) {
        auto* rootItem = new QTreeWidgetItem(this, {root.name});
        rootItem->setData(0, KeyRole, elementTree::rootKey(root.name));
        for (const elementTree::Element& element : root.elements) {
            auto* node = new QTreeWidgetItem(rootItem, {element.shownId});
            node->setData(0, KeyRole, elementTree::elementKey(element.shownId));
            // The identifier as stored is kept beside the shown one, because the shown one has
            // lost its fill and the lookup in describe takes the stored form. Roots get no such
            // value.
            node->setData(0, ElementRole, element.elementId);
        }
        rootItem->setExpanded(true);
    }
}

void elementTreeView::describe(QTreeWidgetItem* item) {
    // Emptied before any test or lookup, so a root, a null item or a failed lookup leaves an empty
    // box and not the previous element's text.
    m_description->clear();
    if (!item || !item->data(0, KeyRole).toString().startsWith(QStringLiteral("s_")))
        return;
    const QString elementId = item->data(0, ElementRole).toString();
    guard::guarded(this, [&] { m_description->setPlainText(elementTree::description(elementId)); });
}

void elementTreeView::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    // Only a move to another control of the window: not the window's losing the desktop's focus, nor
    // a menu opening.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_description->clear();
}

elementPanel addElementPanel(QWidget* client, const QString& treeLabelName, const QString& treeLabel) {
    elementPanel panel;
    panel.treeLabel = new QLabel(treeLabel, client);
    panel.treeLabel->setObjectName(treeLabelName);
    panel.descriptionLabel = new QLabel(QStringLiteral("Description:"), client);
    panel.descriptionLabel->setObjectName(treeGridLayout::descriptionLabel);
    panel.description = new QPlainTextEdit(client);
    panel.description->setObjectName(treeGridLayout::description);
    panel.description->setReadOnly(true);
    panel.tree = new elementTreeView(panel.description, client);
    return panel;
}
