#pragma once
// Picture files of the plot windows and their animations, one writer per
// picture kind. The kinds are numbered as the "Save Graphic" filter list
// and the animation file type: 0 PDF, 1 BMP, 2 TIFF, 3 EMF, 4 JPEG, 5 GIF.
#include <cstdint>
#include <string>

#include "base/PixelImage.h"
#include "graphics/DeviceCanvas.h"

inline constexpr int PictureKindCount = 6;

// ".pdf", ".bmp", ".tif", ".emf", ".jpg", ".gif"; "" for any other kind.
std::string PictureKindExtension(int kind);

// Writes the picture as Name + the kind's extension, replacing an existing
// file. Any other kind writes nothing. A file that cannot be written raises
// EInOutError, and so does an empty picture.
void SaveGraphicToFile(const TPixelImage& picture, int kind, const std::string& name);
// The same, to FileName as it is: the kind decides the format, not the
// extension (a GIF typed as plot.bmp is a GIF file named plot.bmp).
void SavePictureFile(const TPixelImage& picture, int kind, const std::string& fileName);

// Reads a picture file of any format Qt reads; false when it cannot.
bool LoadPictureFile(const std::string& fileName, TPixelImage& picture);

// The bytes of a picture file of the format ("bmp" or "png"), opaque as
// the writers above write; and a picture from the bytes of a file of any
// format Qt reads (false when they hold none).
std::string EncodePicture(const TPixelImage& picture, const char* format);
bool DecodePicture(const std::string& bytes, TPixelImage& picture);

// Draws the icon of a lens shape of the lens calculator (0..5) from the
// layout folder with its top-left corner at (x, y); nothing when the shape
// is unknown or its file is missing.
void DrawLensShapeIcon(int x, int y, DeviceCanvas& canvas, int shape, const std::string& layoutFolder);
