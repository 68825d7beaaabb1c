// The main window's command table: every item of its menu bar and pop-up
// menus with its component name, caption, shortcut, picture, handler, hint
// and help topic, as data. The menus are built from it, and the selection
// dialogs and toolbar buttons run its handlers.
#include <QMenu>
#include <QMenuBar>
#include <cstring>

#include "analysis/aberr/ui/AberrCurveDlgs.h"
#include "analysis/aberr/ui/AberrReportCommands.h"
#include "analysis/aberr/ui/AberrWindows.h"
#include "analysis/aberr/ui/RayFanDlg.h"
#include "analysis/aberr/ui/RayFanWindow.h"
#include "analysis/aberr/ui/ThroughFocusFansDlg.h"
#include "analysis/aberr/ui/ThroughFocusRAWindow.h"
#include "analysis/energy/ui/EnergyWindows.h"
#include "analysis/energy/ui/GeomEEDlg.h"
#include "analysis/energy/ui/GeomMTFDlg.h"
#include "analysis/energy/ui/GeomSurfPSFDlg.h"
#include "analysis/energy/ui/PsfDlgs.h"
#include "analysis/energy/ui/PsfWindows.h"
#include "analysis/energy/ui/VignettingDlg.h"
#include "analysis/layout/ui/Opt2DLayoutDlg.h"
#include "analysis/layout/ui/Opt2DLayoutWindow.h"
#include "analysis/spot/ui/DetailSDDlg.h"
#include "analysis/spot/ui/CombPlotDlg.h"
#include "analysis/spot/ui/DetailSDWindow.h"
#include "analysis/spot/ui/FullFieldSDDlg.h"
#include "analysis/spot/ui/RayDistrDlg.h"
#include "analysis/spot/ui/RayDistrWindow.h"
#include "analysis/spot/ui/SpotTableDlg.h"
#include "analysis/spot/ui/SpotVersusDlg.h"
#include "analysis/spot/ui/SpotWindows.h"
#include "analysis/wavefront/ui/ThroughFocusWFDlg.h"
#include "analysis/wavefront/ui/ThroughFocusWFWindow.h"
#include "analysis/wavefront/ui/WFMapDlgs.h"
#include "analysis/wavefront/ui/WavefrontFanDlg.h"
#include "analysis/wavefront/ui/WavefrontFanWindow.h"
#include "analysis/wavefront/ui/WavefrontMapWindows.h"
#include "analysis/wavefront/ui/WavefrontVersusDlg.h"
#include "analysis/wavefront/ui/WavefrontVersusWindow.h"
#include "app/PictureList.h"
#include "app/console/ui/FrmZORCompiler.h"
#include "app/dialogs/ui/InitDlg.h"
#include "app/dialogs/ui/ScaleDialogs.h"
#include "app/dialogs/ui/SpeedDlg.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/MenuUtils.h"
#include "app/optimize/ui/MeritFunction.h"
#include "app/tools/ExternalPrograms.h"
#include "app/ui/FrmMain.h"
#include "base/Messages.h"
#include "catalogs/ui/FrmGlassManager.h"
#include "catalogs/ui/FrmLensCalc.h"
#include "catalogs/ui/FrmLensManager.h"
#include "catalogs/ui/FrmLightStripDlg.h"
#include "mirrortest/ui/FrmFoucaultDlg.h"
#include "mirrortest/ui/FrmNullTestDlgs.h"
#include "mirrortest/ui/FrmKnifeEdgeReadingsDlg.h"
#include "mirrortest/ui/FrmMirrorTestDlg.h"
#include "mirrortest/ui/FrmRonchiDlg.h"
#include "mirrortest/ui/FrmSeidelAberrator.h"
#include "mirrortest/ui/FrmWaveAberrator.h"
#include "mirrortest/ui/MirrorTestWindows.h"
#include "mirrortest/ui/ReductionWindows.h"
#include "report/ui/FrmPDFReport.h"
#include "report/ui/SystemSummaryWindow.h"
#include "teldesign/TwoMirrorDsg.h"
#include "teldesign/ui/FrmDesigner.h"
#include "teldesign/ui/FrmLensDsg.h"
#include "teldesign/ui/FrmSchmidtCamera.h"
#include "teldesign/ui/FrmSchmidtCassegr.h"
#include "teldesign/ui/FrmTelDsgDlg.h"

// Turns constant row tables into the menu bar and the pop-up menus, and runs main menu commands by
// name. MenuDefsOf pairs a table's rows with this window, BuildMenuBar or PopupMenu makes the
// items, and later code finds them again by their names, which therefore act as keys. The
// telescope and mirror test tables map a selection number to such a name, and RunMenuHandler calls
// the handler of that row in MainMenuTable. BuildMenus has to run before the recent files are
// listed or the debug choice changes, because both work on menus it creates.
template <int Kind>
void TFrmMain::MiTIProgramClick()
{
    // The program kind is a template argument because a table row holds a handler that is called
    // without arguments. MiTIProgramClick<ekZEMAX> and MiTIProgramClick<ekOSLO> are thus two
    // separate functions, each with its kind fixed at compile time, and a further program needs
    // only another row in PopupMenuTITable with its own constant.
    RunExternalProgram(Kind, true);
}

namespace {

using TRow = TMenuRow<TFrmMain>;
using M = TFrmMain;

// The window of the command is not built yet.
constexpr auto Unfinished = &M::ShowUnfinished;
// The program offers the command without an analysis behind it, for good.
constexpr auto Undeveloped = &M::ShowUnfinished;

// A plain function without parameters or result, so that its address can stand as the template
// argument of RunWindow in the MiPDFCreate row. A direct call may fill in default arguments or
// drop a result, which a function pointer cannot do.
void OpenPDFReport() { ShowPDFReport(); }

// A two-mirror command designs its own type: the designer follows the type
// code, so the command sets it first.
template <int Code>
void ShowTwoMirrorOfType()
{
    // The type travels through shared state and not as an argument, so each choice replaces the
    // code that was there before. The value stored is the template argument of the menu row, not
    // the number given to DispatchTelescopeDesign: selection 3 leads to the row MiGregorian, and
    // that row stores telGregorian.
    Globals.TelDsgType = Code;
    // Five rows share this one entry function: Cassegrain, Gregorian, Dall-Kirham,
    // Pressmann-Camichel and Ritchey-Chretien. They differ only in the code stored just before, so
    // calling ShowTwoMirrorDsg ahead of the assignment would open the designer with the type of an
    // earlier command.
    ShowTwoMirrorDsg();
}

// The File menu holds 13 fixed items; the recent files follow them.
const TRow MainMenuTable[] = {
    {0, "MiFile", "&File"},
    {1, "MiNew", "&New...", "", piNew, &M::MiNewClick, "Create a new design", 1000},
    {1, "MiOpen", "&Open...", "F3", piOpen, &M::MiOpenClick, "Open a design file", 1010},
    {1, "MiAppend", "&Append...", "F4", piAppend, &M::MiAppendClick, "Insert the surfaces of another design", 1020},
    {1, "MiSave", "&Save", "F2", piSave, &M::MiSaveClick, "Save the design", 1030},
    {1, "MiSaveAs", "Save &As...", "", piSaveAs, &M::MiSaveAsClick, "Save the design under another name", 1040},
    {1, "MiClose", "Close", "", piNone, &M::MiCloseClick, "Close the design"},
    {1, "LnFile1", "-"},
    {1, "MiImport", "Import...", "Alt+F3", piImport, &M::MiImportClick, "Read a design of another optical program", 1050},
    {1, "MiExport", "E&xport...", "Alt+F2", piExport, &M::MiExportClick, "Write the design for another optical program", 1060},
    {1, "MiExportAll", "Export Al&l", "", piExportAll, &M::MiExportAllClick, "Write the design in every exchange format"},
    {1, "LnFile2", "-"},
    {1, "MiExit", "&Exit...", "Alt+X", piExit, &M::MiExitClick, "Close VIRON", 1070},
    {1, "N1", "-"},

    {0, "MiEdit", "&Edit"},
    {1, "MiDsgWizard", "Design &Wizard...", "Alt+F4", piDsgWizard, &M::MiDsgWizardClick, "Create a design step by step", 2000},
    {1, "MiDsgManager", "Design &Viewer", "Alt+F5", piDsgViewer, &M::MiDsgManagerClick, "Show the design in every file format", 2010},
    {1, "MiDsgCatalog", "Design &Catalog...", "Alt+F6", piDsgCatalog, &M::MiDsgCatalogClick, "Add the design to a design catalog", 2020},
    {1, "MiDsgExplorer", "Design E&xplorer", "Alt+F7", piDsgExplorer, &M::MiDsgExplorerClick, "Browse the design files", 2030},
    {1, "LnEdit1", "-"},
    {1, "MiGeneral", "&General...", "Alt+G", piGeneral, &M::MiGeneralClick, "Edit the general data of the design", 2040},
    {1, "MiFields", "&Fields...", "Alt+L", piFields, &M::MiFieldsClick, "Edit the fields", 2050},
    {1, "MiWavelengths", "&Wavelengths...", "Alt+W", piWavelengths, &M::MiWavelengthsClick, "Edit the wavelengths", 2060},
    {1, "MiSurfaces", "&Surfaces...", "Alt+S", piSurfaces, &M::MiSurfacesClick, "Edit the surfaces", 2070},
    {1, "MiMeritFunc", "&Merit Function...", "Alt+M", piMeritFunc, &M::RunWindow<ShowMeritFunctionEditor>, "Edit the merit function", 2080},
    {1, "LnEdit2", "-"},
    {1, "MiRayDistr", "Ray &Distribution...", "Alt+D", piNone, &M::RunDialog<ExecuteRayDistrDlg>, "Set the rays traced through the pupil", 2090},
    {1, "MiRayPattern", "Ray &Pattern...", "Alt+P", piRayPattern, &M::RunWindow<ShowRayDistr>, "Show the rays traced through the pupil", 2100},
    {1, "MiInit", "&Initialize...", "Alt+I", piNone, &M::RunDialog<ExecuteInitDlg>, "Initial settings of the analyses", 2110, mfHidden},
    {1, "LnEdit3", "-"},
    {1, "MiRestoreDsg", "&Restore Design", "Alt+F10", piRestore, &M::MiRestoreDsgClick, "Read the design file again", 2120},

    {0, "MiAnalysis", "&Analysis"},
    {1, "MiLayout", "Optical Layout"},
    {2, "MiOpt2DLayout", "&2D Layout...", "Ctrl+2", piLayout2D, &M::RunDesignAnalysis<ExecuteOpt2DLayoutDlg, ShowOpt2DLayout>, "Optical 2D layout", 4200},
    {2, "MiOpt3DLayout", "&3D Layout...", "Ctrl+3", piLayout3D, Undeveloped, "Optical 3D layout", 4210},
    {2, "MiElementDrawing", "&Element Drawing...", "Ctrl+1", piElementDrawing, Undeveloped, "Drawing of a lens element", 3000},
    {1, "MiCalculations", "&Calculations"},
    {2, "MiSeidelAberr", "&Seidel Aberrations...", "", piSeidel, Undeveloped, "Seidel aberration sums", 3010},
    {2, "MiZernikeAberr", "&Zernike Aberrations", "", piZernike, Undeveloped, "Zernike coefficients of the wavefront", 3020},
    {2, "MiRayAberr", "&Ray    Aberrations...", "", piAberrTable, &M::RunWindow<ShowRayAberrations>, "Table of the ray aberrations", 3030},
    {2, "MiWaveAberr", "&Wave Aberrations...", "", piAberrTable, &M::RunWindow<ShowWaveAberrations>, "Table of the wave aberrations", 3040},
    {2, "MiAberratorExp", "&Export  to Aberrator...", "", piAberratorExp, &M::RunWindow<ExportToAberrator>, "OPD grid files for an aberration simulator", 3050},
    {1, "MiAberrations", "&Aberrations"},
    {2, "MiSphAberr", "&Spherical...", "", piSphAberr, &M::RunDesignAnalysis<ExecuteSphAberrDlg, ShowSphAberr>, "Longitudinal spherical aberration", 3060},
    {2, "MiComa", "&Coma...", "", piComa, &M::RunDesignAnalysis<ExecuteComaDlg, ShowComa>, "Meridional coma", 3070},
    {2, "MiAstigmFC", "&Astigmatism/Field Curv...", "", piAstigmFC, &M::RunDesignAnalysis<ExecuteAstigmFCDlg, ShowAstigmFC>, "Astigmatism and field curvature", 3080},
    {2, "MiDistortion", "&Distortion...", "", piDistortion, &M::RunDesignAnalysis<ExecuteDistortionDlg, ShowDistortion>, "Distortion", 3090},
    {2, "MiChrAberr", "C&hromatic...", "", piChrAberr, &M::RunDesignAnalysis<ExecuteChrAberrDlg, ShowChrAberr>, "Longitudinal chromatic aberration", 3100},
    {2, "MiLateralColor", "&Lateral Color...", "", piNone, Undeveloped, "Lateral colour", 3110, mfHidden},
    {2, "MiSphChrAberr", "Sphe&rochromatism...", "", piSphChrAberr, &M::RunDesignAnalysis<ExecuteSphChrAberrDlg, ShowSphChrAberr>, "Spherochromatic aberration", 3120},
    {1, "MiSpotDiagrams", "&Spot Diagrams"},
    {2, "MiMultiSD", "Through &Focus Spot Diagram...", "Ctrl+F", piMultiSD, &M::RunDesignAnalysis<ExecuteMultiSDDlg, ShowMultiSD>, "Spot diagrams through focus", 3130},
    {2, "MiDetailSD", "&Detail Spot Diagram...", "Ctrl+D", piSpotDiagram, &M::RunDesignAnalysis<ExecuteDetailSDDlg, ShowDetailSD>, "Spot diagram of one field and wavelength", 3140},
    {2, "MiMatrixSD", "Matri&x Spot Diagram...", "Ctrl+X", piMatrixSD, &M::RunDesignAnalysis<ExecuteMatrixSDDlg, ShowMatrixSD>, "Spot diagrams of every field and wavelength", 3150},
    {2, "MiFullFieldSD", "F&ull Field Spot Diagram...", "Ctrl+U", piFullFieldSD, &M::RunDesignAnalysis<ExecuteFullFieldSDDlg, ShowFullFieldSD>, "Spot diagrams over the whole field of a tilted or decentered system", 3160},
    {2, "LnSpot1", "-"},
    {2, "MiTangRayAberr", "Through Focus  &Tang. Ray Aberr....", "Ctrl+T", piTangRA, &M::RunDesignAnalysis<ExecuteTangRADlg, ShowTangRA>, "Tangential ray aberrations through focus", 3170},
    {2, "MiSagRayAberr", "Through Focus &Sag. Ray Aberr....", "Ctrl+S", piSagRA, &M::RunDesignAnalysis<ExecuteSagRADlg, ShowSagRA>, "Sagittal ray aberrations through focus", 3180},
    {2, "MiCombSD", "Com&bination Plot...", "Ctrl+B", piCombSD, &M::RunDesignAnalysis<ExecuteCombPlotDlg, ShowCombPlot>, "Spot diagrams and ray fans together", 3190},
    {2, "MiFansRA", "&Ray Aberr. Fans...", "Ctrl+R", piRayFan, &M::RunDesignAnalysis<ExecuteFansRADlg, ShowFansRA>, "Ray aberration fans", 3200},
    {2, "LnSpot2", "-"},
    {2, "MiVignetting", "&Vignetting...", "Ctrl+V", piVignetting, &M::RunDesignAnalysis<ExecuteVignettingDlg, ShowVignetting>, "Rays that pass the system", 3210},
    {2, "MiFootprint", "Foot&print...", "Ctrl+P", piFootprint, Undeveloped, "Beam footprints on a surface", 3220},
    {2, "LnSpot3", "-"},
    {2, "MiSSvsFocus", "Spot Size vs. F&ocus...", "Ctrl+O", piSSvsFocus, &M::RunDesignAnalysis<ExecuteSSvsFocusDlg, ShowSSvsFocus>, "Spot size against focus", 3230},
    {2, "MiSSvsField", "Spot Size vs. Fi&eld...", "Ctrl+E", piSSvsField, &M::RunDesignAnalysis<ExecuteSSvsFieldDlg, ShowSSvsField>, "Spot size against the field", 3240},
    {2, "MiSSvsWL", "Spot Size vs. &Wavelength...", "Ctrl+W", piSSvsWL, &M::RunDesignAnalysis<ExecuteSSvsWLDlg, ShowSSvsWL>, "Spot size against the wavelength", 3250},
    {1, "MiWavefrontError", "&Wavefront Error"},
    {2, "MiMultiWF", "Through &Focus Wavefront Map...", "Ctrl+Alt+F", piMultiWF, &M::RunDesignAnalysis<ExecuteMultiWFDlg, ShowMultiWF>, "Wavefront maps through focus", 3260},
    {2, "MiMatrixWF", "Matri&x Wavefront Map...", "Ctrl+Alt+X", piMatrixWF, &M::RunDesignAnalysis<ExecuteMatrixWFDlg, ShowMatrixWF>, "Wavefront maps of every field and wavelength", 3270},
    {2, "MiContourWF", "&Detail  Wavefront Map...", "Ctrl+Alt+D", piWavefrontMap, &M::RunDesignAnalysis<ExecuteDetailWFDlg, ShowDetailWF>, "Wavefront map of one field and wavelength", 3280},
    {2, "MiSurfaceWF", "S&urface Wavefront...", "Ctrl+Alt+U", piSurfaceWF, &M::RunDesignAnalysis<ExecuteSurfaceWFDlg, ShowSurfaceWF>, "Wavefront map as a surface", 3290},
    {2, "LnWave1", "-"},
    {2, "MiTangentialWF", "Through Focus &Tang. Wavefront...", "Ctrl+Alt+T", piTangOPD, &M::RunDesignAnalysis<ExecuteTangWFDlg, ShowTangWF>, "Tangential wavefront aberrations through focus", 3300},
    {2, "MiSagittalWF", "Through Focus &Sag. Wavefront...", "Ctrl+Alt+S", piSagOPD, &M::RunDesignAnalysis<ExecuteSagWFDlg, ShowSagWF>, "Sagittal wavefront aberrations through focus", 3310},
    {2, "MiCombWF", "Com&bination Wavefront...", "Ctrl+Alt+B", piCombWF, &M::RunDesignAnalysis<ExecuteCombWFDlg, ShowCombWF>, "Wavefront maps and fans together", 3320},
    {2, "MiFansWF", "&Wavefront Aberrations Fans...", "Ctrl+Alt+W", piFansWF, &M::RunDesignAnalysis<ExecuteFansWFDlg, ShowFansWF>, "Wavefront aberration fans", 3330},
    {2, "LnWave2", "-"},
    {2, "MiWFvsFocus", "Wavefront vs. F&ocus...", "Ctrl+Alt+O", piWFvsFocus, &M::RunDesignAnalysis<ExecuteWFvsFocusDlg, ShowWFvsFocus>, "Wavefront error against focus", 3340},
    {2, "MiWFvsField", "Wavefront vs. Fi&eld...", "Ctrl+Alt+E", piWFvsField, &M::RunDesignAnalysis<ExecuteWFvsFieldDlg, ShowWFvsField>, "Wavefront error against the field", 3350},
    {2, "MiWFvsWL", "Wavefront vs. &Wavelength...", "Ctrl+Alt+W", piWFvsWL, &M::RunDesignAnalysis<ExecuteWFvsWLDlg, ShowWFvsWL>, "Wavefront error against the wavelength", 3360},
    {1, "MiEnergyDistr", "&Energy Distribution"},
    {2, "MiGeomSurfacePSF", "Geom. &Surface PSF...", "Shift+Ctrl+S", piGeomPSF, &M::RunDesignAnalysis<ExecuteGeomSurfPSFDlg, ShowGeomSurfPSF>, "Geometrical point spread function", 3370},
    {2, "MiGeomEE", "Geom. &Encircled Energy...", "Shift+Ctrl+E", piGeomEE, &M::RunDesignAnalysis<ExecuteGeomEEDlg, ShowGeomEE>, "Geometrical encircled energy", 3380},
    {2, "MiGeomMTF", "Geometrical &MTF...", "Shift+Ctrl+M", piGeomMTF, &M::RunDesignAnalysis<ExecuteGeomMTFDlg, ShowGeomMTF>, "Geometrical modulation transfer function", 3390},
    {2, "MiGeomTFMTF", "Through &Focus MTF", "Shift+Ctrl+F", piGeomTFMTF, &M::RunDesignAnalysis<ExecuteGeomTFMTFDlg, ShowGeomTFMTF>, "Geometrical MTF through focus", 3400},
    {1, "MiDiffraction", "&Diffraction"},
    {2, "MiMultiPSF", "&Through &Focus FFT PSF...", "", piMultiPSF, &M::RunDesignAnalysis<ExecuteMultiPSFDlg, ShowMultiPSF>, "Diffraction PSF through focus", 3410},
    {2, "MiMatrixPSF", "Matri&x FFT PSF...", "", piMatrixPSF, &M::RunDesignAnalysis<ExecuteMatrixPSFDlg, ShowMatrixPSF>, "Diffraction PSF of every field and wavelength", 3420},
    {2, "MiDetailPSF", "&Detail FFT PSF...", "", piDetailPSF, &M::RunDesignAnalysis<ExecuteDetailPSFDlg, ShowDetailPSF>, "Diffraction PSF of one field and wavelength", 3430},
    {2, "MiMatrixSlicesPSF", "M&atrix Slices FFT PSF...", "", piMatrixSlicesPSF, &M::RunDesignAnalysis<ExecuteSlicesPSFDlg, ShowSlicesPSF>, "Sections of the diffraction PSFs", 3440},
    {2, "MiDetailSlicesPSF", "D&etail Slices FFT PSF...", "", piDetailSlicesPSF, &M::RunDesignAnalysis<ExecuteDetailSlicesPSFDlg, ShowDetailSlicesPSF>, "Sections of one diffraction PSF", 3450},
    {1, "LnAnalysis1", "-"},
    {1, "MiSystemSummary", "System Summary", "", piSystemSummary, &M::RunWindow<ShowSystemSummary>, "The data of the system in one text", 3460},

    {0, "MiTools", "&Tools"},
    {1, "MiLenses", "&Lenses"},
    {2, "MiLensManager", "&Lens Manager...", "Ctrl+L", piLensCatalog, &M::RunWindow<ShowLensManager>, "Lens catalogs", 4000},
    {2, "MiLensCalc", "Lens Calculator...", "Ctrl+K", piBiConvex, &M::RunWindow<ShowLensCalc>, "Single lens calculator", 4010},
    {1, "MiGlasses", "&Glasses"},
    {2, "MiGlassManager", "&Glass Manager...", "Ctrl+Alt+G", piGlassCatalog, &M::RunWindow<ShowGlassManager>, "Glass catalogs", 4020},
    {2, "MiGlassComparator", "Glass &Comparator...", "Ctrl+Alt+C"},
    {2, "MiGlassMap", "Glass &Map...", "Ctrl+Alt+M"},
    {2, "MiGlassCalc", "Glass &Dispersion...", "Ctrl+Alt+D"},
    {2, "MiGlassTransmission", "Glass &Transmission...", "Ctrl+Alt+T"},
    {1, "MiRayTrace", "&Ray Trace"},
    {2, "MiApertureRay", "&Aperture  Ray", "Ctrl+Alt+A", piApertureRay, &M::MiApertureRayClick, "Paraxial trace of the aperture ray", 4030},
    {2, "MiPrincipalRay", "&Principal  Ray", "Ctrl+Alt+P", piPrincipalRay, Undeveloped, "Paraxial trace of the principal ray", 4040},
    {2, "MiRealRay", "&Real        Ray...", "Ctrl+Alt+R", piRealRay, &M::MiRealRayClick, "Real ray trace of one ray", 4050},
    {1, "MiSpectrum", "&Spectrum...", "", piSpectrum, &M::RunDialog<&TFrmSpectrumDlg::ExecuteSpectrumDlg>, "Display spectrum of the light", 4060},
    {1, "LnTools1", "-"},
    {1, "MiATMTools", "ATM Tools"},
    {2, "MiCalculator", "&Calculator...", "", piCalculator, &M::MiCalculatorClick, "Pocket calculator", 4070},
    {2, "LnATMTools", "-"},
    {2, "MiMagnitude", "Limiting &Magnitude...", "", piNone, nullptr, "", 0, mfDisabled},
    {2, "MiCCDFOV", "CC&D FOV...", "", piNone, nullptr, "", 0, mfDisabled},
    {2, "MiEyepiceFOV", "Eyepiece &FOV...", "", piNone, nullptr, "", 0, mfDisabled},
    {2, "MiProjection", "Eyepiece &Projection...", "", piNone, nullptr, "", 0, mfDisabled},
    {2, "MiTwoElementEyepiece", "&2-Element Eyepiece...", "", piNone, nullptr, "", 0, mfDisabled},
    {2, "MiThreeElementEyepiece", "&3-Element Eyepiece...", "", piNone, nullptr, "", 0, mfDisabled},
    {2, "MiBaffling", "Newton &Baffling...", "", piNone, nullptr, "", 0, mfDisabled},
    {2, "MiTrussWind", "&Truss-Wind Calculator...", "", piNone, nullptr, "", 0, mfDisabled},
    {1, "MiTelescopes", "Telescopes"},
    {2, "MiTelescopeTree", "&Telescope Tree...", "", piTelescope, &M::RunTelescopeTree<ExecuteTelDsgDlg>, "Choose a telescope type to design", 4080},
    {2, "LnTelescopes", "-"},
    {2, "MiRefracting", "R&efractor"},
    {3, "MiDoublet", "&Doublet", "", piNone, &M::RunWindow<ShowDoubletDsg>, "Achromatic doublet design", 4090},
    {3, "MiTriplet", "&Triplet", "", piNone, &M::RunWindow<ShowTripletDsg>, "Triplet design", 4100},
    {2, "MiReflecting", "&Reflecting"},
    {3, "MiOneMirror", "&One Mirror"},
    {4, "MiNewtonian", "&Newtonian...", "", piNone, &M::RunWindow<ShowOneMirrorDsg>, "Newtonian telescope design", 4110},
    {3, "MiTwoMirror", "&Two Mirror"},
    {4, "MiClassical", "&Classical"},
    {5, "MiCassegrain", "&Cassegrain...", "", piNone, &M::RunWindow<ShowTwoMirrorOfType<telCassegrain>>, "Two-mirror telescope design", 4120},
    {5, "MiGregorian", "&Gregorian...", "", piNone, &M::RunWindow<ShowTwoMirrorOfType<telGregorian>>, "Two-mirror telescope design"},
    {5, "MiDallKirham", "&Dall-Kirham...", "", piNone, &M::RunWindow<ShowTwoMirrorOfType<telDallKirkham>>, "Two-mirror telescope design"},
    {5, "MiPressmannCamichel", "&Pressmann-Camichel...", "", piNone, &M::RunWindow<ShowTwoMirrorOfType<telPressmannCamichel>>, "Two-mirror telescope design"},
    {4, "MiAplanatic", "&Aplanatic"},
    {5, "MiRitcheyChretien", "&Ritchey-Chretien...", "", piNone, &M::RunWindow<ShowTwoMirrorOfType<telRitcheyChretien>>, "Two-mirror telescope design", 4130},
    {3, "MiTCT", "T&CT"},
    {4, "MiHerschelian", "&Herschelian..."},
    {4, "MiKutterYolo", "&Kutter-Yolo..."},
    {4, "MiStevickPaul", "&Stevick-Paul...", "", piNone, &M::RunWindow<ShowStevickPaulDsg>, "Stevick-Paul telescope design", 4140},
    {2, "MiCatadioptric", "&Catadioptric"},
    {3, "MiOneMirrorCat", "&One Mirror"},
    {4, "MiSchmidtCamera", "&Schmidt Camera", "", piNone, &M::RunWindow<ShowSchmidtCamera>, "Schmidt camera design", 4150},
    {4, "MiMaksutovCamera", "&Maksutov Camera", "", piNone, &M::RunWindow<ShowMaksutovCamera>, "Maksutov camera design", 4160},
    {4, "MiHoughtonCamera", "&Houghton Camera", "", piNone, &M::RunWindow<ShowHoughtonCamera>, "Houghton camera design", 4170},
    {3, "MiTwoMirrorCat", "&Two Mirror"},
    {4, "MiSchmidtCassegrain", "&Schmidt-Cassegrain", "", piNone, &M::RunWindow<ShowSchmidtCassegr>, "Schmidt-Cassegrain design", 4180},
    {4, "MiMaksutovCassegrain", "&Maksutov-Cassegrain", "", piNone, &M::RunWindow<ShowMaksutovCassegrain>, "Maksutov-Cassegrain design", 4190},
    {4, "MiHoughtonCassegrain", "&Houghton-Cassegrain", "", piNone, &M::RunWindow<ShowHoughtonCassegrain>, "Houghton-Cassegrain design", 4220},
    {2, "MiTiltedComponent", "TCT"},
    {1, "MiMirrorTesting", "Mirror Testing"},
    {2, "MiMirrorTestTree", "Mirror Test Tree...", "Ctrl+Alt+T", piMirrorTest, &M::RunMirrorTestTree<ExecuteMirrorTestDlg>, "Choose a mirror test", 4230},
    {2, "LnMirrorTesting1", "-"},
    {2, "MiRonchi", "Ronchi...", "Ctrl+Alt+R", piRonchi, &M::RunAnalysis<ExecuteRonchiDlg, ShowRonchi>, "Simulated Ronchi test", 4240},
    {2, "MiFoucault", "&Foucault...", "Ctrl+Alt+U", piFoucault, &M::RunAnalysis<ExecuteFoucaultDlg, ShowFoucault>, "Simulated Foucault test", 4250},
    {2, "MiMosbyNull", "&Mosby Null...", "Ctrl+Alt+M", piMosby, &M::RunAnalysis<ExecuteMosbyDlg, ShowMosby>, "Simulated Mosby null test", 4260},
    {2, "MiTerebizhNull", "&Terebizh Null...", "Ctrl+Alt+Z", piTerebizh, &M::RunAnalysis<ExecuteTerebizhDlg, ShowTerebizh>, "Simulated Terebizh null test", 4270},
    {2, "LnMirrorTesting2", "-"},
    {2, "MiSinnottProfile", "&Sinnott Real Profile...", "Ctrl+Alt+I", piSinnottProfile, &M::RunAnalysis<ExecuteSinnottMirrorProfilDlg, ShowSinnottMirrorProfil>, "Mirror profile from knife-edge readings by Sinnott's method", 4280},
    {2, "MiTexereauProfile", "Te&xereau Real Profile...", "Ctrl+Alt+J", piTexereauProfile, &M::RunAnalysis<ExecuteTexereauMirrorProfilDlg, ShowTexereauMirrorProfil>, "Mirror profile from knife-edge readings by Texereau's method", 0, mfDisabled},
    {2, "MiMaksutovProfile", "Ma&ksutov Real Profile...", "Ctrl+Alt+V", piMaksutovProfile, &M::RunAnalysis<ExecuteMaksutovMirrorProfilDlg, ShowMaksutovMirrorProfil>, "Mirror profile from knife-edge readings by Maksutov's method", 4290},
    {2, "MiMilliesLacroix", "Approach by Millies-&Lacroix...", "Ctrl+Alt+L", piMilliesLacroix, &M::RunAnalysis<ExecuteMLGraphApproachDlg, ShowMLGraphApproach>, "Graphical approach by Millies-Lacroix", 4300},
    {1, "MiSimulations", "Simulations"},
    {2, "MiSeidelAberrator", "Saidel Aberrator", "", piNone, &M::RunWindow<ShowSeidelAberrator>, "Star test of Seidel aberrations"},
    {2, "MiWaveAberrator", "Wave Aberrator", "", piNone, &M::RunWindow<ShowWaveAberrator>, "Star test of a wavefront"},
    {1, "LnTools2", "-"},
    {1, "MiMacros", "Ma&cros...", "Ctrl+C", piMacros, &M::RunWindow<ShowZORCompiler>, "ZOR macro console"},
    {1, "LnTools3", "-"},
    {1, "MiTolerancing", "&Tolerancing...", "Ctrl+T", piTolerancing, &M::ShowFeatureUnderDevelopment, "Tolerancing"},
    {1, "MiOptimization", "&Optimization...", "Ctrl+Z", piOptimization, &M::ShowFeatureUnderDevelopment, "Optimization"},
    {1, "MiRemoveAllVar", "Remove All &Variables", "", piNone, Undeveloped, "Remove every variable of the design"},
    {1, "LnTools4", "-"},
    {1, "MiAutoFocus", "&Autofocus...", "Ctrl+A", piAutoFocus, &M::MiAutoFocusClick, "Move the image to the best focus"},
    {1, "MiCalcFocus", "&Calc Focus", "Ctrl+F", piCalcFocus, &M::MiCalcFocusClick, "Focal lengths at the primary wavelength"},
    {1, "MiMakeFocal", "&Make Focal...", "Ctrl+K", piMakeFocal, &M::RunDialog<ExecuteMakeFocalDlg>, "Give the system a focal length"},
    {1, "MiScaleSystem", "Scale S&ystem...", "Ctrl+Y", piScaleSystem, &M::RunDialog<ExecuteScaleSystemDlg>, "Scale every length of the system"},
    {1, "LnTools5", "-"},
    {1, "MiPerformance", "&Performance Test", "Ctrl+P", piNone, &M::RunDialog<ExecuteSpeedDlg>, "Speed of the ray trace"},

    {0, "MiReport", "&Report"},
    {1, "MiPDFCreate", "&PDF Report...", "", piPDFReport, &M::RunWindow<OpenPDFReport>, "Create a PDF report of the design", 4500},
    {1, "MiPDFView", "&View Report...", "", piViewReport, &M::MiPDFViewClick, "Show a PDF report", 4510},

    {0, "MiWindow", "&Window"},
    {1, "MiCascade", "C&ascade", "", piNone, &M::MiCascadeClick, "Stack the windows", 4600},
    {1, "MiCloseAll", "Cl&ose All", "", piNone, &M::MiCloseAllClick, "Close the windows", 4610},
    {1, "LnWindow", "-"},

    {0, "MiView", "&View"},
    {1, "MiShowTitlebar", "Show Titlebar", "", piNone, &M::MiShowTitlebarClick, "Show or hide the title bar", 5010, mfCheckable},
    {1, "MiShowToolbar", "Show Toolbar", "", piNone, &M::MiShowToolbarClick, "Show or hide the toolbars", 5015, mfCheckable},
    {1, "MiShowStatusBar", "Show Statusbar", "", piNone, &M::MiShowStatusBarClick, "Show or hide the status bar", 5020, mfCheckable},
    {1, "MiShowGradientMenu", "Show Gradient Menu", "", piNone, &M::MiShowGradientMenuClick, "Draw the menus with a gradient side bar", 5025, mfCheckable},
    {1, "MiShowDialog", "Show Settings Dialog", "", piNone, &M::MiShowDialogClick, "Ask for the settings before an analysis", 0, mfCheckable},
    {1, "LnView1", "-"},
    {1, "MiToolbar", "&Toolbar"},
    {2, "LnToolbar", "-"},
    {2, "MiTBShowAll", "Show &All", "", piNone, &M::MiTBShowAllClick, "Show every toolbar"},

    {0, "MiOptions", "&Options"},
    {1, "MiDebuging", "&Debuging", "", piNone, nullptr, "", 5000},
    {2, "MiDebugOff", "Debug &Off", "", piNone, &M::MiDebugOffClick, "No debug output"},
    {2, "MiDebugDialog", "Debug &Dialog", "", piNone, &M::MiDebugDialogClick, "Debug output in message boxes"},
    {2, "MiDebugToFile", "Debug to &File", "", piNone, &M::MiDebugToFileClick, "Debug output to the log file"},
    {1, "MiLanguage", "L&anguage", "", piLanguage, nullptr, "", 5005},
    {2, "MiEnglish", "&English", "", piNone, &M::MiLanguageItemClick<0>, "English texts from the next start"},
    {2, "MiGerman", "&German", "", piNone, &M::MiLanguageItemClick<1>, "German texts from the next start", 0, mfDisabled},
    {2, "MiFrench", "&French", "", piNone, &M::MiLanguageItemClick<2>, "French texts from the next start", 0, mfDisabled},
    {2, "MiSpanish", "&Spanish", "", piNone, &M::MiLanguageItemClick<3>, "Spanish texts from the next start", 0, mfDisabled},
    {2, "MiItalian", "&Italian", "", piNone, &M::MiLanguageItemClick<4>, "Italian texts from the next start", 0, mfDisabled},
    {2, "MiRussian", "&Russian", "", piNone, &M::MiLanguageItemClick<5>, "Russian texts from the next start", 0, mfDisabled},
    {1, "LnOptions1", "-"},
    {1, "MiConfig", "&Configuration...", "Ctrl+F7", piConfig, &M::MiConfigClick, "Program settings", 5030},
    {1, "MiClearFileHistory", "Clear File &History List", "Ctrl+F9", piNone, &M::MiClearFileHistoryClick, "Empty the list of recent files", 5040},

    {0, "MiHelp", "&Help"},
    {1, "MiHelpIndex", "&Index", "F1", piHelpIndex, &M::MiHelpClick, "Search the help", 6000},
    {1, "MiHelpContents", "&Contents", "Alt+F1", piAbout, &M::MiHelpClick, "Contents of the help", 6010},
    {1, "MiHelpUsing", "&Using Help", "Ctrl+F1", piNone, &M::MiHelpClick, "How to use the help", 6020},
    {1, "LnHelp1", "-"},
    {1, "MiPDFTutorial", "PDF Tutorial", "Shift+Alt+F1", piPDFReport, &M::MiPDFTutorialClick, "The tutorial as PDF", 6030},
    {1, "MiDocTutorial", "Word Tutorial", "Shift+Ctrl+F1", piDsgViewer, &M::MiDocTutorialClick, "The tutorial as Word document", 6040},
    {1, "LnHelp2", "-"},
    {1, "MiAbout", "&About...", "Shift+F10", piAbout, &M::MiAboutClick, "About VIRON", 6050},
    {1, "LnHelp3", "-"},
    {1, "MiHomePage", "Home &Page...", "", piBrowser, &M::MiHomePageClick, "The home page of VIRON", 6060},
    {1, "MiEmail", "Send &Email...", "", piEmail, &M::MiEmailClick, "Write to the makers of VIRON", 6070},
    {1, "MiBrowser", "Browser...", "", piBrowser, &M::MiBrowserClick, "Web browser", 6080},

    // Applied by clicking them in code; never shown.
    {0, "MiDummy", "Dummy", "", piNone, nullptr, "", 0, mfHidden},
    {1, "MiSetTitlebar", "Set Titlebar", "", piNone, &M::MiSetTitlebarClick},
    {1, "MiSetToolbar", "Set Toolbar", "", piNone, &M::MiSetToolbarClick},
    {1, "MiSetStatusbar", "Set Statusbar", "", piNone, &M::MiSetStatusbarClick},
    {1, "MiSetLanguage", "Set Language", "", piNone, &M::MiSetLanguageClick},
    {1, "MiSetGradientMenu", "Set Gradient Menu", "", piNone, &M::MiSetGradientMenuClick},
    {1, "SetToolbarLine", "Set Toolbar Line", "", piNone, &M::SetToolbarLine},
    {1, "MiSetRowColors", "Set Row Colors", "", piNone, &M::MiSetRowColorsClick},
    {1, "MiSetSolveColors", "Set Solve Colors", "", piNone, &M::MiSetSolveColorsClick},
    {1, "MiRemoveLineHints", "Remove Line Hints", "", piNone, &M::MiRemoveLineHints},
};

// The pop-up menus: of the pictures and texts of other windows, of the main
// window's client area, of the tray icon and of the RMS Plots toolbar.
const TRow PopupMenuGraphTable[] = {
    {0, "MiPrintImage", "&Print...", "", piPrint, &M::MiPrintImageClick, "Print the picture"},
    {0, "MiSaveGraphicAs", "Save Graphic &As...", "", piSaveGraphic, &M::MiSaveGraphicAsClick, "Save the picture as a file"},
    {0, "MiCopyGrToClipbrd", "&Copy to Clipboard", "", piCopy, &M::MiCopyGrToClipbrdClick, "Copy the picture"},
    {0, "MiPasteGrFromClipbrd", "&Paste from Clipboard", "", piPaste, &M::MiPasteGrFromClipbrdClick, "Show the picture of the clipboard"},
    {0, "LnGraph", "-"},
    {0, "MiEmailGraphic", "&Email Graphic to...", "", piEmail, &M::MiEmailGraphicClick, "Send the picture by e-mail"},
};

// Level 0 means something else here than in MainMenuTable: there it is a title on the menu bar,
// here it is an item of the pop-up itself. Every row of the pop-up tables stays at level 0,
// because PopupMenu adds all of them to one menu and makes no submenus.
const TRow PopupMenuTextTable[] = {
    {0, "MiPrintText", "&Print", "", piPrint, &M::MiPrintTextClick, "Print the text"},
    {0, "MiSaveTextAs", "Save Text &As...", "", piSaveText, &M::MiSaveTextAsClick, "Save the text as a file"},
    {0, "MiCopyTextToClipBrd", "&Copy to Clipboard", "", piCopy, &M::MiCopyTextToClipBrdClick, "Copy the text"},
    {0, "MiPasteTextFromClipBrd", "Paste from Clipboard", "", piPaste, &M::MiPasteTextFromClipBrdClick, "Paste the text of the clipboard"},
    {0, "LnText", "-"},
    {0, "MiEmailText", "&Email Text to...", "", piEmail, &M::MiEmailTextClick, "Send the text by e-mail"},
};

// MiPopupConfig is also named in BuildPopupMenus, which makes it the default item, so a new name
// has to be entered in both places. MiExitVIRON runs the same MiExitClick as MiExit of the File
// menu but has a name of its own, since items are looked up by name from the main window and two
// equal names could not be told apart.
const TRow PopupMenuTrayTable[] = {
    {0, "MiPopupConfig", "&Configuration...", "", piConfig, &M::MiPopupConfigClick, "Program settings"},
    {0, "MiSendEmail", "Send E&mail...", "", piEmail, &M::MiSendEmailClick, "Write an e-mail"},
    {0, "MiSendToTray", "Send to &Tray", "", piSendToTray, &M::MiSendToTrayClick, "Keep VIRON in the notification area"},
    {0, "LnPopupTray", "-"},
    {0, "MiExitVIRON", "&Exit...", "Alt+X", piExit, &M::MiExitClick, "Close VIRON"},
};

// MiTIRestore is looked up by name in BuildPopupMenus, which also switches it on or off each time
// the menu opens. Configuration shares its handler with the tray table, while MiTIExit has its own
// handler and does not go through MiExitClick. The program rows differ only in the constant given
// to MiTIProgramClick.
const TRow PopupMenuTITable[] = {
    {0, "MiTIRestore", "&Restore VIRON", "", piNone, &M::TrayIconDblClick, "Show VIRON again"},
    {0, "LnTI1", "-"},
    {0, "MiTIConfiguration", "&Configuration...", "", piConfig, &M::MiPopupConfigClick, "Program settings"},
    {0, "LnTI2", "-"},
    {0, "MiTIVIRON", "&VIRON...", "", piProgramVIRON, &M::MiTIProgramClick<ekVIRON>, "Start VIRON on the design"},
    {0, "MiTIZEMAX", "&ZEMAX...", "", piProgramZEMAX, &M::MiTIProgramClick<ekZEMAX>, "Start ZEMAX on the design"},
    {0, "MiTIOpTaliX", "OpTali&X...", "", piProgramOpTaliX, &M::MiTIProgramClick<ekOpTaliX>, "Start OpTaliX on the design"},
    {0, "MiTIATMOS", "&ATMOS...", "", piProgramATMOS, &M::MiTIProgramClick<ekATMOS>, "Start ATMOS on the design"},
    {0, "MiTICODEV", "CODE V...", "", piProgramCODEV, &M::MiTIProgramClick<ekCODEV>, "Start CODE V on the design"},
    {0, "MiTIOSLO", "OS&LO...", "", piProgramOSLO, &M::MiTIProgramClick<ekOSLO>, "Start OSLO on the design"},
    {0, "MiTIVOB", "&VOB...", "", piProgramVOB, &M::MiTIProgramClick<ekVOB>, "Start VOB on the design"},
    {0, "MiTIAberrator", "Abe&rrator...", "", piProgramAberrator, &M::MiTIProgramClick<ekAberrator>, "Start Aberrator on the design"},
    {0, "LnTI3", "-"},
    {0, "MiTIExit", "&Exit", "", piExit, &M::MiTIExitClick, "Close VIRON"},
};

// The only pop-up table with a single row, and that row names no handler. Code that wants to react
// to a click has to attach to the item or to popupMenuShowDlg_ itself, and RunMenuHandler cannot
// start it, as it searches only MainMenuTable.
const TRow PopupMenuShowDlgTable[] = {
    {0, "MiShowSettings", "Show Settings", "", piShowSettings},
};

// Makes one complete pop-up from definitions already paired with the window. The items appear in
// the order of the vector, hence in the order of the table rows, and an empty vector gives an
// empty menu. Default items and signals are left to BuildPopupMenus, which needs the finished
// items for them.
QMenu* PopupMenu(TFrmMain* main, const char* name, const std::vector<TMenuItemDef>& items)
{
    // The window is the Qt parent and therefore the owner: it deletes the menu when it is
    // destroyed. The popupMenu members are plain pointers for that reason and must not be deleted
    // separately while they are still in use.
    auto* menu = new QMenu(main);
    // The object name is what Qt's findChild searches by. BuildPopupMenus passes the same names
    // that MenuDefinitions accepts, such as PopupMenuTray, so a menu and its table can be reached
    // under one name.
    menu->setObjectName(name);
    for (const TMenuItemDef& item : items) AddMenuItem(menu, item);
    // The returned pointer is for access only, since ownership already lies with the window.
    return menu;
}

// Which item's command each telescope type and mirror test opens.
struct TCodeItem {
    // The number a selection is known by, and the search key of ItemOfCode. It has to be unique
    // within its table, because the search stops at the first match and a second entry with the
    // same number would never be reached. The same number may appear in both tables with different
    // meanings: 1 is MiNewtonian in one and MiFoucault in the other.
    int Code;
    // The Name of a row in MainMenuTable, compared letter by letter, so it must follow the
    // spelling of that table even where the spelling is odd, as in MiDallKirham. The pointer is
    // handed on to callers, so it has to refer to text that lives as long as the program, as
    // string literals do.
    const char* Item;
};

// The numbers have gaps: 7, 8 and 18 have no entry and end in the unknown-selection message. Two
// numbers may share an item, as 15 and 16 both open MiDoublet. The entries need no order, as
// MiSchmidtCamera with 11 after MiHoughtonCamera with 10 is a matter of reading only. Every item
// named here must have a handler in MainMenuTable, or its selection ends in the same message as a
// missing number.
const TCodeItem TelescopeDesigners[] = {
    {1, "MiNewtonian"},          {2, "MiCassegrain"},          {3, "MiGregorian"},         {4, "MiDallKirham"},
    {5, "MiPressmannCamichel"},  {6, "MiRitcheyChretien"},          {9, "MiMaksutovCamera"},    {10, "MiHoughtonCamera"},
    {11, "MiSchmidtCamera"},     {12, "MiMaksutovCassegrain"}, {13, "MiHoughtonCassegrain"}, {14, "MiSchmidtCassegrain"},
    {15, "MiDoublet"},           {16, "MiDoublet"},            {17, "MiTriplet"},          {19, "MiStevickPaul"},
};

// Number 3 has no entry and is answered with the unknown-selection message. Number 6 leads to
// MiTexereauProfile, whose menu item is disabled; the entry still works because the dispatch calls
// the row's handler and never asks the item for its state.
const TCodeItem MirrorTests[] = {
    {1, "MiFoucault"},        {2, "MiRonchi"},          {4, "MiMosbyNull"},       {5, "MiTerebizhNull"},
    {6, "MiTexereauProfile"}, {7, "MiSinnottProfile"},  {8, "MiMaksutovProfile"}, {9, "MiMilliesLacroix"},
};

// Taking the array by reference lets the compiler deduce N, so one function serves both tables and
// no separate length can fall out of step when entries are added. With a plain pointer parameter
// the range loop below would not compile.
template <size_t N>
const char* ItemOfCode(const TCodeItem (&table)[N], int code)
{
    // A linear search from the front, which is why neither sorting nor consecutive numbers are
    // needed. Looking up 9 among the telescopes passes six entries and stops at the seventh,
    // MiMaksutovCamera.
    for (const TCodeItem& entry : table)
        if (entry.Code == code) return entry.Item;
    // A null pointer, not an empty text, stands for an unknown number. Callers have to test for it
    // before they compare or print the name.
    return nullptr;
}

}  // namespace

// Has to run before BuildHistoryMenu, which adds its items through miFile_, and before
// MiDebugingClick, which searches the menu bar for the Debuging menu. Within the method the bar
// comes first, since the three lookups after it can find only menus that already exist.
void TFrmMain::BuildMenus()
{
    // Pairing the table with this window is what makes the rows usable: a row holds a pointer to a
    // member function, which cannot be called without an object.
    BuildMenuBar(menuBar(), MenuDefsOf(this, MainMenuTable));
    // A submenu is found under the name of its row with "Menu" added: the row MiFile gives
    // MiFileMenu. The pointer is kept because BuildHistoryMenu appends the recent files here.
    // Appending puts them behind the last fixed row, the separator N1, so a row added to the table
    // after N1 would come between the separator and the files.
    miFile_ = menuBar()->findChild<QMenu*>("MiFileMenu");
    // Depends on the row name MiWindow in the same way. findChild gives a null pointer for a name
    // it does not find, so a renamed row compiles without complaint and shows up only when the
    // pointer is used.
    miWindow_ = menuBar()->findChild<QMenu*>("MiWindowMenu");
    // Qt shows a menu's default action in bold, which serves here as the mark of the current debug
    // choice. Only the mark is set; DebugLogState stays untouched until MiDebugingClick runs. The
    // menu lies below Options and not directly on the bar, and is found because findChild searches
    // all levels. The result is used without a test, so the row MiDebuging must keep its name.
    menuBar()->findChild<QMenu*>("MiDebugingMenu")->setDefaultAction(FindMenuItem(this, "MiDebugOff"));
}

// Each menu is filled before its default item is looked up, because FindMenuItem needs the item to
// exist. The order of the menus among themselves does not matter. The method creates new menus on
// each call and overwrites the pointers, while the earlier menus stay with the window as their
// parent, so it is meant to run once per window.
void TFrmMain::BuildPopupMenus()
{
    // The text given as the name is also what MenuDefinitions compares with to return this same
    // table, so the two places have to change together.
    popupMenuGraph_ = PopupMenu(this, "PopupMenuGraph", MenuDefsOf(this, PopupMenuGraphTable));
    popupMenuText_ = PopupMenu(this, "PopupMenuText", MenuDefsOf(this, PopupMenuTextTable));
    popupMenuTray_ = PopupMenu(this, "PopupMenuTray", MenuDefsOf(this, PopupMenuTrayTable));
    // Marks Configuration as the main item of this menu. The search starts at the window and not
    // at the menu, which is why MiPopupConfig and the similar MiTIConfiguration of the next menu
    // need different names although they run the same handler.
    popupMenuTray_->setDefaultAction(FindMenuItem(this, "MiPopupConfig"));
    popupMenuTI_ = PopupMenu(this, "PopupMenuTI", MenuDefsOf(this, PopupMenuTITable));
    // Kept in a local variable because it is needed twice, for the default item and inside the
    // handler that runs whenever the menu opens.
    QAction* restore = FindMenuItem(this, "MiTIRestore");
    popupMenuTI_->setDefaultAction(restore);
    // aboutToShow comes just before the menu appears, so the state is worked out freshly at each
    // opening and the code that hides or shows the window need not keep the item up to date. A
    // minimized window does not count as hidden for Qt, so Restore is disabled then as well. The
    // lambda copies the item pointer, since the local variable is gone by the time it runs. Naming
    // this as the context ends the connection when the window is destroyed.
    connect(popupMenuTI_, &QMenu::aboutToShow, this, [this, restore] { restore->setEnabled(isHidden()); });
    // No default item is chosen here, unlike for the tray menu and the TI menu.
    popupMenuShowDlg_ = PopupMenu(this, "PopupMenuShowDlg", MenuDefsOf(this, PopupMenuShowDlgTable));
}

// Runs a main menu command directly from its table row, without going through the menu item. The
// flags of the row and the present state of the item therefore play no part: hidden rows such as
// MiSetToolbar and disabled ones with a handler run too. The name must not be null, because strcmp
// needs a real text. Names from the pop-up tables are not found: MiTIRestore gives false.
bool TFrmMain::RunMenuHandler(const char* name)
{
    // Both conditions must hold, so a row without a handler is passed over even if its name fits.
    // MiMagnitude, for instance, has a null handler; the loop goes on to the end and the result is
    // false instead of a call through a null pointer.
    for (const TRow& row : MainMenuTable)
        if (std::strcmp(row.Name, name) == 0 && row.Handler) {
            (this->*row.Handler)();
            // Tells that a handler was found and has returned, not that the command achieved
            // anything: a user who cancels the dialog of MiAppend still leads to true. Leaving
            // here also keeps a second row of the same name from running.
            return true;
        }
    // Covers both an unknown name and a known row without a handler; the caller cannot tell them
    // apart.
    return false;
}

// Gives the name without running the command. Number 10 gives MiHoughtonCamera and 7 gives a null
// pointer, which the caller has to expect.
const char* TFrmMain::TelescopeDesignItem(int code) { return ItemOfCode(TelescopeDesigners, code); }

// The counterpart for the mirror tests, with numbers of its own: 9 gives MiMilliesLacroix here,
// while among the telescopes it stands for MiMaksutovCamera. A number without an entry, such as 3,
// gives a null pointer.
const char* TFrmMain::MirrorTestItem(int code) { return ItemOfCode(MirrorTests, code); }

// Works in two steps, from number to item name and from name to handler, so the choice in the tree
// and the choice in the menu end in the same function. Number 14 gives MiSchmidtCassegrain, whose
// row runs RunWindow<ShowSchmidtCassegr>.
void TFrmMain::DispatchTelescopeDesign(int code)
{
    // The designers open at once, whatever "Show Settings Dialog" says.
    const char* item = TelescopeDesignItem(code);
    // The null test has to stand first: the || skips RunMenuHandler for an unknown number, and
    // strcmp never receives a null pointer. The message appears for a number without an entry,
    // such as 8, and equally for an item name that has no handler in the main menu table.
    if (!item || !RunMenuHandler(item)) ShowInfo(UnknownSelectionText);
}

// Number 6 is the case in point: it gives MiTexereauProfile, a row marked mfDisabled that
// nevertheless holds a handler, so the test starts from the tree though its menu item cannot be
// clicked. Enabling or disabling an item therefore does not govern what the tree can start;
// removing the entry from MirrorTests does.
void TFrmMain::DispatchMirrorTest(int code)
{
    // Through the item's handler, so also the test whose item is disabled.
    const char* item = MirrorTestItem(code);
    // Same order of tests as for the telescopes, for the same reason. Number 3 has no entry and
    // goes straight to the message.
    if (!item || !RunMenuHandler(item)) ShowInfo(UnknownSelectionText);
}

// Gives the definitions of a menu by its name, independent of whether the menu has been built. The
// pop-ups answer to the object names set in BuildPopupMenus and the menu bar to MainMenu. Each
// call makes a new list from the constant table, so changes to the returned vector alter neither
// the table nor the menus on screen.
std::vector<TMenuItemDef> TFrmMain::MenuDefinitions(const std::string& menu)
{
    // The entire table is handed over, including the group MiDummy at its end, whose title is
    // marked hidden.
    if (menu == "MainMenu") return MenuDefsOf(this, MainMenuTable);
    if (menu == "PopupMenuGraph") return MenuDefsOf(this, PopupMenuGraphTable);
    if (menu == "PopupMenuText") return MenuDefsOf(this, PopupMenuTextTable);
    if (menu == "PopupMenuTray") return MenuDefsOf(this, PopupMenuTrayTable);
    if (menu == "PopupMenuTI") return MenuDefsOf(this, PopupMenuTITable);
    // A new pop-up table needs a line here as well as one in BuildPopupMenus; without it the menu
    // would work on screen but come back from this method as an empty list.
    if (menu == "PopupMenuShowDlg") return MenuDefsOf(this, PopupMenuShowDlgTable);
    // An unknown name is no error and gives an empty list. The comparison is exact, so
    // popupmenutext with small letters ends here too.
    return {};
}

// Keeps two things in step: the marked item, which shows the user the current choice, and
// DebugLogState.DebugFlags, which holds the flags derived from it. Code that sets the flags
// directly would leave the mark on the old item. BuildMenus must have run before, since the menu
// and its items are used without a test.
void TFrmMain::MiDebugingClick(TDebugChoice choice)
{
    // The position in this list is the numeric value of the choice: 0 picks MiDebugOff, 1
    // MiDebugDialog and 2 MiDebugToFile. Reordering the list or the enumerators of TDebugChoice
    // alone would mark the wrong item, while the flags would still follow the choice. A further
    // choice needs a further name here, because the index is not checked against the length.
    static const char* const Items[] = {"MiDebugOff", "MiDebugDialog", "MiDebugToFile"};
    QAction* item = FindMenuItem(this, Items[static_cast<int>(choice)]);
    // A menu has one default action at a time, so setting the new one takes the mark off the old
    // one and no item has to be cleared first.
    menuBar()->findChild<QMenu*>("MiDebugingMenu")->setDefaultAction(item);
    // Derived from the choice itself and not from the marked item, so the menu is only a display
    // and never the source of the setting. The assignment replaces the former flags as a whole;
    // nothing of an earlier choice is carried over.
    DebugLogState.DebugFlags = DebugFlagsOf(choice);
}
