// The Qt-free parts of the tool windows: the Design Manager's pages and the
// text it hands on, the e-mail record and its attachment list, and what the
// browser lets a page do.
#include <gtest/gtest.h>

#include "app/tools/BrowserRules.h"
#include "app/tools/DsgViewerPages.h"
#include "app/tools/EmailRecord.h"
#include "app/tools/ExternalPrograms.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeVWriter.h"
#include "core/formats/DsgFile.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFile.h"
#include "support/ScriptedUiServices.h"

namespace {

using TLog = std::vector<std::string>;

// The three arrays share the page number as their index, so a page that is added or moved has to
// change in all of them. The last two pages, VOB and ATMOS, have no writer and are expected to be
// empty rather than to fail.
TEST(DsgViewerPages, EachPageIsTheTextOfItsWriter)
{
    TDsgDataObj design;
    design.NewDefault();
    design.Title = "Pages";
    std::string dsg, zmx, len, otx, seq;
    GetDsgText(design, dsg);
    GetZmxText(design, zmx);
    GetLenText(design, len);
    GetOtxText(design, otx);
    GetSeqText(design, seq);
    const std::string expected[DsgViewerTextPages] = {dsg, zmx, len, otx, seq, "", ""};
    const int kinds[DsgViewerTextPages] = {ekVIRON, ekZEMAX, ekOSLO, ekOpTaliX, ekCODEV, ekVOB, ekATMOS};
    const char* captions[DsgViewerTextPages] = {"VIRON", "ZEMAX", "OSLO", "OpTaliX", "CODE V", "VOB", "ATMOS"};
    for (int page = 0; page < DsgViewerTextPages; ++page) {
        EXPECT_EQ(DsgViewerPageText(page, design), expected[page]) << page;
        EXPECT_EQ(DsgViewerPage(page).Kind, kinds[page]);
        EXPECT_STREQ(DsgViewerPage(page).Caption, captions[page]);
    }
    EXPECT_NE(dsg.find("Pages"), std::string::npos);
    // The log page comes after the text pages and has no kind or caption, so asking for its entry
    // throws.
    EXPECT_THROW(DsgViewerPage(DsgViewerLogPage), std::exception);
}

// LF, CR LF and a lone CR each count as one line end. The last line gets an end when it has none,
// but text that already ends in CR LF gets no second one. An empty memo stays an empty file
// instead of one blank line.
TEST(DsgViewerPages, TheMemoIsHandedOnWithCrLfAfterEveryLine)
{
    const struct {
        const char* Memo;
        const char* File;
    } cases[] = {
        {"", ""},
        {"one", "one\r\n"},
        {"one\ntwo", "one\r\ntwo\r\n"},
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"a\rb\n\nc", "a\r\nb\r\n\r\nc\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(MemoFileText(c.Memo), c.File) << c.Memo;
}

TEST(EmailRecord, AttachmentsOneFileALine)
{
    // Blanks around a name and blank lines are dropped, while the blank inside "y z.gif" belongs
    // to the name.
    EXPECT_EQ(AttachmentList("/a/x.txt\r\n  /b/y z.gif \r\n\r\n"), (TLog{"/a/x.txt", "/b/y z.gif"}));
    // Written back, CR LF stands between the names and not after the last.
    EXPECT_EQ(AttachmentText({"/a/x.txt", "/b/y.gif"}), "/a/x.txt\r\n/b/y.gif");
    EXPECT_EQ(AttachmentText({}), "");

    TLog list;
    // Four calls leave three entries: the name is trimmed, the blank one is ignored, and a
    // duplicate is kept.
    AddAttachment(list, " /d/lens.dsg ");
    AddAttachment(list, "   ");
    AddAttachment(list, "/d/other.txt");
    AddAttachment(list, "/d/lens.dsg");
    EXPECT_EQ(list, (TLog{"/d/lens.dsg", "/d/other.txt", "/d/lens.dsg"}));
    // Every entry of that name goes, also one added by hand.
    RemoveAttachment(list, "/d/lens.dsg");
    EXPECT_EQ(list, TLog{"/d/other.txt"});
}

TEST(EmailRecord, SendHandsEveryFieldToTheMailProgram)
{
    // The address fields pass through as typed, line breaks included; the attachment text is the
    // one that is split into a list.
    TEmailRecord mail{"a@x.org\r\nb@x.org", "c@x.org", "d@x.org", "Subject", "Body\r\ntext", "/f/one.txt\r\n/f/two.gif",
                      false};
    EXPECT_TRUE(SendEmail(mail));
    ASSERT_EQ(TestUi().Mails.size(), 1u);
    const TMailRequest& sent = TestUi().Mails[0];
    EXPECT_EQ(sent.To, "a@x.org\r\nb@x.org");
    EXPECT_EQ(sent.Cc, "c@x.org");
    EXPECT_EQ(sent.Bcc, "d@x.org");
    EXPECT_EQ(sent.Subject, "Subject");
    EXPECT_EQ(sent.Body, "Body\r\ntext");
    EXPECT_EQ(sent.Attachments, (TLog{"/f/one.txt", "/f/two.gif"}));
    EXPECT_FALSE(sent.ShowProgram);
}

TEST(BrowserRules, OnlyWebAndFileAddresses)
{
    // The scheme is compared without regard to case, and a bare "file:" with nothing behind it is
    // refused.
    for (const char* url : {"http://x.org/", "https://x.org/a?b=c", "HTTPS://X.ORG", "file:///tmp/page.html"})
        EXPECT_TRUE(IsBrowserUrl(url)) << url;
    for (const char* url : {"javascript:alert(1)", "ftp://x.org/", "mailto:a@x.org", "x.org", "", "data:text/html,x",
                            "/etc/passwd", "file:"})
        EXPECT_FALSE(IsBrowserUrl(url)) << url;
}

TEST(BrowserRules, APageNeverNamesAFolder)
{
    // Slashes and backslashes become "-", control characters vanish and leading dots are stripped,
    // so "../../.bashrc" turns into "-..-.bashrc". A title with nothing left becomes "page", and
    // an extension already there in any case is not added again. The split literal keeps "c" out
    // of the hex escape.
    const struct {
        const char* Title;
        const char* Ext;
        const char* Name;
    } cases[] = {
        {"VIRON home", ".html", "VIRON home.html"},
        {"Index.HTML", ".html", "Index.HTML"},
        {"../../.bashrc", ".html", "-..-.bashrc.html"},
        {"/etc/passwd", "", "-etc-passwd"},
        {"..", ".html", "page.html"},
        {"  ", ".html", "page.html"},
        {"a\tb\x01" "c", ".html", "abc.html"},
        {"C:\\Windows\\x.exe", "", "C:-Windows-x.exe"},
    };
    for (const auto& c : cases) EXPECT_EQ(PageFileName(c.Title, c.Ext), c.Name) << c.Title;
}

}  // namespace
