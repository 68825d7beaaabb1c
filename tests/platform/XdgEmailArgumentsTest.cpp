// The mail hand-off to the desktop's mail program: every field becomes its
// own xdg-email argument, so no text of the mail is ever read as an option.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/QtUiServices.h"

namespace {

TEST(XdgEmailArguments, EveryAddressBehindItsOptionThenSubjectBodyAndFiles)
{
    TMailRequest mail;
    mail.To = "a@x.org\r\nb@x.org, c@x.org";
    mail.Cc = "d@x.org;e@x.org";
    mail.Bcc = "  f@x.org  ";
    mail.Subject = "VIRON 5.260";
    mail.Body = "Hello\r\n\r\nM\xFC" "ller";
    mail.Attachments = {"/tmp/my \"file\".txt", "/tmp/--cc x.gif"};
    const QStringList expected{"--utf8",    "--to",      "a@x.org",     "--to",   "b@x.org",
                               "--to",      "c@x.org",   "--cc",        "d@x.org", "--cc",
                               "e@x.org",   "--bcc",     "f@x.org",     "--subject", "VIRON 5.260",
                               "--body",    QString::fromUtf8("Hello\r\n\r\nM\xC3\xBCller"),
                               "--attach",  "/tmp/my \"file\".txt", "--attach", "/tmp/--cc x.gif"};
    EXPECT_EQ(XdgEmailArguments(mail), expected);
}

TEST(XdgEmailArguments, EmptyFieldsAreLeftOut)
{
    // xdg-email refuses an option without its text.
    EXPECT_EQ(XdgEmailArguments(TMailRequest{}), QStringList{"--utf8"});
    TMailRequest mail;
    mail.To = "\r\n , ;";
    mail.Body = "text";
    EXPECT_EQ(XdgEmailArguments(mail), (QStringList{"--utf8", "--body", "text"}));
}

}  // namespace

namespace {

TEST(XdgEmailArguments, AMissingAttachmentIsToldBeforeTheMailProgramStarts)
{
    QtUiServices services;
    TMailRequest mail;
    mail.To = "a@x.org";
    mail.Attachments = {"/no/such/folder/mail.gif"};
    std::string error;
    EXPECT_FALSE(services.SendMail(mail, error));
    EXPECT_EQ(error, "Cannot find the attachment /no/such/folder/mail.gif");
}

}  // namespace
