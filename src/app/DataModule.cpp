/*
 * Sets up the program's shared file, colour and font dialogs and runs them through Ui(). The
 * constructor gives the file requests their filters and extensions but no folders; DMCreate adds
 * the first folders of four requests from the settings, so it has to run once these are loaded.
 * The Execute routines change the remembered folder or the caller's value only when the user
 * confirms. DM() makes the one instance at its first call and does not call DMCreate itself.
 */
#include "app/DataModule.h"

#include <filesystem>

#include "core/Settings.h"

namespace {

constexpr const char* TextFilter = "Text File *.txt|*.txt|All Files *.*|*.*";
constexpr const char* SavePictureFilter =
    "Adobe PDF *.pdf|*.pdf|Bitmap File Format *.bmp|*.bmp|Tiff Graphics File Format *.tif|*.tif|"
    "Extended Winfows Metafile *.emf|*.emf|JPeg Interchange File Format *.jpg|*.jpg|"
    "Graphics Interchange File Format *.gif|*.gif";

// Filter indices count from 1 in the order of the name and pattern pairs; the 7 of OpenImgDlg is
// thus its last pair, all graphic formats.
TFileDialogRequest Dialog(const char* title, const char* filter, const char* defaultExt, int filterIndex = 1,
                          bool overwritePrompt = false)
{
    TFileDialogRequest d;
    PrepareDialog(d, title, filter, "", defaultExt, filterIndex);
    d.OverwritePrompt = overwritePrompt;
    return d;
}

void KeepChoice(TFileDialogRequest& dialog)
{
    // A choice of /data/a.dsg gives /data/, while a bare file name has no parent and leaves the
    // old folder in place.
    const std::string folder = std::filesystem::path(dialog.FileName).parent_path().string();
    if (!folder.empty()) dialog.InitialDir = folder + "/";
}

}  // namespace

TDM::TDM()
    : OpenPicDlg(Dialog("", "All Graphic Formats(*.pdf;*.bmp;*.tif;*.emf;*jpg;*.gif;*.png)|"
                            "*.pdf;*.bmp;*.tif;*.emf;*jpg;*.gif;*.png|Bitmap File Format *.bmp|*.bmp|"
                            "Tiff Graphics File Format *.tif|*.tif|Extended Winfows Metafile *.emf|*.emf|"
                            "JPeg Interchange File Format *.jpg|*.jpg|Graphics Interchange File Format *.gif|*.gif|"
                            "Portable Network Graphics Format *.png|*.png",
                        "")),
      OpenDlg(Dialog("", "All Files (*.*)|*.*", "")),
      SaveDlg(Dialog("", "", "")),
      OpenDialog(Dialog("Open", DesignFileFilter, "dsg")),
      SaveDialog(Dialog("Save as", DesignFileFilter, "DSG")),
      OpenTextDlg(Dialog("", TextFilter, "")),
      SaveTextDlg(Dialog("Save Text as...", TextFilter, "TXT", 1, true)),
      OpenImgDlg(Dialog("",
                        "Adobe PDF *.pdf|*.pdf|Bitmap File Format *.bmp|*.bmp|Tiff Graphics File Format *.tif|*.tif|"
                        "Extended Winfows Metafile *.emf|*.emf|JPeg Interchange File Format *.jpg|*.jpg|"
                        "Graphics Interchange File Format *.gif|*.gif|"
                        "All Graphic Formats (*.pdf;*.bmp;*.tif;*.emf;*jpg;*.gif)|*.pdf;*.bmp;*.tif;*.emf;*jpg;*.gif",
                        "", 7)),
      SaveImgDlg(Dialog("Save Graphic", SavePictureFilter, "jpg", 6, true))
{
    FontDlg.Name = "MS Sans Serif";
    FontDlg.Size = 8;  // height -11 at 96 dpi
}

void TDM::DMCreate()
{
    OpenDialog.InitialDir = Cfg.ExamplesPath;
    SaveDialog.InitialDir = Cfg.ExamplesPath;
    SaveImgDlg.InitialDir = Cfg.ImagesPath;
    SaveTextDlg.InitialDir = Cfg.DataPath;
    // Hands out a pointer to a member, which stays good because the instance in DM() is static and
    // never moves.
    ShareGridStyles(&GridStyles);
}

bool TDM::ExecuteOpen(TFileDialogRequest& dialog)
{
    if (!Ui().OpenFileDialog(dialog)) return false;
    KeepChoice(dialog);
    return true;
}

bool TDM::ExecuteSave(TFileDialogRequest& dialog)
{
    if (!Ui().SaveFileDialog(dialog)) return false;
    KeepChoice(dialog);
    return true;
}

bool TDM::ExecuteColor(TColor& color)
{
    // The shared copy takes the caller's value even if the user then cancels; only color itself is
    // left alone.
    ColorDlg = color;
    if (!Ui().ColorDialog(ColorDlg)) return false;
    color = ColorDlg;
    return true;
}

bool TDM::ExecuteFont(TFontDef& font)
{
    FontDlg = font;
    if (!Ui().FontDialog(FontDlg)) return false;
    font = FontDlg;
    return true;
}

bool TDM::SendMail(const TMailRequest& mail, std::string& error) const { return Ui().SendMail(mail, error); }

// Leaves FileName and OverwritePrompt alone, so both carry over from earlier use of a shared
// request. The returned reference is the same request, ready to be passed on to ExecuteOpen or
// ExecuteSave.
TFileDialogRequest& PrepareDialog(TFileDialogRequest& dialog, const char* title, const char* filter,
                                  const std::string& folder, const char* defaultExt, int filterIndex)
{
    dialog.Title = title;
    dialog.Filter = filter;
    dialog.InitialDir = folder;
    dialog.DefaultExt = defaultExt;
    dialog.FilterIndex = filterIndex;
    return dialog;
}

TDM& DM()
{
    static TDM module;
    return module;
}
