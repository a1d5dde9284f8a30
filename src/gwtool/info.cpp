#include <cstdio>

#include "gwtool/commands.h"
#include "gwtool/extract.h"
#include "iconfile/file_info.h"
#include "iconfile/read_file.h"
#include "peicon/pe_file.h"

namespace gw::gwtool {

int RunInfo(const std::string& file) {
    using namespace iconfile;
    Result<Bytes> data = ReadWholeFile(file);
    if (!data) return ReportBadInput(file, data.error().message());
    if (peicon::LooksLikePe(data.value())) return RunProgramInfo(file, data.value());
    Result<std::vector<ImageInfo>> infos = DescribePictureFile(data.value(), file);
    if (!infos) return ReportBadInput(file, infos.error().message());
    for (const ImageInfo& info : infos.value()) std::printf("%s\n", FormatImageInfo(info).c_str());
    return kExitOk;
}

}  // namespace gw::gwtool
