/*
 * Fills a combo box with colour swatches and keeps the colour of an entry as its item data. The
 * "Custom..." entry stays last: AddColor inserts in front of it, and picking it opens the colour
 * dialog. chosen_ follows user picks and Select, so a cancelled dialog can go back to the former
 * entry. Two presses, one on the closed box and one in its open list, are joined into
 * DoubleClicked by lastPress_ and the event filter.
 */
#include "app/controls/ui/ColorCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "app/controls/ui/WidgetInUse.h"
#include "app/controls/xpGridView.h"
#include "base/UiServices.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"

namespace {
constexpr int SwatchSize = 12;
constexpr const char* CustomText = "Custom...";
}  // namespace

TColorCombo::TColorCombo(QWidget* parent, const std::string& noColorText, TColor noColor) : QComboBox(parent)
{
    // This entry has to come first, since Select goes to index 0 for no colour. Its invalid data
    // is what CurrentColor recognises as no colour.
    AddColor(FromCp1252(noColorText), noColor, QVariant());
    AddNamedColors();
}

TColorCombo::TColorCombo(QWidget* parent) : QComboBox(parent) { AddNamedColors(); }

void TColorCombo::AddNamedColors()
{
    for (TColor color : GridListColors()) AddColor(FromCp1252(GridColorText(color)), color, qlonglong(color));
    addItem(CustomText);
    setMaxVisibleItems(18);
    view()->viewport()->installEventFilter(this);
    // Qt emits activated for a choice by the user but not for setCurrentIndex, so Select does not
    // come back in here.
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i != count() - 1) {
            chosen_ = i;
            return;
        }
        uint32_t color = static_cast<uint32_t>(itemData(chosen_).toLongLong());
        // The list outlives its dialog: a grid whose cell it edits may let
        // go of it while the dialog runs.
        const TWidgetInUse use(this);
        if (Ui().ColorDialog(color))
            Select(color);
        else
            setCurrentIndex(chosen_);
    });
}

void TColorCombo::AddColor(const QString& name, TColor color, const QVariant& data)
{
    QPixmap swatch(SwatchSize, SwatchSize);
    swatch.fill(ToQColor(color));
    QPainter outline(&swatch);  // a white swatch shows on a white list too
    outline.setPen(Qt::darkGray);
    outline.drawRect(0, 0, SwatchSize - 1, SwatchSize - 1);
    // The painter has to finish before the icon takes the pixmap.
    outline.end();
    // While the named colours are being added the list has no "Custom..." yet, and entries go to
    // the end.
    insertItem(count() - (count() > 0 && itemText(count() - 1) == CustomText ? 1 : 0), QIcon(swatch), name, data);
}

void TColorCombo::Select(std::optional<TColor> color)
{
    if (!color) {
        setCurrentIndex(0);
        chosen_ = 0;
        return;
    }
    int i = findData(qlonglong(*color));
    if (i < 0) {
        AddColor(FromCp1252(GridColorText(*color)), *color, qlonglong(*color));
        i = findData(qlonglong(*color));
    }
    setCurrentIndex(i);
    chosen_ = i;
}

std::optional<TColor> TColorCombo::CurrentColor() const
{
    const QVariant d = currentData();
    if (!d.isValid()) return std::nullopt;
    return static_cast<TColor>(d.toLongLong());
}

void TColorCombo::mousePressEvent(QMouseEvent* event)
{
    // Started before the base class handles the press and opens the list, so the second press can
    // be timed from the first.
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
    // Only where a double click means something: a quick pick in a grid's
    // list stays a pick.
    static const QMetaMethod doubleClicked = QMetaMethod::fromSignal(&TColorCombo::DoubleClicked);
    if (press && watched == view()->viewport() && isSignalConnected(doubleClicked) && lastPress_.isValid() &&
        lastPress_.elapsed() < QApplication::doubleClickInterval()) {
        // Without this a third quick press would count as another double click.
        lastPress_.invalidate();
        hidePopup();
        emit DoubleClicked();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

const std::vector<TColor>& GridListColors()
{
    static const std::vector<TColor> colors = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                               0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                               0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return colors;
}
