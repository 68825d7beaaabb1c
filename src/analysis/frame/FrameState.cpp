/*
 * Works out the picture size of a plot window from resize events and from the size and zoom
 * commands. Resized refits only while CanRedraw is on and Zoomed is off, and the commands set
 * these flags to hold the fit off or let it in again.
 */
#include "analysis/frame/FrameState.h"

#include <cmath>

TPictureSize FitPictureSize(TPictureSize box)
{
    // A box of 800 x 600 gives 798 x 600, one of 600 x 800 gives 600 x 396. A nearly square box
    // gets a picture wider than itself: 500 x 480 gives 638 x 480.
    if (box.Height < box.Width)
        return {static_cast<int>(std::nearbyint(1.33 * box.Height)), box.Height};
    return {box.Width, static_cast<int>(std::nearbyint(0.66 * box.Width))};
}

TPictureSize SizeItemPicture(TSizeItem item, TPictureSize size1024)
{
    switch (item) {
    case TSizeItem::Size640x480: return {640, 480};
    case TSizeItem::Size800x600: return {800, 600};
    case TSizeItem::Size1024x768: return size1024;
    case TSizeItem::Size1280x1024: return {1280, 1024};
    default: return DefaultPictureSize;
    }
}

TPlotFrameState::TPlotFrameState(TPictureSize picture, TPictureSize window)
    : Picture(picture), ScrollBox(picture), Window(window)
{
}

bool TPlotFrameState::Resized(TPictureSize scrollBox, TPictureSize window)
{
    ScrollBox = scrollBox;
    Window = window;
    if (echo_) {
        // The expected size is dropped after one event, matching or not. Without this check the
        // 1280 x 1024 item would at once be refitted to 1362 x 1024.
        const bool echo = *echo_ == scrollBox;
        echo_.reset();
        if (echo) return false;
    }
    if (!CanRedraw || Zoomed) return false;
    Picture = FitPictureSize(scrollBox);
    return true;
}

bool TPlotFrameState::SetImageSize(TPictureSize picture)
{
    Picture = ScrollBox = picture;
    Window = {picture.Width + 15, picture.Height + 50};
    echo_ = picture;
    CanRedraw = true;
    Zoomed = false;
    return true;
}

bool TPlotFrameState::ZoomIn()
{
    CanRedraw = false;
    Picture = {Picture.Width + 100, Picture.Height + 100};
    Zoomed = true;
    return true;
}

bool TPlotFrameState::ZoomOut()
{
    CanRedraw = false;
    // The picture is compared with the window's outer size, not with the scroll box.
    if (Picture.Width < Window.Width || Picture.Height < Window.Height) {
        Zoomed = false;
        CanRedraw = true;
        return false;
    }
    if (Picture.Width > 100) Picture.Width -= 100;
    if (Picture.Height > 100) Picture.Height -= 100;
    Zoomed = true;
    return true;
}

bool TPlotFrameState::Unzoom()
{
    Picture = FitPictureSize(ScrollBox);
    Zoomed = false;
    CanRedraw = true;
    return true;
}
