// Every name under which one window opens another has an opener in the wiring: a misspelt name would
// otherwise show only when a user reaches that button. The Functional tables are read as the program
// reads them; the Physical and Organisational designs and the calls that name a window by a literal
// are read from the sources.
#include "app/wiring.h"
#include "functional/check/missingElements.h"
#include "functional/check/overviewErrors.h"
#include "functional/steps/stepTable.h"
#include "platform/wizard.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = fs::path(TAVIK_SOURCE_DIR) / "src";

void expectOpener(const QString& windowName, const std::string& where) {
    EXPECT_TRUE(wizard::hasOpener(windowName))
        << where << " names " << windowName.toStdString() << ", which has no opener in the wiring";
}

// Every source and header below src, by its path relative to src, with its text.
std::map<std::string, std::string> readSources() {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        files[fs::relative(entry.path(), sourceRoot).generic_string()] = text.str();
    }
    return files;
}

// The calls that open a window by name, with their argument as written up to its closing parenthesis
// or the next argument. Declarations, whose argument is a parameter, are left out.
struct OpeningCall {
    std::string function;
    std::string argument;
};
std::vector<OpeningCall> openingCalls(const std::string& text) {
    static const std::regex call(R"((?:^|[^.\w>])(openWindow|openRequiredWindow|moveTo)\()");
    std::vector<OpeningCall> calls;
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
        std::string argument;
        int depth = 0;
        for (std::size_t i = std::size_t(it->position() + it->length()); i < text.size(); ++i) {
            const char c = text[i];
            if (depth == 0 && (c == ')' || c == ','))
                break;
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            argument += c;
        }
        argument.erase(0, argument.find_first_not_of(" \t\r\n"));
        argument.erase(argument.find_last_not_of(" \t\r\n") + 1);
        if (argument.rfind("const ", 0) != 0)
            calls.push_back({(*it)[1].str(), argument});
    }
    return calls;
}
const std::regex literal(R"re(QStringLiteral\("([^"]*)"\))re");
const std::regex identifier(R"(\b\w+\b)");
// The design fields that hold the name of a window to open, set to a literal.
const std::regex designName(
    R"re(\.(nextWindow|backWindow|duplicatesWindow|allocationWindow|firstStep)\s*=\s*QStringLiteral\("([^"]*)"\))re");

// A file's constants of window names: const QString kName = QStringLiteral("frm...");
std::map<std::string, std::string> constantsOf(const std::string& text) {
    static const std::regex constant(R"re(const\s+QString\s+(k\w+)\s*=\s*QStringLiteral\("([^"]*)"\))re");
    std::map<std::string, std::string> constants;
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
        constants[(*it)[1].str()] = (*it)[2].str();
    return constants;
}

class WindowNames : public ::testing::Test {
protected:
    void SetUp() override { wireWindows(); }
};

TEST_F(WindowNames, ofTheFunctionalStepsAndTheirBackButtonsHaveOpeners) {
    for (const functional::StepDefinition& step : functional::stepDefinitions()) {
        const std::string where = step.windowName.toStdString();
        expectOpener(step.windowName, "the step table");
        expectOpener(step.okOpens, where + "'s OK");
        EXPECT_EQ(step.hasBackButton, !step.backOpens.isEmpty()) << where;
        if (step.hasBackButton)
            expectOpener(step.backOpens, where + "'s Back");
    }
    for (const overviewErrors::BackButton& button : overviewErrors::backButtons())
        expectOpener(button.stepWindow,
                     overviewErrors::windowName.toStdString() + "'s " + button.name.toStdString());
    const int options = int(missingElements::optionCaptions().size());
    ASSERT_GT(options, 0);
    for (int option = 0; option < options; ++option)
        expectOpener(missingElements::stepForOption(option),
                     "the missing-elements option " + std::to_string(option));
}

TEST_F(WindowNames, ofTheViewpointDesignsHaveOpeners) {
    int names = 0;
    for (const auto& [file, text] : readSources()) {
        for (std::sregex_iterator it(text.begin(), text.end(), designName), end; it != end; ++it) {
            expectOpener(QString::fromStdString((*it)[2].str()), file + "'s " + (*it)[1].str());
            ++names;
        }
    }
    // The Physical and Organisational wizards' steps, New dialogs and Duplicates windows.
    EXPECT_GE(names, 15) << "the designs are no longer where this test looks for them";
}

TEST_F(WindowNames, passedToTheOpeningCallsHaveOpeners) {
    // What a call may pass besides a literal or a constant of its file: a name that one of the tables
    // above holds, or a parameter that carries one on.
    const std::set<std::string> fromTables = {"windowName",
                                              "next",
                                              "firstStep",
                                              "stepWindow",
                                              "m_design.nextWindow",
                                              "m_design.backWindow",
                                              "m_design.duplicatesWindow",
                                              "m_design.allocationWindow",
                                              "missingElements::stepForOption(selectedOption())"};
    int literals = 0;
    for (const auto& [file, text] : readSources()) {
        if (file.rfind("platform/wizard.", 0) == 0)
            continue;
        const std::map<std::string, std::string> constants = constantsOf(text);
        for (const OpeningCall& call : openingCalls(text)) {
            const std::string where = file + "'s " + call.function;
            // The literals and the file's constants that the argument names, a choice between two
            // included.
            std::vector<std::string> names;
            for (std::sregex_iterator it(call.argument.begin(), call.argument.end(), literal), end; it != end;
                 ++it)
                names.push_back((*it)[1].str());
            for (std::sregex_iterator it(call.argument.begin(), call.argument.end(), identifier), end;
                 it != end; ++it) {
                if (const auto constant = constants.find(it->str()); constant != constants.end())
                    names.push_back(constant->second);
            }
            if (names.empty()) {
                EXPECT_TRUE(fromTables.count(call.argument))
                    << where << " opens a window by " << call.argument << ", which this test does not read";
            }
            for (const std::string& name : names) {
                expectOpener(QString::fromStdString(name), where);
                ++literals;
            }
        }
    }
    EXPECT_GE(literals, 6) << "the calls are no longer where this test looks for them";
}

TEST_F(WindowNames, registeredUnderALiteralAreTheNamesOfTheirWindows) {
    // A window registered under a name of its own: the window's file, named after the window, gives it
    // that name too.
    const std::map<std::string, std::string> files = readSources();
    const std::string& wiring = files.at("app/wiring.cpp");
    static const std::regex registered(R"re(setOpener\(\s*QStringLiteral\("([^"]*)"\))re");
    for (std::sregex_iterator it(wiring.begin(), wiring.end(), registered), end; it != end; ++it) {
        const std::string name = (*it)[1].str();
        bool named = false;
        for (const auto& [file, text] : files) {
            if (fs::path(file).filename() == name + ".cpp" &&
                text.find("QStringLiteral(\"" + name + "\")") != std::string::npos)
                named = true;
        }
        EXPECT_TRUE(named) << "the wiring registers " << name << ", which is no window's name";
    }
}

} // namespace
