#pragma once
// The frames of a window's animation on its picture: each frame drawn on
// the picture through the raster canvas, written as a picture file of the
// chosen kind, or collected into an animated GIF.
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "analysis/layout/Layout3DAnimation.h"
#include "graphics/DeviceCanvas.h"

struct TGifImage;

class TPictureFrameSink : public TAnimationFrameSink {
public:
    // draw: the window's DrawPlot on a canvas over the picture.
    TPictureFrameSink(QImage& picture, std::function<void(DeviceCanvas&)> draw,
                      std::function<void(const std::string&)> setCaption);
    ~TPictureFrameSink() override;

    void DrawFrame() override;
    void SaveFrameFile(int fileType, const std::string& name) override;
    void StartGif() override;
    // The delay in milliseconds; GIF frames hold hundredths of a second.
    void AddGifFrame(int delayMs) override;
    void SaveGif(const std::string& fileName) override;
    void DropGif() override;
    void SetCaption(const std::string& caption) override;

protected:
    // The frame as files and GIF frames hold it: the picture.
    virtual QImage FramePicture() const { return picture_; }

private:
    QImage& picture_;
    std::function<void(DeviceCanvas&)> draw_;
    std::function<void(const std::string&)> setCaption_;
    std::unique_ptr<TGifImage> gif_;
};
