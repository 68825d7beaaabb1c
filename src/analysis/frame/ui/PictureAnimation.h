#pragma once
// Where the frames of a window's focus animation go: its picture as one
// picture file per frame, or into an animated GIF that is written at the
// end. The GIF's delay is given in hundredths of a second; the animation
// settings give it in milliseconds.
#include <QImage>
#include <functional>
#include <memory>

#include "analysis/frame/FocusAnimation.h"

struct TGifImage;

class TPictureAnimation : public TAnimationOutput {
public:
    explicit TPictureAnimation(std::function<QImage()> picture);
    ~TPictureAnimation() override;

    void SaveFrameFile(int fileKind, const std::string& name) override;
    void StartGif() override;
    void AddGifFrame(int delayMs) override;
    void SaveGif(const std::string& fileName) override;
    void DropGif() override;

    // The hundredths of a second of a delay in milliseconds, at least one.
    static uint16_t GifDelay(int delayMs);

private:
    std::function<QImage()> picture_;
    std::unique_ptr<TGifImage> gif_;
};
