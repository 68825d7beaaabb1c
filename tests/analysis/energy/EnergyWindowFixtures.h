#pragma once
// The energy windows opened on a design made the current one (the shipped
// Cooke triplet unless a test gives another), every field and wavelength
// chosen in the analysis slots, the hexapolar pattern of 6 rings and the
// grid of 45 cells; and what their pictures logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/energy/EnergyFixtures.h"
#include "analysis/frame/FrameTestHost.h"
#include "core/SelectionSlots.h"

class EnergyWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global;
    std::unique_ptr<CurrentDesignScope> scope;
    TFrameTestHost host;

    void SetUp() override
    {
        Use(ShippedCooke());
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
        Globals.DsgFileName = "CookeTriplet.dsg";
        UsePattern(1, 5, 36, 6);
        Cfg.GridSize = 45;
    }

    void Use(std::unique_ptr<TDsgDataObj> design)
    {
        scope.reset();
        global = std::move(design);
        scope = std::make_unique<CurrentDesignScope>(*global);
        Globals.DesignTitle = global->Title;
    }

    // The window, shown (and so computed and drawn) as number 1.
    template <class W>
    std::unique_ptr<W> Open()
    {
        host = TFrameTestHost();
        auto w = std::make_unique<W>(host);
        host.Window = w.get();
        w->Shown("1");
        return w;
    }

    // The global design as it stands, to compute the kernels on.
    std::unique_ptr<TDsgDataObj> Copy() const
    {
        auto d = std::make_unique<TDsgDataObj>();
        d->Assign(*global);
        return d;
    }

    const std::vector<std::string>& Log() const { return host.Canvas->Log; }
    bool Logged(const std::string& line) const { return std::find(Log().begin(), Log().end(), line) != Log().end(); }
    size_t Count(const std::string& prefix) const
    {
        return static_cast<size_t>(std::count_if(Log().begin(), Log().end(),
                                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // The log lines after line `from`.
    std::vector<std::string> LogFrom(size_t from) const
    {
        return {Log().begin() + static_cast<std::ptrdiff_t>(from), Log().end()};
    }
};
