/*
 * Formats compiler messages and searches them for errors; warnings and hints do not count as
 * errors.
 */
#include "zor/ZorMessage.h"

#include <algorithm>

namespace {
const char* KindText(TZorMessageKind kind)
{
    switch (kind) {
    case TZorMessageKind::Error: return "[Error] ";
    case TZorMessageKind::Warning: return "[Warning] ";
    case TZorMessageKind::Hint: return "[Hint] ";
    }
    return "";
}

// Cuts at the last slash of either kind, so "a/b\c.zor" gives "c.zor".
std::string BareName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::string TZorMessage::ToString() const
{
    return KindText(Kind) + BareName(Place.File) + "(" + std::to_string(Place.Line) + ":" +
           std::to_string(Place.Col) + "): " + Text;
}

bool HasErrors(const TZorMessages& messages)
{
    return FirstError(messages) != nullptr;
}

// First means first in the list, not in the text. The pointer leads into the vector, so it is
// valid only until the vector changes or goes away.
const TZorMessage* FirstError(const TZorMessages& messages)
{
    const auto it = std::find_if(messages.begin(), messages.end(),
                                 [](const TZorMessage& m) { return m.Kind == TZorMessageKind::Error; });
    return it == messages.end() ? nullptr : &*it;
}
