#pragma once

#include "platform/viewpointDialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The naming window of a new Physical Viewpoint: its name and description and the complete
// Functional Viewpoint that it rests on; OK stores it and hands over to the Sub-systems step.
class frmPassNew : public viewpointDialog {
    Q_OBJECT
public:
    static frmPassNew* instance();
    static QString windowName() { return QStringLiteral("frmPassNew"); }

    // Places and shows the window with the Viewpoint and database menus off and lists the complete
    // Functional Viewpoints; with none it says so and closes.
    void initForm();

private:
    frmPassNew();
    void buildControls();
    void showFunctionalViewpoint(int index);
    void nameChanged();
    void limitDescription();
    void onOk();
    void quitActions() override;

    QLineEdit* m_txtPassName = nullptr;
    QPlainTextEdit* m_txtPassDescr = nullptr;
    QComboBox* m_cmbSource = nullptr;
    QPlainTextEdit* m_txtDescr = nullptr;
    QPushButton* m_btnOk = nullptr;
    // The description that the last change of the name generated.
    QString m_generatedDescription;
};
