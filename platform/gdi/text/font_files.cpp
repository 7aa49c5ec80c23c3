// Opening the font files, once.
#include "gdi/text/font_files.h"

#include <cstdio>
#include <cstdlib>

namespace kv::gdi::text {
namespace {

// Only face index 0 of the file is used; an open failure returns null, and callers treat that as a
// reason for the fallback font.
FT_Face OpenFace(FT_Library library, const char *path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) return nullptr;
    // A face without outlines (a bitmap-only font) cannot be scaled to the
    // sizes programs ask for.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

void WarnFallback(const char *path) {
    std::fprintf(stderr, "kvplatform: cannot load the font file %s; drawing text with the built-in font\n", path);
}

}  // namespace

// opened_ is set first, so after a failure the files are not tried again until Close. A non-empty
// KV_FONT replaces the regular file and skips the bold file, so bold is then made by emboldening.
void FontFiles::Open() {
    opened_ = true;
    const char *chosen = std::getenv("KV_FONT");
    const bool ownFile = chosen != nullptr && chosen[0] != '\0';
    const char *path = ownFile ? chosen : kRegularFontFile;
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        WarnFallback(path);
        return;
    }
    regular_ = OpenFace(library_, path);
    if (regular_ == nullptr) {
        WarnFallback(path);
        return;
    }
    if (!ownFile) bold_ = OpenFace(library_, kBoldFontFile);
}

// A bold request gets the real bold face when it opened; otherwise it gets the regular face marked
// for emboldening. A null face means the fallback font.
Face FontFiles::Get(bool bold) {
    if (!opened_) Open();
    if (bold && bold_ != nullptr) return Face{bold_, false};
    return Face{regular_, bold && regular_ != nullptr};
}

std::string FontFiles::FamilyName() {
    if (!opened_) Open();
    if (regular_ == nullptr || regular_->family_name == nullptr) return "Fallback";
    return regular_->family_name;
}

// The faces are freed before the library that owns them; clearing opened_ lets the next Get open
// the files again.
void FontFiles::Close() {
    if (bold_ != nullptr) FT_Done_Face(bold_);
    if (regular_ != nullptr) FT_Done_Face(regular_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
    bold_ = regular_ = nullptr;
    library_ = nullptr;
    opened_ = false;
}

}  // namespace kv::gdi::text
