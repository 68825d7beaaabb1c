#pragma once
// The standard controls of macros:
//
//   TCustomEdit   Text, SelStart, SelLength, SelText, ReadOnly, Modified;
//                 Clear, SelectAll, ClearSelection, CopyToClipboard,
//                 CutToClipboard, PasteFromClipboard; OnChange
//   TEdit, TCustomMemo (Lines), TMemo
//   TLabel
//   TButton       ModalResult, Default, Cancel; Click
//   TCheckBox, TRadioButton   Checked
//   TListBox, TComboBox       Items, ItemIndex; Clear (TComboBox: OnChange)
//   TPanel, TGroupBox
//   TImage        Canvas, Picture
//   TPaintBox     Canvas; OnPaint
#include <string>

#include "zor/ZorControls.h"
#include "zor/ZorStrings.h"

// TCustomEdit and TCustomMemo. Text parts its lines by CR LF, and the
// selection counts in that text (a line break is two characters).
class TZorMemoObj : public TZorControlObj {
public:
    using TZorControlObj::TZorControlObj;
    TZorPtr<TZorStringsObj> Lines;  // a memo's lines; none for an edit
    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
    virtual void SetSelection(int start, int length) = 0;
    // Replaces the selection; the caret stands after the new text.
    virtual void ReplaceSelection(const std::string& text) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
};

// The classes above and the type TModalResult with mrNone .. mrNo.
void ZorRegisterStdCtrls(TZorRegistry& registry, TZorClassImporter* importer);
