#pragma once
// The print component of the print preview: a document of pages laid out
// on the printer's paper, shown one page at a time, zoomed, in a scrolling
// area, and printed on the printer. Page units are 1/600 inch from the
// paper's top-left corner, so a picture pixel drawn four units wide prints
// at 150 pixels per inch. Text lines go between margins of one inch in the
// fixed font; a line that reaches the bottom margin starts a new page, and
// a line wider than the margins goes on in the next line, broken at a blank.
#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <QPrinter>
#include <memory>
#include <variant>
#include <vector>

class TPagePrinter : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class TFit { None, Width, Height, WholePage };

    static constexpr int UnitsPerInch = 600;
    static constexpr int MarginUnits = UnitsPerInch;  // one inch on every side
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 1000;

    explicit TPagePrinter(QWidget* parent = nullptr);
    ~TPagePrinter() override;

    QPrinter& Printer() { return *printer_; }
    void SetOrientation(QPageLayout::Orientation orientation);
    // The paper in page units.
    QSize PageSize() const;

    // A new document replaces the last one. EndDoc shows its first page.
    void BeginDoc();
    void StretchDraw(const QRect& rect, const QImage& picture);
    void WriteLine(const QString& line);
    void NewPage();
    void EndDoc();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // 1-based; 0 while there is no page.
    int CurrentPage() const { return current_; }
    void SetCurrentPage(int page);

    // Percent of the paper's own size on the screen. A set zoom stays where
    // the centre of the area looks; a fit is made again when the area
    // changes its size, until a zoom is set.
    int ZoomPercent() const { return zoom_; }
    void SetZoomPercent(int percent);
    void FitPage(TFit fit);

    // Every page on the printer; raises EInOutError when it cannot print.
    void Print();

    // Page Index (0-based) in page units.
    void DrawPage(QPainter& painter, int index) const;

    // The text lines one page holds.
    int LinesPerPage() const;

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct TImageItem {
        QRect Rect;
        QImage Picture;
    };
    struct TTextItem {
        QPoint Baseline;
        QString Text;
    };
    using TPage = std::vector<std::variant<TImageItem, TTextItem>>;

    QSizeF PaperInches() const;
    // Paper pixels on the screen at a zoom.
    QSizeF PaperPixels(int zoom) const;
    QRect PageRect() const;  // of the current zoom, in viewport pixels
    void ApplyZoom(int zoom);
    void Refit();
    void UpdateScrollBars();
    void AddTextLine(const QString& text);
    void DrawImage(QPainter& painter, const TImageItem& image) const;

    std::unique_ptr<QPrinter> printer_;
    QFont font_;
    int lineHeight_ = 0;
    int ascent_ = 0;
    std::vector<TPage> pages_;
    int lineTop_ = 0;
    int current_ = 0;
    int zoom_ = 100;
    TFit fit_ = TFit::None;
    // The last picture averaged down for the screen, kept for the next paint.
    struct TShrunk {
        qint64 Source = 0;
        QImage Picture;
    };
    mutable TShrunk shrunk_;
};
