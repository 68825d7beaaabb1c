/*
 * Builds the right-hand column of an animation settings dialog and moves values between its
 * widgets and a plain TAnimFocusControls. The dialog makes EdPause, EdAnimDelay, LbAnimDelay and
 * CbAnimBack itself, and AddAnimDestination fills in the other pointers; Show and Read use both
 * groups, so neither may run before all are set. The enabled states travel one way: Show applies
 * them and Read leaves them alone.
 */
#include "analysis/frame/ui/AnimDestination.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/DataModule.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

void AddAnimDestination(QWidget* dialog, TAnimDestinationControls& c, const std::function<void()>& changed,
                        const std::function<void()>& browse, QPoint at)
{
    const int x = at.x(), y = at.y();
    AddLabel(dialog, "LbDest", "Dest.", x, y + 3);
    c.ComboDest = AddComboList(dialog, "ComboDest", {x + 38, y, 112, 21}, {"Screen", "File Sequence", "GIF Animation"},
                               "Animation destination");
    c.LbName = AddLabel(dialog, "LbName", "Name", x, y + 28);
    c.EdName = new QLineEdit(dialog);
    c.EdName->setObjectName("EdName");
    c.EdName->setGeometry(x + 38, y + 25, 88, 21);
    SetHint(c.EdName, "Enter animation file name");
    auto* button = new QPushButton("...", dialog);
    button->setObjectName("BtBrowse");
    button->setGeometry(x + 129, y + 25, 21, 21);
    // A push button in a dialog is otherwise an auto-default one, and Enter in a field could open
    // the file dialog.
    button->setAutoDefault(false);
    SetHint(button, "Browse graphical file");
    QObject::connect(button, &QPushButton::clicked, dialog, [browse] { browse(); });
    c.BtBrowse = button;
    c.LbType = AddLabel(dialog, "LbType", "Type", x, y + 53);
    c.ComboType = AddComboList(dialog, "ComboType", {x + 38, y + 50, 112, 21}, {"PDF", "BMP", "TIFF", "EMF", "JPG", "GIF"},
                               "File sequence type");
    // activated comes from the user's choice alone, not from setCurrentIndex, so Show can set both
    // lists from within changed without starting it again.
    for (QComboBox* combo : {c.ComboDest, c.ComboType})
        QObject::connect(combo, &QComboBox::activated, dialog, [changed] { changed(); });
}

void TAnimDestinationControls::Show(const TAnimFocusControls& c) const
{
    EdPause->setValue(c.EdPause);
    EdAnimDelay->setValue(c.EdAnimDelay);
    ComboDest->setCurrentIndex(c.ComboDest);
    ComboType->setCurrentIndex(c.ComboType);
    EdName->setText(FromCp1252(c.EdName));
    CbAnimBack->setChecked(c.CbAnimBack);
    for (QWidget* w : {static_cast<QWidget*>(EdName), BtBrowse, static_cast<QWidget*>(LbName)})
        w->setEnabled(c.NameEnabled);
    LbType->setEnabled(c.TypeEnabled);
    LbAnimDelay->setEnabled(c.DelayEnabled);
    SetEditEnabled(EdName, c.NameEnabled);
    SetEditEnabled(ComboType, c.TypeEnabled);
    SetEditEnabled(EdAnimDelay, c.DelayEnabled);
}

void TAnimDestinationControls::Read(TAnimFocusControls& c) const
{
    c.EdPause = EdPause->value();
    c.EdAnimDelay = EdAnimDelay->value();
    c.ComboDest = ComboDest->currentIndex();
    c.ComboType = ComboType->currentIndex();
    c.EdName = ToCp1252(EdName->text());
    c.CbAnimBack = CbAnimBack->isChecked();
}

// Works on the plain values alone: the caller reads the widgets into c before and shows c after.
// On Cancel c is left as it was and the result is false.
bool BrowseAnimName(TAnimFocusControls& c)
{
    TFileDialogRequest& dialog = DM().OpenPicDlg;
    if (!TDM::ExecuteOpen(dialog)) return false;
    TakeBrowsedName(c, dialog.FileName);
    return true;
}
