// The controls macros make, as TZorControl: labels, buttons, check and
// radio boxes, list and combo boxes, panels, group boxes, images and
// paint boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "app/console/ui/ZorHostObjects.h"
#include "app/console/ui/ZorPictures.h"
#include "app/console/ui/ZorWidgetState.h"
#include "platform/Cp1252.h"

namespace {

// The items of a list or combo box; changing them runs no event of the box.
class TZorItemLines : public TZorStringsObj {
public:
    TZorItemLines(const TZorClass* cls, QWidget* box) : TZorStringsObj(cls), box_(box) {}

    int Count() const override
    {
        if (auto* list = List()) return list->count();
        return Combo()->count();
    }
    std::string Get(int index) const override
    {
        CheckIndex(index, Count());
        if (auto* list = List()) return ToCp1252(list->item(index)->text());
        return ToCp1252(Combo()->itemText(index));
    }
    void Put(int index, const std::string& s) override
    {
        CheckIndex(index, Count());
        // Only the box's own signals are held back; its model still tells the view, so the change
        // is drawn.
        const QSignalBlocker quiet(Box());
        if (auto* list = List()) list->item(index)->setText(FromCp1252(s));
        else Combo()->setItemText(index, FromCp1252(s));
    }
    void Insert(int index, const std::string& s) override
    {
        // One more than the count is allowed, so that an index equal to the count appends: a box
        // with three items takes 0 to 3.
        CheckIndex(index, Count() + 1);
        const QSignalBlocker quiet(Box());
        if (auto* list = List()) list->insertItem(index, FromCp1252(s));
        else Combo()->insertItem(index, FromCp1252(s));
    }
    void Delete(int index) override
    {
        CheckIndex(index, Count());
        const QSignalBlocker quiet(Box());
        // takeItem hands the item over to the caller, so it must be deleted here.
        if (auto* list = List()) delete list->takeItem(index);
        else Combo()->removeItem(index);
    }
    void Clear() override
    {
        const QSignalBlocker quiet(Box());
        if (auto* list = List()) list->clear();
        else Combo()->clear();
    }

private:
    // A macro may keep the lines longer than the box. The pointer turns null when the widget is
    // deleted, and Freed covers one that was freed but still exists.
    QWidget* Box() const
    {
        const TZorWidgetState* s = TZorWidgetState::Of(box_);
        if (!box_ || (s && s->Freed)) ZorThrow(TZorErrorCode::ObjectFreed);
        return box_;
    }
    QListWidget* List() const { return qobject_cast<QListWidget*>(Box()); }
    // What is not a list box is taken for a combo box without a test, so this object may be made
    // for those two kinds only.
    QComboBox* Combo() const { return static_cast<QComboBox*>(Box()); }
    QPointer<QWidget> box_;
};

// An unchecked cast: the caller must have chosen W by the widget's kind.
template <class W>
W& As(QWidget& w)
{
    return static_cast<W&>(w);
}

}  // namespace

TZorControl::TZorControl(const TZorRegistry& registry, QWidget* widget) : TZorWidget(registry, widget) {}

std::string TZorControl::Text() const
{
    QWidget& w = Widget();
    const TZorWidgetState& s = State();
    switch (s.Kind) {
    case TZorKind::Label: return ToCp1252(As<QLabel>(w).text());
    case TZorKind::Button:
    case TZorKind::CheckBox:
    case TZorKind::RadioButton: return ToCp1252(As<QAbstractButton>(w).text());
    case TZorKind::GroupBox: return ToCp1252(As<QGroupBox>(w).title());
    case TZorKind::ComboBox: return ToCp1252(As<QComboBox>(w).currentText());
    case TZorKind::ListBox: {
        const QListWidgetItem* item = As<QListWidget>(w).currentItem();
        // With no current item the text is empty, which looks the same as a current item with an
        // empty text.
        return item ? ToCp1252(item->text()) : std::string();
    }
    // Kinds without a text of their own in Qt keep the caption in their state; SetText stores it
    // there.
    default: return s.Caption;
    }
}

void TZorControl::SetText(const std::string& text)
{
    QWidget& w = Widget();
    TZorWidgetState& s = State();
    const QString t = FromCp1252(text);
    switch (s.Kind) {
    case TZorKind::Label:
        As<QLabel>(w).setText(t);
        // A label takes the size of its caption.
        w.adjustSize();
        // The label's new size can move the aligned controls beside it.
        Realigned();
        return;
    case TZorKind::Button:
    case TZorKind::CheckBox:
    case TZorKind::RadioButton: As<QAbstractButton>(w).setText(t); return;
    case TZorKind::GroupBox: As<QGroupBox>(w).setTitle(t); return;
    // Qt ignores this on a combo box that cannot be edited.
    case TZorKind::ComboBox: As<QComboBox>(w).setEditText(t); return;
    case TZorKind::ListBox: {
        QListWidget& list = As<QListWidget>(w);
        const QList<QListWidgetItem*> found = list.findItems(t, Qt::MatchExactly);
        const QSignalBlocker quiet(list);
        // Choosing by text takes the first of several equal items; a text not in the list leaves
        // none selected. OnClick does not run.
        list.setCurrentRow(found.isEmpty() ? -1 : list.row(found.front()));
        return;
    }
    default:
        s.Caption = text;
        // Only the state has changed, so Qt must be told to draw the widget anew.
        w.update();
    }
}

int64_t TZorControl::KindOrd(TZorProp which) const
{
    QWidget& w = Widget();
    const TZorWidgetState& s = State();
    switch (which) {
    case TZorProp::ModalResult: return s.ModalResult;
    case TZorProp::Default: return s.Default;
    case TZorProp::Cancel: return s.Cancel;
    case TZorProp::Checked: return As<QAbstractButton>(w).isChecked();
    case TZorProp::ItemIndex:
        // Both boxes give -1 when nothing is selected.
        return s.Kind == TZorKind::ListBox ? As<QListWidget>(w).currentRow() : As<QComboBox>(w).currentIndex();
    default: ZorNotAvailable("this property");
    }
}

void TZorControl::SetKindOrd(TZorProp which, int64_t value)
{
    QWidget& w = Widget();
    TZorWidgetState& s = State();
    switch (which) {
    // Limited before the cast, so 5000000000 becomes 2147483647 and does not wrap round.
    case TZorProp::ModalResult: s.ModalResult = static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); return;
    case TZorProp::Default:
        // Kept twice: the form's FindButton reads the flag in the state, while Qt's own default
        // gives the button its look.
        s.Default = value != 0;
        As<QPushButton>(w).setDefault(s.Default);
        return;
    // Qt has no cancel button; the flag alone makes the form's Esc find this one.
    case TZorProp::Cancel: s.Cancel = value != 0; return;
    // As a click would: the box's OnClick runs.
    case TZorProp::Checked: {
        // A radio button may be unchecked by a macro, as by no click.
        QAbstractButton& box = As<QAbstractButton>(w);
        // Qt refuses to uncheck the checked button of an exclusive group. The group is lifted for
        // the change and then put back, so that later clicks still exclude each other.
        const bool exclusive = box.autoExclusive();
        if (!value) box.setAutoExclusive(false);
        box.setChecked(value != 0);
        box.setAutoExclusive(exclusive);
        return;
    }
    case TZorProp::ItemIndex: {
        // An index outside the items selects none.
        const QSignalBlocker quiet(w);
        if (s.Kind == TZorKind::ListBox) {
            QListWidget& list = As<QListWidget>(w);
            // With three items, 2 selects the last, while 3 and -1 both clear the selection.
            list.setCurrentRow(value >= 0 && value < list.count() ? static_cast<int>(value) : -1);
        } else {
            QComboBox& combo = As<QComboBox>(w);
            combo.setCurrentIndex(value >= 0 && value < combo.count() ? static_cast<int>(value) : -1);
        }
        return;
    }
    default: ZorNotAvailable("this property");
    }
}

TZorPtr<TZorObject> TZorControl::KindPart(TZorPart which)
{
    QWidget& w = Widget();
    switch (which) {
    case TZorPart::Items:
        // Made on first use and kept, so repeated reads of Items give the same object.
        if (!items_) items_ = TZorPtr<TZorObject>(new TZorItemLines(registry_.FindClass("TStrings"), &w));
        return items_;
    case TZorPart::Canvas:
        // Images are tested for; whatever else asks for a canvas is taken for a paint box, so no
        // other kind may get here.
        if (auto* image = dynamic_cast<TZorImageWidget*>(&w)) return image->Canvas();
        return static_cast<TZorPaintBoxWidget&>(w).Canvas();
    case TZorPart::Picture: return static_cast<TZorImageWidget&>(w).Picture();
    default: ZorNotAvailable("this property");
    }
}
