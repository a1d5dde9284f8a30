// Reads the source tree (GW_SOURCE_DIR) and checks two rules of
// docs/ARCHITECTURE.md that the compiler cannot see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The parts of the main window: each is handed what it needs and reaches the
// others only through the session or through signals the window connects.
const std::vector<std::string> kParts = {
    "Canvas",       "ToolBox",      "PalettePanel",    "StatusReadouts", "FileCommands",    "ExtractCommand",
    "RecentFiles",  "EditCommands", "EffectsCommands", "HelpCommands",   "IconSizeCommand", "LanguageMenu",
    "AnimatedCursorCommands"};

}  // namespace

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
