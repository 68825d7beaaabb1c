/*
 * Fetches the window's picture afresh through a callback for each frame, then writes it to a file
 * or appends it to the GIF held between StartGif and DropGif.
 */
#include "analysis/frame/ui/PictureAnimation.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "platform/GifWriter.h"
#include "platform/PictureFiles.h"
#include "platform/QtUiServices.h"

TPictureAnimation::TPictureAnimation(std::function<QImage()> picture) : picture_(std::move(picture)) {}

TPictureAnimation::~TPictureAnimation() = default;

void TPictureAnimation::SaveFrameFile(int fileKind, const std::string& name)
{
    SaveGraphicToFile(FromQImage(picture_()), fileKind, name);
}

// A GIF still in progress is replaced and its frames are lost.
void TPictureAnimation::StartGif() { gif_ = std::make_unique<TGifImage>(); }

void TPictureAnimation::AddGifFrame(int delayMs)
{
    if (!gif_) throw Exception("No animation started");
    ::AddGifFrame(*gif_, FromQImage(picture_()), false, GifDelay(delayMs));
}

void TPictureAnimation::SaveGif(const std::string& fileName)
{
    if (!gif_) throw Exception("No animation started");
    // The GIF stays in memory after saving until DropGif or the next StartGif.
    gif_->SaveToFile(fileName);
}

void TPictureAnimation::DropGif() { gif_.reset(); }

uint16_t TPictureAnimation::GifDelay(int delayMs)
{
    // Rounds to the nearest hundredth: 14 ms gives 1, 15 ms gives 2. The upper bound keeps the
    // cast from wrapping.
    return static_cast<uint16_t>(std::clamp((delayMs + 5) / 10, 1, 0xFFFF));
}
