#pragma once
// The frame of every telescope designer window, without widgets: the
// window's design, the controls made from the designer's tables, the solve,
// the live re-solve of the scroll bars with its error label, the two
// thumbnails with their pop-up commands, cursor read-outs and ruler marks,
// Load, Save and Restore on the designer's record of "TELDSG.CFG", Report,
// Layout and Apply. The widget implements TDesignerHost and passes its
// events in; a designer adds only its TDesignerKind row.
//
// A build may let the message loop run (the autofocus of some designers):
// a scroll or solve that arrives meanwhile is kept, and the last one kept
// runs once when the build under way returns.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "graphics/DeviceCanvas.h"
#include "teldesign/DesignerControls.h"
#include "teldesign/DesignerKind.h"
#include "teldesign/ThumbnailView.h"

class TDsgDataObj;

// The thumbnails and the layout picture of the designers that have one.
enum class TThumbnailKind : uint8_t { Spot, SphChr, Layout };

// The commands of the thumbnails' pop-up menus.
enum class TThumbnailCommand : uint8_t {
    Settings,  // spot only: the detail spot diagram settings on the window's design
    Clipboard,
    SaveGraphicAs,
    Update,  // the thumbnail drawn again from the window's design, no solve
    ShowCursor,
    AiryDisk,     // spot only
    PhotoCircle,  // spot only: the circle 0.025 mm across
    BlackBackground,
    RulerNone,
    RulerVertical,
    RulerHorizontal,
    RulerBoth,
};

// The widget side of one designer window.
class TDesignerHost {
public:
    virtual ~TDesignerHost() = default;
    // The edits' texts read into the controls' values (a text being typed).
    virtual void ReadControls() = 0;
    // Show the controls as they now stand.
    virtual void ControlsChanged() = 0;
    // Only label texts changed (the read-outs of the pointer).
    virtual void LabelsChanged() { ControlsChanged(); }
    // A new 160 x 160 picture drawn by Draw, or Draw over the picture as it is.
    virtual void PaintThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw) = 0;
    virtual void PaintOverThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw) = 0;
    virtual void CopyThumbnail(TThumbnailKind which) = 0;
    virtual void SaveThumbnailAs(TThumbnailKind which) = 0;
    virtual bool ExecuteSpotSettings(TDsgDataObj& design) = 0;
    // The corrector designers' wavelength editor and glass picker on the
    // window's design; true on OK.
    virtual bool ExecuteWavelengths(TDsgDataObj&) { return false; }
    virtual bool PickGlass(TDsgDataObj&, std::string&) { return false; }
    virtual void ShowReport(const std::string& caption, const std::string& text) = 0;
    virtual void ShowSchema(int typeCode) = 0;
    // Apply: "Save current file?" (false: cancelled), the window
    // minimised, the design made the current design of the program.
    virtual bool QuerySaveCurrentDesign() = 0;
    virtual void Minimize() = 0;
    virtual void MakeCurrentDesign(const TDsgDataObj& design) = 0;
    // The work under way and what was kept meanwhile are done.
    virtual void Idle() {}
};

inline constexpr const char* OutOfRangeText = "Error: Some data is out of range!";

// A message in the error label, shown; the next solve or scroll hides it.
void ShowErrorText(TDesignerControls& controls, const std::string& text);

// A Cassegrain's secondary magnification m changed: with "fix F" checked
// the primary's focal length f1 follows it (EdF1), else the system's f (EdF).
void FollowMagnification(TDesignerControls& controls, float& f1, float& f, long double m);

// The edits, choices and checks at the form's initial values of the kind.
void RestoreFormDefaults(const TDesignerKind& kind, TDesignerControls& controls);

class TDesignerFrame {
public:
    // The window's design made for the kind: empty surfaces, the four
    // fields along y with the 0.45 degree one active, the kind's
    // wavelengths, NONAME.DSG in the examples folder.
    TDesignerFrame(const TDesignerKind& kind, TDesignerHost& host);
    ~TDesignerFrame();
    TDesignerFrame(const TDesignerFrame&) = delete;
    TDesignerFrame& operator=(const TDesignerFrame&) = delete;

    const TDesignerKind& Kind() const { return kind_; }
    TDesignerControls& Controls() { return controls_; }
    TDsgDataObj& Design() { return *design_; }
    const TThumbnailView& View(TThumbnailKind which) const { return which == TThumbnailKind::Spot ? spot_ : sphChr_; }
    bool BlackBackground() const { return blackBackground_; }
    bool HasSphChr() const { return kind_.Thumbnails == TThumbnailSet::SpotAndSphChr; }
    bool HasLayout() const { return kind_.DrawLayoutPicture != nullptr; }
    bool Busy() const { return busy_; }

    // The caption of the window before its number (the report's caption).
    const std::string& PlainCaption() const { return plainCaption_; }
    void SetPlainCaption(const std::string& caption) { plainCaption_ = caption; }

    // The first show: Load enabled when the settings file exists, the
    // designer's part of it (which may give the window its caption), then
    // the solve.
    void Shown();
    // The caption the designer gave the window at its first show; empty: as designed.
    const std::string& ShownCaption() const { return shownCaption_; }
    void Solve();
    void Scroll(const std::string& bar, int position);
    // The user changed a choice (its new state is in the controls).
    void ChoiceChanged(const std::string& control);
    void Apply();
    void Report();
    void Layout();
    void Load();
    void Save();
    void Restore();
    // "&Wavelengths" and "Corrector &Glass" of the corrector designers.
    void Wavelengths();
    void CorrectorGlass();

    void ThumbnailCommand(TThumbnailKind which, TThumbnailCommand command);
    void ThumbnailMouseMove(TThumbnailKind which, int x, int y);
    // The pointer over the window outside the thumbnails (the layout picture included).
    void MouseOutsidePictures();

private:
    // Runs work now, or keeps it (the last one kept) for after the work under way.
    void Guarded(std::function<void()> work);
    void SolveNow();
    void ScrollNow(const TScrollBarDef& bar, int position);
    void HideError();
    void ShowError(const std::string& text);
    void BuildDesign();
    void DrawThumbnails();
    void DrawThumbnail(TThumbnailKind which);
    TThumbnailView& ViewOf(TThumbnailKind which) { return which == TThumbnailKind::Spot ? spot_ : sphChr_; }
    // The thumbnails' black background as drawn.
    bool DrawnBlack() const { return blackBackground_ && !kind_.BlackBackgroundSetting; }

    const TDesignerKind& kind_;
    TDesignerHost& host_;
    std::unique_ptr<TDsgDataObj> design_;
    TDesignerControls controls_;
    TThumbnailView spot_{true}, sphChr_{false};
    bool blackBackground_ = false;
    std::string plainCaption_, shownCaption_;
    bool busy_ = false;
    std::optional<std::function<void()>> kept_;
};
