#pragma once

#include "functional/check/consistencyCheck.h"
#include "functional/check/overviewErrors.h"

#include "platform/childWindow.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

// The check window, the end of the Functional Viewpoint wizard: it runs the consistency check of the
// current Viewpoint into its report box every time it is prepared, leads back to four selection
// steps while it stays open, and ends the wizard when it closes. It asks nothing and saves nothing.
class frmFassOverviewErrors : public childWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmFassOverviewErrors* instance();
    // The open window, or nullptr.
    static frmFassOverviewErrors* openInstance() {
        return childWindow::openInstance<frmFassOverviewErrors>();
    }
    static QString windowName() { return overviewErrors::windowName; }

    // Prepares and shows the window and runs the check into rtxtErrors; on an open window the
    // report is replaced.
    void initForm();

    // What the last check found and wrote.
    const consistencyCheck::CheckOutcome& lastOutcome() const { return m_outcome; }

protected:
    void load() override;
    void layOut() override;
    // Nothing is asked and the closing is never refused.
    bool queryUnload() override;

private:
    frmFassOverviewErrors();
    void buildControls();
    void prepareWin();

    void backTo(const QString& stepWindow);
    void closeWithMode(int exitMode);
    void onHelp();

    QLabel* m_lblSubTitle = nullptr;
    QPushButton* m_cmdHelp = nullptr;
    QTextEdit* m_rtxtErrors = nullptr;
    QGroupBox* m_group = nullptr;
    QPushButton* m_btnSaveAndExit = nullptr;
    QPushButton* m_btnEnd = nullptr;

    consistencyCheck::CheckOutcome m_outcome;
};
