// Help pages, the Browsing Tool and the web browser, through the launcher and file-dialog ports.
#include "shellTestSupport.h"

#include "data/help.h"

#include <QRegularExpression>
#include <QStringDecoder>

using namespace shelltest;

namespace {

// Checks the help functions by what they hand to the scripted ports: the launcher records the
// pages it is asked to open, the file dialog gives the answers queued beforehand, and the message
// port records the boxes shown. The Help tests compare paths as text, so their help folder can
// stay empty. The HelpPages tests read the real pages instead and need no ports. Both groups go
// through the same topic table, so a topic has to agree in the code and in the delivered pages.
const QString notAvailable = QStringLiteral("Receiving this message suggests that it is not available.");

// The topic table as the program states it.
const std::pair<const char*, const char*> topics[] = {
    {"index", "index"},
    {"f_un", "funct_userneeds"},
    {"f_f", "funct_functions"},
    {"f_df", "funct_dataflows"},
    {"f_df4ds", "funct_dataflows_for_datastores"},
    {"f_ds", "funct_datastores"},
    {"f_ta", "funct_terminators"},
    {"f_err", "funct_errors"},
    {"p_am", "physical_allocation_modules"},
    {"p_ass", "physical_allocation_subsystems"},
    {"p_df", "physical_dataflows"},
    {"p_m", "physical_modules"},
    {"p_ss", "physical_subsystems"},
    {"p_dup", "physical_duplication"},
    {"o_ass", "organisational_allocation_subsystems"},
    {"o_df", "organisational_dataflows"},
    {"o_org", "organisational_subsystems"},
    {"o_dup", "organisational_duplication"},
};

// A temporary folder stands for the program's folder, with an empty help folder inside it.
class Help : public ShellTest {
protected:
    // The base SetUp has to run first: it clears the shared variables, so appPath and
    // browsingToolHomePage would be lost if they were set before it.
    void SetUp() override {
        ShellTest::SetUp();
        program = home.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/help")));
        sharedVars::appPath = program;
        sharedVars::browsingToolHomePage = QStringLiteral("HomePage - new.htm");
    }
    // Absolute path of the folder that appPath names, kept here so that the tests can build the
    // paths they expect.
    QString program;
};

// The launches add up over the loop, so the last comparison checks their order and number as well
// as the paths. The code f_un, for example, gives funct_userneeds and opens
// help/funct_userneeds.html under the program folder.
TEST_F(Help, everyTopicOpensItsPageInTheHelpFolderBesideTheProgram) {
    QStringList expected;
    for (const auto& [code, page] : topics) {
        const QString path =
            program + QStringLiteral("/help/") + QString::fromUtf8(page) + QStringLiteral(".html");
        EXPECT_EQ(help::helpPageName(QString::fromUtf8(code)), QString::fromUtf8(page));
        EXPECT_EQ(help::helpPagePath(QString::fromUtf8(code)), path);
        help::showHelpTopic(QString::fromUtf8(code));
        expected.append(path);
    }
    EXPECT_EQ(ports.launcher->opened, expected);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    // Catches a topic that the program knows but the table above lacks, which the loop cannot
    // notice.
    EXPECT_EQ(help::topicCodes().size(), int(std::size(topics)));
}

// F_TA differs from the known f_ta only in case, so codes are matched with case. An unknown code
// and an empty one both give an empty page name, which leaves just the extension after the slash.
TEST_F(Help, aCodeOutsideTheTableOpensDotHtmlInTheHelpFolder) {
    help::showHelpTopic(QStringLiteral("F_TA"));
    help::showHelpTopic(QString());
    EXPECT_EQ(ports.launcher->opened, (QStringList{program + QStringLiteral("/help/.html"),
                                                   program + QStringLiteral("/help/.html")}));
}

TEST_F(Help, withNoWebBrowserTheHelpSaysSoAndLaunchesNothing) {
    ports.launcher->isAvailable = false;
    help::showHelpTopic(QStringLiteral("f_ta"));
    EXPECT_TRUE(ports.launcher->opened.isEmpty());
    // An assertion that stops the test, because the lines below index the first message.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls[0].text,
              QStringLiteral("The Help system uses the web browser to display information.\n") +
                  notAvailable);
    EXPECT_EQ(ports.messages->calls[0].icon, ports::Icon::Exclamation);
    EXPECT_EQ(ports.messages->calls[0].buttons, ports::Buttons::Ok);
    EXPECT_EQ(ports.messages->calls[0].title, QStringLiteral("TAVIK Selection Tool"));
}

// A failed start is not the same as a missing browser: both attempts reach the launcher and are
// recorded, but no message box follows.
TEST_F(Help, aBrowserThatDoesNotStartIsNotReported) {
    ports.launcher->opens = false;
    help::showHelpTopic(QStringLiteral("index"));
    help::openInInternetExplorer(QStringLiteral("file:///nowhere/index.html"));
    EXPECT_EQ(ports.launcher->opened.size(), 2);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(Help, withoutAHelpFolderBesideTheProgramTheInstalledOneServes) {
    const QString installed = home.filePath(QStringLiteral("share/tavik-selection-tool/help"));
    ASSERT_TRUE(QDir().mkpath(installed));
    // QDir::rmdir removes only an empty folder, which works here because SetUp puts nothing in it.
    QDir(program).rmdir(QStringLiteral("help"));
    // The installed folder is found from the program folder, as share beside bin. The comparison
    // is textual, so the result must not contain a ".." step.
    EXPECT_EQ(help::helpFolder(), installed);
    EXPECT_EQ(help::helpPagePath(QStringLiteral("p_ss")),
              installed + QStringLiteral("/physical_subsystems.html"));
}

TEST_F(Help, theBrowsingToolStartsAtItsHomePageAndOpensThePageChosen) {
    const QString chosen = program + QStringLiteral("/help/HomePage - new.htm");
    // The answer has to be queued before the call that opens the dialog. The file need not exist,
    // since only its path is passed on.
    ports.files->answer(chosen);
    help::openBrowsingTool();
    ASSERT_EQ(ports.files->calls.size(), 1);
    const ports::FileDialogRequest& request = ports.files->calls[0];
    EXPECT_EQ(request.mode, ports::FileDialogRequest::Mode::Open);
    EXPECT_EQ(request.title, QStringLiteral("Browsing Tool Home Page"));
    // The start folder follows from appPath and the proposed name from browsingToolHomePage, both
    // set in SetUp. The name is proposed without its folder.
    EXPECT_EQ(request.startFolder, program + QStringLiteral("/help"));
    EXPECT_EQ(request.proposedName, QStringLiteral("HomePage - new.htm"));
    EXPECT_EQ(request.filter, QStringLiteral("Web pages (*.htm *.html)"));
    EXPECT_EQ(ports.launcher->opened, QStringList{chosen});
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(Help, cancellingTheBrowsingToolDoesNothing) {
    // No answer is queued, which the scripted dialog treats as a cancel.
    help::openBrowsingTool();
    EXPECT_EQ(ports.files->calls.size(), 1);
    EXPECT_TRUE(ports.launcher->opened.isEmpty());
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

// The missing browser is noticed only when the chosen page is to be opened, so the pick is queued
// here although nothing is launched.
TEST_F(Help, theBrowsingToolWithNoWebBrowserSaysSoAfterThePick) {
    ports.launcher->isAvailable = false;
    ports.files->answer(program + QStringLiteral("/help/index.html"));
    help::openBrowsingTool();
    EXPECT_TRUE(ports.launcher->opened.isEmpty());
    EXPECT_EQ(ports.messages->texts(),
              QStringList{QStringLiteral("The Browsing Tool uses the web browser to display information.\n") +
                          notAvailable});
    EXPECT_EQ(ports.messages->calls[0].icon, ports::Icon::Exclamation);
}

// The argument is passed by reference and comes back with the dot added. The command depends on
// the machine, so the test only requires that xls and .xls give the same result.
TEST_F(Help, theRegisteredProgramOfAFileTypeIsAskedForWithTheDot) {
    QString extension = QStringLiteral("xls");
    const QString withoutDot = help::getOpenCommandForExtension(extension);
    EXPECT_EQ(extension, QStringLiteral(".xls"));
    QString dotted = QStringLiteral(".xls");
    EXPECT_EQ(help::getOpenCommandForExtension(dotted), withoutDot);
    EXPECT_EQ(dotted, QStringLiteral(".xls"));

    // A type with no registered program gives an empty text rather than an error.
    QString unknown = QStringLiteral(".zzqqxx");
    EXPECT_EQ(help::getOpenCommandForExtension(unknown), QString());
}

// The pages delivered in resources/help.
class HelpPages : public ::testing::Test {
protected:
    // Gives an empty text for a file that cannot be opened and a marker text for bytes that are
    // not UTF-8, so a caller can tell the two apart.
    static QString read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoding takes place in the conversion to QString, so the type must be written out:
        // with auto, hasError would be asked before a byte had been decoded.
        const QString text = utf8(bytes);
        return utf8.hasError() ? QStringLiteral("<not UTF-8>") : text;
    }
    // The macro must expand to a string literal, because QStringLiteral works on it while
    // compiling.
    const QDir folder{QStringLiteral(TAVIK_HELP_SOURCE)};
};

TEST_F(HelpPages, everyTopicHasAPageLinkedFromTheIndex) {
    const QString index = read(folder.filePath(QStringLiteral("index.html")));
    ASSERT_FALSE(index.isEmpty());
    for (const auto& [code, page] : topics) {
        const QString name = QString::fromUtf8(page) + QStringLiteral(".html");
        // A missing page reads as an empty text and so fails the title check, with its name in the
        // output.
        const QString text = read(folder.filePath(name));
        EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << name.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("charset=\"utf-8\""), Qt::CaseInsensitive))
            << name.toStdString();
        if (QString::fromUtf8(code) != QStringLiteral("index")) {
            // The quotes on both sides make the whole link target match, so a link with a folder
            // in front of the name would not count.
            EXPECT_TRUE(index.contains(QStringLiteral("href=\"") + name + u'"')) << name.toStdString();
        }
    }
    // The Browsing Tool's home page is not a help topic, so the loop does not cover it.
    EXPECT_FALSE(read(folder.filePath(QStringLiteral("HomePage - new.htm"))).isEmpty());
}

TEST_F(HelpPages, everyLocalLinkLeadsToAFileThatIsThere) {
    // The first group takes the target up to a # or the closing quote: index.html#top gives
    // index.html. A link to a place in the same page, such as #top, does not match at all.
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)(#[^\"]*)?\""));
    const QStringList pages =
        folder.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files);
    // The 18 topic pages and the home page make 19. Without this check an empty or wrong folder
    // would pass, as the loop would have nothing to do.
    ASSERT_GE(pages.size(), 19);
    for (const QString& page : pages) {
        const QString text = read(folder.filePath(page));
        EXPECT_NE(text, QStringLiteral("<not UTF-8>")) << page.toStdString();
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:")))
                continue;
            // Links are percent-encoded but file names are not: HomePage%20-%20new.htm has to
            // become "HomePage - new.htm" before the disk is asked.
            const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
            EXPECT_TRUE(QFileInfo::exists(folder.filePath(decoded)))
                << page.toStdString() << " links to " << target.toStdString();
        }
    }
}

} // namespace
