/* "DlgRecordCtrl": the Recording Control dialog.  Template order is tab
 * order; the right input's switch for a source and channel sits 7 ids after
 * the left input's. */
#include "app/resources/dialog_template_writer.h"
#include "app/resources/resources.h"

namespace {

using namespace dialog_parts;

// The group boxes 214 and 215 carry ids so that their titles can be coloured and repainted for the
// chosen side. Within each source row the R switch's id is one below the L switch's: CD is 118 and
// 117 on the left, and 125 and 124 on the right. Mic has a single switch, 116 and 123. The AGC box
// is 130, the gain spinners are 131 and 132, and the read-outs they sit beside are 135 and 136.
constexpr DialogItemEntry kItems[] = {
    {214, kButton, "Left In", 8, 4, 38, 57, kGroupBox},
    {-1, kStatic, "L", 28, 15, 8, 8, kLeftLabel},
    {-1, kStatic, "R", 36, 15, 8, 8, kLeftLabel},
    {-1, kStatic, "MIDI", 10, 23, 17, 8, kLeftLabel},
    {-1, kStatic, "CD", 10, 32, 17, 8, kLeftLabel},
    {-1, kStatic, "Lin", 10, 41, 17, 8, kLeftLabel},
    {-1, kStatic, "Mic", 10, 50, 17, 8, kLeftLabel},
    {215, kButton, "Right In", 49, 4, 38, 57, kGroupBox},
    {-1, kStatic, "L", 69, 15, 8, 8, kLeftLabel},
    {-1, kStatic, "R", 77, 15, 8, 8, kLeftLabel},
    {-1, kStatic, "MIDI", 51, 23, 17, 8, kLeftLabel},
    {-1, kStatic, "CD", 51, 32, 17, 8, kLeftLabel},
    {-1, kStatic, "Lin", 51, 41, 17, 8, kLeftLabel},
    {-1, kStatic, "Mic", 51, 50, 17, 8, kLeftLabel},
    {-1, kButton, "Gain", 90, 4, 33, 45, kGroupBox},
    {-1, kStatic, "L", 92, 18, 8, 7, kLeftLabel},
    {-1, kStatic, "R", 92, 35, 8, 7, kLeftLabel},
    {135, kStatic, "", 101, 17, 10, 9, kCentredLabel},
    {136, kStatic, "", 101, 34, 10, 9, kCentredLabel},
    {-1, kStatic, "AGC", 102, 52, 22, 10, kLeftLabel},
    {122, kCheckBox, "", 27, 23, 8, 8, kControl},
    {121, kCheckBox, "", 35, 23, 8, 8, kControl},
    {118, kCheckBox, "", 27, 32, 8, 8, kControl},
    {117, kCheckBox, "", 35, 32, 8, 8, kControl},
    {120, kCheckBox, "", 27, 41, 8, 8, kControl},
    {119, kCheckBox, "", 35, 41, 8, 8, kControl},
    {116, kCheckBox, "", 31, 50, 8, 8, kControl},
    {129, kCheckBox, "", 68, 23, 8, 8, kControl},
    {128, kCheckBox, "", 77, 23, 8, 8, kControl},
    {125, kCheckBox, "", 68, 32, 8, 8, kControl},
    {124, kCheckBox, "", 77, 32, 8, 8, kControl},
    {127, kCheckBox, "", 68, 41, 8, 8, kControl},
    {126, kCheckBox, "", 77, 41, 8, 8, kControl},
    {123, kCheckBox, "", 72, 50, 8, 8, kControl},
    {131, kIncDec, "", 113, 16, 8, 12, kControl},
    {132, kIncDec, "", 113, 33, 8, 12, kControl},
    {130, kCheckBox, "", 93, 52, 8, 9, kControl},
};

/* Visible at creation; its position is replaced at once by the saved one. */
constexpr DialogHeader kDialog = {
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 100, 100, 130, 68, {}, {}, "KV16: Recording Control", 8,
    "MS Sans Serif",
};

} // namespace

// Built once and cached in a function-local static, like the main dialog's template.
const std::vector<BYTE> &RecordDialogTemplate()
{
    // The empty menu and class fields in kDialog each come out as a single 0 word, giving no menu
    // and the standard dialog class.
    static const std::vector<BYTE> bytes = WriteDialogTemplate(kDialog, kItems);
    return bytes;
}
