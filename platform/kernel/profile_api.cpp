// The profile calls: GetPrivateProfileStringA, GetPrivateProfileIntA,
// WritePrivateProfileStringA and GetWindowsDirectoryA.

#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "kernel/profile_file.h"
#include "kernel/profile_parser.h"
#include "windows.h"

namespace profile = kv::kernel::profile;

namespace {

// A file that is missing, a folder or unreadable reads as empty: every key
// gets its default.
std::string ReadForLookup(LPCSTR fileName) {
    profile::FileBytes file = profile::ReadProfileFile(profile::ProfilePath(fileName));
    SetLastError(file.error);
    return std::move(file.bytes);
}

// Copies at most size - 1 characters, terminates, returns the count.
DWORD CopyString(std::string_view text, LPSTR buffer, DWORD size) {
    size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    if (length != 0) std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

// Names one after another, each terminated, with one more NUL after the
// last.  When they do not fit, the last one that starts is cut, still
// followed by two NULs, and the result is size - 2.
DWORD CopyList(const std::vector<std::string> &names, LPSTR buffer, DWORD size) {
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    size_t used = 0;
    for (const std::string &name : names) {
        if (used + name.size() + 2 > size) {
            // Names so far end at most at size - 2; what room is left before
            // the closing NUL may be none at all.
            size_t room = used + 2 <= size ? size - 2 - used : 0;
            std::memcpy(buffer + used, name.data(), room);
            buffer[size - 2] = '\0';
            buffer[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buffer + used, name.data(), name.size());
        used += name.size();
        buffer[used++] = '\0';
    }
    buffer[used] = '\0';
    if (used == 0) buffer[1] = '\0';
    return static_cast<DWORD>(used);
}

// Leading blanks, an optional sign, then decimal digits up to the first
// other character; beyond the range of an INT it saturates.
INT ParseProfileInt(std::string_view text) {
    text = profile::TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<INT>(value);
}

}  // namespace

KV_API DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                             DWORD size, LPCSTR fileName) {
    if (buffer == nullptr || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    try {
        std::string file = ReadForLookup(fileName);
        if (section == nullptr) return CopyList(profile::SectionNames(file), buffer, size);
        if (key == nullptr) return CopyList(profile::KeyNames(file, profile::TrimBlanks(section)), buffer, size);
        if (auto value = profile::FindValue(file, profile::TrimBlanks(section), profile::TrimBlanks(key)))
            return CopyString(*value, buffer, size);
    } catch (const std::bad_alloc &) {
        // Out of memory reads as a missing file: the default below.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        if (section == nullptr || key == nullptr) return CopyList({}, buffer, size);
    }
    // Windows drops trailing blanks from the default too.
    std::string_view fallback = defaultValue == nullptr ? std::string_view() : std::string_view(defaultValue);
    while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t')) fallback.remove_suffix(1);
    return CopyString(fallback, buffer, size);
}

// A missing key or an empty value gives the default; a value without
// leading digits gives 0.
KV_API UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    if (section == nullptr || key == nullptr) return static_cast<UINT>(defaultValue);
    try {
        std::string file = ReadForLookup(fileName);
        auto value = profile::FindValue(file, profile::TrimBlanks(section), profile::TrimBlanks(key));
        if (!value || value->empty()) return static_cast<UINT>(defaultValue);
        return static_cast<UINT>(ParseProfileInt(*value));
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return static_cast<UINT>(defaultValue);
    }
}

// A null value deletes the key, a null key deletes the section.  Names and
// values that could not be read back as written (a line break would plant
// other keys in the file) are refused.
KV_API BOOL WINAPI WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (section == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string sectionName(profile::TrimBlanks(section));
    std::string keyName = key == nullptr ? std::string() : std::string(profile::TrimBlanks(key));
    std::string valueText = value == nullptr ? std::string() : std::string(value);
    if (!profile::IsWritableSection(sectionName) || (key != nullptr && !profile::IsWritableKey(keyName)) ||
        (value != nullptr && !profile::IsWritableValue(valueText))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto edit = [&](std::string_view bytes) {
        if (key == nullptr) return profile::DeleteSection(bytes, sectionName);
        if (value == nullptr) return profile::DeleteKey(bytes, sectionName, keyName);
        return profile::SetValue(bytes, sectionName, keyName, valueText);
    };
    DWORD error;
    try {
        error = profile::UpdateProfileFile(profile::ProfilePath(fileName), edit);
    } catch (const std::bad_alloc &) {
        // Nothing was replaced: the file is as it was.
        error = ERROR_NOT_ENOUGH_MEMORY;
    }
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

// The length without the terminator when it fits; otherwise the size
// needed, terminator included, and the buffer is left alone.
KV_API UINT WINAPI GetWindowsDirectoryA(LPSTR buffer, UINT size) {
    std::string folder = profile::WindowsDirectory();
    if (buffer == nullptr || folder.size() >= size) return static_cast<UINT>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<UINT>(folder.size());
}
