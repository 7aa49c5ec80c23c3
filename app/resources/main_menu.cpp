/* "DE16VUdaMenu": Settings, Options and Help.  There is deliberately no
 * item for command 153 (save on exit): key A switches it unseen. */
#include "app/resources/resource_writer.h"
#include "app/resources/resources.h"

#include <string_view>

namespace {

/* Menu item option flags. */
constexpr WORD kPopup = 0x0010;
constexpr WORD kEnd = 0x0080;
constexpr WORD kSeparator = 0x0800;

void Popup(ResourceWriter &out, std::string_view text, WORD flags)
{
    out.Word(kPopup | flags);
    out.WideString(text);
}

void Item(ResourceWriter &out, std::string_view text, WORD command, WORD flags)
{
    out.Word(flags);
    out.Word(command);
    out.WideString(text);
}

std::vector<BYTE> BuildMainMenu()
{
    ResourceWriter out;
    out.Word(0); // version
    out.Word(0); // items follow at once
    Popup(out, "&Settings", 0);
    Item(out, "&Recording...", 154, 0);
    Item(out, "", 0, kSeparator);
    Item(out, "E&xit", 151, kEnd);
    Popup(out, "&Options", 0);
    Item(out, "&Lock L/R Vol", 150, 0);
    Item(out, "Always On &Top", 155, kEnd);
    Popup(out, "&Help", kEnd);
    Item(out, "&About DE16VUDA...", 152, kEnd);
    return out.Bytes();
}

} // namespace

const std::vector<BYTE> &MainMenuTemplate()
{
    static const std::vector<BYTE> menu = BuildMainMenu();
    return menu;
}
