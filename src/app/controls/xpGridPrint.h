#pragma once
// The printed grid: A4 portrait pages with the caller's three header and
// three footer texts, the view's caption on the first page, the column
// headers on every page, the rows as the view shows them (groups stay as
// they are), the footer row on the last page. The table is fitted to the
// page width: a narrow table is widened to it, a wide one is scaled down
// with everything on the page. Pages are laid out in pixels of a 96 dpi
// page (794 x 1123 for A4) times the fineness, divided by the scale; the
// printer maps them on the paper.
#include <functional>
#include <string>
#include <vector>

#include "app/controls/xpGridView.h"
#include "graphics/DeviceCanvas.h"

struct TGridPrintSettings {
    // Page header and footer texts, left, centre, right; each may hold
    // several lines (separated by line feeds).
    std::string HeaderLeft, HeaderCenter, HeaderRight;
    std::string FooterLeft, FooterCenter, FooterRight;
    bool PrintCaption = true;  // the view's caption above the table
    bool PrintFooters = true;  // the view's footer row (while the view shows it)
    bool PageNumbers = true;   // adds the page-number line to the right footer
    bool PlainHeader = true;   // false: header texts 12 point bold, wider margins
};

inline constexpr int A4Width = 794;    // 210 mm at 96 dpi
inline constexpr int A4Height = 1123;  // 297 mm

// "[Page #]" and "[Total Pages]" replaced.
std::string PageNumberText(const std::string& text, int page, int pageCount);

class TGridPrintLayout {
public:
    // Measures texts on canvas (any canvas with the printer's text metrics).
    // Fineness is the number of page units per pixel at 96 dpi: a printer
    // takes a fine page, so that small text keeps its shape and spacing
    // instead of being fitted to the pixels of a coarse page.
    TGridPrintLayout(const TGridView& view, const TGridPrintSettings& settings, const std::string& pageNumberLine,
                     DeviceCanvas& measure, int fineness = 1);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Paper per page: 1, or less for a wide table.
    double Scale() const { return scale_; }
    int PageWidth() const { return pageWidth_; }
    int PageHeight() const { return pageHeight_; }
    // Column widths on the page, in page units.
    const std::vector<int>& ColumnWidths() const { return widths_; }

    // Page from 0; the canvas is PageWidth x PageHeight.
    void DrawPage(DeviceCanvas& canvas, int page) const;

private:
    struct TPage {
        int FirstRow = 0;
        int EndRow = 0;
        bool Caption = false;
        bool Footer = false;
    };
    struct TBand {
        std::vector<std::string> Left, Center, Right;
        int Height = 0;
    };

    TBand MakeBand(const std::string& left, const std::string& center, const std::string& right) const;
    void DrawBand(DeviceCanvas& canvas, const TBand& band, int top, int page) const;
    struct TCellLook {
        TGridStyle Style;
        std::string Text;
        TGridAlignment Align;
    };
    // One row of cells across the table (column headers, records, footer).
    void DrawCells(DeviceCanvas& canvas, int top, const std::function<TCellLook(int column)>& look) const;
    void DrawRow(DeviceCanvas& canvas, int row, int top) const;
    void DrawCellText(DeviceCanvas& canvas, const TRect& cell, const std::string& text, TGridAlignment align) const;
    void UseFont(DeviceCanvas& canvas, const TGridStyle& style, bool header = false) const;
    void Cell(DeviceCanvas& canvas, const TRect& r, const std::optional<TColor>& fill) const;

    const TGridView& view_;
    TGridPrintSettings settings_;
    int z_ = 1;  // fineness
    std::vector<int> columns_;  // visible columns in order
    std::vector<int> widths_;
    std::vector<TPage> pages_;
    TBand header_, footer_;
    double scale_ = 1;
    int pageWidth_ = A4Width;
    int pageHeight_ = A4Height;
    int margin_ = 0;
    int rowHeight_ = 0;
    int bandLineHeight_ = 0;
    int headerLineHeight_ = 0;
};
