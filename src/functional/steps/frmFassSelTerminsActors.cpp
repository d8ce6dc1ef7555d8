/*
 * Runs the shared selection window on a TerminatorsActorsStep: a removal goes to the step first
 * and is then rendered, and the list and tree controls are adjusted once they exist.
 */
#include "functional/steps/frmFassSelTerminsActors.h"

#include "functional/steps/laterStepWindow.h"
#include "functional/steps/terminatorsActorsStep.h"

#include <QPushButton>
#include <QTreeWidget>

frmFassSelTerminsActors::frmFassSelTerminsActors()
    : selectionStepWindow(std::make_unique<functional::TerminatorsActorsStep>()) {}

frmFassSelTerminsActors* frmFassSelTerminsActors::instance() {
    return instanceOf<frmFassSelTerminsActors>();
}

functional::TerminatorsActorsStep& frmFassSelTerminsActors::taStep() const {
    // The cast is unchecked and relies on the constructor handing the base class a
    // TerminatorsActorsStep.
    return static_cast<functional::TerminatorsActorsStep&>(step());
}

void frmFassSelTerminsActors::togliDallaLista(const QString& capitolo, int itemIdx) {
    taStep().togliDallaLista(capitolo, itemIdx);
    render();
}

void frmFassSelTerminsActors::buildOwnControls(QWidget* client) {
    laterStepWindow::useUniformRows(client);
    // Select all and Clear selection of the tree leave the keyboard focus on the tree.
    auto* tree = client->findChild<QTreeWidget*>(QStringLiteral("treeUNs"));
    for (const char* name : {"btnSelOrig", "btnClrOrig"}) {
        // A missing button or tree is skipped; with the tree as context, Qt drops the connection
        // when the tree is destroyed, so the captured pointer cannot dangle.
        if (auto* button = client->findChild<QPushButton*>(QString::fromLatin1(name)); button && tree)
            connect(button, &QPushButton::clicked, tree, [tree] { tree->setFocus(); });
    }
}
