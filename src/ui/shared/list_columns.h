// A list's columns and rows as plain data: the navigator's lists and the
// dialogs that show rows the same way share them.
#pragma once

#include <string>
#include <vector>

struct ListColumn {
    const char* title;
    int width;
};

struct ListRow {
    std::vector<std::string> texts;  // label, then one text per further column
    int icon = 0;
};
