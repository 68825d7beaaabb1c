// Writes the schema pictures of the telescope types, the program's own
// drawings (teldesign/SchemaDrawings.h), as the GIF files the schema viewer
// loads from its layout folder:
//   QT_QPA_PLATFORM=offscreen build/bin/viron_gen_schemas data/Layout
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <set>
#include <string>

#include "platform/GifWriter.h"
#include "platform/QtUiServices.h"
#include "platform/RasterCanvas.h"
#include "teldesign/SchemaDrawings.h"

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
                TGifImage gif;
                AddGifFrame(gif, FromQImage(image), false, 0);
                gif.SaveToFile(folder + picture->FileName);
                std::printf("%s\n", picture->FileName.c_str());
            }
    return 0;
}
