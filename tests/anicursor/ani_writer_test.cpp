// The .ani layout the writer puts around the frame files, the display rate
// an interval becomes, reading the interval text, and the frame-list edits.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ani_fixture.h"
#include "anicursor/ani_file_writer.h"
#include "anicursor/ani_layout.h"
#include "anicursor/frame_list.h"
#include "anicursor/interval.h"

namespace gw::anicursor {
namespace {

using test::TextAt;
using test::U32At;

// The fixed chunks before the first frame chunk take 166 bytes: the 12-byte RIFF/ACON header, the
// 90-byte INFO list with its 8-byte header, the 48-byte anih chunk and the 12 bytes of LIST header
// and "fram". Each frame then adds an 8-byte "icon" header and its bytes, so one frame gives 174 +
// f.
TEST(AniLayout, OneFrameOfEvenLengthF) {
    const Bytes frame = test::Arrow();
    const std::size_t f = frame.size();
    // The frame must have even length here, so no pad byte follows it and the totals below hold.
    ASSERT_EQ(f % 2, 0u);
    const Bytes ani = test::AniFileOf({frame}, 1);
    EXPECT_EQ(ani.size(), 174 + f);
    EXPECT_EQ(TextAt(ani, 0, 4), "RIFF");
    // The RIFF size excludes the 8 bytes of "RIFF" and the size field itself: 174 + f - 8.
    EXPECT_EQ(U32At(ani, 4), 166 + f);
    EXPECT_EQ(TextAt(ani, 8, 8), "ACONLIST");
    // 90 = 4 for "INFO" + (8 + 56) for INAM + (8 + 14) for IART.
    EXPECT_EQ(U32At(ani, 16), 90u);
    EXPECT_EQ(TextAt(ani, 20, 8), "INFOINAM");
    EXPECT_EQ(U32At(ani, 28), 56u);
    // The 56 bytes hold the name and its terminating zero, so the chunk needs no pad.
    EXPECT_EQ(TextAt(ani, 32, 56), std::string(kAniName) + '\0');
    EXPECT_EQ(TextAt(ani, 88, 4), "IART");
    EXPECT_EQ(U32At(ani, 92), 14u);
    EXPECT_EQ(TextAt(ani, 96, 14), std::string(kAniArtist) + '\0');
    EXPECT_EQ(TextAt(ani, 110, 4), "anih");
    // size, header size, frames, steps, width, height, bits, planes, rate, flags
    const std::uint32_t anih[] = {36, 36, 1, 1, 0, 0, 0, 0, 1, 1};
    // The anih chunk starts at 114 with its chunk size, so header field k sits at 118 + 4 * k; the
    // rate of 1 matches the rate passed to AniFileOf.
    for (std::size_t i = 0; i < std::size(anih); ++i) EXPECT_EQ(U32At(ani, 114 + 4 * i), anih[i]) << "anih field " << i;
    EXPECT_EQ(TextAt(ani, 154, 4), "LIST");
    // 12 + f counts "fram" (4), the "icon" chunk header (8) and the frame's f bytes.
    EXPECT_EQ(U32At(ani, 158), 12 + f);
    EXPECT_EQ(TextAt(ani, 162, 8), "framicon");
    EXPECT_EQ(U32At(ani, 170), f);
    EXPECT_EQ(Bytes(ani.begin() + 174, ani.end()), frame);
}

// RIFF chunks start on even offsets, so a frame of odd length is followed by one zero byte that
// the enclosing sizes count but its own chunk size does not.
TEST(AniLayout, OddFrameIsPaddedAndThePadCounted) {
    Bytes odd = test::Arrow();
    odd.push_back(0x5A);  // any file of odd length is copied as it is
    const Bytes ani = test::AniFileOf({odd, test::Arrow()}, 1);
    const std::size_t f1 = odd.size(), f2 = test::Arrow().size();
    // f1 is odd and takes one pad byte; f2 is the even arrow and takes none.
    EXPECT_EQ(ani.size(), 166 + 8 * 2 + f1 + 1 + f2);
    EXPECT_EQ(U32At(ani, 4), ani.size() - 8);
    // The LIST size counts "fram", both 8-byte chunk headers, both frames and the one pad byte.
    EXPECT_EQ(U32At(ani, 158), 4 + 8 * 2 + f1 + 1 + f2);
    EXPECT_EQ(U32At(ani, 170), f1) << "the chunk size is the frame's own length";
    EXPECT_EQ(ani[174 + f1], 0) << "zero pad byte";
    // 174 + f1 + 1 is even because f1 is odd.
    EXPECT_EQ(TextAt(ani, 174 + f1 + 1, 4), "icon") << "the next chunk starts on an even offset";
}

// Identical frames are not merged: each one gets its own chunk and counts in both frames and
// steps.
TEST(AniLayout, TheSameCursorThreeTimesGivesThreeIdenticalChunks) {
    const Bytes frame = test::Arrow();
    const Bytes ani = test::AniFileOf({frame, frame, frame}, 1);
    const std::size_t f = frame.size();
    EXPECT_EQ(ani.size(), 166 + 3 * (8 + f));
    // Offsets 122 and 126 are anih fields 2 and 3 (118 + 4 * 1 and 118 + 4 * 2).
    EXPECT_EQ(U32At(ani, 122), 3u) << "frames";
    EXPECT_EQ(U32At(ani, 126), 3u) << "steps";
    for (std::size_t i = 0; i < 3; ++i) {
        // With f even there is no pad, so chunk i starts at 166 + i * (8 + f).
        const std::size_t at = 166 + i * (8 + f);
        EXPECT_EQ(TextAt(ani, at, 4), "icon");
        EXPECT_EQ(Bytes(ani.begin() + static_cast<std::ptrdiff_t>(at + 8),
                        ani.begin() + static_cast<std::ptrdiff_t>(at + 8 + f)),
                  frame);
    }
}

// An empty frame list and a rate of 0 are refused; AniFileLength gives the total length from frame
// sizes, or nothing when the RIFF size would not fit in 32 bits.
TEST(AniLayout, RefusesWhatCannotBeWritten) {
    EXPECT_FALSE(BuildAniFile({}, 1).ok());
    const Bytes frame = test::Arrow();
    const iconfile::ByteSpan one[] = {frame};
    EXPECT_FALSE(BuildAniFile(one, 0).ok());
    // 184 = 174 + 10 for one frame of 10 bytes.
    EXPECT_EQ(AniFileLength(std::vector<std::uint64_t>{10}), 184u);
    // 0xFFFFFFF0 + 166 is past 0xFFFFFFFF, so the RIFF size field could not hold it.
    EXPECT_FALSE(AniFileLength(std::vector<std::uint64_t>{0xFFFFFFF0u}).has_value()) << "past the 32-bit RIFF size";
    EXPECT_FALSE(AniFileLength(std::vector<std::uint64_t>{0x100000000u}).has_value());
}

// The rate is ms * 60 / 1000 rounded half up with a floor of 1: 25 ms gives 1.5 and so 2, 41 ms
// gives 2.46 and so 2, 42 ms gives 2.52 and so 3, and 1 ms gives 0.06, raised to 1.
TEST(DisplayRate, IsTheIntervalInSixtiethsRoundedHalfUpAtLeastOne) {
    const struct {
        double ms;
        std::uint32_t rate;
    } cases[] = {{1, 1}, {9, 1}, {10, 1}, {24, 1}, {25, 2}, {41, 2}, {42, 3}, {100, 6}, {1000, 60}, {12.5, 1}};
    for (const auto& c : cases) EXPECT_EQ(DisplayRateFor(c.ms).value(), c.rate) << c.ms << " ms";
    // 71582788250 * 0.06 is exactly 4294967295, the largest 32-bit value; 71582788259 gives
    // 4294967295.54, which rounds past it.
    EXPECT_EQ(DisplayRateFor(71582788250.0).value(), 4294967295u);
    EXPECT_FALSE(DisplayRateFor(71582788259.0).ok()) << "rate past 32 bits";
    // 1e300 * 1e300 overflows to infinity, which is refused like any rate beyond 32 bits.
    EXPECT_FALSE(DisplayRateFor(1e300 * 1e300).ok());
}

// Rate 1 gives 16.67 and so 17 ms, rate 11 gives 183.3 and so 183; rate 0 still gives 1 ms, and
// the largest rate, about 71.6 billion ms, is held at 0x7FFFFFFF.
TEST(DisplayRate, StepDurationIsRateTimes1000Over60RoundedToTheNearest) {
    const struct {
        std::uint32_t rate;
        std::uint32_t ms;
    } cases[] = {{1, 17}, {2, 33},     {3, 50}, {6, 100}, {10, 167}, {11, 183},
                 {60, 1000}, {0, 1}, {0xFFFFFFFFu, 0x7FFFFFFFu}};
    for (const auto& c : cases) EXPECT_EQ(RateToMilliseconds(c.rate), c.ms) << "rate " << c.rate;
}

// Leading spaces are skipped and text after the number is ignored; text that does not start with a
// number, and any value below 1 such as 0.5 or -5, gives no interval.
TEST(IntervalText, ReadsTheNumberAtItsStartAndRefusesBelowOne) {
    const struct {
        const char* text;
        std::optional<double> interval;
    } cases[] = {{"10", 10},   {"12abc", 12},  {"  7 ms", 7}, {"2.5", 2.5},        {"1", 1},
                 {"0", {}},    {"abc", {}},    {"", {}},      {"-5", {}},          {"0.5", {}},
                 {"ms 10", {}}};
    for (const auto& c : cases) EXPECT_EQ(ParseInterval(c.text), c.interval) << '"' << c.text << '"';
}

// The frame list after edits, shown as "a b [c]" with the selection in brackets.
std::string Shown(const FrameList& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!out.empty()) out += ' ';
        // selected() is an optional, so with nothing selected no index compares equal and no
        // brackets are written.
        const bool selected = list.selected() == i;
        out += (selected ? "[" : "") + list.names()[i] + (selected ? "]" : "");
    }
    return out;
}

// The selection is set after the names are added, so any index 0 to 2 or none can be tested.
FrameList ThreeFrames(std::optional<std::size_t> selected) {
    FrameList list;
    list.addAll({"a", "b", "c"});
    list.select(selected);
    return list;
}

// Deleting index 0 selects the new first frame, deleting 1 or 2 selects the frame just before it,
// and with no selection nothing is removed.
TEST(FrameList, DeleteSelectsThePreviousFrameOrTheNewFirst) {
    const struct {
        std::optional<std::size_t> selected;
        const char* after;
    } cases[] = {{0, "[b] c"}, {1, "[a] c"}, {2, "a [b]"}, {std::nullopt, "a b c"}};
    for (const auto& c : cases) {
        FrameList list = ThreeFrames(c.selected);
        // removeSelected reports true exactly when there was a selection to delete.
        EXPECT_EQ(list.removeSelected(), c.selected.has_value());
        EXPECT_EQ(Shown(list), c.after);
    }
    // Deleting the only frame leaves nothing that could be selected.
    FrameList only;
    only.add("a");
    only.select(0);
    EXPECT_TRUE(only.removeSelected());
    EXPECT_TRUE(only.empty());
    EXPECT_FALSE(only.selected().has_value()) << "nothing selected in an emptied list";
}

// Folders run parallel to the names: frames added without a folder get an empty one, and duplicate
// names keep separate entries.
TEST(FrameList, AddKeepsTheSelectionAndNamesMayRepeat) {
    FrameList list = ThreeFrames(1);
    list.add("a", "/two");
    list.addAll({"b", "b"}, "/three");
    EXPECT_EQ(Shown(list), "a [b] c a b b");
    EXPECT_EQ(list.folders(), (std::vector<std::string>{"", "", "", "/two", "/three", "/three"}));
    ASSERT_TRUE(list.removeSelected());
    // Removing the selected "b" at index 1 drops its empty folder, not the first matching one.
    EXPECT_EQ(list.folders(), (std::vector<std::string>{"", "", "/two", "/three", "/three"})) << "removed with its name";
    // Select takes any index; one past the end leaves nothing selected rather than failing.
    list.select(99);
    EXPECT_EQ(Shown(list), "a c a b b") << "an index past the end selects nothing";
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.selected().has_value());
}

// Each test gets its own temporary folder; put writes bytes there and returns the file's path.
class AniFileWriter : public ::testing::Test {
protected:
    std::filesystem::path put(const std::string& name, const Bytes& bytes) {
        iconfile::test::WriteFile(dir_.path(name), bytes);
        return dir_.path(name);
    }
    test::TempDir dir_;
};

// The old file of 5000 bytes is longer than the new output, so a file not truncated would keep
// trailing 0xEE bytes and fail the exact comparison.
TEST_F(AniFileWriter, ReplacesAnExistingFileCompletely) {
    const auto target = put("out.ani", Bytes(5000, 0xEE));
    const std::vector<std::filesystem::path> frames = {put("a.cur", test::Arrow())};
    ASSERT_TRUE(WriteAniFile(target, frames, 1).ok());
    EXPECT_EQ(iconfile::test::ReadFile(target), test::AniFileOf({test::Arrow()}, 1)) << "no stale bytes of the longer old file";
}

// One case names a file that does not exist, the other one starting with "BM", which is not a
// cursor file; the error's field names the failing path.
TEST_F(AniFileWriter, AMissingOrForeignFrameWritesNothing) {
    const Bytes old(300, 0xEE);
    const auto target = put("out.ani", old);
    const auto good = put("a.cur", test::Arrow());
    const auto picture = put("p.cur", Bytes{'B', 'M', 0, 0, 0, 0});
    const struct {
        std::vector<std::filesystem::path> frames;
        std::string field;
    } cases[] = {{{good, dir_.path("missing.cur")}, dir_.path("missing.cur")}, {{good, picture}, picture.string()}};
    for (const auto& c : cases) {
        const iconfile::Status s = WriteAniFile(target, c.frames, 1);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().field, c.field);
        EXPECT_EQ(iconfile::test::ReadFile(target), old) << "the existing file is left as it was";
    }
    // Only out.ani, a.cur and p.cur may remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.dir()), std::filesystem::directory_iterator()), 3)
        << "no temporary file left behind";
}

// A limit of two frames refuses three, and the output file is not created at all.
TEST_F(AniFileWriter, RefusesMoreFramesThanTheReaderTakes) {
    AniLimits limits;
    limits.maxFrames = 2;
    const auto frame = put("a.cur", test::Arrow());
    const std::vector<std::filesystem::path> three(3, frame);
    EXPECT_FALSE(WriteAniFile(dir_.path("out.ani"), three, 1, limits).ok());
    EXPECT_FALSE(std::filesystem::exists(dir_.path("out.ani")));
}

}  // namespace
}  // namespace gw::anicursor
