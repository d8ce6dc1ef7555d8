#pragma once

#include "platform/viewpointDialog.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Stores a copy of a Functional Viewpoint under a new name (the Open window offers it for a complete
// Viewpoint that a Physical Viewpoint uses) and starts the wizard on the copy at the User Needs step.
class frmFassClonation : public viewpointDialog {
    Q_OBJECT
public:
    // The window, built afresh after the previous one closed.
    static frmFassClonation* instance();

    // fassOidProClonation: the architectureSubsetID of the Viewpoint to copy. Places and shows the
    // window with both boxes empty and disables the Viewpoint and database menus.
    void initForm(const QString& fassOidProClonation);

    const QString& sourceID() const { return m_source; }

private:
    frmFassClonation();
    void buildControls();
    void okClicked();
    // Quit and the close box store nothing.
    void quitActions() override;

    QLineEdit* txtFassName = nullptr;
    QPlainTextEdit* txtFassDescr = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnExit = nullptr;
    QString m_source;
};
