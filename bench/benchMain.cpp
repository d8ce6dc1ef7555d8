// The benchmarks of the program at two sizes of architecture:
//   tavik-bench --one=<scale one database> --large=<large database> [Google Benchmark flags]
// Every benchmark runs at both scales and times, in the same run, its floor: a bare SQLite read of
// the rows that the action must read. The run ends with a table of the figures, the ratios and the
// targets that they meet or miss.
#include "benchSupport.h"
#include "benchmarks.h"

#include "data/sharedVars.h"
#include "platform/ports.h"
#include "shell/frmMain.h"
#include "app/wiring.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// Answers every message as its first button would and keeps it: a benchmark whose action showed a
// message did not measure what it says.
class RecordingMessages : public ports::MessagePort {
public:
    ports::Answer show(const QString& text, ports::Buttons buttons, ports::Icon, const QString&) override {
        shown.append(text);
        switch (buttons) {
        case ports::Buttons::YesNo:
        case ports::Buttons::YesNoCancel:
            return ports::Answer::Yes;
        case ports::Buttons::RetryCancel:
            return ports::Answer::Cancel;
        default:
            return ports::Answer::Ok;
        }
    }
    QStringList shown;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString one, large;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--one=", 6) == 0)
            one = QString::fromLocal8Bit(argv[i] + 6);
        else if (std::strncmp(argv[i], "--large=", 8) == 0)
            large = QString::fromLocal8Bit(argv[i] + 8);
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (one.isEmpty() || large.isEmpty()) {
        std::fprintf(stderr, "usage: tavik-bench --one=<database> --large=<database> [benchmark flags]\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    auto messages = std::make_shared<RecordingMessages>();
    ports::setMessagePort(messages);

    try {
        benchSupport::addScale(QStringLiteral("one"), one);
        benchSupport::addScale(QStringLiteral("large"), large);
        {
            // The step windows live in the main window's client area, as in the program.
            frmMain main;
            wireMenus(main);
            main.resize(1280, 800);
            main.show();
            registerStepBenchmarks();
            registerCheckBenchmarks();
            registerSecondHalfBenchmarks();
            registerManagementBenchmarks();
            benchmark::RunSpecifiedBenchmarks();
            sharedVars::exitMode = sharedVars::exitSessionEnd;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchSupport::printSummary();
        benchSupport::closeScales();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavik-bench: %s\n", e.what());
        return 1;
    }
    if (!messages->shown.isEmpty()) {
        std::printf("\nMessages shown during the run (the figures around them are suspect):\n");
        for (const QString& text : std::as_const(messages->shown))
            std::printf("  %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
    }
    benchmark::Shutdown();
    // The figures are the result: missed targets are in the table, not in the exit code.
    return 0;
}
