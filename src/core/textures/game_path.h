// Turns a path named by a track (relative to the game directory, with
// backslashes, written in whatever case the author's Windows system accepted)
// into a native path below the game directory.
#pragma once

#include <filesystem>
#include <string>

namespace quill {

struct GamePath {
    bool ok = false;
    std::filesystem::path path;  // when ok
    std::string message;         // why it was refused, when not ok
};

// The game directory as a native directory. A drive-letter path such as
// "C:\GP3\" that does not exist as written is looked for in the Wine prefix in
// use ($WINEPREFIX, else ~/.wine): drive C in drive_c, other drives through
// dosdevices. Each component is matched case-insensitively when needed.
std::filesystem::path ResolveGameDirectory(const std::string& gameDirectory);

// gameDirectory joined with relativePath, whose separators may be backslashes
// or slashes. Each component is matched case-insensitively where the file
// system is case-sensitive; a component not found is kept as written (opening
// the result then fails as for any missing file). An absolute path, a drive
// letter or a ".." component is refused: a track from anywhere must not make
// the editor read files outside the game directory.
GamePath ResolveGamePath(const std::string& gameDirectory, const std::string& relativePath);

}  // namespace quill
