/*
 * Draws the message box's icons and button glyphs with QPainter, so no image files are needed.
 * Look maps an icon to its colours, mark and shape; MsgIconPicture paints the body first and the
 * mark over it, and AddMsgPicture puts the result on a form.
 */
#include "app/forms/ui/MsgIcons.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

struct TIconLook {
    QColor Fill;
    QColor Mark;
    const char* Text;  // drawn as a glyph; nullptr for the error cross
    bool Triangle;
};

TIconLook Look(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Information: return {QColor(30, 90, 200), Qt::white, "i", false};
    case TMsgIcon::Error: return {QColor(200, 30, 30), Qt::white, nullptr, false};
    case TMsgIcon::Warning: return {QColor(250, 200, 20), Qt::black, "!", true};
    case TMsgIcon::Question: return {QColor(30, 150, 60), Qt::white, "?", false};
    }
    // Reached only by a value outside the enumeration, which gets a grey question mark.
    return {Qt::gray, Qt::white, "?", false};
}

}  // namespace

QPixmap MsgIconPicture(TMsgIcon icon)
{
    const TIconLook look = Look(icon);
    QPixmap picture(MsgIconWidth, MsgIconHeight);
    // A new pixmap has undefined content, so it is cleared before the painter starts.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look.Fill.darker(140), 1.5));
    p.setBrush(look.Fill);
    // 40 - 4 and 42 - 6 both give 36, so the ellipse is a circle, with a margin for the outline.
    const QRectF body(2, 3, MsgIconWidth - 4, MsgIconHeight - 6);
    if (look.Triangle) {
        QPainterPath path;
        path.moveTo(body.center().x(), body.top());
        path.lineTo(body.right(), body.bottom());
        path.lineTo(body.left(), body.bottom());
        path.closeSubpath();
        p.drawPath(path);
    } else {
        p.drawEllipse(body);
    }
    if (!look.Text) {
        p.setPen(QPen(look.Mark, 5, Qt::SolidLine, Qt::RoundCap));
        // The body spans 2 to 38 by 3 to 39, so the cross runs from (13, 14) to (27, 28).
        const QRectF x = body.adjusted(11, 11, -11, -11);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
        return picture;
    }
    QFont font("DejaVu Sans");
    font.setPixelSize(look.Triangle ? 24 : 28);
    font.setBold(true);
    p.setFont(font);
    p.setPen(look.Mark);
    // The triangle is wide only near its base: moving the top down by 8 lowers the centre of the
    // text by 4.
    p.drawText(look.Triangle ? body.adjusted(0, 8, 0, 0) : body, Qt::AlignCenter, look.Text);
    return picture;
}

QIcon MsgButtonGlyph(TMsgButton button)
{
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    const bool positive = button == BtOk || button == BtYes;
    p.setPen(QPen(positive ? QColor(0, 140, 0) : QColor(190, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    // OK and Yes get a green tick, No a red cross, and other buttons a red circle with a stroke
    // through it.
    if (positive) {
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else if (button == BtNo) {
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    } else {
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.drawLine(QPointF(5, 11), QPointF(11, 5));
    }
    return QIcon(glyph);
}

QLabel* AddMsgPicture(QWidget* parent, int left, int top, TMsgIcon icon)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName("ImgMsg");
    picture->setGeometry(left, top, 32, 32);
    picture->setScaledContents(true);
    picture->setPixmap(MsgIconPicture(icon));
    return picture;
}
