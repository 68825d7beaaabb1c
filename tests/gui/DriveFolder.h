#pragma once
// The one folder a drive's program may write to: its program folder
// (--home), the folder the file dialogs save into, the user's home and
// desktop folders the toolkit writes to, and the log of the actions.
#include <string>
#include <vector>

class TDriveFolder {
public:
    // A new empty folder below $TMPDIR (else /tmp); raises when none can be made.
    static TDriveFolder Create();

    const std::string& Root() const { return root_; }  // ends with "/"
    std::string Home() const { return root_ + "home/"; }
    std::string Saves() const { return root_ + "saves/"; }
    std::string LogFile() const { return root_ + "drive.log"; }

    // HOME, the desktop's XDG folders and TMPDIR point into the folder, the
    // printers, the desktop bus and host names are out of reach, and the
    // drive folder is the working folder. The X authority stays the user's.
    void EnterEnvironment() const;

    void Remove() const;

private:
    std::string root_;
};

// The regular files below Folder, sorted by path.
std::vector<std::string> FilesBelow(const std::string& folder);
// The folders below Folder, Folder itself first, sorted by path.
std::vector<std::string> FoldersBelow(const std::string& folder);
