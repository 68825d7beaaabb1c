#pragma once
// The main window with the telescope windows' folders: the settings and
// examples in the test's own folder, the shipped schema pictures, every
// window but the main one freed at the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "app/editors/ui/MainWindowFixture.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

class TelescopeWindowFixture : public editorfixture::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Cfg.ConfigPath = Cfg.ExamplesPath = folder_;
        Cfg.LayoutPath = editorfixture::ShippedData() + "Layout/";
        // The start steps of the main window (the design wizard) answered with Cancel.
        QApplication::processEvents();
        TestUi().Reset();
    }
    void TearDown() override
    {
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        MainWindowFixture::TearDown();
    }
    void RunTree() { FindMenuItem(main_.get(), "MiTelescopeTree")->trigger(); }
    // The visible windows of a class, oldest first.
    template <class T>
    std::vector<T*> Windows() const
    {
        std::vector<T*> found;
        for (QWidget* form : ApplicationForms())
            if (auto* t = dynamic_cast<T*>(form); t && t->isVisible()) found.push_back(t);
        return found;
    }
};
