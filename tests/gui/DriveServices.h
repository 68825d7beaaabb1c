#pragma once
// The program's services during a drive: the toolkit's boxes and dialogs
// as a user meets them, but files chosen among the drive folder's own,
// printing left out, no outside program, mail or sound, the debug output in
// the drive's log, and a clock that counts the program's event pumps (on a
// fixed day), so that a seed runs the same each time. The driver is told of
// each pump.
#include <cstdint>
#include <string>

#include "DriveFolder.h"
#include "DriveLog.h"
#include "DriveRandom.h"
#include "platform/QtUiServices.h"

class TGuiDriver;

class TDriveUiServices final : public QtUiServices {
public:
    TDriveUiServices(const TDriveFolder& folder, TDriveRandom& random, TDriveLog& log, TGuiDriver* driver);

    int MessageBox(const TMsgBoxRequest& request) override;
    bool OpenFileDialog(TFileDialogRequest& request) override;
    bool SaveFileDialog(TFileDialogRequest& request) override;
    bool SelectFolderDialog(const std::string& title, std::string& folder) override;
    int RunModal(TModalDialog& dialog) override;
    bool DragText(const std::string& text) override;
    bool DragPicture(const TPixelImage& picture) override;
    void PlaySoundFile(const std::string& path) override;
    bool StartProcess(const std::string& program, const std::vector<std::string>& args,
                      std::string& error) override;
    bool ShellOpen(const std::string& target, std::string& error) override;
    bool SendMail(const TMailRequest& mail, std::string& error) override;
    void DebugOutput(const std::string& line) override;
    uint32_t TickCount() override;
    std::chrono::system_clock::time_point Now() override;
    void ProcessMessages() override;

private:
    bool Refused(const std::string& what, std::string& error);
    std::string Shown(const std::string& path) const;

    const TDriveFolder& folder_;
    TDriveRandom& random_;
    TDriveLog& log_;
    TGuiDriver* driver_;
    uint32_t clock_ = 0;
    int saved_ = 0;
};

// The patterns ("*.dsg") of the 1-based filter of a "Text|*.a;*.b|All|*.*" filter.
std::vector<std::string> FilterPatterns(const std::string& filter, int index);
// Whether a file name matches one of the patterns (case blind, "*" and "?").
bool MatchesPatterns(const std::string& fileName, const std::vector<std::string>& patterns);
