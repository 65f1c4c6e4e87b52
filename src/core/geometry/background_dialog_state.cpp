/*
 * Converts between the background settings and the dialog's text fields. From formats each number
 * with NumberText; Confirm reads all four with ParseNumber and writes the settings only after
 * every field has read, so a bad field leaves them untouched. Visibility hides the position edits
 * and the stretch box when centred; when stretched but not centred it hides the position, pixels,
 * metres and centre edits.
 */
#include "core/geometry/background_dialog_state.h"

#include <charconv>
#include <cmath>

namespace quill {

namespace {

// Decimal numbers with a point, whatever the user's locale; blanks around
// them are allowed, a leading '+' too.
bool ParseNumber(const std::string& text, double& value) {
    // Only spaces and tabs count as blanks; an empty or all-blank text has no begin and fails.
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    // std::from_chars does not accept a leading '+', so it is stepped over here.
    if (text[begin] == '+') ++begin;
    double parsed = 0.0;
    const char* last = text.data() + end + 1;
    auto [stop, error] = std::from_chars(text.data() + begin, last, parsed);
    // The whole trimmed text must be read ("1.5x" fails), an overflowing number fails with
    // result_out_of_range, and "inf" or "nan", which from_chars reads, are refused.
    if (error != std::errc() || stop != last || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace

std::string BackgroundDialogState::NumberText(double value) {
    char text[40];
    // Fifteen significant digits in general format: 0.1 shows as "0.1" and 1e20 as "1e+20"; the
    // longest such text fits easily in 40 characters.
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

BackgroundDialogState BackgroundDialogState::From(const BackgroundSettings& settings) {
    BackgroundDialogState state;
    state.path = settings.path;
    state.numbers[int(BackgroundNumber::Pixels)] = NumberText(settings.pixels);
    state.numbers[int(BackgroundNumber::Metres)] = NumberText(settings.metres);
    state.numbers[int(BackgroundNumber::PosX)] = NumberText(settings.x);
    state.numbers[int(BackgroundNumber::PosY)] = NumberText(settings.y);
    state.centre = settings.centre;
    state.stretch = settings.stretch;
    return state;
}

BackgroundVisibility BackgroundDialogState::Visibility() const {
    BackgroundVisibility v;
    // Centre wins when both boxes are checked, so only the position edits and the stretch box
    // hide.
    if (centre) {
        v.posX = v.posY = v.stretch = false;
    } else if (stretch) {
        v.posX = v.posY = v.pixels = v.metres = v.centre = false;
    }
    return v;
}

bool BackgroundDialogState::Confirm(BackgroundSettings& settings, Problem* problem) const {
    double values[kBackgroundNumberCount] = {};
    // Fields are read in the order Pixels, Metres, PosX, PosY, and the first one that fails is
    // reported.
    for (int i = 0; i < kBackgroundNumberCount; ++i) {
        if (ParseNumber(numbers[i], values[i])) continue;
        if (problem) *problem = {BackgroundNumber(i), "Please enter a number."};
        return false;
    }
    settings.path = path;
    settings.pixels = values[int(BackgroundNumber::Pixels)];
    settings.metres = values[int(BackgroundNumber::Metres)];
    settings.x = values[int(BackgroundNumber::PosX)];
    settings.y = values[int(BackgroundNumber::PosY)];
    settings.centre = centre;
    settings.stretch = stretch;
    return true;
}

}  // namespace quill
