// Commands that write several files (unpack, extract --all-groups) write them
// as one: a failure in the middle leaves none of the new files, the old ones
// as they were, and no temporary file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "iconfile/test_support.h"
#include "iconfile/tool_runner.h"
#include "iconfile/write_icon_set.h"

namespace gw::iconfile {
namespace {

namespace fs = std::filesystem;

// Every file under `folder` with its content; folders as "<folder>".
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).string();
        if (e.is_directory()) {
            out[name] = "<folder>";
        } else {
            const Bytes bytes = test::ReadFile(e.path().string());
            out[name] = std::string(bytes.begin(), bytes.end());
        }
    }
    return out;
}

// Ten images; the sixth is noise whose PNG is far larger than the others.
Bytes TenImageIcon() {
    std::vector<IconSetImage> images;
    for (int i = 0; i < 10; ++i) {
        const int side = i == 5 ? 64 : 16 + i;
        RgbaImage pixels(side, side);
        unsigned seed = 12345;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                seed = seed * 1103515245u + 12345u;
                pixels.at(x, y) = i == 5 ? MakeRgba(core::Rgb(seed >> 8, seed >> 16, seed >> 24), (seed >> 4) & 255)
                                         : MakeRgba(core::Rgb(10 * i, 20, 30), 255);
            }
        }
        images.emplace_back(std::move(pixels));
    }
    return WriteIconSet(images).value();
}

struct BatchFailureCase {
    const char* what;
    const char* setup;    // shell commands run in the test folder first
    const char* command;  // gwtool's arguments
    const char* message;  // in the error output
};

TEST(GwtoolOutputBatch, AFailureInTheMiddleLeavesNoneOfTheNewFiles) {
    const std::string tool = test::GwtoolPath();
    if (tool.empty()) GTEST_SKIP() << "GWTOOL does not name the gwtool program";
    const char* programs = std::getenv("GW_PE_PROGRAMS");
    const std::string prog64 = programs ? std::string(programs) + "/prog64.exe" : "";
    const BatchFailureCase cases[] = {
        {"a folder at the sixth image's name", "mkdir -p out/ten-6-64x64-32bit.png/inside",
         "unpack ten.ico out", "is a folder"},
        // Ignored signals stay ignored in the program, so the size limit makes its write fail.
        {"the sixth image's write fails", "trap '' XFSZ; ulimit -f 2", "unpack ten.ico out", "cannot write"},
        {"a folder at the second group's name", "mkdir -p out/g-2.ico/inside",
         "extract 'PROG64' out/g.ico --all-groups", "is a folder"},
    };
    for (const BatchFailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.command).find("PROG64") != std::string::npos && !fs::exists(prog64)) continue;
        test::TempDir dir;
        test::WriteFile(dir.path("ten.ico"), TenImageIcon());
        fs::create_directory(dir.path("out"));
        // Files already there: one the batch would replace, one it leaves alone.
        test::WriteFile(dir.path("out/ten-1-16x16-32bit.png"), Bytes(3, 7));
        test::WriteFile(dir.path("out/g-1.ico"), Bytes(3, 8));
        test::WriteFile(dir.path("out/other.txt"), Bytes(2, 9));
        ASSERT_EQ(test::RunShell(c.setup, dir.dir()).exitCode, 0);
        const auto before = FolderContents(dir.path("out"));

        std::string command = c.command;
        if (const std::size_t at = command.find("PROG64"); at != std::string::npos) command.replace(at, 6, prog64);
        // The limit of the setup applies to the program only: the same shell runs both.
        const test::Outcome o = test::RunShell(std::string(c.setup) + "; '" + tool + "' " + command, dir.dir());
        EXPECT_EQ(o.exitCode, 1);
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_EQ(FolderContents(dir.path("out")), before);
    }
}

}  // namespace
}  // namespace gw::iconfile
