/* "kvwin.ini": the windows' positions under the program file's name, and the
 * program's own path. */
#include "settings/settings_store.h"

#include "app/shell_state.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kDefaultCoordinate = 100;
constexpr char kGeneralSection[] = "General";
constexpr char kMixerPathKey[] = "Mixer";

LPCSTR XKey(BOOL isMain)
{
    return isMain ? "WndX" : "DlgX";
}

LPCSTR YKey(BOOL isMain)
{
    return isMain ? "WndY" : "DlgY";
}

void WriteCoordinate(LPCSTR section, LPCSTR key, LONG value)
{
    char text[16];
    snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    WritePrivateProfileStringA(section, key, text, kWindowIni);
}

int ReadCoordinate(LPCSTR section, LPCSTR key)
{
    // Negative corners (a screen left of or above the primary one) come
    // back as the unsigned image of the int.
    return static_cast<int>(GetPrivateProfileIntA(section, key, kDefaultCoordinate, kWindowIni));
}

} // namespace

std::string ProgramFilePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const DWORD n = GetModuleFileNameA(appInstance, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size())
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

std::string WindowSectionFromPath(const std::string &path)
{
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A leading dot marks a hidden file, not an extension: ".mixer" keeps
    // its whole name rather than becoming an empty section.
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

void SaveWindowPosition(HWND window, BOOL isMain)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // Without a placement there is nothing true to save; the old position
    // is better than (0, 0).
    if (!GetWindowPlacement(window, &placement))
        return;
    const std::string section = WindowSectionFromPath(ProgramFilePath());
    WriteCoordinate(section.c_str(), XKey(isMain), placement.rcNormalPosition.left);
    WriteCoordinate(section.c_str(), YKey(isMain), placement.rcNormalPosition.top);
}

POINT LoadWindowPosition(BOOL isMain)
{
    const std::string section = WindowSectionFromPath(ProgramFilePath());
    POINT corner;
    corner.x = ReadCoordinate(section.c_str(), XKey(isMain));
    corner.y = ReadCoordinate(section.c_str(), YKey(isMain));
    return corner;
}

void RegisterMixerPath()
{
    WritePrivateProfileStringA(kGeneralSection, kMixerPathKey, ProgramFilePath().c_str(), kWindowIni);
}
