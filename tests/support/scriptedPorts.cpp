/*
 * Stands in for the user, the shell, the clock and the random numbers during a test. The scripted
 * calls are recorded first and then answered from what the test queued, or from a default once
 * nothing is queued. PortsFixture registers one set of ports and shares ownership of them, so the
 * test can queue answers and read records on the same objects the program calls.
 */
#include "scriptedPorts.h"

namespace testsupport {

ports::Answer ScriptedMessages::show(const QString& text, ports::Buttons buttons, ports::Icon icon,
                                     const QString& title) {
    calls.append({text, buttons, icon, title});
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (buttons) {
    case ports::Buttons::YesNo:
    case ports::Buttons::YesNoCancel:
        return ports::Answer::Yes;
    case ports::Buttons::RetryCancel:
        return ports::Answer::Retry;
    default:
        return ports::Answer::Ok;
    }
}

QStringList ScriptedMessages::texts() const {
    QStringList result;
    for (const RecordedMessage& m : calls)
        result.append(m.text);
    return result;
}

QString ScriptedFileDialogs::ask(const ports::FileDialogRequest& request) {
    calls.append(request);
    return answers.isEmpty() ? QString() : answers.dequeue();
}

bool ScriptedLauncher::open(const QString& fileOrAddress) {
    opened.append(fileOrAddress);
    return opens;
}

bool ScriptedLauncher::openAndWatch(const QString& fileOrAddress,
                                    std::function<void(ports::LaunchFailure)> failed) {
    // A refused launch still appears in opened, but its callback is dropped uncalled: the caller
    // learns of it from false.
    if (!open(fileOrAddress))
        return false;
    watched.append(std::move(failed));
    return true;
}

double FixedRandom::next() {
    // The index stops at the last value: 0.2 and 0.7 give 0.2, 0.7, 0.7. An empty list gives 0.0.
    const double value = values.isEmpty() ? 0.0 : values.at(std::min(drawn, int(values.size()) - 1));
    ++drawn;
    return value;
}

PortsFixture::PortsFixture() {
    ports::setMessagePort(messages);
    ports::setFileDialogPort(files);
    ports::setLauncherPort(launcher);
    ports::setClockPort(clock);
    ports::setRandomPort(random);
}

PortsFixture::~PortsFixture() {
    // New objects, so that later calls find no leftover answers.
    ports::setMessagePort(std::make_shared<ScriptedMessages>());
    ports::setFileDialogPort(std::make_shared<ScriptedFileDialogs>());
    ports::setLauncherPort(std::make_shared<ScriptedLauncher>());
    ports::setClockPort(std::make_shared<FixedClock>(QDateTime(QDate(2012, 12, 20), QTime(14, 5, 9))));
    ports::setRandomPort(std::make_shared<FixedRandom>());
}

} // namespace testsupport
