#pragma once

#include "platform/viewpointDialog.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

// Deletes a Functional Viewpoint with its selections, every Physical Viewpoint based on it and (by
// the cascading relations) every Organisational Viewpoint based on it, after a question that names
// the Physical Viewpoints.
class frmFassDelete : public viewpointDialog {
    Q_OBJECT
public:
    // The window, built afresh after the previous one closed.
    static frmFassDelete* instance();

    // Places and shows the window, disables the Viewpoint and database menus and lists the
    // Viewpoints; with none to list it says so and closes.
    void initForm();

private:
    frmFassDelete();
    void buildControls();
    void showDescription(int index);
    void deleteClicked();
    void quitActions() override;

    QComboBox* cmbSource = nullptr;
    QPlainTextEdit* txtDescr = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnExit = nullptr;
};
