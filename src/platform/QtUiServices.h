#pragma once
// The program's UiServices on Qt: message boxes, common dialogs, modal runs,
// clipboard, sound, processes, shell and mail hand-off, clock, event pump and
// the resources compiled into the program. Printing runs in the print
// preview, a modal dialog of its own.
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <functional>
#include <memory>

#include "base/UiServices.h"

class QFileDialog;
class QImage;
class QWidget;

// Qt picture of an engine picture (and back), sharing no memory.
QImage ToQImage(const TPixelImage& picture);
TPixelImage FromQImage(const QImage& image);

// The arguments of xdg-email for a mail: the recipients, CC and BCC
// addresses (each address of a recipient text with an option of its own),
// subject and body when not empty, and the attachments.
QStringList XdgEmailArguments(const TMailRequest& mail);

// Qt file-dialog filter of a "Text|*.ext;*.ex2|All|*.*" filter.
QString ToQtFilter(const std::string& vclFilter);

// The dialog that OpenFileDialog (or, with Save, SaveFileDialog) runs for
// Request: its title, folder, filters, file name and default extension;
// owned by the window it is called from and in front of it (DialogOwner.h).
std::unique_ptr<QFileDialog> MakeFileDialog(const TFileDialogRequest& request, bool save);

class QtUiServices : public UiServices {
public:
    QtUiServices();
    ~QtUiServices() override;

    // The program's own message box window for every kind but the logger's
    // OK/Cancel box, which stays the system's box. The widget layer installs
    // it (this layer knows no program windows); until then, and for that one
    // kind, a plain system box is shown.
    using TMessageBoxWindow = std::function<int(const TMsgBoxRequest&)>;
    void SetMessageBoxWindow(TMessageBoxWindow window) { messageBoxWindow_ = std::move(window); }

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
    // Hands the file or address to the desktop's opener (xdg-open) and
    // waits up to OpenerWaitMs for its answer; an opener still running
    // then has started a program for it.
    bool ShellOpen(const std::string& target, std::string& error) override;
    int OpenerWaitMs = 3000;
    bool SendMail(const TMailRequest& mail, std::string& error) override;
    uint32_t TickCount() override;
    std::chrono::system_clock::time_point Now() override;
    void ProcessMessages() override;
    void DebugOutput(const std::string& line) override;
    bool ProgramResource(const std::string& name, std::string& data) override;

protected:
    // The source of drags: the active window, if any.
    static QWidget* DragSource();

private:
    int SystemMessageBox(const TMsgBoxRequest& request);

    TMessageBoxWindow messageBoxWindow_;
    QElapsedTimer clock_;
    QPointer<QProcess> sound_;
};
