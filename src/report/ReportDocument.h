#pragma once
// The PDF design report as a document to write: its pages with their
// items at PDF positions (units of 1/72 inch from the page's top-left
// corner), the outline tree with each entry's destination, and the
// document information. Built from what the report window's pages hold
// and the page flags; the writer (platform/PdfReportWriter.h) only draws it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/PixelImage.h"
#include "report/ReportPages.h"

enum class TReportFont : uint8_t { Sans, SansBold, Fixed };

// Lines written from the box's top, one per leading; lines that do not fit
// above the box's bottom are left out. Wrapping is done when the box is built.
struct TReportTextBox {
    double X = 0, Y = 0, Width = 0, Height = 0;
    TReportFont Font = TReportFont::Sans;
    double Size = 12, Leading = 14;
    uint32_t Color = 0x000000;  // 0xRRGGBB
    bool Centred = false;
    std::vector<std::string> Lines;  // Windows-1252
};

struct TReportImageBox {
    double X = 0, Y = 0;
    std::string Name;      // the picture's name in the file
    TPixelImage Picture;   // already clipped to its box, one unit per pixel
};

struct TReportRule {
    double X = 0, Y = 0, Width = 0, Height = 0;
    uint32_t Color = 0;
};

struct TReportPdfPage {
    int Number = 0;  // the report's page number
    std::vector<TReportTextBox> Texts;
    std::vector<TReportImageBox> Images;
    std::vector<TReportRule> Rules;
    bool HasIcon = false;  // the program icon at the cover's place
};

// Top: the destination's distance from the page's bottom (PDF y).
struct TReportOutlineEntry {
    std::string Title;
    int Parent = -1;  // index of the parent entry; -1 at the top level
    bool Open = false;
    int Page = 0;     // index in Pages
    double Top = 0;
};

struct TReportDocument {
    std::string Title = "VIRON PDF Report";
    std::string Creator = "VIRON optical design";
    std::vector<TReportPdfPage> Pages;
    std::vector<TReportOutlineEntry> Outline;
};

// What the report window holds: the cover's four texts and each page's
// lines, picture and annotation (by page number).
struct TReportPageContent {
    std::vector<std::string> Lines;       // text pages
    TPixelImage Picture;                   // picture pages
    std::vector<std::string> Annotation;  // picture pages
};
struct TReportContents {
    std::string Title = "Design Title", Designer = "Designer", DesignFile = "Design File", Date = "Date";
    std::array<TReportPageContent, ReportPageCount + 1> Pages;
};

// Where the items sit inside a page's layout panel (the margins added).
struct TReportBox {
    double X, Y, Width, Height;
};
inline constexpr TReportBox PictureBox{6, 24, 640, 420};
inline constexpr double ContourPictureTop = 16;  // the Contour Wavefront page
inline constexpr TReportBox AnnotationBox{6, 455, 640, 320};

// The pages whose flag is set, in ascending number; the reserved pages never.
TReportDocument BuildReportDocument(const TReportContents& contents, const TReportPageFlags& flags);

// Lines wrapped at blanks to at most Columns characters (a word longer
// than that is cut).
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, size_t columns);
// A multi-line text (CR LF or LF) as lines.
std::vector<std::string> TextLines(const std::string& text);
