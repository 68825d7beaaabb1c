// Every reference "@<id>" that a form of the program holds has its text in
// the language table: no form shows a raw reference.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>

#include "analysis/aberr/ui/AberrCurveDlgs.h"
#include "analysis/aberr/ui/AberrReportDlgs.h"
#include "analysis/aberr/ui/RayFanDlg.h"
#include "analysis/aberr/ui/ThroughFocusFansDlg.h"
#include "analysis/energy/ui/GeomEEDlg.h"
#include "analysis/energy/ui/GeomMTFDlg.h"
#include "analysis/energy/ui/GeomSurfPSFDlg.h"
#include "analysis/energy/ui/PsfDlgs.h"
#include "analysis/energy/ui/VignettingDlg.h"
#include "analysis/explorer/ui/FrmExplorerDlg.h"
#include "analysis/frame/KeyTable.h"
#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/AnimFocusDlg.h"
#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/frame/ui/KeyPreviewDlg.h"
#include "analysis/frame/ui/VersusPlotDlg.h"
#include "analysis/layout/ui/AnimLayoutDlg.h"
#include "analysis/layout/ui/Opt2DLayoutDlg.h"
#include "analysis/layout/ui/Opt3DLayoutDlg.h"
#include "analysis/layout/ui/Opt3DLayoutWindow.h"
#include "analysis/spot/DetailSD.h"
#include "analysis/spot/SpotVersusDlg.h"
#include "analysis/spot/ui/CombPlotDlg.h"
#include "analysis/spot/ui/DetailSDDlg.h"
#include "analysis/spot/ui/FullFieldSDDlg.h"
#include "analysis/spot/ui/RayDistrDlg.h"
#include "analysis/spot/ui/RayDistrWindow.h"
#include "analysis/spot/ui/SpotTableDlg.h"
#include "analysis/wavefront/ui/WFMapDlgs.h"
#include "analysis/wavefront/ui/WavefrontFanDlg.h"
#include "analysis/wavefront/ui/WavefrontVersusDlg.h"
#include "app/Texts.h"
#include "app/console/ui/FrmZORCompiler.h"
#include "app/dialogs/ui/AFMsgDlg.h"
#include "app/dialogs/ui/InitDlg.h"
#include "app/dialogs/ui/MeritFuncDlg.h"
#include "app/dialogs/ui/RayTraceDlg.h"
#include "app/dialogs/ui/ScaleDialogs.h"
#include "app/dialogs/ui/SpeedDlg.h"
#include "app/editors/ui/DsgWizard.h"
#include "app/editors/ui/FieldsAutoDlg.h"
#include "app/editors/ui/FieldsDlg.h"
#include "app/editors/ui/GeneralDlg.h"
#include "app/editors/ui/NotesDlg.h"
#include "app/optimize/ui/MeritFunction.h"
#include "app/optimize/ui/OperandDlg.h"
#include "app/optimize/ui/OptimizeDlg.h"
#include "app/optimize/ui/ToleranceDlg.h"
#include "app/editors/ui/PickGlassDlg.h"
#include "app/editors/ui/SolveDlg.h"
#include "app/editors/ui/SurfaceDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/editors/ui/UserApertureDlg.h"
#include "app/editors/ui/WLAutoDlg.h"
#include "app/editors/ui/WLListDlg.h"
#include "app/editors/ui/WavelengthsDlg.h"
#include "app/forms/ui/FormBase.h"
#include "app/forms/ui/InterpolateColorsDlg.h"
#include "app/forms/ui/TextViewer.h"
#include "app/forms/ui/TranslateForm.h"
#include "app/tools/ui/Browser.h"
#include "app/tools/ui/DsgExplorer.h"
#include "app/tools/ui/DsgViewer.h"
#include "app/tools/ui/SendEmailDlg.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/AppendDlg.h"
#include "app/ui/CalcDlg.h"
#include "app/ui/ExitDlg.h"
#include "app/ui/FrmMain.h"
#include "catalogs/ui/FrmGlassDlg.h"
#include "catalogs/ui/FrmGlassManager.h"
#include "catalogs/ui/FrmLensCalc.h"
#include "catalogs/ui/FrmLensCatAddDlg.h"
#include "catalogs/ui/FrmLensManager.h"
#include "catalogs/ui/FrmLensSheet.h"
#include "catalogs/ui/FrmLightStripDlg.h"
#include "mirrortest/ui/FrmAnimTestDlg.h"
#include "mirrortest/ui/FrmFoucaultDlg.h"
#include "mirrortest/ui/FrmNullTestDlgs.h"
#include "mirrortest/ui/FrmKnifeEdgeReadingsDlg.h"
#include "mirrortest/ui/FrmMirrorTestDlg.h"
#include "mirrortest/ui/FrmRonchiDlg.h"
#include "mirrortest/ui/FrmSeidelAberrator.h"
#include "mirrortest/ui/FrmWaveAberrator.h"
#include "report/ui/FrmNoticeDlg.h"
#include "report/ui/FrmPDFReport.h"
#include "report/ui/FrmReportDlg.h"
#include "report/ui/PDFViewer.h"
#include "report/ui/PrintPreview.h"
#include "teldesign/DoubletDsg.h"
#include "teldesign/OneMirrorDsg.h"
#include "teldesign/ui/FrmDesigner.h"
#include "teldesign/ui/FrmGraphViewer.h"
#include "teldesign/ui/FrmLensDsg.h"
#include "teldesign/ui/FrmOptSchema.h"
#include "teldesign/ui/FrmSchmidtCamera.h"
#include "teldesign/ui/FrmSchmidtCassegr.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "app/ui/MsgDlg.h"
#include "app/forms/ui/OverwriteDlg.h"
#include "app/ui/Splash.h"
#include "config/ui/ConfigDlg.h"
#include "core/DsgDataObj.h"
#include "support/TestData.h"

namespace {

// The main window's design, as a new design has it (dialogs edit its surface 1).
TDsgDataObj& DefaultDesign(QWidget* main)
{
    // The cast is unchecked, so this may be called with the TFrmMain itself and nothing else. The
    // first entry of ProgramForms gets a null pointer, which is why it must not use this helper.
    TDsgDataObj& design = static_cast<TFrmMain*>(main)->CurrentDesign();
    // A design with 0, 1 or 2 surfaces is replaced by the default one, and one with 3 or more is
    // kept. Surface 1 then exists for the dialogs that are given that index, and repeated calls
    // hand out the same design, with whatever an earlier form has changed in it.
    if (design.GetSurfaceCount() < 3) design.NewDefault();
    // The forms get the main window's own design and no copy, so the reference holds no longer
    // than the main window lives.
    return design;
}

// The forms the program can create, each made as the program makes it (the
// main window first; it owns the others). A new form class goes here: the
// test below fails for a form class of src/ that is missing.
struct TFormEntry {
    // The name that the form's Qt meta-object reports. A class template cannot carry Q_OBJECT, so
    // a form made from one reports its nearest base class that does, and that name belongs here.
    const char* ClassName;
    // Gets the main window, or null for the first entry, and returns a form made with new. The
    // test below takes ownership of it, even where the main window is also its Qt parent.
    std::function<QWidget*(QWidget* mainForm)> Create;
};

// A class may stand here more than once when its constructor argument changes what the form shows,
// as TFrmAberrCurveDlg does. Each entry is created and scanned by itself, while the check for
// missing classes puts the names in a set, where duplicates fall together.
const TFormEntry ProgramForms[] = {
    {"TFrmMain", [](QWidget*) { return new TFrmMain(); }},
    {"TFrmSplash", [](QWidget*) { return new TFrmSplash(); }},
    {"TFrmAboutDlg", [](QWidget* main) { return new TFrmAboutDlg(main); }},
    {"TFrmAppendDlg", [](QWidget* main) { return new TFrmAppendDlg(5, main); }},
    {"TFrmCalcDlg", [](QWidget* main) { return new TFrmCalcDlg(main); }},
    {"TFrmExitDlg", [](QWidget* main) { return new TFrmExitDlg(main); }},
    {"TFrmMsgDlg", [](QWidget* main) { return new TFrmMsgDlg({TMsgBoxKind::YesNoCancel, "", "Text"}, main); }},
    {"TFrmOverwriteDlg", [](QWidget* main) { return new TFrmOverwriteDlg(main); }},
    {"TFrmOverwriteExDlg", [](QWidget* main) { return new TFrmOverwriteExDlg(main); }},
    {"TFrmBase", [](QWidget*) { return CreateBaseForm<TFrmBase>(); }},
    {"TFrmTextViewer", [](QWidget*) { return ShowTextViewer("Log List", "text"); }},
    {"TFrmDsgViewer", [](QWidget* main) { return new TFrmDsgViewer(main); }},
    {"TFrmSendEmailDlg", [](QWidget* main) { return new TFrmSendEmailDlg(main); }},
    {"TFrmBrowser", [](QWidget*) { return ShowBrowser(""); }},
    {"TFrmZORCompiler", [](QWidget* main) { return new TFrmZORCompiler(main); }},
    {"TFrmDsgExplorer", [](QWidget*) { return ShowDesignExplorer(); }},
    {"TFrmConfigDlg", [](QWidget* main) { return new TFrmConfigDlg(main); }},
    {"TFrmInterpolateColorsDlg", [](QWidget* main) { return new TFrmInterpolateColorsDlg(main); }},
    {"TFrmSurfaces", [](QWidget* main) { return CreateBaseForm<TFrmSurfaces>(main); }},
    {"TFrmSolveDlg", [](QWidget* main) { return new TFrmSolveDlg(DefaultDesign(main), 1, 1, 0, main); }},
    {"TFrmSurfaceDlg", [](QWidget* main) { return new TFrmSurfaceDlg(DefaultDesign(main), 1, main); }},
    {"TFrmUserApertureDlg",
     [](QWidget* main) { return new TFrmUserApertureDlg("User Aperture Settings", {"1 0.5 0.5"}, main); }},
    {"TFrmPickGlassDlg", [](QWidget* main) { return new TFrmPickGlassDlg(main); }},
    {"TFrmFieldsDlg", [](QWidget* main) { return new TFrmFieldsDlg(DefaultDesign(main), main); }},
    {"TFrmFieldsAutoDlg", [](QWidget* main) { return new TFrmFieldsAutoDlg(0, FieldsAutoPreset(0, 4), main); }},
    {"TFrmWavelengthsDlg", [](QWidget* main) { return new TFrmWavelengthsDlg(DefaultDesign(main), main); }},
    {"TFrmWLAutoDlg", [](QWidget* main) { return new TFrmWLAutoDlg(TWavelengthsAutoSettings{}, main); }},
    {"TFrmWLListDlg", [](QWidget* main) { return new TFrmWLListDlg(main); }},
    {"TFrmGeneralDlg", [](QWidget* main) { return new TFrmGeneralDlg(main); }},
    {"TFrmNotesDlg", [](QWidget* main) { return new TFrmNotesDlg(main); }},
    {"TFrmDsgWizardDlg", [](QWidget* main) { return new TFrmDsgWizardDlg(main); }},
    {"TFrmAnalysis",
     [](QWidget* main) {
         // The returned reference is dropped, as this constructor is not handed a design. The call
         // is made for its side effect: the main window's design has its surfaces before the form
         // is built.
         DefaultDesign(main);
         // Both members are function addresses, one for making the window and one for its dialog.
         // Naming them here runs neither.
         return new TFrmAnalysis({&MakeAnalysisWindow<TDetailSD>, &ExecuteDetailSDDlg}, main);
     }},
    {"TFrmDetailSDDlg", [](QWidget* main) { return new TFrmDetailSDDlg(DefaultDesign(main), main); }},
    {"TFrmOpt2DLayoutDlg", [](QWidget* main) { return new TFrmOpt2DLayoutDlg(DefaultDesign(main), main); }},
    {"TFrmOpt3DLayoutDlg",
     [](QWidget* main) {
         // Called for its side effect, as in the TFrmAnalysis entry. The order matters: the design
         // has to be filled before the constructor runs.
         DefaultDesign(main);
         return new TFrmOpt3DLayoutDlg(main);
     }},
    {"TFrmAnimLayoutDlg", [](QWidget* main) { return new TFrmAnimLayoutDlg(5, main); }},
    {"TFrmOpt3DLayout",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmOpt3DLayout(main);
     }},
    {"TFrmRayDistr",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmRayDistr(main);
     }},
    {"TFrmRayDistrDlg", [](QWidget* main) { return new TFrmRayDistrDlg(main); }},
    {"TFrmKeyPreviewDlg",
     [](QWidget* main) { return new TFrmKeyPreviewDlg(BuildKeyTable(WindowDescriptorOf("TFrmDetailSD").Keys), main); }},
    {"TFrmAnimFocusDlg", [](QWidget* main) { return new TFrmAnimFocusDlg(main); }},
    {"TFrmFansRADlg", [](QWidget* main) { return new TFrmFansRADlg(DefaultDesign(main), main); }},
    {"TFrmFansWFDlg", [](QWidget* main) { return new TFrmFansWFDlg(DefaultDesign(main), main); }},
    {"TFrmThroughFocusFansDlg",
     [](QWidget* main) {
         // One instance of the template is created here, and its meta-object answers with the name
         // listed in this entry. The template's own name, TFrmThroughFocusDlg, is therefore in
         // FormFrames, or the source scan would report it as missing.
         return new TFrmThroughFocusDlg<TTangRADlg>("FrmTangRADlg", "TFrmTangRA", true, DefaultDesign(main), main);
     }},
    {"TFrmWavefrontVersusDlg",
     [](QWidget* main) {
         // The same pattern as for the through-focus form: the entry has the name that the
         // meta-object reports, and the template's name TFrmWavefrontVersus is in FormFrames.
         return new TFrmWavefrontVersus<TWFvsFieldDlg>("FrmWFvsFieldDlg", "TFrmWFvsField", TVersusAxis::Field,
                                                       DefaultDesign(main), main);
     }},
    {"TFrmExplorerDlg", [](QWidget* main) { return new TFrmExplorerDlg(main); }},
    {"TFrmSpotTableDlg", [](QWidget* main) { return new TFrmSpotTableDlg(DefaultDesign(main), true, main); }},
    {"TFrmCombPlotDlg", [](QWidget* main) { return new TFrmCombPlotDlg(DefaultDesign(main), main); }},
    {"TFrmFullFieldSDDlg",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmFullFieldSDDlg(main);
     }},
    {"TFrmVersusPlotDlg",
     [](QWidget* main) {
         // Static, because the form lives on after this lambda has returned. The layout stays
         // valid whether the form copies it or keeps a reference to it.
         static const TVersusDlgLayout layout{"FrmSSvsFocusDlg", "Spot Size vs. Focus Settings", "", 400, 230, {}, {}};
         // The settings object is handed over with its ownership, but it is built on the main
         // window's design, so the form must go before the main window does.
         return new TFrmVersusPlotDlg(std::make_unique<TSSvsFocusDlg>(DefaultDesign(main)), layout, main);
     }},
    {"TFrmVignettingDlg", [](QWidget* main) { return new TFrmVignettingDlg(main); }},
    {"TFrmGeomEEDlg", [](QWidget* main) { return new TFrmGeomEEDlg(main); }},
    {"TFrmGeomSurfPSFDlg", [](QWidget* main) { return new TFrmGeomSurfPSFDlg(main); }},
    {"TFrmGeomMTFDlg", [](QWidget* main) { return new TFrmGeomMTFDlg(true, main); }},
    {"TFrmMeritFuncDlg", [](QWidget* main) { return new TFrmMeritFuncDlg("", main); }},
    {"TFrmMeritFunction", [](QWidget* main) { return CreateBaseForm<TFrmMeritFunction>(main); }},
    {"TFrmOperandDlg",
     [](QWidget* main) {
         TMeritFuncObj& merit = DefaultDesign(main).MeritFunc;
         // The dialog is opened on operand 0, which has to exist. An empty merit function gets one
         // default operand first, and one that already has operands is left as it is.
         if (merit.Count() == 0) merit.Add(std::make_unique<TOperandObj>());
         return new TFrmOperandDlg(merit, 0, main);
     }},
    {"TFrmOptimizeDlg",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmOptimizeDlg(main);
     }},
    {"TFrmToleranceDlg",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmToleranceDlg(main);
     }},
    {"TFrmWFMapDlg",
     [](QWidget* main) {
         // As with the versus plot, the settings object passes into the form's ownership, while
         // the design it is built on stays with the main window.
         return new TFrmWFMapDlg("TFrmCombWF", std::make_unique<TCombWFDlg>(DefaultDesign(main)), main);
     }},
    {"TFrmSurfaceWFDlg", [](QWidget* main) { return new TFrmSurfaceWFDlg(DefaultDesign(main), main); }},
    {"TFrmPsfDlg",
     [](QWidget* main) {
         return new TFrmPsfDlg({"TFrmMultiPSF"}, std::make_unique<TMultiPSFDlg>(DefaultDesign(main)), main);
     }},
    {"TFrmAFMsgDlg", [](QWidget* main) { return new TFrmAFMsgDlg(*static_cast<TFrmMain*>(main), main); }},
    {"TFrmMakeFocalDlg", [](QWidget* main) { return new TFrmMakeFocalDlg(*static_cast<TFrmMain*>(main), main); }},
    {"TFrmScaleSystemDlg", [](QWidget* main) { return new TFrmScaleSystemDlg(*static_cast<TFrmMain*>(main), main); }},
    {"TFrmSpeedDlg", [](QWidget* main) { return new TFrmSpeedDlg(*static_cast<TFrmMain*>(main), main); }},
    {"TFrmRayTraceDlg", [](QWidget* main) { return new TFrmRayTraceDlg(main); }},
    {"TFrmInitDlg", [](QWidget* main) { return new TFrmInitDlg(main); }},
    {"TFrmAberrCurveDlg",
     [](QWidget* main) {
         // This entry and the next make the same class with different form descriptions, ComaForm
         // and ChrAberrForm, so the texts of both are scanned.
         DefaultDesign(main);
         return new TFrmAberrCurveDlg(ComaForm, main);
     }},
    {"TFrmAberrCurveDlg",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmAberrCurveDlg(ChrAberrForm, main);
     }},
    {"TFrmSTOCDlg",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmSTOCDlg(main);
     }},
    {"TFrmAberrCalcDlg",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmAberrCalcDlg(main);
     }},
    {"TFrmDesigner", [](QWidget* main) { return new TFrmDesigner(OneMirrorKind(), main); }},
    {"TFrmLensDsg", [](QWidget* main) { return new TFrmLensDsg(DoubletLenses(), main); }},
    {"TFrmTelDsgDlg", [](QWidget* main) { return new TFrmTelDsgDlg(main); }},
    {"TFrmOptSchema", [](QWidget* main) { return new TFrmOptSchema(1, main); }},
    {"TFrmSchmidtCamera", [](QWidget* main) { return new TFrmSchmidtCamera(main); }},
    {"TFrmSchmidtCassegr", [](QWidget* main) { return new TFrmSchmidtCassegr(main); }},
    {"TFrmGraphViewer", [](QWidget* main) { return new TFrmGraphViewer("Graph Viewer", "", main); }},
    {"TFrmFoucaultDlg", [](QWidget* main) { return new TFrmFoucaultDlg(main); }},
    {"TFrmRonchiDlg", [](QWidget* main) { return new TFrmRonchiDlg(main); }},
    {"TFrmAnimFoucaultDlg", [](QWidget* main) { return new TFrmAnimFoucaultDlg(main); }},
    {"TFrmAnimRonchiDlg", [](QWidget* main) { return new TFrmAnimRonchiDlg(main); }},
    {"TFrmMosbyDlg", [](QWidget* main) { return new TFrmMosbyDlg(main); }},
    {"TFrmTerebizhDlg", [](QWidget* main) { return new TFrmTerebizhDlg(main); }},
    {"TFrmMirrorTestDlg", [](QWidget* main) { return new TFrmMirrorTestDlg(main); }},
    {"TFrmKnifeEdgeReadingsDlg",
     [](QWidget* main) { return new TFrmKnifeEdgeReadingsDlg(ReductionSettingsOf(TReduction::MilliesLacroix), main); }},
    {"TFrmWaveAberrator", [](QWidget* main) { return new TFrmWaveAberrator(main); }},
    {"TFrmSeidelAberrator", [](QWidget* main) { return new TFrmSeidelAberrator(main); }},
    {"TFrmLensCalc", [](QWidget* main) { return new TFrmLensCalc(main); }},
    {"TFrmLensManager", [](QWidget* main) { return new TFrmLensManager(main); }},
    {"TFrmLensCatAddDlg", [](QWidget* main) { return new TFrmLensCatAddDlg(TDsgDataObj(), false, true, main); }},
    {"TFrmLensSheet", [](QWidget* main) { return new TFrmLensSheet(main); }},
    {"TFrmGlassManager", [](QWidget* main) { return new TFrmGlassManager(main); }},
    {"TFrmGlassDlg", [](QWidget* main) { return new TFrmGlassDlg(false, TGLSDataObj(), main); }},
    {"TFrmSpectrumDlg", [](QWidget* main) { return new TFrmSpectrumDlg(main); }},
    {"TFrmAberratorExpDlg",
     [](QWidget* main) {
         DefaultDesign(main);
         return new TFrmAberratorExpDlg(main);
     }},
    {"TFrmPrintPreview", [](QWidget* main) { return new TFrmPrintPreview(main); }},
    {"TFrmPDFViewer", [](QWidget* main) { return new TFrmPDFViewer(main); }},
    {"TFrmPDFReport", [](QWidget* main) { return new TFrmPDFReport(main); }},
    {"TFrmReportDlg", [](QWidget* main) { return new TFrmReportDlg(main); }},
    {"TFrmNoticeDlg", [](QWidget* main) { return new TFrmNoticeDlg({"notice"}, main); }},
};

// Classes named like forms that are the frames of other forms, never made
// alone, and the templates of forms that go by their frame's class name.
const std::set<std::string> FormFrames = {"TFrmOverwriteFrame", "TFrmDesignScaleDlg", "TFrmFanPairDlg",
                                          "TFrmThroughFocusDlg", "TFrmWavefrontVersus", "TFrmSchmidtPlate",
                                          "TFrmSimulatedTestDlg", "TFrmAnimTestDlg"};

// Reads the whole file in one go for the regular expressions below. A file that cannot be opened
// gives an empty string, not an exception.
std::string ReadText(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are, line ends included. The patterns cope with that,
    // since \s also matches a carriage return.
    std::ifstream f(path, std::ios::binary);
    // The braces pick the string constructor that takes two iterators; the default-constructed one
    // marks the end of the stream.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The source files of src/, or of its widget folders only.
std::vector<std::filesystem::path> SourceFiles(bool widgetsOnly)
{
    // Paths are gathered in the order the directory iterator gives, which the standard leaves
    // open. Callers must not depend on it.
    std::vector<std::filesystem::path> files;
    // The folder name is joined by plain concatenation, so SourceTreeDir() has to end with a
    // separator. If src does not exist, the iterator throws and the calling test fails, instead of
    // passing on an empty list.
    for (const auto& e : std::filesystem::recursive_directory_iterator(SourceTreeDir() + "src")) {
        // The extension includes its dot, and the comparison below is case-sensitive:
        // "FrmMain.cpp" gives ".cpp" and is kept, while a name ending in ".hpp" or ".H" is left
        // out.
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        // Looks at the direct parent folder alone. src/app/ui/FrmMain.h has the parent "ui" and is
        // kept; src/app/Texts.h has "app" and is skipped, as would be a file in a subfolder of ui.
        if (widgetsOnly && e.path().parent_path().filename() != "ui") continue;
        files.push_back(e.path());
    }
    return files;
}

// Creates every entry of ProgramForms in table order, translates it and looks through its texts
// for a reference that is still there. All forms stay alive until the end, because the first of
// them, the main window, is passed to the creation of the later ones.
TEST(FormTextsTest, NoFormKeepsAReferenceAfterItsTranslation)
{
    // Anchored at the start and asking for one digit: "@120" counts as a reference, while "@name"
    // or "a@1" does not.
    const QRegularExpression reference("^@[0-9]");
    // Declared before the vector on purpose. If an ASSERT leaves the test early, locals are
    // destroyed in reverse order, so the other forms go first and the main window, their parent,
    // last.
    std::unique_ptr<QWidget> main;
    std::vector<std::unique_ptr<QWidget>> others;
    for (const TFormEntry& entry : ProgramForms) {
        // On the first pass main is still empty and the entry gets null. From the second pass on,
        // it gets the finished main window.
        QWidget* form = entry.Create(main.get());
        // Ties the name in the table to the class really created. The list test below goes by
        // these names alone, so an entry with a wrong name would otherwise hide a form that is
        // never made.
        ASSERT_STREQ(form->metaObject()->className(), entry.ClassName);
        // The first form becomes the main window, whatever its class, so TFrmMain has to stay at
        // the head of the table.
        if (!main)
            main.reset(form);
        else
            others.emplace_back(form);
        // A form may hold references until this point. The scan makes sense only after the
        // translation has replaced them.
        TranslateForm(form, true);
        // The form itself is put in front of the list of its components, so that its own texts are
        // checked along with theirs.
        QList<QObject*> components = FormComponents(form);
        components.prepend(form);
        for (QObject* c : components)
            VisitComponentTexts(c, [&](const QString& text, const TTextSetter&) {
                // An EXPECT, so the scan goes on after a failure and one run names all the
                // references left, each with its class, component and text.
                EXPECT_FALSE(reference.match(text).hasMatch())
                    << entry.ClassName << " " << c->objectName().toStdString() << ": " << text.toStdString();
            });
    }
    // The forms have two owners, this vector and their Qt parent. Deleting a child first takes it
    // off its parent's list, so it is freed once. Were the main window deleted first, it would
    // delete its children and leave dangling pointers in the vector.
    others.clear();
}

// Searches the sources for class definitions and compares them with the table, so that a new form
// cannot be forgotten in the translation test above.
TEST(FormListTest, EveryFormClassOfTheProgramIsListed)
{
    // Starts with the frames and templates, which the scan finds as well but which have no entry
    // of their own.
    std::set<std::string> listed = FormFrames;
    for (const TFormEntry& entry : ProgramForms) listed.insert(entry.ClassName);
    // The colon of the base class list is required. "class TFrmX : public QDialog" and "class
    // TFrmX final : public QDialog" match and give TFrmX, while the forward declaration "class
    // TFrmX;" does not. A class without a base is not seen.
    const std::regex formClass(R"(\bclass\s+(TFrm\w+)\s*(final\s*)?:)");
    // Limited to the ui folders, so a form class has to be defined in one of them to be noticed
    // here.
    for (const auto& file : SourceFiles(true)) {
        // Kept in a named variable because the regex iterator points into the string. The text has
        // to live as long as the loop over its matches.
        const std::string text = ReadText(file);
        for (std::sregex_iterator it(text.begin(), text.end(), formClass), end; it != end; ++it)
            EXPECT_TRUE(listed.count((*it)[1])) << (*it)[1] << " of " << file.string()
                                               << " is missing from ProgramForms in this test";
    }
}

// Works on the source text, without creating a form, and so reaches references on paths that the
// translation test does not run.
TEST(FormListTest, EveryReferenceInTheSourcesHasAnEnglishText)
{
    // References set by code after a form's translation, or in forms of
    // their own: each id the sources name has its text.
    const std::regex reference("\"@([0-9]+)");
    // Takes in all of src/, as references also occur outside the widget folders.
    for (const auto& file : SourceFiles(false)) {
        const std::string text = ReadText(file);
        for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
            // The pattern wants the @ right after a quotation mark and captures the digits: "@120"
            // and "@120 mm" both give 120, but "see @120" is passed over. Only digits reach stoi,
            // so it can fail on nothing but a number too large for an int; it then throws, and the
            // test fails.
            const int id = std::stoi((*it)[1]);
            // An id with an empty text fails just like an unknown one. The scan continues after a
            // failure, and an id used in several places is reported for each of them.
            EXPECT_FALSE(GetTableText(id).empty()) << "@" << id << " of " << file.string()
                                                   << " has no text in src/app/texts/STRINGS.txt";
        }
    }
}

}  // namespace
