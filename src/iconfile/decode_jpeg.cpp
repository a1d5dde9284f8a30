// JPEG through libjpeg-turbo. libjpeg reports fatal errors by longjmp, so
// the calls that may fail run in functions holding no C++ object with a
// destructor; the pixels are allocated between the two phases.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "iconfile/decode.h"
#include "iconfile/probe.h"

namespace gw::iconfile {
namespace {

// Progressive files may hold any number of scans; each costs a pass over the
// coefficients, so a small file of many empty scans could take minutes.
constexpr int kMaxScans = 500;

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct JpegDecoder {
    jpeg_decompress_struct cinfo{};
    JpegError error{};
    jpeg_progress_mgr progress{};
    bool created = false;
    ~JpegDecoder() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

[[noreturn]] void OnFatal(j_common_ptr cinfo) {
    auto* error = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings about damaged data are survivable, but a file that ends early is
// refused rather than shown with a gray lower part. The entropy decoder reads
// ahead to the end marker, so a file missing only that marker is refused too.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) OnFatal(cinfo);
}

void OnProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* error = reinterpret_cast<JpegError*>(cinfo->err);
        std::snprintf(error->message, sizeof error->message, "more than %d scans", kMaxScans);
        std::longjmp(error->jump, 1);
    }
}

// The decoder's failure as an Error: input that ends early means a file cut short.
Error DecoderError(const char* field, const JpegDecoder& d) {
    const int code = d.error.mgr.msg_code;
    const bool cutShort = code == JWRN_JPEG_EOF || code == JERR_INPUT_EMPTY || code == JERR_INPUT_EOF;
    return MakeError(cutShort ? ErrorKind::CutShort : ErrorKind::Damaged, field, d.error.message);
}

bool ReadHeader(JpegDecoder& d, ByteSpan data) {
    d.cinfo.err = jpeg_std_error(&d.error.mgr);
    d.error.mgr.error_exit = OnFatal;
    d.error.mgr.emit_message = OnMessage;
    if (setjmp(d.error.jump)) return false;
    jpeg_create_decompress(&d.cinfo);
    d.created = true;
    d.progress.progress_monitor = OnProgress;
    d.cinfo.progress = &d.progress;
    jpeg_mem_src(&d.cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.cinfo, TRUE);
    return true;
}

// Decodes into `pixels` (width x height Colors). Adobe CMYK and YCCK files
// store inverted ink values, which is what the conversion below expects.
bool DecodeRows(JpegDecoder& d, core::Color* pixels, JDIMENSION width, JDIMENSION height) {
    if (setjmp(d.error.jump)) return false;
    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_width != width || d.cinfo.output_height != height) {
        ERREXIT(&d.cinfo, JERR_IMAGE_TOO_BIG);
    }
    JSAMPARRAY cmykRow = cmyk ? (*d.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE,
                                                            width * 4, 1)
                              : nullptr;
    while (d.cinfo.output_scanline < height) {
        core::Color* dst = pixels + static_cast<std::size_t>(d.cinfo.output_scanline) * width;
        JSAMPROW row = cmyk ? cmykRow[0] : reinterpret_cast<JSAMPROW>(dst);
        if (jpeg_read_scanlines(&d.cinfo, &row, 1) != 1) ERREXIT(&d.cinfo, JERR_INPUT_EMPTY);
        for (JDIMENSION x = 0; x < width; ++x) {
            if (cmyk) {
                const unsigned k = row[4 * x + 3];
                dst[x] = core::Rgb(static_cast<int>(row[4 * x] * k / 255), static_cast<int>(row[4 * x + 1] * k / 255),
                                   static_cast<int>(row[4 * x + 2] * k / 255));
            } else {
                dst[x] &= 0x00FFFFFFu;  // drop the filler byte
            }
        }
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

// The header as libjpeg reads it, checked against the limits and against
// the data left for the image.
Result<PictureProbe> CheckedHeader(JpegDecoder& d, ByteSpan data, const DecodeLimits& limits) {
    if (!ReadHeader(d, data)) return DecoderError("JPEG header", d);
    const JDIMENSION w = d.cinfo.image_width, h = d.cinfo.image_height;
    if (Status s = CheckDimensions(w, h, limits, "JPEG header"); !s) return s.error();
    if (Status s = CheckJpegDataSize(w, h, d.cinfo.arith_code != 0, d.cinfo.src->bytes_in_buffer); !s) return s.error();
    PictureProbe probe;
    probe.format = PictureFormat::Jpeg;
    probe.width = static_cast<int>(w);
    probe.height = static_cast<int>(h);
    probe.bitCount = 8 * d.cinfo.num_components;
    return probe;
}

}  // namespace

Result<PictureProbe> ProbeJpeg(ByteSpan data, const DecodeLimits& limits) {
    JpegDecoder d;
    return CheckedHeader(d, data, limits);
}

Result<Picture> DecodeJpeg(ByteSpan data, const DecodeLimits& limits) {
    JpegDecoder d;
    Result<PictureProbe> probe = CheckedHeader(d, data, limits);
    if (!probe) return probe.error();
    const JDIMENSION w = d.cinfo.image_width, h = d.cinfo.image_height;
    // Progressive files keep every coefficient in memory; more than the
    // pixels themselves would take is refused rather than attempted.
    d.cinfo.mem->max_memory_to_use = static_cast<long>(std::min<std::uint64_t>(limits.maxPixels * 8, 1u << 30));
    Picture picture;
    picture.format = PictureFormat::Jpeg;
    picture.bitCount = probe->bitCount;
    picture.image = core::Image(static_cast<int>(w), static_cast<int>(h));
    if (!DecodeRows(d, picture.image.data(), w, h)) return DecoderError("JPEG data", d);
    picture.mask.assign(static_cast<std::size_t>(w) * h, 0);
    return picture;
}

}  // namespace gw::iconfile
