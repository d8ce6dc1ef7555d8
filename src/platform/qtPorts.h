#pragma once

#include "platform/ports.h"

class QWidget;

// The desktop implementations of the ports: Qt message boxes and file dialogs, and the desktop's
// default programs for pages and files.
namespace qtPorts {

class QtMessages : public ports::MessagePort {
public:
    ports::Answer show(const QString& text, ports::Buttons buttons, ports::Icon icon,
                       const QString& title) override;
};

class QtFileDialogs : public ports::FileDialogPort {
public:
    QString ask(const ports::FileDialogRequest& request) override;
};

class DesktopLauncher : public ports::LauncherPort {
public:
    bool available() override;
    bool open(const QString& fileOrAddress) override;
    // Runs the desktop's opener and watches it: its exit status says whether a program was found and
    // opened the file.
    bool openAndWatch(const QString& fileOrAddress,
                      std::function<void(ports::LaunchFailure)> failed) override;
};

// Installs the three desktop ports.
void install();

// The window that dialogs are shown over (the main window once it exists).
void setDialogParent(QWidget* parent);

} // namespace qtPorts
