#pragma once
// What the native design reader and the reader of the earlier format share:
// the scanner, the surface block being read, typed values, the log of
// statements that have no place in the design, and the keyword loop.
#include <memory>
#include <string>
#include <vector>

#include "core/formats/CodeScanner.h"

class TDsgDataObj;
class TSurfDataObj;

class TDsgReaderBase {
public:
    TDsgReaderBase(TDsgDataObj& design, std::string fileName);
    virtual ~TDsgReaderBase();

protected:
    // One keyword of a format; a null handler skips the statement. A surface
    // statement read while no surface block is open has no place to go and
    // is logged instead.
    template <class Reader>
    struct TStatement {
        const char* Keyword;
        void (Reader::*Handler)();
        bool NeedsSurface;
    };

    // Runs the statements until the input ends or Stop is called; the
    // scanner has been started on the lines before.
    template <class Reader>
    void ReadStatements(Reader& self, const std::vector<TStatement<Reader>>& table)
    {
        while (!stopped_ && Scan.BeforeLastLine()) {
            Keyword = Word();
            const TStatement<Reader>* st = nullptr;
            for (const auto& s : table)
                if (Keyword == s.Keyword) st = &s;
            if (!st || (st->NeedsSurface && !surface_))
                LogStatement(Keyword);
            else if (st->Handler)
                (self.*st->Handler)();
            Skip();
        }
    }
    void Stop() { stopped_ = true; }

    double Real();
    int32_t Integer();
    bool Flag();
    uint32_t Colour();
    std::string Word() { return Scan.ReadToken(smWord); }

    // "[KEYWORD] rest of the statement" into the design's log.
    void LogStatement(const std::string& keyword);

    // Appends the open surface block, if any, and opens a new one whose ID
    // counts the blocks opened before. (The number behind SURF is not used.)
    void OpenSurface();
    void CloseSurface();
    void DiscardSurface() { surface_.reset(); }
    TSurfDataObj& Surface() { return *surface_; }
    bool HasSurface() const { return surface_ != nullptr; }

    // Statements both formats read alike.
    void Title();
    void DesignerText();
    void DescriptionLine();
    void FieldTypeValue();
    void PrimaryWavelength();
    void Comment();  // comment lines are joined by line breaks
    void SetGlassName(const std::string& word);  // "AIR" means no glass

    void Skip() { Scan.SkipStatement(); }

    // The ID of a field or wavelength the reader adds: one more than the
    // largest so far. A running maximum, so that a read stays linear in
    // the number of records.
    int32_t NewFieldID();
    int32_t NewWavelengthID();

    // Once the statements are read: a line for each line the scanner cut at
    // MaxTokenLength and left, and for each value that is not finite,
    // which the design does not take (FiniteValues.h).
    void CheckReadValues(std::vector<std::string>& log);

    TDsgDataObj& Design;
    std::string FileName;
    TCodeScanner Scan;
    std::string Keyword;  // of the statement being handled

private:
    std::unique_ptr<TSurfDataObj> surface_;
    int32_t surfaceCount_ = 0;
    bool commentStarted_ = false;
    bool stopped_ = false;
    int32_t maxFieldID_ = -1, maxWavelengthID_ = -1;  // -1: not yet taken from the lists
};

// The five lines above the statements a reader did not use.
void InsertReadLogHeader(TDsgDataObj& design, const std::string& fileName);
