#pragma once
// The private temporary folder of the user running the program: the folder
// "viron-<user id>" in the system's temporary folder ($TMPDIR, else /tmp),
// open to its owner only. The files handed to outside programs are written
// there, not into the program folder, which other users may share and
// whose fixed names anyone could prepare in advance.
#include <string>

// The folder, ending with "/"; made when missing. Raises EInOutError when it
// cannot be made, or when what stands under its name is not a private
// folder of this user (a link, someone else's, or open to others).
std::string GetUserTempFolder();
