#pragma once
// The drawing of the 3D optical layout window: the optical system turned
// about the vertical axis by Fiy and drawn straight on the picture inside
// the layout area (DrawLayoutFrame): each surface as a mesh of the points
// where the beam of the largest active field meets it (wire frame, solid
// or shaded), the element rims between glass surfaces, the ray fans of
// every active field, the dashed optical axis and the axis-and-scale
// glyph; plus the cursor read-out.
//
// Positions along the axis come from the array-based system, which the
// drawing fills from the current design first (so both describe one
// system); ray heights from the real trace through the current design.
// Points are turned by a homogeneous transformation of the plotting canvas
// and projected onto the picture plane: at Fiy = 0 the picture is the
// lens section.
//
// Settings read: Nr, FirstSurface .. LastSurface (core globals), OYScale,
// OZScale, Fiy, Ns, Nz, OptLayout3D, ShowLens, ShowRays, ShowScale,
// ShowOptAxis, FillStyleIx, FillColorIx, CO, BlackBkgr and the layout
// colours. The ray-sampling globals and the pupil pattern are put back
// afterwards.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/DeviceCanvas.h"

class TPantoGraph;

// The 3D layout's own state shared by its windows, dialog and animation,
// which the configuration does not hold.
struct TLayout3DOptions {
    uint8_t O3DRayFan = 2;       // 0 "XY Fan", 1 "X Fan", 2 "Y Fan", 3 "Ring"
    uint8_t O3DDrawSection = 1;  // 0 "Full", 1 "Half"
    float O3DShift = 0;          // axial shift of the drawing, mm
    int32_t O3DRotStep = 5;      // degrees between the frames of the rotation animation
};

// The mesh store: at most 32 radial and 72 angular segments.
inline constexpr int MaxMeshRings = 32;
inline constexpr int MaxMeshSegments = 72;
// Ns and Nz as the mesh store takes them (Ns 1 .. 72, Nz 1 .. 32).
int MeshSegments(int32_t ns);
int MeshRings(int32_t nz);

// The fill colours of solid surfaces, FillColorIx 1 .. 16.
TColor LayoutFillColor(int32_t index);

// The layout area inside its frame, where the read-out and the ruler
// follow the pointer, and the span of the ruler lines.
bool InLayoutArea(int x, int y);
TRect LayoutRulerSpan();

class TOpt3DLayout {
public:
    // The options are read at every drawing; they outlive the layout.
    explicit TOpt3DLayout(const TLayout3DOptions& options) : options_(&options) {}

    // The whole picture: header with the base caption, the active fields'
    // texts, the layout area and the layout.
    void DrawPlot(DeviceCanvas& canvas, const std::string& baseCaption);
    // The layout area and what is drawn in it; a ray the trace loses ends
    // the drawing there, without a message.
    void DrawLayout3D(DeviceCanvas& canvas);

    // Pixels per millimetre along the axis and across it, and the picture
    // column of surface 1, as the last drawing left them.
    float ScaleZ() const { return sz_; }
    float ScaleY() const { return sy_; }
    int Surface1X() const { return surface1X_; }

    // The caption for the pointer at canvas pixel (x, y): Z and the height
    // at rotation 0 inside the layout area, the numbered caption outside
    // it; nothing (the caption stays) for a system with tilts or
    // decenters, or at another rotation.
    std::optional<std::string> Readout(int x, int y, const std::string& numberedCaption) const;

private:
    struct TMesh {
        std::vector<TPoint> Points;  // rings x (segments + 1)
        int Segments = 0;
        TPoint At(int ring, int k) const { return Points[static_cast<size_t>(ring * (Segments + 1) + k)]; }
    };

    void DrawWavelength(DeviceCanvas& c, int w);
    // One traced ray at the present pupil and field, projected: the
    // picture point of every surface 1 .. SurfaceCount.
    void ProjectRay(int w);
    void DrawRay(DeviceCanvas& c) const;
    void DrawFan(DeviceCanvas& c, int w, float angle);
    void DrawLens(DeviceCanvas& c, int w);
    void DrawSurface(DeviceCanvas& c, const std::vector<TMesh>& meshes, int s, int rings) const;
    void DrawScale(DeviceCanvas& c) const;
    void DrawAxis(DeviceCanvas& c) const;

    const TLayout3DOptions* options_;
    float sz_ = 0, sy_ = 0;
    int surface1X_ = 0;
    std::vector<TPoint> projected_;  // of the last ray, surfaces 0 .. SurfaceCount
    const TPantoGraph* turn_ = nullptr;  // the turn and projection of the drawing under way
};
