/*
 * Maps a game directory and a path named by a track onto native paths. Paths are split on either
 * kind of slash, dropping empty components. Off Windows, a component missing as written is matched
 * case-insensitively among its directory's entries, and a drive-letter game directory is looked up
 * in the Wine prefix. ResolveGamePath refuses unsafe relative paths before joining them to
 * ResolveGameDirectory's result.
 */
#include "core/textures/game_path.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "core/document/file_io.h"

namespace quill {

namespace {

namespace fs = std::filesystem;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// For example "\GP3\\Jams/" gives {"GP3", "Jams"}, so a leading separator is lost here and callers
// test the first character themselves.
std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (IsSeparator(c)) {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

// Windows drops trailing dots and spaces from a name, so ".. " and "..." are
// both the parent directory there.
bool IsParentLike(const std::string& part) {
    int dots = 0;
    for (char c : part) {
        if (c == '.')
            ++dots;
        else if (c != ' ')
            return false;
    }
    // ".." and ". ." count as parents; "." and "" do not.
    return dots >= 2;
}

#ifndef _WIN32
// Windows matches names without regard to case and knows its drives itself.
bool IsDriveLetterPath(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}
#endif

// dir / part, with part matched case-insensitively among dir's entries when
// it does not exist as written.
fs::path Descend(const fs::path& dir, const std::string& part) {
    fs::path exact = dir / PathFromUtf8(part);
#ifndef _WIN32
    std::error_code ec;
    // The exact name wins over a case-folded match. When the directory cannot be read, or no entry
    // matches, the exact path is returned.
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = Utf8FromPath(it->path().filename());
        if (EqualsIgnoringCase(name, part)) return it->path();
    }
#endif
    return exact;
}

fs::path DescendAll(fs::path dir, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        // "." adds nothing to the path.
        if (part == ".") continue;
        dir = Descend(dir, part);
    }
    return dir;
}

#ifndef _WIN32
fs::path WineDrive(char letter) {
    fs::path prefix;
    if (const char* env = std::getenv("WINEPREFIX"); env && *env) {
        prefix = env;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        prefix = fs::path(home) / ".wine";
    } else {
        return {};
    }
    // Folding makes "c:" and "C:" both reach drive_c; "D:\GP3" becomes prefix/dosdevices/d:/GP3.
    letter = FoldAscii(letter);
    if (letter == 'c') return prefix / "drive_c";
    return prefix / "dosdevices" / (std::string(1, letter) + ":");
}
#endif

}  // namespace

fs::path ResolveGameDirectory(const std::string& gameDirectory) {
    fs::path asWritten = PathFromUtf8(gameDirectory);
#ifdef _WIN32
    return asWritten;
#else
    std::error_code ec;
    // An existing native directory is used unchanged, so the Wine lookup happens only when the
    // name as written does not exist.
    if (fs::is_directory(asWritten, ec)) return asWritten;
    if (IsDriveLetterPath(gameDirectory)) {
        fs::path drive = WineDrive(gameDirectory[0]);
        if (!drive.empty()) return DescendAll(drive, SplitComponents(gameDirectory.substr(2)));
    }
    // A Windows-style path without a drive: backslashes are separators here.
    fs::path root = !gameDirectory.empty() && IsSeparator(gameDirectory[0]) ? fs::path("/") : fs::path(".");
    return DescendAll(root, SplitComponents(gameDirectory));
#endif
}

GamePath ResolveGamePath(const std::string& gameDirectory, const std::string& relativePath) {
    GamePath result;
    std::vector<std::string> parts = SplitComponents(relativePath);
    // Any colon refuses the path, not only one after a drive letter, and a single parent-like
    // component anywhere refuses it too, as in "jams\..\..\x".
    bool refused = (!relativePath.empty() && IsSeparator(relativePath[0])) ||
                   relativePath.find(':') != std::string::npos;
    for (const std::string& part : parts) refused = refused || IsParentLike(part);
    if (refused) {
        result.message = relativePath + " is outside the GP3 directory and was not read";
        return result;
    }
    // On refusal, path stays empty and ok stays false, so callers must test ok before using path.
    result.ok = true;
    result.path = DescendAll(ResolveGameDirectory(gameDirectory), parts);
    return result;
}

}  // namespace quill
