// The resident memory of the program with an architecture open and each selection step shown in
// turn, as the wizard shows them (one at a time), then the check window, then the largest windows of
// the Physical and Organisational wizards on the Viewpoints that secondHalfGenerator adds:
//   tavik-bench-memory <database> [Viewpoint identifier]
// Prints VmRSS after the database opens and while each window shows, and the peak (VmHWM) at the end.
#include "architectureGenerator.h"
#include "secondHalfGenerator.h"

#include "app/wiring.h"
#include "data/Database.h"
#include "data/sharedVars.h"
#include "functional/check/frmFassOverviewErrors.h"
#include "functional/steps/frmFassAdditionDF.h"
#include "functional/steps/frmFassSelDataFlows.h"
#include "functional/steps/frmFassSelDataStores.h"
#include "functional/steps/frmFassSelTerminsActors.h"
#include "functional/steps/frmFassSelUN.h"
#include "functional/steps/frmFassSelectionFunctions.h"
#include "organisational/allocation/frmOrgAllocToOrganisations.h"
#include "organisational/flows/frmOrgNamingOrgDF.h"
#include "physical/allocation/frmPassOvwAllocSubSys.h"
#include "physical/flows/frmPassNamingPhysDF.h"
#include "physical/modulesAllocation/frmOvwAllocModules.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"
#include "platform/ports.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <tuple>

namespace {

// A field of /proc/self/status in kB, or -1.
long statusKb(const char* field) {
    // The status text is read whole and searched line by line. A line such as "VmRSS: 290816 kB"
    // loses its prefix and outer blanks, and the part before the next space becomes 290816. An
    // unreadable file and an absent field both give -1, which report() prints as -0.0 MB.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon is part of the prefix, so that a field matches by its whole name and not by the
    // start of a longer one.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Posted events go first, since they may lead to the layout and paint events that processEvents()
// then handles. Deferred deletes are asked for by their type, because main() starts no event loop
// that would deliver them on its return.
void flushEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Flushed after each line, so that the figures reached so far are out even if a later window ends
// the process while stdout goes to a pipe or a file.
void report(const char* what) {
    std::printf("%-28s VmRSS %7.1f MB\n", what, double(statusKb("VmRSS")) / 1024.0);
    std::fflush(stdout);
}

} // namespace

// Returns 2 without a database argument, 1 after an exception or when an expected window did not
// show, and 0 otherwise. The windows are driven by direct calls and flushEvents(), without
// app.exec().
int main(int argc, char** argv) {
    // Must come before QApplication is constructed, since Qt chooses its platform plugin there. A
    // value that the caller has set is kept, so the probe can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tavik-bench-memory <database> [Viewpoint identifier]\n");
        return 2;
    }
    // Declared outside the try block, since the summary and the exit code need the counts after
    // the main window has gone.
    int shown = 0;
    int secondShown = 0;
    int secondWindows = 0;
    try {
        frmMain main;
        wireMenus(main);
        main.resize(1280, 800);
        main.show();
        flushEvents();
        report("main window");
        // A copy, since the check writes the Viewpoint's status.
        const QString copy = QDir::temp().filePath(
            QStringLiteral("tavik-bench-memory-%1.sqlite").arg(QCoreApplication::applicationPid()));
        // QFile::copy() does not overwrite, so a file left under the same process number would
        // make the copy fail.
        QFile::remove(copy);
        if (!QFile::copy(args.at(1), copy))
            throw std::runtime_error("cannot copy " + args.at(1).toStdString());
        sharedVars::currentDatabase = db::Database::open(copy);
        const QString viewpoint =
            args.size() > 2 ? args.at(2) : QString::fromLatin1(architectureGenerator::kViewpointWithErrors);
        sharedVars::setCurrentFass(viewpoint, viewpoint);
        report("database open");
        // The instances are wrapped in functions, so that a step's window is asked for in its own
        // turn. Calling instance() while the list is built would put all six windows into the
        // first figure.
        const QList<std::pair<const char*, std::function<selectionStepWindow*()>>> steps = {
            {"frmFassSelUN", [] { return frmFassSelUN::instance(); }},
            {"frmFassSelectionFunctions", [] { return frmFassSelectionFunctions::instance(); }},
            {"frmFassSelDataFlows", [] { return frmFassSelDataFlows::instance(); }},
            {"frmFassSelDataStores", [] { return frmFassSelDataStores::instance(); }},
            {"frmFassAdditionDF", [] { return frmFassAdditionDF::instance(); }},
            {"frmFassSelTerminsActors", [] { return frmFassSelTerminsActors::instance(); }},
        };
        for (const auto& [name, instance] : steps) {
            selectionStepWindow* window = instance();
            // The step before left the mode at exitSessionEnd, so it is put back before the next
            // window is filled and shown.
            sharedVars::exitMode = sharedVars::exitClosed;
            window->initForm();
            flushEvents();
            if (selectionStepWindow::openStepWindow(QString::fromLatin1(name)))
                ++shown;
            report(name);
            // The wizard closes a step before it shows the next; the end of a session saves nothing.
            sharedVars::exitMode = sharedVars::exitSessionEnd;
            window->close();
            flushEvents();
        }
        // The check window, whose report of every finding is the largest text the wizard shows.
        sharedVars::exitMode = sharedVars::exitClosed;
        frmFassOverviewErrors* check = frmFassOverviewErrors::instance();
        check->initForm();
        flushEvents();
        report("frmFassOverviewErrors");
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        check->close();
        flushEvents();

        // The second half: the allocation grids (every Function and Data Store of the complete
        // Viewpoint, some twice) and the flow-naming windows (every flow rebuilt, named and listed).
        db::Database& database = *sharedVars::currentDatabase;
        // Both lookups need the open database. A number below 1 counts as absent, and if either is
        // absent the whole second half is skipped with a note.
        const qint64 pass = secondHalfGenerator::physicalSystemId(database);
        const qint64 org = secondHalfGenerator::organisationSystemId(database);
        if (pass > 0 && org > 0) {
            const QString base = QString::fromLatin1(secondHalfGenerator::kCompleteViewpointId);
            sharedVars::setCurrentPass(pass, QString::fromLatin1(secondHalfGenerator::kPhysicalViewpointId),
                                       base, base);
            sharedVars::setCurrentOrg(
                org, QString::fromLatin1(secondHalfGenerator::kOrganisationalViewpointId), base, base);
            // Holds the label to print, the objectName to look for and the opening. They are apart
            // because the label need not equal what windowName() returns.
            const QList<std::tuple<const char*, QString, std::function<void()>>> windows = {
                {"frmPassOvwAllocSubSys", frmPassOvwAllocSubSys::windowName(),
                 [] { frmPassOvwAllocSubSys::instance()->initForm(); }},
                {"frmOvwAllocModules", frmOvwAllocModules::windowName(),
                 [] { frmOvwAllocModules::instance()->initForm(); }},
                {"frmPassNamingPhysDF", frmPassNamingPhysDF::windowName(),
                 [] { frmPassNamingPhysDF::instance()->initForm(); }},
                {"frmOrgAllocToOrganisations", frmOrgAllocToOrganisations::windowName(),
                 [] { frmOrgAllocToOrganisations::instance()->initForm(); }},
                {"frmOrgNamingOrgDF", frmOrgNamingOrgDF::windowName(),
                 [] { frmOrgNamingOrgDF::instance()->initForm(); }},
            };
            // Stays 0 where the second half is absent, so that 0 of 0 windows still counts as
            // success.
            secondWindows = int(windows.size());
            for (const auto& [name, windowName, open] : windows) {
                sharedVars::exitMode = sharedVars::exitClosed;
                open();
                flushEvents();
                // The matches are gathered in a list of their own before the figure is taken, and
                // closed from it afterwards. Several matches still count as one window shown.
                QList<viewpointWizardWindow*> visible;
                for (auto* window : main.findChildren<viewpointWizardWindow*>()) {
                    if (window->objectName() == windowName && window->isVisible())
                        visible.append(window);
                }
                if (!visible.isEmpty())
                    ++secondShown;
                report(name);
                sharedVars::exitMode = sharedVars::exitSessionEnd;
                for (viewpointWizardWindow* window : std::as_const(visible))
                    window->close();
                flushEvents();
            }
        } else {
            std::printf("(no Physical and Organisational Viewpoints in this database: generate it again)\n");
        }
        // The probe lets go of the database before it deletes the file beneath it.
        sharedVars::currentDatabase.reset();
        QFile::remove(copy);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavik-bench-memory: %s\n", e.what());
        return 1;
    }
    // VmHWM is the kernel's high-water mark, so it still covers the windows that have gone by now.
    // For example, 290816 kB prints as 284.0 MB.
    std::printf("%-28s VmHWM %7.1f MB (peak resident), %d of 6 steps and %d of %d second-half windows "
                "shown (target: under 300 MB)\n",
                "peak", double(statusKb("VmHWM")) / 1024.0, shown, secondShown, secondWindows);
    // The memory target is printed for the reader and does not affect the exit code, which depends
    // on the windows shown.
    return shown == 6 && secondShown == secondWindows ? 0 : 1;
}
