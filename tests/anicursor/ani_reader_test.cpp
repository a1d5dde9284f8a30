// Our .ani reader: what the writer writes reads back frame for frame with its
// hot spots; the chunks other writers use are understood; every known attack
// on .ani readers is refused with an error naming the part at fault; and the
// animation plays the steps in order with their own rates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "ani_fixture.h"
#include "anicursor/ani_layout.h"
#include "anicursor/ani_player.h"
#include "anicursor/ani_reader.h"
#include "iconfile/decode.h"
#include "iconfile/write_icon.h"

namespace gw::anicursor {
namespace {

namespace fs = std::filesystem;
using test::Riff;

// A three-frame file from the writer, with an odd-length middle frame, must decode to the same
// pictures, lengths and hot spots, with one step per frame at the given rate.
TEST(AniReader, ReadsBackWhatTheWriterWrote) {
    Bytes odd = test::Bar();
    odd.push_back(0);  // trailing byte: odd length, the picture is the same
    const std::vector<Bytes> frames = {test::Arrow(), odd, test::Arrow()};
    // The rate of 6 is in sixtieths of a second, as AniFileOf takes it.
    const iconfile::Result<AniCursor> ani = ReadAni(test::AniFileOf(frames, 6));
    ASSERT_TRUE(ani.ok()) << ani.error().message();
    EXPECT_EQ(ani->title, kAniName);
    EXPECT_EQ(ani->author, kAniArtist);
    EXPECT_EQ(ani->header.frameCount, 3u);
    // The writer adds no rate or seq chunk, so the steps come from the header alone.
    EXPECT_FALSE(ani->hasRateChunk || ani->hasSequenceChunk);
    ASSERT_EQ(ani->frames.size(), 3u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const iconfile::Picture expected = iconfile::DecodeIcon(frames[i]).value();
        EXPECT_EQ(ani->frames[i].picture.image, expected.image) << "frame " << i;
        EXPECT_EQ(ani->frames[i].picture.mask, expected.mask) << "frame " << i;
        // The stored length includes the trailing byte.
        EXPECT_EQ(ani->frames[i].length, frames[i].size());
    }
    EXPECT_EQ(ani->frames[0].hotSpot, (iconfile::HotSpot{0, 0}));
    // These hot spots are the ones Arrow and Bar pass to CursorFile.
    EXPECT_EQ(ani->frames[1].hotSpot, (iconfile::HotSpot{2, 7}));
    ASSERT_EQ(ani->steps.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ani->steps[i].frame, i);
        EXPECT_EQ(ani->steps[i].rate, 6u);
    }
}

TEST(AniReader, PlaysStepsInSeqOrderWithTheirOwnRates) {
    // Two frames and four steps: the rate chunk overrides the header rate of 9, and seq plays
    // frames 1, 0, 1, 1.
    const Bytes ani = Riff::File({Riff::List("INFO", {Riff::Chunk("INAM", {'x', 0})}), Riff::Anih(2, 4, 9, 3),
                                  Riff::Table("rate", {1, 2, 3, 6}), Riff::Table("seq ", {1, 0, 1, 1}),
                                  Riff::List("fram", {Riff::Chunk("icon", test::Arrow()), Riff::Chunk("icon", test::Bar())})});
    const iconfile::Result<AniCursor> read = ReadAni(ani);
    ASSERT_TRUE(read.ok()) << read.error().message();
    EXPECT_EQ(read->title, "x");
    AniPlayer player(read->steps);
    const struct {
        std::uint32_t frame;
        std::uint32_t ms;
    } expected[] = {{1, 17}, {0, 33}, {1, 50}, {1, 100}, {1, 17}};
    for (const auto& e : expected) {
        EXPECT_EQ(player.frame(), e.frame);
        EXPECT_EQ(player.delayMs(), e.ms);
        player.advance();
    }
}

TEST(AniReader, TakesOddFramesWithoutPadAndIconFramesPointWithTheirMiddle) {
    Bytes odd = test::Arrow();
    odd.push_back(1);
    const Bytes icon = iconfile::WriteIconFile(iconfile::test::PatternImage(8, 6), core::kDefaultTransparent, 8).value();
    const Bytes ani = Riff::File({Riff::Anih(2, 2, 1, 1),
                                  Riff::List("fram", {Riff::Chunk("icon", odd, false), Riff::Chunk("icon", icon)})});
    const iconfile::Result<AniCursor> read = ReadAni(ani);
    ASSERT_TRUE(read.ok()) << read.error().message();
    // An icon frame carries no hot spot, so its middle is used: 8 x 6 gives (4, 3).
    EXPECT_EQ(read->frames[1].hotSpot, (iconfile::HotSpot{4, 3}));
}

TEST(AniReader, RefusesTheKnownAttacksWithTheirCause) {
    // One regression file per attack, kept with the fuzz corpus and replayed there too.
    const std::map<std::string, std::string> expected = {
        {"attack-anih-twice.ani", "anih chunk: appears more than once"},
        {"attack-anih-oversized.ani", "anih chunk: size 100, expected 36"},
        {"attack-anih-size-field.ani", "anih header size: 2147483647"},
        {"attack-anih-size-past-end.ani", "runs past the end"},
        {"attack-more-frames-than-chunks.ani", "anih frame count: 5, but the fram list holds 2"},
        {"attack-fewer-frames-than-chunks.ani", "anih frame count: 1, but the fram list holds 2"},
        {"attack-steps-without-seq.ani", "anih step count: 3 without a seq chunk"},
        {"attack-seq-shorter-than-steps.ani", "seq chunk: holds 2 entries"},
        {"attack-seq-past-frames.ani", "seq entry 1: names frame 7"},
        {"attack-seq-negative.ani", "seq entry 1: names frame 4294967295"},
        {"attack-rate-shorter-than-steps.ani", "rate chunk: holds 1 entries"},
        {"attack-zero-rate.ani", "anih display rate: 0"},
        {"attack-zero-rate-entry.ani", "rate entry 1: 0"},
        {"attack-huge-counts.ani", "anih frame count: 4294967295"},
        {"attack-huge-steps.ani", "anih step count: 1073741824 is more than"},
        {"attack-frame-size-past-end.ani", "fram list: chunk \"icon\""},
        {"attack-list-size-past-end.ani", "RIFF: chunk \"LIST\""},
        {"attack-riff-size-past-end.ani", "RIFF size: 4294967295"},
        {"attack-truncated.ani", "RIFF size"},
        {"attack-many-frames.ani", "fram list: holds more than 1024 frames"},
        {"attack-raw-bitmap-frames.ani", "anih flags"},
        {"attack-no-frames.ani", "anih frame count: 0"},
        {"attack-frame-not-a-cursor.ani", "frame 0: icon directory"},
        {"attack-fram-twice.ani", "fram list: appears more than once"},
        {"attack-missing-anih.ani", "anih chunk: missing"},
        {"attack-nested-list-past-end.ani", "INFO list: chunk \"INAM\""},
    };
    // The corpus lives under the source tree, found through the variable the test runner sets.
    const char* source = std::getenv("GW_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest (sets GW_SOURCE_DIR)";
    std::size_t attacks = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(source) / "fuzz" / "corpus" / "ani")) {
        const std::string name = entry.path().filename().string();
        const iconfile::Result<AniCursor> read = ReadAni(iconfile::test::ReadFile(entry.path()));
        // Files not named attack- must read without error.
        if (name.rfind("attack-", 0) != 0) {
            EXPECT_TRUE(read.ok()) << name << ": " << read.error().message();
            continue;
        }
        ++attacks;
        // Every corpus file named attack- must be refused.
        ASSERT_FALSE(read.ok()) << name << " was read";
        const auto it = expected.find(name);
        ASSERT_NE(it, expected.end()) << name << " has no expected error here";
        // Only a substring of the message is matched, so a message may carry more detail around
        // it.
        EXPECT_NE(read.error().message().find(it->second), std::string::npos)
            << name << ": " << read.error().message();
    }
    // Each counted file was found in the map and names in a directory are distinct, so equal
    // counts mean every expected entry has its file.
    EXPECT_EQ(attacks, expected.size());
}

TEST(AniReader, KeepsToItsLimits) {
    const Bytes frame = test::Arrow();  // 8 x 8
    const Bytes ani = test::AniFileOf({frame, frame, frame}, 1);
    AniLimits limits;
    // Three 8 x 8 frames total exactly 192 pixels, which this limit allows.
    limits.maxTotalPixels = 64 * 3;
    EXPECT_TRUE(ReadAni(ani, limits).ok());
    limits.maxTotalPixels = 64 * 3 - 1;
    const iconfile::Result<AniCursor> tooMany = ReadAni(ani, limits);
    ASSERT_FALSE(tooMany.ok());
    // The running totals are 64, 128 and 192, so the third frame, frame 2, is the one that passes
    // 191.
    EXPECT_EQ(tooMany.error().field, "frame 2");
    // Reset to the defaults before trying the width limit alone; 7 is one less than the frames'
    // width.
    limits = {};
    limits.frame.maxWidth = 7;
    EXPECT_FALSE(ReadAni(ani, limits).ok());
    // A bare RIFF tag and an empty buffer are both refused.
    EXPECT_FALSE(ReadAni(Bytes{'R', 'I', 'F', 'F'}).ok());
    EXPECT_FALSE(ReadAni(Bytes{}).ok());
    // A single cursor file is not taken for an .ani file.
    EXPECT_FALSE(LooksLikeAni(frame));
    EXPECT_TRUE(LooksLikeAni(ani));
}

TEST(AniPlayer, WithoutStepsStaysPut) {
    AniPlayer player;
    // Advancing with no steps leaves the player at frame 0 with zero delay.
    player.advance();
    EXPECT_TRUE(player.empty());
    EXPECT_EQ(player.frame(), 0u);
    EXPECT_EQ(player.delayMs(), 0u);
}

}  // namespace
}  // namespace gw::anicursor
