/*
 * Puts a file name in brackets behind the product title, cut down to what follows its last slash,
 * backslash or colon unless the settings ask for the full path.
 */
#include "app/MainCaption.h"

#include "core/Def.h"
#include "core/Settings.h"

std::string BareFileName(const std::string& fileName)
{
    const size_t sep = fileName.find_last_of("/\\:");
    return sep == std::string::npos ? fileName : fileName.substr(sep + 1);
}

std::string GetMainCaption(const std::string& fileName)
{
    if (fileName.empty()) return ProductTitle;
    return std::string(ProductTitle) + " - [" + (Cfg.ShowTitlebarFullPath ? fileName : BareFileName(fileName)) +
           "]";
}
