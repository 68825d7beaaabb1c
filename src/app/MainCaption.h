#pragma once
// The main window's caption, which names the current design file.
#include <string>

// ProductTitle alone for an empty FileName; otherwise ProductTitle + " - [" +
// (FileName when ShowTitlebarFullPath is on, else its bare name) + "]".
std::string GetMainCaption(const std::string& fileName);

// The name part of a file name, as captions and menu items show it; names
// from Windows files may carry "\" or a drive colon.
std::string BareFileName(const std::string& fileName);
