// The reader on damaged and oversized files: it fails with a message saying
// what is damaged, or reads up to a capacity and says what it dropped; it
// never reads or writes outside a buffer (the sanitizer build runs these).
#include <gtest/gtest.h>

#include <functional>

#include "track_read_support.h"

namespace quill {
namespace {

using namespace fixtures;
using testing_support::ReadBytes;
using testing_support::ReadSpec;

// Substring test, used where only part of a message is checked.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(TrackFileReaderFaults, DamagedHeaderAndOffsetsFailTheOpen) {
    std::vector<uint8_t> good = BuildTrackBytes(MinimalTrackSpec());
    // One byte beyond the end of the good file.
    uint32_t past = uint32_t(good.size()) + 1;
    struct Case {
        std::function<void(TrackFileSpec&)> damage;
        std::string message;
    };
    // Each case damages one field of a fresh minimal spec. Setting the checksum offset to past - 4
    // means size - 3, so its four-byte field would end one byte beyond the file.
    const Case cases[] = {
        {[](TrackFileSpec& s) { s.truncateTo = 31; },
         "The file is damaged: it is too short for a track file header."},
        {[&](TrackFileSpec& s) { s.checksumOffsetOverride = past - 4; },
         "The file is damaged: the checksum offset points past the end of the file."},
        {[&](TrackFileSpec& s) { s.objectSetupsOffsetOverride = past; },
         "The file is damaged: the object setups offset points past the end of the file."},
        {[&](TrackFileSpec& s) { s.trackOffsetOverride = past; },
         "The file is damaged: the track offset points past the end of the file."},
        {[&](TrackFileSpec& s) { s.magicOffsetOverride = past; },
         "The file is damaged: the magic data offset points past the end of the file."},
        {[&](TrackFileSpec& s) { s.pitLaneOffsetOverride = 0xFFFFFFF0u; },  // wraps on adding 32
         "The file is damaged: the pit lane offset points past the end of the file."},
        {[](TrackFileSpec& s) { s.shapeCountOverride = 0x7FFF; },
         "The file is damaged: the object shape table runs past the end of the file."},
        {[&](TrackFileSpec& s) { s.shapes[1].offsetOverride = past; },
         "The file is damaged: object shape 1 starts past the end of the file."},
    };
    for (const Case& k : cases) {
        TrackFileSpec spec = MinimalTrackSpec();
        k.damage(spec);
        auto r = ReadSpec(spec);
        EXPECT_FALSE(r.outcome.ok) << k.message;
        // The open fails with exactly one message.
        EXPECT_EQ(r.outcome.messages, std::vector<std::string>{k.message});
    }
}

// A file cut inside a section: the checksum offset (and the offsets of the
// sections that are not under test) point at the start of the file, so the
// reader gets as far as the cut.
TEST(TrackFileReaderFaults, FileEndingInsideASectionFailsTheOpen) {
    TrackFileSpec base = MinimalTrackSpec();
    base.magic = MagicData{};
    base.bumps = {{1, 2}};
    // Built once, undamaged, only to give the section positions the cuts are placed from.
    BuiltTrack layout = BuildTrackFile(base);
    struct Case {
        size_t cut;
        bool moveMagic, movePit;  // point these offsets at the start too
        std::string message;
    };
    // Each cut falls a few bytes into one section and is reported by that section. A cut six bytes
    // into the jam list gives the general read error instead, the same text the document test
    // expects.
    const Case cases[] = {
        {layout.offsets.trackOffset + 10, true, true, "it ends inside the track header"},
        {layout.trackItemPositions[2] + 3, true, true, "it ends inside the track item list"},
        {layout.ccLinePosition + 15, true, true, "it ends inside the computer-car line"},
        {layout.offsets.magicOffset + 40, false, true, "it ends inside the magic data"},
        {layout.pitItemPositions[1] + 1, false, false, "it ends inside the pit lane item list"},
        {layout.cameraPosition + 40, false, false, "it ends inside the camera list"},
        {layout.jamListPosition - 3, false, false, "it ends inside the bytes before the jam list"},
        {layout.jamListPosition + 1, false, false, "it ends inside the jam list"},
        {layout.jamListPosition + 6, false, false, "File reading error!\nTilt!"},
    };
    for (const Case& k : cases) {
        TrackFileSpec spec = base;
        // The checksum field is read from offset 32, the first byte after the header, so the
        // reader goes on until it meets the cut.
        spec.checksumOffsetOverride = 32;
        if (k.moveMagic) spec.magicOffsetOverride = 32;
        if (k.movePit) spec.pitLaneOffsetOverride = 32;
        spec.truncateTo = k.cut;
        auto r = ReadSpec(spec);
        EXPECT_FALSE(r.outcome.ok) << k.message;
        ASSERT_FALSE(r.outcome.messages.empty());
        // Only the last message is checked; earlier reports may come before it.
        EXPECT_TRUE(Contains(r.outcome.messages.back(), k.message)) << r.outcome.messages.back();
    }
}

// Every prefix of a file must be handled without reading past its end; the
// checksum field comes last, so no prefix can be read successfully.
TEST(TrackFileReaderFaults, EveryPrefixOfAFileFailsCleanly) {
    TrackFileSpec spec = MinimalTrackSpec();
    spec.magic = MagicData{};
    spec.bumps = {{1, 2}};
    std::vector<uint8_t> bytes = BuildTrackBytes(spec);
    // Every proper prefix, from the empty file to one byte short, must fail with at least one
    // message.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        auto r = ReadBytes(prefix);
        ASSERT_FALSE(r.outcome.ok) << n;
        ASSERT_FALSE(r.outcome.messages.empty());
    }
    // The whole file reads, so each failure above comes from the cut alone.
    EXPECT_TRUE(ReadBytes(bytes).outcome.ok);
}

// One case: grow overfills a single capacity, message is the exact single report, and check
// inspects the kept records.
struct CapacityCase {
    const char* name;
    std::function<void(TrackFileSpec&)> grow;
    std::string message;
    std::function<void(const TrackData&)> check;
};

// Each case overfills one capacity; the reader keeps the first records, says
// what it dropped, and reads what follows in the file correctly.
TEST(TrackFileReaderFaults, CapacitiesBindWithAMessage) {
    const CapacityCase cases[] = {
        {"track sectors",
         [](TrackFileSpec& s) {
             // The leading command and 501 sectors; the two CC sectors still read afterwards show
             // the list was skipped to its true end.
             s.trackItems.assign(501, Sector(3));
             s.trackItems.insert(s.trackItems.begin(), Cmd(0x86));
         },
         "The track item list holds 501 sectors; only the first 500 were read.",
         [](const TrackData& t) {
             EXPECT_EQ(t.m_trackSectorCount, 500);
             EXPECT_EQ(t.m_ccSectorCount, 2);
         }},
        {"pit sectors", [](TrackFileSpec& s) { s.pitItems.assign(101, Sector(3)); },
         "The pit lane item list holds 101 sectors; only the first 100 were read.",
         [](const TrackData& t) {
             EXPECT_EQ(t.m_pitSectorCount, 100);
             EXPECT_EQ(t.m_cameraCount, 2);
         }},
        {"commands",
         [](TrackFileSpec& s) {
             // 101 commands come before sector 9 and sector 8 follows; sector 1 having length 8
             // shows the parse resumed after the dropped command.
             s.trackItems.assign(101, Cmd(0x85, {1, 2, 3}));
             s.trackItems.push_back(Sector(9));
             s.trackItems.push_back(Sector(8));
         },
         "Track sector 0 has 101 commands; only the first 100 were kept.",
         [](const TrackData& t) {
             EXPECT_EQ(t.m_trackSectors[0].commandCount, 100);
             EXPECT_EQ(t.m_trackSectors[0].commands[99].args[2], 3);
             EXPECT_EQ(t.m_trackSectors[1].length, 8);
         }},
        {"cc sectors", [](TrackFileSpec& s) { s.ccSectors.assign(201, s.ccSectors[1]); },
         "The file has 201 computer-car line sectors; only the first 200 were read.",
         [](const TrackData& t) { EXPECT_EQ(t.m_ccSectorCount, 200); }},
        {"cameras", [](TrackFileSpec& s) { s.cameras.assign(301, s.cameras[0]); },
         "The file has 301 cameras; only the first 300 were read.",
         [](const TrackData& t) {
             EXPECT_EQ(t.m_cameraCount, 300);
             EXPECT_STREQ(t.m_jamFiles[0], "gp3jams\\track\\road.jam");
         }},
        {"shapes",
         [](TrackFileSpec& s) {
             s.shapes.clear();
             // Sizes cycle from 1 to 5 bytes, so shape 99 has 99 % 5 + 1 = 5 bytes.
             for (int k = 0; k < 101; ++k) s.shapes.push_back({std::vector<uint8_t>(size_t(k % 5 + 1)), {}});
         },
         "The file has 101 object shapes; only the first 100 were read.",
         [](const TrackData& t) {
             EXPECT_EQ(t.m_objectShapeCount, 100);
             EXPECT_EQ(t.m_objectShapes[99].byteLength, 5);  // not running on into shape 100's bytes
         }},
        {"shape bytes", [](TrackFileSpec& s) { s.shapes[0].bytes.assign(16385, 0xAB); },
         "Object shape 0 has 16385 bytes; only the first 16384 were kept.",
         [](const TrackData& t) {
             // The first 16384 bytes are kept, and the next shape still has its own 3 bytes.
             EXPECT_EQ(t.m_objectShapes[0].byteLength, 16384);
             EXPECT_EQ(t.m_objectShapes[1].byteLength, 3);
         }},
        {"setups", [](TrackFileSpec& s) { s.setups.assign(501, s.setups[0]); },
         "The file has 501 object setups; only the first 500 were read.",
         [](const TrackData& t) { EXPECT_EQ(t.m_objectSetupCount, 500); }},
        {"info entries",
         [](TrackFileSpec& s) {
             // History count 4 shows reading went on past the dropped entry.
             s.info->assign(31, {"Name", "x"});
         },
         "The information text has 31 entries; only the first 30 were read.",
         [](const TrackData& t) { EXPECT_EQ(t.m_historyCount, 4); }},
        {"info text",
         [](TrackFileSpec& s) {
             // A 250-character text is cut to 199 characters.
             s.info->push_back({"Desc", std::string(250, 'd')});
         },
         "The information text has texts of 200 characters or more; they were cut to 199 characters.",
         [](const TrackData& t) {
             EXPECT_EQ(testing_support::Info(t, "Desc"), std::string(199, 'd'));
             EXPECT_EQ(t.m_historyCount, 4);
         }},
        {"jam names",
         [](TrackFileSpec& s) {
             // Index 149 is the 150th name, the last one kept; slot 150 keeps its built-in name.
             s.jamNames.assign(151, "x.jam");
             s.jamNames[149] = "last.jam";
         },
         "The file has 151 jam file names; only the first 150 were read.",
         [](const TrackData& t) {
             EXPECT_EQ(t.m_jamCount, 150);
             EXPECT_STREQ(t.m_jamFiles[149], "last.jam");
             EXPECT_STREQ(t.m_jamFiles[150], "gp3jams\\genjam\\clines1.jam");
             EXPECT_EQ(testing_support::Info(t, "Name"), "Testring");
         }},
        {"jam name length",
         [](TrackFileSpec& s) {
             // A 300-character name is cut to 199, and the name after it is intact.
             s.jamNames = {std::string(300, 'j'), "b.jam"};
         },
         "Jam file names of 200 characters or more were cut to 199 characters.",
         [](const TrackData& t) {
             EXPECT_EQ(std::string(t.m_jamFiles[0]), std::string(199, 'j'));
             EXPECT_STREQ(t.m_jamFiles[1], "b.jam");
         }},
        {"bumps",
         [](TrackFileSpec& s) {
             s.magic = MagicData{};
             // 256 bumps against a capacity of 255; the pit list after them must still read.
             s.bumps.assign(256, Bump{4, 5});
         },
         "The file has 256 bumps; only the first 255 were read.",
         [](const TrackData& t) {
             EXPECT_EQ(t.m_bumpCount, 255);
             EXPECT_EQ(t.m_pitSectorCount, 2);
         }},
        {"history", [](TrackFileSpec& s) { s.history->assign(51, "h"); },
         "The edit history has 51 strings; only the first 50 were kept.",
         [](const TrackData& t) {
             EXPECT_EQ(t.m_historyCount, 50);
             EXPECT_EQ(t.m_history[49], "h");
         }},
        {"history string length",
         [](TrackFileSpec& s) {
             *s.history = {"QD3010", std::string(120000, 'x'), "Testring"};
         },
         "Edit history strings of 200 characters or more were cut to 199 characters.",
         [](const TrackData& t) {
             // A 120000-character string is cut to 199 without shifting the next string.
             EXPECT_EQ(t.m_historyCount, 3);
             EXPECT_EQ(t.m_history[1], std::string(199, 'x'));
             EXPECT_EQ(t.m_history[2], "Testring");
         }},
    };
    for (const CapacityCase& k : cases) {
        SCOPED_TRACE(k.name);
        TrackFileSpec spec = MinimalTrackSpec();
        k.grow(spec);
        auto r = ReadSpec(spec);
        // Each case gives exactly one message. A failed open is recorded but the case is skipped,
        // so the remaining cases still run.
        EXPECT_EQ(r.outcome.messages, std::vector<std::string>{k.message});
        if (!r.outcome.ok) {
            ADD_FAILURE() << "the open failed";
            continue;
        }
        k.check(*r.track);
    }
}

TEST(TrackFileReaderFaults, RepeatedReportsStopAfterFifty) {
    TrackFileSpec spec = MinimalTrackSpec();
    // Sixty unknown words: fifty individual reports plus one line for the other ten, so 51
    // messages in total.
    spec.trackItems.assign(60, RawWord(0x0101));
    spec.trackItems.push_back(Sector(4));
    auto r = ReadSpec(spec);
    ASSERT_TRUE(r.outcome.ok);
    ASSERT_EQ(r.outcome.messages.size(), 51u);
    EXPECT_EQ(r.outcome.messages.back(), "10 more unknown words in the track item list were skipped.");
    EXPECT_EQ(r.track->m_trackSectorCount, 1);
}

}  // namespace
}  // namespace quill
