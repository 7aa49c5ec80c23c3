/* The program's window resources as byte images in the standard in-memory
 * formats, for the platform's dialog, menu and accelerator loaders:
 *
 * - dialog templates: a DLGTEMPLATE header (style, extended style, item
 *   count, x, y, cx, cy), the menu, class and title (UTF-16 strings, 0 for
 *   none, or 0xFFFF and an ordinal), the font (DS_SETFONT: point size and
 *   face name), then each item on a 4-byte boundary: a DLGITEMTEMPLATE
 *   (style, extended style, x, y, cx, cy, id), its class and title, and a
 *   0 count of creation data;
 * - the menu: a MENUITEMTEMPLATEHEADER (version 0, offset 0), then items of
 *   option flags, an id (not for pop-ups) and a UTF-16 text, MF_END marking
 *   the last item of each level;
 * - the accelerator table: entries of 8 bytes (flags, key, command, a
 *   padding word), the last one's flags marked 0x80, as LoadAcceleratorsA
 *   reads them. */
#ifndef KV_APP_RESOURCES_RESOURCES_H
#define KV_APP_RESOURCES_RESOURCES_H

#include <windows.h>

#include <vector>

/* Resource names. */
constexpr char kMainDialogName[] = "DE16VUda";
constexpr char kRecordDialogName[] = "DlgRecordCtrl";
constexpr char kMainMenuName[] = "DE16VUdaMenu";
constexpr char kAcceleratorTableName[] = "appAccelerators";
/* The main window's class, as its template names it. */
constexpr char kMainClassName[] = "DE16VUDA";

/* Each built once, on first use. */
const std::vector<BYTE> &MainDialogTemplate();
const std::vector<BYTE> &RecordDialogTemplate();
const std::vector<BYTE> &MainMenuTemplate();
const std::vector<BYTE> &AcceleratorTable();

/* Number of entries in the accelerator table. */
constexpr int kAcceleratorCount = 38;

#endif
