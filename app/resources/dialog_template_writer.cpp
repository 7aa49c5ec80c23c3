/*
 * Serialises a dialog template, then its items, through ResourceWriter. The header has DS_SETFONT
 * forced into its style, followed by the counts, geometry, menu, class, title and font. Because
 * that flag is always set, the point size and face are always written. Each item is DWORD-aligned
 * and carries its style, position, size, 16-bit id, class, text and an empty creation-data word.
 */
#include "app/resources/dialog_template_writer.h"

#include "app/resources/resource_writer.h"

namespace {

/* Menu and class fields: a UTF-16 name, or a single 0 for none. */
void NameOrNone(ResourceWriter &out, std::string_view name)
{
    // An empty name writes only the terminating 0, which the template format reads as no menu or
    // no class.
    out.WideString(name);
}

void ClassField(ResourceWriter &out, const TemplateClass &windowClass)
{
    // A nonzero ordinal is written in the 0xFFFF-and-ordinal form. Otherwise the class is written
    // by name.
    if (windowClass.ordinal != 0)
        out.Ordinal(windowClass.ordinal);
    else
        out.WideString(windowClass.name);
}

void WriteItem(ResourceWriter &out, const DialogItemEntry &item)
{
    // Every item must start on a 4-byte boundary, which the strings ending the previous entry
    // seldom leave.
    out.Align(4);
    out.Dword(item.style);
    out.Dword(0); // extended style
    out.Short(item.x);
    out.Short(item.y);
    out.Short(item.cx);
    out.Short(item.cy);
    // An id of -1 becomes 0xFFFF in this 16-bit field.
    out.Word(static_cast<WORD>(item.id));
    ClassField(out, item.windowClass);
    out.WideString(item.text);
    out.Word(0); // no creation data
}

} // namespace

std::vector<BYTE> WriteDialogTemplate(const DialogHeader &dialog, std::span<const DialogItemEntry> items)
{
    ResourceWriter out;
    out.Dword(dialog.style | kDialogSetFont);
    out.Dword(0); // extended style
    // The item count field is taken straight from the span, so it always matches the number of
    // items written below.
    out.Word(static_cast<WORD>(items.size()));
    out.Short(dialog.x);
    out.Short(dialog.y);
    out.Short(dialog.cx);
    out.Short(dialog.cy);
    NameOrNone(out, dialog.menu);
    NameOrNone(out, dialog.windowClass);
    out.WideString(dialog.title);
    out.Word(dialog.pointSize);
    out.WideString(dialog.face);
    for (const DialogItemEntry &item : items)
        WriteItem(out, item);
    return out.Bytes();
}
