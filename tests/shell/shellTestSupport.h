#pragma once

#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "settings/registryAccess.h"
#include "shell/frmSplash.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Shows a text with its line ends visible when a check fails.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace shelltest {

// The title of the program's message boxes.
inline const QString appTitle = QStringLiteral("TAVIK Selection Tool");

// Answers the messages whose text it knows by that text, and the others as ScriptedMessages does.
class TextAnsweredMessages : public testsupport::ScriptedMessages {
public:
    ports::Answer show(const QString& text, ports::Buttons buttons, ports::Icon icon,
                       const QString& title) override {
        if (byText.contains(text)) {
            calls.append({text, buttons, icon, title});
            return byText.value(text);
        }
        return ScriptedMessages::show(text, buttons, icon, title);
    }
    QHash<QString, ports::Answer> byText;
};

// Puts every shared variable back to its state at program start.
inline void resetSharedVars() {
    sharedVars::settingsFolder.clear();
    sharedVars::userProfileFolder.clear();
    sharedVars::bDebugMode = false;
    sharedVars::iniFullPathName.clear();
    sharedVars::currentMdbFullPathName.clear();
    sharedVars::currentDatabase.reset();
    sharedVars::currentFassOid.clear();
    sharedVars::currentFassName.clear();
    sharedVars::currentMdbFolder.clear();
    sharedVars::selectDbInitDir.clear();
    sharedVars::appPath.clear();
    sharedVars::browsingToolHomePage.clear();
    sharedVars::currentPassOid = 0;
    sharedVars::currentPassName.clear();
    sharedVars::currentOrgOid = 0;
    sharedVars::currentOrgName.clear();
    sharedVars::exitMode = sharedVars::exitClosed;
}

// Closes a splash window left open and deletes the windows that closed.
inline void closeSplash() {
    if (frmSplash* splash = frmSplash::existing())
        splash->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Scripted ports, and temporary folders in place of the user's application-data folder, profile
// folder and registry store, so that no test touches the real ones.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ports.messages = messages;
        ports::setMessagePort(messages);
        appData = home.filePath(QStringLiteral("config"));
        profile = home.filePath(QStringLiteral("profile"));
        ASSERT_TRUE(QDir().mkpath(profile));
        registryStore = home.filePath(QStringLiteral("registry/registry.ini"));
        registryAccess::setRegistryStorePath(registryStore);
        startup::setFolderOverrides(appData, profile);
        resetSharedVars();
    }
    void TearDown() override {
        closeSplash();
        resetSharedVars();
        startup::setFolderOverrides(QString(), QString());
        registryAccess::setRegistryStorePath(QString());
    }

    QString settingsFolder() const { return appData + QStringLiteral("/TavikSelectionTool"); }
    QString settingsFile() const { return settingsFolder() + QStringLiteral("/tavik_s.ini"); }

    // Writes the settings file as the program writes it: CR LF line ends.
    void writeSettings(const QString& text) const {
        QDir().mkpath(settingsFolder());
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    QString readSettings() const {
        QFile file(settingsFile());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
    void setShowSplash(const QString& text) const {
        registryAccess::OpenKey key;
        ASSERT_EQ(
            registryAccess::createRegistryKey(registryAccess::HKEY_CURRENT_USER, startup::optionsKey, key),
            registryAccess::resultOk);
        registryAccess::setRegistryValue(key, startup::showSplashValue, registryAccess::REG_SZ, text);
        registryAccess::closeRegistryKey(key);
    }
    QString showSplash() const {
        return registryAccess::readRegistryText(registryAccess::HKEY_CURRENT_USER, startup::optionsKey,
                                                startup::showSplashValue);
    }

    // The answer to "End session?" (Yes when not set).
    void answerEndSession(ports::Answer answer) {
        messages->byText.insert(QStringLiteral("End session?"), answer);
    }

    testsupport::PortsFixture ports;
    std::shared_ptr<TextAnsweredMessages> messages = std::make_shared<TextAnsweredMessages>();
    QTemporaryDir home;
    QString appData;
    QString profile;
    QString registryStore;
};

} // namespace shelltest
