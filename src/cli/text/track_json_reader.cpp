/*
 * Fills a TrackData from a track's JSON form, one section at a time, checking each value's type,
 * range and cross-field rules. Problems are collected in JsonProblems instead of stopping the
 * read, so one pass reports them all, and a section that fails its shape check is skipped while
 * the rest is still read. The order of calls matters. The header is read first because its flags
 * set the far-view argument count in the reader's own copy of the command catalogue, and they also
 * decide the camera word count. The kerb colour check runs once the track sectors are in.
 * ReadTrackJsonText parses the text within bounds first and reads nothing if that parse fails.
 */
#include "cli/text/track_json_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/text/json_bounded_parse.h"
#include "cli/text/json_fields.h"
#include "core/document/format_text.h"
#include "core/document/track_take_over.h"

namespace quill::cli {

namespace {

// The reader takes at most this many zero bytes after the CC line's end mark
// (a sensible bound: the game writes a handful; each is written out again).
constexpr int64_t kMaxCcLinePadding = 1 << 20;
// A text fills its slot with its NUL.
constexpr size_t kInfoTextBytes = kInfoTextSize - 1;
constexpr size_t kJamNameBytes = kJamNameTextSize - 1;
constexpr size_t kHistoryStringBytes = kHistoryStringSize - 1;
// Marks of the information text and the history block.
constexpr std::string_view kTextMarks = "|#";

// Holds the target track, a copy of the catalogue and the problem-collecting field reader, plus
// two flags that carry header facts to later sections.
class TrackJsonReader {
public:
    // The field reader is built on the caller's problems, so every problem it reports lands in the
    // object that ReadTrackJson returns.
    TrackJsonReader(TrackData& track, const CommandCatalogue& catalogue, JsonProblems& problems)
        : m_t(track), m_catalogue(catalogue), m_in(problems) {}

    void Read(const Json& form) {
        // Checks the top-level keys. The second list holds keys that may be left out;
        // sectionOffsets, fileChecksum and messages pass the check but are never read here.
        if (!m_in.Object(
                form, "",
                {"fileHeaderWord0", "fileHeaderWord1", "objectShapes", "objectSetups", "trackHeader",
                 "trackSectors", "pitSectors", "ccLineHeader", "ccSectors", "ccLinePadding", "hasMagicData",
                 "magic", "bumps", "cameraWordCount", "cameras", "preJamBytes", "jamFiles", "info"},
                {"sectionOffsets", "fileChecksum", "history", "messages"})) {
            return;
        }
        m_in.Member(form, "", "fileHeaderWord0", m_t.m_fileHeaderWord0);
        m_in.Member(form, "", "fileHeaderWord1", m_t.m_fileHeaderWord1);
        // The header first: its flags decide 0xC5's argument count and the camera words.
        if (const Json* header = JsonFieldReader::Find(form, "trackHeader")) ReadHeader(*header);
        if (const Json* v = JsonFieldReader::Find(form, "objectShapes")) ReadShapes(*v);
        if (const Json* v = JsonFieldReader::Find(form, "objectSetups")) ReadSetups(*v);
        if (const Json* v = JsonFieldReader::Find(form, "trackSectors"))
            ReadSectors(*v, "trackSectors", m_t.m_trackSectors, m_t.m_trackSectorCount, kMaxTrackSectors);
        if (const Json* v = JsonFieldReader::Find(form, "pitSectors"))
            ReadSectors(*v, "pitSectors", m_t.m_pitSectors, m_t.m_pitSectorCount, kMaxPitSectors);
        CheckFirstSectorAgainstKerbColours();
        if (const Json* v = JsonFieldReader::Find(form, "ccLineHeader")) ReadCcHeader(*v);
        if (const Json* v = JsonFieldReader::Find(form, "ccSectors")) ReadCcSectors(*v);
        if (const Json* v = JsonFieldReader::Find(form, "ccLinePadding")) ReadCcPadding(*v);
        ReadMagic(form);
        ReadCameras(form);
        if (const Json* v = JsonFieldReader::Find(form, "preJamBytes"))
            m_in.Values(*v, "preJamBytes", m_t.m_preJamBytes, 16);
        if (const Json* v = JsonFieldReader::Find(form, "jamFiles")) ReadJams(*v);
        if (const Json* v = JsonFieldReader::Find(form, "info")) ReadInfo(*v);
        if (const Json* v = JsonFieldReader::Find(form, "history")) ReadHistory(*v);
    }

private:
    void ReadHeader(const Json& h) {
        const std::string p = "trackHeader";
        if (!m_in.Object(
                h, p,
                {"startAngle", "startGradient", "startY", "startZ", "startX", "startWidth", "pole", "flags",
                 "beginRightVerge", "beginLeftVerge", "kerbDefinitions", "kerbColourCount", "kerbColours"})) {
            return;
        }
        TrackHeader& t = m_t.m_trackHeader;
        m_in.Member(h, p, "startAngle", t.startAngle);
        m_in.Member(h, p, "startGradient", t.startGradient);
        m_in.Member(h, p, "startY", t.startY);
        m_in.Member(h, p, "startZ", t.startZ);
        m_in.Member(h, p, "startX", t.startX);
        m_in.Member(h, p, "startWidth", t.startWidth);
        m_in.Member(h, p, "pole", t.pole);
        // Far-view commands read later check m_flagsKnown, so unreadable flags make them skip
        // their argument check instead of using a guessed count.
        m_flagsKnown = m_in.Member(h, p, "flags", t.flags);
        if (m_flagsKnown) m_catalogue.SetFarViewArgumentCount((t.flags & kFlagFarView8Args) ? 8 : 7);
        m_in.Member(h, p, "beginRightVerge", t.beginRightVerge);
        m_in.Member(h, p, "beginLeftVerge", t.beginLeftVerge);
        m_in.Member(h, p, "kerbDefinitions", t.kerbDefinitions);
        int64_t colours = 0;
        // The colour count must be 4 to 8. The list is taken only when both the count and the list
        // are present, and its length must equal the count: a count of 6 needs exactly six
        // colours.
        const bool coloursRead = m_in.IntegerMember(h, p, "kerbColourCount", 4, 8, colours);
        const Json* list = JsonFieldReader::Find(h, "kerbColours");
        if (!coloursRead || !list) return;
        t.kerbColourCount = uint8_t(colours);
        m_kerbColoursKnown = true;
        const std::string lp = p + ".kerbColours";
        if (!m_in.ArrayOfSize(*list, lp, size_t(colours), "colours",
                              "kerbColourCount says " + std::to_string(colours)))
            return;
        for (size_t i = 0; i < list->size(); ++i) {
            // The reader takes a colour past the fourth only from a word with a
            // zero high byte and a non-zero low byte.
            if (i < 4)
                m_in.Read((*list)[i], ElementPath(lp, i), t.kerbColours[i]);
            else if (auto v = m_in.Integer((*list)[i], ElementPath(lp, i), 1, 255))
                t.kerbColours[i] = uint16_t(*v);
        }
    }

    void ReadSectors(const Json& list, const std::string& path, TrackSector* sectors, uint16_t& count,
                     int capacity) {
        // A list longer than capacity is rejected as a whole. Otherwise each element fills the
        // slot at its own index, and the count becomes the list's length even when an element
        // fails its checks.
        if (!m_in.Array(list, path, size_t(capacity))) return;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& s = list[i];
            const std::string p = ElementPath(path, i);
            if (!m_in.Object(s, p,
                             {"length", "curvature", "height", "leftVerge", "rightVerge", "roadSignFlags",
                              "kerbSignFlags", "commands"})) {
                continue;
            }
            TrackSector& out = sectors[i];
            m_in.Member(s, p, "length", out.length);
            m_in.Member(s, p, "curvature", out.curvature);
            m_in.Member(s, p, "height", out.height);
            m_in.Member(s, p, "leftVerge", out.leftVerge);
            m_in.Member(s, p, "rightVerge", out.rightVerge);
            m_in.Member(s, p, "roadSignFlags", out.roadSignFlags);
            m_in.Member(s, p, "kerbSignFlags", out.kerbSignFlags);
            const Json* commands = JsonFieldReader::Find(s, "commands");
            const std::string cp = p + ".commands";
            if (!commands || !m_in.Array(*commands, cp, kMaxCommandsPerSector)) continue;
            for (size_t k = 0; k < commands->size(); ++k)
                ReadCommand((*commands)[k], ElementPath(cp, k), out.commands[k]);
            // The command count is the JSON list's length, which is at most kMaxCommandsPerSector.
            out.commandCount = uint8_t(commands->size());
        }
        count = uint16_t(list.size());
    }

    void ReadCommand(const Json& c, const std::string& p, TrackCommand& out) {
        if (!m_in.Object(c, p, {"code", "args"})) return;
        int64_t code = 0;
        if (!m_in.IntegerMember(c, p, "code", 0, 255, code)) return;
        // Every code the track reader keeps builds back: 0x80..0xEE with the
        // catalogue's arguments, 0xEF..0xFE as their one word. 0xFF would end
        // the list.
        if (code < 0x80 || code > 0xFE) {
            m_in.Problem(p + ".code", std::to_string(code) + " (" + HexText(code, 2) +
                                          ") is no command code (0x80..0xFE)");
            return;
        }
        const Json* args = JsonFieldReader::Find(c, "args");
        // Without args the command's code is not stored either, so the slot keeps what it held.
        if (!args) return;
        // The count comes from the reader's catalogue, which for the far-view code already follows
        // the flags read in ReadHeader.
        const int n = m_catalogue.ArgumentsInFile(uint8_t(code));
        std::string rule = "command " + HexText(code, 2) + " takes " + std::to_string(n);
        if (code == kCmdFarViewSection) {
            // Its count follows the flags; unknown flags were reported already.
            if (!m_flagsKnown) return;
            rule += n == 8 ? " (trackHeader.flags has 0x0200)" : " (trackHeader.flags lacks 0x0200)";
        }
        // Only a list of exactly n entries is stored; a wrong length is reported with the rule
        // text and leaves the slot as it was.
        if (!m_in.ArrayOfSize(*args, p + ".args", size_t(n), "words", rule)) return;
        out.code = uint8_t(code);
        // args[0] is the byte before the code in the file; the others are words.
        const std::string ap = p + ".args";
        if (auto v = m_in.Integer((*args)[0], ElementPath(ap, 0), 0, 255)) out.args[0] = uint16_t(*v);
        for (int a = 1; a < n; ++a) m_in.Read((*args)[size_t(a)], ElementPath(ap, size_t(a)), out.args[a]);
    }

    // With fewer than 8 kerb colours the reader takes a first track word that
    // looks like a colour (a sector of non-zero length) for one more colour.
    void CheckFirstSectorAgainstKerbColours() {
        const int colours = m_t.m_trackHeader.kerbColourCount;
        if (!m_kerbColoursKnown || colours >= 8 || m_t.m_trackSectorCount == 0) return;
        const TrackSector& first = m_t.m_trackSectors[0];
        // For example, with 6 kerb colours and a first sector of length 100 that has no commands,
        // the problem says it is read back as kerb colour 7.
        if (first.commandCount != 0 || first.length == 0) return;
        m_in.Problem("trackSectors[0]", "a first sector without commands is read back as kerb colour " +
                                            std::to_string(colours + 1) +
                                            " when fewer than 8 kerb colours are "
                                            "stored; give it a command or store 8 kerb colours");
    }

    void ReadShapes(const Json& list) {
        const std::string path = "objectShapes";
        if (!m_in.Array(list, path, kMaxObjectShapes)) return;
        // Each shape defaults to its own position as originalIndex; a given number is recorded
        // here and applied only after the all-or-none and uniqueness checks.
        std::vector<int> given(list.size(), -1);  // originalIndex, where given
        size_t withIndex = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& s = list[i];
            const std::string p = ElementPath(path, i);
            if (!m_in.Object(s, p, {"dataHex"}, {"originalIndex", "fileOffset", "byteLength"})) continue;
            ObjectShape& out = m_t.m_objectShapes[i];
            out.originalIndex = uint16_t(i);
            if (const Json* index = JsonFieldReader::Find(s, "originalIndex")) {
                ++withIndex;
                // A number must lie from 0 to the number of shapes minus one, so with 3 shapes
                // only 0, 1 and 2 are accepted.
                if (auto v = m_in.Integer(*index, p + ".originalIndex", 0, int64_t(list.size()) - 1))
                    given[i] = int(*v);
            }
            if (const Json* hex = JsonFieldReader::Find(s, "dataHex"))
                ReadShapeBytes(*hex, p + ".dataHex", out);
        }
        // For example, numbers given for 2 of 3 shapes are reported, and every shape keeps its
        // position as its number.
        if (withIndex != 0 && withIndex != list.size()) {
            m_in.Problem(path, "originalIndex is given for " + std::to_string(withIndex) + " of " +
                                   std::to_string(list.size()) +
                                   " shapes; give it for every shape or for none");
            return;
        }
        // The writer lays shape k out for every shape numbered k: each number once.
        std::vector<bool> used(list.size(), false);
        for (size_t i = 0; i < list.size(); ++i) {
            if (given[i] < 0) continue;
            if (used[size_t(given[i])]) {
                m_in.Problem(ElementPath(path, i) + ".originalIndex",
                             std::to_string(given[i]) + " is given to an earlier shape too");
                continue;
            }
            used[size_t(given[i])] = true;
            m_t.m_objectShapes[i].originalIndex = uint16_t(given[i]);
        }
        m_t.m_objectShapeCount = uint16_t(list.size());
    }

    void ReadShapeBytes(const Json& hex, const std::string& p, ObjectShape& out) {
        if (!hex.is_string()) {
            m_in.Problem(p, ShortJson(hex) + " is not a text");
            return;
        }
        const std::string& digits = hex.get_ref<const std::string&>();
        auto value = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Two hex digits make one byte, in either case: "0aFF" gives 0x0A and 0xFF. An odd length
        // or any other character rejects the whole text.
        if (digits.size() % 2 != 0 ||
            std::any_of(digits.begin(), digits.end(), [&](char c) { return value(c) < 0; })) {
            m_in.Problem(p, ShortJson(hex) + " is not hexadecimal bytes (two digits each)");
            return;
        }
        const size_t bytes = digits.size() / 2;
        // An over-long shape is reported before any byte is copied, so data and byteLength stay as
        // they were.
        if (bytes > size_t(kMaxShapeBytes)) {
            m_in.Problem(
                p, std::to_string(bytes) + " bytes; a shape holds at most " + std::to_string(kMaxShapeBytes));
            return;
        }
        for (size_t i = 0; i < bytes; ++i)
            out.data[i] = uint8_t(value(digits[2 * i]) << 4 | value(digits[2 * i + 1]));
        out.byteLength = uint16_t(bytes);
    }

    void ReadSetups(const Json& list) {
        const std::string path = "objectSetups";
        if (!m_in.Array(list, path, kMaxObjectSetups)) return;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& s = list[i];
            const std::string p = ElementPath(path, i);
            if (!m_in.Object(s, p,
                             {"id1", "detail", "unk1", "y", "angleX", "id2", "unk2", "height", "angleY"}))
                continue;
            ObjectSetup& out = m_t.m_objectSetups[i];
            m_in.Member(s, p, "id1", out.id1);
            m_in.Member(s, p, "detail", out.detail);
            m_in.Member(s, p, "unk1", out.unk1);
            m_in.Member(s, p, "y", out.y);
            m_in.Member(s, p, "angleX", out.angleX);
            m_in.Member(s, p, "id2", out.id2);
            m_in.Member(s, p, "unk2", out.unk2);
            m_in.Member(s, p, "height", out.height);
            m_in.Member(s, p, "angleY", out.angleY);
        }
        m_t.m_objectSetupCount = uint16_t(list.size());
    }

    void ReadCcHeader(const Json& h) {
        const std::string p = "ccLineHeader";
        if (!m_in.Object(h, p, {"startX", "startXHigh", "startY", "unk1", "unk2", "unk3", "unk4"})) return;
        CcLineHeader& out = m_t.m_ccLineHeader;
        m_in.Member(h, p, "startX", out.startX);
        m_in.Member(h, p, "startXHigh", out.startXHigh);
        m_in.Member(h, p, "startY", out.startY);
        m_in.Member(h, p, "unk1", out.unk1);
        m_in.Member(h, p, "unk2", out.unk2);
        m_in.Member(h, p, "unk3", out.unk3);
        m_in.Member(h, p, "unk4", out.unk4);
    }

    void ReadCcSectors(const Json& list) {
        const std::string path = "ccSectors";
        if (!m_in.Array(list, path, kMaxCcSectors)) return;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& s = list[i];
            const std::string p = ElementPath(path, i);
            if (!m_in.Object(s, p, {"type", "length", "tightness", "sign1", "radius1"}, {"sign2", "radius2"}))
                continue;
            CcLineSector& out = m_t.m_ccSectors[i];
            const bool typeRead = m_in.Member(s, p, "type", out.type);
            const bool lengthRead = m_in.Member(s, p, "length", out.length);
            m_in.Member(s, p, "tightness", out.tightness);
            m_in.Member(s, p, "sign1", out.sign1);
            m_in.Member(s, p, "radius1", out.radius1);
            // The reader would take this pair as the end of the CC line, so it is reported; the
            // values are still stored.
            if (typeRead && lengthRead && out.type == 0 && out.length == 0)
                m_in.Problem(p, "length 0 with type 0 reads as the end of the CC line");
            // Without a readable type, it is unknown whether the second pair belongs to this
            // sector, so that check and those fields are skipped.
            if (!typeRead) continue;
            // Only a two-curve sector stores the second pair.
            for (const char* key : {"sign2", "radius2"}) {
                const bool present = JsonFieldReader::Find(s, key) != nullptr;
                if (out.type == kCcSectorTwoCurves && !present)
                    m_in.Problem(MemberPath(p, key), "missing; a CC sector of type 112 (0x70) has it");
                else if (out.type != kCcSectorTwoCurves && present)
                    m_in.Problem(MemberPath(p, key), "only a CC sector of type 112 (0x70) has it");
            }
            if (out.type == kCcSectorTwoCurves) {
                m_in.Member(s, p, "sign2", out.sign2);
                m_in.Member(s, p, "radius2", out.radius2);
            }
        }
        m_t.m_ccSectorCount = uint16_t(list.size());
    }

    void ReadCcPadding(const Json& v) {
        std::optional<int64_t> padding = m_in.Integer(v, "ccLinePadding", 0, kMaxCcLinePadding);
        if (!padding) return;
        // The padding is 0 to 1 << 20 zero bytes, read in pairs, so it must be even: 6 is stored,
        // while 7 is reported and not stored.
        if (*padding % 2 != 0) {
            m_in.Problem("ccLinePadding",
                         std::to_string(*padding) + " is odd; the padding is read in pairs of zero bytes");
            return;
        }
        m_t.m_ccLinePadding = uint32_t(*padding);
    }

    void ReadMagic(const Json& form) {
        const Json* has = JsonFieldReader::Find(form, "hasMagicData");
        const Json* magic = JsonFieldReader::Find(form, "magic");
        const Json* bumps = JsonFieldReader::Find(form, "bumps");
        // -1 unknown (missing or not a boolean), else 0 or 1.
        int hasMagic = -1;
        if (has) {
            if (std::optional<bool> value = m_in.Bool(*has, "hasMagicData")) hasMagic = *value ? 1 : 0;
        }
        if (hasMagic >= 0) m_t.m_hasMagicData = hasMagic;
        // When hasMagicData is unknown, magic is neither checked nor read.
        if (magic && hasMagic == 0 && !magic->is_null())
            m_in.Problem("magic", "is given, but hasMagicData is false (then it is null)");
        if (magic && hasMagic == 1) {
            const std::string p = "magic";
            if (magic->is_null()) {
                m_in.Problem(p, "null, but hasMagicData is true");
            } else if (m_in.Object(*magic, p, {"bytes", "words", "longs", "moreWords"})) {
                MagicData& out = m_t.m_magic;
                if (const Json* v = JsonFieldReader::Find(*magic, "bytes"))
                    m_in.Values(*v, p + ".bytes", out.bytes, 10);
                if (const Json* v = JsonFieldReader::Find(*magic, "words"))
                    m_in.Values(*v, p + ".words", out.words, 33);
                if (const Json* v = JsonFieldReader::Find(*magic, "longs"))
                    m_in.Values(*v, p + ".longs", out.longs, 4);
                if (const Json* v = JsonFieldReader::Find(*magic, "moreWords"))
                    m_in.Values(*v, p + ".moreWords", out.moreWords, 44);
            }
        }
        // With hasMagicData unknown or true, the bumps are read. With it false, only an empty list
        // is accepted, and then bumpCount becomes 0.
        if (!bumps || !m_in.Array(*bumps, "bumps", kMaxBumps)) return;
        if (hasMagic == 0 && !bumps->empty()) {
            m_in.Problem("bumps", std::to_string(bumps->size()) +
                                      " bumps, but the file stores bumps only with the magic data "
                                      "(hasMagicData is false)");
            return;
        }
        for (size_t i = 0; i < bumps->size(); ++i) {
            const Json& b = (*bumps)[i];
            const std::string p = ElementPath("bumps", i);
            if (!m_in.Object(b, p, {"position", "value"})) continue;
            Bump& out = m_t.m_bumps[i];
            if (const Json* v = JsonFieldReader::Find(b, "position")) {
                if (auto position = m_in.Integer(*v, p + ".position", 0, 0xFFFF)) {
                    // 0xFFFF marks the end of the list in the file, so a bump at that position
                    // would cut the list short.
                    if (*position == 0xFFFF)
                        m_in.Problem(p + ".position",
                                     "65535 ends the bump list; a position cannot be 0xFFFF");
                    else
                        out.position = uint16_t(*position);
                }
            }
            m_in.Member(b, p, "value", out.value);
        }
        m_t.m_bumpCount = uint8_t(bumps->size());
    }

    void ReadCameras(const Json& form) {
        int64_t words = 0;
        if (!m_in.IntegerMember(form, "", "cameraWordCount", 16, 19, words)) return;
        // The range check lets 17 and 18 through, so this test leaves only 16 or 19.
        if (words != 16 && words != 19) {
            m_in.Problem("cameraWordCount", std::to_string(words) + " is neither 16 nor 19");
            return;
        }
        // Flag 0x0040 must agree with the word count: 19 words with the flag set, 16 without. When
        // the flags are unknown, either count is accepted.
        if (m_flagsKnown) {
            const bool wide = (m_t.m_trackHeader.flags & kFlagCameras19Words) != 0;
            if ((words == 19) != wide) {
                m_in.Problem("cameraWordCount",
                             std::to_string(words) + ", but trackHeader.flags " +
                                 (wide ? "has 0x0040 (19 words)" : "lacks 0x0040 (16 words)"));
                return;
            }
        }
        const Json* cameras = JsonFieldReader::Find(form, "cameras");
        if (!cameras || !m_in.Array(*cameras, "cameras", kMaxCameras)) return;
        // The word count is stored only after the cameras array has passed its check, together
        // with the cameras it describes.
        m_t.m_cameraWordCount = uint16_t(words);
        for (size_t i = 0; i < cameras->size(); ++i) {
            const Json& c = (*cameras)[i];
            const std::string p = ElementPath("cameras", i);
            if (!m_in.ArrayOfSize(c, p, size_t(words), "words",
                                  "a camera has " + std::to_string(words) + " (cameraWordCount)"))
                continue;
            Camera& out = m_t.m_cameras[i];
            if (auto first = m_in.Integer(c[0], ElementPath(p, 0), 0, 0xFFFF)) {
                // 0xFFFF in word 0 would end the camera list, so it is reported and the word is
                // left unset.
                if (*first == 0xFFFF)
                    m_in.Problem(ElementPath(p, 0), "65535 ends the camera list; word 0 cannot be 0xFFFF");
                else
                    out.words[0] = uint16_t(*first);
            }
            for (size_t w = 1; w < c.size(); ++w) m_in.Read(c[w], ElementPath(p, w), out.words[w]);
        }
        m_t.m_cameraCount = uint16_t(cameras->size());
    }

    void ReadJams(const Json& list) {
        if (!m_in.Array(list, "jamFiles", kMaxJamFiles)) return;
        for (size_t i = 0; i < list.size(); ++i) {
            std::optional<std::string> name = m_in.Text(list[i], ElementPath("jamFiles", i), kJamNameBytes);
            if (!name) continue;
            // Text caps the name at kJamNameBytes, so the NUL written after it still lies inside
            // the slot.
            std::memcpy(m_t.m_jamFiles[i], name->data(), name->size());
            m_t.m_jamFiles[i][name->size()] = '\0';
        }
        m_t.m_jamCount = uint16_t(list.size());
        // Every document read from a file carries the fixed names after the track's own.
        for (int k = 0; k < kFixedJamFiles; ++k) {
            // The slot is cleared first so that the fixed name is followed only by zero bytes.
            std::memset(m_t.m_jamFiles[kMaxJamFiles + k], 0, kJamNameTextSize);
            std::strncpy(m_t.m_jamFiles[kMaxJamFiles + k], kFixedJamNames[k], kJamNameTextSize - 1);
        }
    }

    // The fifteen keys, each at most once, in any order; a key left out gets
    // an empty value, as the reader's normalisation gives it.
    void ReadInfo(const Json& list) {
        if (!m_in.Array(list, "info", kMaxInfoEntries)) return;
        // Values are gathered by key before anything is stored, so the output comes out in
        // kInfoKeys order whatever order the entries arrive in.
        std::string values[15];
        bool seen[15] = {};
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& e = list[i];
            const std::string p = ElementPath("info", i);
            if (!m_in.Object(e, p, {"key", "value"})) continue;
            const Json* keyValue = JsonFieldReader::Find(e, "key");
            std::optional<std::string> key;
            if (keyValue) key = m_in.Text(*keyValue, p + ".key", kInfoTextBytes, kTextMarks);
            int index = -1;
            if (key) {
                for (int k = 0; k < 15; ++k)
                    if (*key == kInfoKeys[k]) index = k;
                if (index < 0) {
                    m_in.Problem(p + ".key",
                                 ShortJson(*keyValue) + " is not one of the fifteen information keys");
                } else if (seen[index]) {
                    m_in.Problem(p + ".key", ShortJson(*keyValue) + " is given twice");
                    index = -1;
                }
            }
            const Json* value = JsonFieldReader::Find(e, "value");
            std::optional<std::string> text;
            if (value) text = m_in.Text(*value, p + ".value", kInfoTextBytes, kTextMarks);
            // A known key whose value is not a readable text leaves that key free, so a later
            // entry may still set it.
            if (index >= 0 && text) {
                seen[index] = true;
                values[index] = *text;
            }
        }
        for (int k = 0; k < 15; ++k) {
            InfoEntry& entry = m_t.m_info[k];
            std::memset(entry.key, 0, sizeof entry.key);
            std::memset(entry.value, 0, sizeof entry.value);
            std::strncpy(entry.key, kInfoKeys[k], kInfoTextSize - 1);
            // Each value is at most kInfoTextSize - 1 bytes, so after the memset the slot keeps a
            // closing NUL.
            std::memcpy(entry.value, values[k].data(), values[k].size());
        }
        // All fifteen slots are rewritten whenever the array is accepted, and keys that were never
        // given get empty values.
        m_t.m_infoCount = 15;
    }

    void ReadHistory(const Json& list) {
        if (!m_in.Array(list, "history", kMaxHistoryStrings)) return;
        for (size_t i = 0; i < list.size(); ++i) {
            std::optional<std::string> text =
                m_in.Text(list[i], ElementPath("history", i), kHistoryStringBytes, kTextMarks);
            if (text) m_t.m_history[i] = *text;
        }
        // The history count follows the list's length, so an entry that fails its text check still
        // counts and keeps its slot's earlier text.
        m_t.m_historyCount = int(list.size());
    }

    // The track is written in place through this reference.
    TrackData& m_t;
    // A copy of the caller's catalogue: the argument count set from the flags changes only this
    // copy, never the catalogue that was passed in.
    CommandCatalogue m_catalogue;
    JsonFieldReader m_in;
    // True only when trackHeader.flags was read; the far-view argument check and the camera flag
    // check rely on it.
    bool m_flagsKnown = false;
    // True once a valid kerb colour count and a kerb colours list were both found; it gates
    // CheckFirstSectorAgainstKerbColours.
    bool m_kerbColoursKnown = false;
};

}  // namespace

JsonProblems ReadTrackJson(const Json& form, TrackData& track, const CommandCatalogue& catalogue) {
    JsonProblems problems;
    // The temporary reader writes into problems through its field reader, and problems is returned
    // once Read ends.
    TrackJsonReader(track, catalogue, problems).Read(form);
    return problems;
}

JsonProblems ReadTrackJsonText(std::string_view text, TrackData& track, const CommandCatalogue& catalogue) {
    Json form;
    JsonProblems problems;
    // If the text does not parse, the parse problems are returned and the track is left untouched.
    if (!ParseJsonBounded(text, form, problems)) return problems;
    return ReadTrackJson(form, track, catalogue);
}

std::vector<std::string> TrackJsonWarnings(const TrackData& track) {
    std::vector<std::string> warnings;
    // These are warnings, not problems: the form still reads. The count is capped at
    // kMaxTrackSectors, so a count above capacity is never used to index past the array.
    for (int i = 0; i < std::min<int>(track.m_trackSectorCount, kMaxTrackSectors); ++i)
        if (track.m_trackSectors[i].length == 0)
            warnings.push_back(
                ElementPath("trackSectors", size_t(i)) +
                ".length: 0; opening the file reports \"ERROR, length=0\", and quill check calls "
                "it unsound");
    return warnings;
}

}  // namespace quill::cli
