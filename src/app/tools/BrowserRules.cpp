/*
 * Decides by its scheme whether an address may be shown, and turns a page's title into a bare file
 * name.
 */
#include "app/tools/BrowserRules.h"

#include "base/TextHelpers.h"

bool IsBrowserUrl(const std::string& url)
{
    const std::string lower = LowerCase(url);
    for (const char* scheme : {"http://", "https://", "file://"})
        if (lower.rfind(scheme, 0) == 0) return true;
    return false;
}

std::string PageFileName(const std::string& title, const std::string& ext)
{
    std::string name;
    for (const char c : title)
        if (c == '/' || c == '\\')
            name += '-';
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            name += c;
    // Leading dots go after the separators are replaced: "../a" becomes "..-a" and then "-a".
    const size_t start = name.find_first_not_of(". ");
    name = Trim(start == std::string::npos ? std::string() : name.substr(start));
    if (name.empty()) name = "page";
    // An empty extension matches any name, so nothing is appended.
    if (LowerCase(name.size() >= ext.size() ? name.substr(name.size() - ext.size()) : "") != LowerCase(ext))
        name += ext;
    return name;
}
