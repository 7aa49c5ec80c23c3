/*
 * Implements the scripted driver declared in scripted_driver.h over one file-scope DriverState
 * that holds the devices, their volumes, a 256-entry register file, the failure rules and the call
 * record. auxMessage hands each message to Handle and then appends it, with its result, to the
 * record. Handle answers the device count first, then rejects out-of-range device numbers, then
 * applies the failure rules, and only then serves the message from memory. The ScriptedDriverApi
 * table reaches the same state for tests, and a static object installs the card's layout as the
 * module initialises.
 */
#include "scripted_driver.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// Register messages: a read passes its buffer in param1 and the register in param2, and a write
// passes the register in param1 and the value in param2.
constexpr UINT kReadRegister = 0x4000;
constexpr UINT kWriteRegister = 0x4001;

// times counts the matches still to fail: 0 means spent, and a negative value never runs out
// because only positive counts are decremented.
struct FailureRule {
    UINT msg;
    long device;
    long reg;
    int times;
    DWORD result;
};

struct DriverState {
    std::vector<ScriptedDevice> devices;
    std::vector<DWORD> volumes;
    // Registers are DWORDs so that setRegisterWord can plant bits above the low byte;
    // value-initialised to 0.
    std::array<DWORD, 256> registers{};
    std::vector<FailureRule> rules;
    std::vector<ScriptedCall> calls;
};

// One state for the whole module, shared by auxMessage and every lambda in the api table.
DriverState state;

constexpr ScriptedDevice kCardLayout[] = {
    {2, 32}, {2, 64}, {2, 1}, {2, 2}, {2, 4}, {2, 8}, {2, 16},
};

// Volumes are resized to the new count and zeroed, so every device index below count stays valid;
// registers, rules and calls are left as they are.
void SetDevices(const ScriptedDevice *devices, UINT count)
{
    state.devices.assign(devices, devices + count);
    state.volumes.assign(count, 0);
}

void Reset()
{
    // Assigning a fresh DriverState drops rules, calls and register contents before the layout is
    // reinstalled.
    state = DriverState{};
    SetDevices(kCardLayout, std::size(kCardLayout));
}

bool IsRegisterMessage(UINT msg)
{
    return msg == kReadRegister || msg == kWriteRegister;
}

long RegisterOf(UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    // For example, a read with param2 = 5 and a write with param1 = 5 both address register 5.
    return static_cast<long>(msg == kReadRegister ? param2 : param1);
}

// The result of the first rule that matches and still has times left.
bool ScriptedFailure(UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2, DWORD *result)
{
    // Rules are tried in the order failWhen added them, so the earliest matching live rule wins; a
    // rule with times 2 fails two matching messages and is then skipped.
    for (FailureRule &rule : state.rules) {
        if (rule.times == 0 || (rule.msg != kScriptedAnyMessage && rule.msg != msg))
            continue;
        if (rule.device != kScriptedAny && rule.device != static_cast<long>(device))
            continue;
        // A rule tied to one register never matches a non-register message.
        if (rule.reg != kScriptedAny && (!IsRegisterMessage(msg) || rule.reg != RegisterOf(msg, param1, param2)))
            continue;
        if (rule.times > 0)
            --rule.times;
        *result = rule.result;
        return true;
    }
    return false;
}

DWORD Handle(UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    // Answered before any check or rule, so the device count can never be failed and ignores the
    // device number.
    if (msg == AUXDM_GETNUMDEVS)
        return static_cast<DWORD>(state.devices.size());
    // Out-of-range devices get MMSYSERR_BADDEVICEID even when a rule would match them.
    if (device >= state.devices.size())
        return MMSYSERR_BADDEVICEID;
    DWORD failure = 0;
    if (ScriptedFailure(device, msg, param1, param2, &failure))
        return failure;
    switch (msg) {
    case AUXDM_GETDEVCAPS: {
        AUXCAPSA caps{};
        caps.wMid = state.devices[device].mid;
        // The product id encodes the device number, so device 3 reports 103.
        caps.wPid = static_cast<WORD>(100 + device);
        caps.vDriverVersion = 0x0100;
        std::strcpy(caps.szPname, "Scripted");
        caps.wTechnology = state.devices[device].technology;
        caps.dwSupport = AUXCAPS_VOLUME | AUXCAPS_LRVOLUME;
        // Copies at most param2 bytes, so a short caller buffer receives only a prefix of
        // AUXCAPSA.
        std::memcpy(reinterpret_cast<void *>(param1), &caps, param2 < sizeof caps ? param2 : sizeof caps);
        return MMSYSERR_NOERROR;
    }
    case AUXDM_GETVOLUME:
        *reinterpret_cast<DWORD *>(param1) = state.volumes[device];
        return MMSYSERR_NOERROR;
    case AUXDM_SETVOLUME:
        state.volumes[device] = static_cast<DWORD>(param1);
        return MMSYSERR_NOERROR;
    case kReadRegister:
        if (param2 >= state.registers.size())
            return MMSYSERR_INVALPARAM;
        *reinterpret_cast<DWORD *>(param1) = state.registers[param2];
        return MMSYSERR_NOERROR;
    case kWriteRegister:
        if (param1 >= state.registers.size())
            return MMSYSERR_INVALPARAM;
        // The value is truncated to its low byte, so writing 0x1FF stores 0xFF and clears any
        // higher bits left in the register.
        state.registers[param1] = static_cast<BYTE>(param2);
        return MMSYSERR_NOERROR;
    default:
        return MMSYSERR_NOTSUPPORTED;
    }
}

// The entries must follow the field order of ScriptedDriverApi; the accessors use at(), so an
// out-of-range device, register or call index throws std::out_of_range.
ScriptedDriverApi api = {
    Reset,
    SetDevices,
    [](UINT device, DWORD volume) { state.volumes.at(device) = volume; },
    [](UINT device) { return state.volumes.at(device); },
    [](UINT reg, BYTE value) { state.registers.at(reg) = value; },
    [](UINT reg) { return static_cast<BYTE>(state.registers.at(reg)); },
    [](UINT msg, long device, long reg, int times, DWORD result) {
        state.rules.push_back({msg, device, reg, times, result});
    },
    [] { return static_cast<int>(state.calls.size()); },
    [](int index) { return state.calls.at(static_cast<size_t>(index)); },
    [] { state.calls.clear(); },
    [](UINT reg, DWORD word) { state.registers.at(reg) = word; },
};

struct InitialLayout {
    // Runs Reset during static initialisation, so the driver already serves the card's layout
    // before any test calls reset.
    InitialLayout() { Reset(); }
} initialLayout;

} // namespace

extern "C" __attribute__((visibility("default"))) DWORD auxMessage(UINT device, UINT msg, DWORD_PTR, DWORD_PTR param1,
                                                                   DWORD_PTR param2)
{
    // The result is recorded after Handle runs, so scripted failures and bad device numbers appear
    // in the record too; the first DWORD_PTR argument is ignored.
    const DWORD result = Handle(device, msg, param1, param2);
    state.calls.push_back({device, msg, param1, param2, result});
    return result;
}

extern "C" __attribute__((visibility("default"))) ScriptedDriverApi *ScriptedDriverControl()
{
    // Returns the address of the one file-scope table, the same pointer on every call.
    return &api;
}
