/*
 * Paints the cells and group rows of the grid's table and runs its cell editors. Painting takes
 * row, column and style from the view behind the model, and the rectangle helpers used to draw the
 * expand sign and the check box serve the mouse hit tests too. createEditor picks a widget by the
 * column's Kind; setEditorData and setModelData then recognise it by widget type, so a new kind of
 * editor has to be known to all three. Storing goes through CommitAndClose, which emits commitData
 * before closeEditor. Because storing can make the table drop its editor midway, editors are held
 * with TWidgetInUse and checked with WidgetReleased before they are used again.
 */
#include "app/controls/ui/xpGridDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include "app/controls/ui/ColorCombo.h"
#include "app/controls/ui/WidgetInUse.h"
#include "app/controls/ui/xpGridModel.h"
#include "base/UiServices.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"

namespace {

constexpr int ButtonWidth = 18;
constexpr int GroupIndent = 16;
// Odd, so that the strokes of the sign cross on a true middle pixel with 4 pixels on either side.
constexpr int SignSize = 9;
constexpr int SwatchSize = 12;
constexpr int TextPadding = 3;
// Name of the dynamic property that marks the inner text of a TButtonTextEdit. eventFilter reads
// it to find the parent widget, which is the editor the table knows.
constexpr const char* EditorPart = "gridEditorPart";

// A text with its ellipsis buttons at the right.
class TButtonTextEdit : public QWidget {
public:
    // Buttons are numbered from 0, left to right, and that number is passed to Clicked.
    TButtonTextEdit(QWidget* parent, int buttons) : QWidget(parent)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        Edit = new QLineEdit(this);
        Edit->setFrame(false);
        layout->addWidget(Edit);
        for (int i = 0; i < buttons; ++i) {
            auto* b = new QToolButton(this);
            b->setObjectName(QString("EllipsisButton%1").arg(i));
            b->setText("...");
            b->setFixedWidth(ButtonWidth);
            // A click leaves the focus in the text, so pressing the button does not by itself
            // start the store-on-leave step of eventFilter.
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, [this, i] {
                // Looked up at the time of the click, since createEditor assigns Clicked after the
                // constructor has run.
                if (Clicked) Clicked(i);
            });
            layout->addWidget(b);
        }
        // The table gives the focus to the outer widget; the proxy passes it on to the text so
        // that typing works at once.
        setFocusProxy(Edit);
        setAutoFillBackground(true);
    }
    QLineEdit* Edit;
    std::function<void(int)> Clicked;
};

// An empty font name or a height of 0 keeps what the option's font has, and a missing text colour
// becomes black. Bold is set either way, so a style without it turns off a bold option font.
void UseStyle(QPainter* p, const QStyleOptionViewItem& option, const TGridStyle& s)
{
    QFont f = option.font;
    if (!s.FontName.empty()) f.setFamily(FromCp1252(s.FontName));
    if (s.FontHeight > 0) f.setPixelSize(s.FontHeight);
    f.setBold(s.Bold);
    p->setFont(f);
    p->setPen(ToQColor(s.TextColor.value_or(clBlack)));
}

Qt::Alignment Align(TGridAlignment a)
{
    switch (a) {
    case TGridAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TGridAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TGridAlignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Shared by paint and editorEvent, so the clickable box is the drawn one. An indicator of 13
// pixels in a 60 x 20 cell at (0, 0) lands at (24, 4).
QRect CheckRect(const QStyleOptionViewItem& option)
{
    const int size = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth, &option);
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(size, size), option.rect);
}

}  // namespace

TxpGridDelegate::TxpGridDelegate(TxpGridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

// Each level moves the sign one GroupIndent to the right. For a cell at (0, 0) that is 20 high,
// level 2 gives x = 4 + 2 * 16 = 36 and y = 9 - 4 = 5.
QRect TxpGridDelegate::ExpandSignRect(const QRect& cell, int level)
{
    return {cell.left() + 4 + level * GroupIndent, cell.center().y() - SignSize / 2, SignSize, SignSize};
}

void TxpGridDelegate::PaintGroupRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TGridView& view = model_.View();
    const TGridDisplayRow& r = view.Rows()[static_cast<size_t>(index.row())];
    TGridStyle s = view.CellStyle(index.row(), r.Column);
    // The selection colours go on top of the cell's own style. Without a GridActive callback the
    // grid counts as inactive.
    if (option.state & QStyle::State_Selected)
        s = s.With(GridActive && GridActive() ? view.Styles.Selection : view.Styles.Inactive);
    p->fillRect(option.rect, ToQColor(s.Color.value_or(clWhite)));
    const QRect sign = ExpandSignRect(option.rect, r.Level);
    p->setPen(QColor(96, 96, 96));
    p->setBrush(Qt::white);
    // A one-pixel pen draws the outline one pixel beyond the rectangle's size, so it is shrunk to
    // stay within the sign.
    p->drawRect(sign.adjusted(0, 0, -1, -1));
    p->drawLine(sign.left() + 2, sign.center().y(), sign.right() - 2, sign.center().y());
    // The vertical stroke turns the minus of an expanded group into the plus of a collapsed one.
    if (!r.Expanded) p->drawLine(sign.center().x(), sign.top() + 2, sign.center().x(), sign.bottom() - 2);
    UseStyle(p, option, s.With({std::nullopt, std::nullopt, true, {}, 0}));
    // The text starts 6 pixels after the last pixel of the sign: at level 0 in a cell starting at
    // 0 the sign covers 4 to 12 and the text begins at 18.
    const QRect text = option.rect.adjusted(sign.right() + 6 - option.rect.left(), 0, -TextPadding, 0);
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
}

void TxpGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    p->save();
    // Group rows have no column layout of their own and are drawn whole; this early way out needs
    // its own restore to match the save above.
    if (index.data(GridGroupRole).toBool()) {
        PaintGroupRow(p, option, index);
        p->restore();
        return;
    }
    const TGridView& view = model_.View();
    const TGridColumn& c = view.Column(index.column());
    TGridStyle s = view.CellStyle(index.row(), index.column());
    if (option.state & QStyle::State_Selected)
        s = s.With(GridActive && GridActive() ? view.Styles.Selection : view.Styles.Inactive);
    p->fillRect(option.rect, ToQColor(s.Color.value_or(clWhite)));
    UseStyle(p, option, s);
    QRect text = option.rect.adjusted(TextPadding, 0, -TextPadding, 0);
    switch (c.Kind) {
    case TGridCellKind::CheckBox: {
        QStyleOptionButton box;
        box.rect = CheckRect(option);
        // A cell without a value converts to false and is drawn unchecked.
        box.state = QStyle::State_Enabled | (index.data(Qt::EditRole).toBool() ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p);
        // An empty rectangle skips the text output below, so a check box cell shows no "true" or
        // "false" beside the box.
        text = {};
        break;
    }
    case TGridCellKind::Color: {
        const QVariant v = index.data(Qt::EditRole);
        // A cell without a value shows the column's default colour.
        const TColor color = v.isValid() ? static_cast<TColor>(v.toLongLong()) : c.DefaultColor;
        const QRect swatch(text.left(), text.center().y() - SwatchSize / 2, SwatchSize, SwatchSize);
        p->fillRect(swatch, ToQColor(color));
        p->drawRect(swatch.adjusted(0, 0, -1, -1));
        // With the cell starting at 0 the swatch covers 3 to 14, and the text follows at 19.
        text.setLeft(swatch.right() + 5);
        break;
    }
    default: break;
    }
    if (!text.isEmpty()) {
        // A row shows one line, so line breaks become spaces; a CR LF pair gives two.
        const QString t = index.data().toString().replace('\n', ' ').replace('\r', ' ');
        p->drawText(text, Align(c.Alignment), option.fontMetrics.elidedText(t, Qt::ElideRight, text.width()));
    }
    if (option.state & QStyle::State_HasFocus) {
        QPen pen(QColor(0, 0, 0), 1, Qt::DotLine);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

QSize TxpGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {model_.View().Column(index.column()).Width, option.fontMetrics.height() + 6};
}

QWidget* TxpGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const TGridColumn& c = model_.View().Column(index.column());
    // createEditor is const, but the connections below call Post, which emits signals and is not.
    auto* self = const_cast<TxpGridDelegate*>(this);
    QWidget* editor = nullptr;
    QLineEdit* line = nullptr;
    switch (c.Kind) {
    case TGridCellKind::CheckBox: return nullptr;  // toggled in place
    case TGridCellKind::Color: {
        auto* combo = new TColorCombo(parent, c.NoColorText, c.DefaultColor);
        // activated comes from a choice of the user and not from setCurrentIndex, so filling the
        // combo in setEditorData does not post it.
        if (c.ImmediatePost) connect(combo, &QComboBox::activated, self, [self, combo] { self->Post(combo); });
        editor = combo;
        break;
    }
    case TGridCellKind::DropDown: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(c.DropDownEditable);
        for (const std::string& item : c.Items) combo->addItem(FromCp1252(item));
        combo->setMaxVisibleItems(c.DropDownRows);
        if (c.ImmediatePost) connect(combo, &QComboBox::activated, self, [self, combo] { self->Post(combo); });
        // Null for a combo that is not editable, which then skips the line settings below.
        line = combo->lineEdit();
        editor = combo;
        break;
    }
    case TGridCellKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setObjectName("MemoEditor");
        editor = memo;
        break;
    }
    case TGridCellKind::ButtonText: {
        auto* edit = new TButtonTextEdit(parent, c.Buttons);
        // Storing may remove or move rows. The persistent index follows the cell, or turns
        // invalid, in which case the button's command is not run.
        const QPersistentModelIndex at(index);
        // The typed text is stored before the button's command runs.
        edit->Clicked = [self, edit, at](int button) {
            // The table lets go of the editor when it is stored; the
            // button's click is still running in it.
            const TWidgetInUse use(edit);
            self->Post(edit);
            if (at.isValid() && self->OnButton) self->OnButton(at.row(), at.column(), button);
        };
        edit->Edit->setProperty(EditorPart, true);
        // Keys and focus changes reach the inner text rather than the outer widget, so the filter
        // has to sit on it as well.
        edit->Edit->installEventFilter(self);
        line = edit->Edit;
        editor = edit;
        break;
    }
    case TGridCellKind::Text:
        line = new QLineEdit(parent);
        line->setFrame(false);
        editor = line;
        break;
    }
    if (line) {
        line->setReadOnly(c.ReadOnlyText);
        line->setAlignment(Align(c.Alignment));
        if (c.UpperCase)
            connect(line, &QLineEdit::textEdited, line, [line](const QString& t) {
                // setText puts the cursor at the end, so its position is saved and put back;
                // otherwise typing in the middle of a text would jump. setText does not emit
                // textEdited, so this does not call itself.
                const int pos = line->cursorPosition();
                line->setText(t.toUpper());
                line->setCursorPosition(pos);
            });
    }
    editor->setObjectName(editor->objectName().isEmpty() ? "CellEditor" : editor->objectName());
    return editor;
}

void TxpGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant v = index.data(Qt::EditRole);
    // TColorCombo is a QComboBox too and must be tested first, or it would be filled by text. An
    // empty cell selects std::nullopt rather than a colour.
    if (auto* color = dynamic_cast<TColorCombo*>(editor)) {
        color->Select(v.isValid() ? std::optional<TColor>(static_cast<TColor>(v.toLongLong())) : std::nullopt);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A value missing from the list gives -1 and leaves the current item alone; an editable
        // combo still shows the value through its edit text.
        const int i = combo->findText(v.toString());
        if (i >= 0) combo->setCurrentIndex(i);
        if (combo->isEditable()) combo->setEditText(v.toString());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        memo->setPlainText(v.toString());
    } else if (auto* edit = dynamic_cast<TButtonTextEdit*>(editor)) {
        edit->Edit->setText(v.toString());
        edit->Edit->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(v.toString());
        line->selectAll();
    }
}

void TxpGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Storing may show a message or refill the table; the table still works
    // on the editor when this returns.
    const TWidgetInUse use(editor);
    QVariant v;
    if (auto* color = dynamic_cast<TColorCombo*>(editor)) {
        const auto c = color->CurrentColor();
        // With no current colour v stays invalid, and the cell is stored as empty.
        if (c) v = qlonglong(*c);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        v = combo->currentText();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        v = memo->toPlainText();
    } else if (auto* edit = dynamic_cast<TButtonTextEdit*>(editor)) {
        // A read-only text is not written back, so opening and leaving such a cell stores nothing;
        // its buttons still work.
        if (edit->Edit->isReadOnly()) return;
        v = edit->Edit->text();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (line->isReadOnly()) return;
        v = line->text();
    }
    model->setData(index, v, Qt::EditRole);
}

void TxpGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const TGridColumn& c = model_.View().Column(index.column());
    if (c.Kind != TGridCellKind::Memo) {
        editor->setGeometry(option.rect);
        return;
    }
    // The memo opens at the cell, as large as the column asks, inside the table.
    const QRect area = editor->parentWidget()->rect();
    // Size is limited first, then position. In a 400 x 300 area a 200 x 150 memo opened at (350,
    // 280) is moved left to 200 and up to 150.
    QRect r(option.rect.topLeft(), QSize(std::min(c.MemoWidth, area.width()), std::min(c.MemoHeight, area.height())));
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    editor->setGeometry(r);
}

// Stores and closes without moving to another cell; used by the immediate-post combos and the
// ellipsis buttons.
void TxpGridDelegate::Post(QWidget* editor) { CommitAndClose(editor, NoHint); }

void TxpGridDelegate::CommitAndClose(QWidget* editor, EndEditHint hint)
{
    if (WidgetReleased(editor)) return;
    const TWidgetInUse use(editor);
    // Set before the signals, because closing moves the focus away: the queued check in
    // eventFilter sees the mark and does not store a second time.
    editor->setProperty("closed", true);
    emit commitData(editor);
    // Storing may have refilled the table, which has let go of its editors.
    if (!WidgetReleased(editor)) emit closeEditor(editor, hint);
}

void TxpGridDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    // The table lets go of the editor; a command of the editor's own may
    // still be running in it.
    ReleaseWidget(editor);
}

// Handles the clicks and keys that act on a cell without an editor: expanding a group and toggling
// a check box. True tells the table that the event is used up.
bool TxpGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    const bool release = event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const QPoint at = release ? static_cast<QMouseEvent*>(event)->position().toPoint() : QPoint();
    if (index.data(GridGroupRole).toBool()) {
        const TGridDisplayRow& r = model_.View().Rows()[static_cast<size_t>(index.row())];
        // Two extra pixels on each side make the 9-pixel sign a 13-pixel target. The button's
        // release counts, not its press.
        const bool sign = release && ExpandSignRect(option.rect, r.Level).adjusted(-2, -2, 2, 2).contains(at);
        if (sign || event->type() == QEvent::MouseButtonDblClick) {
            // r refers into the view's rows, which expanding changes, so it is read for the
            // argument and not used afterwards.
            model_.View().SetGroupExpanded(index.row(), !r.Expanded);
            return true;
        }
        return false;
    }
    const TGridColumn& c = model_.View().Column(index.column());
    // Cells whose flags lack ItemIsEditable fall through to the base class and are not toggled.
    if (c.Kind == TGridCellKind::CheckBox && (index.flags() & Qt::ItemIsEditable)) {
        const bool space = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        if ((release && CheckRect(option).adjusted(-2, -2, 2, 2).contains(at)) || space) {
            // createEditor gives check boxes no editor, so the value is stored here directly. An
            // empty cell reads as false and becomes true.
            model_.StoreValue(index.row(), index.column(), !index.data(Qt::EditRole).toBool());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// Sees the events of the editors and of the inner text of button cells. For that text it does the
// work the base class does for the editors it knows: Enter, Tab, Escape and storing on leaving.
bool TxpGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return QStyledItemDelegate::eventFilter(object, event);
    // The text of a button cell stands for its editor (also while that is
    // being destroyed, so the property rather than the type tells).
    QWidget* owner = widget->property(EditorPart).toBool() ? widget->parentWidget() : nullptr;
    QWidget* editor = owner ? owner : widget;
    // While the editor runs a dialog of its own or stores its value, the
    // focus it loses to a message or dialog neither stores nor closes it.
    if (WidgetInUse(editor) && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)) return false;
    // A memo is left out because Enter starts a new line in it.
    if (event->type() == QEvent::KeyPress && !qobject_cast<QPlainTextEdit*>(editor)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CommitAndClose(editor, EnterMovesToNextCell ? EditNextItem : NoHint);
            return true;
        }
        if (owner && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
            CommitAndClose(editor, key == Qt::Key_Tab ? EditNextItem : EditPreviousItem);
            return true;
        }
        // Closes without commitData, so the typed text is dropped. The closed mark keeps the focus
        // loss that follows from storing it after all.
        if (owner && key == Qt::Key_Escape) {
            if (WidgetReleased(owner)) return true;
            owner->setProperty("closed", true);
            emit closeEditor(editor, RevertModelCache);
            return true;
        }
    }
    // Leaving the text stores it, unless the table closes the editor itself
    // (it moves the focus away first): decided once the focus has settled.
    if (owner && event->type() == QEvent::FocusOut) {
        // Queued, so that the new focus widget is known when it runs. The QPointer covers an
        // editor deleted in the meantime.
        QMetaObject::invokeMethod(
            this,
            [this, editor = QPointer<QWidget>(owner)] {
                // Nothing is stored when the editor is gone, hidden, already closed, busy or
                // released, or when the focus is still inside it.
                if (!editor || !editor->isVisible() || editor->property("closed").toBool() || WidgetInUse(editor) ||
                    WidgetReleased(editor) || editor->isAncestorOf(QApplication::focusWidget()))
                    return;
                CommitAndClose(editor, NoHint);
            },
            Qt::QueuedConnection);
    }
    // The table's own handling belongs to the editor it knows, not to its parts.
    return owner ? false : QStyledItemDelegate::eventFilter(object, event);
}
