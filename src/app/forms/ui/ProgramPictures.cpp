/*
 * Paints the splash picture and the logo in code. Both lay down a blue gradient and share
 * DrawLensWithRays, which takes its position and colours from the caller. The splash picture has a
 * fixed size, while the logo is drawn in 32 x 32 units and scaled.
 */
#include "app/forms/ui/ProgramPictures.h"

#include <QLinearGradient>
#include <QPainter>

#include "app/ProductInfo.h"
#include "core/Def.h"
#include "platform/Cp1252.h"

namespace {

// The program's blue, as in the side bar of its menus.
QLinearGradient ProgramGradient(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, QColor(0, 45, 89));
    g.setColorAt(1, QColor(0, 128, 255));
    return g;
}

struct TLensLook {
    QColor Rim, Glass, Ray;
};

// A lens (Lens: its outline box) bringing three parallel rays to Focus at x
// = FocusX on the axis; the rays start at x = Start.
void DrawLensWithRays(QPainter& p, const QRectF& lens, double start, double focusX, const TLensLook& look)
{
    // The helper leaves its own pen and brush in the painter, so callers set theirs again before
    // they draw on.
    p.setPen(QPen(look.Rim, 1.2));
    p.setBrush(look.Glass);
    p.drawEllipse(lens);
    p.setPen(QPen(look.Ray, 1.2));
    const double x = lens.center().x();
    const QPointF focus(focusX, lens.center().y());
    // Fractions of the lens height, symmetric about the axis. For the splash lens, with top 64 and
    // height 64, the rays run at y = 72, 96 and 120; the middle one goes straight on to the focus.
    for (const double f : {0.125, 0.5, 0.875}) {
        const double y = lens.top() + f * lens.height();
        p.drawLine(QPointF(start, y), QPointF(x, y));
        p.drawLine(QPointF(x, y), focus);
    }
}

}  // namespace

QPixmap SplashPicture()
{
    QPixmap picture(SplashPictureWidth, SplashPictureHeight);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from left to right, so the white title starts on the dark end.
    p.fillRect(0, 0, SplashPictureWidth, 48, ProgramGradient({0, 0}, {SplashPictureWidth, 0}));

    QFont title("DejaVu Sans");
    title.setPixelSize(24);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(12, 0, SplashPictureWidth - 24, 48), Qt::AlignVCenter | Qt::AlignLeft, FromCp1252(ProductTitle));

    DrawLensWithRays(p, {118, 64, 22, 64}, 30, 222, {QColor(0, 90, 200), QColor(190, 215, 250), QColor(220, 40, 40)});

    QFont text("DejaVu Sans");
    text.setPixelSize(11);
    p.setFont(text);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRect(0, 126, SplashPictureWidth, 14), Qt::AlignHCenter, "Optical design and analysis");
    p.drawText(QRect(0, 139, SplashPictureWidth, 14), Qt::AlignHCenter, FromCp1252(ProductVersionText));
    return picture;
}

QPixmap ProgramLogo(int size)
{
    QPixmap logo(size, size);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are in a 32 x 32 square: size 64 doubles them, and the line widths
    // with them.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(ProgramGradient({0, 0}, {32, 32}));
    // The inset of 0.5 keeps the tile just inside the pixmap; the corners outside its rounding
    // stay transparent.
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    DrawLensWithRays(p, {11, 5, 7, 22}, 3, 28, {QColor(150, 200, 255), QColor(210, 230, 255), QColor(255, 210, 60)});
    return logo;
}
