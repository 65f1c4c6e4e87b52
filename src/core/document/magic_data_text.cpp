// The ".md" text import of the magic data block and its bumps.
#include <string>
#include <vector>

#include "core/document/file_io.h"
#include "core/document/input_limits.h"
#include "core/document/magic_data.h"

namespace quill {

namespace {

constexpr int kHeadingLines = 2;
constexpr int kSkippedLines = 3;
constexpr size_t kFirstBumpLine = kHeadingLines + kMagicRowCount + kSkippedLines;  // index of line 97

// Lines of any length; a line break may be "\n" or "\r\n", and a last line
// without a break still counts.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

Outcome ReadMagicText(std::string_view text, MagicDataCopy& copy) {
    Outcome outcome;
    std::vector<std::string_view> lines = SplitLines(text);
    // A file that stops before its last value line is refused rather than
    // read with made-up zeros: the values would silently change the game.
    if (lines.size() < size_t(kHeadingLines + kMagicRowCount))
        return outcome.Fail("The file holds " + std::to_string(lines.size()) +
                            " lines; a magic data file needs 93 (two heading lines and 91 values).");

    MagicDataCopy read = copy;
    for (int row = 0; row < kMagicRowCount; ++row)
        SetMagicValue(read.magic, row, LeadingDecimal(lines[kHeadingLines + row]));

    read.bumpCount = 0;
    for (size_t i = kFirstBumpLine; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        size_t comma = line.find(',');
        if (comma == std::string_view::npos) continue;  // blank or stray lines are no bumps
        uint16_t position = uint16_t(LeadingDecimal(line.substr(0, comma)));
        uint16_t value = uint16_t(LeadingDecimal(line.substr(comma + 1)));
        // The track file ends its bump list with position 65535: such a bump
        // would cut off every bump behind it when the file is read again.
        if (position == 0xFFFF) {
            outcome.Add(
                "Line " + std::to_string(i + 1) +
                ": a bump cannot lie at position 65535 (it ends the bump list); the line was skipped.");
            continue;
        }
        if (read.bumpCount == kMaxBumps) {
            outcome.Add("Only the first 255 bumps were read: a track holds at most 255.");
            break;
        }
        read.bumps[read.bumpCount++] = Bump{position, value};
    }
    read.hasMagicData = 1;
    copy = read;
    return outcome;
}

Outcome ImportMagicFile(const std::string& path, MagicDataCopy& copy) {
    FileRead read = ReadInputFile(path, kMaxMagicTextBytes);
    if (!read.Ok())
        return Outcome{}.Fail(
            ReadFailureMessage(read, "a magic data file", kMaxMagicTextBytes, "The file was not found"));
    return ReadMagicText(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), copy);
}

}  // namespace quill
