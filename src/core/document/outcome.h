// What a core operation reports back: success, and the messages it raised in
// order, with their exact texts. The editor shows them in message boxes, the
// command-line tool prints them, tests assert on them.
#pragma once

#include <string>
#include <vector>

namespace quill {

struct Outcome {
    bool ok = true;
    std::vector<std::string> messages;

    void Add(std::string message) { messages.push_back(std::move(message)); }
    Outcome& Fail(std::string message) {
        ok = false;
        messages.push_back(std::move(message));
        return *this;
    }
};

}  // namespace quill
