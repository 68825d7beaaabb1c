/*
 * Reads the number behind a component name's underscore to get a caption number, and picks the
 * first free component name by asking a callback.
 */
#include "app/InstanceNames.h"

#include <charconv>
#include <cstdint>

std::string NextInstanceNumber(const std::string& componentName)
{
    const size_t bar = componentName.find('_');
    const std::string suffix = bar == std::string::npos ? componentName : componentName.substr(bar + 1);
    int value = 0;
    const char* first = suffix.data();
    const char* last = first + suffix.size();
    // A leading "+" is accepted as the integer conversion of the forms does.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole suffix must be a number that fits an int: "Frm_2" gives "3", but "Frm_2b" stops at
    // the b and gives "1". The sum is taken as long long so that the largest int cannot overflow.
    if (suffix.empty() || ec != std::errc() || end != last) return "1";
    return std::to_string(static_cast<long long>(value) + 1);
}

std::string UniqueComponentName(const std::string& baseName,
                                const std::function<bool(const std::string&)>& inUse)
{
    if (!inUse(baseName)) return baseName;
    for (int n = 1;; ++n) {
        const std::string candidate = baseName + "_" + std::to_string(n);
        if (!inUse(candidate)) return candidate;
    }
}
