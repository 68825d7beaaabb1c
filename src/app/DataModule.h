#pragma once
// The data module: what many windows share and nothing owns alone. The
// dialogs for designs, texts and pictures keep their titles, filters,
// default extensions and what the user chose last (folder, file, filter);
// the colour and font dialogs keep their last choice; the grid styles of
// every table; the theme file; the mail hand-off. Its one instance DM()
// lives as long as the program; the pictures of menus and toolbars are the
// picture list (app/PictureList.h).
#include <cstdint>
#include <string>

#include "app/GridStyles.h"
#include "base/FontDef.h"
#include "base/UiServices.h"

// The design-file filter of OpenDialog and SaveDialog; the file commands
// choose index 1 for native designs and 3 for the exchange format.
inline constexpr const char* DesignFileFilter =
    "VIRON Design File *.dsg|*.dsg|ATMOS Design File *.atm|*.atm|ZEMAX Design File *.zmx|*.zmx|"
    "OpTaliX Design File *.otx|*.otx|CODE V Design File *.seq|*.seq|OSLO Design File *.len|*.len|"
    "VOB Design File *.os|*.os|All Files *.*|*.*";
inline constexpr int NativeDesignFilter = 1;
inline constexpr int ZemaxDesignFilter = 3;

class TDM {
public:
    TDM();

    TFileDialogRequest OpenPicDlg;   // pictures to read (animations, backgrounds, simulators)
    TFileDialogRequest OpenDlg;      // any file
    TFileDialogRequest SaveDlg;      // exports; each user sets title, filter and folder
    TFileDialogRequest OpenDialog;   // designs: Open, Import, Append
    TFileDialogRequest SaveDialog;   // designs: Save As, Export
    TFileDialogRequest OpenTextDlg;
    TFileDialogRequest SaveTextDlg;  // Save Text As of the text windows
    TFileDialogRequest OpenImgDlg;   // mail attachments
    TFileDialogRequest SaveImgDlg;   // Save Graphic As
    TColor ColorDlg = clBlack;
    TFontDef FontDlg;
    // The program's grid styles; DMCreate makes them every grid's style source.
    TxpGridStyles GridStyles{TxpGridStyles::TSharing::Private};
    std::string FileTheme;  // the theme file in force; empty: the built-in style

    // The creation handler: the dialogs' first folders from the settings;
    // the grid styles become the grids' style source.
    void DMCreate();

    // Runs an open or save dialog through Ui(). On OK the request holds the
    // chosen file, and its folder and filter index for the next run.
    static bool ExecuteOpen(TFileDialogRequest& dialog);
    static bool ExecuteSave(TFileDialogRequest& dialog);
    // The colour and font dialogs, starting from the caller's value.
    bool ExecuteColor(TColor& color);
    bool ExecuteFont(TFontDef& font);

    // Hands a mail to the desktop's mail program, which shows it before it
    // goes; false with a message when it cannot.
    bool SendMail(const TMailRequest& mail, std::string& error) const;
};

// The one data module.
TDM& DM();

// What a user of a shared dialog sets before it runs the dialog.
TFileDialogRequest& PrepareDialog(TFileDialogRequest& dialog, const char* title, const char* filter,
                                  const std::string& folder, const char* defaultExt, int filterIndex);
