// Reading dialog templates: a DLGTEMPLATE or DLGTEMPLATEEX with its items,
// as Windows lays them out in memory, into plain values.  Internal to the
// platform library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "windows.h"

namespace kv::user {

// A menu, class or title field: absent, an ordinal, or a name.
struct TemplateName {
    bool present = false;
    WORD ordinal = 0;  // used when `text` is empty and `present`
    bool isOrdinal = false;
    std::string text;
    // The form Windows' A calls take: a string, MAKEINTRESOURCE, or null.
    LPCSTR AsResource() const {
        if (!present) return nullptr;
        return isOrdinal ? MAKEINTRESOURCEA(ordinal) : text.c_str();
    }
};

struct DialogItemTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    DWORD id = 0;
    TemplateName cls;    // ordinals 0x80..0x85 are named here already
    TemplateName title;
    const void *creationData = nullptr;  // as Windows hands it to WM_CREATE
};

struct ParsedDialogTemplate {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units; cx, cy the client size
    TemplateName menu;
    TemplateName cls;
    TemplateName title;
    bool hasFont = false;
    int pointSize = 0;
    int weight = 0;
    bool italic = false;
    BYTE charset = 0;
    std::string face;
    std::vector<DialogItemTemplate> items;
};

// Reads the template at `data`; `size` bounds the reading (SIZE_MAX when
// unknown, as for the Indirect calls).  Null when it is cut short.
std::optional<ParsedDialogTemplate> ParseDialogTemplate(const void *data, size_t size);

// 16-bit characters to the A calls' 8-bit text: Latin-1 code points as
// they are, anything else as '?'.
std::string NarrowText(const WCHAR *text, size_t count);

}  // namespace kv::user
