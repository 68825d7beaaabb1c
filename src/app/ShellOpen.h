#pragma once
// Opening files with the desktop's handler and starting outside programs.
// Programs are started directly with an argument list, never through a
// shell command line, so no file name can change what is run.
#include <string>
#include <vector>

// Result codes in the shell's numbering: above 32 is success; the failures
// the program tells apart are listed here.
inline constexpr int ShellOk = 33;
inline constexpr int ShellFileNotFound = 2;
inline constexpr int ShellPathNotFound = 3;
inline constexpr int ShellAccessDenied = 5;
inline constexpr int ShellNoAssociation = 31;
inline constexpr int ShellUnknownError = 1;

// Without Params, FileName (a file or an http/https/file URL) is opened with
// the desktop's handler. With Params, FileName must be an executable file and
// is started with Params as its arguments. Returns a result code as above.
int ShellExecuteTarget(const std::string& fileName, const std::vector<std::string>& params);

// The message for a failed result code.
std::string ShellErrorText(int result);

// ShellExecuteTarget; on failure shows the result's message with ShowError
// and returns false.
bool ShellOpen(const std::string& fileName, const std::vector<std::string>& params = {});

// A web address in the desktop's browser. When the desktop cannot open it,
// the error box names the address, so that it can be typed into a browser.
bool OpenWebAddress(const std::string& url);
