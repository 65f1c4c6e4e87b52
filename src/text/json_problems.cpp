#include "text/json_problems.h"

#include "core/document/format_text.h"

namespace quill::cli {

void JsonProblems::Add(const std::string& path, const std::string& rule) {
    // A path holds the form's keys: their control characters are shown escaped.
    if (m_count++ < kMaxListed)
        m_lines.push_back(path.empty() ? rule : EscapeControlBytes(path) + ": " + rule);
}

std::vector<std::string> JsonProblems::Lines() const {
    std::vector<std::string> lines = m_lines;
    if (m_count > kMaxListed) {
        const size_t more = m_count - kMaxListed;
        lines.push_back("... and " + std::to_string(more) + " more problem" + (more == 1 ? "" : "s"));
    }
    return lines;
}

}  // namespace quill::cli
