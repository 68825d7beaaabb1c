/*
 * Edits the fields of a design in a modal dialog, where editor_ holds the data and the widgets
 * pass on what the user does. The constructor starts the editor on the design, binds the grid,
 * buttons and menu to it and sets the captions; FormShow then fills the rows and has to run before
 * the dialog does. The object location has its own path: typing goes into editor_.ZoText, and
 * UpdateFieldCaptions writes that text back to the edit.
 */
#include "app/editors/ui/FieldsDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/DataModule.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/DsgWizardLogic.h"
#include "app/editors/ui/FieldsAutoDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/CoreGlobals.h"
#include "platform/Cp1252.h"

namespace {
constexpr int ClientWidth = 520;
}  // namespace

bool IsDesignWizardVisible()
{
    // Goes by the object name, so the wizard has to carry DesignWizardName. Visibility is tested
    // too, because a hidden window stays in this list.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == DesignWizardName && w->isVisible()) return true;
    return false;
}

TFrmFieldsDlg::TFrmFieldsDlg(const TDsgDataObj& design, QWidget* parent)
    : TListEditorDlg("FrmFieldsDlg", "Fields", "Fields settings dialog", ClientWidth, 118, parent),
      editor_(Grid()->View())
{
    // Comes before the controls are filled, since the field type and the object location shown
    // below are read from the editor.
    editor_.Start(design);
    AddLabel(PnTop(), "LbFieldType", "Field Type", {8, 12, 56, 17});
    comboFieldType_ = new QComboBox(PnTop());
    comboFieldType_->setObjectName("ComboFieldType");
    comboFieldType_->setGeometry(64, 9, 112, 21);
    for (const char* t : FieldTypeTexts) comboFieldType_->addItem(FromCp1252(t));
    connect(comboFieldType_, &QComboBox::activated, this, [this](int i) { Run([this, i] { ComboFieldTypeChange(i); }); });
    lbZo_ = AddLabel(PnTop(), "LbZo", "Obj. Location", {184, 12, 72, 17});
    edZo_ = new QLineEdit(PnTop());
    edZo_->setObjectName("EdZo");
    edZo_->setGeometry(256, 9, 80, 21);
    SetHint(edZo_, "Enter object location");
    edZo_->installEventFilter(this);
    // textEdited is not emitted by setText, so UpdateFieldCaptions can fill the edit without
    // changing ZoText. The editor gets the text in upper case, while the edit keeps it as typed.
    connect(edZo_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_.ZoText = ToCp1252(t.toUpper()); });
    auto* btAuto = new QPushButton("Auto", PnTop());
    btAuto->setObjectName("BtAuto");
    btAuto->setGeometry(344, 8, 54, 23);
    btAuto->setAutoDefault(false);
    connect(btAuto, &QPushButton::clicked, this, [this] { Run([this] { editor_.AutoGenerate(); }); });

    Grid()->setObjectName("grFLD");
    Grid()->OnInitColumns = [this](TxpGrid&) { editor_.InitColumns(); };
    // The editor asks for the generation settings through this callback; false means the user
    // cancelled and the settings are unchanged.
    editor_.ExecuteFieldsAutoDlg = [](int type, TFieldsAutoSettings& s) {
        return TFrmFieldsAutoDlg::ExecuteFieldsAutoDlg(type, s);
    };
    BindEditor(editor_, "Add Field", "Delete Field(s)", [this] { editor_.Add(); }, [this] { editor_.Delete(); },
               {{"MiAddField", "&Add Field", "", "", [this] { editor_.Add(); }},
                {"MiDeleteField", "&Delete Field(s)", "", "", [this] { editor_.Delete(); }},
                {"LnFLD1", "-"},
                {"MiAutoGenerate", "&Auto generate...", "", "", [this] { editor_.AutoGenerate(); }},
                {"LnFLD2", "-"},
                {"MiInterpolateColors", "&Interpolate Colors...", "", "", [this] { editor_.InterpolateColors(); }},
                {"MiSetRainbowColors", "Set &Rainbow", "", "", [this] { editor_.SetRainbowColors(); }},
                {"MiSetUserColors", "&User Colors", "", "", [this] { editor_.SetUserColors(); }}});
    PopupMenu()->setObjectName("PopupFLD");
    Grid()->View().OnGetContentStyle = [this](int record, int) { return editor_.CellStyle(record, DM().GridStyles); };
    comboFieldType_->setCurrentIndex(editor_.FieldType);
    UpdateFieldCaptions();
}

// Has to run after each change of the field type, as the column captions and the state of the
// object location depend on it.
void TFrmFieldsDlg::UpdateFieldCaptions()
{
    const TFieldTypeView v = FieldTypeView(editor_.FieldType);
    TGridView& view = Grid()->View();
    view.SetColumnCaption(fldXField, v.XCaption);
    view.SetColumnCaption(fldYField, v.YCaption);
    lbZo_->setEnabled(v.ZoEnabled);
    SetEditEnabled(edZo_, v.ZoEnabled);
    edZo_->setText(FromCp1252(editor_.ZoText));
}

void TFrmFieldsDlg::FormShow()
{
    Grid()->View().LevelCaption = editor_.LevelCaption();
    editor_.FillGrid();
}

// Connected to activated, which only user actions emit, so setting the index below does not start
// another change.
void TFrmFieldsDlg::ComboFieldTypeChange(int position)
{
    editor_.FieldTypeChange(position);
    // The list shows what the editor took, also when it refused the type.
    comboFieldType_->setCurrentIndex(editor_.FieldType);
    UpdateFieldCaptions();
}

void TFrmFieldsDlg::ControlsToSettings() { editor_.ControlsToSettings(); }

bool TFrmFieldsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The object location takes digits, "-", "." and "," (as ".") only.
    if (watched == edZo_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const std::string typed = ToCp1252(key->text());
        // Printable characters and backspace (8) go through the filter. Keys without text, such as
        // the arrows, and other control characters, such as Enter, pass on unfiltered.
        const bool character = typed.size() == 1 && (static_cast<unsigned char>(typed[0]) >= 32 || typed[0] == 8);
        // With Ctrl or Alt held the key may be a shortcut such as Ctrl+C, which must keep working.
        if (character && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const char c = FilterZoKey(typed[0]);
            // 0 means the character is not allowed; returning true swallows the key before the
            // edit sees it.
            if (c == 0) return true;
            if (c != typed[0]) {
                // The filter replaced the character: for a typed "," a "." is inserted here and
                // the key itself is swallowed. An unchanged character falls through and reaches
                // the edit as usual.
                edZo_->insert(QString(QChar(c)));
                editor_.ZoText = ToCp1252(edZo_->text());
                return true;
            }
        }
    }
    return TListEditorDlg::eventFilter(watched, event);
}

bool TFrmFieldsDlg::ExecuteFieldsDlg(TDsgDataObj& design)
{
    TFrmFieldsDlg dlg(design, FindMainForm());
    dlg.FormShow();
    if (!dlg.RunOn(design)) return false;
    // Compares addresses, so editing some other TDsgDataObj does not bring up the surface editor.
    if (&design == Globals.CurrentDesign && !IsDesignWizardVisible()) ShowSurfaceEditor();
    return true;
}
