/*
 * Runs the consistency check each time the window is prepared, shows its report, and settles on
 * closing whether the wizard ends. initForm resets the shared exit mode, shows the window, runs
 * the check and hands the report to the text box. The two closing buttons store their mode in
 * sharedVars::exitMode and then close; queryUnload weighs that mode against the step windows that
 * are open. The back buttons open a step without closing this window, so a step can still be open
 * at that moment.
 */
#include "functional/check/frmFassOverviewErrors.h"

#include "data/help.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/richText/textRunRenderer.h"
#include "functional/steps/functionalWizard.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/look.h"
#include "platform/mainWindowPort.h"
#include "platform/wizard.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTextEdit>

frmFassOverviewErrors* frmFassOverviewErrors::instance() {
    return singleInstance<frmFassOverviewErrors>([] { return new frmFassOverviewErrors(); });
}

frmFassOverviewErrors::frmFassOverviewErrors() : childWindow(overviewErrors::windowName) {
    setWindowTitle(overviewErrors::windowTitle);
    buildControls();
}

// Runs once, from the constructor. setControlRects comes last, when the controls that the
// rectangles are meant for exist.
void frmFassOverviewErrors::buildControls() {
    QWidget* const area = client();
    auto button = [](QWidget* parent, const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setFont(look::arial(8.25));
        b->setAutoDefault(false);
        return b;
    };

    m_lblSubTitle = new QLabel(overviewErrors::subtitle, area);
    m_lblSubTitle->setObjectName(QStringLiteral("lblSubTitle"));
    m_lblSubTitle->setFont(look::arial(9.75, true));
    // A label does not fill its background by default; without this the Window colour set below
    // would not show.
    m_lblSubTitle->setAutoFillBackground(true);
    QPalette subtitlePalette = m_lblSubTitle->palette();
    subtitlePalette.setColor(QPalette::Window, look::activeBorderGrey);
    subtitlePalette.setColor(QPalette::WindowText, look::navy);
    m_lblSubTitle->setPalette(subtitlePalette);

    m_cmdHelp = button(area, QStringLiteral("cmdHelp"), QStringLiteral("?"));

    m_rtxtErrors = new QTextEdit(area);
    m_rtxtErrors->setObjectName(QStringLiteral("rtxtErrors"));
    m_rtxtErrors->setReadOnly(true);

    m_group = new QGroupBox(overviewErrors::groupCaption, area);
    m_group->setObjectName(overviewErrors::groupName);
    m_group->setFont(look::arial(9.75));
    for (const overviewErrors::BackButton& back : overviewErrors::backButtons()) {
        QPushButton* b = button(m_group, back.name, back.caption);
        // Copied, because the click handler runs long after the loop variable is gone.
        const QString step = back.stepWindow;
        connect(b, &QPushButton::clicked, this, [this, step] { backTo(step); });
    }

    m_btnSaveAndExit = button(area, QStringLiteral("btnSaveAndExit"), overviewErrors::closeCaption);
    m_btnEnd = button(area, QStringLiteral("btnEnd"), overviewErrors::quitCaption);
    // Kept for its Quit path, never shown.
    m_btnEnd->setVisible(false);

    connect(m_btnSaveAndExit, &QPushButton::clicked, this,
            [this] { closeWithMode(sharedVars::exitNavigate); });
    connect(m_btnEnd, &QPushButton::clicked, this, [this] { closeWithMode(sharedVars::exitQuit); });
    connect(m_cmdHelp, &QPushButton::clicked, this, &frmFassOverviewErrors::onHelp);

    setControlRects(overviewErrors::designRects());
}

void frmFassOverviewErrors::load() {
    makeWizardWindow();
    move(0, 0);
    sizeToMainForm(tools::minimumSizeFor(overviewErrors::windowName));
}

void frmFassOverviewErrors::prepareWin() {
    // A minimised or maximised window is not moved, so that it keeps the geometry of that state.
    if (!isMinimized() && !isMaximized())
        move(0, 0);
    show();
    if (mdiArea())
        mdiArea()->setActiveSubWindow(this);
    raise();
}

void frmFassOverviewErrors::initForm() {
    // The mode is shared and outlives a window: a value left by an earlier button press would
    // otherwise decide what the close box of this window does.
    sharedVars::exitMode = sharedVars::exitClosed;
    prepareWin();
    // The check shows its own message when it fails; the box then shows what it had examined.
    m_outcome = consistencyCheck::checkFassConsistency();
    // A report of thousands of lines shows its top at once and is written on while the window
    // already answers the user.
    textRunRenderer::renderInSteps(*m_rtxtErrors, m_outcome.report);
    busyCursor::restore();
}

// Leaves the exit mode alone, since nothing closes here. The cursor is restored only when no step
// opened; after a successful opening it is still busy when this method returns.
void frmFassOverviewErrors::backTo(const QString& stepWindow) {
    guard::guarded(this, [&] {
        busyCursor::show();
        // The step opens in front of this window, which stays open behind it.
        if (!wizard::openWindow(stepWindow))
            busyCursor::restore();
    });
}

// The mode is stored before close(), because queryUnload reads it while the window is closing.
void frmFassOverviewErrors::closeWithMode(int exitMode) {
    sharedVars::exitMode = exitMode;
    close();
}

void frmFassOverviewErrors::onHelp() {
    guard::guarded(this, [] { help::showHelpTopic(overviewErrors::helpTopic); });
}

bool frmFassOverviewErrors::queryUnload() {
    // A failure here is shown, and the window closes all the same.
    guard::guarded(this, [] {
        // Both values are read at the moment of closing, so a step opened through backTo counts.
        switch (overviewErrors::closeActionFor(sharedVars::exitMode, functionalWizard::stepWindowsOpen())) {
        case overviewErrors::CloseAction::Nothing:
            break;
        case overviewErrors::CloseAction::KeepWizard:
            // The open step goes on with the Viewpoint; its close box asks its own quit question.
            sharedVars::exitMode = sharedVars::exitClosed;
            break;
        case overviewErrors::CloseAction::EndWizard:
            functionalWizard::endOfWizard();
            break;
        }
    });
    return true;
}

// Works from the current rectangles. The sizes of the whole window and of its client area are both
// converted with fromPixels, so that they are in the unit of the rectangles.
void frmFassOverviewErrors::layOut() {
    QWidget* const area = client();
    setControlRects(overviewErrors::layOut(controlRects(), fromPixels(width()), fromPixels(height()),
                                           fromPixels(area->width()), fromPixels(area->height())));
}
