#pragma once
// The gradient menus: a blue side bar captioned "VIRON" along the left of
// each menu, items on a silver-to-white gradient with their picture at the
// left, the selected item framed in grey on a diagonal gradient from white
// to the colour of its Tag (black unless set), under its caption
// right-aligned in white, disabled items in the grey-text colour, the
// menu's default item in bold, and separators as a grey middle line under
// their hint. The menu bar itself keeps its own drawing.
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPainter;
class QRect;

// An item's Tag (a colour, 0x00BBGGRR) is the action's property "Tag".
inline constexpr const char* MenuTagProperty = "Tag";

class TMenuPainter : public QObject {
    Q_OBJECT
public:
    explicit TMenuPainter(QObject* parent = nullptr, QString barCaption = "VIRON");

    // The menu is drawn by the painter from now on, or again by its style.
    void Attach(QMenu* menu);
    void Detach(QMenu* menu);
    bool IsAttached(const QMenu* menu) const;

    static constexpr int BarWidth = 22;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintMenu(QMenu& menu) const;
    void PaintBar(QPainter& p, const QMenu& menu) const;
    void PaintSeparator(QPainter& p, const QRect& rect, const QAction& item) const;
    void PaintItem(QPainter& p, const QMenu& menu, const QRect& rect, QAction& item) const;

    QString barCaption_;
};
