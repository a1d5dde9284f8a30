// gwtool windows-scheme DIR THEME_DIR: a Linux pointer theme as a Windows
// pointer scheme, a .cur or .ani file per Windows role and the install.inf
// that installs them.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "anicursor/cursor_scheme.h"
#include "anicursor/folder_stage.h"
#include "anicursor/windows_pointer.h"
#include "core/file_read.h"
#include "gwtool/command.h"

namespace gw::gwtool {
namespace {

namespace fs = std::filesystem;

// The Name= of the theme's index.theme; empty when there is none.
std::string ThemeIndexName(const fs::path& themeDir) {
    // The read is capped at 1 << 16 = 65536 bytes. Any failed read yields the empty name, and the
    // caller then falls back to the folder's name.
    iconfile::Result<iconfile::Bytes> index = core::ReadWholeFile(themeDir / "index.theme", std::uint64_t{1} << 16);
    if (!index) return {};
    const std::string text(index->begin(), index->end());
    std::size_t start = 0;
    // Splits the text on '\n' by hand; the first line that begins with "Name=" wins. For
    // "Name=Glass\r\n" the '\r' is dropped and "Glass" is returned.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // rfind with position 0 only tests for the prefix; substr(5) skips the five characters of
        // "Name=".
        if (line.rfind("Name=", 0) == 0) return line.substr(5);
    }
    return {};
}

// Closes the scheme folder's descriptor at the end of the run.
struct SchemeFolder {
    // -1 means nothing was opened. Once run stores the opened descriptor here, every return path
    // after it closes it through the destructor.
    int fd = -1;
    ~SchemeFolder() {
        if (fd >= 0) ::close(fd);
    }
};

class WindowsSchemeCommand : public Command {
public:
    const char* name() const override { return "windows-scheme"; }
    const char* summary() const override { return "Make a Windows pointer scheme of a Linux pointer theme"; }
    const char* details() const override {
        return "Reads the pointer theme THEME_DIR (its cursors/ folder; links are followed only within\n"
               "it) and writes into DIR, for each Windows role the theme has a pointer for, ROLE.cur (a\n"
               "still pointer: every size up to 256 pixels, 32 bits, hot spots kept) or ROLE.ani (an\n"
               "animated one: a frame a step, played at the mean delay), and install.inf, which Windows'\n"
               "Install (right-click) copies to Cursors\\NAME and lists as the scheme NAME. Roles, by the\n"
               "theme's name for them: pointer (Arrow) default, help help, work (AppStarting) progress,\n"
               "busy (Wait) wait, cross crosshair, text text, unavailable (No) not-allowed, vert ns-resize,\n"
               "horz ew-resize, dgn1 nwse-resize, dgn2 nesw-resize, move move, link (Hand) pointer, each\n"
               "also found by its other names. NAME is --name, else the theme's Name=, else THEME_DIR's\n"
               "name. Every file is made before any is written; they all appear together or none.";
    }

    void declare(CLI::App& sub) override {
        sub.add_option("DIR", dir_, "The folder the scheme's files are written into")->required();
        sub.add_option("THEME_DIR", themeDir_, "The pointer theme's folder (the one holding cursors/)")->required();
        sub.add_option("--name", name_, "The scheme's name as Windows lists it");
    }

    int run() override;

private:
    std::string dir_, themeDir_, name_;
};

// The scheme's name comes from --name, else from index.theme's Name=, else from THEME_DIR's own
// folder name.
int WindowsSchemeCommand::run() {
    using namespace iconfile;
    anicursor::CursorScheme scheme;
    scheme.name = !name_.empty() ? name_ : ThemeIndexName(themeDir_);
    if (scheme.name.empty()) {
        // "themes/Glass/" and "." name their folder too.
        fs::path folder = fs::absolute(themeDir_).lexically_normal();
        if (!folder.has_filename()) folder = folder.parent_path();
        scheme.name = folder.filename().string();
    }
    // Every pointer is read and converted before anything is written.
    std::vector<std::pair<std::string, Bytes>> files;
    // A Windows role with no theme role has no Linux pointer to come from and is left out of the
    // scheme. Otherwise the theme is searched by the first of its theme names.
    for (const anicursor::WindowsCursorRole& role : anicursor::WindowsCursorRoles()) {
        if (role.themeRoles.empty()) continue;
        const anicursor::CursorRole* themeRole = anicursor::FindCursorRole(role.themeRoles.front());
        // A failed read stops the whole run. An empty optional only means the theme lacks this
        // pointer, and the role is skipped.
        Result<std::optional<Bytes>> xcursor = anicursor::ReadThemePointer(themeDir_, *themeRole);
        if (!xcursor) return ReportFailure(xcursor.error().field, xcursor.error().reason);
        if (!xcursor->has_value()) continue;
        Result<anicursor::WindowsPointerFile> pointer = anicursor::WindowsPointerFromXcursor(*xcursor.value());
        if (!pointer) {
            return ReportFailure((fs::path(themeDir_) / "cursors" / std::string(themeRole->name)).string(),
                                 pointer.error().message());
        }
        // The converter decides the kind, so a still pointer gives e.g. "pointer.cur" and an
        // animated one "busy.ani".
        const std::string fileName = std::string(role.schemeKey) + (pointer->animated ? ".ani" : ".cur");
        scheme.entries.push_back({&role, fileName});
        files.emplace_back(fileName, std::move(pointer->bytes));
    }
    // An install.inf with no pointer entries would install nothing, so the run fails instead.
    if (files.empty()) return ReportFailure(themeDir_, "the theme has a pointer for no Windows role");
    // The inf is built after the loop, so it names exactly the files collected. It is staged last,
    // with the pointers.
    const std::string inf = anicursor::CursorSchemeInfText(scheme);
    files.emplace_back("install.inf", Bytes(inf.begin(), inf.end()));

    // Passing ec makes the filesystem calls report errors rather than throw; exists then counts as
    // false.
    std::error_code ec;
    if (fs::exists(dir_, ec) && !fs::is_directory(dir_, ec)) return ReportFailure(dir_, "is not a folder");
    if (!fs::exists(dir_, ec) && !fs::create_directories(dir_, ec)) {
        return ReportFailure(dir_, "cannot create the folder: " + ec.message());
    }
    // O_DIRECTORY makes the open fail if the path is not a folder by now, even though it was
    // checked above.
    SchemeFolder folder{::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0) return ReportFailure(dir_, "cannot open the folder");
    // The stage is given the descriptor for the writes and the path for messages. Files added to
    // it only appear at commit, so a failing addFile leaves DIR without any of the new files.
    anicursor::FolderStage stage(folder.fd, dir_);
    for (const auto& [fileName, bytes] : files) {
        if (Status s = stage.addFile(fileName, bytes, 0644); !s) return ReportFailure(s.error().field, s.error().reason);
    }
    if (Status s = stage.commit(); !s) return ReportFailure(s.error().field, s.error().reason);
    return kExitOk;
}

}  // namespace

std::unique_ptr<Command> MakeWindowsSchemeCommand() { return std::make_unique<WindowsSchemeCommand>(); }

}  // namespace gw::gwtool
