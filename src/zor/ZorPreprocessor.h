#pragma once
// The macro preprocessor: {$I file} / {$INCLUDE file}, {$DEFINE}, {$UNDEF},
// {$IFDEF}, {$IFNDEF}, {$ELSE}, {$ENDIF}. It gives one text for the lexer
// and the map that takes its offsets back to the files the user wrote.
//
// An included file is looked up in the folder of the file that includes it,
// then in the macros folder; a name that leads out of those folders (an
// absolute path elsewhere, "..", a link) is refused, so a macro reads only
// files the user keeps with his macros.
#include <functional>
#include <string>
#include <vector>

#include "zor/ZorMessage.h"
#include "zor/ZorSourceMap.h"

struct TZorSourceRequest {
    std::string MainFileName;  // full path of the macro; empty for an unsaved one
    std::string MainText;      // the editor text
    std::string MacroFolder;   // the macros folder; empty for none
    std::vector<std::string> Defines;
    // Reads a whole file (UTF-8 path); the default reads from disk.
    std::function<bool(const std::string& path, std::string& content)> ReadFile;
};

struct TZorPreprocessed {
    std::string Text;
    TZorSourceMap Map;
};

inline constexpr int ZorMaxIncludeDepth = 16;
inline constexpr size_t ZorMaxSourceLength = 64u << 20;  // after all includes

// False with an error message when the text cannot be prepared.
bool ZorPreprocess(const TZorSourceRequest& request, TZorPreprocessed& out, TZorMessages& messages);
