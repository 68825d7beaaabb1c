#pragma once
// What a design file of another program cannot hold of a design. The writer
// says so in a comment line of the file, which the readers put into the
// read log when the file is opened, and in the debug log when the file is
// saved. A format without comments says it in the debug log only.
//
// A note is a plain sentence without the scanner's separators (":", ";",
// ",", "=", "|", "#"), so that a reader logs it as one line.
#include <string>
#include <utility>
#include <vector>

class TDsgDataObj;
class TSurfDataObj;

class TExportText {
public:
    // commentPrefix: "// ", "! ", or "" for a format without comments.
    TExportText(std::string formatName, std::string commentPrefix)
        : formatName_(std::move(formatName)), prefix_(std::move(commentPrefix))
    {
    }

    std::vector<std::string> Lines;
    std::vector<std::string> Notes;

    void Line(std::string text) { Lines.push_back(std::move(text)); }
    // A note, with its comment line at this place of the file.
    void Note(const std::string& text);

    // The lines joined by CR LF, the whole text trimmed.
    std::string Text() const;
    // Writes the text into the file and logs the notes.
    void Save(const std::string& fileName) const;

private:
    std::string formatName_;
    std::string prefix_;
};

// Notes on a surface (index its position) that nothing is said of when the
// surface has no such item.

// Odd aspheres, toroids and coordinate breaks, which the format writes as
// spheres: their coefficients would read back as even-asphere terms.
void NoteSphereFallback(TExportText& out, const TSurfDataObj& s, int index);
// An even asphere's terms outside parameters first .. last.
void NoteAsphereTerms(TExportText& out, const TSurfDataObj& s, int index, int first, int last);
// The surface's aperture (of any type but none).
void NoteAperture(TExportText& out, const TSurfDataObj& s, int index);
// Every solve; with variableMarks the format keeps the Variable marks of
// radius, conic and thickness.
void NoteSolves(TExportText& out, const TSurfDataObj& s, int index, bool variableMarks);
// A model glass written by its name, the index: its dispersion is lost.
void NoteModelGlass(TExportText& out, const TSurfDataObj& s, int index);
// Wavelengths and fields the design does not use, which the file lists as used.
void NoteUnusedWavelengths(TExportText& out, const TDsgDataObj& d);
void NoteUnusedFields(TExportText& out, const TDsgDataObj& d);

// The aperture type's name in a note ("rectangular obscuration").
std::string ApertureTypeWords(uint8_t apertureType);
