#pragma once

#include "reports/export/exportCopy.h"

#include "platform/childWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The export window: a reduced copy of the open database, holding the current Functional Viewpoint
// and its Physical Viewpoints, at the path typed in txtNomeFile. No menu or window opens it; initForm
// is its whole way in.
class frmExport : public childWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmExport* instance();
    // The open window, or nullptr.
    static frmExport* openInstance() { return childWindow::openInstance<frmExport>(); }
    static QString windowName() { return exportCopy::windowName; }

    // Shows the window at a dialog's default place; the typed name is left as it is.
    void initForm();

private:
    frmExport();
    void buildControls();
    void OKButton_Click();
    void CancelButton_Click();

    QLabel* m_label1 = nullptr;
    QLineEdit* m_txtNomeFile = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
