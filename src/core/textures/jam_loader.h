// Loading the texture catalogue: every texture of the five fixed jam files
// and of the track's own, in software and hardware form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/document/outcome.h"
#include "core/document/records.h"

namespace quill {

class CQuillandrixDoc;
class DocumentEditor;

inline constexpr const char* kGp3DirectoryWrongMessage =
    "It seems that GP3 directory is not correct.\nPlease check the path and try again";

// Loading in steps of one file form each (the software forms of every file,
// then the hardware forms), so that a window can show how far it got and
// stay responsive between files. The document must outlive the job and not
// change while it runs.
class JamLoadJob {
public:
    // Empties the texture cache and checks the game directory: when the first
    // fixed file is not found below it, the job fails at once. The texture
    // cache is the editor's; the jam slots' tails are the document's, written
    // outside any edit (no step records them).
    explicit JamLoadJob(DocumentEditor& editor);

    bool Failed() const { return !m_outcome.ok; }
    // Loads the next file form; false when nothing is left (or the job failed).
    bool Step();
    int StepsDone() const { return m_step; }
    int StepCount() const { return m_stepCount; }
    // After the last step: orders both tables by id, marks the textures
    // loaded and returns every message the load raised. A failed job returns
    // its failure and marks nothing.
    Outcome Finish();

private:
    void LoadSoftware(int fileIndex);
    void LoadHardware(int fileIndex);
    std::optional<std::vector<uint8_t>> Open(int fileIndex, const std::string& path, size_t bytes);
    void Missing(int fileIndex, const std::string& path);
    void TableFull(bool& reported, int fileIndex, const std::string& path, const char* form);

    CQuillandrixDoc& m_doc;
    Outcome m_outcome;
    int m_step = 0;
    int m_stepCount = 0;
    bool m_softwareFull = false;
    bool m_hardwareFull = false;
    // Slots whose path the game directory refused: said once, for the
    // software form; the hardware form is not tried.
    std::array<bool, kMaxJamFiles + kFixedJamFiles> m_refused{};
    // Slots already reported missing (in either form).
    std::array<bool, kMaxJamFiles + kFixedJamFiles> m_missing{};
};

// Fills the document's texture cache from its jam slots (file indices -5..-1,
// then 0..m_jamCount-1) and sets m_jamsLoaded: a JamLoadJob run to its end.
// Fails, leaving the cache empty, when the first fixed file is not found
// below the game directory; a missing or damaged file is reported and the
// others still load.
Outcome LoadAllJams(DocumentEditor& editor);

// Whether the texture cache must be (re)loaded before use: never loaded, or
// loaded from other jam names or another game directory than the document
// has now (a renamed slot, undo or redo of one, another track).
bool TexturesNeedLoading(const CQuillandrixDoc& doc);

// The failure of a load whose game directory holds no fixed jam file: the
// fixed text, then the directory that was looked in.
std::string GameDirectoryWrongMessage(const std::string& directory);

// The one message for the files a load did not find (the files themselves
// are listed among the track's problems): how many, and in which directory.
std::string MissingJamFilesMessage(size_t count, const std::string& directory);

// The messages of a finished load without those of the files it did not
// find (MissingFiles() of the catalogue), which come once in the message above.
std::vector<std::string> MessagesBesidesMissingFiles(const CQuillandrixDoc& doc, const Outcome& outcome);

// "Jamfile [i]: " + text, the prefix of every loading message about a file.
std::string JamMessage(int fileIndex, const std::string& text);

}  // namespace quill
