#include "functional/steps/laterStepWindow.h"

#include <QListWidget>
#include <QTreeWidget>

namespace laterStepWindow {

void useUniformRows(QWidget* client) {
    for (QListWidget* list : client->findChildren<QListWidget*>())
        list->setUniformItemSizes(true);
    for (QTreeWidget* tree : client->findChildren<QTreeWidget*>()) {
        tree->setUniformRowHeights(true);
        // Every node of these trees is a top-level node.
        tree->setRootIsDecorated(false);
    }
}

} // namespace laterStepWindow
