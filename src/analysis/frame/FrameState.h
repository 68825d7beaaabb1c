#pragma once
// The sizes of an analysis window's picture and the two flags that decide
// whether a resized window refits its picture: CanRedraw (off while the
// window is minimised or a size or zoom command runs) and Zoomed (the zoom
// commands took the picture's size in hand). Each command that needs a
// new picture returns true; the window then makes a bitmap of Picture and
// draws it.
#include <optional>

struct TPictureSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TPictureSize&) const = default;
};

// The picture that fits a scroll box of client size box: round(1.33 H) x H
// when H < W, else W x round(0.66 W) (halves to even). 0.66 is no 1 / 1.33.
TPictureSize FitPictureSize(TPictureSize box);

// The items of the Size menu.
enum class TSizeItem { Default, Size640x480, Size800x600, Size1024x768, Size1280x1024 };

inline constexpr TPictureSize DefaultPictureSize{512, 385};

// The picture an item gives; the "1024 x 768" item gives size1024 (1024 x
// 768, or 1026 x 786 in some windows).
TPictureSize SizeItemPicture(TSizeItem item, TPictureSize size1024);

class TPlotFrameState {
public:
    // The window at its designed size: picture and scroll box `picture`,
    // the window's outer size `window`.
    TPlotFrameState(TPictureSize picture, TPictureSize window);

    TPictureSize Picture;
    TPictureSize ScrollBox;
    TPictureSize Window;
    bool CanRedraw = true;
    bool Zoomed = false;

    // The scroll box and the window have new sizes: refits the picture when
    // CanRedraw is on and Zoomed is off. The size that only reports back
    // what SetImageSize has set refits nothing.
    bool Resized(TPictureSize scrollBox, TPictureSize window);
    // A size item: the picture, the scroll box as large, the window 15
    // wider and 50 higher; the fit is on again.
    bool SetImageSize(TPictureSize picture);
    // 100 pixels more each way; the fit stays off until Unzoom or a size.
    bool ZoomIn();
    // 100 pixels less each way (not below 100); a picture narrower or lower
    // than the window is not shrunk: the fit is only turned on again.
    bool ZoomOut();
    // The fit of the present scroll box, whatever the flags.
    bool Unzoom();

    void Minimized() { CanRedraw = false; }
    // minimizedNow: the window is still minimised when the restore arrives.
    void Restored(bool minimizedNow) { CanRedraw = !minimizedNow; }
    void Closed() { CanRedraw = false; }

private:
    std::optional<TPictureSize> echo_;  // the scroll box size SetImageSize has set
};
