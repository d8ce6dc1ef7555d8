#pragma once

#include "platform/mainWindowPort.h"
#include "platform/viewpointDialog.h"
#include "viewpointWizard/dialogs/viewpointManagement.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What tells the New dialog of one kind of Viewpoint from the other's.
struct NewViewpointDesign {
    QString windowName;
    QString title;
    // The objectNames of the name and description boxes and their labels.
    QString nameLabel;
    QString nameBox;
    QString descriptionLabel;
    QString descriptionBox;
    QString noCompleteFunctionalMessage;
    // The checks, the new row and the messages of OK for the name, description and base Viewpoint
    // (identifier and name) typed and chosen; after a refusal, whether the description is to mend.
    std::function<viewpointManagement::Outcome(const QString& name, const QString& description,
                                               const QString& baseID, const QString& baseName,
                                               bool* descriptionRefused)>
        create;
    // Whether a row that could not be stored closes the dialog (with the menus back) or leaves it open.
    bool closeWhenNotStored = false;
    mainWindowPort::ReportMenu reportMenu = mainWindowPort::ReportMenu::Physical;
    // The first step of the wizard, which OK opens, and the kind whose wizard ends when it cannot.
    QString firstStep;
    ViewpointKind kind = ViewpointKind::Physical;
    // Shows the current Viewpoint of the kind in the status bar (Quit and the close box).
    std::function<void()> showCurrent;
};

// The naming window of a new Physical or Organisational Viewpoint: its name and description and the
// complete Functional Viewpoint that it rests on; OK stores it and hands over to the first step.
class newViewpointDialog : public viewpointDialog {
    Q_OBJECT
public:
    // Places and shows the window with the Viewpoint and database menus off and lists the complete
    // Functional Viewpoints; with none it says so and closes.
    void initForm();

protected:
    explicit newViewpointDialog(NewViewpointDesign design);

private:
    void buildControls();
    // Lists the complete Functional Viewpoints afresh; with none it says so, switches the menus back on
    // and closes (false).
    bool fillOrClose();
    void showFunctionalViewpoint(int index);
    void nameChanged();
    void limitDescription();
    void onOk();
    void quitActions() override;

    NewViewpointDesign m_design;
    QLineEdit* m_txtName = nullptr;
    QPlainTextEdit* m_txtDescription = nullptr;
    QComboBox* m_cmbSource = nullptr;
    QPlainTextEdit* m_txtDescr = nullptr;
    QPushButton* m_btnOk = nullptr;
    // The description that the last change of the name generated.
    QString m_generatedDescription;
};
