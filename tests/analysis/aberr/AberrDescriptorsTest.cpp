// The rows of the six aberration curve windows in the frame's descriptor
// table: identity, refresh message, settings record and dialog, menus, copy
// routine and key previews; and every key a preview names computes the
// window again.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/AstigmFC.h"
#include "analysis/aberr/ChromaticAberr.h"
#include "analysis/aberr/FieldAberr.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "analysis/frame/KeyTable.h"

namespace {

// Checks six window classes against one table of expected values, which both tests walk row by
// row. The first test looks up the descriptor by class name and compares its fields, its menu and
// its built key table with the row, without making a window. The second makes the window through
// the row's Make, shows it and presses the keys its descriptor lists, counting the host's paints.
// Those windows share one current design and the global Cfg, so the second test puts back focus
// and scaling before it goes to the next row.
struct TRow {
    const char* ClassName;
    const char* Caption;
    int Refresh;
    int Slot;
    const char* Block;
    const char* Dialog;
    const char* SettingsKey;
    bool Copy;
    bool SaveBeforeCopy;
    std::vector<std::string> Keys;  // the preview lines between the rules
    std::function<std::unique_ptr<TCanvasWindow>(TFrameHost&)> Make;
};

// Gives a row a factory instead of a finished window, so a window exists only once a test calls
// Make with its own host. W must derive from TCanvasWindow for the returned pointer to convert.
template <class W>
std::function<std::unique_ptr<TCanvasWindow>(TFrameHost&)> Maker()
{
    return [](TFrameHost& h) { return std::make_unique<W>(h); };
}

// Shared by the coma and astigmatism rows. The distortion row spells out its own list because it
// has no Back line.
const std::vector<std::string> BFLKeys{"Escape    ->  Close window", "Home      ->  Restore default",
                                       "Up        ->  Scale up", "Down      ->  Scale down",
                                       "Right     ->  Increase BFL", "Left      ->  Decrease BFL",
                                       "Ins       ->  Use Dashes On", "Del       ->  Use Dashes Off",
                                       "Back      ->  Change Scale Unit mm/mc", "Space Bar ->  Scale by Max Aberration"};

std::vector<TRow> Rows()
{
    // The texts are compared character by character, so the leading blanks in captions and the two
    // spellings "Dashes off" and "Dashes Off" matter. A slot of -1, in the chromatic row, is the
    // value expected of a window without a selection slot of its own.
    return {
        {"TFrmSphAberr", " Spherical Aberration", 1025, SphAberrSlot, "TSphAberrRec", "Spherical Aberration Settings",
         "Ctrl+S", true, false,
         {"Escape    ->  Close window", "Home      ->  Restore default", "Right     ->  Increase Scale Factor",
          "Left      ->  Decrease Scale Factor", "Ins       ->  Use Dashes On", "Del       ->  Use Dashes off",
          "Back      ->  Change Scale Unit mm/mc", "Space Bar ->  Scale by Max Aberration"},
         Maker<TSphAberr>()},
        {"TFrmComa", " Meridional Coma", 1026, ComaSlot, "TComaRec", "Meridional Coma Settings", "Ctrl+I", true, false,
         BFLKeys, Maker<TComa>()},
        {"TFrmAstigmFC", "Astigmatism and Field Curvature", 1027, AstigmFCSlot, "TAstigmFCRec",
         "Astigmatism and Field Curvature Settings", "Ctrl+I", true, true, BFLKeys, Maker<TAstigmFC>()},
        {"TFrmDistortion", " Distortion", 1028, DistortionSlot, "TDistortionRec", "Distortion Settings", "Ctrl+I", false,
         false,
         {"Escape    ->  Close window", "Home      ->  Restore default", "Up        ->  Scale up",
          "Down      ->  Scale down", "Right     ->  Increase BFL", "Left      ->  Decrease BFL",
          "Ins       ->  Use Dashes On", "Del       ->  Use Dashes Off", "Space Bar ->  Scale by Max Aberration"},
         Maker<TDistortion>()},
        {"TFrmChrAberr", " Chromatic Aberration", 1029, -1, "TChrAberrRec", "Longitudinal Chromatic Aberration Settings",
         "Ctrl+I", false, true,
         {"Escape    ->  Close window", "Home      ->  Restore default", "Right     ->  Increase Scale Factor",
          "Left      ->  Decrease Scale Factor", "Ins       ->  Use Dashes On", "Del       ->  Use Dashes Off",
          "Back      ->  Change Scale Unit mm/mc", "Space Bar ->  Scale by Max Aberration"},
         Maker<TChrAberr>()},
        {"TFrmSphChrAberr", " Spherochromatic Aberration", 1030, SphChrAberrSlot, "TSphChrAberrRec",
         "Spherochromatic Aberration Settings", "Ctrl+S", true, false,
         {"Escape    ->  Close window", "Home      ->  Restore default", "Up        ->  Scale up",
          "Down      ->  Scale down", "Right     ->  Increase Scale Factor", "Left      ->  Decrease Scale Factor",
          "Ins       ->  Use Dashes On", "Del       ->  Use Dashes off", "Back      ->  Change Scale Unit mm/mc",
          "Space Bar ->  Scale by Max Aberration"},
         Maker<TSphChrAberr>()},
    };
}

// Keeps the order of the menu table and drops items under other parents, so comparing the result
// finds a missing, extra or moved item alike.
std::vector<std::string> OptionsOrder(const TFrameMenu& m)
{
    std::vector<std::string> names;
    for (const TFrameMenuItem& i : m)
        if (i.Parent == "MiOptions") names.push_back(i.Name);
    return names;
}

TEST(AberrDescriptors, EachWindowHasItsRow)
{
    for (const TRow& r : Rows()) {
        SCOPED_TRACE(r.ClassName);
        const TWindowDescriptor& d = WindowDescriptorOf(r.ClassName);
        // The form name is the class name without its leading T: "TFrmComa" gives "FrmComa".
        EXPECT_EQ(d.FormName, std::string(r.ClassName).substr(1));
        EXPECT_EQ(d.Caption, r.Caption);
        EXPECT_EQ(d.Style, TFrameStyle::Canvas);
        EXPECT_FALSE(d.DesignCopy);
        EXPECT_EQ(d.Picture, CanvasPictureSize);
        EXPECT_EQ(d.RefreshMessage, r.Refresh);
        EXPECT_EQ(d.SelectionSlot, r.Slot);
        EXPECT_EQ(d.SettingsBlock, r.Block);
        EXPECT_EQ(d.DialogCaption, r.Dialog);
        EXPECT_EQ(d.HasCopyRoutine, r.Copy);
        EXPECT_EQ(d.Canvas.ErrorsPass, std::string(r.ClassName) == "TFrmDistortion");
        EXPECT_EQ(d.CsvCellEnd, " ; ");
        const TFrameMenu m = DescriptorMenu(d);
        const auto settings = std::find_if(m.begin(), m.end(), [](const TFrameMenuItem& i) { return i.Name == "MiSettings"; });
        EXPECT_EQ(settings->ShortCut, r.SettingsKey);
        // The two orders differ only in whether MiSaveGraphicAs or MiClipboard comes first after
        // MiPrint; SaveBeforeCopy picks between them.
        const std::vector<std::string> save{"MiSettings", "LnOptions", "MiPrint", "MiSaveGraphicAs", "MiClipboard",
                                            "LnOptions2", "MiShowAsText", "MiExportToExcel"};
        const std::vector<std::string> copy{"MiSettings", "LnOptions", "MiPrint", "MiClipboard", "MiSaveGraphicAs",
                                            "LnOptions2", "MiShowAsText", "MiExportToExcel"};
        EXPECT_EQ(OptionsOrder(m), r.SaveBeforeCopy ? save : copy);
        const auto item = std::find_if(m.begin(), m.end(), [](const TFrameMenuItem& i) { return i.Name == "MiSaveGraphicAs"; });
        EXPECT_EQ(item->Caption, std::string(r.ClassName) == "TFrmComa" ? "&Save Graphic As..." : "Save Graphic &As...");
        EXPECT_EQ(item->ShortCut, "Ctrl+G");
        EXPECT_EQ(std::any_of(m.begin(), m.end(), [](const TFrameMenuItem& i) { return i.Name == "MiExplorer"; }),
                  std::string(r.ClassName) == "TFrmSphChrAberr");
        // Rebuilds the expected preview: a rule of 43 underscores, the key lines padded with
        // blanks to 43 characters, and the rule again. "Escape    ->  Close window" has 26
        // characters and gets 17 blanks. A key text must not exceed 43 characters, since the
        // unsigned subtraction would wrap to a huge count.
        std::string preview = std::string(43, '_') + "\r\n";
        for (const std::string& k : r.Keys) preview += k + std::string(43 - k.size(), ' ') + "\r\n";
        EXPECT_EQ(BuildKeyTable(d.Keys), preview + std::string(43, '_') + "\r\n");
    }
}

// Only the fixture's design and scope members are used here. Open is never called, so the
// template's code that would construct a W is not instantiated for this base class; the windows
// come from Rows instead.
class AberrWindowKeys : public AberrWindowTest<TCanvasWindow> {};

TEST_F(AberrWindowKeys, EveryKeyAPreviewNamesComputesTheWindowAgain)
{
    // Translates the key names of the previews into key codes. A descriptor line with a new name
    // needs an entry here, because at() throws for a name it does not find.
    const std::map<std::string, TPlotKey> keys{{"Home", TPlotKey::Home},   {"Up", TPlotKey::Up},
                                               {"Down", TPlotKey::Down},   {"Right", TPlotKey::Right},
                                               {"Left", TPlotKey::Left},   {"Ins", TPlotKey::Insert},
                                               {"Del", TPlotKey::Delete},  {"Back", TPlotKey::Back},
                                               {"Space Bar", TPlotKey::Space}};
    // A mirror stopped half-way to its centre: it has distortion (stopped at
    // the centre or on itself it would have none).
    global = DesignOf({{0, 0, {1}}, {0, 100, {1}}, {-200, -100, {-1}, "MIRROR"}, {0, 0, {-1}}}, {0.55}, 20);
    // Adds a 1 degree field to the axial one, and must come before CompleteDesignOptics so that
    // the optics are worked out with both fields in the list.
    AddField(*global, 1);
    CompleteDesignOptics(*global);
    scope = std::make_unique<CurrentDesignScope>(*global);
    for (const TRow& r : Rows()) {
        SCOPED_TRACE(r.ClassName);
        // A new host for each row starts its own paint count. It is declared before the window, so
        // it is destroyed after the window that was made on it.
        TFrameTestHost h;
        const std::unique_ptr<TCanvasWindow> window = r.Make(h);
        ASSERT_NO_THROW(window->Shown("1"));
        for (const TKeyLine& line : window->Descriptor().Keys) {
            // Escape is the key for closing, so it is left out: the loop needs the window open for
            // the keys that follow.
            if (std::string(line.Key) == "Escape") continue;
            const int paints = h.Paints;
            try {
                window->KeyDown(keys.at(line.Key));
            } catch (const Exception& e) {
                // Records the failure with the key's name and goes on, so one failing key does not
                // hide the others.
                ADD_FAILURE() << line.Key << ": " << e.Message;
            }
            // Exactly one more paint is required: none would mean the key was ignored, two that
            // the picture was drawn twice.
            EXPECT_EQ(h.Paints, paints + 1) << line.Key;
        }
        // The design and Cfg outlive the window, so a focus shifted by Left or Right, or a changed
        // scale choice, would carry over into the next row. -100 is the mirror's paraxial focus,
        // half its radius of 200.
        global->SetBFL(-100);
        Cfg.UseMaxAberr = true;
    }
}

}  // namespace
