#pragma once
// The folder of the files the program hands to other programs (the exchange
// files of the outside programs, mail attachments): one per user, which no
// one else can enter, so nobody can put a file or a link of that name there
// first. Its file names are fixed; each write replaces the file.
#include <string>

// $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp, followed by "viron-<user id>/".
// Made with mode 0700 when missing; a folder there that is a link, belongs
// to someone else or cannot be made private raises EInOutError.
std::string UserTempFolder();

// Writes Content as FileName (a file of that folder), in place of a file
// or link of that name; a link is removed, never followed. Raises
// EInOutError when the file cannot be written.
void ReplaceTempFile(const std::string& fileName, const std::string& content);
