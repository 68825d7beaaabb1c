#pragma once
// The mail that the e-mail dialog edits and its callers send: the fields in
// the dialog's order, the attachment list's edits, and the hand-off to the
// desktop's mail program.
#include <string>
#include <vector>

struct TEmailRecord {
    std::string To;       // one recipient a line
    std::string CC;
    std::string BCC;
    std::string Subject;
    std::string Body;
    std::string Attachments;  // one file a line
    bool ShowProgram = true;  // the user finishes the mail in the mail program
};

// The attachment lines of a record, and a record's text of such lines.
std::vector<std::string> AttachmentList(const std::string& attachments);
std::string AttachmentText(const std::vector<std::string>& list);

// Appends FileName, trimmed (nothing for an empty name).
void AddAttachment(std::vector<std::string>& list, const std::string& fileName);
// Removes every entry equal to FileName.
void RemoveAttachment(std::vector<std::string>& list, const std::string& fileName);

// Hands the mail to the desktop's mail program (through the data module);
// a failure is shown. True when it was handed on.
bool SendEmail(const TEmailRecord& mail);
