#pragma once
// "Overwrite current file?": asked before a save replaces an existing file.
// The plain form offers New Version and Overwrite; the extended form of the
// main window's Save also offers adding the design to a design catalog.
#include <vector>

#include "app/forms/ui/FixedDialog.h"

// Answers of the overwrite questions.
enum TOverwriteAnswer : int {
    owEsc = -1,
    owOverwrite = 0,
    owNewVersion = 1,
    owAddToCatalog = 2,
    owCancel = 3,  // Cancel, or the window closed by its frame
};

class TFrmOverwriteFrame : public TFixedDialog {
    Q_OBJECT
public:
    struct TChoice {
        const char* Name;
        const char* Caption;
        QRect Geometry;
        int Answer;  // owCancel for the Cancel button
    };
    struct TLayout {
        const char* ComponentName;
        int MessagePanelHeight;
        int ButtonPanelHeight;
        std::vector<TChoice> Choices;
    };

    explicit TFrmOverwriteFrame(const TLayout& layout, QWidget* parent = nullptr);
    int Answer() const { return answer_; }

protected:
    bool PreviewKey(int key) override;

private:
    int answer_ = owCancel;
};

class TFrmOverwriteDlg : public TFrmOverwriteFrame {
    Q_OBJECT
public:
    explicit TFrmOverwriteDlg(QWidget* parent = nullptr);
};

class TFrmOverwriteExDlg : public TFrmOverwriteFrame {
    Q_OBJECT
public:
    explicit TFrmOverwriteExDlg(QWidget* parent = nullptr);
};

// owOverwrite, owNewVersion, owEsc or owCancel.
int AskOverwrite();
// The same, or owAddToCatalog.
int AskOverwriteEx();
