#pragma once

#include "functional/check/missingElements.h"

#include "platform/childWindow.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The overview of the elements that the current Functional Viewpoint's chosen Data Flows need but
// that it has not chosen: missing Functions, Data Stores and Terminators/Actors, each in a tree with
// the Data Flows as roots. Its buttons lead back to a selection step or mark the Viewpoint complete.
// No window or menu opens it; initForm is its whole way in.
class frmFassOverviewMissingElm : public childWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmFassOverviewMissingElm* instance();
    static QString windowName() { return missingElements::windowName; }

    // Reads the Viewpoint's status, places the window, selects the first option and fills the trees.
    void initForm();

    // The status read when the window opened, which decides what the buttons write.
    int statusAtOpening() const { return m_statusAtOpening; }

private:
    frmFassOverviewMissingElm();
    void buildControls();
    void fillTree(missingElements::Tree tree);
    void selectOption(int option);
    int selectedOption() const;
    void nodeClicked(missingElements::Tree tree, QTreeWidgetItem* item);
    void backClicked();
    void saveAndCloseClicked();

    QTreeWidget* m_trees[3] = {nullptr, nullptr, nullptr};
    QRadioButton* m_options[3] = {nullptr, nullptr, nullptr};
    QPlainTextEdit* m_txtDescr = nullptr;
    QPushButton* m_btnBack = nullptr;
    QPushButton* m_btnSaveAndExit = nullptr;
    int m_statusAtOpening = -1;
    bool m_filling = false;
};
