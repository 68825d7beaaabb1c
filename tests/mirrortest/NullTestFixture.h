#pragma once
// A Mosby or Terebizh window on the frame's test host, shown at the default
// picture size, on the default mirror of both dialogs (150 mm, f = 500 mm,
// a paraboloid) and their default distances.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/frame/FrameTestHost.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/DesignFixtures.h"

template <class TWindow>
class NullTestWindow : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> design = MirrorDesign(2000, 0, 1000, 100);
    CurrentDesignScope scope{*design};
    TFrameTestHost host;
    std::unique_ptr<TWindow> w;

    void SetUp() override
    {
        Cfg.D1 = 150;
        Cfg.F1 = 500;
        Cfg.E1 = 1;
        Cfg.CO = 0;
        Cfg.dFm = 15;
        Cfg.dEm = 25;
        Cfg.Lm = 9;
        Cfg.dFt = 25;
        w = std::make_unique<TWindow>(host);
        host.Window = w.get();
        w->Shown("1");
        w->Resized({512, 385}, {520, 431});
    }
    const RecordingCanvas& Picture() const { return *host.Canvas; }
};
