// The global atom table: strings of up to 255 characters, compared without
// case, each with a reference count, under the numbers 0xC000 to 0xFFFF.
// Numbers below 0xC000 are integer atoms: given as MAKEINTATOM or as "#n"
// they are their own atom, never stored and never counted.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "windows.h"

namespace {

constexpr ATOM kFirstStringAtom = 0xC000;
constexpr size_t kMaxAtomName = 255;

struct AtomEntry {
    std::string name;  // as first added
    int references = 0;
};

std::mutex atomsMutex;
std::map<ATOM, AtomEntry> atoms;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(const std::string &a, const char *b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

// What a name says: an integer atom, a string, or nothing valid.
struct ParsedName {
    std::optional<ATOM> integer;
    bool valid = false;
};

// "#123" is the integer atom 123 when the digits make a number in 1 to
// 0xBFFF; otherwise the text is an ordinary string.
ParsedName Parse(LPCSTR name) {
    ParsedName parsed;
    if (name == nullptr) return parsed;
    if (IS_INTRESOURCE(name)) {
        auto value = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
        if (value == 0 || value >= kFirstStringAtom) return parsed;
        parsed.integer = value;
        parsed.valid = true;
        return parsed;
    }
    size_t length = std::strlen(name);
    if (length == 0 || length > kMaxAtomName) return parsed;
    parsed.valid = true;
    if (name[0] == '#' && length > 1 && length <= 6 && std::strspn(name + 1, "0123456789") == length - 1) {
        unsigned long value = std::strtoul(name + 1, nullptr, 10);
        if (value >= 1 && value < kFirstStringAtom) parsed.integer = static_cast<ATOM>(value);
    }
    return parsed;
}

// The answer for a name the table plays no part in: an integer atom, or 0
// (the error set) for an invalid name.  nullopt for a string atom's name.
std::optional<ATOM> WithoutTable(LPCSTR name) {
    ParsedName parsed = Parse(name);
    if (!parsed.valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ATOM{0};
    }
    return parsed.integer;
}

// Called with atomsMutex held.
ATOM FindString(LPCSTR name) {
    for (const auto &[atom, entry] : atoms)
        if (SameName(entry.name, name)) return atom;
    return 0;
}

// Called with atomsMutex held; 0 when every number is taken.
ATOM FreeNumber() {
    for (unsigned candidate = kFirstStringAtom; candidate <= 0xFFFF; ++candidate)
        if (!atoms.contains(static_cast<ATOM>(candidate))) return static_cast<ATOM>(candidate);
    return 0;
}

UINT CopyName(const std::string &name, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
}

}  // namespace

KV_API ATOM WINAPI GlobalAddAtomA(LPCSTR name) {
    if (std::optional<ATOM> direct = WithoutTable(name)) return *direct;
    std::lock_guard lock(atomsMutex);
    if (ATOM found = FindString(name); found != 0) {
        ++atoms[found].references;
        return found;
    }
    ATOM atom = FreeNumber();
    if (atom == 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    atoms[atom] = AtomEntry{name, 1};
    return atom;
}

KV_API ATOM WINAPI GlobalFindAtomA(LPCSTR name) {
    if (std::optional<ATOM> direct = WithoutTable(name)) return *direct;
    std::lock_guard lock(atomsMutex);
    ATOM found = FindString(name);
    if (found == 0) SetLastError(ERROR_FILE_NOT_FOUND);
    return found;
}

// An integer atom's name is "#" and its number.
KV_API UINT WINAPI GlobalGetAtomNameA(ATOM atom, LPSTR buffer, int size) {
    if (atom == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (atom < kFirstStringAtom) return CopyName("#" + std::to_string(atom), buffer, size);
    std::string name;
    {
        std::lock_guard lock(atomsMutex);
        auto it = atoms.find(atom);
        if (it == atoms.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        name = it->second.name;
    }
    return CopyName(name, buffer, size);
}

// Returns 0 on success and the atom when it could not be deleted, as
// Windows does.  Integer atoms are never stored, so deleting one succeeds.
KV_API ATOM WINAPI GlobalDeleteAtom(ATOM atom) {
    if (atom < kFirstStringAtom) return 0;
    std::lock_guard lock(atomsMutex);
    auto it = atoms.find(atom);
    if (it == atoms.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return atom;
    }
    if (--it->second.references == 0) atoms.erase(it);
    return 0;
}
