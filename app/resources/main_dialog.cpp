/* "DE16VUda": the main mixer window, in dialog units of the 8-point font.
 * Template order is tab order. */
#include "app/resources/dialog_template_writer.h"
#include "app/resources/resources.h"

namespace {

using namespace dialog_parts;

// Coordinates are in dialog units. Each Device Control source except the last two has a pair of
// sliders, such as 100 and 101 at x=12 and x=21, each 8 wide and running from y=25 to y=93 inside
// the box that spans y=4 to y=97. Master Control holds three pairs, 108 to 113. The labels 210 to
// 213 carry ids so that recordLabelRect can be taken from them. Focus keys map command minus 200
// to an id, so key V, which sends 300, reaches slider 100. The gain read-outs are 137 and 138, and
// their spinners are 133 and 134.
constexpr DialogItemEntry kItems[] = {
    {-1, kButton, "Device Control", 8, 4, 112, 93, kGroupBox},
    {-1, kStatic, "Voc", 13, 15, 15, 8, kCentredLabel},
    {210, kStatic, "MIDI", 33, 15, 15, 8, kCentredLabel},
    {211, kStatic, "CD", 53, 15, 15, 8, kCentredLabel},
    {212, kStatic, "Lin", 73, 15, 15, 8, kCentredLabel},
    {213, kStatic, "Mic", 89, 15, 15, 8, kCentredLabel},
    {-1, kStatic, "Spk", 105, 15, 14, 8, kCentredLabel},
    {-1, kButton, "Master Control", 123, 4, 67, 93, kGroupBox},
    {-1, kStatic, "Vol", 127, 15, 18, 8, kCentredLabel},
    {-1, kStatic, "Treble", 145, 15, 24, 8, kCentredLabel},
    {-1, kStatic, "Bass", 167, 15, 21, 8, kCentredLabel},
    {100, kSlider, "", 12, 25, 8, 68, kVerticalSlider},
    {101, kSlider, "", 21, 25, 8, 68, kVerticalSlider},
    {102, kSlider, "", 32, 25, 8, 68, kVerticalSlider},
    {103, kSlider, "", 41, 25, 8, 68, kVerticalSlider},
    {104, kSlider, "", 52, 25, 8, 68, kVerticalSlider},
    {105, kSlider, "", 61, 25, 8, 68, kVerticalSlider},
    {106, kSlider, "", 72, 25, 8, 68, kVerticalSlider},
    {107, kSlider, "", 81, 25, 8, 68, kVerticalSlider},
    {114, kSlider, "", 92, 25, 8, 68, kVerticalSlider},
    {115, kSlider, "", 108, 25, 8, 68, kVerticalSlider},
    {108, kSlider, "", 127, 25, 8, 68, kVerticalSlider},
    {109, kSlider, "", 136, 25, 8, 68, kVerticalSlider},
    {110, kSlider, "", 148, 25, 8, 68, kVerticalSlider},
    {111, kSlider, "", 157, 25, 8, 68, kVerticalSlider},
    {112, kSlider, "", 169, 25, 8, 68, kVerticalSlider},
    {113, kSlider, "", 178, 25, 8, 68, kVerticalSlider},
    {144, kButton, "Gain", 193, 4, 33, 45, kGroupBox},
    {-1, kStatic, "L", 195, 18, 8, 7, kLeftLabel},
    {-1, kStatic, "R", 195, 35, 8, 7, kLeftLabel},
    {137, kStatic, "", 204, 18, 10, 9, kCentredLabel},
    {138, kStatic, "", 204, 35, 10, 9, kCentredLabel},
    {145, kButton, "Output", 193, 49, 33, 48, kGroupBox},
    {-1, kStatic, "L", 209, 60, 7, 8, kLeftLabel},
    {-1, kStatic, "R", 218, 60, 7, 8, kLeftLabel},
    {-1, kStatic, "CD", 195, 68, 12, 8, kLeftLabel},
    {-1, kStatic, "Lin", 195, 77, 12, 8, kLeftLabel},
    {-1, kStatic, "Mic", 195, 86, 15, 8, kLeftLabel},
    {133, kIncDec, "", 216, 16, 8, 12, kControl},
    {134, kIncDec, "", 216, 33, 8, 12, kControl},
    {141, kCheckBox, "", 208, 68, 8, 8, kControl},
    {140, kCheckBox, "", 217, 68, 8, 8, kControl},
    {143, kCheckBox, "", 208, 77, 8, 8, kControl},
    {142, kCheckBox, "", 217, 77, 8, 8, kControl},
    {139, kCheckBox, "", 212, 86, 8, 8, kControl},
};

/* Created hidden: the start moves it to its saved place before showing it.
 * The title is a placeholder until the first size notification. */
constexpr DialogHeader kDialog = {
    WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 235, 105, kMainMenuName, kMainClassName, " ", 8,
    "MS Sans Serif",
};

} // namespace

// Built once on the first call and kept in a function-local static, so every caller gets the same
// bytes and the reference stays valid for the rest of the run.
const std::vector<BYTE> &MainDialogTemplate()
{
    // The template names kMainMenuName and kMainClassName, so a menu and a window class under
    // those names must exist before a dialog is created from it.
    static const std::vector<BYTE> bytes = WriteDialogTemplate(kDialog, kItems);
    return bytes;
}
