// The profile parser and editor on any bytes.  The input's first three
// lines are a section, a key and a value, the rest is the file.  Every
// reading call runs on the file; when the names and the value can be
// written, each edit must read back as the profile calls promise.
#include "fuzz_check.h"
#include "kernel/profile_parser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace profile = kv::kernel::profile;

namespace {

std::string_view TakeLine(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
}

// The value a key line written with this value reads back as.
std::string ReadBack(std::string_view value)
{
    return std::string(profile::ParseLine("k=" + std::string(value)).value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view section = profile::TrimBlanks(TakeLine(rest));
    const std::string_view key = profile::TrimBlanks(TakeLine(rest));
    const std::string_view value = TakeLine(rest);
    const std::string_view file = rest;

    const auto sections = profile::SectionNames(file);
    for (const std::string& name : sections)
        KV_FUZZ_CHECK(!name.empty());
    profile::KeyNames(file, section);
    const auto before = profile::FindValue(file, section, key);

    if (!profile::IsWritableSection(section) || !profile::IsWritableKey(key) || !profile::IsWritableValue(value))
        return 0;
    const std::string set = profile::SetValue(file, section, key, value);
    KV_FUZZ_CHECK(profile::FindValue(set, section, key) == ReadBack(value));
    KV_FUZZ_CHECK(profile::SectionNames(set).size() >= sections.size());

    const std::string withoutKey = profile::DeleteKey(set, section, key);
    KV_FUZZ_CHECK(!profile::FindValue(withoutKey, section, key).has_value());
    const std::string withoutSection = profile::DeleteSection(set, section);
    KV_FUZZ_CHECK(!profile::FindValue(withoutSection, section, key).has_value());
    KV_FUZZ_CHECK(profile::KeyNames(withoutSection, section).empty());

    // An edit that finds nothing to remove leaves every byte alone.
    if (!before.has_value())
        KV_FUZZ_CHECK(profile::DeleteKey(file, section, key) == file);
    return 0;
}
