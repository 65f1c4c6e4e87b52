// What the "Background picture" dialog works on: the file name, the four
// numbers as typed, and the two check boxes, with the rule of which edits
// show. "Browse" changes only the file name: numbers typed but not yet
// confirmed stay as typed.
#pragma once

#include <string>

#include "core/geometry/background_placement.h"

namespace quill {

enum class BackgroundNumber { Pixels, Metres, PosX, PosY };
inline constexpr int kBackgroundNumberCount = 4;

// Which edit controls show (their labels always do).
struct BackgroundVisibility {
    bool pixels = true, metres = true, posX = true, posY = true;
    bool centre = true, stretch = true;
};

class BackgroundDialogState {
public:
    static BackgroundDialogState From(const BackgroundSettings& settings);

    std::string path;
    std::string numbers[kBackgroundNumberCount];  // as typed
    bool centre = false;
    bool stretch = false;

    std::string& Number(BackgroundNumber n) { return numbers[int(n)]; }

    BackgroundVisibility Visibility() const;

    // The chosen file of "Browse" (an empty choice changes nothing).
    void Browse(const std::string& chosen) {
        if (!chosen.empty()) path = chosen;
    }

    // OK: the four numbers must read as numbers; the first that does not is
    // named, with the standard message.
    struct Problem {
        BackgroundNumber field;
        std::string message;
    };
    bool Confirm(BackgroundSettings& settings, Problem* problem = nullptr) const;

    // How a number shows in its edit (as many digits as it needs).
    static std::string NumberText(double value);
};

}  // namespace quill
