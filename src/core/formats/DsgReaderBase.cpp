/*
 * Turns the scanner's tokens into typed values and stores them in the design given to the
 * constructor, for the statement handlers of the readers built on this class. A surface is
 * gathered in one open block, which moves into the design's list when the next one opens or
 * CloseSurface is called; a last block that nobody closes is lost with the reader. The checks and
 * the log header at the end work on what has reached the design by then.
 */
#include "core/formats/DsgReaderBase.h"

#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/SameText.h"
#include "core/DsgDataObj.h"
#include "core/formats/FiniteValues.h"

TDsgReaderBase::TDsgReaderBase(TDsgDataObj& design, std::string fileName)
    : Design(design), FileName(std::move(fileName))
{
}

TDsgReaderBase::~TDsgReaderBase() = default;

double TDsgReaderBase::Real() { return StrToDouble(Scan.ReadToken(smNumber)); }

int32_t TDsgReaderBase::Integer() { return IniTextToInt(Scan.ReadToken(smNumber)); }

bool TDsgReaderBase::Flag() { return IniTextToBool(Scan.ReadToken(smWord)); }

uint32_t TDsgReaderBase::Colour() { return IniTextToColour(Scan.ReadToken(smKeepCase)); }

int32_t TDsgReaderBase::NewFieldID()
{
    // The list is asked once and the maximum kept from then on: with a largest ID of 4, the calls
    // return 5, 6, 7. An ID set by other means after the first call is not noticed.
    if (maxFieldID_ < 0) maxFieldID_ = Design.Fields.GetMaxID();
    return ++maxFieldID_;
}

int32_t TDsgReaderBase::NewWavelengthID()
{
    if (maxWavelengthID_ < 0) maxWavelengthID_ = Design.Wavelengths.GetMaxID();
    return ++maxWavelengthID_;
}

void TDsgReaderBase::LogStatement(const std::string& keyword)
{
    Design.ReadLog.push_back("[" + keyword + "] " + Scan.ReadUnknownStatementText());
}

void TDsgReaderBase::OpenSurface()
{
    CloseSurface();
    surface_ = std::make_unique<TSurfDataObj>();
    // Blocks are numbered from 0 in the order they open, and a discarded block still uses up its
    // number.
    surface_->ID = surfaceCount_++;
    commentStarted_ = false;
}

void TDsgReaderBase::CloseSurface()
{
    if (surface_) Design.Surfaces.Add(std::move(surface_));
}

void TDsgReaderBase::Title() { Design.Title = Scan.ReadFreeText(); }

void TDsgReaderBase::DesignerText() { Design.Designer = Scan.ReadFreeText(); }

void TDsgReaderBase::DescriptionLine() { Design.Description.push_back(Scan.ReadFreeText()); }

void TDsgReaderBase::FieldTypeValue() { Design.FieldType = static_cast<uint8_t>(Integer()); }

void TDsgReaderBase::PrimaryWavelength() { Design.PrimaryWL = Integer(); }

void TDsgReaderBase::Comment()
{
    std::string& comment = surface_->Comment;
    // The flag, not an empty text, tells the first line from later ones: a blank first line
    // followed by "abc" gives a line break and then "abc". A surface must be open here.
    if (commentStarted_) comment += "\r\n";
    comment += Scan.ReadFreeText();
    commentStarted_ = true;
}

void TDsgReaderBase::SetGlassName(const std::string& word)
{
    const std::string name = UpperCase(word);
    surface_->Glass = name == "AIR" ? std::string() : name;
}

void TDsgReaderBase::CheckReadValues(std::vector<std::string>& log)
{
    for (const int32_t line : Scan.CutLines)
        log.push_back("Line " + std::to_string(line + 1) + " is longer than " + std::to_string(MaxTokenLength) +
                      " characters; what stands behind them is not read");
    // Emptied so that a second call does not report the same lines again.
    Scan.CutLines.clear();
    RefuseNonFiniteValues(Design, log);
}

void InsertReadLogHeader(TDsgDataObj& design, const std::string& fileName)
{
    if (design.ReadLog.empty()) return;
    const std::vector<std::string> header = {fileName, "", "Not supported commands:",
                                             "-----------------------", ""};
    // Goes in front of what is already logged, so it belongs after the last statement and is
    // called once per read; a second call would put a second header on top.
    design.ReadLog.insert(design.ReadLog.begin(), header.begin(), header.end());
}
