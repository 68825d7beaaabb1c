/*
 * Lays out a grid for printing in the constructor and paints it page by page afterwards. The
 * constructor picks the visible columns, fits them to the page, measures the row and band heights
 * and splits the rows into page ranges; DrawPage reads those results and changes nothing in them.
 * The view is held by reference and read again while drawing, so it must outlive the layout and
 * keep its rows and columns in between. Lengths are page units, which is why pixel constants are
 * multiplied by z_.
 */
#include "app/controls/xpGridPrint.h"

#include <algorithm>
#include <cmath>

#include "app/controls/xpGridExport.h"
#include "base/TextHelpers.h"

namespace {

constexpr int PlainMargin = 57;   // 15 mm
constexpr int WideMargin = 76;    // 20 mm
constexpr int BandGap = 8;        // between a page band and the table
constexpr int CellPadding = 3;
constexpr int GroupIndent = 12;
constexpr TColor LineColor = RGB(160, 160, 160);
constexpr TColor White = RGB(255, 255, 255);

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::string& l : SplitToList(text, "\n")) {
        // Text with CR LF line ends is split at the LF, so the CR left at the end is dropped
        // before it can be measured or drawn.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

}  // namespace

std::string PageNumberText(const std::string& text, int page, int pageCount)
{
    return ReplaceAll(ReplaceAll(text, "[Page #]", std::to_string(page)), "[Total Pages]", std::to_string(pageCount));
}

TGridPrintLayout::TGridPrintLayout(const TGridView& view, const TGridPrintSettings& settings,
                                   const std::string& pageNumberLine, DeviceCanvas& measure, int fineness)
    : view_(view), settings_(settings), z_(std::max(1, fineness))
{
    for (int c = 0; c < view.ColumnCount(); ++c)
        if (view.Column(c).Visible) columns_.push_back(c);
    int natural = 0;
    // A width of 0 or less counts as 1, so natural is positive as soon as one column is visible
    // and the divisions by it hold.
    for (int c : columns_) natural += std::max(1, view.Column(c).Width) * z_;

    // Fit the table to the printable width: widen it, or scale the page.
    const int physicalMargin = (settings.PlainHeader ? PlainMargin : WideMargin) * z_;
    const int printable = A4Width * z_ - 2 * physicalMargin;
    // With plain margins 680 units are printable at fineness 1. Columns of 1360 give scale 0.5, so
    // the page becomes 1588 wide with margins of 114, which leaves exactly 1360 for the table.
    scale_ = natural > printable ? static_cast<double>(printable) / natural : 1.0;
    pageWidth_ = static_cast<int>(std::lround(A4Width * z_ / scale_));
    pageHeight_ = static_cast<int>(std::lround(A4Height * z_ / scale_));
    margin_ = static_cast<int>(std::lround(physicalMargin / scale_));
    const int tableWidth = pageWidth_ - 2 * margin_;
    int used = 0;
    for (size_t i = 0; i < columns_.size(); ++i) {
        // The last column takes what is left, so rounding leaves no gap before the margin: three
        // equal columns on 680 become 227, 227 and 226.
        const int w = i + 1 == columns_.size()
                          ? tableWidth - used
                          : static_cast<int>(std::lround(static_cast<double>(std::max(1, view.Column(columns_[i]).Width)) *
                                                         z_ * tableWidth / natural));
        widths_.push_back(w);
        used += w;
    }

    UseFont(measure, {});
    rowHeight_ = measure.TextHeight("Ag") + 2 * CellPadding * z_;
    UseFont(measure, {}, true);
    bandLineHeight_ = measure.TextHeight("Ag") + 2 * z_;

    header_ = MakeBand(settings.HeaderLeft, settings.HeaderCenter, settings.HeaderRight);
    std::string right = settings.FooterRight;
    // Added before the band is made, since the extra line counts towards the footer's height.
    if (settings.PageNumbers) right += (right.empty() ? "" : "\n") + pageNumberLine;
    footer_ = MakeBand(settings.FooterLeft, settings.FooterCenter, right);

    const bool caption = settings.PrintCaption && !view.LevelCaption.empty();
    const bool footerRow = settings.PrintFooters && view.FooterVisible();
    const int body = pageHeight_ - 2 * margin_ - header_.Height - footer_.Height - rowHeight_;
    const int rows = view.RowCount();
    int row = 0;
    // Runs at least once, so a view without rows still prints a page with its column headers.
    do {
        TPage p;
        p.FirstRow = row;
        p.Caption = pages_.empty() && caption;
        const int room = body - (p.Caption ? rowHeight_ : 0);
        // At least one row goes on a page even when the bands leave no room; otherwise row would
        // not advance and the loop would not end.
        row = std::min(rows, row + std::max(1, room / rowHeight_));
        p.EndRow = row;
        // The footer row needs space for one more row: with room for 10, nine rows leave space for
        // it, ten do not and it moves to a page of its own.
        if (row == rows && footerRow && (p.EndRow - p.FirstRow + 1) * rowHeight_ <= room) p.Footer = true;
        pages_.push_back(p);
    } while (row < rows);
    if (footerRow && !pages_.back().Footer) pages_.push_back({rows, rows, false, true});
}

TGridPrintLayout::TBand TGridPrintLayout::MakeBand(const std::string& left, const std::string& center,
                                                   const std::string& right) const
{
    TBand band{Lines(left), Lines(center), Lines(right), 0};
    const size_t lines = std::max({band.Left.size(), band.Center.size(), band.Right.size()});
    // The gap is added just for a band with lines, so a band without them takes no space from the
    // table.
    band.Height = lines ? static_cast<int>(lines) * bandLineHeight_ + BandGap * z_ : 0;
    return band;
}

void TGridPrintLayout::UseFont(DeviceCanvas& canvas, const TGridStyle& style, bool header) const
{
    // Starts from a fresh font, so nothing set for the previous cell carries over.
    canvas.Font = TCanvasFont();
    canvas.Font.Size *= z_;
    if (header && !settings_.PlainHeader) {
        canvas.Font.Size = 12 * z_;
        canvas.Font.Bold = true;
        return;
    }
    canvas.Font.Bold = style.Bold;
    canvas.Font.Color = style.TextColor.value_or(clBlack);
    if (!style.FontName.empty()) canvas.Font.Name = style.FontName;
}

void TGridPrintLayout::DrawBand(DeviceCanvas& canvas, const TBand& band, int top, int page) const
{
    UseFont(canvas, {}, true);
    canvas.Brush.Style = TBrushStyle::Clear;
    auto draw = [&](const std::vector<std::string>& lines, TGridAlignment align) {
        int y = top;
        for (const std::string& line : lines) {
            // Page numbers are filled in before measuring, because the width decides where centred
            // and right-aligned text starts.
            const std::string text = PageNumberText(line, page + 1, PageCount());
            const int w = canvas.TextWidth(text);
            const int x = align == TGridAlignment::Left     ? margin_
                          : align == TGridAlignment::Center ? (pageWidth_ - w) / 2
                                                            : pageWidth_ - margin_ - w;
            canvas.TextOut(x, y, text);
            y += bandLineHeight_;
        }
    };
    draw(band.Left, TGridAlignment::Left);
    draw(band.Center, TGridAlignment::Center);
    draw(band.Right, TGridAlignment::Right);
}

void TGridPrintLayout::DrawCellText(DeviceCanvas& canvas, const TRect& cell, const std::string& text,
                                    TGridAlignment align) const
{
    const std::string t = OneLine(text);
    const int w = canvas.TextWidth(t);
    const int pad = CellPadding * z_;
    const int x = align == TGridAlignment::Left     ? cell.Left + pad
                  : align == TGridAlignment::Center ? cell.Left + (cell.Width() - w) / 2
                                                    : cell.Right - pad - w;
    // Clips inside the border, so long text is cut instead of running over the lines or into the
    // next cell. The clip is cleared after the text, or later drawing would be cut too.
    canvas.SetClipRect({cell.Left + z_, cell.Top + z_, cell.Right - z_, cell.Bottom - z_});
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(x, cell.Top + pad, t);
    canvas.ClearClipRect();
}

void TGridPrintLayout::Cell(DeviceCanvas& canvas, const TRect& r, const std::optional<TColor>& fill) const
{
    canvas.Pen = {LineColor, TPenStyle::Solid, z_, TPenMode::Copy};
    canvas.Brush = {fill.value_or(White), TBrushStyle::Solid};
    // Reaches one unit into the cells to the right and below, so that neighbours share a border.
    canvas.Rectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
}

void TGridPrintLayout::DrawCells(DeviceCanvas& canvas, int top, const std::function<TCellLook(int column)>& look) const
{
    int x = margin_;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const TRect r{x, top, x + widths_[i], top + rowHeight_};
        const TCellLook l = look(columns_[i]);
        Cell(canvas, r, l.Style.Color);
        UseFont(canvas, l.Style);
        DrawCellText(canvas, r, l.Text, l.Align);
        x += widths_[i];
    }
}

void TGridPrintLayout::DrawRow(DeviceCanvas& canvas, int row, int top) const
{
    const TGridDisplayRow& r = view_.Rows()[static_cast<size_t>(row)];
    if (r.Group) {
        // A group row is one cell across the table; moving the left edge indents its text by 12
        // pixels per level, while the border stays at the margin.
        const TRect cell{margin_, top, pageWidth_ - margin_, top + rowHeight_};
        const TGridStyle style = view_.CellStyle(row, r.Column);
        Cell(canvas, cell, style.Color);
        UseFont(canvas, style);
        DrawCellText(canvas, {cell.Left + GroupIndent * z_ * r.Level, cell.Top, cell.Right, cell.Bottom},
                     view_.GroupRowText(r), TGridAlignment::Left);
        return;
    }
    DrawCells(canvas, top, [&](int c) {
        const TGridColumn& col = view_.Column(c);
        if (col.Kind == TGridCellKind::CheckBox)
            return TCellLook{view_.CellStyle(row, c),
                             std::get<bool>(view_.Data().GetCellValue(c, r.Record)) ? "X" : "", TGridAlignment::Center};
        return TCellLook{view_.CellStyle(row, c), view_.CellText(r.Record, c), col.Alignment};
    });
}

void TGridPrintLayout::DrawPage(DeviceCanvas& canvas, int page) const
{
    const TPage& p = pages_.at(static_cast<size_t>(page));
    canvas.Brush = {White, TBrushStyle::Solid};
    canvas.FillRect({0, 0, pageWidth_, pageHeight_});
    int y = margin_;
    DrawBand(canvas, header_, y, page);
    y += header_.Height;
    if (p.Caption) {
        UseFont(canvas, {std::nullopt, std::nullopt, true, {}, 0});
        canvas.Brush.Style = TBrushStyle::Clear;
        canvas.TextOut(margin_, y + CellPadding * z_, OneLine(view_.LevelCaption));
        y += rowHeight_;
    }
    DrawCells(canvas, y, [this](int c) {
        return TCellLook{view_.Styles.Header, view_.Column(c).Caption, TGridAlignment::Left};
    });
    y += rowHeight_;
    for (int row = p.FirstRow; row < p.EndRow; ++row, y += rowHeight_) DrawRow(canvas, row, y);
    if (p.Footer)
        DrawCells(canvas, y, [this](int c) {
            return TCellLook{view_.Styles.Footer, view_.FooterText(c), view_.Column(c).Alignment};
        });
    DrawBand(canvas, footer_, pageHeight_ - margin_ - footer_.Height + BandGap * z_, page);
}
