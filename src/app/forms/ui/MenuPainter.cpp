/*
 * Replaces the painting of pop-up menus while QMenu keeps the layout and input. Attach marks a
 * menu, sets a style sheet and a left margin that reserve room, and installs the painter as event
 * filter; from then on a paint event is answered by PaintMenu, which draws the background, the
 * caption bar, then the items at the places QMenu gives them. Detach undoes these steps. The
 * drawing offsets and the padding in ItemLayout must agree.
 */
#include "app/forms/ui/MenuPainter.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "platform/CanvasText.h"

namespace {

constexpr const char* AttachedProperty = "vironGradientMenu";
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
// The desktop's grey-text colour (clGrayText) of the program's fixed scheme.
const QColor GreyText = ToQColor(ColorToRGB(SystemColorBase + 17));

// Room for the picture at the left and the caption behind it (x = 38).
constexpr const char* ItemLayout = "QMenu::item { padding: 3px 28px 3px 38px; } QMenu::separator { height: 9px; }";

void FillHorizontal(QPainter& p, const QRect& r, const QColor& from, const QColor& to)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(r, g);
}

void FillDiagonal(QPainter& p, const QRect& r, const QColor& from, const QColor& to)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(r, g);
}

QColor TagColor(const QAction& item)
{
    bool ok = false;
    // A missing or non-numeric tag gives black.
    const uint tag = item.property(MenuTagProperty).toUInt(&ok);
    return ok ? ToQColor(tag) : QColor(Qt::black);
}

// The caption without its shortcut part, and the shortcut as text.
QString Caption(const QAction& item) { return item.text().section('\t', 0, 0); }

}  // namespace

TMenuPainter::TMenuPainter(QObject* parent, QString barCaption) : QObject(parent), barCaption_(std::move(barCaption)) {}

void TMenuPainter::Attach(QMenu* menu)
{
    if (!menu || IsAttached(menu)) return;
    menu->setProperty(AttachedProperty, true);
    menu->setStyleSheet(ItemLayout);
    // Pushes the items to the right of the bar, so that their rectangles from actionGeometry do
    // not overlap it.
    menu->setContentsMargins(BarWidth, 0, 0, 0);
    menu->installEventFilter(this);
}

void TMenuPainter::Detach(QMenu* menu)
{
    if (!menu || !IsAttached(menu)) return;
    menu->removeEventFilter(this);
    menu->setProperty(AttachedProperty, QVariant());
    menu->setStyleSheet(QString());
    menu->setContentsMargins(0, 0, 0, 0);
    menu->update();
}

bool TMenuPainter::IsAttached(const QMenu* menu) const { return menu && menu->property(AttachedProperty).toBool(); }

bool TMenuPainter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            PaintMenu(*menu);
            // True keeps QMenu's own paint code from running over the result.
            return true;
        }
    return QObject::eventFilter(watched, event);
}

void TMenuPainter::PaintMenu(QMenu& menu) const
{
    QPainter p(&menu);
    p.fillRect(menu.rect(), Qt::white);
    PaintBar(p, menu);
    for (QAction* item : menu.actions()) {
        if (!item->isVisible()) continue;
        const QRect rect = menu.actionGeometry(item);
        if (item->isSeparator())
            PaintSeparator(p, rect, *item);
        else
            PaintItem(p, menu, rect, *item);
    }
    p.setPen(Grey);
    // A submenu arrow leaves a solid brush in the painter, which would fill the whole menu here.
    p.setBrush(Qt::NoBrush);
    p.drawRect(menu.rect().adjusted(0, 0, -1, -1));
}

void TMenuPainter::PaintBar(QPainter& p, const QMenu& menu) const
{
    const QRect bar(0, 0, BarWidth, menu.height());
    QLinearGradient g(bar.bottomLeft(), bar.topLeft());
    g.setColorAt(0, QColor(0, 45, 89));
    g.setColorAt(1, QColor(0, 128, 255));
    p.fillRect(bar, g);
    p.setPen(Qt::black);
    p.drawRect(bar.adjusted(0, 0, -1, -1));

    // The caption reads upward from the bottom, with a grey shadow; a short
    // menu gets a smaller caption rather than a clipped one.
    QFont font("DejaVu Sans");
    font.setPixelSize(19);
    font.setBold(true);
    const int room = menu.height() - 12;
    const int width = QFontMetrics(font).horizontalAdvance(barCaption_);
    // Scales by whole-number division: with 100 pixels of room a caption 200 wide gets 19 * 100 /
    // 200 = 9 pixels; one 300 wide would get 6 and is held at 8.
    if (width > room && room > 0) font.setPixelSize(std::max(8, 19 * room / width));
    p.save();
    p.setFont(font);
    // Once rotated, the letters' ascent lies left of the baseline and the descent right of it, so
    // half their difference centres the text across the bar. The 6 pixels at the bottom are half
    // of the 12 kept out of room.
    p.translate(bar.left() + (BarWidth + p.fontMetrics().ascent() - p.fontMetrics().descent()) / 2, bar.bottom() - 6);
    p.rotate(-90);
    p.setPen(Grey);
    // In rotated coordinates this shifts the shadow one pixel up and one to the right.
    p.drawText(1, 1, barCaption_);
    p.setPen(Qt::white);
    p.drawText(0, 0, barCaption_);
    p.restore();
}

void TMenuPainter::PaintSeparator(QPainter& p, const QRect& rect, const QAction& item) const
{
    FillHorizontal(p, rect, Silver, Qt::white);
    const QString hint = item.statusTip();
    if (!hint.isEmpty()) {
        // The hint ends about 15 pixels short of the right edge.
        const int width = p.fontMetrics().horizontalAdvance(hint);
        p.setPen(Qt::black);
        p.drawText(QRect(rect.right() - width - 15, rect.top(), width + 15, rect.height()),
                   Qt::AlignLeft | Qt::AlignTop, hint);
    }
    p.setPen(Grey);
    const int y = rect.top() + rect.height() / 2;
    p.drawLine(rect.left(), y, rect.right(), y);
}

void TMenuPainter::PaintItem(QPainter& p, const QMenu& menu, const QRect& rect, QAction& item) const
{
    QFont font = menu.font();
    font.setBold(menu.defaultAction() == &item);
    p.setFont(font);
    const QString caption = Caption(item);
    // The & only marks the underlined letter and takes no width: "&Open" is measured as "Open".
    const int textWidth = p.fontMetrics().horizontalAdvance(QString(caption).remove('&'));
    // A disabled item under the cursor is drawn like an unselected one.
    const bool selected = menu.activeAction() == &item && item.isEnabled();
    QRect text = rect;
    if (selected) {
        p.setPen(Grey);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(0, 0, -1, -1));
        text = rect.adjusted(2, 2, -2, -2);
        // The Tag's colour lies under the right-aligned white caption, which
        // leaves the submenu's arrow free.
        FillDiagonal(p, text, Qt::white, TagColor(item));
        if (item.menu()) text.setRight(text.right() - 14);
        // With rect.right() at 200 and a caption 60 wide, the text area ends at 198 and starts at
        // 133; a submenu's arrow moves that to 184 and 119.
        text.setLeft(text.right() - textWidth - 5);
        p.setPen(Qt::white);
    } else {
        FillHorizontal(p, rect, Silver, Qt::white);
        text.setLeft(rect.left() + 38);
        p.setPen(Qt::black);
    }
    if (!item.isEnabled()) p.setPen(GreyText);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
    const QString shortcut = item.shortcut().toString(QKeySequence::NativeText);
    // The caption of a selected item stands at the right, where the shortcut would go.
    if (!selected && !shortcut.isEmpty())
        p.drawText(rect.adjusted(0, 0, -22, 0), Qt::AlignRight | Qt::AlignVCenter, shortcut);
    if (item.menu()) {
        const int x = rect.right() - 10, y = rect.center().y();
        // The arrow takes the caption's colour: white when selected, grey when disabled, else
        // black.
        p.setBrush(p.pen().color());
        p.drawPolygon(QPolygon({QPoint(x, y - 3), QPoint(x + 3, y), QPoint(x, y + 3)}));
    }
    if (!item.icon().isNull())
        item.icon().paint(&p, QRect(rect.left() + 11, rect.top() + (rect.height() - 16) / 2, 16, 16));
}
