// Reads the source tree (GW_SOURCE_DIR) and checks rules of
// docs/ARCHITECTURE.md that the compiler cannot see: the layers of the
// libraries, the parts of the main window, the older design's names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path SourceDir() {
    const char* root = std::getenv("GW_SOURCE_DIR");
    return root ? fs::path(root) : fs::path();
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every C++ file below `folder`, relative to the source root.
std::vector<fs::path> CppFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path root = SourceDir();
    for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::end(it); it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(fs::relative(it->path(), root));
    }
    return files;
}

// The text with string and character literals emptied and comments removed,
// so only code is left.
std::string CodeOnly(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (c == '"' || c == '\'') {
            out += c;
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// The folders of src, bottom up. A folder includes headers of its own and of
// the folders it uses, each on a lower layer: nothing below knows what is
// built on it. "gw" is the generated gw/project_info.h (gw_project_info).
struct Layer {
    std::string folder;
    int level;
    std::vector<std::string> uses;
};
const std::vector<Layer> kLayers = {
    {"core", 0, {}},
    {"gw", 0, {}},
    {"iconfile", 1, {"core"}},
    {"effects", 1, {"core"}},
    {"import", 1, {"core"}},
    {"settings", 1, {"core", "gw"}},
    {"language", 2, {"core", "iconfile"}},  // the file types' names in its error texts
    {"peicon", 3, {"core", "iconfile"}},
    {"anicursor", 3, {"core", "iconfile"}},
    {"tools", 3, {"core", "effects", "iconfile"}},
    {"gwtool", 4, {"core", "gw", "iconfile", "import", "peicon", "anicursor"}},
    {"platform", 4, {"core", "gw", "iconfile", "language", "settings", "peicon", "anicursor", "tools"}},
    {"app", 5, {"core", "gw", "effects", "iconfile", "import", "language", "settings", "anicursor", "tools", "platform"}},
};

const Layer* LayerOf(const std::string& folder) {
    for (const Layer& layer : kLayers)
        if (layer.folder == folder) return &layer;
    return nullptr;
}

// The folder of every project include ("folder/name.h") of a file, with its line number.
std::vector<std::pair<int, std::string>> IncludedFolders(const std::string& text) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/[^"]*")");
    std::vector<std::pair<int, std::string>> folders;
    std::istringstream lines(text);
    std::string line;
    std::smatch match;
    for (int number = 1; std::getline(lines, line); ++number)
        if (std::regex_search(line, match, kInclude)) folders.emplace_back(number, match[1].str());
    return folders;
}

// The libraries a folder's CMakeLists.txt links, as folder names: gw_core is
// "core", gw_project_info is "gw".
std::set<std::string> LinkedFolders(const std::string& cmakeText) {
    std::set<std::string> folders;
    for (const Layer& layer : kLayers) {
        const std::string library = layer.folder == "gw" ? "gw_project_info" : "gw_" + layer.folder;
        if (std::regex_search(cmakeText, std::regex("(^|[^A-Za-z0-9_])" + library + "([^A-Za-z0-9_]|$)")))
            folders.insert(layer.folder);
    }
    return folders;
}

// The parts of the main window: each is handed what it needs and reaches the
// others only through the session or through signals the window connects.
const std::vector<std::string> kParts = {
    "Canvas",       "ToolBox",      "PalettePanel",    "StatusReadouts", "FileCommands",    "ExtractCommand",
    "RecentFiles",  "EditCommands", "EffectsCommands", "HelpCommands",   "IconSizeCommand", "LanguageMenu",
    "AnimatedCursorCommands"};

}  // namespace

TEST(Architecture, TheLayerTableOnlyRunsDown) {
    for (const Layer& layer : kLayers) {
        for (const std::string& used : layer.uses) {
            const Layer* below = LayerOf(used);
            ASSERT_NE(below, nullptr) << layer.folder << " uses " << used << ", which has no layer";
            EXPECT_LT(below->level, layer.level) << layer.folder << " uses " << used << " on its own layer or above";
        }
    }
}

TEST(Architecture, EveryIncludeFollowsTheLayerTable) {
    ASSERT_FALSE(SourceDir().empty()) << "GW_SOURCE_DIR is not set";
    std::size_t folders = 0;
    for (const auto& entry : fs::directory_iterator(SourceDir() / "src")) {
        if (!entry.is_directory()) continue;
        ++folders;
        const std::string folder = entry.path().filename().string();
        const Layer* layer = LayerOf(folder);
        ASSERT_NE(layer, nullptr) << "src/" << folder << " has no row in the layer table";
        for (const fs::path& file : CppFiles(fs::path("src") / folder)) {
            for (const auto& [line, included] : IncludedFolders(ReadFile(SourceDir() / file))) {
                if (included == folder) continue;
                EXPECT_NE(std::find(layer->uses.begin(), layer->uses.end(), included), layer->uses.end())
                    << file.string() << ":" << line << " includes \"" << included << "/...\", which " << folder
                    << " may not use";
            }
        }
    }
    EXPECT_GE(folders, kLayers.size() - 1);  // every row but gw, which is generated
}

TEST(Architecture, EachLibraryLinksExactlyTheLibrariesItIncludes) {
    for (const Layer& layer : kLayers) {
        const fs::path cmake = SourceDir() / "src" / layer.folder / "CMakeLists.txt";
        if (!fs::exists(cmake)) continue;  // gw: generated by cmake/ProjectInfo.cmake
        std::set<std::string> included;
        for (const fs::path& file : CppFiles(fs::path("src") / layer.folder))
            for (const auto& [line, folder] : IncludedFolders(ReadFile(SourceDir() / file)))
                if (folder != layer.folder) included.insert(folder);
        std::set<std::string> linked = LinkedFolders(ReadFile(cmake));
        linked.erase(layer.folder);
        const auto list = [](const std::set<std::string>& s) {
            std::string text;
            for (const std::string& f : s) text += " " + f;
            return text;
        };
        EXPECT_EQ(linked, included) << "src/" << layer.folder << "/CMakeLists.txt links" << list(linked)
                                    << " but its files include" << list(included);
    }
}

TEST(Architecture, PartsDoNotIncludeEachOther) {
    ASSERT_FALSE(SourceDir().empty()) << "GW_SOURCE_DIR is not set";
    const auto files = CppFiles("src/app");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string stem = file.stem().string();
        if (stem.rfind("MainWindow", 0) == 0) continue;  // the window wires the parts
        const std::string text = ReadFile(SourceDir() / file);
        for (const std::string& part : kParts) {
            if (stem.rfind(part, 0) == 0) continue;  // the part's own files: Part.cpp, PartMore.cpp
            EXPECT_EQ(text.find("#include \"app/" + part + ".h\""), std::string::npos)
                << file.string() << " includes the part " << part;
        }
    }
}

TEST(Architecture, TheOlderDesignsNamesAreDataOnly) {
    // Window and control names of the older design stay as objectNames,
    // language-file sections and keys, never as C++ names.
    const std::vector<std::string> oldNames = {
        "Form1",      "Form2",    "Form3",      "Form4",     "frmSize", "frmAbout",     "MyPaint",
        "RESIZE_PIX", "OPEN_FILE", "EXTRACT_FILE", "_Click", "Recnet",  "lblD_",        "Shape3_",
        "cmbBW_",     "shSelx_",  "picContainer", "picReal", "LstLang"};
    for (const char* folder : {"src", "tests", "bench", "fuzz"}) {
        for (const fs::path& file : CppFiles(folder)) {
            std::istringstream code(CodeOnly(ReadFile(SourceDir() / file)));
            std::string line;
            for (int number = 1; std::getline(code, line); ++number)
                for (const std::string& name : oldNames)
                    EXPECT_EQ(line.find(name), std::string::npos) << file.string() << ":" << number << ": " << line;
        }
    }
}
