// GIF through giflib: the first frame only. The picture is the frame's own
// rectangle: the logical screen around it holds no pixels, and a few bytes
// may claim a screen of 65535 x 65535, so only what the frame needs is
// allocated, after its header has been checked.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "iconfile/decode.h"
#include "iconfile/probe.h"

namespace gw::iconfile {
namespace {

struct Source {
    ByteSpan data;
    std::size_t pos = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
    auto* src = static_cast<Source*>(gif->UserData);
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), src->data.size() - src->pos);
    std::memcpy(out, src->data.data() + src->pos, n);
    src->pos += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

std::string GifMessage(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "error " + std::to_string(code);
}

// giflib's error `code` as an Error: reads past the end (the screen
// descriptor is read right after the signature) mean a file cut short. A
// read at the end of the data in some places fails without a code (0).
Error GifError(const char* field, int code) {
    if (code == 0) return MakeError(ErrorKind::CutShort, field, "the data ends too early");
    const bool cutShort = code == D_GIF_ERR_READ_FAILED || code == D_GIF_ERR_EOF_TOO_SOON ||
                          code == D_GIF_ERR_NO_SCRN_DSCR;
    return MakeError(cutShort ? ErrorKind::CutShort : ErrorKind::Damaged, field, GifMessage(code));
}

}  // namespace

Result<Picture> DecodeGif(ByteSpan data, const DecodeLimits& limits) {
    if (Result<PictureProbe> probe = ProbeGif(data, limits); !probe) return probe.error();
    Source source{data};
    int openError = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, ReadBytes, &openError));
    if (!gif) return GifError("GIF header", openError);

    int transparentIndex = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return GifError("GIF data", gif->Error);
        if (type == TERMINATE_RECORD_TYPE) return MakeError("GIF data", "the file holds no image");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
                return GifError("GIF extension", gif->Error);
            }
            if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4 && (block[1] & 1) != 0) {
                transparentIndex = block[4];
            }
            while (block != nullptr) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    return GifError("GIF extension", gif->Error);
                }
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return GifError("GIF image descriptor", gif->Error);
        break;
    }

    const GifImageDesc& frame = gif->Image;
    if (Status s = CheckDimensions(frame.Width, frame.Height, limits, "GIF frame"); !s) return s.error();
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (map == nullptr) return MakeError("GIF colour table", "the image has neither a local nor a global colour table");

    Picture picture;
    picture.format = PictureFormat::Gif;
    picture.bitCount = map->BitsPerPixel;
    picture.image = core::Image(frame.Width, frame.Height);
    const std::size_t cw = static_cast<std::size_t>(frame.Width);
    picture.mask.assign(cw * static_cast<std::size_t>(frame.Height), 1);

    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    const auto storeRow = [&](int row) {
        const std::size_t y = static_cast<std::size_t>(row);
        for (int x = 0; x < frame.Width; ++x) {
            const int index = line[static_cast<std::size_t>(x)];
            const std::size_t i = y * cw + static_cast<std::size_t>(x);
            if (index == transparentIndex) continue;  // stays transparent, black
            const GifColorType c = index < map->ColorCount ? map->Colors[index] : GifColorType{0, 0, 0};
            picture.image.data()[i] = core::Rgb(c.Red, c.Green, c.Blue);
            picture.mask[i] = 0;
        }
    };
    // Interlaced frames store every 8th row from 0, every 8th from 4, every 4th from 2, then every 2nd from 1.
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? kStart[pass] : 0;
        const int step = frame.Interlace ? kStep[pass] : 1;
        for (int row = start; row < frame.Height; row += step) {
            if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) {
                return GifError("GIF image data", gif->Error);
            }
            storeRow(row);
        }
    }
    return picture;
}

}  // namespace gw::iconfile
