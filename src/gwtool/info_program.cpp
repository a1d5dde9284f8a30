/*
 * Prints a program's PE kind and then its icon groups, one line each, after parsing the headers
 * and reading the group directories. A failure at either step is reported under the label, and its
 * exit code is returned.
 */
#include <cstdio>
#include <string>

#include "core/terminal_text.h"
#include "gwtool/command.h"
#include "gwtool/program_info.h"
#include "peicon/icon_groups.h"

namespace gw::gwtool {

// One line for the program, then one per icon group:
//   program PE32+, 2 icon groups
//   icon group 1, name APPICON: 16x16 (8 bits), 48x48 (32 bits, PNG)
//   icon group 2, number 101: 32x32 (32 bits)
int PrintProgramInfo(const std::string& label, const std::string& prefix, const peicon::ProgramBytes& data) {
    using namespace peicon;
    Result<PeFile> pe = PeFile::Parse(data);
    if (!pe) return ReportFailure(label, pe.error().message());
    Result<std::vector<IconGroup>> groups = ReadIconGroups(pe.value());
    if (!groups) return ReportFailure(label, groups.error().message());
    const std::size_t count = groups->size();
    // The wording follows the count: 0 gives 'no icon group', 1 gives '1 icon group' and 3 gives
    // '3 icon groups'.
    std::printf(
        "%sprogram %s, %s\n", prefix.c_str(), pe->pe32Plus() ? "PE32+" : "PE32",
        count == 0 ? "no icon group" : (std::to_string(count) + (count == 1 ? " icon group" : " icon groups")).c_str());
    for (std::size_t i = 0; i < count; ++i) {
        const IconGroup& group = groups.value()[i];
        // Groups are numbered from 1 in the order ReadIconGroups returns them; the name comes from
        // the file, so it is escaped before printing.
        std::string line = prefix + "icon group " + std::to_string(i + 1) + (group.name.named ? ", name " : ", number ") +
                           core::EscapeForTerminal(group.name.text()) + ":";
        for (std::size_t k = 0; k < group.images.size(); ++k) {
            const IconImage& image = group.images[k];
            // The first image follows the colon after a space and later ones follow ', '; a group
            // with no images leaves the line ending at the colon.
            line += (k == 0 ? " " : ", ") + std::to_string(image.width) + "x" + std::to_string(image.height) + " (" +
                    std::to_string(image.bitCount) + " bits" + (image.png ? ", PNG)" : ")");
        }
        std::printf("%s\n", line.c_str());
    }
    return kExitOk;
}

}  // namespace gw::gwtool
