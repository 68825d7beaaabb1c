/*
 * Turns pixels into palette indices by one of two paths. ExactPalette succeeds when the picture
 * has at most 256 colours. Otherwise QuantizePicture fills a histogram, MedianCutPalette divides
 * its cells into boxes and averages each box into one colour, and Dither picks an entry for each
 * pixel and passes the error on to its neighbours. The palette must be final before Dither starts,
 * because TNearest refers to it and caches its answers.
 */
#include "platform/ColorQuantizer.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

// An index must fit the uint8_t of TIndexedPicture::Indices.
constexpr size_t MaxColors = 256;

// Alpha is dropped, so pixels that differ only in alpha count as one colour.
uint32_t Rgb(uint32_t argb) { return argb & 0x00FFFFFFu; }
int Channel(uint32_t rgb, int c) { return static_cast<int>((rgb >> (16 - 8 * c)) & 0xFF); }

// The picture's own colours when there are few enough, in ascending order.
bool ExactPalette(const TPixelImage& picture, TIndexedPicture& out)
{
    std::unordered_map<uint32_t, uint8_t> index;
    for (uint32_t p : picture.Pixels) {
        // The 257th colour ends the search at once, before anything is written to out.
        if (index.emplace(Rgb(p), 0).second && index.size() > MaxColors) return false;
    }
    for (const auto& entry : index) out.Palette.push_back(entry.first);
    std::sort(out.Palette.begin(), out.Palette.end());
    // Numbers are given only after sorting, as the order of the hash map is unspecified. The 0
    // stored above was a placeholder.
    for (size_t i = 0; i < out.Palette.size(); ++i) index[out.Palette[i]] = static_cast<uint8_t>(i);
    out.Indices.reserve(picture.Pixels.size());
    for (uint32_t p : picture.Pixels) out.Indices.push_back(index[Rgb(p)]);
    return true;
}

// ---- median cut on a histogram of 5 bits per channel ----

struct TCell {
    uint32_t Count = 0;
    uint64_t Sum[3] = {0, 0, 0};  // of the exact 8-bit channels
};

// 0xFF8040 gives the channels 31, 16 and 8, so cell 31 * 1024 + 16 * 32 + 8 = 32264.
int CellIndex(uint32_t rgb) { return ((Channel(rgb, 0) >> 3) << 10) | ((Channel(rgb, 1) >> 3) << 5) | (Channel(rgb, 2) >> 3); }
int CellChannel(int cell, int c) { return (cell >> (10 - 5 * c)) & 31; }

struct TBox {
    std::vector<int> Cells;  // non-empty cells
    uint64_t Count = 0;
    int LongestAxis = 0;
    int Extent = 0;  // of the longest axis, in cells
};

TBox MakeBox(std::vector<int> cells, const std::vector<TCell>& hist)
{
    TBox box;
    box.Cells = std::move(cells);
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    for (int cell : box.Cells) {
        box.Count += hist[cell].Count;
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], CellChannel(cell, c));
            hi[c] = std::max(hi[c], CellChannel(cell, c));
        }
    }
    // On a tie the earlier channel wins, as only a larger extent replaces it.
    for (int c = 0; c < 3; ++c)
        if (hi[c] - lo[c] > box.Extent) box.Extent = hi[c] - lo[c], box.LongestAxis = c;
    return box;
}

std::vector<uint32_t> MedianCutPalette(const std::vector<TCell>& hist)
{
    std::vector<int> cells;
    for (int i = 0; i < static_cast<int>(hist.size()); ++i)
        if (hist[i].Count) cells.push_back(i);
    std::vector<TBox> boxes{MakeBox(std::move(cells), hist)};
    while (boxes.size() < MaxColors) {
        // Split the widest box (the most populated among equals) at its median.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const TBox& a, const TBox& b) {
            return a.Extent != b.Extent ? a.Extent < b.Extent : a.Count < b.Count;
        });
        // An extent of 0 means a single cell. If the widest box has it, nothing is left to split
        // and the palette stays below 256 colours.
        if (widest->Extent == 0) break;
        // The box is moved out first, since erase and push_back invalidate the iterator.
        TBox box = std::move(*widest);
        boxes.erase(widest);
        const int axis = box.LongestAxis;
        std::sort(box.Cells.begin(), box.Cells.end(), [axis](int a, int b) {
            return CellChannel(a, axis) != CellChannel(b, axis) ? CellChannel(a, axis) < CellChannel(b, axis) : a < b;
        });
        // Cells go to the first half until it holds at least half the pixels. Counts 10, 1, 1 cut
        // after the first cell.
        uint64_t seen = 0;
        size_t cut = 1;
        for (; cut < box.Cells.size(); ++cut) {
            seen += hist[box.Cells[cut - 1]].Count;
            if (2 * seen >= box.Count) break;
        }
        // Neither half may be empty: counts 1, 1, 10 run the loop to cut = 3, which is brought
        // back to 2.
        cut = std::min(cut, box.Cells.size() - 1);
        boxes.push_back(MakeBox({box.Cells.begin(), box.Cells.begin() + static_cast<ptrdiff_t>(cut)}, hist));
        boxes.push_back(MakeBox({box.Cells.begin() + static_cast<ptrdiff_t>(cut), box.Cells.end()}, hist));
    }
    std::vector<uint32_t> palette;
    for (const TBox& box : boxes) {
        uint64_t sum[3] = {0, 0, 0};
        for (int cell : box.Cells)
            for (int c = 0; c < 3; ++c) sum[c] += hist[cell].Sum[c];
        uint32_t rgb = 0;
        // Adding half the count rounds to the nearest value: a sum of 5 over 2 pixels gives 3.
        // Count is not 0, as boxes hold only non-empty cells.
        for (int c = 0; c < 3; ++c) rgb = (rgb << 8) | static_cast<uint32_t>((sum[c] + box.Count / 2) / box.Count);
        palette.push_back(rgb);
    }
    return palette;
}

// ---- Floyd-Steinberg dithering onto the palette ----

class TNearest {
public:
    // The cache has one entry for each combination of 6 bits per channel, with -1 for one not
    // searched yet.
    explicit TNearest(const std::vector<uint32_t>& palette) : palette_(palette), cache_(1 << 18, -1) {}
    uint8_t operator()(int r, int g, int b)
    {
        const int key = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
        // The search uses the middle of the block of 4 values, 202 for 200 to 203, so the answer
        // does not depend on which colour of the block came first.
        if (cache_[key] < 0) cache_[key] = Search((r & ~3) + 2, (g & ~3) + 2, (b & ~3) + 2);
        return static_cast<uint8_t>(cache_[key]);
    }

private:
    int Search(int r, int g, int b) const
    {
        int best = 0;
        // -1 stands for no candidate yet. Among equal distances the lowest index stays.
        long bestDist = -1;
        for (size_t i = 0; i < palette_.size(); ++i) {
            const long dr = Channel(palette_[i], 0) - r, dg = Channel(palette_[i], 1) - g, db = Channel(palette_[i], 2) - b;
            const long d = dr * dr + dg * dg + db * db;
            if (bestDist < 0 || d < bestDist) bestDist = d, best = static_cast<int>(i);
        }
        return best;
    }
    const std::vector<uint32_t>& palette_;
    std::vector<int16_t> cache_;
};

void Dither(const TPixelImage& picture, TIndexedPicture& out)
{
    TNearest nearest(out.Palette);
    const int w = picture.Width;
    // Errors in sixteenths, for this row and the next, one pixel of margin each side.
    std::vector<std::array<int, 3>> here(static_cast<size_t>(w) + 2), next(static_cast<size_t>(w) + 2);
    out.Indices.resize(picture.Pixels.size());
    for (int y = 0; y < picture.Height; ++y) {
        // After the swap this row still holds the errors of a row already done.
        std::fill(next.begin(), next.end(), std::array<int, 3>{0, 0, 0});
        for (int x = 0; x < w; ++x) {
            int want[3];
            // Pixel x has its errors at x + 1, so the margins take what falls off either side. The
            // clamp also keeps the values within the range of the cache key.
            for (int c = 0; c < 3; ++c)
                want[c] = std::clamp(Channel(Rgb(picture.At(x, y)), c) + here[x + 1][c] / 16, 0, 255);
            const uint8_t i = nearest(want[0], want[1], want[2]);
            out.Indices[static_cast<size_t>(y) * w + x] = i;
            // The weights 7, 3, 5 and 1 add up to 16: an error of 16 adds 7 levels to the right,
            // and 3, 5 and 1 to the row below.
            for (int c = 0; c < 3; ++c) {
                const int e = want[c] - Channel(out.Palette[i], c);
                here[x + 2][c] += 7 * e;
                next[x][c] += 3 * e;
                next[x + 1][c] += 5 * e;
                next[x + 2][c] += e;
            }
        }
        std::swap(here, next);
    }
}

}  // namespace

TIndexedPicture QuantizePicture(const TPixelImage& picture)
{
    TIndexedPicture out;
    out.Width = picture.Width;
    out.Height = picture.Height;
    if (ExactPalette(picture, out)) return out;

    out.Palette.clear();
    std::vector<TCell> hist(1 << 15);
    for (uint32_t p : picture.Pixels) {
        TCell& cell = hist[CellIndex(Rgb(p))];
        ++cell.Count;
        for (int c = 0; c < 3; ++c) cell.Sum[c] += static_cast<uint64_t>(Channel(Rgb(p), c));
    }
    out.Palette = MedianCutPalette(hist);
    Dither(picture, out);
    return out;
}
