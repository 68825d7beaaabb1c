/*
 * Draws animation frames on a picture it doesn't own, which must therefore outlive it, and exports
 * them from FramePicture, which a subclass can replace. A GIF grows in memory from StartGif on, is
 * written by SaveGif without being discarded, and goes away with DropGif or the next StartGif.
 */
#include "analysis/layout/ui/PictureFrameSink.h"

#include <algorithm>

#include "platform/GifWriter.h"
#include "platform/PictureFiles.h"
#include "platform/QtUiServices.h"
#include "platform/RasterCanvas.h"

TPictureFrameSink::TPictureFrameSink(QImage& picture, std::function<void(DeviceCanvas&)> draw,
                                     std::function<void(const std::string&)> setCaption)
    : picture_(picture), draw_(std::move(draw)), setCaption_(std::move(setCaption))
{
}

TPictureFrameSink::~TPictureFrameSink() = default;

void TPictureFrameSink::DrawFrame()
{
    RasterCanvas canvas(picture_);
    draw_(canvas);
}

void TPictureFrameSink::SaveFrameFile(int fileType, const std::string& name)
{
    SaveGraphicToFile(FromQImage(FramePicture()), fileType, name);
}

void TPictureFrameSink::StartGif() { gif_ = std::make_unique<TGifImage>(); }

void TPictureFrameSink::AddGifFrame(int delayMs)
{
    if (!gif_) StartGif();
    // Rounds to the nearest hundredth and keeps the result within the 16 bits of a GIF delay: 74
    // ms gives 7, 75 ms gives 8.
    const int hundredths = std::clamp((delayMs + 5) / 10, 0, 65535);
    ::AddGifFrame(*gif_, FromQImage(FramePicture()), false, static_cast<uint16_t>(hundredths));
}

void TPictureFrameSink::SaveGif(const std::string& fileName)
{
    if (gif_) gif_->SaveToFile(fileName);
}

void TPictureFrameSink::DropGif() { gif_.reset(); }

void TPictureFrameSink::SetCaption(const std::string& caption)
{
    if (setCaption_) setCaption_(caption);
}
