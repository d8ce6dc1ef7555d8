#pragma once

#include "platform/viewpointDialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The naming window of a new Organisational Viewpoint: its name and description and the complete
// Functional Viewpoint that it rests on; OK stores it and hands over to the Organisations step. When
// the row cannot be stored, it says so and closes with the menus back on.
class frmOrgNew : public viewpointDialog {
    Q_OBJECT
public:
    static frmOrgNew* instance();
    static QString windowName() { return QStringLiteral("frmOrgNew"); }

    // Places and shows the window with the Viewpoint and database menus off and lists the complete
    // Functional Viewpoints; with none it says so and closes.
    void initForm();

private:
    frmOrgNew();
    void buildControls();
    void showFunctionalViewpoint(int index);
    void nameChanged();
    void limitDescription();
    void onOk();
    void quitActions() override;

    QLineEdit* m_txtOrgName = nullptr;
    QPlainTextEdit* m_txtOrgDescr = nullptr;
    QComboBox* m_cmbSource = nullptr;
    QPlainTextEdit* m_txtDescr = nullptr;
    QPushButton* m_btnOk = nullptr;
    // The description that the last change of the name generated.
    QString m_generatedDescription;
};
