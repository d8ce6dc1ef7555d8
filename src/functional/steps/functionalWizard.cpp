#include "functional/steps/functionalWizard.h"

#include "data/sharedVars.h"
#include "functional/steps/frmFassAdditionDF.h"
#include "functional/check/frmFassOverviewErrors.h"
#include "functional/steps/frmFassSelDataFlows.h"
#include "functional/steps/frmFassSelDataStores.h"
#include "functional/steps/frmFassSelTerminsActors.h"
#include "functional/steps/frmFassSelUN.h"
#include "functional/steps/frmFassSelectionFunctions.h"
#include "functional/steps/stepTable.h"
#include "shell/frmMain.h"
#include "shell/mainWindowLayout.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace functionalWizard {

namespace {

QHash<QString, std::function<void()>>& openers() {
    // The windows that OK and Back lead to. A step built later adds its line here.
    static QHash<QString, std::function<void()>> table = {
        {QStringLiteral("frmFassSelUN"), [] { frmFassSelUN::instance()->initForm(); }},
        {QStringLiteral("frmFassSelectionFunctions"),
         [] { frmFassSelectionFunctions::instance()->initForm(); }},
        {QStringLiteral("frmFassSelDataFlows"), [] { frmFassSelDataFlows::instance()->initForm(); }},
        {QStringLiteral("frmFassSelDataStores"), [] { frmFassSelDataStores::instance()->initForm(); }},
        {QStringLiteral("frmFassAdditionDF"), [] { frmFassAdditionDF::instance()->initForm(); }},
        {QStringLiteral("frmFassSelTerminsActors"), [] { frmFassSelTerminsActors::instance()->initForm(); }},
        {functional::checkWindowName, [] { frmFassOverviewErrors::instance()->initForm(); }},
    };
    return table;
}

double logicalDpi(const QWidget* widget) {
    if (widget)
        return widget->logicalDpiX();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

} // namespace

bool openWindow(const QString& windowName) {
    const auto it = openers().constFind(windowName);
    if (it == openers().constEnd() || !*it)
        return false;
    (*it)();
    return true;
}

std::function<void()> setOpener(const QString& windowName, std::function<void()> opener) {
    std::function<void()> previous = openers().value(windowName);
    if (opener)
        openers().insert(windowName, std::move(opener));
    else
        openers().remove(windowName);
    return previous;
}

bool hasOpener(const QString& windowName) {
    return openers().contains(windowName);
}

void endOfWizard() {
    if (frmMain* main = frmMain::instance()) {
        main->setViewpointMenusEnabled(true);
        main->setReportMenusEnabled(false, false, false);
        // The check window ends the wizard itself when it closes; it is closed only when it shows.
        if (QMdiArea* area = main->mdiArea()) {
            for (QMdiSubWindow* window : area->subWindowList()) {
                if (window->objectName() == functional::checkWindowName && window->isVisible())
                    window->close();
            }
        }
    }
    sharedVars::clearCurrentFass();
    sharedVars::showCurrentFass();
}

void addToMainWindow(QMdiSubWindow* window) {
    if (frmMain* main = frmMain::instance()) {
        if (QMdiArea* area = main->mdiArea())
            area->addSubWindow(window);
    }
}

bool mainWindowSizeTwips(int& width, int& height) {
    frmMain* main = frmMain::instance();
    if (!main)
        return false;
    width = pixelsToTwips(main, main->frameGeometry().width());
    height = pixelsToTwips(main, main->frameGeometry().height());
    return true;
}

void screenSizeTwips(int& width, int& height) {
    const QWidget* main = frmMain::instance();
    const QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1280, 800);
    width = pixelsToTwips(main, size.width());
    height = pixelsToTwips(main, size.height());
}

void setViewpointMenusEnabled(bool enabled) {
    if (frmMain* main = frmMain::instance())
        main->setViewpointMenusEnabled(enabled);
}

void setFunctionalReportMenuEnabled(bool enabled) {
    if (frmMain* main = frmMain::instance()) {
        // The other two report menus keep their state.
        auto isOn = [main](const char* name) {
            const QAction* item = main->menuItem(QString::fromLatin1(name));
            return item && item->isEnabled();
        };
        main->setReportMenusEnabled(enabled, isOn("menuToolsPhysSRep"), isOn("menuToolsOrgRep"));
    }
}

void showBusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void restoreCursor() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

int twipsToPixels(const QWidget* widget, int twips) {
    return mainWindowLayout::twipsToPixels(twips, logicalDpi(widget));
}

int pixelsToTwips(const QWidget* widget, int pixels) {
    return mainWindowLayout::pixelsToTwips(pixels, logicalDpi(widget));
}

} // namespace functionalWizard
