/*
 * Records a document as lists of text and picture items, page by page, and replays them on the
 * screen or the printer. BeginDoc opens the first page, WriteLine, StretchDraw and NewPage fill
 * pages_, and EndDoc shows the result. paintEvent and Print each scale a painter to page units and
 * call DrawPage, so one layout serves both. Zoom changes pass through ApplyZoom, which keeps zoom_
 * and the scroll bars in step; Refit works out the zoom for a fit.
 */
#include "platform/PagePrinter.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"

namespace {

constexpr int FontPoints = 9;
constexpr int PointsPerInch = 72;
constexpr double MillimetresPerInch = 25.4;
constexpr int Gap = 10;        // grey around the page on the screen, in pixels
constexpr int ScrollStep = 16;  // pixels per scroll step

}  // namespace

TPagePrinter::TPagePrinter(QWidget* parent)
    : QAbstractScrollArea(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName("PagePrinter");
    // Puts the painter's origin at the paper's corner instead of the printable area's, as page
    // units require.
    printer_->setFullPage(true);
    // Reports line up their columns with blanks.
    font_ = QFont("DejaVu Sans Mono");
    // One font pixel is one page unit: 9 * 600 / 72 gives 75 units.
    font_.setPixelSize(FontPoints * UnitsPerInch / PointsPerInch);
    const QFontMetricsF metrics(font_);
    lineHeight_ = static_cast<int>(std::ceil(metrics.lineSpacing()));
    ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(ScrollStep);
        bar->setTracking(true);
    }
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

TPagePrinter::~TPagePrinter() = default;

void TPagePrinter::SetOrientation(QPageLayout::Orientation orientation)
{
    printer_->setPageOrientation(orientation);
    UpdateScrollBars();
}

// A4 paper, 210 x 297 mm, gives 4961 x 7016 units.
QSize TPagePrinter::PageSize() const
{
    const QSizeF paper = PaperInches();
    return QSize(static_cast<int>(std::lround(paper.width() * UnitsPerInch)),
                 static_cast<int>(std::lround(paper.height() * UnitsPerInch)));
}

void TPagePrinter::BeginDoc()
{
    // Drops the earlier pages and leaves one empty page, so a document begun without content still
    // counts one.
    pages_.assign(1, {});
    lineTop_ = MarginUnits;
    current_ = 1;
}

void TPagePrinter::StretchDraw(const QRect& rect, const QImage& picture)
{
    // Ignored before BeginDoc. A picture does not move lineTop_, so the next text line starts
    // where the last line ended, whatever the picture covers.
    if (!pages_.empty()) pages_.back().push_back(TImageItem{rect, picture});
}

void TPagePrinter::NewPage()
{
    if (pages_.empty()) return;
    pages_.emplace_back();
    lineTop_ = MarginUnits;
}

int TPagePrinter::LinesPerPage() const
{
    // With A4 upright and a line height of 88 units, (7016 - 1200) / 88 gives 66 lines.
    return std::max(1, (PageSize().height() - 2 * MarginUnits) / lineHeight_);
}

void TPagePrinter::AddTextLine(const QString& text)
{
    // A page takes at least one line, however small the paper.
    const bool pageHasText = lineTop_ > MarginUnits;
    // The caller must have a page open; WriteLine checks this. A line may end exactly on the
    // bottom margin, and NewPage sets lineTop_ back to the top.
    if (pageHasText && lineTop_ + lineHeight_ > PageSize().height() - MarginUnits) NewPage();
    // drawText places text by its baseline, hence the ascent added to the line's top.
    pages_.back().push_back(TTextItem{QPoint(MarginUnits, lineTop_ + ascent_), text});
    lineTop_ += lineHeight_;
}

void TPagePrinter::WriteLine(const QString& line)
{
    if (pages_.empty()) return;
    // A line of blanks ends up empty here and still takes one line through the last AddTextLine.
    QString rest = line;
    // Blanks at the end print nothing and would only make empty lines.
    while (!rest.isEmpty() && rest.back().isSpace()) rest.chop(1);
    const QFontMetricsF metrics(font_);
    const double width = PageSize().width() - 2.0 * MarginUnits;
    for (;;) {
        qsizetype fits = 0;
        double used = 0;
        while (fits < rest.size() && used + metrics.horizontalAdvance(rest[fits]) <= width)
            used += metrics.horizontalAdvance(rest[fits++]);
        if (fits >= rest.size()) break;
        // The break goes at the last blank that fits, so that no word or
        // number is cut; a line without one breaks where it is full.
        const qsizetype blank = rest.lastIndexOf(' ', fits);
        // With room for 6 characters, "aaaa bbbb" is cut at the blank at 4, and "bbbb" goes on the
        // next line. A blank that has only indentation before it does not count, as it would give
        // an empty line. At least one character is taken each time, or the loop would never end on
        // very narrow paper.
        const qsizetype cut = blank > 0 && !rest.left(blank).trimmed().isEmpty() ? blank : std::max<qsizetype>(fits, 1);
        QString part = rest.left(cut);
        while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
        AddTextLine(part);
        rest.remove(0, cut);
        while (!rest.isEmpty() && rest.front() == ' ') rest.remove(0, 1);
    }
    AddTextLine(rest);
}

void TPagePrinter::EndDoc()
{
    current_ = pages_.empty() ? 0 : 1;
    UpdateScrollBars();
    viewport()->update();
}

void TPagePrinter::SetCurrentPage(int page)
{
    if (page < 1 || page > PageCount() || page == current_) return;
    current_ = page;
    viewport()->update();
}

void TPagePrinter::SetZoomPercent(int percent)
{
    // Cleared first, so that later resizes keep this zoom instead of fitting again.
    fit_ = TFit::None;
    ApplyZoom(percent);
}

void TPagePrinter::FitPage(TFit fit)
{
    fit_ = fit;
    Refit();
}

QSizeF TPagePrinter::PaperInches() const
{
    // From millimetres: the sizes in inches are rounded to two decimals.
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size() / MillimetresPerInch;
}

QSizeF TPagePrinter::PaperPixels(int zoom) const
{
    const QSizeF paper = PaperInches();
    return QSizeF(paper.width() * logicalDpiX() * zoom / 100.0, paper.height() * logicalDpiY() * zoom / 100.0);
}

void TPagePrinter::Refit()
{
    if (fit_ == TFit::None) return;
    // The size the viewport would have without scroll bars, so the result does not depend on
    // whether bars are showing now.
    const QSize area = maximumViewportSize() - QSize(2 * Gap, 2 * Gap);
    const QSizeF paper = PaperPixels(100);
    // Rounds down, so the page does not grow past the area.
    const auto percent = [](double pixels, double paperPixels) { return static_cast<int>(100 * pixels / paperPixels); };
    // A fit to one side shows a scroll bar across the other when the page
    // is longer there: that side then has the bar's width less.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int zoom = 0;
    switch (fit_) {
    case TFit::Width:
        // At 96 dpi A4 is about 794 x 1123 pixels. An area 1000 wide and 700 high gives 125
        // percent; the page is then taller than the area, so a bar 16 wide leaves 984 and 123
        // percent.
        zoom = percent(area.width(), paper.width());
        if (PaperPixels(zoom).height() > area.height()) zoom = percent(area.width() - bar, paper.width());
        break;
    case TFit::Height:
        zoom = percent(area.height(), paper.height());
        if (PaperPixels(zoom).width() > area.width()) zoom = percent(area.height() - bar, paper.height());
        break;
    case TFit::WholePage:
        zoom = std::min(percent(area.width(), paper.width()), percent(area.height(), paper.height()));
        break;
    case TFit::None: break;
    }
    ApplyZoom(zoom);
}

void TPagePrinter::ApplyZoom(int zoom)
{
    // Also catches the zero or negative result of a fit into a tiny area.
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    // The point of the page at the centre of the area stays there.
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const QSize area = viewport()->size();
    const QRect before = PageRect();
    // The centre as a fraction of the page, 0.5 being its middle. It has to be taken before zoom_
    // changes, since PageRect depends on it.
    const double fx = (area.width() / 2.0 - before.left()) / before.width();
    const double fy = (area.height() / 2.0 - before.top()) / before.height();
    zoom_ = zoom;
    // The new ranges come first, or setValue would be limited by the old ones.
    UpdateScrollBars();
    const QSizeF after = PaperPixels(zoom_);
    // Solves PageRect's left edge for the scroll value: with fx 0.5, a page 2000 wide and an area
    // of 800, 10 + 1000 - 400 gives 610. If the page fits, the range is 0 and the value stays 0.
    h->setValue(static_cast<int>(std::lround(Gap + fx * after.width() - area.width() / 2.0)));
    v->setValue(static_cast<int>(std::lround(Gap + fy * after.height() - area.height() / 2.0)));
    viewport()->update();
}

void TPagePrinter::UpdateScrollBars()
{
    const QSizeF paper = PaperPixels(zoom_);
    const QSize area = viewport()->size();
    const int w = static_cast<int>(std::ceil(paper.width())) + 2 * Gap;
    const int h = static_cast<int>(std::ceil(paper.height())) + 2 * Gap;
    horizontalScrollBar()->setRange(0, std::max(0, w - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, std::max(0, h - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}

QRect TPagePrinter::PageRect() const
{
    const QSizeF paper = PaperPixels(zoom_);
    const QSize size(static_cast<int>(std::ceil(paper.width())), static_cast<int>(std::ceil(paper.height())));
    // A page narrower than the area stands in its middle.
    const int left = std::max(Gap, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
    const int top = std::max(Gap, (viewport()->height() - size.height()) / 2) - verticalScrollBar()->value();
    return QRect(QPoint(left, top), size);
}

void TPagePrinter::DrawImage(QPainter& painter, const TImageItem& image) const
{
    // Made smaller, a picture is averaged down first: drawn scaled, its thin
    // lines would fall between the pixels and break up.
    const QRect target = painter.transform().mapRect(QRectF(image.Rect)).toAlignedRect();
    if (target.width() >= image.Picture.width() || target.height() >= image.Picture.height() ||
        !painter.transform().isScaling() || painter.transform().isRotating()) {
        painter.drawImage(image.Rect, image.Picture);
        return;
    }
    // Scaling on every paint would be slow while scrolling, so the last result is reused as long
    // as the picture and target size match. Only one picture is kept.
    if (shrunk_.Source != image.Picture.cacheKey() || shrunk_.Picture.size() != target.size())
        shrunk_ = {image.Picture.cacheKey(),
                   image.Picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    painter.save();
    // The copy is already in device pixels, so the page's scale must not apply again. The restore
    // brings it back for the next item.
    painter.resetTransform();
    painter.drawImage(target.topLeft(), shrunk_.Picture);
    painter.restore();
}

void TPagePrinter::DrawPage(QPainter& painter, int index) const
{
    // With no page, paintEvent passes -1 and only the blank paper shows.
    if (index < 0 || index >= PageCount()) return;
    painter.setFont(font_);
    painter.setPen(Qt::black);
    // Items are drawn in the order they were recorded, so later ones cover earlier ones.
    for (const auto& item : pages_[static_cast<size_t>(index)]) {
        if (const auto* image = std::get_if<TImageItem>(&item))
            DrawImage(painter, *image);
        else if (const auto* text = std::get_if<TTextItem>(&item))
            painter.drawText(text->Baseline, text->Text);
    }
}

void TPagePrinter::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QRect page = PageRect();
    painter.fillRect(page.translated(3, 3), palette().shadow());
    painter.fillRect(page, Qt::white);
    // Set after the shadow, which lies partly outside the page; items reaching past the paper are
    // cut off.
    painter.setClipRect(page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(page.topLeft());
    // At 100 percent and 96 dpi one unit is 0.16 pixels. The move to the page corner comes before
    // the scale because it is in viewport pixels.
    const double perUnit = zoom_ / 100.0 / UnitsPerInch;
    painter.scale(logicalDpiX() * perUnit, logicalDpiY() * perUnit);
    DrawPage(painter, current_ - 1);
}

void TPagePrinter::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (fit_ != TFit::None)
        Refit();
    else
        UpdateScrollBars();
}

void TPagePrinter::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

void TPagePrinter::Print()
{
    if (pages_.empty()) return;
    QPainter painter;
    if (!painter.begin(printer_.get())) throw EInOutError("The printer cannot be opened");
    const double scale = printer_->resolution() / static_cast<double>(UnitsPerInch);
    for (int i = 0; i < PageCount(); ++i) {
        // The printer begins with a page open, so a new one is asked for only between pages.
        if (i > 0 && !printer_->newPage()) throw EInOutError("The printer cannot start a new page");
        // Without save and restore the scale would multiply from page to page: at 1200 dpi 2, then
        // 4, then 8.
        painter.save();
        painter.scale(scale, scale);
        DrawPage(painter, i);
        painter.restore();
    }
    if (!painter.end()) throw EInOutError("The printer cannot finish the document");
}
