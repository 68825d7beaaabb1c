#pragma once
// A designer window's widget side for the engine tests: thumbnails drawn on
// recording canvases, and every other service recorded as a line. Also the
// design a designer applies, a check of a table of working values, and
// the tangential coma of a telescope.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/DsgDataObj.h"
#include "optics/PupilTracer.h"
#include "optics/common/FieldServices.h"
#include "graphics/RecordingCanvas.h"
#include "teldesign/DesignerFrame.h"

class TDesignerTestHost : public TDesignerHost {
public:
    std::vector<std::string> Calls;
    RecordingCanvas Spot{160, 160}, SphChr{160, 160}, Layout{160, 160};
    TDsgDataObj Applied;
    bool SaveAnswer = true;
    // Runs inside every thumbnail drawing, as the message loop would.
    std::function<void()> DuringDrawing;

    void ReadControls() override {}
    void ControlsChanged() override { ++Changes; }
    void PaintThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw) override
    {
        RecordingCanvas& canvas = Canvas(which);
        canvas.Log.clear();
        draw(canvas);
        Calls.push_back(which == TThumbnailKind::Spot     ? "paint spot"
                        : which == TThumbnailKind::SphChr ? "paint sphchr"
                                                          : "paint layout");
        if (DuringDrawing) DuringDrawing();
    }
    void PaintOverThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw) override
    {
        RecordingCanvas& canvas = Canvas(which);
        canvas.Log.clear();
        draw(canvas);
    }
    RecordingCanvas& Canvas(TThumbnailKind which)
    {
        return which == TThumbnailKind::Spot ? Spot : which == TThumbnailKind::SphChr ? SphChr : Layout;
    }
    void CopyThumbnail(TThumbnailKind) override { Calls.push_back("copy"); }
    void SaveThumbnailAs(TThumbnailKind) override { Calls.push_back("save graphic"); }
    bool ExecuteSpotSettings(TDsgDataObj&) override
    {
        Calls.push_back("spot settings");
        return true;
    }
    // The wavelength editor and the glass picker: what OK would leave.
    std::function<bool(TDsgDataObj&)> EditWavelengths;
    std::function<bool(TDsgDataObj&, std::string&)> ChooseGlass;
    bool ExecuteWavelengths(TDsgDataObj& design) override
    {
        Calls.push_back("wavelengths");
        return EditWavelengths && EditWavelengths(design);
    }
    bool PickGlass(TDsgDataObj& design, std::string& glass) override
    {
        Calls.push_back("pick glass " + glass);
        return ChooseGlass && ChooseGlass(design, glass);
    }
    void ShowReport(const std::string& caption, const std::string& text) override
    {
        Calls.push_back("report " + caption);
        Report = text;
    }
    void ShowSchema(int typeCode) override { Calls.push_back("schema " + std::to_string(typeCode)); }
    bool QuerySaveCurrentDesign() override
    {
        Calls.push_back("save question");
        return SaveAnswer;
    }
    void Minimize() override { Calls.push_back("minimize"); }
    void MakeCurrentDesign(const TDsgDataObj& design) override
    {
        Calls.push_back("apply");
        Applied.Assign(design);
    }

    int Changes = 0;
    std::string Report;
};

// The design that Apply hands over from a window of the kind whose controls
// Set leaves as they are to be at the first solve.
inline std::unique_ptr<TDsgDataObj> AppliedDesign(const TDesignerKind& kind,
                                                  const std::function<void(TDesignerControls&)>& set)
{
    TDesignerTestHost host;
    TDesignerFrame frame(kind, host);
    set(frame.Controls());
    frame.Shown();
    frame.Apply();
    auto design = std::make_unique<TDsgDataObj>();
    design->Assign(host.Applied);
    return design;
}

// A working value against its expected value.
struct TValueRow {
    const char* Name;
    double Value, Expected, Tolerance;
};

inline void ExpectValueRows(std::initializer_list<TValueRow> rows)
{
    for (const TValueRow& row : rows) EXPECT_NEAR(row.Value, row.Expected, row.Tolerance) << row.Name;
}

// Tangential coma at the field angle (degrees): the mean image height of
// the two rays of the meridional fan at the zone (a fraction of the
// pupil's radius) less the chief ray's. The odd aberrations, defocus and
// astigmatism among them, cancel. The chief ray may fall into a primary's
// hole; the zone's rays must clear it and the rims.
inline double TangentialComa(TDsgDataObj& d, double field, double zone)
{
    d.Fields.GetItem(3)->YField = field;
    SetFieldPoint(3, d);
    TPupilTracer tracer(d, d.GetPrimaryWLIndex());
    tracer.Queue(TPupilSample{});
    for (const float angle : {0.0f, 180.0f}) {
        TPupilSample rim;
        rim.Radius = static_cast<float>(zone * d.EPD / 2);
        rim.Angle = angle;
        tracer.Queue(rim);
    }
    const std::vector<TImageRay>& rays = tracer.TraceQueued();
    EXPECT_FALSE(rays[1].Vignetted || rays[2].Vignetted) << zone;
    return (rays[1].Y + rays[2].Y) / 2 - rays[0].Y;
}
