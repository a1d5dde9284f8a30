// Runs a fuzz target once over files and folders of inputs, without
// libFuzzer, so every input ever kept in the corpus stays a test.
//   replay FILE_OR_FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Supplied by the fuzz target linked into the same program; replay calls it directly, once per
// input, and ignores its return value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Returns false only when the file cannot be opened; an empty file runs the target with size 0.
bool RunFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(data.data(), data.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
            // Sorted so inputs run in the same order every time, whatever order the directory walk
            // yields.
            std::sort(files.begin(), files.end());
            for (const auto& f : files) {
                // RunFile comes first so it still runs after an earlier failure; ok && RunFile
                // would skip the rest.
                ok = RunFile(f) && ok;
                ++count;
            }
        } else {
            ok = RunFile(arg) && ok;
            ++count;
        }
    }
    std::printf("replayed %d inputs\n", count);
    // Fails also when nothing ran, e.g. for a folder holding no files.
    return ok && count > 0 ? 0 : 1;
}
