#pragma once
// What the browser window lets a page do: the addresses it shows itself or
// hands to the desktop's browser, and the file name it proposes when a page
// is saved (the user chooses the file; a page never names one).
#include <string>

// http, https and file addresses (the scheme in any letter case).
bool IsBrowserUrl(const std::string& url);

// A bare file name for a page title or a name a page proposes: folder
// separators become "-", control characters and leading dots and blanks
// go; "page" when nothing is left; Ext appended when the name does not end
// with it.
std::string PageFileName(const std::string& title, const std::string& ext);
