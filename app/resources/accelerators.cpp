/* "appAccelerators": every entry a virtual-key entry that leaves the menu
 * bar unhighlighted.  Only the main keyboard's keys are listed; the keypad's
 * digits are other keys. */
#include "app/resources/resource_writer.h"
#include "app/resources/resources.h"

namespace {

/* ACCEL fVirt bits. */
constexpr BYTE kVirtualKey = 0x01;
constexpr BYTE kNoInvert = 0x02;
constexpr BYTE kShift = 0x04;
constexpr BYTE kControl = 0x08;

constexpr BYTE kPlain = kVirtualKey | kNoInvert;
constexpr BYTE kWithShift = kPlain | kShift;
constexpr BYTE kWithControl = kPlain | kControl;

struct Accelerator {
    BYTE modifiers;
    char key; /* the virtual-key code of a letter or digit is its character */
    WORD command;
};

constexpr Accelerator kAccelerators[kAcceleratorCount] = {
    // Focus a control of the main window: command - 200 is its id.
    {kPlain, 'V', 300},
    {kPlain, 'D', 302},
    {kPlain, 'C', 304},
    {kPlain, 'L', 306},
    {kPlain, 'I', 314},
    {kPlain, 'P', 315},
    {kPlain, 'M', 308},
    {kPlain, 'T', 310},
    {kPlain, 'B', 312},
    {kPlain, 'G', 333},
    {kWithControl, 'C', 341},
    {kWithControl, 'L', 343},
    {kWithControl, 'M', 339},
    // The focused slider to tenths of its range, Shift+1 to all of it.
    {kPlain, '0', 450},
    {kPlain, '1', 451},
    {kPlain, '2', 452},
    {kPlain, '3', 453},
    {kPlain, '4', 454},
    {kPlain, '5', 455},
    {kPlain, '6', 456},
    {kPlain, '7', 457},
    {kPlain, '8', 458},
    {kPlain, '9', 459},
    {kWithShift, '1', 460},
    // The Recording Control dialog: which side, then its controls.
    {kWithShift, 'L', 350},
    {kWithShift, 'R', 351},
    {kWithShift, 'D', 422},
    {kWithShift, 'C', 418},
    {kWithShift, 'N', 420},
    {kWithShift, 'I', 416},
    {kWithShift, 'G', 431},
    {kWithShift, 'A', 430},
    // The focused check box on and off, the lock on and off, options.
    {kWithControl, 'N', 440},
    {kWithControl, 'F', 441},
    {kWithControl, 'O', 442},
    {kWithControl, 'U', 443},
    {kPlain, 'A', 444},
    {kPlain, 'R', 446},
};

std::vector<BYTE> BuildAcceleratorTable()
{
    // The resource form: flags, key, command and a padding word per entry,
    // the last entry's flags marked 0x80.
    ResourceWriter out;
    for (const Accelerator &a : kAccelerators) {
        const bool last = &a == &kAccelerators[kAcceleratorCount - 1];
        out.Word(static_cast<WORD>(a.modifiers | (last ? 0x80 : 0)));
        out.Word(static_cast<WORD>(a.key));
        out.Word(a.command);
        out.Word(0);
    }
    return out.Bytes();
}

} // namespace

const std::vector<BYTE> &AcceleratorTable()
{
    static const std::vector<BYTE> table = BuildAcceleratorTable();
    return table;
}
