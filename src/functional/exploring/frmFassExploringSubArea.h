#pragma once

#include "functional/exploring/subAreaExploring.h"

#include "platform/childWindow.h"
#include <QString>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

// Explores the Functions of one functional Sub-area that serve none of the current Functional
// Viewpoint's chosen User Needs, and hands the chosen ones to the Functions step. No window or menu
// opens it; initForm is its whole way in.
class frmFassExploringSubArea : public childWindow {
    Q_OBJECT
public:
    // The window, built afresh after the previous one closed.
    static frmFassExploringSubArea* instance();

    // Fills and shows the window for the Sub-area idSubArea (a subAreaID of FunctionalSubArea).
    void initForm(const QString& idSubArea);

protected:
    void layOut() override;
    // Every close shows the current Viewpoint again and, after initForm, the Functions step.
    bool queryUnload() override;

private:
    frmFassExploringSubArea();
    void buildControls();

    // A click on an entry of `list` (the other list loses its current entry).
    void entryClicked(QListWidget* list);
    void describe(const QString& functionID);
    void makeFirstCurrent(QListWidget* list);
    void tickAllItems(QListWidget* list, bool ticked);
    void updateMoveButtons();
    void addClicked();
    void removeClicked();
    void okClicked();
    void helpClicked();

    QLabel* lblSubTitle = nullptr;
    QPushButton* cmdHelp = nullptr;
    QListWidget* lstOrig = nullptr;
    QListWidget* lstDest = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnOk = nullptr;
    QPlainTextEdit* txtDescr = nullptr;
    QTextEdit* txtUserNeed = nullptr;

    bool m_showFunctionsStep = false;
    bool m_filling = false;
};
