#include "app/editors/ui/NotesDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/editors/GeneralDlgLogic.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "platform/Cp1252.h"

namespace {
constexpr int ClientWidth = 392, ClientHeight = 150;
}  // namespace

TFrmNotesDlg::TFrmNotesDlg(QWidget* parent)
    : TFixedDialog("FrmNotesDlg", "System Notes", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    SetHint(this, "System comments");
    SetCloseQuery("Ignore changes?");
    for (size_t i = 0; i < edits_.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const int y = 10 + static_cast<int>(i) * 26;
        AddLabel(this, ("LbNote" + n).c_str(), ("Note " + n).c_str(), {10, y + 3, 44, 17});
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromStdString("EdNote" + n));
        e->setGeometry(56, y, ClientWidth - 66, 21);
        SetHint(e, "Enter design title");
        edits_[i] = e;
    }
    AddButton(this, "BtOk", "&OK", {ClientWidth - 246, ClientHeight - 33, 75, 25}, mrOk, "");
    AddButton(this, "BtCancel", "&Cancel", {ClientWidth - 166, ClientHeight - 33, 75, 25}, mrCancel, "");
    auto* help = new QPushButton("&Help", this);
    help->setObjectName("BtHelp");
    help->setGeometry(ClientWidth - 86, ClientHeight - 33, 75, 25);
    help->setAutoDefault(false);
}

void TFrmNotesDlg::SettingsToControls(const TDsgDataObj& design)
{
    const std::array<std::string, 4> texts = EditsFromNotes(design.Notes);
    for (size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(FromCp1252(texts[i]));
}

void TFrmNotesDlg::ControlsToSettings(TDsgDataObj& design) const
{
    std::array<std::string, 4> texts;
    for (size_t i = 0; i < edits_.size(); ++i) texts[i] = ToCp1252(edits_[i]->text());
    design.Notes = NotesFromEdits(texts);
}

bool TFrmNotesDlg::ExecuteNotesDlg()
{
    TMainServices* main = MainServices();
    if (!main) return false;
    TDsgDataObj& design = main->CurrentDesign();
    TFrmNotesDlg dlg(FindMainForm());
    dlg.SettingsToControls(design);
    if (Ui().RunModal(dlg) != mrOk) return false;
    const std::vector<std::string> before = design.Notes;
    dlg.ControlsToSettings(design);
    if (design.Notes != before) Globals.DesignModified = true;
    return true;
}
