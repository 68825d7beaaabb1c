#pragma once
// Test double of UiServices: records one line per call in Calls and answers
// questions from queues. An empty queue gives the cancel/no answer.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/UiServices.h"

class ScriptedUiServices : public UiServices {
public:
    std::vector<std::string> Calls;
    std::vector<TFileDialogRequest> FileDialogs;  // each file dialog as it was asked

    std::deque<int> MessageResults;                    // MessageBox
    std::deque<int> ModalResults;                      // RunModal
    std::deque<std::optional<std::string>> FileNames;  // file and folder dialogs, InputQuery; nullopt = Cancel
    std::deque<std::optional<uint32_t>> Colors;        // ColorDialog
    std::deque<std::optional<uint32_t>> FontColors;    // FontDialog: the colour chosen; nullopt = Cancel
    std::vector<uint32_t> ColorPresets;                // the colour each colour dialog started from
    std::vector<uint32_t> FontColorPresets;            // the colour each font dialog started from
    std::function<void(TModalDialog&)> OnModal;        // runs before a scripted modal result is returned
    std::function<void()> OnProcessMessages;
    // Runs inside MessageBox and ColorDialog before the answer: a test does
    // there what a real modal window does (take the focus, run the event loop).
    std::function<void()> OnDialogShown;
    // Answers ProgramResource when set; otherwise the program's own resource
    // files of the source tree are read, as the program reads them.
    std::function<bool(const std::string& name, std::string& data)> OnProgramResource;

    std::string Clipboard;
    TPixelImage ClipboardPicture;
    std::vector<std::string> DebugLines;
    uint32_t Tick = 0;
    std::chrono::system_clock::time_point Clock{};  // the epoch unless a test sets it
    std::chrono::system_clock::duration ClockStep{};  // Now advances the clock by this after each call
    // Every program start and every mail as it was asked.
    struct TStartedProcess {
        std::string Program;
        std::vector<std::string> Args;
    };
    std::vector<TStartedProcess> Started;
    std::vector<TMailRequest> Mails;
    bool StartProcessSucceeds = true;
    bool ShellOpenSucceeds = true;

    // Forgets calls and queued answers.
    void Reset();

    int MessageBox(const TMsgBoxRequest& request) override;
    bool OpenFileDialog(TFileDialogRequest& request) override;
    bool SaveFileDialog(TFileDialogRequest& request) override;
    bool SelectFolderDialog(const std::string& title, std::string& folder) override;
    bool ColorDialog(uint32_t& color) override;
    bool FontDialog(TFontDef& font) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    int RunModal(TModalDialog& dialog) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    void SetClipboardPicture(const TPixelImage& picture) override;
    TPixelImage ClipboardImage() override;
    bool DragText(const std::string& text) override;
    bool DragPicture(const TPixelImage& picture) override;
    void PlaySoundFile(const std::string& path) override;
    void Beep() override;
    void MinimizeApplication(bool minimized) override;
    bool StartProcess(const std::string& program, const std::vector<std::string>& args,
                      std::string& error) override;
    bool ShellOpen(const std::string& target, std::string& error) override;
    bool SendMail(const TMailRequest& mail, std::string& error) override;
    uint32_t TickCount() override;
    std::chrono::system_clock::time_point Now() override;
    void ProcessMessages() override;
    void DebugOutput(const std::string& line) override;
    bool ProgramResource(const std::string& name, std::string& data) override;

private:
    std::optional<std::string> NextFileName();
};

// The double installed by the test main for every test.
ScriptedUiServices& TestUi();
