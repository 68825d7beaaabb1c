#pragma once
// What the readers of other programs' design files add to the native
// reader's base: every line read, values that are taken only while their
// statement goes on (so a short statement never swallows the next line),
// free texts taken as written, the glass lookup, and warnings about what
// could not be carried over, which stand above the statements the reader
// did not know.
#include <cstdint>
#include <string>
#include <vector>

#include "core/formats/DsgReaderBase.h"

class TForeignReader : public TDsgReaderBase {
public:
    using TDsgReaderBase::TDsgReaderBase;

protected:
    // One keyword of a format; a null handler skips the statement. With
    // Prefix the keyword only has to stand in the statement's first word.
    template <class Reader>
    struct TForeignStatement {
        const char* Keyword;
        void (Reader::*Handler)();
        bool NeedsSurface = false;
        bool Prefix = false;
    };

    // Starts the scanner on the lines (every line is read, the last one
    // included), runs the statements and appends the surface still open; a
    // surface statement while no surface block is open is logged.
    template <class Reader>
    void ReadLines(Reader& self, std::vector<std::string> lines, const std::vector<TForeignStatement<Reader>>& table)
    {
        Scan.Start(std::move(lines));
        while (Scan.BeforeLastLine()) {
            Keyword = Word();
            const TForeignStatement<Reader>* st = nullptr;
            for (const auto& s : table)
                if (s.Prefix ? Keyword.find(s.Keyword) != std::string::npos : Keyword == s.Keyword) {
                    st = &s;
                    break;
                }
            if (!st || (st->NeedsSurface && !HasSurface()))
                LogStatement(Keyword);
            else if (st->Handler)
                (self.*st->Handler)();
            Skip();
            PreviousKeyword = Keyword;
        }
        CloseSurface();
    }

    bool More() const { return Scan.HasMoreTokens(); }
    // The next value while the statement goes on, otherwise the fallback.
    double RealOr(double fallback) { return More() ? Real() : fallback; }
    int32_t IntegerOr(int32_t fallback) { return More() ? Integer() : fallback; }
    // All values or words (upper-cased) to the end of the statement; on a
    // line longer than the scanner's, to the end of the line as written.
    std::vector<double> Reals();
    std::vector<std::string> Words();

    // The rest of the line as written, trimmed; the scanner moves on to the
    // next line. Empty when the statement ends with its keyword.
    std::string RestOfLine();
    // The same without its first word (the line number of a note).
    std::string TextBehindNumber();

    // New wavelengths (micrometres), and weights for the first ones; more
    // weights than wavelengths raise the list's index error.
    void AddWavelengths(const std::vector<double>& values);
    void SetWavelengthWeights(const std::vector<double>& weights);

    // A primary wavelength the file does not list becomes the first one.
    void CheckPrimaryWavelength();

    // A line about data the design could not take as it stands.
    void Warn(const std::string& text) { warnings_.push_back(text); }
    // CheckReadValues into the warnings: before the values are used.
    void CheckValues() { CheckReadValues(warnings_); }
    // "Surface n: " + text, for the surface being read.
    void WarnSurface(const std::string& text);

    // File reads: the catalogs the file names (or the default one) and the
    // glasses it lacks from the program's other catalogs. A glass in no
    // catalog takes the file's own data for it, else its lead-free successor
    // when a catalog has that. The indices are left to the completion of the
    // read (CompleteDesignAfterRead with glassesLoaded), which updates them
    // once: each update shows its box for every glass still missing.
    void LoadGlasses(const std::vector<std::string>& catalogNames);
    // A surface whose glass is in no catalog may take the file's own data
    // for it: true with a note on what was taken.
    virtual bool UseFileGlassData(TSurfDataObj& surface, std::string& note);

    // The warnings, then the logged statements, under the five header lines
    // (nothing when both are empty).
    void FinishReadLog();

    std::string PreviousKeyword;  // of the statement before the one being handled

private:
    std::vector<std::string> warnings_;
};

// A free text on one line, as the readers take it from the rest of a line:
// line breaks, tabs and the other control characters become blanks (a NUL
// would make the file binary), and the ends are trimmed.
std::string OneLineText(const std::string& text);

// The radius of a curvature given per lens unit of `unit` millimetres (0
// for a flat surface).
double RadiusOfCurvature(double curvature, double unit);

// The start of a read: false when there is no such file; EInOutError, with
// the design unchanged, for a file that is there but cannot be read or holds
// binary data (a NUL character after decoding).
// Otherwise the design is cleared and lines holds the text, or the file's
// decoded lines, whose name without folder then becomes the design's file
// name.
bool StartDesignRead(TDsgDataObj& design, const std::string& fileName, const std::string& text,
                     std::vector<std::string>& lines);
