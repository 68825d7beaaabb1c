#pragma once
// The program's message boxes. Every routine returns when the box is closed.
#include <string>

// The string helpers that live beside the boxes (ReplaceAll, SplitToList).
#include "base/TextHelpers.h"

// " Error" box with OK; the current command goes on.
void ShowError(const std::string& text);
// The same box, then the silent EAbort with the same text, which ends the
// current command without a second box.
[[noreturn]] void ShowErrorAndAbort(const std::string& text);
// " Information" box with OK.
void ShowInfo(const std::string& text);
// " Confirmation" box: 6 Yes, 7 No (callers test for 6 only).
int AskYesNo(const std::string& text);
// " Confirmation" box: 6 Yes, 7 No, 2 Cancel.
int AskYesNoCancel(const std::string& text);
// " Confirmation" box with Search (1) and Cancel (2).
int AskSearchOrCancel(const std::string& text);
