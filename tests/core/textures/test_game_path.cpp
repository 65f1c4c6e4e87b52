/*
 * Exercises ResolveGamePath, which turns a backslash-separated game-relative name into a path
 * below the game directory. Names that would leave the directory are refused with a fixed message.
 * On case-sensitive file systems each component is matched to an existing entry ignoring case. A
 * drive-letter game directory is looked up inside a Wine prefix. GamePathTest adds Touch for
 * one-byte files, and ScopedEnv changes one environment variable for a test and restores it when
 * it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/textures/game_path.h"
#include "fixtures/track_file_builder.h"
#include "game_dir_fixture.h"

namespace quill {
namespace {

using testing::GameDirTest;

class GamePathTest : public GameDirTest {
protected:
    // Creates any missing parent directories, then writes a one-byte file so the path exists for
    // resolution.
    void Touch(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(fixtures::WriteBytesToFile(path.string(), {1}));
    }
};

TEST_F(GamePathTest, RefusesPathsThatLeaveTheGameDirectory) {
    // Covers parent steps with either separator, absolute and drive-rooted paths, a drive-relative
    // name, ".." with a trailing space, "...", and a UNC share.
    const char* refused[] = {"..\\x.jam",
                             "gp3jams\\..\\..\\x.jam",
                             "gp3jams/../../x.jam",
                             "\\abs\\x.jam",
                             "/etc/passwd",
                             "C:\\x.jam",
                             "c:x.jam",
                             "gp3jams\\.. \\x.jam",
                             "gp3jams\\...\\x.jam",
                             "\\\\server\\share\\x.jam"};
    for (const char* path : refused) {
        GamePath result = ResolveGamePath(m_dir.string(), path);
        EXPECT_FALSE(result.ok) << path;
        // The refusal message repeats the name exactly as given.
        EXPECT_EQ(result.message, std::string(path) + " is outside the GP3 directory and was not read");
    }
    // Dots inside a name, a "." component, a doubled separator and a leading-dot name all stay
    // inside the directory and are accepted.
    const char* accepted[] = {"gp3jams\\a..b.jam", "gp3jams\\.\\x.jam", "x.jam", "gp3jams\\\\x.jam",
                              ".hidden"};
    for (const char* path : accepted) EXPECT_TRUE(ResolveGamePath(m_dir.string(), path).ok) << path;
}

// Where the file system tells case apart (Windows' does not, and there one
// folder cannot hold two spellings of a name).
#ifndef _WIN32
TEST_F(GamePathTest, MatchesEachComponentIgnoringCase) {
    Touch(m_dir / "GP3Jams" / "GenJam" / "Clines1.JAM");
    // The game directory given here ends with "/", unlike the later tests; both forms must resolve
    // the same way.
    GamePath result = ResolveGamePath(m_dir.string() + "/", "gp3jams\\genjam\\clines1.jam");
    ASSERT_TRUE(result.ok);
    // Each lower-case component resolves to the spelling that exists on disk.
    EXPECT_EQ(result.path, m_dir / "GP3Jams" / "GenJam" / "Clines1.JAM");
    // An exact match wins over another spelling, and a missing name stays as written.
    Touch(m_dir / "gp3jams" / "x.jam");
    // Both "GP3Jams" and "gp3jams" now exist, and the exact spelling is chosen.
    EXPECT_EQ(ResolveGamePath(m_dir.string(), "gp3jams\\x.jam").path, m_dir / "gp3jams" / "x.jam");
    // "Nope" and "y.jam" do not exist, so they are kept as written rather than failing.
    EXPECT_EQ(ResolveGamePath(m_dir.string(), "gp3jams\\Nope\\y.jam").path,
              m_dir / "gp3jams" / "Nope" / "y.jam");
}
#endif

TEST_F(GamePathTest, GameDirectoryWithoutTrailingSeparatorIsStillADirectory) {
    Touch(m_dir / "gp3jams" / "x.jam");
    // Without a trailing separator the directory's last component must still be kept, not treated
    // as a file name and dropped.
    EXPECT_EQ(ResolveGamePath(m_dir.string(), "gp3jams\\x.jam").path, m_dir / "gp3jams" / "x.jam");
}

// Where there are no drive letters, a Wine prefix stands in for them.
#ifndef _WIN32
// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is saved before changing anything; a nullopt value unsets the variable.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Restores the saved value, or unsets the variable if it had none.
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Kept as a pointer, so the name passed in must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST_F(GamePathTest, DriveLetterDirectoryIsFoundInTheWinePrefix) {
    std::filesystem::path prefix = m_root / "prefix";
    // Drive C maps to drive_c; another letter such as d: is looked up under dosdevices.
    Touch(prefix / "drive_c" / "GP3" / "gp3jams" / "x.jam");
    Touch(prefix / "dosdevices" / "d:" / "Games" / "gp3" / "gp3jams" / "y.jam");
    {
        ScopedEnv env("WINEPREFIX", prefix.string());
        // "GP3" matches the "GP3" folder in drive_c exactly.
        EXPECT_EQ(ResolveGamePath("C:\\GP3\\", "gp3jams\\x.jam").path,
                  prefix / "drive_c" / "GP3" / "gp3jams" / "x.jam");
        // "games" and "GP3" resolve to "Games" and "gp3" by case-insensitive matching, and the
        // missing trailing separator is handled as well.
        EXPECT_EQ(ResolveGamePath("d:\\games\\GP3", "gp3jams\\y.jam").path,
                  prefix / "dosdevices" / "d:" / "Games" / "gp3" / "gp3jams" / "y.jam");
    }
    // Without $WINEPREFIX, ~/.wine.
    Touch(m_root / ".wine" / "drive_c" / "gp3" / "gp3jams" / "z.jam");
    // From here to the end of the test WINEPREFIX is unset and HOME points at the scratch root, so
    // ~/.wine is m_root/.wine; both are restored in reverse order at scope end.
    ScopedEnv noPrefix("WINEPREFIX", std::nullopt);
    ScopedEnv home("HOME", m_root.string());
    EXPECT_EQ(ResolveGamePath("C:\\GP3\\", "gp3jams\\z.jam").path,
              m_root / ".wine" / "drive_c" / "gp3" / "gp3jams" / "z.jam");
}
#endif

}  // namespace
}  // namespace quill
