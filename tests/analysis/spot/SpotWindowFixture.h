#pragma once
// A spot window opened on a design made the current one, every field and
// wavelength of the analyses' choices "All": the window's first drawing
// is done when Open returns (at its first sizing, or when it is shown).
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "analysis/frame/FrameTestHost.h"
#include "analysis/spot/SpotFixtures.h"
#include "support/ScriptedUiServices.h"

class SpotWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global;
    std::unique_ptr<CurrentDesignScope> scope;
    TFrameTestHost host;

    void SetUp() override
    {
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
        Cfg.Pause = 0;
    }

    TDsgDataObj& Use(std::unique_ptr<TDsgDataObj> design)
    {
        scope.reset();
        global = std::move(design);
        scope = std::make_unique<CurrentDesignScope>(*global);
        return *global;
    }

    template <class Window>
    std::unique_ptr<Window> Open()
    {
        auto w = std::make_unique<Window>(host);
        host.Window = w.get();
        w->Shown("1");
        if (w->Descriptor().Style == TFrameStyle::Plotter) w->Resized(w->Descriptor().Picture, w->Descriptor().Window);
        return w;
    }

    // The window's CSV export into a file of a fresh folder, as read back.
    std::string ExportedCsv(TAnalysisWindow& w)
    {
        Cfg.ExportPath = MakeTempFolder();
        const std::string file = Cfg.ExportPath + "export.csv";
        TestUi().FileNames = {file};
        w.Command(TFrameCommand::ExportToExcel);
        std::ifstream f(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // The picture's pixels (the spot rays drawn as points), each with its colour.
    std::multiset<std::string> Pixels() const
    {
        std::multiset<std::string> pixels;
        for (const std::string& line : host.Canvas->Log)
            if (line.rfind("Pixel ", 0) == 0) pixels.insert(line);
        return pixels;
    }
};
