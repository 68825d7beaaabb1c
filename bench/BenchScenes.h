#pragma once
// What the window benchmarks share: the offscreen GUI application whose
// fonts measure and draw the texts (no window is shown), and the Cooke
// triplet of data/Examples made the current design for as long as the
// scene lives.
#include <QGuiApplication>
#include <stdexcept>
#include <string>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"

inline void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "viron_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

struct TCookeScene {
    TDsgDataObj Design;
    TCookeScene()
    {
        Cfg.GlassCatPath = std::string(VIRON_SOURCE_DIR) + "/data/GlassCat/";
        if (!LoadDesignFile(Design, std::string(VIRON_SOURCE_DIR) + "/data/Examples/CookeTriplet.dsg"))
            throw std::runtime_error("CookeTriplet.dsg not read");
        Globals.CurrentDesign = &Design;
    }
    ~TCookeScene() { Globals.CurrentDesign = nullptr; }
    TCookeScene(const TCookeScene&) = delete;
    TCookeScene& operator=(const TCookeScene&) = delete;
};
