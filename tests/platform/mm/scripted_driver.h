// A scripted auxiliary-audio driver for tests: it serves a configurable set
// of devices from plain memory, records every message it receives and fails
// the messages a test asks it to.  The module exports auxMessage like any
// driver, and ScriptedDriverControl for the test that drives it.
#pragma once

#include <mmsystem.h>

struct ScriptedCall {
    UINT device; // the driver's own device number
    UINT msg;
    DWORD_PTR param1;
    DWORD_PTR param2;
    DWORD result;
};

struct ScriptedDevice {
    WORD mid;
    WORD technology;
};

inline constexpr long kScriptedAny = -1;
// As the message of a failure rule: every message but the device count.
inline constexpr UINT kScriptedAnyMessage = 0xFFFFFFFF;

struct ScriptedDriverApi {
    // Back to the card's layout: seven devices with manufacturer 2 (voice,
    // MIDI, CD, line, microphone, master, speaker), every volume and register
    // 0, no failures, an empty record.
    void (*reset)();
    void (*setDevices)(const ScriptedDevice *devices, UINT count);
    void (*setVolume)(UINT device, DWORD volume);
    DWORD (*volume)(UINT device);
    void (*setRegister)(UINT reg, BYTE value);
    BYTE (*reg)(UINT reg);
    // The next `times` messages `msg` for `device` (kScriptedAny: every
    // device) and, for register messages, `reg` (kScriptedAny: every
    // register) fail with `result`; times -1 fails them for good.
    void (*failWhen)(UINT msg, long device, long reg, int times, DWORD result);
    int (*callCount)();
    ScriptedCall (*call)(int index);
    void (*clearCalls)();
    // What a register read stores into the caller's 32-bit buffer, whole:
    // a driver may leave bits above the register's 8 in it.  A register
    // write sets the low byte only and clears the rest.
    void (*setRegisterWord)(UINT reg, DWORD word);
};

using ScriptedDriverControlProc = ScriptedDriverApi *(*)();
