/*
 * Converts a mail's attachments between text and list, and hands the finished mail to the data
 * module. SendEmail goes through AttachmentList, so blank lines in the record never reach the
 * request.
 */
#include "app/tools/EmailRecord.h"

#include <algorithm>

#include "app/DataModule.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"

std::vector<std::string> AttachmentList(const std::string& attachments)
{
    std::vector<std::string> list;
    // CR LF is reduced to LF first, so text with either line end splits alike and no CR is left on
    // a name.
    for (const std::string& line : SplitToList(ReplaceAll(attachments, "\r\n", "\n"), "\n"))
        AddAttachment(list, line);
    return list;
}

std::string AttachmentText(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& file : list) text += (text.empty() ? "" : "\r\n") + file;
    return text;
}

void AddAttachment(std::vector<std::string>& list, const std::string& fileName)
{
    const std::string name = Trim(fileName);
    if (!name.empty()) list.push_back(name);
}

void RemoveAttachment(std::vector<std::string>& list, const std::string& fileName)
{
    // The comparison is exact and FileName is not trimmed, unlike in AddAttachment.
    list.erase(std::remove(list.begin(), list.end(), fileName), list.end());
}

bool SendEmail(const TEmailRecord& mail)
{
    TMailRequest request;
    request.To = mail.To;
    request.Cc = mail.CC;
    request.Bcc = mail.BCC;
    request.Subject = mail.Subject;
    request.Body = mail.Body;
    request.Attachments = AttachmentList(mail.Attachments);
    request.ShowProgram = mail.ShowProgram;
    std::string error;
    if (DM().SendMail(request, error)) return true;
    ShowError(error);
    return false;
}
