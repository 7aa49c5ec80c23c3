// GetVersion: Windows NT 3.51 unless a test or KV_WINVER says otherwise.

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "kv/kvtest_kernel.h"
#include "windows.h"

namespace {

struct Version {
    int major;
    int minor;
};

constexpr Version kDefaultVersion{3, 51};
constexpr DWORD kDefaultBuild = 1057;

// Packed major | minor << 8; 0 means no override.
std::atomic<int> testOverride{0};

std::optional<int> ParseByte(std::string_view text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 255) return std::nullopt;
    return value;
}

// "major.minor" or "major"; anything else is ignored.
std::optional<Version> VersionFromEnvironment() {
    const char *text = std::getenv("KV_WINVER");
    if (text == nullptr) return std::nullopt;
    std::string_view s(text);
    size_t dot = s.find('.');
    auto major = ParseByte(s.substr(0, dot));
    auto minor = dot == std::string_view::npos ? std::optional<int>(0) : ParseByte(s.substr(dot + 1));
    if (!major || !minor || (*major == 0 && *minor == 0)) return std::nullopt;
    return Version{*major, *minor};
}

}  // namespace

KV_API void KvTestSetVersion(int major, int minor) {
    if (major == 0 && minor == 0) {
        testOverride = 0;
        return;
    }
    testOverride = (major & 0xff) | (minor & 0xff) << 8;
}

// Low byte major, next byte minor, high word the build number with its top
// bit clear (the NT family).
KV_API DWORD WINAPI GetVersion(void) {
    if (int packed = testOverride.load(); packed != 0) return static_cast<DWORD>(packed);
    if (auto version = VersionFromEnvironment())
        return static_cast<DWORD>(version->major) | static_cast<DWORD>(version->minor) << 8;
    return static_cast<DWORD>(kDefaultVersion.major) | static_cast<DWORD>(kDefaultVersion.minor) << 8 |
           kDefaultBuild << 16;
}
