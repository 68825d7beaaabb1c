/*
 * Shows the program's message boxes through one helper, Box, which pairs each kind with its
 * caption. The Ask functions pass on the answer of Ui().MessageBox unchanged, so callers compare
 * it with the mr constants.
 */
#include "base/Messages.h"

#include "base/Exceptions.h"
#include "base/UiServices.h"

namespace {

constexpr const char* ErrorCaption = " Error";
constexpr const char* InfoCaption = " Information";
constexpr const char* ConfirmCaption = " Confirmation";

int Box(TMsgBoxKind kind, const char* caption, const std::string& text)
{
    return Ui().MessageBox({kind, caption, text});
}

}  // namespace

void ShowError(const std::string& text) { Box(TMsgBoxKind::Error, ErrorCaption, text); }

void ShowErrorAndAbort(const std::string& text)
{
    ShowError(text);
    // Thrown once the box has returned, so the command ends without a second box.
    throw EAbort(text);
}

void ShowInfo(const std::string& text) { Box(TMsgBoxKind::Info, InfoCaption, text); }

int AskYesNo(const std::string& text) { return Box(TMsgBoxKind::YesNo, ConfirmCaption, text); }

int AskYesNoCancel(const std::string& text) { return Box(TMsgBoxKind::YesNoCancel, ConfirmCaption, text); }

int AskSearchOrCancel(const std::string& text) { return Box(TMsgBoxKind::SearchOrCancel, ConfirmCaption, text); }
