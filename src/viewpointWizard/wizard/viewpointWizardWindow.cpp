/*
 * Carries a wizard window from loading through its writes to its end or the move to the next step.
 * sharedVars::exitMode is the shared state that links these: beginInitForm(), quit() and moveTo()
 * set it, and queryUnload() reads it to choose between asking and letting the window go. It
 * therefore has to be set before the close is requested.
 */
#include "viewpointWizard/wizard/viewpointWizardWindow.h"

#include "data/sharedVars.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/ports.h"
#include "platform/windowPlacement.h"
#include "platform/wizard.h"

#include "platform/look.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

#include <stdexcept>

void viewpointWizardWindow::endOfWizard(ViewpointKind kind) {
    wizard::endOfWizard([kind] {
        if (kind == ViewpointKind::Physical) {
            sharedVars::clearCurrentPass();
            sharedVars::showCurrentPass();
        } else {
            sharedVars::clearCurrentOrg();
            sharedVars::showCurrentOrg();
        }
    });
}

viewpointWizardWindow::viewpointWizardWindow(const QString& windowName, ViewpointKind kind)
    : childWindow(windowName), m_kind(kind) {}

void viewpointWizardWindow::load() {
    buildControls();
    makeWizardWindow();
    sizeToMainForm(windowPlacement::minimumSizeFor(objectName()));
}

bool viewpointWizardWindow::queryUnload() {
    // A move to another window goes on with the same wizard, so it must not reach endOfWizard()
    // below, which would clear the current Viewpoint that currentViewpoint() reads.
    if (sharedVars::exitMode != sharedVars::exitClosed && sharedVars::exitMode != sharedVars::exitQuit)
        return true;
    if (!sharedVars::confirmQuit(false))
        return false;
    endOfWizard(m_kind);
    return true;
}

void viewpointWizardWindow::beginInitForm() {
    // An exitNavigate left over from the window before would let this one close without the
    // question.
    sharedVars::exitMode = sharedVars::exitClosed;
}

void viewpointWizardWindow::showPrepared() {
    show();
    if (mdiArea())
        mdiArea()->setActiveSubWindow(this);
    raise();
    busyCursor::restore();
}

void viewpointWizardWindow::quit() {
    // After a No the mode stays exitQuit, which queryUnload() treats like exitClosed, so a later
    // close still asks.
    sharedVars::exitMode = sharedVars::exitQuit;
    close();
}

void viewpointWizardWindow::moveTo(const QString& windowName) {
    // Thrown before exitMode changes or anything closes, so the window can still be used.
    if (!wizard::hasOpener(windowName))
        throw std::logic_error("The window " + windowName.toStdString() + " is not part of the program yet.");
    sharedVars::exitMode = sharedVars::exitNavigate;
    if (!unload())
        return;
    busyCursor::show();
    // Both are copied because windowName may refer to a string that this window holds; the lambda
    // and the failure path then need only locals.
    const ViewpointKind kind = m_kind;
    const QString next = windowName;
    // This window is closing: nothing of it may be touched below.
    if (!guard::guarded(nullptr, [&next] { wizard::openRequiredWindow(next); }))
        endOfWizard(kind);
}

viewpointWizardWindow::Written viewpointWizardWindow::writeStep(const std::function<void()>& write,
                                                                const QString& failedMessage) {
    // rowGone derives from db::Error, so its handler has to stand first; behind the general one, a
    // deleted row would be reported as Failed. Exceptions of other types pass through to the
    // caller.
    try {
        write();
        return Written::Yes;
    } catch (const rowGone& gone) {
        // A long write may have shown the hourglass; the message is not to wait under it.
        busyCursor::restore();
        ports::message(gone.description(), ports::Buttons::Ok, ports::Icon::Critical);
        if (gone.kind() == rowGone::What::Row)
            return Written::RowGone;
        cannotOpen();
        return Written::WindowClosed;
    } catch (const db::Error& error) {
        busyCursor::restore();
        ports::message(failedMessage + u'\n' + error.numberAndDescription(), ports::Buttons::Ok,
                       ports::Icon::Critical);
        return Written::Failed;
    }
}

viewpointWrite::Viewpoint viewpointWizardWindow::currentViewpoint() const {
    return m_kind == ViewpointKind::Physical
               ? viewpointWrite::physical(sharedVars::currentPassOid, sharedVars::currentPassName)
               : viewpointWrite::organisational(sharedVars::currentOrgOid, sharedVars::currentOrgName);
}

void viewpointWizardWindow::cannotOpen() {
    // Read before unload(), so that ending the wizard needs nothing of the closed window.
    const ViewpointKind ending = m_kind;
    unload();
    endOfWizard(ending);
}

QLabel* viewpointWizardWindow::addSubtitle(const QString& text) {
    auto* subtitle = new QLabel(text, client());
    subtitle->setObjectName(QStringLiteral("lblSubTitle"));
    subtitle->setFont(look::arial(9.75, true));
    // A label does not fill its own background by default; without this the Window colour set
    // below would not show.
    subtitle->setAutoFillBackground(true);
    QPalette palette = subtitle->palette();
    palette.setColor(QPalette::Window, look::activeBorderGrey);
    palette.setColor(QPalette::WindowText, look::navy);
    subtitle->setPalette(palette);
    return subtitle;
}

QPushButton* viewpointWizardWindow::addButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, client());
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
