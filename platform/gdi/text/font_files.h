// The font files text is drawn with: the regular and bold faces of one
// family, opened through FreeType the first time text needs them.  KV_FONT
// names another file for the regular face (the bold one is then made from
// it); when no face can be opened, one warning goes to stderr and text is
// drawn with the built-in fallback font.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace kv::gdi::text {

// Liberation Sans, from Debian's fonts-liberation2.
inline constexpr const char *kRegularFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
inline constexpr const char *kBoldFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

struct Face {
    FT_Face face = nullptr;  // null: draw with the fallback font
    bool embolden = false;   // bold made from the regular outlines
};

class FontFiles {
public:
    FontFiles() = default;
    ~FontFiles() { Close(); }
    FontFiles(const FontFiles &) = delete;
    FontFiles &operator=(const FontFiles &) = delete;

    Face Get(bool bold);
    // The family name of the regular face, or the fallback font's name.
    std::string FamilyName();
    void Close();

private:
    void Open();

    bool opened_ = false;
    FT_Library library_ = nullptr;
    FT_Face regular_ = nullptr;
    FT_Face bold_ = nullptr;
};

}  // namespace kv::gdi::text
