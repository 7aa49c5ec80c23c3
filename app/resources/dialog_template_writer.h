/* Writes a dialog template (DLGTEMPLATE with DS_SETFONT and its items) from
 * a description of the dialog and its controls. */
#ifndef KV_APP_RESOURCES_DIALOG_TEMPLATE_WRITER_H
#define KV_APP_RESOURCES_DIALOG_TEMPLATE_WRITER_H

#include <windows.h>

#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "controls/slider.h"

#include <span>
#include <string_view>
#include <vector>

/* Predefined control classes, by ordinal. */
constexpr WORD kButtonClassOrdinal = 0x0080;
constexpr WORD kStaticClassOrdinal = 0x0082;

/* Styles the templates use (values of the window system's constants). */
constexpr DWORD kDialogSetFont = 0x00000040;
constexpr DWORD kButtonGroupBox = 0x00000007;
constexpr DWORD kStaticLeft = 0x00000000;
constexpr DWORD kStaticCenter = 0x00000001;

/* A window class named by ordinal (predefined classes) or by name. */
struct TemplateClass {
    WORD ordinal;          /* 0: use the name */
    std::string_view name; /* empty with ordinal 0: none */
};

struct DialogItemEntry {
    int id; /* -1: no identifier */
    TemplateClass windowClass;
    std::string_view text;
    short x, y, cx, cy;
    DWORD style;
};

struct DialogHeader {
    DWORD style; /* DS_SETFONT is added */
    short x, y, cx, cy;
    std::string_view menu;       /* empty: none */
    std::string_view windowClass; /* empty: the standard dialog class */
    std::string_view title;
    WORD pointSize;
    std::string_view face;
};

/* The classes and styles of the program's two dialogs. */
namespace dialog_parts {
constexpr TemplateClass kButton{kButtonClassOrdinal, {}};
constexpr TemplateClass kStatic{kStaticClassOrdinal, {}};
constexpr TemplateClass kSlider{0, SLIDER_CLASS_NAME};
constexpr TemplateClass kIncDec{0, INCDEC_CLASS_NAME};
constexpr TemplateClass kCheckBox{0, CHECKBOX_CLASS_NAME};

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kGroupBox = kShown | kButtonGroupBox;
constexpr DWORD kCentredLabel = kShown | kStaticCenter | WS_GROUP;
constexpr DWORD kLeftLabel = kShown | kStaticLeft | WS_GROUP;
constexpr DWORD kControl = kShown | WS_TABSTOP;
constexpr DWORD kVerticalSlider = kControl | SLS_VERT;
} // namespace dialog_parts

std::vector<BYTE> WriteDialogTemplate(const DialogHeader &dialog, std::span<const DialogItemEntry> items);

#endif
