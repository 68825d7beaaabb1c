#pragma once
// Messages of the macro compiler: errors, warnings and hints, each with the
// place in the text the user wrote (after mapping back through includes).
#include <string>
#include <vector>

enum class TZorMessageKind { Error, Warning, Hint };

// A place in the user's text: the file (empty for the editor text of an
// unsaved macro), 1-based line and column, 0-based byte offset in that file.
struct TZorPlace {
    std::string File;
    int Line = 0;
    int Col = 0;
    int Offset = 0;
    bool InMainFile = true;  // false for a place inside an included file
};

struct TZorMessage {
    TZorMessageKind Kind = TZorMessageKind::Error;
    std::string Text;
    TZorPlace Place;

    // "[Error] Test.zor(3:5): text", the file name without folder.
    std::string ToString() const;
};

using TZorMessages = std::vector<TZorMessage>;

bool HasErrors(const TZorMessages& messages);
// The first error, or nullptr.
const TZorMessage* FirstError(const TZorMessages& messages);
