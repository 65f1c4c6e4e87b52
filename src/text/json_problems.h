// What checking a track's JSON form found: one line per problem, "PATH: RULE"
// ("trackSectors[12].curvature: 40000 is outside -32768..32767"), in the order
// found. The first kMaxListed are kept, the rest only counted, so that a file
// that is wrong throughout still gives a readable report.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quill::cli {

class JsonProblems {
public:
    static constexpr size_t kMaxListed = 100;

    // An empty path stands for the text as a whole (a syntax error).
    void Add(const std::string& path, const std::string& rule);
    bool Empty() const { return m_count == 0; }
    size_t Count() const { return m_count; }
    // The kept lines, then "... and N more problems" when some were cut.
    std::vector<std::string> Lines() const;

private:
    std::vector<std::string> m_lines;
    size_t m_count = 0;
};

}  // namespace quill::cli
