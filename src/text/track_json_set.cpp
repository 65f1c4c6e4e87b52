/*
 * Applies one `path=value` assignment to a dump form in place. SetJsonValue parses the path into
 * keys and indices, turns "info.Name" into that entry's index, and refuses places that a save
 * writes itself. It then walks the form to the target and replaces an integer, string or boolean
 * there. After an integer or boolean change, Conform or ConformMagic reshapes what depends on it,
 * filling new entries from the current TrackData where it has them. A failure comes back as one
 * message line, and success as an empty string.
 */
#include "text/track_json_set.h"

#include <cctype>
#include <variant>
#include <vector>

#include "core/commands/command_catalogue.h"
#include "core/document/header_flags.h"
#include "text/json_fields.h"
#include "text/number_text.h"

namespace quill::cli {

namespace {

using Token = std::variant<std::string, size_t>;  // a key or an index

// "trackSectors[12].commands[0].code" -> trackSectors, 12, commands, 0, code.
std::optional<std::vector<Token>> ParsePath(std::string_view path) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < path.size()) {
        if (!tokens.empty()) {
            // Brackets and dots are read only after a first key, so a path that starts with "[" or
            // "." fails below.
            if (path[i] == '[') {
                size_t close = path.find(']', i);
                // An unclosed or empty "[]" fails. The index goes through ParseInteger, so
                // "[0x1F]" is 31 and "[-1]" falls outside 0..INT32_MAX.
                if (close == std::string_view::npos || close == i + 1) return std::nullopt;
                std::optional<int64_t> index = ParseInteger(path.substr(i + 1, close - i - 1), 0, INT32_MAX);
                if (!index) return std::nullopt;
                tokens.emplace_back(size_t(*index));
                i = close + 1;
                continue;
            }
            if (path[i] != '.') return std::nullopt;
            ++i;
        }
        size_t end = i;
        while (end < path.size() && (std::isalnum(uint8_t(path[end])) || path[end] == '_')) ++end;
        // A key is one or more letters, digits or underscores; "a..b" or a trailing "." leaves an
        // empty key and fails here.
        if (end == i) return std::nullopt;
        tokens.emplace_back(std::string(path.substr(i, end - i)));
        i = end;
    }
    if (tokens.empty()) return std::nullopt;
    return tokens;
}

bool IsKey(const std::vector<Token>& tokens, size_t at, const char* key) {
    return at < tokens.size() && std::holds_alternative<std::string>(tokens[at]) &&
           std::get<std::string>(tokens[at]) == key;
}

// The token at `at` must hold an index.
size_t IndexAt(const std::vector<Token>& tokens, size_t at) {
    return std::get<size_t>(tokens[at]);
}

// Any value that is not a JSON integer, null included, gives fallback.
int64_t IntegerOr(const Json& value, int64_t fallback) {
    return value.is_number_integer() ? value.get<int64_t>() : fallback;
}

// An array of words brought to n entries: cut, or extended with the words the
// document holds beyond (from, where it has them), else zeros.
template <typename Word>
void Resize(Json& array, size_t n, const Word* from, size_t fromSize) {
    // A value that is not an array is left alone. Growing takes word `at` from `from` while at <
    // fromSize, else 0: [1,2] grown to 4 with held {1,2,7,9} becomes [1,2,7,9], and with from null
    // it becomes [1,2,0,0].
    if (!array.is_array()) return;
    while (array.size() > n) array.erase(array.size() - 1);
    while (array.size() < n) {
        const size_t at = array.size();
        array.push_back(from && at < fromSize ? int64_t(from[at]) : int64_t(0));
    }
}

// Any list name other than "trackSectors" means the pit sectors. Past the document's capped count
// the result is nullptr.
const TrackSector* CurrentSector(const TrackData& current, const std::string& list, size_t index) {
    if (list == "trackSectors")
        return index < std::min<size_t>(current.m_trackSectorCount, kMaxTrackSectors)
                   ? &current.m_trackSectors[index]
                   : nullptr;
    return index < std::min<size_t>(current.m_pitSectorCount, kMaxPitSectors) ? &current.m_pitSectors[index]
                                                                              : nullptr;
}

void ConformArgs(Json& command, int count, const TrackCommand* held) {
    // A count of 0 or less leaves args alone. New args are taken from the document's command at
    // the same place when there is one.
    if (count > 0 && command.contains("args"))
        Resize(command["args"], size_t(count), held ? held->args : nullptr, size_t(kMaxCommandArgs));
}

const TrackCommand* CurrentCommand(const TrackData& current, const std::string& list, size_t s, size_t k) {
    const TrackSector* sector = CurrentSector(current, list, s);
    return sector && k < std::min<size_t>(sector->commandCount, kMaxCommandsPerSector) ? &sector->commands[k]
                                                                                       : nullptr;
}

// Camera word counts and far-view argument counts both follow from the header flags; each part is
// reshaped only when its count differs between the old flags and the new.
void ConformToFlags(Json& form, uint16_t before, uint16_t after, const TrackData& current) {
    if (CameraWordCount(before) != CameraWordCount(after)) {
        const size_t words = CameraWordCount(after);
        form["cameraWordCount"] = words;
        Json& cameras = form["cameras"];
        for (size_t i = 0; cameras.is_array() && i < cameras.size(); ++i) {
            // Cameras at kMaxCameras and beyond have no stored words, so they grow with zeros.
            const uint16_t* held = i < size_t(kMaxCameras) ? current.m_cameras[i].words : nullptr;
            Resize(cameras[i], words, held, size_t(kCameraWords));
        }
    }
    if (FarViewArgumentCount(before) != FarViewArgumentCount(after)) {
        const int count = FarViewArgumentCount(after);
        for (const char* list : {"trackSectors", "pitSectors"}) {
            Json& sectors = form[list];
            for (size_t s = 0; sectors.is_array() && s < sectors.size(); ++s) {
                Json& commands = sectors[s]["commands"];
                for (size_t k = 0; commands.is_array() && k < commands.size(); ++k) {
                    // Only far-view commands are resized; a command without an integer code counts
                    // as code 0.
                    if (IntegerOr(commands[k]["code"], 0) == kCmdFarViewSection)
                        ConformArgs(commands[k], count, CurrentCommand(current, list, s, k));
                }
            }
        }
    }
}

// What depends on the value at tokens follows its change from before to after.
void Conform(Json& form, const std::vector<Token>& tokens, int64_t before, int64_t after,
             const TrackData& current) {
    // Only four exact paths reshape anything: trackHeader.flags, trackHeader.kerbColourCount, a
    // sector command's code and a CC sector's type.
    if (tokens.size() == 2 && IsKey(tokens, 0, "trackHeader") && IsKey(tokens, 1, "flags")) {
        ConformToFlags(form, uint16_t(before), uint16_t(after), current);
    } else if (tokens.size() == 2 && IsKey(tokens, 0, "trackHeader") && IsKey(tokens, 1, "kerbColourCount")) {
        // A count outside 4..8 leaves the colours as they are.
        if (after >= 4 && after <= 8)
            Resize(form["trackHeader"]["kerbColours"], size_t(after), current.m_trackHeader.kerbColours, 8);
    } else if (tokens.size() == 5 && IsKey(tokens, 2, "commands") && IsKey(tokens, 4, "code") &&
               (IsKey(tokens, 0, "trackSectors") || IsKey(tokens, 0, "pitSectors"))) {
        // Codes outside 0x80..0xFE leave args as they are.
        if (after < 0x80 || after > 0xFE) return;
        // The catalogue is built from the flags now in the form, not from the document's flags.
        const CommandCatalogue& counts =
            TrackCommandCatalogue(uint16_t(IntegerOr(form["trackHeader"]["flags"], 0)));
        const std::string& list = std::get<std::string>(tokens[0]);
        Json& command = form[list][IndexAt(tokens, 1)]["commands"][IndexAt(tokens, 3)];
        ConformArgs(command, counts.ArgumentsInFile(uint8_t(after)),
                    CurrentCommand(current, list, IndexAt(tokens, 1), IndexAt(tokens, 3)));
    } else if (tokens.size() == 3 && IsKey(tokens, 0, "ccSectors") && IsKey(tokens, 2, "type")) {
        const size_t i = IndexAt(tokens, 1);
        Json& sector = form["ccSectors"][i];
        const CcLineSector* held =
            i < std::min<size_t>(current.m_ccSectorCount, kMaxCcSectors) ? &current.m_ccSectors[i] : nullptr;
        // Switching to two curves keeps any sign2 and radius2 already in the form, else takes the
        // document's values, else 0. Any other type removes both, as the dump does.
        if (after == kCcSectorTwoCurves) {
            if (!sector.contains("sign2")) sector["sign2"] = held ? held->sign2 : 0;
            if (!sector.contains("radius2")) sector["radius2"] = held ? held->radius2 : 0;
        } else {
            sector.erase("sign2");
            sector.erase("radius2");
        }
    }
}

void ConformMagic(Json& form, bool hasMagic, const TrackData& current) {
    if (!hasMagic) {
        form["magic"] = nullptr;
        form["bumps"] = Json::array();  // the file keeps bumps inside the magic data
    } else if (form["magic"].is_null()) {
        const MagicData& m = current.m_magic;
        form["magic"] = {{"bytes", JsonArray(m.bytes, 10)},
                         {"words", JsonArray(m.words, 33)},
                         {"longs", JsonArray(m.longs, 4)},
                         {"moreWords", JsonArray(m.moreWords, 44)}};
    }
}

// Why a save would put its own value where tokens point, or "": set would
// change nothing there.
std::string SavedOverReason(const std::vector<Token>& tokens, const Json& form) {
    if (IsKey(tokens, 0, "sectionOffsets")) return "a save computes the section offsets";
    if (IsKey(tokens, 0, "fileChecksum")) return "a save computes the checksum";
    if (IsKey(tokens, 0, "messages")) return "the reader's messages are no part of the track";
    if (tokens.size() == 3 && IsKey(tokens, 0, "objectShapes") && IsKey(tokens, 2, "fileOffset"))
        return "a save lays the shapes out";
    if (tokens.size() == 3 && IsKey(tokens, 0, "objectShapes") && IsKey(tokens, 2, "byteLength"))
        return "it is the length of the shape's dataHex";
    auto list = [&form](const char* key) {
        auto it = form.find(key);
        return it != form.end() && it->is_array() ? &*it : nullptr;
    };
    if (tokens.size() == 3 && IsKey(tokens, 0, "info") && std::holds_alternative<size_t>(tokens[1])) {
        const Json* info = list("info");
        const size_t index = IndexAt(tokens, 1);
        // The "Created" entry is found by its key text, so the refusal follows that entry wherever
        // it sits.
        if (info && index < info->size() && (*info)[index].is_object() &&
            (*info)[index].value("key", "") == "Created")
            return "every save writes the editor's signature there";
    }
    // A save drops the three strings the previous one added and sets the first.
    if (tokens.size() == 2 && IsKey(tokens, 0, "history") && std::holds_alternative<size_t>(tokens[1])) {
        const size_t index = IndexAt(tokens, 1);
        const size_t count = list("history") ? list("history")->size() : 0;
        // Index 0 is always refused; when there is more than one string, so are the last three.
        // With 5 strings, 0, 2, 3 and 4 are refused and only 1 can be set.
        if (index == 0 || (count > 1 && index < count && index + 3 >= count))
            return "every save rewrites the first history string and replaces the last three";
    }
    return {};
}

}  // namespace

std::optional<JsonAssignment> ParseAssignment(std::string_view text) {
    const size_t equals = text.find('=');
    // An empty path ("=5") fails. The value is everything after the first '=', so it may be empty
    // or contain '=' itself.
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    return JsonAssignment{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

std::string SetJsonValue(Json& form, const JsonAssignment& assignment, const TrackData& current) {
    const std::string& path = assignment.path;
    std::optional<std::vector<Token>> parsed = ParsePath(path);
    if (!parsed) return path + ": not a path (keys and [index] as in the dump, e.g. trackSectors[12].length)";
    std::vector<Token> tokens = *parsed;

    // "info.Name" is the value of the entry whose key is Name.
    if (tokens.size() == 2 && IsKey(tokens, 0, "info") && std::holds_alternative<std::string>(tokens[1])) {
        const Json& info = form["info"];
        const std::string& key = std::get<std::string>(tokens[1]);
        // The first entry with that key is used. The tokens become info[at].value, so the refusal
        // check and the walk see an ordinary path.
        size_t at = 0;
        while (at < info.size() && info[at].value("key", "") != key) ++at;
        if (at == info.size()) return path + ": no such value (info has no entry \"" + key + "\")";
        tokens = {std::string("info"), at, std::string("value")};
    }

    // This is checked before the walk, so a refusal comes ahead of "no such value".
    if (std::string reason = SavedOverReason(tokens, form); !reason.empty())
        return path + ": " + reason + "; it cannot be set";

    Json* node = &form;
    // reached is the part of the path walked so far; it names where a failed walk stopped.
    std::string reached;
    for (const Token& token : tokens) {
        if (const std::string* key = std::get_if<std::string>(&token)) {
            if (!node->is_object() || !node->contains(*key))
                return path + ": no such value" +
                       (reached.empty() ? "" : " (" + reached + " has no \"" + *key + "\")");
            node = &(*node)[*key];
            reached = MemberPath(reached, *key);
        } else {
            const size_t index = std::get<size_t>(token);
            if (!node->is_array() || index >= node->size())
                return path + ": no such value (" + reached + " has " +
                       (node->is_array() ? std::to_string(node->size()) + " entries)" : "no entries)");
            node = &(*node)[index];
            reached = ElementPath(reached, index);
        }
    }

    const std::string& text = assignment.value;
    // The type already at the target decides how the text is read, so a set keeps each member's
    // JSON type; any text is taken for a string as it is.
    if (node->is_number_integer()) {
        std::optional<int64_t> value = ParseInteger(text);
        if (!value) return path + ": \"" + text + "\" is not an integer (hexadecimal with 0x, or decimal)";
        // The old value is kept for Conform, which reshapes only when old and new counts differ;
        // for example, a flags change that alters the camera word count resizes every camera.
        const int64_t before = node->get<int64_t>();
        *node = *value;
        Conform(form, tokens, before, *value, current);
    } else if (node->is_string()) {
        *node = text;
    } else if (node->is_boolean()) {
        if (text != "true" && text != "false") return path + ": \"" + text + "\" is not true or false";
        *node = text == "true";
        // Only the top-level hasMagicData reshapes magic and bumps.
        if (tokens.size() == 1 && IsKey(tokens, 0, "hasMagicData"))
            ConformMagic(form, text == "true", current);
    } else if (node->is_null()) {
        // Null marks a part that is absent, such as magic while hasMagicData is false; it cannot
        // be set directly.
        return path + ": no value there (null)";
    } else {
        // Objects and arrays are refused whole; the path must reach a single value.
        return path + ": holds several values; set them one by one";
    }
    return {};
}

}  // namespace quill::cli
