/*
 * Puts a window around TWavelengthsEditor, which does the work on the columns, rows and colours
 * while the dialog passes button and menu commands on to it. The constructor starts the editor on
 * the design and connects its hooks, FormShow sets the first state and fills the rows, and RunOn
 * carries the dialog through to its result. An accepted change to the current design also
 * refreshes the main window's status panels.
 */
#include "app/editors/ui/WavelengthsDlg.h"

#include <QComboBox>
#include <QPushButton>

#include "app/DataModule.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/WLAutoDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/CoreGlobals.h"
#include "platform/Cp1252.h"

namespace {
constexpr int ClientWidth = 566;
}  // namespace

// The editor works on the grid's view, which belongs to the base class; the base is constructed
// before editor_ and destroyed after it, so the view is there for the editor's whole life.
TFrmWavelengthsDlg::TFrmWavelengthsDlg(const TDsgDataObj& design, QWidget* parent)
    : TListEditorDlg("FrmWavelengthsDlg", "Wavelengths", "Wavelengths settings dialog", ClientWidth, 140, parent),
      editor_(Grid()->View())
{
    editor_.Start(design);
    const auto button = [this](const char* name, const char* text, const char* hint, int x) {
        auto* b = new QPushButton(text, PnTop());
        b->setObjectName(name);
        b->setGeometry(x, 8, 60, 23);
        // Keeps Enter from pressing one of these buttons, as Qt makes push buttons in a dialog
        // auto-default.
        b->setAutoDefault(false);
        SetHint(b, hint);
        return b;
    };
    connect(button("BtAuto", "Auto", "Wavelengths auto generating", 8), &QPushButton::clicked, this,
            [this] { Run([this] { editor_.AutoGenerate(); }); });
    connect(button("BtSelect", "Select", "Wavelength selection from list", 72), &QPushButton::clicked, this,
            [this] { Run([this] { BtSelectClick(); }); });
    comboWLset_ = new QComboBox(PnTop());
    comboWLset_->setObjectName("ComboWLset");
    comboWLset_->setGeometry(138, 9, 170, 21);
    // Filled in table order, so the index in the box is also the number used as
    // editor_.WavelengthSet.
    for (const TWavelengthSet& set : WavelengthSets) comboWLset_->addItem(FromCp1252(set.Text));
    SetHint(comboWLset_, "List of commonly used wavelengths");

    Grid()->setObjectName("grWL");
    Grid()->OnInitColumns = [this](TxpGrid&) { editor_.InitColumns(); };
    // The editor asks for its generation settings through this hook; false means the user
    // cancelled and the settings are unchanged.
    editor_.ExecuteWLAutoDlg = [](TWavelengthsAutoSettings& s) { return TFrmWLAutoDlg::ExecuteWLAutoDlg(s); };
    BindEditor(editor_, "Add Wavelength", "DeleteWavelength(s)", [this] { editor_.Add(); },
               [this] { editor_.Delete(); },
               {{"MiAddWL", "&Add Wavelength", "", "", [this] { editor_.Add(); }},
                {"MiDeleteWL", "&Delete Wavelength(s)", "", "", [this] { editor_.Delete(); }},
                {"LnWL1", "-"},
                {"MiAutoGenerate", "&Auto generate...", "", "", [this] { editor_.AutoGenerate(); }},
                {"LnWL2", "-"},
                {"MiInterpolateColors", "&Interpolate Colors...", "", "", [this] { editor_.InterpolateColors(); }},
                {"MiSetTrueColors", "Set &True Color", "", "", [this] { editor_.SetTrueColors(); }},
                {"MiSetRainbowColors", "Set &Rainbow", "", "", [this] { editor_.SetRainbowColors(); }},
                {"MiSetUserColors", "&User Colors", "", "", [this] { editor_.SetUserColors(); }}});
    PopupMenu()->setObjectName("PopupWL");
    // The column is ignored, so all cells of a record get the same style.
    Grid()->View().OnGetContentStyle = [this](int record, int) { return editor_.CellStyle(record, DM().GridStyles); };
}

void TFrmWavelengthsDlg::FormShow()
{
    Grid()->View().LevelCaption = editor_.LevelCaption();
    // The editor's set and the box are set to the same default, since nothing else links the two
    // until Select is pressed.
    editor_.WavelengthSet = DefaultWavelengthSet;
    comboWLset_->setCurrentIndex(DefaultWavelengthSet);
    editor_.FillGrid();
}

void TFrmWavelengthsDlg::BtSelectClick()
{
    // Choosing in the box alone changes nothing; the set reaches the editor here, just before it
    // is used.
    editor_.WavelengthSet = comboWLset_->currentIndex();
    editor_.Select();
}

void TFrmWavelengthsDlg::ControlsToSettings() { editor_.ControlsToSettings(); }

// Compares addresses to tell whether this is the current design, so editing a separate copy with
// equal contents leaves the status panels alone. They are also left alone after Cancel or when
// there is no main window service.
bool TFrmWavelengthsDlg::ExecuteWavelengthsDlg(TDsgDataObj& design)
{
    TFrmWavelengthsDlg dlg(design, FindMainForm());
    dlg.FormShow();
    if (!dlg.RunOn(design)) return false;
    // The focal length follows the primary wavelength.
    if (TMainServices* main = MainServices(); main && &design == Globals.CurrentDesign) main->UpdateStatusPanels();
    return true;
}
