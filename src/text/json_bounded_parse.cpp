/*
 * Parses JSON text through the library's SAX interface into a Json tree, with a handler that
 * builds the tree itself and refuses input beyond the bounds declared alongside. Scalar events go
 * through Value, and start events go through Open, which adds the new container and pushes a frame
 * holding a pointer to it and its current key; end events pop that frame. A handler method
 * returning false stops the parse, and each refusal is recorded with a path rebuilt from the frame
 * stack. ParseJsonBounded reports running out of memory as a problem instead of letting it escape.
 */
#include "text/json_bounded_parse.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "text/json_fields.h"

namespace quill::cli {

namespace testing_hooks {
// Read on every value: at 0 or more, Value throws std::bad_alloc once that many values have been
// added.
long long g_jsonValuesBeforeNoMemory = -1;
}  // namespace testing_hooks

namespace {

// Builds the document as the library's own builder does, one open
// container on a stack (never by recursion), checking every bound.
class BoundedBuilder : public nlohmann::json_sax<Json> {
public:
    // Holds references only, so root and problems must outlive the builder; root is overwritten by
    // the top-level value.
    BoundedBuilder(Json& root, JsonProblems& problems) : m_root(root), m_problems(problems) {}

    // Each scalar reports whether Value accepted it, so a passed bound ends the parse.
    bool null() override { return Value(Json(nullptr)) != nullptr; }
    bool boolean(bool v) override { return Value(Json(v)) != nullptr; }
    bool number_integer(number_integer_t v) override { return Value(Json(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return Value(Json(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) override { return Value(Json(v)) != nullptr; }
    bool string(string_t& v) override { return Value(Json(std::move(v))) != nullptr; }
    bool binary(binary_t& v) override { return Value(Json::binary(std::move(v))) != nullptr; }

    // The parser's size hints are ignored; the bounds are checked as entries arrive.
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The key is stored in the innermost frame before it is checked, so PathOfNext already ends
    // with it. Both checks run before the member exists: an object holding kMaxJsonObjectKeys
    // members refuses its next key.
    bool key(string_t& key) override {
        Frame& top = m_stack.back();
        top.key = std::move(key);
        if (top.node->contains(top.key)) return Refuse(PathOfNext(), "the key is given twice");
        if (top.node->size() >= kMaxJsonObjectKeys)
            return Refuse(PathOfTop(), "more than " + std::to_string(kMaxJsonObjectKeys) +
                                           " keys; no object of a track's form has more than 20");
        return true;
    }

    // Every syntax error is recorded with an empty path except the one id picked out below, which
    // gets the path of the value being read; returning false stops the parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // "[json.exception.parse_error.101] parse error at line 1, ...": the part after the tag.
        std::string message = e.what();
        // Drops everything up to the first "] "; a message with no tag is kept whole.
        const size_t tagEnd = message.find("] ");
        if (tagEnd != std::string::npos) message = message.substr(tagEnd + 2);
        // A number too large for any field (1e400) is a value like any other.
        const bool value = e.id == 406;
        m_problems.Add(value ? PathOfNext() : "", message);
        return false;
    }

private:
    // Each node is an entry of its parent container, and a parent only gains entries while it is
    // the innermost frame, after its child's frame was popped, so the pointers on the stack keep
    // pointing at the right containers.
    struct Frame {
        Json* node;
        std::string key;  // an object's current key
    };

    // The path of the value that comes next (next) or of the one last added
    // to the innermost container.
    std::string Path(bool next) const {
        // Walks the frames from the root: an object adds its current key, an array the index of
        // its last entry, or, for the innermost array when next is set, its size, the index the
        // coming entry will get. Inside {"a":[x,y]} the next path is a[2].
        std::string path;
        for (const Frame& f : m_stack) {
            if (f.node->is_object()) {
                path = MemberPath(path, f.key);
            } else {
                const size_t size = f.node->size();
                const bool top = &f == &m_stack.back();
                path = ElementPath(path, top && next ? size : size - 1);
            }
        }
        return path;
    }
    std::string PathOfNext() const { return Path(true); }
    // The innermost container's own path.
    std::string PathOfTop() const {
        // Leaves out the innermost frame, so the path names that container itself through its
        // parents' keys and last entries.
        std::string path;
        for (size_t i = 0; i + 1 < m_stack.size(); ++i) {
            const Frame& f = m_stack[i];
            path = f.node->is_object() ? MemberPath(path, f.key) : ElementPath(path, f.node->size() - 1);
        }
        return path;
    }

    bool Refuse(const std::string& path, const std::string& rule) {
        m_problems.Add(path, rule);
        return false;
    }

    // Adds v where the next value goes; nullptr (with the problem) when a bound is passed.
    Json* Value(Json&& v) {
        // The hook is checked before counting: failAt 0 throws on the very first value. Containers
        // are counted too, since Open adds them through here.
        const long long failAt = testing_hooks::g_jsonValuesBeforeNoMemory;
        if (failAt >= 0 && m_values >= size_t(failAt)) throw std::bad_alloc();
        // The count grows before the test, so value number kMaxJsonValues is still accepted and
        // the one after it refused.
        if (++m_values > kMaxJsonValues) {
            Refuse("", "more than " + std::to_string(kMaxJsonValues) +
                           " values; the form of the largest track has about 1.5 million");
            return nullptr;
        }
        // With no open container this is the top-level value.
        if (m_stack.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        Frame& top = m_stack.back();
        if (top.node->is_object()) {
            // operator[] creates the member under the key that key() stored; key() has already
            // refused a duplicate, so no existing member is overwritten.
            Json& slot = (*top.node)[top.key];
            slot = std::move(v);
            return &slot;
        }
        // As with keys, the test precedes the insertion, so an array holds at most
        // kMaxJsonListEntries entries.
        if (top.node->size() >= kMaxJsonListEntries) {
            Refuse(PathOfTop(), "more than " + std::to_string(kMaxJsonListEntries) +
                                    " entries; no list of a track holds more than 500");
            return nullptr;
        }
        top.node->push_back(std::move(v));
        return &top.node->back();
    }

    bool Open(Json&& container) {
        // Depth is checked before the container is counted or added, so at most kMaxJsonDepth
        // containers are open at once; the frame is pushed only after Value succeeded, pointing at
        // where the container now lives.
        if (m_stack.size() >= kMaxJsonDepth)
            return Refuse(PathOfNext(), "nested more than " + std::to_string(kMaxJsonDepth) +
                                            " levels deep; a track's form has 6");
        Json* node = Value(std::move(container));
        if (!node) return false;
        m_stack.push_back({node, {}});
        return true;
    }

    bool Close() {
        m_stack.pop_back();
        return true;
    }

    Json& m_root;
    JsonProblems& m_problems;
    std::vector<Frame> m_stack;
    size_t m_values = 0;
};

}  // namespace

// Returns true only when problems is empty afterwards, so problems handed in non-empty make the
// call fail. The fallback message covers a failed parse that recorded nothing.
bool ParseJsonBounded(std::string_view text, Json& form, JsonProblems& problems) {
    try {
        BoundedBuilder builder(form, problems);
        const bool parsed = Json::sax_parse(text, &builder);
        if (!parsed && problems.Empty()) problems.Add("", "the text is no JSON");
        return parsed && problems.Empty();
    } catch (const std::bad_alloc&) {
        problems.Add("", "there is not enough memory to read the form");
    } catch (const std::length_error&) {
        problems.Add("", "there is not enough memory to read the form");
    }
    return false;
}

}  // namespace quill::cli
