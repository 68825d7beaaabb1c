#pragma once
// Reading and writing the current design's file so that a failure changes
// nothing: a file is read into a design of its own, which replaces the
// current design only when it holds a design; a save writes a new file
// beside the old one, which takes the old one's place only when it is
// complete. Every failure is told to the user here.
#include <functional>
#include <string>

class TDsgDataObj;

// Reads FileName by its extension into Design, with its focal lengths.
// False, with Design as it was, when the file is missing, a folder, of an
// unknown kind, unreadable, or holds no design.
bool ReadDesignFile(TDsgDataObj& design, const std::string& fileName);

// The writer of a design file by its extension (TDsgDataObj::SaveToFile);
// tests put a failing one in its place.
using TDesignWriter = std::function<void(const TDsgDataObj&, const std::string&)>;
void SaveDesignToFile(const TDsgDataObj& design, const std::string& fileName);

// Writes Design to FileName by its extension. False when nothing was
// written (unknown extension, a folder that cannot be written, a full
// disk ...); a file of that name is then left as it was.
bool WriteDesignFile(const TDsgDataObj& design, const std::string& fileName,
                     const TDesignWriter& write = SaveDesignToFile);

// Inserts the surfaces of Source before surface InsertAt of Design, in
// their order: from the last surface before the image down to surface 1,
// or down to the object surface when IgnoreObject is off. The image
// surface of Source is never taken, nor its stop. The indices and focal
// lengths then follow Design's wavelengths.
void AppendDesignSurfaces(TDsgDataObj& design, const TDsgDataObj& source, int insertAt, bool ignoreObject);

// The file name with its extension (the text from the last "." of the
// name part) replaced by Ext, or Ext added when it has none.
std::string ChangeFileExt(const std::string& fileName, const std::string& ext);
