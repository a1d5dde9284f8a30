#include <cstdio>

#include "anicursor/ani_reader.h"
#include "gwtool/commands.h"
#include "iconfile/file_info.h"
#include "iconfile/read_file.h"

namespace gw::gwtool {

int RunInfo(const std::string& file) {
    using namespace iconfile;
    Result<Bytes> data = ReadWholeFile(file);
    if (!data) return ReportBadInput(file, data.error().message());
    if (anicursor::LooksLikeAni(data.value())) return RunAniInfo(file, data.value());
    Result<std::vector<ImageInfo>> infos = DescribePictureFile(data.value(), file);
    if (!infos) return ReportBadInput(file, infos.error().message());
    for (const ImageInfo& info : infos.value()) std::printf("%s\n", FormatImageInfo(info).c_str());
    return kExitOk;
}

}  // namespace gw::gwtool
