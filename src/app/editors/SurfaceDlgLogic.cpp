/*
 * Edits the settings of one surface on a private copy: surface type, aperture, colour, stop and
 * hide flags. The constructor fills the controls from the copy, the Change methods accept or
 * refuse a chosen type, and Apply writes the controls into the copy and the copy into the design.
 * AperturePanelsOf decides which size and offset fields an aperture type shows and how they are
 * labelled. Until Apply runs the design is only read.
 */
#include "app/editors/SurfaceDlgLogic.h"

#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"

const std::array<const char*, 5> SurfaceTypeTexts = {"Standard", "Even Asphere", "Odd Asphere", "Toroidal",
                                                     "Coord Break"};
const std::array<const char*, 11> ApertureTypeTexts = {"None",
                                                       "Floating",
                                                       "Spider",
                                                       "Circular",
                                                       "Circular Obscuration",
                                                       "Rectangular",
                                                       "Rectangular Obscuration",
                                                       "Elliptical",
                                                       "Elleptical Obscuration",
                                                       "User",
                                                       "User Obscuration"};

namespace {
bool IsUserAperture(int type) { return type == aperUser || type == aperUserObscuration; }
}  // namespace

TAperturePanels AperturePanelsOf(int type)
{
    TAperturePanels p;
    if (IsUserAperture(type)) {
        p.UserButton = true;
        // User apertures show just their button, without size or offset fields.
        return p;
    }
    // Sizes and offsets appear together; a type without parameters shows neither and gets no
    // labels below.
    p.Sizes = p.Offsets = ApertureHasParameters(static_cast<uint8_t>(type));
    switch (type) {
    case aperSpider:
        p.Label1 = "Arms Width";
        p.Label2 = "Arms Number";
        p.Format.clear();
        break;
    case aperCircular:
    case aperCircularObscuration:
        p.Label1 = "Min. Radius";
        p.Label2 = "Max. Radius";
        break;
    case aperRectangular:
    case aperRectangularObscuration:
    case aperElliptical:
    case aperEllipticalObscuration:
        p.Label1 = "X Semi-Width";
        p.Label2 = "Y Semi-Width";
        break;
    default: break;
    }
    return p;
}

TSurfaceDlgState::TSurfaceDlgState(const TDsgDataObj& design, int index) : Index(index), design_(design)
{
    Surface.Assign(*design.Surfaces.GetItem(index));
    // Kept apart from ApertureType, which changes with the list: ChangeApertureType needs the type
    // the surface came with.
    storedAperture_ = Surface.ApertureType;
    ApertureType = Surface.ApertureType;
    SurfaceType = Surface.SurfaceType;
    Color = Surface.Color;
    Stop = Surface.Stop != 0;
    HideSurface = Surface.HideSurface != 0;
    HideRays = Surface.HideRays != 0;
    Values = {Surface.AperPrm1, Surface.AperPrm2, Surface.AperPrm3, Surface.AperPrm4};
    panels_ = AperturePanelsOf(ApertureType);
}

std::string TSurfaceDlgState::Caption() const { return "Surface " + std::to_string(Index) + " Settings"; }

// The first and last surfaces cannot be the stop: of five surfaces, only 1 to 3 can.
bool TSurfaceDlgState::StopEnabled() const { return Index > 0 && Index < design_.Surfaces.Count() - 1; }

void TSurfaceDlgState::ChangeSurfaceType(int position)
{
    // Relies on the order of the types: those up to surfEvenAsphere are accepted, later ones fall
    // back to Standard with a message.
    if (position <= surfEvenAsphere) {
        SurfaceType = position;
        return;
    }
    SurfaceType = surfStandard;
    ShowInfo(Trim(SurfaceTypeTexts.at(static_cast<size_t>(position))) + " surface type not supported!");
}

void TSurfaceDlgState::ChangeApertureType(int position)
{
    // A user aperture can be chosen again only on a surface that already had that same type;
    // switching between the two user types is refused as well.
    if (IsUserAperture(position) && position != storedAperture_) {
        ApertureType = aperNone;
        ShowInfo(Trim(ApertureTypeTexts.at(static_cast<size_t>(position))) + " aperture not supported!");
        return;
    }
    ApertureType = position;
    // The copy follows at once, not just in Apply, because UserApertureCaption reads the type from
    // it.
    Surface.ApertureType = static_cast<uint8_t>(position);
    panels_ = AperturePanelsOf(position);
}

std::string TSurfaceDlgState::UserApertureCaption() const
{
    if (Surface.ApertureType == aperUser) return "User Aperture Settings";
    if (Surface.ApertureType == aperUserObscuration) return "User Obscuration Settings";
    // Does not return, so no caption is needed for other aperture types.
    ShowErrorAndAbort("User or User Obscuration must be selected!");
}

void TSurfaceDlgState::Apply(TDsgDataObj& design)
{
    Surface.ApertureType = static_cast<uint8_t>(ApertureType);
    Surface.SurfaceType = static_cast<uint8_t>(SurfaceType);
    Surface.Color = Color;
    Surface.Stop = Stop;
    Surface.HideSurface = HideSurface;
    Surface.HideRays = HideRays;
    switch (ApertureType) {
    // The sizes and offsets in the controls are dropped, so no old numbers stay behind a missing
    // aperture.
    case aperNone: Surface.AperPrm1 = Surface.AperPrm2 = Surface.AperPrm3 = Surface.AperPrm4 = 0; break;
    case aperFloating:
        Surface.AperPrm1 = Surface.AperPrm3 = Surface.AperPrm4 = 0;
        // A floating aperture takes its radius from the design, not from the edits: an EPD of 10
        // gives 5.
        Surface.AperPrm2 = design.EPD / 2;
        break;
    default:
        Surface.AperPrm1 = Values[0];
        Surface.AperPrm2 = Values[1];
        Surface.AperPrm3 = Values[2];
        Surface.AperPrm4 = Values[3];
        break;
    }
    // The stop moves only to a surface that may carry it. The copy is assigned afterwards, so its
    // own values are the last written to this surface.
    if (Stop && StopEnabled()) design.SetStopSurface(Index);
    design.Surfaces.GetItem(Index)->Assign(Surface);
}
