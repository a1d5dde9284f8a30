#include "peicon/program_bytes.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>

namespace gw::peicon {
namespace {

// Small reads (a header, a directory entry) fetch this much at once, so the
// DOS and PE headers and the section table usually take one read.
constexpr std::uint64_t kSmallestRead = 4096;
// A file asked for in more parts than this, or for more bytes together than
// it holds (a hostile file pointing its entries all over the file), is read
// whole once and served from that: the reader never holds more than twice
// the file, nor searches more than this many parts.
constexpr std::size_t kMaxParts = 256;

}  // namespace

struct ProgramBytes::FileParts {
    struct Part {
        std::uint64_t offset;
        std::size_t size;
        std::unique_ptr<std::uint8_t[]> bytes;  // not cleared first: the read fills it
    };
    explicit FileParts(core::ReadOnlyFile f) : file(std::move(f)) {}

    // The part holding [offset, offset + count), read first when none does.
    iconfile::Result<iconfile::ByteSpan> partWith(std::uint64_t offset, std::uint64_t count);

    core::ReadOnlyFile file;
    std::mutex lock;
    std::deque<Part> parts;  // a deque, so a part's bytes never move once read
    std::uint64_t bytesRead = 0;
    const Part* whole = nullptr;
};

iconfile::Result<iconfile::ByteSpan> ProgramBytes::FileParts::partWith(std::uint64_t offset, std::uint64_t count) {
    const auto within = [&](const Part& part) -> std::optional<iconfile::ByteSpan> {
        if (offset < part.offset || offset + count > part.offset + part.size) return std::nullopt;
        return iconfile::ByteSpan(part.bytes.get() + (offset - part.offset), static_cast<std::size_t>(count));
    };
    if (whole != nullptr) return *within(*whole);
    for (const Part& part : parts) {
        if (const auto span = within(part)) return *span;
    }
    const std::uint64_t size = file.size();
    std::uint64_t start = offset;
    std::uint64_t length = std::min(std::max(count, kSmallestRead), size - offset);
    const bool readWhole = parts.size() >= kMaxParts || bytesRead + length > size;
    if (readWhole) {
        start = 0;
        length = size;
    }
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[static_cast<std::size_t>(length)]);
    if (iconfile::Status ok = file.readAt(start, static_cast<std::size_t>(length), bytes.get()); !ok) return ok.error();
    bytesRead += length;
    parts.push_back({start, static_cast<std::size_t>(length), std::move(bytes)});
    if (readWhole) whole = &parts.back();
    return *within(parts.back());
}

ProgramBytes ProgramBytes::InMemory(iconfile::ByteSpan bytes) {
    ProgramBytes out;
    out.memory_ = bytes;
    out.size_ = bytes.size();
    return out;
}

iconfile::Result<ProgramBytes> ProgramBytes::OpenFile(const std::filesystem::path& path) {
    iconfile::Result<core::ReadOnlyFile> file = core::ReadOnlyFile::Open(path);
    if (!file) return file.error();
    ProgramBytes out;
    out.size_ = file->size();
    out.file_ = std::make_shared<FileParts>(std::move(file).value());
    return out;
}

iconfile::Result<iconfile::ByteSpan> ProgramBytes::read(std::uint64_t offset, std::uint64_t count) const {
    if (!file_) return memory_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
    const std::lock_guard<std::mutex> guard(file_->lock);
    return file_->partWith(offset, count);
}

}  // namespace gw::peicon
