#pragma once

#include "platform/viewpointDialog.h"

#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Opens a stored Functional Viewpoint: the user picks it by name, sees its description, creation date
// and the Physical and Organisational Viewpoints based on it; OK resumes its wizard at the User Needs
// step or, for a complete Viewpoint that a Physical Viewpoint uses, offers to clone it.
class frmFassOpen : public viewpointDialog {
    Q_OBJECT
public:
    // The window, built afresh after the previous one closed.
    static frmFassOpen* instance();

    // Places and shows the window, disables the Viewpoint and database menus and lists the
    // Viewpoints; with none to list it says so and closes. `coming` is not read.
    void initForm(const QString& coming);

private:
    frmFassOpen();
    void buildControls();
    // False when there was nothing to list (the window has then closed).
    bool fillViewpointList();
    void showDetails(int index);
    void sourceChosen(int index);
    void okClicked();
    void quitActions() override;

    QComboBox* cmbSource = nullptr;
    QLabel* creationDate = nullptr;
    QPlainTextEdit* txtDescr = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnExit = nullptr;
};
