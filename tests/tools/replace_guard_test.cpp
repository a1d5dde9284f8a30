#include "tools/replace_guard.h"

#include <gtest/gtest.h>

#include "iconfile/byte_io.h"
#include "iconfile/cursor.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"

namespace gw::tools {
namespace {

using iconfile::Bytes;
using Question = ReplaceGuard::Question;

constexpr std::size_t kRecord = 22;  // ICONDIR and one entry, as WriteIconFile writes them

Bytes Icon(int depth) {
    return iconfile::WriteIconFile(core::Image(16, 16, core::Rgb(1, 2, 3)), core::kDefaultTransparent, depth).value();
}

// An icon file holding the images of the given one-image icon files, in order.
Bytes Combined(const std::vector<Bytes>& icons) {
    Bytes out;
    iconfile::AppendU16(out, 0);
    iconfile::AppendU16(out, 1);
    iconfile::AppendU16(out, static_cast<std::uint16_t>(icons.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * icons.size());
    for (const Bytes& icon : icons) {
        out.insert(out.end(), icon.begin() + 6, icon.begin() + 18);  // the entry up to its image offset
        iconfile::AppendU32(out, offset);
        offset += static_cast<std::uint32_t>(icon.size() - kRecord);
    }
    for (const Bytes& icon : icons) out.insert(out.end(), icon.begin() + kRecord, icon.end());
    return out;
}

// The start of a PNG file: signature, IHDR length and type, width and height 16, depth, colour type.
Bytes PngHead(int depth, int colourType) {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 16, 0, 0, 0, 16,
            static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0, 0, 0};
}

// A one-image icon whose image is PNG data.
Bytes PngIcon(int depth, int colourType) {
    const Bytes png = PngHead(depth, colourType);
    Bytes out;
    for (unsigned v : {0u, 1u, 1u}) iconfile::AppendU16(out, static_cast<std::uint16_t>(v));
    out.insert(out.end(), {16, 16, 0, 0});
    iconfile::AppendU16(out, 1);
    iconfile::AppendU16(out, 0);  // bit count left 0, as many writers do
    iconfile::AppendU32(out, static_cast<std::uint32_t>(png.size()));
    iconfile::AppendU32(out, static_cast<std::uint32_t>(kRecord));
    out.insert(out.end(), png.begin(), png.end());
    return out;
}

TEST(StoredImages, WhatAFileHolds) {
    const Bytes cursor24 =
        iconfile::WriteCursorImage(core::Image(16, 16, 0), core::kDefaultTransparent, 24, {3, 5}).value();
    struct Case {
        const char* what;
        Bytes file;
        std::optional<StoredImages> expected;
    };
    const Case cases[] = {
        {"8-bit icon", Icon(8), StoredImages{1, 8}},
        {"24-bit icon", Icon(24), StoredImages{1, 24}},
        {"three images, the deepest counts", Combined({Icon(4), Icon(24), Icon(1)}), StoredImages{3, 24}},
        {"cursor: the hot spot is no bit count", cursor24, StoredImages{1, 24}},
        {"PNG image inside an icon", PngIcon(8, 6), StoredImages{1, 32}},
        {"bitmap", iconfile::WriteBmpFile(core::Image(4, 4, 0)), StoredImages{1, 24}},
        {"PNG file", PngHead(8, 2), StoredImages{1, 24}},
        {"icon directory cut short", Bytes{0, 0, 1, 0, 2, 0, 16, 16}, std::nullopt},
        {"not a picture", Bytes{'h', 'e', 'l', 'l', 'o'}, std::nullopt},
        {"empty", Bytes{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredImagesOf(c.file), c.expected) << c.what;
}

TEST(StoredImages, AnIconWhoseImageLiesOutsideFallsBackToItsDirectory) {
    Bytes icon = Icon(4);
    icon.resize(kRecord + 8);  // the image header is cut off
    EXPECT_EQ(StoredImagesOf(icon), (StoredImages{1, 4}));
}

TEST(ReplaceGuard, AsksBeforeReplacingAFileThatIsNotTheDocumentsOwn) {
    const StoredImages written{1, 8};
    ReplaceGuard guard;
    // Opened from ptr.cur: the current path ptr.ico is derived.
    guard.own("/d/ptr.cur");
    EXPECT_EQ(guard.questionFor("/d/ptr.ico", false, std::nullopt, written), Question::None) << "a new file";
    EXPECT_EQ(guard.questionFor("/d/ptr.ico", true, StoredImages{1, 8}, written), Question::ReplaceOtherFile);
    EXPECT_EQ(guard.questionFor("/d/ptr.ico", true, std::nullopt, written), Question::ReplaceOtherFile);
    // Once written (or chosen in Save As) it is the document's own.
    guard.own("/d/ptr.ico");
    EXPECT_EQ(guard.questionFor("/d/ptr.ico", true, StoredImages{1, 8}, written), Question::None);
    // A path set by anyone else (an extraction, New) is not owned.
    guard.forget();
    EXPECT_EQ(guard.questionFor("/d/ptr.ico", true, StoredImages{1, 8}, written), Question::ReplaceOtherFile);
}

TEST(ReplaceGuard, AsksOnceBeforeWritingLessThanTheOwnFileHolds) {
    struct Case {
        StoredImages stored;
        StoredImages written;
        Question question;
    };
    const Case cases[] = {
        {{1, 8}, {1, 8}, Question::None},
        {{1, 4}, {1, 8}, Question::None},
        {{1, 24}, {1, 8}, Question::WriteLess},
        {{3, 8}, {1, 8}, Question::WriteLess},
        {{2, 4}, {1, 24}, Question::WriteLess},
        {{1, 32}, {1, 24}, Question::WriteLess},
    };
    for (const Case& c : cases) {
        ReplaceGuard guard;
        guard.own("/d/a.ico");
        EXPECT_EQ(guard.questionFor("/d/a.ico", true, c.stored, c.written), c.question)
            << c.stored.count << "x" << c.stored.bitsPerPixel << " by " << c.written.bitsPerPixel;
        guard.agreeToWriteLess();
        EXPECT_EQ(guard.questionFor("/d/a.ico", true, c.stored, c.written), Question::None);
        guard.forget();  // the next document asks again
        guard.own("/d/a.ico");
        EXPECT_EQ(guard.questionFor("/d/a.ico", true, c.stored, c.written), c.question);
    }
    ReplaceGuard guard;
    guard.own("/d/a.ico");
    EXPECT_EQ(guard.questionFor("/d/a.ico", true, std::nullopt, {1, 1}), Question::None) << "unknown content";
}

}  // namespace
}  // namespace gw::tools
