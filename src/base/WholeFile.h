#pragma once
// Saving a file so that a failed save leaves the file that was there whole:
// the new contents go into a hidden sibling (".<name>.saving<process><ext>",
// with the target's extension, which writers that go by it need) that takes
// the target's place by a rename only when it is complete. The replaced
// file's permissions are kept, and a link is followed, so the file it points
// to is replaced (or made, for a link to no file). A file that may not be
// written (read-only) is refused, as a plain write would be. The one file
// written in place is a writable file in a folder where no file can be made:
// there is no other way to save it.
#include <functional>
#include <string>
#include <string_view>

enum class TWholeFileResult { Written, CannotCreate, WriteFailed };

// Writes Data as FileName. CannotCreate: FileName is a folder or a read-only
// file, or no file can be made there; WriteFailed: the data did not all
// reach the file (a full disk). Either leaves no sibling behind and the file
// as it was, unless it was the one written in place.
TWholeFileResult WriteWholeFile(const std::string& fileName, std::string_view data);

// The same, raising EInOutError "Cannot create file "<name>": <reason>" or
// "Cannot write file "<name>": <reason>".
void SaveWholeFile(const std::string& fileName, std::string_view data);

// For writers that write a named file themselves (libraries, the design
// writers): Write is handed the sibling's name. An exception of Write passes
// on, with the sibling removed and its name in the message replaced by
// FileName. False when Write made no file (a writer that refused and said
// so); the file is then as it was. Refusals and a failed rename raise
// EInOutError as SaveWholeFile does.
using TFileWriter = std::function<void(const std::string& fileName)>;
bool SaveFileThrough(const std::string& fileName, const TFileWriter& write);
