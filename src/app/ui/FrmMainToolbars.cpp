// The 23 toolbars of the main window as a table: their captions, View items,
// places at design time and buttons, each button running the menu item of
// its command (so it is enabled as that item is). Their layout lives in
// section "Toolbar" of VIRON.INI, written and read by the program itself.
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <set>

#include "app/PictureList.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MenuTable.h"
#include "app/ui/FrmMain.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "base/SameText.h"
#include "core/Def.h"
#include "platform/Cp1252.h"

namespace {

// One button of a toolbar. The command is bound by the name of a menu item, so renaming the item
// means changing it here as well. With a null Item the button still gets its picture and hint, but
// BuildToolbars connects no command to it.
struct TToolButtonDef {
    const char* Caption;  // "-" for a separator
    const char* Item;     // the menu item whose command it runs; nullptr: none
    int Picture;          // piNone: the item's picture
    int HintId;           // of the language table
    bool Hidden = false;  // never shown
};

// One toolbar. Name becomes the object name of the bar and is the key under which its place is
// saved and found again, so changing it loses the saved place. ViewItem is the object name of its
// entry in the toolbar menu.
struct TToolbarDef {
    const char* Name;
    const char* Caption;
    const char* ViewItem;
    const char* ViewCaption;
    TToolbarPlace Place;  // at design time
    std::vector<TToolButtonDef> Buttons;
};

// In component order, the order of the section "Toolbar".
const std::vector<TToolbarDef>& ToolbarTable()
{
    // The index in this table is also the index in toolbars_, toolbarShown_, toolbarPlaces_ and
    // toolbarItems_, so these must all keep this order. A place lists position, row, dock and
    // visibility: {466, 1, tdTop, true} is position 466 in the second row of the top dock, shown.
    static const std::vector<TToolbarDef> toolbars = {
        {"ToolbarPrograms", "@419:Programs", "MiTBPrograms", "Programms", {35, 0, tdBottom, true},
        {
         {"VIRON", "MiTIVIRON", piNone, 701},
         {"ZEMAX", "MiTIZEMAX", piNone, 702},
         {"OpTaliX", "MiTIOpTaliX", piNone, 703},
         {"CODE V", "MiTICODEV", piNone, 704},
         {"OSLO", "MiTIOSLO", piNone, 705},
         {"ATMOS", "MiTIATMOS", piNone, 706},
         {"VOB", "MiTIVOB", piNone, 707},
         {"Aberrator", "MiTIAberrator", piNone, 708},
        }},
        {"ToolbarLensCalc", "@420:Lens Calculations", "MiTBLensCalc", "Lens Calc", {224, 0, tdBottom, false},
        {
         {"Lens Calculations", "MiLensCalc", piNone, 709},
         {"Plano Convex", nullptr, piPlanoConvex, 710},
         {"Plano Concave", nullptr, piPlanoConcave, 711},
         {"Bi Convex", nullptr, piBiConvex, 712},
         {"Bi Concave", nullptr, piBiConcave, 713},
         {"Positive Meniscus", nullptr, piPosMeniscus, 714},
         {"Negative Meniscus", nullptr, piNegMeniscus, 715},
        }},
        {"ToolbarDsgManager", "@418:Design Manager", "MiTBDsgManager", "Design Manager", {-3, 0, tdBottom, true},
        {
         {"Design Wizard", "MiDsgWizard", piNone, 716},
         {"Design Viewer", "MiDsgManager", piNone, 717},
         {"Design Catalog", "MiDsgCatalog", piNone, 718},
         {"Design Explorer", "MiDsgExplorer", piNone, 719},
        }},
        {"ToolbarReport", "@421:Report", "MiTBReport", "Report", {480, 0, tdBottom, true},
        {
         {"Create Report", "MiPDFCreate", piNone, 720},
         {"View Report", "MiPDFView", piNone, 721},
        }},
        {"ToolbarMirrorTest", "@509:Mirror Test", "MiTBMirrorTest", "Mirror Test", {396, 0, tdBottom, true},
        {
         {"Foucault Simulation", "MiFoucault", piNone, 722},
         {"Ronchi Simulation", "MiRonchi", piNone, 723},
         {"Mosby Null Test", "MiMosbyNull", piNone, 724},
         {"Terebizh Null Test", "MiTerebizhNull", piNone, 725},
         {"Sinnott Real Profile", "MiSinnottProfile", piNone, 726},
         {"Maksutov Real Profile", "MiMaksutovProfile", piNone, 727},
         {"Texereau Real Profile", "MiTexereauProfile", piNone, 728},
         {"Approach by Millies-Lacroix", "MiMilliesLacroix", piNone, 729},
        }},
        {"ToolbarCalculations", "@407:Calculations", "MiTBCalculations", "Calculations", {466, 1, tdTop, true},
        {
         {"Seidel Aberrations", "MiSeidelAberr", piNone, 730},
         {"Zernike Aberrations", "MiZernikeAberr", piNone, 731},
         {"Paraxial Rays", nullptr, piApertureRay, 732, true},
         {"Aperture Ray", "MiApertureRay", piNone, 733},
         {"Principal Ray", "MiPrincipalRay", piNone, 734},
         {"Real Rays", "MiRealRay", piNone, 735},
         {"-", nullptr, piNone, 0, true},
         {"Ray Aberrations", "MiRayAberr", piNone, 736, true},
         {"Wave Aberrations", "MiWaveAberr", piNone, 737, true},
         {"Export to Aberrator", "MiAberratorExp", piNone, 738, true},
        }},
        {"ToolbarSpotDiagrams", "@403:Spot Diagrams", "MiTBSpotDiagrams", "Spot Diagrams", {125, 0, tdTop, true},
        {
         {"Multi Spot Diagram", "MiMultiSD", piNone, 739},
         {"Matrix Spot Diagram", "MiMatrixSD", piNone, 740},
         {"Detail Spot Diagram", "MiDetailSD", piNone, 741},
         {"Full Field Spot Diagram", "MiFullFieldSD", piNone, 742, true},
         {"Ray Aberrations Fans", "MiFansRA", piNone, 743},
         {"Combination SD Plot", "MiCombSD", piNone, 744},
        }},
        {"ToolbarAberrations", "@414:Aberrations", "MiTBAberrations", "Aberrations", {286, 1, tdTop, true},
        {
         {"Spherical Aberration", "MiSphAberr", piNone, 745},
         {"Meridional Coma", "MiComa", piNone, 746},
         {"Astigmatism and Field Curvature", "MiAstigmFC", piNone, 747},
         {"Distortion", "MiDistortion", piNone, 748},
         {"Chromatic Aberration", "MiChrAberr", piNone, 749},
         {"Spherochromatic Aberration", "MiSphChrAberr", piNone, 750},
        }},
        {"ToolbarWavefront", "@405:Wavefront", "MiTBWavefront", "Wavefront", {225, 0, tdTop, true},
        {
         {"Through Focus Wavefront Map", "MiMultiWF", piNone, 751},
         {"Matrix Wavefront Map", "MiMatrixWF", piNone, 752},
         {"Detail Wavefront Map", "MiContourWF", piNone, 753},
         {"Surface Wavefront Map", "MiSurfaceWF", piNone, 754},
         {"Wavefront Aberrations Fans", "MiFansWF", piNone, 755},
         {"Combination Wavefront Aberrations", "MiCombWF", piNone, 756},
        }},
        {"ToolbarRayFans", "@412:Ray Fans", "MiTBRayFans", "Ray Fans", {52, 1, tdTop, true},
        {
         {"Tangential Ray Aberrations", "MiTangRayAberr", piNone, 757},
         {"Sagittal Ray Aberrations", "MiSagRayAberr", piNone, 758},
         {"-", nullptr, piNone, 0, false},
         {"Tangential OPD", "MiTangentialWF", piNone, 759},
         {"Sagittal OPD", "MiSagittalWF", piNone, 760},
        }},
        {"ToolbarRMSPlots", "@413:RMS Plots", "MiTBRMSPlots", "RMS Plots", {156, 1, tdTop, true},
        {
         {"Spot Size vs. Focus", "MiSSvsFocus", piNone, 761},
         {"Spot Size vs. Field", "MiSSvsField", piNone, 762},
         {"Spot Size vs. Wavelength", "MiSSvsWL", piNone, 763},
         {"-", nullptr, piNone, 0, false},
         {"Wavefront vs. Focus", "MiWFvsFocus", piNone, 764},
         {"Wavefront vs. Field", "MiWFvsField", piNone, 765},
         {"Wavefront vs. Wavelength", "MiWFvsWL", piNone, 766},
        }},
        {"ToolbarIllumination", "@411:Illumination", "MiTBIllumination", "Illumination", {-4, 1, tdTop, true},
        {
         {"Vignetting", "MiVignetting", piNone, 767},
         {"Footprint", "MiFootprint", piNone, 768},
        }},
        {"ToolbarGeomEnergy", "@406:Geometrical Energy", "MiTBGeomEnergy", "Geom. Energy", {408, 0, tdTop, true},
        {
         {"Geometrical PSF", "MiGeomSurfacePSF", piNone, 769},
         {"Encircled Energy", "MiGeomEE", piNone, 770},
         {"Geometrical MTF", "MiGeomMTF", piNone, 771},
         {"Geometrical TF MTF", "MiGeomTFMTF", piNone, 772, true},
        }},
        {"ToolbarDiffraction", "@404:Diffraction", "MiTBDiffraction", "Diffraction", {221, 0, tdTop, true},
        {
         {"Through Focus FFT PSF", "MiMultiPSF", piNone, 773},
         {"Matrix FFT PSF", "MiMatrixPSF", piNone, 774},
         {"Detail FFT PSF", "MiDetailPSF", piNone, 775},
         {"Matrix Slices FFT PSF", "MiMatrixSlicesPSF", piNone, 776},
         {"Detail Slices FFT PSF", "MiDetailSlicesPSF", piNone, 777},
        }},
        {"ToolbarOptimization", "@416:Optimization", "MiTBOptimization", "Optimization", {647, 1, tdTop, true},
        {
         {"Optimization", "MiOptimization", piNone, 778},
         {"Tolerancing", "MiTolerancing", piNone, 779},
         {"Macros", "MiMacros", piNone, 780},
        }},
        {"ToolbarOptLayout", "@408:Optical Layout", "MiTBOptLayout", "Opt. Layout", {584, 0, tdTop, true},
        {
         {"Element Drawing", "MiElementDrawing", piNone, 781, true},
         {"Optical 2D Layout", "MiOpt2DLayout", piNone, 782},
         {"Optical 3D Layout", "MiOpt3DLayout", piNone, 783},
        }},
        {"ToolbarCatalogs", "@415:Catalogs", "MiTBCatalogs", "Catalogs", {575, 1, tdTop, true},
        {
         {"Glass Catalog", "MiGlassManager", piNone, 784},
         {"Lens Catalog", "MiLensManager", piNone, 785},
        }},
        {"ToolbarATMTools", "@417:ATM Tools", "MiTBATMTools", "ATM Tools", {680, 1, tdTop, true},
        {
         {"Telescope Design", "MiTelescopeTree", piNone, 786},
         {"Mirror Test", "MiMirrorTestTree", piNone, 787},
        }},
        {"ToolbarSystemCalc", "@409:System Calculations", "MiTBSystemCalc", "System Calc", {642, 0, tdTop, true},
        {
         {"Auto Focus", "MiAutoFocus", piNone, 788},
         {"Calc Focal", "MiCalcFocus", piNone, 789},
         {"Make Focal", "MiMakeFocal", piNone, 790},
         {"Scale System", "MiScaleSystem", piNone, 791},
        }},
        {"ToolbarFileManager", "@401:File Manager", "MiTBFileManager", "File Manager", {0, 0, tdTop, true},
        {
         {"Exit", "MiExit", piNone, 792},
         {"New", "MiNew", piNone, 793},
         {"Open", "MiOpen", piNone, 794},
         {"Append", "MiAppend", piNone, 795, true},
         {"Import", "MiImport", piNone, 796, true},
         {"Export", "MiExport", piNone, 797, true},
         {"Save", "MiSave", piNone, 798},
         {"Save As", "MiSaveAs", piNone, 799, true},
         {"Close", "MiClose", piNone, 800, true},
         {"Restore", "MiRestoreDsg", piNone, 801},
        }},
        {"ToolbarSystemSettings", "@402:System Settings", "MiTBSystemSettings", "System Settings", {120, 0, tdTop, true},
        {
         {"General", "MiGeneral", piNone, 802},
         {"Fields", "MiFields", piNone, 803},
         {"Wavelengths", "MiWavelengths", piNone, 804},
         {"Surfaces", "MiSurfaces", piNone, 805},
         {"Merit Function", "MiMeritFunc", piNone, 806},
        }},
        {"ToolbarHelp", "@410:Help", "MiTBHelp", "Help", {773, 0, tdTop, true},
        {
         {"Browser", "MiBrowser", piNone, 807},
         {"Email", "MiSendEmail", piNone, 808},
         {"Help", "MiHelpContents", piNone, 809},
        }},
        {"ToolbarConfiguration", "Configuration", "MiTBConfig", "Configuration", {760, 1, tdTop, true},
        {
         {"Programm Settings", "MiConfig", piNone, 810},
        }},
    };
    return toolbars;
}

// Indexed by the dock number, so the order must be that of the dock constants, from tdTop to
// tdBottom. DockOfArea searches the same array for the way back.
constexpr Qt::ToolBarArea Areas[] = {Qt::TopToolBarArea, Qt::LeftToolBarArea, Qt::RightToolBarArea,
                                     Qt::BottomToolBarArea};

int DockOfArea(Qt::ToolBarArea area)
{
    const auto it = std::find(std::begin(Areas), std::end(Areas), area);
    // An area that is not one of the four, such as that of a bar outside the window's layout,
    // counts as the top dock, so the result can always be used as an index into Areas.
    return it == std::end(Areas) ? tdTop : static_cast<int>(it - std::begin(Areas));
}

// In these docks a bar's x is its position and its y tells the row; in the left and right docks
// the two change roles.
bool IsHorizontal(int dock) { return dock == tdTop || dock == tdBottom; }

}  // namespace

void TFrmMain::BuildToolbars()
{
    // The menus must be built before this runs, since buttons look up their items by name and copy
    // icons and states from them. It may run only once, as each pass appends to the vectors of the
    // toolbars.
    for (const TToolbarDef& def : ToolbarTable()) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(def.Name);
        bar->setWindowTitle(FromCp1252(def.Caption));
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (const TToolButtonDef& b : def.Buttons) {
            // A separator is an action too, so Hidden works for it as for a button. That is how
            // the separator of ToolbarCalculations disappears together with the buttons behind it.
            QAction* button = QString(b.Caption) == "-" ? bar->addSeparator() : bar->addAction(FromCp1252(b.Caption));
            button->setVisible(!b.Hidden);
            if (button->isSeparator()) continue;
            // The hint joins the number and the caption: the Open button of the file manager gets
            // "@794:Open".
            const QString hint = QString("@%1:%2").arg(b.HintId).arg(FromCp1252(b.Caption));
            button->setToolTip(hint);
            button->setStatusTip(hint);
            if (b.Picture != piNone) button->setIcon(ProgramPicture(b.Picture));
            QAction* item = b.Item ? FindMenuItem(this, b.Item) : nullptr;
            // Buttons without a menu item, such as the lens shapes of ToolbarLensCalc, stop here:
            // they stay enabled and have no command from this loop.
            if (!item) continue;
            // The icon is copied at this moment and does not follow the item later, so the item
            // must have its icon by now.
            if (b.Picture == piNone) button->setIcon(item->icon());
            // The changed signal reports only later changes, so the present state has to be copied
            // once by hand.
            button->setEnabled(item->isEnabled());
            // This is why EnableDesignCommands need not know the toolbars: when it disables
            // MiAutoFocus, the item emits changed and the Auto Focus button turns grey with it.
            connect(item, &QAction::changed, button, [button, item] { button->setEnabled(item->isEnabled()); });
            // The button triggers the item and not the command itself, so both ways run the same
            // handler, and a disabled item runs nothing.
            connect(button, &QAction::triggered, item, &QAction::trigger);
        }
        // Taken before the bar is appended, so it is the bar's own index. The lambda below keeps
        // it by value.
        const int index = static_cast<int>(toolbars_.size());
        // Closed from the window's pop-up menu of the toolbars: its View item follows.
        connect(bar, &QToolBar::visibilityChanged, this, [this, index](bool visible) {
            // ApplyToolbarVisibility shows and hides bars as well, and those changes must not be
            // taken for the user's choice. Otherwise switching off all toolbars through
            // Cfg.ShowToolbar would erase which of them were wanted.
            if (applyingToolbars_) return;
            toolbarShown_[static_cast<size_t>(index)] = visible;
            SetMenuCheckMark(toolbarItems_[static_cast<size_t>(index)], visible);
        });
        toolbars_.push_back(bar);
        toolbarShown_.push_back(def.Place.Visible);
        toolbarPlaces_.push_back(def.Place);
    }
    // The result is used at once, so a toolbar of this name has to stay in the table.
    QToolBar* rmsPlots = findChild<QToolBar*>("ToolbarRMSPlots");
    // With this policy a right click on the bar emits a signal instead of opening the main
    // window's own pop-up menu of toolbars.
    rmsPlots->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point relative to the bar, while popup expects screen coordinates.
    connect(rmsPlots, &QWidget::customContextMenuRequested, this,
            [this, rmsPlots](const QPoint& pos) { popupMenuShowDlg_->popup(rmsPlots->mapToGlobal(pos)); });
    // The menu comes before the layout, because ApplyToolbarLayout sets the check of each
    // toolbar's item and needs toolbarItems_ to be filled.
    BuildToolbarMenu();
    // An empty layout changes no place, so the bars are docked as the table says.
    ApplyToolbarLayout({});
}

void TFrmMain::BuildToolbarMenu()
{
    QMenu* menu = menuBar()->findChild<QMenu*>("MiToolbarMenu");
    // Each item is inserted before this same action, so the items appear in table order above it.
    QAction* before = FindMenuItem(this, "LnToolbar");
    for (size_t i = 0; i < ToolbarTable().size(); ++i) {
        const TToolbarDef& def = ToolbarTable()[i];
        auto* item = new TMenuAction(FromCp1252(def.ViewCaption), menu);
        item->setObjectName(def.ViewItem);
        item->setCheckable(true);
        // The index is kept by value; it selects the same toolbar in all the vectors.
        connect(item, &QAction::triggered, this, [this, i] { ToolbarItemClick(static_cast<int>(i)); });
        menu->insertAction(before, item);
        toolbarItems_.push_back(item);
    }
}

void TFrmMain::ToolbarItemClick(int toolbar)
{
    // A triggered item has already turned its check.
    QAction* item = toolbarItems_[static_cast<size_t>(toolbar)];
    // The state is already right; the call is made for the check picture, which has to follow it
    // under the gradient style.
    SetMenuCheckMark(item, item->isChecked());
    // The choice is kept even while Cfg.ShowToolbar is off. The bar then stays hidden, and appears
    // when the toolbars are applied with that setting on.
    toolbarShown_[static_cast<size_t>(toolbar)] = item->isChecked();
    ApplyToolbarVisibility();
}

void TFrmMain::MiTBShowAllClick()
{
    // Cfg.ShowToolbar is not touched: while it is off, all items become checked but no bar appears
    // yet.
    std::fill(toolbarShown_.begin(), toolbarShown_.end(), true);
    for (QAction* item : toolbarItems_) SetMenuCheckMark(item, true);
    ApplyToolbarVisibility();
}

void TFrmMain::MiSetToolbarClick() { ApplyToolbarVisibility(); }

void TFrmMain::ApplyToolbarVisibility()
{
    // setVisible emits visibilityChanged before it returns, so the flag has to enclose the whole
    // loop. A bar is shown only if both its own entry and Cfg.ShowToolbar say so, and
    // toolbarShown_ itself is not changed here.
    applyingToolbars_ = true;
    for (size_t i = 0; i < toolbars_.size(); ++i) toolbars_[i]->setVisible(toolbarShown_[i] && Cfg.ShowToolbar);
    applyingToolbars_ = false;
}

void TFrmMain::LoadToolbarLayout()
{
    try {
        // The file is read completely before ApplyToolbarLayout starts, so a failed read cannot
        // leave a layout half applied.
        ApplyToolbarLayout(ReadToolbarLayout(GetProgramFolder() + IniFileName));
    } catch (const std::exception& e) {
        // The toolbars keep their places; the settings said it already.
        DebugLog(std::string("Toolbar layout not read: ") + e.what(), 1);
    }
}

void TFrmMain::ApplyToolbarLayout(const TToolbarLayout& layout)
{
    // Bars are matched by name and not by order. A name without a toolbar is ignored, a toolbar
    // without an entry keeps its place, and of two entries with the same name the later one
    // counts.
    for (const auto& [name, place] : layout)
        for (size_t i = 0; i < toolbars_.size(); ++i) {
            if (!SameText(toolbars_[i]->objectName().toStdString(), name)) continue;
            // A dock number out of range is replaced by the dock the bar had. The loop over the
            // docks below would otherwise pass the bar by, and it would be left out of the window
            // after its removal.
            const int dock = place.Dock >= tdTop && place.Dock <= tdBottom ? place.Dock : toolbarPlaces_[i].Dock;
            toolbarPlaces_[i] = {place.Pos, place.Row, dock, place.Visible};
            toolbarShown_[i] = place.Visible;
            break;
        }
    // Each dock gets its toolbars row by row, in the order of their positions.
    for (QToolBar* bar : toolbars_) {
        // The break is found through the bar it precedes, so it has to go while the bar is still
        // in the layout. Breaks left behind would add to those set below.
        if (toolBarBreak(bar)) removeToolBarBreak(bar);
        // Qt also hides a bar that it removes, which is one reason why the visibility has to be
        // applied at the end.
        removeToolBar(bar);
    }
    for (int dock = tdTop; dock <= tdBottom; ++dock) {
        std::vector<size_t> order;
        for (size_t i = 0; i < toolbars_.size(); ++i)
            if (toolbarPlaces_[i].Dock == dock) order.push_back(i);
        // Bars with equal row and position stay in table order. With the design places the bottom
        // dock gets Design Manager (-3), Programs (35), Lens Calculations (224), Mirror Test (396)
        // and Report (480). The positions decide only this order; Qt sets the bars side by side,
        // not at these pixels.
        std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
            const TToolbarPlace &pa = toolbarPlaces_[a], &pb = toolbarPlaces_[b];
            return pa.Row != pb.Row ? pa.Row < pb.Row : pa.Pos < pb.Pos;
        });
        for (size_t k = 0; k < order.size(); ++k) {
            // A break goes in before the first bar of each further row, never before the first bar
            // of the dock. At design time the top dock has one, between Help at the end of row 0
            // and Illumination at the start of row 1. Only a change of row matters, so rows 0 and
            // 3 become two neighbouring lines.
            if (k > 0 && toolbarPlaces_[order[k]].Row != toolbarPlaces_[order[k - 1]].Row)
                addToolBarBreak(Areas[dock]);
            addToolBar(Areas[dock], toolbars_[order[k]]);
        }
    }
    // The checks show the user's choice and not what is on screen: with Cfg.ShowToolbar off an
    // item can be checked while its bar is hidden.
    for (size_t i = 0; i < toolbars_.size(); ++i) SetMenuCheckMark(toolbarItems_[i], toolbarShown_[i]);
    ApplyToolbarVisibility();
}

TToolbarLayout TFrmMain::ToolbarLayout() const
{
    // Rows and positions of the toolbars on screen; a hidden one keeps what
    // it had, a floating one the dock of the toolbar before it.
    std::map<int, std::set<int>> lines;  // dock -> line coordinates
    // Row 0 lies at the window's edge, the others inwards.
    const auto lineOf = [](const QToolBar* bar, int dock) {
        const int line = IsHorizontal(dock) ? bar->y() : bar->x();
        // The set sorts upwards, but at the bottom and right the edge has the largest coordinate.
        // The sign turns this round: bottom bars at y 700 and 670 become -700 and -670, so the one
        // at 700 comes first and is row 0.
        return dock == tdBottom || dock == tdRight ? -line : line;
    };
    // A first pass collects the lines of all bars, because a row number is known only when all
    // lines of its dock are. Bars in the same row share a coordinate and give one entry in the
    // set.
    for (const QToolBar* bar : toolbars_)
        if (bar->isVisible() && !bar->isFloating()) {
            const int dock = DockOfArea(toolBarArea(bar));
            lines[dock].insert(lineOf(bar, dock));
        }
    TToolbarLayout layout;
    int previousDock = tdTop;
    for (size_t i = 0; i < toolbars_.size(); ++i) {
        const QToolBar* bar = toolbars_[i];
        // Starts from the stored place, so whatever is not measured below keeps its old value. For
        // a hidden but docked bar that is row and position; its dock is still asked from the
        // window.
        TToolbarPlace place = toolbarPlaces_[i];
        place.Visible = toolbarShown_[i];
        if (bar->isFloating()) {
            // If the very first bar floats, the top dock is used. Several floating bars in
            // succession all get the dock of the last docked one before them.
            place.Dock = previousDock;
        } else {
            place.Dock = DockOfArea(toolBarArea(bar));
            if (bar->isVisible()) {
                const std::set<int>& rows = lines[place.Dock];
                place.Row = static_cast<int>(std::distance(rows.begin(), rows.find(lineOf(bar, place.Dock))));
                // At the sides the position counts from the upper edge of the central widget, not
                // from that of the window, so the window must have a central widget here.
                place.Pos = IsHorizontal(place.Dock) ? bar->x() : bar->y() - centralWidget()->y();
            }
        }
        previousDock = place.Dock;
        // The object name is the key by which ApplyToolbarLayout finds the bar again.
        layout.emplace_back(bar->objectName().toStdString(), place);
    }
    return layout;
}

void TFrmMain::SaveToolbarLayout()
{
    try {
        // To be called while the main window is still on screen: in a hidden window no bar counts
        // as visible, and the rows and positions stored earlier would be written instead of the
        // present ones. The file is the one LoadToolbarLayout reads.
        WriteToolbarLayout(GetProgramFolder() + IniFileName, ToolbarLayout());
    } catch (const std::exception& e) {
        ShowError(e.what());  // the program still ends
    }
}
