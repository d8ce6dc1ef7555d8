#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

// The ports through which the program talks to the person and the desktop. Every message box, file
// dialog, launch of another program, reading of the clock and draw of a random number goes through
// one of them, so that tests can answer and record each call. Each port is set once at start-up.
namespace ports {

enum class Icon { None, Question, Exclamation, Critical, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

class MessagePort {
public:
    virtual ~MessagePort() = default;
    virtual Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
};

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString startFolder;
    QString proposedName; // a file name or a full path
    QString filter;       // "desc (*.a *.b);;desc2 (*.c)"
    // Save mode: whether choosing an existing file asks before replacing it (a file appended to must
    // not ask), and the suffix added to a name without one ("csv").
    bool confirmOverwrite = true;
    QString defaultSuffix;
};

class FileDialogPort {
public:
    virtual ~FileDialogPort() = default;
    // The chosen path, or the empty text when the user cancels.
    virtual QString ask(const FileDialogRequest& request) = 0;
};

// How a launch that had started came to nothing: the desktop found no program for the file, or the
// program (or the desktop's opener) ended with an error.
enum class LaunchFailure { NoProgram, ProgramFailed };

class LauncherPort {
public:
    virtual ~LauncherPort() = default;
    // Whether the desktop has a default program that can open pages and files.
    virtual bool available() = 0;
    // Opens a file path or an address in the desktop's default program; false when it cannot start.
    virtual bool open(const QString& fileOrAddress) = 0;
    // The same, and `failed` is called later, from the event loop, when the launch that started comes
    // to nothing. False when it cannot start at all; `failed` is not called then. A launcher that
    // cannot tell how a launch ended opens as open() does and never calls `failed`.
    virtual bool openAndWatch(const QString& fileOrAddress, std::function<void(LaunchFailure)> failed);
};

class ClockPort {
public:
    virtual ~ClockPort() = default;
    virtual QDateTime now() = 0;
};

class RandomPort {
public:
    virtual ~RandomPort() = default;
    // Called before a draw, as a generator is seeded from the timer.
    virtual void seed() = 0;
    // A number from 0 (included) to 1 (excluded).
    virtual double next() = 0;
};

// The ports in use. Until one is set, messages answer as silentMessages() does, file dialogs are
// cancelled, nothing is launched, the clock is the system's and chance is real.
MessagePort& messages();
FileDialogPort& fileDialogs();
LauncherPort& launcher();
ClockPort& clock();
RandomPort& random();

// The message port of a caller that shows no window: OK to a notice, and to every question the
// button that changes nothing (No, or Cancel where there is one), never Yes.
std::shared_ptr<MessagePort> silentMessages();

void setMessagePort(std::shared_ptr<MessagePort> port);
void setFileDialogPort(std::shared_ptr<FileDialogPort> port);
void setLauncherPort(std::shared_ptr<LauncherPort> port);
void setClockPort(std::shared_ptr<ClockPort> port);
void setRandomPort(std::shared_ptr<RandomPort> port);

// Shorthand for a message box with the application title.
Answer message(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None);
Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title);

extern const QString applicationTitle; // "TAVIK Selection Tool"

} // namespace ports
