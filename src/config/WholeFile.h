#pragma once
// Replacing a settings file as a whole: the data goes into a sibling file
// that is then renamed over the target, so a failed write never leaves half
// a file behind. Where no sibling can be created (a folder that is not
// writable), the target is written in place. A file that may not be
// written (read-only) is refused, as a plain write would be. A link is followed, so the
// file it points to is replaced.
#include <string>
#include <string_view>

enum class TWholeFileResult { Written, CannotCreate, WriteFailed };

TWholeFileResult WriteWholeFile(const std::string& fileName, std::string_view data);
