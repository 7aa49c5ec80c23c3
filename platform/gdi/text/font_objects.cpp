// Font objects: the stock fonts and the ones programs create.  A font object
// keeps what was asked for; the engine maps it to a strike when text is
// drawn, so creating fonts loads nothing.
#include <cstring>

#include "gdi/objects.h"
#include "gdi/text/engine.h"

namespace kv::gdi {
namespace {

LOGFONTA MakeLogFont(LONG height, LONG weight, BYTE pitchAndFamily, const char *face) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

}  // namespace

// As on Windows: the system font is bold with a 16-pixel cell; the dialog
// and variable fonts are the 8-point size.  Every one draws with the same
// family; the fixed-pitch ones too, as only one family is installed.
LOGFONTA StockLogFont(int index) {
    switch (index) {
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return MakeLogFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
    case SYSTEM_FIXED_FONT: return MakeLogFont(16, FW_BOLD, FIXED_PITCH | FF_MODERN, "Fixedsys");
    case OEM_FIXED_FONT: return MakeLogFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal");
    case ANSI_FIXED_FONT: return MakeLogFont(-11, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier");
    case ANSI_VAR_FONT: return MakeLogFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    default: return MakeLogFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg");
    }
}

}  // namespace kv::gdi

using namespace kv::gdi;

KV_API HFONT WINAPI CreateFontIndirectA(const LOGFONTA *font) {
    if (font == nullptr) return nullptr;
    LOGFONTA lf = *font;
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(AddObject(std::make_unique<FontObject>(lf)));
}

KV_API HFONT WINAPI CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                                DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                                DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (faceName != nullptr) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

// The face text is drawn with, whatever the font asked for.
KV_API int WINAPI GetTextFaceA(HDC handle, int size, LPSTR name) {
    if (FindDc(handle) == nullptr) return 0;
    const std::string face = kv::gdi::text::FamilyName();
    const int needed = static_cast<int>(face.size()) + 1;
    if (name == nullptr) return needed;
    if (size <= 0) return 0;
    const int copied = std::min(needed - 1, size - 1);
    std::memcpy(name, face.data(), static_cast<size_t>(copied));
    name[copied] = '\0';
    return copied + 1;
}
