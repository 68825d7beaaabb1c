/*
 * Turns the frames of a TGifImage into one GIF byte string through giflib and saves that string
 * whole. SaveToFile measures the frames, opens a TGifFile that writes into memory, puts the screen
 * and then each frame's extensions, descriptor and rows, and closes it before the disk is touched.
 * AddGifFrame prepares animation frames by quantizing a picture and choosing its extensions, while
 * SaveImageAsGif uses a single bare frame.
 */
#include "platform/GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "base/WholeFile.h"

namespace {

// giflib wants colour maps of a power-of-two size (at least 2).
ColorMapObject* MakeColorMap(const std::vector<uint32_t>& palette)
{
    // Five colours go through 2 and 4 to a size of 8, and the three spare entries stay black. An
    // empty or one-colour palette stays at 2.
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    std::vector<GifColorType> colors(static_cast<size_t>(size), GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i)
        colors[i] = {static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                     static_cast<GifByteType>(palette[i])};
    return GifMakeMapObject(size, colors.data());
}

// giflib's output callback. UserData is the string handed to EGifOpen, and returning the full
// length tells giflib that the write succeeded.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    return length;
}

// The file is made in memory (Bytes) and saved whole once it is complete.
class TGifFile {
public:
    // Only the address of bytes goes to giflib, so the string must outlive this object: closing
    // still writes to it.
    TGifFile(const std::string& fileName, std::string& bytes) : name_(fileName)
    {
        int error = 0;
        gif_ = EGifOpen(&bytes, AppendBytes, &error);
        if (!gif_) throw EInOutError("Cannot create file \"" + name_ + "\"");
    }
    ~TGifFile()
    {
        int error = 0;
        // Reached with an open handle only when Close was not called, as when an exception
        // unwinds. The result is dropped because a destructor must not throw.
        if (gif_) EGifCloseFile(gif_, &error);
    }
    void Check(int result)
    {
        if (result == GIF_OK) return;
        const char* why = GifErrorString(gif_->Error);
        throw EInOutError("Cannot write file \"" + name_ + "\": " + (why ? why : "GIF error"));
    }
    void Close()
    {
        int error = 0;
        const int result = EGifCloseFile(gif_, &error);
        // Cleared before the throw, or the destructor would close the same handle again.
        gif_ = nullptr;
        if (result != GIF_OK) throw EInOutError("Cannot write file \"" + name_ + "\"");
    }
    GifFileType* operator->() { return gif_; }
    GifFileType* Get() { return gif_; }

private:
    std::string name_;
    GifFileType* gif_ = nullptr;
};

// Owns a map for one scope. giflib copies the maps it is given, so this one is freed here.
struct TColorMap {
    explicit TColorMap(const std::vector<uint32_t>& palette) : Map(MakeColorMap(palette)) {}
    ~TColorMap() { GifFreeMapObject(Map); }
    ColorMapObject* Map;
};

void PutExtension(TGifFile& gif, const TGifExtension& ext)
{
    if (ext.Kind == TGifExtension::TKind::Loop) {
        // Sub-block number 1, then the count with its low byte first: 300 becomes 1, 44, 1.
        const GifByteType loop[3] = {1, static_cast<GifByteType>(ext.LoopCount & 0xFF),
                                     static_cast<GifByteType>(ext.LoopCount >> 8)};
        gif.Check(EGifPutExtensionLeader(gif.Get(), APPLICATION_EXT_FUNC_CODE));
        gif.Check(EGifPutExtensionBlock(gif.Get(), 11, "NETSCAPE2.0"));
        gif.Check(EGifPutExtensionBlock(gif.Get(), 3, loop));
        gif.Check(EGifPutExtensionTrailer(gif.Get()));
        return;
    }
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = ext.Delay;
    gcb.TransparentColor = ext.TransparentIndex >= 0 ? ext.TransparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType bytes[4];
    EGifGCBToExtension(&gcb, bytes);
    gif.Check(EGifPutExtension(gif.Get(), GRAPHICS_EXT_FUNC_CODE, 4, bytes));
}

}  // namespace

void TGifImage::SaveToFile(const std::string& fileName) const
{
    if (Frames.empty()) throw EInOutError("Cannot write a GIF without frames to \"" + fileName + "\"");
    int width = 0, height = 0;
    bool extensions = false;
    // Every frame is placed at (0, 0), so the screen takes the largest width and height: 100 x 40
    // and 60 x 80 give 100 x 80.
    for (const TGifFrame& f : Frames) {
        width = std::max(width, f.Picture.Width);
        height = std::max(height, f.Picture.Height);
        extensions = extensions || !f.Extensions.empty();
    }
    std::string bytes;
    TGifFile gif(fileName, bytes);
    // Must come before the screen descriptor, which writes the version. Extensions need GIF89a;
    // without them the file is GIF87a.
    EGifSetGifVersion(gif.Get(), extensions);
    const std::vector<uint32_t>& global = Frames.front().Picture.Palette;
    const TColorMap globalMap(global);
    gif.Check(EGifPutScreenDesc(gif.Get(), width, height, 8, 0, globalMap.Map));
    for (const TGifFrame& frame : Frames) {
        for (const TGifExtension& ext : frame.Extensions) PutExtension(gif, ext);
        const TIndexedPicture& p = frame.Picture;
        const TColorMap local(p.Palette);
        // A null map makes the frame use the global one, so only a palette that differs from the
        // first frame's is stored again.
        gif.Check(EGifPutImageDesc(gif.Get(), 0, 0, p.Width, p.Height, false,
                                   p.Palette == global ? nullptr : local.Map));
        // giflib takes a writable line, so each row is copied out of the const picture.
        std::vector<GifPixelType> row(static_cast<size_t>(p.Width));
        for (int y = 0; y < p.Height; ++y) {
            std::copy_n(p.Indices.begin() + static_cast<ptrdiff_t>(y) * p.Width, p.Width, row.begin());
            gif.Check(EGifPutLine(gif.Get(), row.data(), p.Width));
        }
    }
    // Closing writes the GIF's end byte, so the string is complete only after it.
    gif.Close();
    SaveWholeFile(fileName, bytes);
}

int AddGifFrame(TGifImage& gif, const TPixelImage& graphic, bool transparent, uint16_t delay)
{
    if (graphic.IsEmpty()) throw EInOutError("Cannot add an empty picture to a GIF");
    gif.Frames.push_back({QuantizePicture(graphic), {}});
    TGifFrame& frame = gif.Frames.back();
    const int index = static_cast<int>(gif.Frames.size()) - 1;
    if (index == 0) frame.Extensions.push_back({TGifExtension::TKind::Loop, 0, 0, -1});
    TGifExtension control{TGifExtension::TKind::GraphicControl, 0, delay, -1};
    // Reads the quantized indices, so the frame has to be in place first.
    if (transparent) control.TransparentIndex = GetGifCornerColorIndex(frame);
    frame.Extensions.push_back(control);
    return index;
}

int GetGifCornerColorIndex(const TGifFrame& frame)
{
    return frame.Picture.At(0, frame.Picture.Height - 1);
}

void SaveImageAsGif(const TPixelImage& picture, const std::string& fileName)
{
    if (picture.IsEmpty()) throw EInOutError("Cannot write an empty picture to \"" + fileName + "\"");
    TGifImage gif;
    gif.Frames.push_back({QuantizePicture(picture), {}});
    gif.SaveToFile(fileName);
}
