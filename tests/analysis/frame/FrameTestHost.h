/*
 * Calls from the window code land in public fields that a test reads afterwards, or run a
 * std::function that the test has set beforehand. PaintNewPicture replaces the canvas while
 * PaintOver draws on the one already there, so the canvas log holds the last full picture and
 * whatever was painted over it. Closing leads back into the window through a pointer that the test
 * has to set itself.
 */
#pragma once
// A widget stand-in for the analysis-window frame: it records what the
// frame asks of it, draws each picture on a recording canvas of the
// picture's size and answers the frame's questions from hooks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame/AnalysisWindow.h"
#include "graphics/RecordingCanvas.h"

class TRecordingAnimationOutput : public TAnimationOutput {
public:
    std::vector<std::string> Calls;
    std::function<void()> OnFrame;  // runs at every GIF frame and frame file

    void SaveFrameFile(int fileKind, const std::string& name) override
    {
        Calls.push_back("File " + std::to_string(fileKind) + " " + name);
        // The call is logged first, so the hook finds its own frame as the last entry of Calls. An
        // unset hook is skipped, as calling an empty std::function would throw.
        if (OnFrame) OnFrame();
    }
    void StartGif() override { Calls.push_back("StartGif"); }
    void AddGifFrame(int delayMs) override
    {
        Calls.push_back("GifFrame " + std::to_string(delayMs));
        if (OnFrame) OnFrame();
    }
    void SaveGif(const std::string& fileName) override { Calls.push_back("SaveGif " + fileName); }
    void DropGif() override { Calls.push_back("DropGif"); }
};

class TFrameTestHost : public TFrameHost {
public:
    // Not owned. While it is null, a close request is counted and nothing more happens.
    TAnalysisWindow* Window = nullptr;  // for CloseWindow to ask its close question

    std::unique_ptr<RecordingCanvas> Canvas;  // the picture of the last drawing
    int Paints = 0;
    std::vector<TPictureSize> PaintSizes;
    std::vector<std::string> Captions;
    std::vector<bool> Cursor;
    int SizeChanges = 0;
    int CloseRequests = 0;
    bool Closed = false;
    int Duplicates = 0;
    bool Explorer = false;
    std::string KeyText;
    std::vector<std::pair<std::string, std::string>> TextWindows;
    std::vector<TFrameCommand> PictureCommands;
    TRecordingAnimationOutput Animation;

    // Both dialogs answer false until a test installs its own hook. They are called without a
    // check, so neither may be set to an empty function.
    std::function<bool(TDsgDataObj&)> OnSettings = [](TDsgDataObj&) { return false; };
    std::function<bool()> OnAnimDialog = [] { return false; };
    std::function<void()> OnPaint;  // runs inside each drawing, after DrawPlot

    void PaintNewPicture(TPictureSize size, const std::function<void(DeviceCanvas&)>& draw) override
    {
        ++Paints;
        PaintSizes.push_back(size);
        // The canvas before this one is destroyed here together with its log, so a test must not
        // keep a pointer to it across drawings.
        Canvas = std::make_unique<RecordingCanvas>(size.Width, size.Height);
        draw(*Canvas);
        if (OnPaint) OnPaint();
    }
    void PaintOver(const std::function<void(DeviceCanvas&)>& draw) override
    {
        // Before the first PaintNewPicture there is no canvas, and draw is then not called at all.
        if (Canvas) draw(*Canvas);
    }
    void ApplySizes(const TPlotFrameState&) override { ++SizeChanges; }
    void SetCaption(const std::string& caption) override { Captions.push_back(caption); }
    void SetBusyCursor(bool busy) override { Cursor.push_back(busy); }
    void MenuChanged() override {}
    void CloseWindow() override
    {
        ++CloseRequests;
        // CloseQuery may refuse; the request stays counted, but the window is not told that it
        // closed and Closed remains false.
        if (Window && Window->CloseQuery(false)) {
            Window->Closed();
            Closed = true;
        }
    }
    bool ExecuteSettingsDialog(TDsgDataObj& design) override { return OnSettings(design); }
    void ShowDuplicate() override { ++Duplicates; }
    bool ExplorerVisible() override { return Explorer; }
    void SetExplorerVisible(bool visible) override { Explorer = visible; }
    void ShowKeyPreview(const std::string& keyText) override { KeyText = keyText; }
    void ShowTextViewer(const std::string& caption, const std::string& text) override
    {
        TextWindows.emplace_back(caption, text);
    }
    void PictureCommand(TFrameCommand command) override { PictureCommands.push_back(command); }
    bool ExecuteAnimFocusDlg() override { return OnAnimDialog(); }
    TAnimationOutput& AnimationOutput() override { return Animation; }

    std::string LastCaption() const { return Captions.empty() ? "" : Captions.back(); }
};
