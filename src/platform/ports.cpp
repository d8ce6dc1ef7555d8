/*
 * Keeps the five ports that the program calls through, each in a slot that is filled with a
 * default on first use. The readers, such as messages(), look into the slot at each call, so a
 * port put in by a setter serves from the next call on. The slot shares ownership of its port, and
 * replacing it may destroy the old one, so a reference from a reader should not be held across a
 * setter. Both forms of message() end in the message port that is current at that moment.
 */
#include "platform/ports.h"

#include <QRandomGenerator>

namespace ports {

const QString applicationTitle = QStringLiteral("TAVIK Selection Tool");

bool LauncherPort::openAndWatch(const QString& fileOrAddress, std::function<void(LaunchFailure)>) {
    return open(fileOrAddress);
}

namespace {

// Nobody sees the question, so nobody may be taken to agree: every question gets the answer that
// changes nothing (No to "Delete ...?", Cancel to a retry that would loop unseen).
class SilentMessages : public MessagePort {
public:
    Answer show(const QString&, Buttons buttons, Icon, const QString&) override {
        // There is no default case, so a compiler can warn when a new Buttons value is left out
        // here. Ok leaves the switch for the return below it.
        switch (buttons) {
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::YesNoCancel:
        case Buttons::OkCancel:
        case Buttons::RetryCancel:
            return Answer::Cancel;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
};

class CancelledDialogs : public FileDialogPort {
public:
    QString ask(const FileDialogRequest&) override { return {}; }
};

class NoLauncher : public LauncherPort {
public:
    bool available() override { return false; }
    bool open(const QString&) override { return false; }
};

class SystemClock : public ClockPort {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

class SystemRandom : public RandomPort {
public:
    // The cast keeps the low 32 bits of the millisecond count. Seeding restarts the sequence, so
    // two seeds with the same count give the same draws.
    void seed() override { m_generator.seed(quint32(QDateTime::currentMSecsSinceEpoch())); }
    double next() override { return m_generator.generateDouble(); }

private:
    // Seeded when it is built too, so next() gives varying numbers even when seed() was not called
    // first.
    QRandomGenerator m_generator{quint32(QDateTime::currentMSecsSinceEpoch())};
};

// A static inside a function is built on the first call, whatever the order in which the source
// files initialise their globals. It is returned by reference so that the setter can replace the
// pointer itself.
std::shared_ptr<MessagePort>& messagePort() {
    static std::shared_ptr<MessagePort> port = silentMessages();
    return port;
}
std::shared_ptr<FileDialogPort>& fileDialogPort() {
    static std::shared_ptr<FileDialogPort> port = std::make_shared<CancelledDialogs>();
    return port;
}
std::shared_ptr<LauncherPort>& launcherPort() {
    static std::shared_ptr<LauncherPort> port = std::make_shared<NoLauncher>();
    return port;
}
std::shared_ptr<ClockPort>& clockPort() {
    static std::shared_ptr<ClockPort> port = std::make_shared<SystemClock>();
    return port;
}
std::shared_ptr<RandomPort>& randomPort() {
    static std::shared_ptr<RandomPort> port = std::make_shared<SystemRandom>();
    return port;
}

} // namespace

std::shared_ptr<MessagePort> silentMessages() {
    return std::make_shared<SilentMessages>();
}

MessagePort& messages() {
    return *messagePort();
}
FileDialogPort& fileDialogs() {
    return *fileDialogPort();
}
LauncherPort& launcher() {
    return *launcherPort();
}
ClockPort& clock() {
    return *clockPort();
}
RandomPort& random() {
    return *randomPort();
}

// The port must not be null: messages() dereferences the slot without a test. The same holds for
// the other setters.
void setMessagePort(std::shared_ptr<MessagePort> port) {
    messagePort() = std::move(port);
}
void setFileDialogPort(std::shared_ptr<FileDialogPort> port) {
    fileDialogPort() = std::move(port);
}
void setLauncherPort(std::shared_ptr<LauncherPort> port) {
    launcherPort() = std::move(port);
}
void setClockPort(std::shared_ptr<ClockPort> port) {
    clockPort() = std::move(port);
}
void setRandomPort(std::shared_ptr<RandomPort> port) {
    randomPort() = std::move(port);
}

Answer message(const QString& text, Buttons buttons, Icon icon) {
    return messages().show(text, buttons, icon, applicationTitle);
}

// An empty title is passed on as it is; what it turns into is up to the port.
Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    return messages().show(text, buttons, icon, title);
}

} // namespace ports
