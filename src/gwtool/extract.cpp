#include "gwtool/extract.h"

#include <string>
#include <utility>
#include <vector>

#include "core/color.h"
#include "gwtool/commands.h"
#include "iconfile/atomic_write.h"
#include "iconfile/read_file.h"
#include "iconfile/write_icon.h"
#include "peicon/best_fit.h"
#include "peicon/group_icon_file.h"

namespace gw::gwtool {
namespace {

// The size of the icon the editor takes from a file.
constexpr int kExtractedSide = 32;

using Output = std::pair<std::string, iconfile::Bytes>;

int WriteAll(const std::vector<Output>& outputs) {
    for (const auto& [path, bytes] : outputs) {
        if (iconfile::Status s = iconfile::WriteFileAtomically(path, bytes); !s)
            return ReportBadInput(path, s.error().message());
    }
    return kExitOk;
}

int ExtractGroups(const ExtractOptions& o, const peicon::PeFile& pe) {
    using namespace peicon;
    Result<std::vector<IconGroup>> groups = ReadIconGroups(pe);
    if (!groups) return ReportBadInput(o.input, groups.error().message());
    if (groups->empty()) return ReportBadInput(o.input, "the program holds no icon group");
    const int count = static_cast<int>(groups->size());
    if (o.group && *o.group > count) {
        return ReportBadInput(o.input, "--group " + std::to_string(*o.group) + " asked of " + std::to_string(count) +
                                           " icon group" + (count == 1 ? "" : "s"));
    }
    // Everything is encoded before anything is written.
    std::vector<Output> outputs;
    for (int i = 0; i < count; ++i) {
        if (o.group && i + 1 != *o.group) continue;
        Result<Bytes> bytes = IconFileOfGroup(groups.value()[static_cast<std::size_t>(i)]);
        if (!bytes) return ReportBadInput(o.input, bytes.error().message());
        const bool numbered = o.allGroups && count > 1;
        outputs.emplace_back(numbered ? NumberedOutput(o.output, i + 1) : o.output, std::move(bytes).value());
    }
    return WriteAll(outputs);
}

}  // namespace

int RunExtract(const ExtractOptions& o) {
    using namespace iconfile;
    Result<Bytes> input = ReadWholeFile(o.input);
    if (!input) return ReportBadInput(o.input, input.error().message());
    if (!peicon::LooksLikePe(input.value())) {
        return ReportBadInput(o.input,
                              "not a Windows program or library; gwtool extracts icons from those only "
                              "(use convert for pictures)");
    }
    Result<peicon::PeFile> pe = peicon::PeFile::Parse(input.value());
    if (!pe) return ReportBadInput(o.input, pe.error().message());
    if (o.group || o.allGroups) return ExtractGroups(o, pe.value());

    Result<Picture> picture = peicon::ProgramIcon(input.value(), kExtractedSide);
    if (!picture) return ReportBadInput(o.input, picture.error().message());
    // As the editor takes it: drawn over the transparent colour, then encoded.
    const core::Color transparent = core::kDefaultTransparent;
    Result<Bytes> encoded = WriteIconFile(ComposeOver(picture.value(), transparent), transparent, o.depth);
    if (!encoded) return ReportBadInput(o.input, encoded.error().message());
    return WriteAll({{o.output, std::move(encoded).value()}});
}

}  // namespace gw::gwtool
