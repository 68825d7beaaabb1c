#pragma once
// The main window as the tools see it, recording what they ask of it, and
// the fixture of the tool tests: the Cooke triplet as it ships, made the
// current design, with a settings folder of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/frame/SettingsDialog.h"
#include "app/dialogs/ToolHost.h"
#include "core/CoreGlobals.h"
#include "optics/ShippedDesigns.h"
#include "support/ScriptedUiServices.h"

class TToolHostDouble : public TToolHost {
public:
    std::vector<std::string> Calls;
    struct TTextWindow {
        std::string Caption, Text;
    };
    std::vector<TTextWindow> TextWindows;

    void ShowChangedDesign() override { Calls.push_back("ShowChangedDesign"); }
    void ShowTextViewer(const std::string& caption, const std::string& text) override
    {
        Calls.push_back("ShowTextViewer" + caption);
        TextWindows.push_back({caption, text});
    }
    void SetBusyCursor(bool busy) override { Calls.push_back(busy ? "Hourglass" : "Cursor"); }
};

// A widget the scripted services run.
class TWidgetDouble : public TModalDialog {
public:
    explicit TWidgetDouble(std::string name) : name_(std::move(name)) {}
    std::string DialogName() const override { return name_; }
    int ExecModal() override { return mrNone; }

private:
    std::string name_;
};

class ToolTest : public ::testing::Test {
protected:
    TToolHostDouble host;
    std::unique_ptr<TDsgDataObj> cooke = ShippedDesign("CookeTriplet.dsg");

    void SetUp() override
    {
        Cfg.ConfigPath = MakeTempFolder();
        Globals.DsgFileName = "CookeTriplet.dsg";
        Globals.CurrentDesign = cooke.get();
    }
    void TearDown() override { Globals.CurrentDesign = nullptr; }

    // A settings dialog run modally, closing with result after edit changed
    // its controls; true on OK.
    static bool RunDialog(TSettingsDialog& dlg, TModalDialog& widget, int result,
                          const std::function<void()>& edit = {})
    {
        TestUi().ModalResults = {result};
        TestUi().OnModal = [&](TModalDialog&) {
            if (edit) edit();
        };
        const bool ok = ExecuteSettingsDialog(dlg, widget, nullptr);
        TestUi().OnModal = nullptr;
        return ok;
    }
};
