#include "functional/steps/frmFassSelTerminsActors.h"

#include "functional/steps/laterStepWindow.h"
#include "functional/steps/terminatorsActorsStep.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

frmFassSelTerminsActors::frmFassSelTerminsActors()
    : selectionStepWindow(std::make_unique<functional::TerminatorsActorsStep>()) {}

frmFassSelTerminsActors* frmFassSelTerminsActors::instance() {
    return instanceOf<frmFassSelTerminsActors>();
}

functional::TerminatorsActorsStep& frmFassSelTerminsActors::taStep() const {
    return static_cast<functional::TerminatorsActorsStep&>(step());
}

void frmFassSelTerminsActors::togliDallaLista(const QString& capitolo, int itemIdx) {
    taStep().togliDallaLista(capitolo, itemIdx);
    render();
}

void frmFassSelTerminsActors::buildOwnControls(QWidget* client) {
    laterStepWindow::useUniformRows(client);
    // In this window the base font is carried by the chosen list and the buttons alone; the tree,
    // the description box, Back and the help button keep the desktop's own font.
    for (const char* name : {"treeUNs", "txtDescr", "BackButton", "cmdHelp"}) {
        if (auto* control = client->findChild<QWidget*>(QString::fromLatin1(name)))
            control->setFont(QApplication::font());
    }
    // Select all and Clear selection of the tree leave the keyboard focus on the tree.
    auto* tree = client->findChild<QTreeWidget*>(QStringLiteral("treeUNs"));
    for (const char* name : {"btnSelOrig", "btnClrOrig"}) {
        if (auto* button = client->findChild<QPushButton*>(QString::fromLatin1(name)); button && tree)
            connect(button, &QPushButton::clicked, tree, [tree] { tree->setFocus(); });
    }
}
