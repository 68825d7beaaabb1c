#pragma once
// The main window with the shipped Cooke triplet as its design, and the
// analysis windows of the widget tests: the small test window (and a
// second class of it with another refresh number) and the detail spot
// diagram, each opened as the program opens them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame/TestPlotWindow.h"
#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/frame/ui/PlotImage.h"
#include "analysis/spot/SpotFixtures.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace framewidget {

using TLog = std::vector<std::string>;

// What the test windows' settings dialog was called on, and its answer.
inline TLog DialogLog;
inline bool DialogAnswer = false;
inline bool TestDialog(TDsgDataObj& design)
{
    DialogLog.push_back(design.Title);
    if (DialogAnswer) design.Title = "From the dialog";
    return DialogAnswer;
}

inline const TWindowDescriptor& TestDescriptor()
{
    static const TWindowDescriptor d = TestPlotDescriptor();
    return d;
}

inline const TWindowDescriptor& OtherDescriptor()
{
    static const TWindowDescriptor d = [] {
        TWindowDescriptor o = TestPlotDescriptor();
        o.ClassName = "TFrmTestOther";
        o.FormName = "FrmTestOther";
        o.Caption = " Test Other";
        o.RefreshMessage = WmUser + 0x0F;
        return o;
    }();
    return d;
}

inline const TAnalysisWindowKind TestKind{
    [](TFrameHost& host) -> std::unique_ptr<TAnalysisWindow> {
        return std::make_unique<TTestPlotWindow>(TestDescriptor(), host);
    },
    &TestDialog};
inline const TAnalysisWindowKind OtherKind{
    [](TFrameHost& host) -> std::unique_ptr<TAnalysisWindow> {
        return std::make_unique<TTestPlotWindow>(OtherDescriptor(), host);
    },
    &TestDialog};

inline TTestPlotWindow& Plot(TFrmAnalysis* form) { return static_cast<TTestPlotWindow&>(form->Window()); }

// Queued events run, windows closed meanwhile are freed.
inline void Settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QAction* Item(QWidget* window, const char* name) { return window->findChild<QAction*>(name); }

// The analysis windows of the main window, oldest first.
inline std::vector<TFrmAnalysis*> AnalysisWindows()
{
    std::vector<TFrmAnalysis*> windows;
    for (QWidget* form : ApplicationForms())
        if (auto* w = qobject_cast<TFrmAnalysis*>(form)) windows.push_back(w);
    return windows;
}

// A control of a dialog by its name.
template <class T>
T* Control(QWidget& dialog, const char* name)
{
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class FrameWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        fs::create_directory_symlink(TestDataDir() + "../../data/GlassCat", GetProgramFolder() + "GlassCat");
        main_ = std::make_unique<TFrmMain>();
        const std::string file = GetProgramFolder() + "CookeTriplet.dsg";
        fs::copy_file(ShippedExample("CookeTriplet.dsg"), file);
        main_->OpenDesign(file);
        ChooseAllForDetailSD();
        DialogLog.clear();
        DialogAnswer = false;
        Settle();
        TestUi().Reset();
    }
    void TearDown() override
    {
        TestUi().OnModal = nullptr;
        TestUi().OnProcessMessages = nullptr;
        CloseAllChildWindows();
        Settle();
        main_.reset();
        Globals.DesignModified = false;
    }

    // A window of the kind as the program opens it, drawn at its first sizing.
    static TFrmAnalysis* Open(const TAnalysisWindowKind& kind)
    {
        TFrmAnalysis* form = ShowAnalysisWindow(kind);
        Settle();
        return form;
    }
    // The window sized so that its scroll box gets width x height.
    static void SizeBox(TFrmAnalysis* form, int width, int height)
    {
        const QSize around = form->size() - form->ScrollBox()->size();
        form->resize(QSize(width, height) + around);
        Settle();
    }
    // The next modal dialog runs its frame with the user's acts, then
    // answers result.
    static void WhenShown(std::function<void(QDialog&)> acts, int result)
    {
        TestUi().ModalResults = {result};
        TestUi().OnModal = [acts](TModalDialog& dialog) {
            if (auto* d = dynamic_cast<QDialog*>(&dialog)) acts(*d);
        };
    }
    std::vector<QString> WindowMenuItems() const
    {
        std::vector<QString> items;
        for (QAction* a : main_->MiWindow()->actions()) items.push_back(a->text());
        return items;
    }

    std::unique_ptr<TFrmMain> main_;
};

}  // namespace framewidget
