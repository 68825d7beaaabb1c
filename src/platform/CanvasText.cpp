/*
 * Measures and paints text with the same QFont and the same conversion from Windows-1252, so the
 * cell that CanvasTextExtent reports is the one PaintCanvasText fills.
 */
#include "platform/CanvasText.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cctype>

#include "platform/Cp1252.h"

namespace {

// The name is a copy that is put in lower case, and a part of it is enough: "Courier New" matches
// "courier".
bool IsTypewriterFace(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"courier", "mono", "console", "fixedsys", "terminal"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

QColor ToQColor(TColor color) { return QColor::fromRgb(ColorToArgb(color)); }

QFont CanvasQFont(const TCanvasFont& font)
{
    QFont f(IsTypewriterFace(font.Name) ? "DejaVu Sans Mono" : "DejaVu Sans");
    // Qt takes only pixel sizes above 0.
    f.setPixelSize(std::max(1, FontPixelHeight(font)));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.StrikeOut);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

QSize CanvasTextExtent(const TCanvasFont& font, const std::string& text)
{
    const QFontMetrics metrics(CanvasQFont(font));
    return {metrics.horizontalAdvance(FromCp1252(text)), metrics.height()};
}

void PaintCanvasText(QPainter& painter, const TCanvasFont& font, const TCanvasBrush& brush, int x, int y,
                     const std::string& text)
{
    const QFont qfont = CanvasQFont(font);
    const QFontMetrics metrics(qfont);
    const QString qtext = FromCp1252(text);
    painter.save();
    // Moving the origin before rotating makes the text turn about the corner (x, y).
    painter.translate(x, y);
    // Escapement is in tenths of a degree counterclockwise, while Qt turns clockwise: 900 becomes
    // -90, text running upwards.
    if (font.Escapement != 0) painter.rotate(-font.Escapement / 10.0);
    if (brush.Style == TBrushStyle::Solid)
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(brush.Color));
    painter.setFont(qfont);
    painter.setPen(ToQColor(font.Color));
    // drawText places the baseline, so the ascent is added to keep the cell's top at 0.
    painter.drawText(QPoint(0, metrics.ascent()), qtext);
    painter.restore();
}
