#include "app/controls/ui/ColorCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "base/IniValues.h"
#include "platform/Cp1252.h"

namespace {

constexpr uint32_t clNone = 0x1FFFFFFF, clDefault = 0x20000000;

QIcon Swatch(TColor color)
{
    QPixmap pixmap(20, 12);
    pixmap.fill(QColor::fromRgba(ColorToArgb(color)));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

}  // namespace

TColorCombo::TColorCombo(QWidget* parent) : QComboBox(parent)
{
    setIconSize({20, 12});
    for (const TColourName& c : ColourNames()) {
        if (c.Value == clNone || c.Value == clDefault) continue;  // no colours to paint with
        AddColorItem(c.Value, FromCp1252(c.Name + 2));             // without the "cl"
    }
    setMaxVisibleItems(16);
    view()->viewport()->installEventFilter(this);
}

void TColorCombo::AddColorItem(TColor color, const QString& text) { addItem(Swatch(color), text, uint(color)); }

TColor TColorCombo::Color() const { return currentData().toUInt(); }

void TColorCombo::SetColor(TColor color)
{
    int index = findData(uint(color));
    if (index < 0) {
        AddColorItem(color, FromCp1252(ColourToIniText(color)));
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void TColorCombo::mousePressEvent(QMouseEvent* event)
{
    lastPress_.start();
    QComboBox::mousePressEvent(event);
}

void TColorCombo::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClicked();
    QComboBox::mouseDoubleClickEvent(event);
}

bool TColorCombo::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && watched == view()->viewport() && lastPress_.isValid() &&
        lastPress_.elapsed() < QApplication::doubleClickInterval()) {
        lastPress_.invalidate();
        hidePopup();
        emit DoubleClicked();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
