// Writes the seed corpus of every fuzz target into OUTDIR/<target>/, using
// the fixture builders. Each target adds its seeds in its own function below.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "fixtures/gp2_file_builder.h"
#include "fixtures/jam_file_builder.h"
#include "fixtures/sample_game_dir.h"
#include "fixtures/track_file_builder.h"
#include "text/track_dump_json.h"

namespace {

void WriteSeed(const std::filesystem::path& dir, const std::string& name,
               const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// GP2 import: a small circuit, one with every converted and a removed code,
// and one with an unknown word.
void Gp2ImportSeeds(const std::filesystem::path& out) {
    using namespace quill::fixtures;
    const std::filesystem::path dir = out / "fuzz_gp2_import";
    Gp2FileSpec spec = MinimalGp2Spec();
    WriteSeed(dir, "minimal", BuildGp2Bytes(spec));
    spec.trackItems.insert(spec.trackItems.begin(),
                           {Cmd(0xCB, {0, 7, 8, 9, 10}), Cmd(0xB9, {0, 0x35}), Cmd(0xB8, {0, 4, 1, 2, 3}),
                            Cmd(0xBB), Cmd(0x8A), Cmd(0xC5, {0, 1, 2, 3, 4, 5, 6, 7})});
    spec.trackHeader.flags = 0x0F40;
    WriteSeed(dir, "conversions", BuildGp2Bytes(spec));
    spec.pitItems.insert(spec.pitItems.begin(), RawWord(0x0123));
    WriteSeed(dir, "unknown_word", BuildGp2Bytes(spec));
}

// Magic data text: headings, 91 values, three skipped lines, bumps.
void MagicTextSeeds(const std::filesystem::path& out) {
    std::string text = "magic\r\n-----\r\n";
    for (int row = 0; row < 91; ++row) text += std::to_string(row * 37 - 500) + "\r\n";
    text += "\r\nbumps\r\n\r\n10,5\r\n200,-3\r\nno comma\r\n65535,1\r\n";
    WriteSeed(out / "fuzz_magic_text", "full", std::vector<unsigned char>(text.begin(), text.end()));
}

// Object shape import: an even and an odd shape.
void ShapeImportSeeds(const std::filesystem::path& out) {
    WriteSeed(out / "fuzz_shape_import", "even", {0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80});
    WriteSeed(out / "fuzz_shape_import", "odd", {0x01, 0x02, 0x03});
}

// Track reader: a small track, one with magic data, wide cameras, eight
// kerb colours and unknown words, and a stock circuit without information
// text or history.
void TrackReaderSeeds(const std::filesystem::path& out) {
    using namespace quill::fixtures;
    const std::filesystem::path dir = out / "fuzz_track_reader";
    TrackFileSpec spec = MinimalTrackSpec();
    WriteSeed(dir, "minimal", BuildTrackBytes(spec));
    spec.magic = quill::MagicData{};
    spec.bumps = {{1, 2}, {300, 4}};
    spec.trackHeader.flags = 0x0240;
    spec.trackHeader.kerbColourCount = 8;
    spec.ccPadding = 4;
    spec.trackItems.push_back(RawWord(0x0101));
    spec.pitItems.push_back(RawWord(0x0202));
    WriteSeed(dir, "magic_wide", BuildTrackBytes(spec));
    TrackFileSpec stock = MinimalTrackSpec();
    stock.info.reset();
    stock.history.reset();
    stock.writerTrailer = false;
    stock.checksumWord = 0xED4211DE;
    WriteSeed(dir, "stock", BuildTrackBytes(stock));
}

// Jam files: the sample textures in both forms (the hardware stream with an
// empty run first), and a tiny file with remap tables.
void JamSeeds(const std::filesystem::path& out) {
    using namespace quill::fixtures;
    JamSpec sample = SampleJamSpec(0);
    WriteSeed(out / "fuzz_jam_software", "sample", BuildSoftwareJam(sample));
    WriteSeed(out / "fuzz_jam_hardware", "sample",
              BuildHardwareJam(sample, HardwareOptions{.leadingEmptyRun = true}));
    JamSpec tiny;
    tiny.atlasHeight = 2;
    tiny.textures.resize(2);
    tiny.textures[0] = JamTexture{.id = 7, .x = 1, .y = 0, .width = 3, .height = 2, .remap = {}};
    for (auto& table : tiny.textures[0].remap) table = {9, 8, 7};
    tiny.textures[1] = JamTexture{.id = 7, .x = 250, .y = 1, .width = 6, .height = 1, .remap = {}};
    DrawPattern(tiny, 0, Gradient(0));
    DrawPattern(tiny, 1, Chequer(1, 2));
    WriteSeed(out / "fuzz_jam_software", "tiny", BuildSoftwareJam(tiny));
    WriteSeed(out / "fuzz_jam_hardware", "tiny", BuildHardwareJam(tiny));
}

// Information text: a full table in the track file's form, and companion
// files with and without the leading tag.
void InfoTextSeeds(const std::filesystem::path& out) {
    using namespace quill::fixtures;
    const std::filesystem::path dir = out / "fuzz_info_text";
    WriteSeed(dir, "table",
              InfoTextBytes("GP3INFO", {{"Name", "Monza"},
                                        {"Country", "Italy"},
                                        {"Laps", "53"},
                                        {"Author", "me"},
                                        {"Unknown", "x"},
                                        {"Name", "Again"}}));
    WriteSeed(dir, "companion", InfoTextBytes("", {{"Desc", "a long description"}, {"Slot", "13"}}));
    const std::string bare = "Name|Imola|Year|1998|#";
    WriteSeed(dir, "untagged", std::vector<unsigned char>(bare.begin(), bare.end()));
}

// Track check: a file as the game stores it, one as the editor saves it,
// and one whose stored checksum is wrong.
void TrackCheckSeeds(const std::filesystem::path& out) {
    using namespace quill::fixtures;
    const std::filesystem::path dir = out / "fuzz_track_check";
    TrackFileSpec spec = MinimalTrackSpec();
    WriteSeed(dir, "editor", BuildTrackBytes(spec));
    spec.writerTrailer = false;
    spec.history.reset();
    spec.magic = quill::MagicData{};
    spec.bumps = {{5, 6}};
    WriteSeed(dir, "game", BuildTrackBytes(spec));
    spec.checksumWord = 0x12345678;
    WriteSeed(dir, "bad_checksum", BuildTrackBytes(spec));
}

// The JSON form of a track (quill build): dumps of a small track, of one with
// magic data, wide cameras, eight kerb colours and an 8-word 0xC5, a form
// without the keys a writer computes, and forms at the parse's bounds.
void TrackJsonSeeds(const std::filesystem::path& out) {
    using namespace quill::fixtures;
    const std::filesystem::path dir = out / "fuzz_track_json";
    auto dump = [](const TrackFileSpec& spec) {
        quill::MemorySettingsStore settings;
        auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
        doc->OnNewDocument();
        quill::ReadTrackFile(BuildTrackBytes(spec), std::nullopt, *doc);
        return quill::cli::TrackDumpJson(*doc, quill::Outcome{});
    };
    auto write = [&](const std::string& name, const quill::cli::Json& form) {
        const std::string text = quill::cli::PrintJson(form);
        WriteSeed(dir, name, std::vector<unsigned char>(text.begin(), text.end()));
    };
    TrackFileSpec spec = MinimalTrackSpec();
    quill::cli::Json minimal = dump(spec);
    write("minimal", minimal);
    spec.magic = quill::MagicData{};
    spec.bumps = {{1, 2}, {300, 4}};
    spec.trackHeader.flags = 0x0240;
    spec.trackHeader.kerbColourCount = 8;
    for (int i = 4; i < 8; ++i) spec.trackHeader.kerbColours[i] = uint16_t(i);
    spec.trackItems.insert(spec.trackItems.begin(), Cmd(0xC5, {0, 1, 2, 3, 4, 5, 6, 7}));
    spec.ccPadding = 4;
    write("magic_wide", dump(spec));
    for (const char* key : {"sectionOffsets", "fileChecksum", "history", "messages"}) minimal.erase(key);
    for (auto& shape : minimal["objectShapes"]) shape = {{"dataHex", shape["dataHex"]}};
    write("computed_keys_left_out", minimal);

    // At and past the parse's bounds: a deep value followed by more keys,
    // history texts of the longest length and longer, a key given twice.
    auto writeText = [&](const std::string& name, const std::string& text) {
        WriteSeed(dir, name, std::vector<unsigned char>(text.begin(), text.end()));
    };
    for (size_t levels : {size_t(7), size_t(8), size_t(2000)})
        writeText("deep_" + std::to_string(levels),
                  "{\"a\": " + std::string(levels, '[') + std::string(levels, ']') + ", \"b\": 0}");
    quill::cli::Json history = dump(MinimalTrackSpec());
    history["history"] = quill::cli::Json::array();
    for (int i = 0; i < quill::kMaxHistoryStrings; ++i)
        history["history"].push_back(std::string(quill::kHistoryStringSize - 1, char('a' + i % 26)));
    write("history_longest", history);
    history["history"][1] = std::string(4000, 'h');
    write("history_too_long", history);
    const std::string text = quill::cli::PrintJson(dump(MinimalTrackSpec()));
    writeText("key_twice", "{\"fileHeaderWord0\": 1, " + text.substr(text.find('{') + 1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds OUTDIR\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    Gp2ImportSeeds(out);
    MagicTextSeeds(out);
    ShapeImportSeeds(out);
    TrackReaderSeeds(out);
    JamSeeds(out);
    InfoTextSeeds(out);
    TrackCheckSeeds(out);
    TrackJsonSeeds(out);
    return 0;
}
