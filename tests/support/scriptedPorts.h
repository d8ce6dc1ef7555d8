#pragma once

#include "platform/ports.h"

#include <QDateTime>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <memory>

// Scripted ports for tests: each answers from a queue and records every call.
namespace testsupport {

struct RecordedMessage {
    QString text;
    ports::Buttons buttons;
    ports::Icon icon;
    QString title;
};

class ScriptedMessages : public ports::MessagePort {
public:
    ports::Answer show(const QString& text, ports::Buttons buttons, ports::Icon icon,
                       const QString& title) override;
    // The answers to give, in order; when the queue is empty, the first button is pressed.
    void answer(ports::Answer next) { answers.enqueue(next); }
    QStringList texts() const;

    QQueue<ports::Answer> answers;
    QList<RecordedMessage> calls;
};

class ScriptedFileDialogs : public ports::FileDialogPort {
public:
    QString ask(const ports::FileDialogRequest& request) override;
    void answer(const QString& path) { answers.enqueue(path); }

    QQueue<QString> answers; // an empty text cancels; an empty queue cancels too
    QList<ports::FileDialogRequest> calls;
};

class ScriptedLauncher : public ports::LauncherPort {
public:
    bool available() override { return isAvailable; }
    bool open(const QString& fileOrAddress) override;
    // As open(); a started launch keeps `failed` in `watched`, for the test to end it.
    bool openAndWatch(const QString& fileOrAddress,
                      std::function<void(ports::LaunchFailure)> failed) override;

    bool isAvailable = true;
    bool opens = true;
    QStringList opened;
    QList<std::function<void(ports::LaunchFailure)>> watched;
};

class FixedClock : public ports::ClockPort {
public:
    explicit FixedClock(QDateTime at) : time(std::move(at)) {}
    QDateTime now() override { return time; }
    QDateTime time;
};

class FixedRandom : public ports::RandomPort {
public:
    void seed() override { ++seeds; }
    // Gives the queued values in turn, then repeats the last one.
    double next() override;

    QList<double> values{0.5};
    int drawn = 0;
    int seeds = 0;
};

// Installs scripted ports for one test and puts silent defaults back afterwards.
struct PortsFixture {
    PortsFixture();
    ~PortsFixture();

    std::shared_ptr<ScriptedMessages> messages = std::make_shared<ScriptedMessages>();
    std::shared_ptr<ScriptedFileDialogs> files = std::make_shared<ScriptedFileDialogs>();
    std::shared_ptr<ScriptedLauncher> launcher = std::make_shared<ScriptedLauncher>();
    std::shared_ptr<FixedClock> clock =
        std::make_shared<FixedClock>(QDateTime(QDate(2012, 12, 20), QTime(14, 5, 9)));
    std::shared_ptr<FixedRandom> random = std::make_shared<FixedRandom>();
};

} // namespace testsupport
