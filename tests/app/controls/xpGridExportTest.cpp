// Exports are read back by readers other than the writers: python3's zip
// and XML readers for the workbook and the XML file, its HTML parser for
// the HTML file, plain splitting for text and CSV.
#include "app/controls/xpGridExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/controls/CommandOutput.h"
#include "app/controls/GridFixture.h"
#include "base/Exceptions.h"
#include "support/TestData.h"

using namespace gridfixture;

namespace {

// Prints one line per table row, cells separated by tabs.
const char* const ReaderScript = R"PY(
import sys, zipfile, xml.etree.ElementTree as ET
from html.parser import HTMLParser
kind, path = sys.argv[1], sys.argv[2]
out = []
if kind == 'xlsx':
    m = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
    z = zipfile.ZipFile(path)
    shared = []
    if 'xl/sharedStrings.xml' in z.namelist():
        for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall(m + 'si'):
            shared.append(''.join(t.text or '' for t in si.iter(m + 't')))
    book = ET.fromstring(z.read('xl/workbook.xml'))
    out.append('sheet:' + book.find(m + 'sheets').find(m + 'sheet').get('name'))
    sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
    for mc in sheet.iter(m + 'mergeCell'):
        out.append('merge:' + mc.get('ref'))
    for row in sheet.iter(m + 'row'):
        cells = []
        for c in row.findall(m + 'c'):
            t, v = c.get('t'), c.find(m + 'v')
            if v is None: val = ''
            elif t == 's': val = 's:' + shared[int(v.text)]
            elif t == 'b': val = 'b:' + v.text
            else: val = 'n:' + v.text
            cells.append(c.get('r') + '=' + val)
        out.append('\t'.join(cells))
elif kind == 'xml':
    root = ET.parse(path).getroot()
    out.append('caption:' + root.get('caption'))
    out.append('\t'.join(c.get('name') + '=' + c.get('caption') for c in root.find('columns')))
    for r in root.find('rows'):
        if r.tag == 'group': out.append('group' + r.get('level') + ':' + r.text)
        else: out.append('\t'.join(c.get('name') + '=' + (c.text or '') for c in r))
    f = root.find('footer')
    if f is not None: out.append('\t'.join(c.get('name') + '=' + (c.text or '') for c in f))
elif kind == 'html':
    class P(HTMLParser):
        def __init__(self):
            super().__init__(); self.rows = []; self.cell = None
        def handle_starttag(self, tag, attrs):
            if tag == 'tr': self.rows.append([])
            if tag in ('td', 'th'): self.cell = ''
        def handle_endtag(self, tag):
            if tag in ('td', 'th'): self.rows[-1].append(self.cell); self.cell = None
        def handle_data(self, data):
            if self.cell is not None: self.cell += data
    p = P(); p.feed(open(path, encoding='utf-8').read())
    out = ['\t'.join(r) for r in p.rows]
sys.stdout.buffer.write(('\n'.join(out) + '\n').encode('utf-8'))
)PY";

// Cuts text at each separator and keeps empty pieces between two of them. A closing separator adds
// no empty piece, because the loop ends once start reaches the size: "a\r\n\r\nb\r\n" gives "a",
// "", "b". Empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text, const std::string& end)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t e = text.find(end, start);
        // Without a further separator e is npos, and substr cuts the oversized count down to the
        // rest of the text.
        lines.push_back(text.substr(start, e - start));
        if (e == std::string::npos) break;
        start = e + end.size();
    }
    return lines;
}

// Binary mode keeps the CR LF pairs as written, which the text and CSV tests split on. A file that
// cannot be opened comes back as an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class xpGridExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddColumns(view);
        Fill(view.Data());
        // Runs after Fill, which would otherwise overwrite the cell. The hex escape ends at the m,
        // which is no hex digit, so the byte is B5 alone.
        view.Data().SetCellValue(colComment, 2, std::string("100 \xB5m"));  // one Windows-1252 letter
        folder = MakeTempFolder();
    }

    // The lines the reader prints for an exported file.
    std::vector<std::string> ReadBack(const char* kind, const std::string& path)
    {
        const std::string script = folder + "reader.py";
        // The temporary stream is destroyed at the end of this statement, so the script is flushed
        // and closed before python3 opens it.
        std::ofstream(script) << ReaderScript;
        // The quotes keep a path with blanks as one argument. The reader writes UTF-8 bytes
        // whatever the locale is, so the output can be compared with Micro.
        const std::string out = CommandOutput("python3 '" + script + "' " + kind + " '" + path + "'");
        return SplitLines(out, "\n");
    }

    // Returns the full path so that a call can stand directly inside ReadBack or ReadFile. A
    // failed export leaves through the exception of ExportGridFile.
    std::string Export(int kind, const char* name)
    {
        const std::string path = folder + name;
        ExportGridFile(view, kind, path);
        return path;
    }

    // Declared before the view, so the styles are built first and destroyed last.
    TxpGridStyles styles;
    TGridView view;
    std::string folder;
};

const std::string Micro = "100 \xC2\xB5m";  // the same letter in UTF-8

TEST_F(xpGridExportTest, ExcelWorkbookReadsBack)
{
    const std::vector<std::string> lines = ReadBack("xlsx", Export(ekExcel, "grid.xlsx"));
    // One sheet line, the header, seven records and the footer make ten. Record r stands in
    // lines[r + 2], which is also its row number in the sheet. A reader that failed prints too few
    // lines and stops the test here, before the indexing below.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "sheet:Surfaces - Cooke triplet");
    EXPECT_EQ(lines[1], "A1=s:Surface\tB1=s:Type\tC1=s:Comment\tD1=s:Radius\tE1=s:Glass");
    // Text that is no number, such as OBJECT and INFINITY, stays a string cell. An empty cell has
    // no value element and reads back as nothing after the equals sign.
    EXPECT_EQ(lines[2], "A2=s:OBJECT\tB2=s:STANDARD\tC2=\tD2=s:INFINITY\tE2=");
    // Numbers held as text in a text column become numbers of the sheet.
    EXPECT_EQ(lines[3], "A3=n:1\tB3=s:STANDARD\tC3=s:front <crown> & \"flint\"\tD3=n:21.48138\tE3=s:SK16");
    // The number cell holds the bare value -124.1, while the HTML and XML files carry the padded
    // display text " -124.10000".
    EXPECT_EQ(lines[4], "A4=n:2\tB4=s:STANDARD\tC4=s:" + Micro + "\tD4=n:-124.1\tE4=");
    EXPECT_EQ(lines[9], "A9=\tB9=s:Total 7 Surfaces\tC9=\tD9=\tE9=");  // the footer row
}

TEST_F(xpGridExportTest, HtmlTableReadsBack)
{
    const std::vector<std::string> lines = ReadBack("html", Export(ekHtml, "grid.html"));
    // The HTML reader prints table rows and nothing else, so there is no caption line and record r
    // stands in lines[r + 1], one earlier than in the workbook.
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Surface\tType\tComment\tRadius\tGlass");
    EXPECT_EQ(lines[2], "1\tSTANDARD\tfront <crown> & \"flint\"\t   21.48138\tSK16");
    EXPECT_EQ(lines[3], "2\tSTANDARD\t" + Micro + "\t -124.10000\t");
    EXPECT_EQ(lines[8], "\tTotal 7 Surfaces\t\t\t");
}

TEST_F(xpGridExportTest, XmlReadsBack)
{
    const std::vector<std::string> lines = ReadBack("xml", Export(ekXml, "grid.xml"));
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "caption:Surfaces - Cooke triplet");
    // Each column carries both its srf name and its caption. The cells below refer to the name, so
    // a changed caption leaves the keys of the data as they are.
    EXPECT_EQ(lines[1], "srfSurface=Surface\tsrfType=Type\tsrfComment=Comment\tsrfRadius=Radius\tsrfGlass=Glass");
    EXPECT_EQ(lines[3], "srfSurface=1\tsrfType=STANDARD\tsrfComment=front <crown> & \"flint\"\tsrfRadius=   21.48138\tsrfGlass=SK16");
    EXPECT_EQ(lines[4], "srfSurface=2\tsrfType=STANDARD\tsrfComment=" + Micro + "\tsrfRadius= -124.10000\tsrfGlass=");
    EXPECT_EQ(lines[9], "srfSurface=\tsrfType=Total 7 Surfaces\tsrfComment=\tsrfRadius=\tsrfGlass=");
}

TEST_F(xpGridExportTest, TextColumnsLineUp)
{
    const std::string text = ReadFile(Export(ekText, "grid.txt"));
    const std::vector<std::string> lines = SplitLines(text, "\r\n");
    ASSERT_EQ(lines.size(), 1u + 7u + 1u);  // header, rows, footer
    // Checked on the raw text, because SplitLines gives the same lines whether or not the last one
    // is terminated.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Every column starts where its header starts.
    const std::string& header = lines[0];
    // The offsets come from the header itself, so the test holds for whatever widths the writer
    // works out from the contents.
    const size_t radius = header.find("Radius");
    const size_t glass = header.find("Glass");
    EXPECT_EQ(lines[2].substr(0, header.find("Type")), "1" + std::string(7, ' '));  // "Surface" is 7 wide, then one blank
    // The padded number is 11 characters long, three blanks and eight digits and point. The rest
    // of the column up to Glass must be blanks.
    EXPECT_EQ(lines[2].substr(radius, glass - radius), std::string("   21.48138") + std::string(glass - radius - 11, ' '));
    // The substring runs to the end of the line, so the last column must carry no trailing blanks.
    EXPECT_EQ(lines[2].substr(glass), "SK16");
    EXPECT_NE(lines[3].find("100 \xB5m"), std::string::npos);  // single-byte text
    EXPECT_EQ(lines[8].substr(header.find("Type"), 16), "Total 7 Surfaces");
}

TEST_F(xpGridExportTest, CsvHoldsEveryColumnAndRecord)
{
    // Grouping and filters do not change what the CSV holds.
    view.SetGroupByBoxVisible(true);
    view.GroupBy(colGlass);
    // On screen this filter would leave one record of the seven. The file must still have all of
    // them, in data order, with no group rows and no footer.
    view.SetFilterValue(colType, TGridValue(std::string("EVENASPH")));
    const std::vector<std::string> lines = SplitLines(ReadFile(Export(ekCsv, "grid.csv")), "\r\n");
    ASSERT_EQ(lines.size(), 1u + 7u);
    // Hidden columns are included, nine in all. The first two appear under their srf names, the
    // others under their captions.
    EXPECT_EQ(lines[0], "srfDummy;srfID;Surface;Stop;Type;Comment;Radius;Glass;Color");
    // Color is written as the stored number 255, not as the "Red" that the grid shows.
    EXPECT_EQ(lines[1], ";0;OBJECT;False;STANDARD;;INFINITY;;255");
    // A field with quotes in it is enclosed in quotes and its inner quotes are doubled. The padded
    // radius needs no quotes and keeps its blanks.
    EXPECT_EQ(lines[2], ";1;1;False;STANDARD;\"front <crown> & \"\"flint\"\"\";   21.48138;SK16;255");
    EXPECT_EQ(lines[4], ";3;3 STOP;True;STANDARD;;  -19.10000;F2;255");
}

TEST_F(xpGridExportTest, GroupedViewsExportWithEveryGroupExpanded)
{
    view.SetGroupByBoxVisible(true);
    view.GroupBy(colGlass);
    ASSERT_EQ(view.RowCount(), 3);  // collapsed on screen
    const std::vector<std::string> lines = SplitLines(ReadFile(Export(ekText, "grouped.txt")), "\r\n");
    ASSERT_EQ(lines.size(), 1u + 3u + 7u + 1u);
    EXPECT_EQ(lines[1], "Glass : ");
    EXPECT_EQ(lines[2].substr(0, 6), "OBJECT");
    EXPECT_EQ(lines[6], "Glass : F2");
    EXPECT_EQ(lines[8], "Glass : SK16");

    const std::vector<std::string> book = ReadBack("xlsx", Export(ekExcel, "grouped.xlsx"));
    // The reader prints merges ahead of the rows, so the first one follows the sheet line. Row 1
    // is the header, row 2 the first group, and A to D are the four columns left.
    EXPECT_EQ(book[1], "merge:A2:D2");  // a group row spans the table (Glass itself is grouped away)
}

TEST_F(xpGridExportTest, UnwritableFilesRaise)
{
    // Runs through the kinds by number, so they must stay consecutive from ekExcel to ekCsv. The
    // temporary folder has no "missing" directory, so opening the file fails for each writer.
    for (int kind = ekExcel; kind <= ekCsv; ++kind)
        EXPECT_THROW(ExportGridFile(view, kind, folder + "missing/dir/grid.out"), EInOutError) << kind;
    // The folder can be written here, so it is the unknown kind 6 that raises, with the same
    // exception class as a file failure.
    EXPECT_THROW(ExportGridFile(view, 6, folder + "grid.out"), EInOutError);
    EXPECT_EQ(GridExportFormat(1)->DefaultExt, std::string("xlsx"));
    EXPECT_EQ(GridExportFormat(5)->Filter, std::string("CSV (*.csv)|*.csv"));
    // Formats count from 1. A number outside the range gives a null pointer, which a caller has to
    // test before using the result.
    EXPECT_EQ(GridExportFormat(0), nullptr);
}

}  // namespace
