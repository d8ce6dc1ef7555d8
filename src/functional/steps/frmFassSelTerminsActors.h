#pragma once

#include "functional/steps/selectionStepWindow.h"

namespace functional {
class TerminatorsActorsStep;
}

// The Terminators and Actors step of the Functional Viewpoint wizard, the last selection step: its
// OK opens the check window.
class frmFassSelTerminsActors : public selectionStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmFassSelTerminsActors* instance();
    static QString windowName() { return QStringLiteral("frmFassSelTerminsActors"); }

    // Puts the chosen identifier capitolo back into the tree and removes the chosen entry at itemIdx
    // (Remove does this for every entry that it moves); the window then shows the result.
    void togliDallaLista(const QString& capitolo, int itemIdx);

protected:
    void buildOwnControls(QWidget* client) override;

private:
    friend class selectionStepWindow;
    frmFassSelTerminsActors();
    functional::TerminatorsActorsStep& taStep() const;
};
