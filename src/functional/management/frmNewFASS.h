#pragma once

#include "platform/viewpointDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The naming window of a new Functional Viewpoint: it checks the name and description, stores the
// Viewpoint and hands over to the User Needs step.
class frmNewFASS : public viewpointDialog {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmNewFASS* instance();

    // Opens the window near the top-left corner, with the Viewpoint and database menus disabled.
    void initForm();

private:
    frmNewFASS();
    void onOk();
    void limitDescription();
    // Quit and the close box: the menus back, nothing stored.
    void quitActions() override;

    QLineEdit* m_txtFassName = nullptr;
    QPlainTextEdit* m_txtFassDescr = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnExit = nullptr;
};
