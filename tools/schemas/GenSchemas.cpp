// Writes the pictures of the layout folder, the program's own drawings: the
// schema pictures of the telescope types (teldesign/SchemaDrawings.h), which
// the schema viewer loads, and the lens types (catalogs/LensDrawings.h),
// which the lens calculator and its data sheet load:
//   QT_QPA_PLATFORM=offscreen build/bin/viron_gen_schemas data/Layout
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <set>
#include <string>

#include "catalogs/LensDrawings.h"
#include "platform/GifWriter.h"
#include "platform/QtUiServices.h"
#include "platform/RasterCanvas.h"
#include "teldesign/SchemaDrawings.h"

namespace {

void SaveGif(const QImage& image, const std::string& folder, const std::string& name)
{
    TGifImage gif;
    AddGifFrame(gif, FromQImage(image), false, 0);
    gif.SaveToFile(folder + name);
    std::printf("%s\n", name.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <layout folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    std::set<std::string> written;
    for (const int code : SchemaTypeCodes)
        for (const TSchemaView view : {TSchemaView::RayTrace, TSchemaView::Nomenclature, TSchemaView::LightShields})
            for (const bool white : {false, true}) {
                const std::optional<TSchemaPicture> picture = SchemaPicture(code, view, white);
                if (!picture || !written.insert(picture->FileName).second) continue;
                QImage image(SchemaWidth, SchemaHeight, QImage::Format_RGB32);
                {
                    RasterCanvas canvas(image);
                    if (!DrawOptSchema(canvas, code, view, white)) continue;
                }
                SaveGif(image, folder, picture->FileName);
            }
    for (int shape = 0; shape < static_cast<int>(std::size(LensDrawingFiles)); ++shape) {
        QImage image(LensDrawingWidth, LensDrawingHeight, QImage::Format_RGB32);
        {
            RasterCanvas canvas(image);
            DrawLensDrawing(canvas, shape);
        }
        SaveGif(image, folder, LensDrawingFiles[shape]);
    }
    return 0;
}
