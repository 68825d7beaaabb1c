#pragma once
// What the geometric energy analyses (encircled energy, surface PSF,
// geometric MTF and through-focus MTF) count: the image points of a pupil
// pattern around the chief ray, and the square grid they are counted on.
//
// The grid has N x N cells and is centred on the chief ray's image point.
// Every ray lands in exactly one cell: the cells are closed on their low
// side and the last row and column also on their high side, so a ray on a
// cell edge (common with the symmetric patterns) is neither lost nor
// counted twice. Its size comes from the setting (ClampedGridSize), not
// from fixed arrays.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class TDsgDataObj;

// Called with the fraction done (0..1) of a long computation, for the
// window's progress caption.
using TProgressHook = std::function<void(double fraction)>;

// An unvignetted ray's image point relative to the chief ray's (ray minus
// chief ray, mm).
struct TIntercept {
    double X = 0, Y = 0;
};

struct TSpotIntercepts {
    double ChiefX = 0, ChiefY = 0;  // the chief ray's image point (mm)
    std::vector<TIntercept> Rays;   // the rays no aperture blocked
    int32_t Traced = 0;             // pupil points of the pattern traced
    int32_t Vignetted = 0;          // of them, blocked by an aperture

    // The largest |X| or |Y| of Rays; 0 without rays.
    double MaxDeviation() const;
};

// The chief ray (pupil centre) and every sample of pattern kind (0..2, the
// densities of the settings; other kinds have no sample) at slot wl and the
// present field point of the sampling globals, through the batch trace.
// Changes no global; trace failures pass on.
TSpotIntercepts TraceSpotIntercepts(TDsgDataObj& design, int32_t wl, uint8_t pattern);

// The grid size setting within what a grid can hold: 1 .. MaxGridSize.
inline constexpr int32_t MaxGridSize = 1000;
int32_t ClampedGridSize(int32_t gridSize);

// The half-width that holds every ray of the spot with half a cell to
// spare at the farthest one: MaxDeviation (1 + 1/n). A spot without extent
// (a perfect image) gets 1e-6 mm, so its rays fill the centre.
double CoveringHalfWidth(const TSpotIntercepts& spot, int32_t n);

class TCountingGrid {
public:
    // n x n cells (n at least 1) of side 2 halfWidth / n. A half-width that
    // is not above 0 makes a grid that counts nothing.
    TCountingGrid(int32_t n, double halfWidth);

    // Adds every ray inside the grid (|X|, |Y| <= half-width) to its cell;
    // returns how many were added.
    int32_t Count(std::span<const TIntercept> rays);

    int32_t N() const { return n_; }
    double HalfWidth() const { return halfWidth_; }
    double Cell() const { return cell_; }
    // Row along y (from -y up), column along x (from -x).
    int32_t At(int32_t row, int32_t column) const { return counts_[static_cast<size_t>(row * n_ + column)]; }
    std::span<const int32_t> Counts() const { return counts_; }
    int32_t Counted() const { return counted_; }
    // The largest count of a cell.
    int32_t Peak() const;
    // The centre of row or column i, from the chief ray (mm).
    double CellCentre(int32_t i) const { return (i + 0.5) * cell_ - halfWidth_; }

    // The counts summed along each row (the spread along y) and along
    // each column (the spread along x).
    std::vector<double> YProfile() const;
    std::vector<double> XProfile() const;

private:
    int32_t n_ = 1;
    double halfWidth_ = 0, cell_ = 0;
    std::vector<int32_t> counts_;
    int32_t counted_ = 0;
};

// The counts of a grid of n x n cells summed along its rows (the spread
// along y) and along its columns (along x), as YProfile and XProfile give
// them, without the n x n cells: what the line spread of a spot needs.
struct TGridProfiles {
    int32_t N = 1;
    double HalfWidth = 0, Cell = 0;
    std::vector<double> Y, X;
    int32_t Counted = 0;  // the rays inside the grid
};
TGridProfiles CountProfiles(std::span<const TIntercept> rays, int32_t n, double halfWidth);
