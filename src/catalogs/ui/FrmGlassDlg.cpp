/*
 * Edits one glass in a modal dialog that works on its own copy, glass_, so the caller's object
 * changes only after OK. The constructor builds the three pages and ends with LoadControls, which
 * moves glass_ into the controls; StoreControls is the way back. Both rely on the same numbering:
 * a formula code is the combo index plus 1, coefficient i + 1 sits in edit i, and the thermal
 * edits follow ThermalFields. FormulaChange alters just the labels and visibility of the
 * coefficient rows. The transmission page is display only and is not read back.
 */
#include "catalogs/ui/FrmGlassDlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "catalogs/GlassFormulas.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int ClientWidth = 440, ClientHeight = 390;

// With a width of 0 the label stays on one line and takes the size of its text. With a width above
// 0 that width is fixed and word wrap switched on first, so that adjustSize then finds the height
// the wrapped text needs.
QLabel* Label(QWidget* parent, const QString& text, int x, int y, int width = 0)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    if (width > 0) {
        l->setFixedWidth(width);
        l->setWordWrap(true);
    }
    l->adjustSize();
    return l;
}

// The thermal page's edits and their labels, in glass field order.
const char* const ThermalNames[9] = {"D0", "D1", "D2", "E0", "E1", "Ltk", "TCE", "Temp", "p"};
// Pointers to members, so that one loop can load or store all nine values. Entry i must belong to
// ThermalNames[i] and to thermal_[i]: index 5 is "Ltk" and LTK. A change of order in one table
// alone would put numbers under the wrong label.
double TGLSDataObj::* const ThermalFields[9] = {&TGLSDataObj::D0,  &TGLSDataObj::D1,  &TGLSDataObj::D2,
                                                 &TGLSDataObj::E0,  &TGLSDataObj::E1,  &TGLSDataObj::LTK,
                                                 &TGLSDataObj::TCE, &TGLSDataObj::Temp, &TGLSDataObj::P};

}  // namespace

TFrmGlassDlg::TFrmGlassDlg(bool editMode, const TGLSDataObj& glass, QWidget* parent)
    : TFixedDialog("FrmGlassDlg", "", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent)
{
    // From here on the dialog works on its own copy; the argument is read again only for the
    // caption.
    glass_.Assign(glass);
    setWindowTitle(editMode ? "Edit " + FromCp1252(glass.Name) + " Glass Settings" : "New Glass Settings");
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl");
    pages_->setGeometry(6, 6, ClientWidth - 12, ClientHeight - 48);

    auto* disp = new QWidget;
    pages_->addTab(disp, "Dispersion Coefficients");
    Label(disp, "Glass", 10, 14);
    name_ = new QLineEdit(disp);
    name_->setObjectName("EdGlass");
    name_->setGeometry(70, 10, 130, 22);
    Label(disp, "Formula", 10, 44);
    comboFormula_ = new QComboBox(disp);
    comboFormula_->setObjectName("ComboFormula");
    comboFormula_->setGeometry(70, 40, 130, 22);
    for (const TGlassFormulaRows& f : GlassFormulaTable) comboFormula_->addItem(f.Name);
    // Connected after the items are in: the first item added to an empty combo makes it current
    // and sends this signal, and FormulaChange would then use coefficient labels and edits that do
    // not exist yet.
    connect(comboFormula_, &QComboBox::currentIndexChanged, this, [this](int i) { FormulaChange(i); });
    for (int i = 0; i < 6; ++i) {
        // Six rows 28 pixels apart, from y = 76 to 76 + 5 * 28 = 216. All six are made here
        // whatever the formula; FormulaChange hides those not needed.
        const int y = 76 + i * 28;
        coeffLabels_[static_cast<size_t>(i)] = Label(disp, "", 10, y + 4);
        // The label is still empty and adjustSize made it narrow, so a fixed width makes room for
        // the text FormulaChange sets later.
        coeffLabels_[static_cast<size_t>(i)]->setFixedWidth(50);
        coeffEdits_[static_cast<size_t>(i)] = NumberEdit(disp, "EdCoeff", 70, y, 130);
        coeffEdits_[static_cast<size_t>(i)]->setToolTip(QString("Dispersion coefficient %1").arg(i + 1));
    }
    Label(disp, QString::fromUtf8("λ min [µc]"), 220, 80);
    wlMin_ = NumberEdit(disp, "EdWLmin", 300, 76);
    Label(disp, QString::fromUtf8("λ max [µc]"), 220, 108);
    wlMax_ = NumberEdit(disp, "EdWLmax", 300, 104);
    wlMin_->SetUnitType(utWL);
    wlMax_->SetUnitType(utWL);
    Label(disp, "dPgF", 220, 136);
    dPgF_ = NumberEdit(disp, "EdDPgF", 300, 132);
    auto* calc = new QPushButton("Calc Nd, Vd", disp);
    calc->setObjectName("BtCalcNdVd");
    // Push buttons in a dialog are auto-default in Qt; without this, Enter could press this button
    // instead of OK.
    calc->setAutoDefault(false);
    calc->setGeometry(220, 188, 100, 24);
    connect(calc, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtCalcNdVdClick(); }); });
    Label(disp, "Nd", 220, 224);
    nd_ = Label(disp, "", 250, 224);
    nd_->setFixedWidth(80);
    Label(disp, "Vd", 220, 248);
    vd_ = Label(disp, "", 250, 248);
    vd_->setFixedWidth(80);

    auto* thermal = new QWidget;
    pages_->addTab(thermal, "Thermal Coefficients");
    for (int i = 0; i < 9; ++i) {
        // The first six go down the left column, the last three start again at the top of the
        // right one: i = 7 gives x = 220 and y = 12 + 1 * 28 = 40. The last edit there begins at y
        // = 68 and ends at 90, above the notes that start at 100.
        const int x = i < 6 ? 10 : 220, y = 12 + (i < 6 ? i : i - 6) * 28;
        Label(thermal, ThermalNames[i], x, y + 4);
        thermal_[static_cast<size_t>(i)] = NumberEdit(thermal, ThermalNames[i], x + 40, y);
    }
    Label(thermal, "Material density in grams per cubic centimeter.", 220, 100, 190);
    Label(thermal, "Reference temperature in degrees Celsius", 220, 136, 190);
    Label(thermal, "Thermal coefficient of expansion", 220, 168, 190);
    Label(thermal,
          "D0, D1, D2, E0, E1, Ltk are the thermal coefficients used by the thermal analysis. The six constants "
          "must all be provided for the computation to be valid.",
          10, 196, 400);
    Label(thermal,
          "Environmental factors such as ambient temperature and pressure can affect the performance of optical "
          "systems. Glass expands and contracts with temperature, which can change the radius and thickness of a "
          "lens.",
          10, 246, 400);

    transmission_ = new QTreeWidget;
    transmission_->setObjectName("LvTransmission");
    transmission_->setRootIsDecorated(false);
    transmission_->setSelectionBehavior(QAbstractItemView::SelectRows);
    transmission_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    transmission_->setHeaderLabels({"#", QString::fromUtf8("Lambda [µc]"), "Transmission", "Thickness [mm]"});
    transmission_->setColumnWidth(0, 25);
    for (int c = 1; c < 4; ++c) transmission_->setColumnWidth(c, 100);
    pages_->addTab(transmission_, "Transmission");
    // Each entry is one row of texts separated by "#". Columns without a part stay blank and parts
    // after the fourth are dropped, so "1#0.5" fills two columns and leaves two empty.
    for (const std::string& entry : glass_.Transmission) {
        const std::vector<std::string> parts = SplitToList(entry, "#");
        QStringList texts;
        for (size_t p = 0; p < 4; ++p) texts << (p < parts.size() ? FromCp1252(Trim(parts[p])) : QString());
        transmission_->addTopLevelItem(new QTreeWidgetItem(texts));
    }

    const int y = ClientHeight - 34;
    AddButton(this, "BtOK", "&OK", QRect(ClientWidth - 246, y, 75, 26), mrOk, "");
    AddButton(this, "BtCancel", "&Cancel", QRect(ClientWidth - 164, y, 75, 26), mrCancel, "");
    auto* help = new QPushButton("&Help", this);
    help->setGeometry(ClientWidth - 82, y, 75, 26);
    help->setEnabled(false);  // there is no help system to show

    pages_->setCurrentIndex(0);
    // Last, since it writes to the edits of the first two pages and needs the formula signal
    // connected.
    LoadControls();
}

TNumberEdit* TFrmGlassDlg::NumberEdit(QWidget* page, const char* name, int x, int y, int width)
{
    auto* e = new TNumberEdit(page);
    e->setObjectName(QString("Ed") + name);
    e->setGeometry(x, y, width, 22);
    return e;
}

void TFrmGlassDlg::FormulaChange(int index)
{
    // A new glass has no formula: the rows of the first one, three of them shown.
    const TGlassFormulaRows& f = GlassFormulaTable[static_cast<size_t>(index < 0 ? 0 : index)];
    // Just the visibility depends on the row count; the text in a hidden edit stays, and
    // StoreControls reads all six edits, shown or not.
    const int rows = index < 0 ? 3 : f.Rows;
    for (int i = 0; i < 6; ++i) {
        coeffLabels_[static_cast<size_t>(i)]->setText(f.Labels[static_cast<size_t>(i)]);
        coeffLabels_[static_cast<size_t>(i)]->setVisible(i < rows);
        coeffEdits_[static_cast<size_t>(i)]->setVisible(i < rows);
    }
}

void TFrmGlassDlg::LoadControls()
{
    // Formula codes count from 1 and combo items from 0, so code 0 gives index -1, no selection.
    comboFormula_->setCurrentIndex(glass_.FormulaCode - 1);
    // Called directly because the combo sends no signal when its index does not change: it already
    // stands at 0 after filling, so a glass with code 1 would otherwise be left with blank labels.
    FormulaChange(comboFormula_->currentIndex());
    name_->setText(FromCp1252(glass_.Name));
    wlMin_->SetValue(glass_.WLmin);
    wlMax_->SetValue(glass_.WLmax);
    dPgF_->SetValue(glass_.dPgF);
    for (int i = 0; i < 6; ++i) coeffEdits_[static_cast<size_t>(i)]->SetValue(glass_.GetCoeff(i + 1));
    for (int i = 0; i < 9; ++i) thermal_[static_cast<size_t>(i)]->SetValue(glass_.*ThermalFields[i]);
}

void TFrmGlassDlg::StoreControls()
{
    // The reverse of LoadControls: no selection, -1, is stored as code 0.
    glass_.FormulaCode = comboFormula_->currentIndex() + 1;
    glass_.Name = ToCp1252(name_->text());
    glass_.WLmin = static_cast<double>(wlMin_->ReadValue());
    glass_.WLmax = static_cast<double>(wlMax_->ReadValue());
    glass_.dPgF = static_cast<double>(dPgF_->ReadValue());
    for (int i = 0; i < 6; ++i) glass_.SetCoeff(i + 1, static_cast<double>(coeffEdits_[static_cast<size_t>(i)]->ReadValue()));
    for (int i = 0; i < 9; ++i) glass_.*ThermalFields[i] = static_cast<double>(thermal_[static_cast<size_t>(i)]->ReadValue());
}

void TFrmGlassDlg::BtCalcNdVdClick()
{
    // The edits go into glass_ first, so that Nd and Vd come from the numbers on screen. This
    // touches the dialog's copy only, and Cancel still discards it.
    StoreControls();
    glass_.CalcNdVd();
    nd_->setText(FromCp1252(FormatReal(8, 5, glass_.Nd)));
    vd_->setText(FromCp1252(FormatReal(8, 5, glass_.Vd)));
}

bool TFrmGlassDlg::ExecuteGlassDlg(bool editMode, TGLSDataObj& glass)
{
    TFrmGlassDlg dlg(editMode, glass, FindMainForm());
    if (Ui().RunModal(dlg) != mrOk) return false;
    // The modal loop has ended but the dialog object still lives, so its controls can be read. On
    // any result but mrOk the function has already returned and the caller's glass is untouched.
    dlg.StoreControls();
    glass.Assign(dlg.Glass());
    return true;
}
