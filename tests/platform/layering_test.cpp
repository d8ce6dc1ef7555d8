// The layers of the sources hold: a file includes only from its own layer or below, and no include
// leads back to the file it started from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = fs::path(TAVIK_SOURCE_DIR) / "src";

// The rank of each top-level folder of src: lower layers first. The pieces both Viewpoint kinds share
// stand below the features; the Viewpoint and report features share one layer.
constexpr int sharedViewpointLayer = 4;
constexpr int featureLayer = 5;

int layerOf(const std::string& folder) {
    static const std::map<std::string, int> ranks = {
        {"base", 0},
        {"settings", 1},
        {"platform", 2},
        {"data", 3},
        {"viewpointWizard", sharedViewpointLayer},
        {"functional", featureLayer},
        {"physical", featureLayer},
        {"organisational", featureLayer},
        {"reports", featureLayer},
        {"shell", 6},
        {"app", 7},
    };
    const auto it = ranks.find(folder);
    return it == ranks.end() ? -1 : it->second;
}

std::string topFolder(const std::string& relative) {
    return relative.substr(0, relative.find('/'));
}

// Every source and header below src, by its path relative to src, with the project headers it
// includes.
std::map<std::string, std::vector<std::string>> readIncludes() {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::map<std::string, std::vector<std::string>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const std::string relative = fs::relative(entry.path(), sourceRoot).generic_string();
        std::vector<std::string>& includes = files[relative];
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, include) && fs::exists(sourceRoot / match[1].str()))
                includes.push_back(match[1].str());
        }
    }
    return files;
}

TEST(Layering, everyFolderHasALayer) {
    for (const auto& [file, includes] : readIncludes())
        EXPECT_GE(layerOf(topFolder(file)), 0) << file << " stands in a folder without a layer";
}

TEST(Layering, noFileIncludesFromAHigherLayer) {
    for (const auto& [file, includes] : readIncludes()) {
        for (const std::string& included : includes)
            EXPECT_LE(layerOf(topFolder(included)), layerOf(topFolder(file)))
                << file << " includes " << included;
    }
}

TEST(Layering, theViewpointKindsDoNotReachIntoEachOther) {
    // The Physical and Organisational Viewpoints rest on the first half through the data layer only;
    // both configure the shared pieces, which know neither kind; the reports call the data layer.
    const std::map<std::string, std::set<std::string>> allowed = {
        {"functional", {"functional"}},
        {"viewpointWizard", {"viewpointWizard"}},
        {"physical", {"physical", "viewpointWizard"}},
        {"organisational", {"organisational", "viewpointWizard"}},
        {"reports", {"reports"}},
    };
    for (const auto& [file, includes] : readIncludes()) {
        const auto rule = allowed.find(topFolder(file));
        if (rule == allowed.end())
            continue;
        for (const std::string& included : includes) {
            const std::string folder = topFolder(included);
            if (layerOf(folder) == sharedViewpointLayer || layerOf(folder) == featureLayer) {
                EXPECT_TRUE(rule->second.count(folder)) << file << " includes " << included;
            }
        }
    }
}

TEST(Layering, noIncludeLeadsBackToItsFile) {
    const auto files = readIncludes();
    // Depth-first search with the three colours: a grey file met again closes a loop.
    enum class Colour { White, Grey, Black };
    std::map<std::string, Colour> colour;
    std::vector<std::string> path;
    std::vector<std::string> loops;
    std::function<void(const std::string&)> visit = [&](const std::string& file) {
        colour[file] = Colour::Grey;
        path.push_back(file);
        const auto it = files.find(file);
        if (it != files.end()) {
            for (const std::string& included : it->second) {
                if (colour[included] == Colour::Grey) {
                    std::string loop;
                    for (auto p = std::find(path.begin(), path.end(), included); p != path.end(); ++p)
                        loop += *p + " -> ";
                    loops.push_back(loop + included);
                } else if (colour[included] == Colour::White) {
                    visit(included);
                }
            }
        }
        path.pop_back();
        colour[file] = Colour::Black;
    };
    for (const auto& [file, includes] : files) {
        if (colour[file] == Colour::White)
            visit(file);
    }
    EXPECT_TRUE(loops.empty()) << loops.front();
}

TEST(Layering, noWindowOfAFeatureIncludesTheMainWindow) {
    for (const auto& [file, includes] : readIncludes()) {
        const int layer = layerOf(topFolder(file));
        if (layer != sharedViewpointLayer && layer != featureLayer)
            continue;
        for (const std::string& included : includes)
            EXPECT_NE(included, "shell/frmMain.h") << file;
    }
}

TEST(Layering, theRichTextKnowsNoFeature) {
    // The text runs and their renderer draw what a feature hands them; the features include them,
    // never the other way round.
    const std::string richText = "functional/richText/";
    for (const auto& [file, includes] : readIncludes()) {
        if (file.rfind(richText, 0) != 0)
            continue;
        for (const std::string& included : includes) {
            if (included.rfind("functional/", 0) == 0) {
                EXPECT_EQ(included.rfind(richText, 0), 0u) << file << " includes " << included;
            }
        }
    }
}

TEST(Layering, theSubFoldersOfAFolderIncludeEachOtherWithoutALoop) {
    // Within a top folder, each sub-folder is a piece: the pieces may build on each other, never
    // round in a circle, so that each can be read and changed from the ones below it.
    std::map<std::string, std::set<std::string>> arrows;
    const auto subFolder = [](const std::string& file) {
        const std::size_t first = file.find('/');
        const std::size_t second = file.find('/', first + 1);
        return second == std::string::npos ? std::string() : file.substr(0, second);
    };
    for (const auto& [file, includes] : readIncludes()) {
        const std::string from = subFolder(file);
        for (const std::string& included : includes) {
            const std::string to = subFolder(included);
            if (!from.empty() && !to.empty() && from != to && topFolder(from) == topFolder(to))
                arrows[from].insert(to);
        }
    }
    enum class Colour { White, Grey, Black };
    std::map<std::string, Colour> colour;
    std::vector<std::string> path;
    std::vector<std::string> loops;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        colour[folder] = Colour::Grey;
        path.push_back(folder);
        for (const std::string& next : arrows[folder]) {
            if (colour[next] == Colour::Grey) {
                std::string loop;
                for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p)
                    loop += *p + " -> ";
                loops.push_back(loop + next);
            } else if (colour[next] == Colour::White) {
                visit(next);
            }
        }
        path.pop_back();
        colour[folder] = Colour::Black;
    };
    for (const auto& [folder, targets] : std::map(arrows)) {
        if (colour[folder] == Colour::White)
            visit(folder);
    }
    EXPECT_TRUE(loops.empty()) << loops.front();
}

} // namespace
