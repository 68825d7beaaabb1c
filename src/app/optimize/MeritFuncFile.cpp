/*
 * Writes a merit function as a text file of tab-separated lines and reads it back. After a header
 * line come DESC lines with the description and OPER lines with one operand each, and saving and
 * loading must agree on their fields. Saving checks all numbers before it writes, and loading
 * builds a separate merit function that replaces the caller's only at the end, so a failed check
 * or a bad line leaves the target as it was.
 */
#include "app/optimize/MeritFuncFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/WholeFile.h"
#include "core/MeritData.h"

namespace {

constexpr const char* Header = "VIRON Merit Function 1";

// The numbers of an operand line, in file order, with the names the
// messages give them.
constexpr std::array<const char*, 8> NumberNames = {"target", "weight",      "parameter 1", "parameter 2",
                                                    "parameter 3", "parameter 4", "parameter 5", "parameter 6"};

// This order must match that of Numbers and NumberNames: the reader fills the slots by index, the
// writer takes the values from Numbers, and messages name a value by the same index.
std::array<double*, 8> NumberSlots(TOperandObj& o)
{
    return {&o.Target, &o.Weight, &o.Prm1, &o.Prm2, &o.Prm3, &o.Prm4, &o.Prm5, &o.Prm6};
}

std::array<double, 8> Numbers(const TOperandObj& o)
{
    return {o.Target, o.Weight, o.Prm1, o.Prm2, o.Prm3, o.Prm4, o.Prm5, o.Prm6};
}

std::string RealText(double x)
{
    char text[32];
    // Seventeen significant digits bring back exactly the same double, so 0.1 is written as
    // 0.10000000000000001. The longest result has 24 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        // Empty fields are kept, so n tabs always give n + 1 fields: "a", tab, tab, "b" gives "a",
        // "" and "b". The field count of an OPER line depends on this.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

[[noreturn]] void Bad(const std::string& path, int line, const std::string& why = "")
{
    throw EInOutError("\"" + path + "\" is not a merit function file (line " + std::to_string(line) +
                      (why.empty() ? "" : ": " + why) + ")");
}

// A file holds only numbers it can give back: an infinity or a NaN would be
// refused when the file is read.
void CheckFinite(const TMeritFuncObj& merit, const std::string& path)
{
    for (int i = 0; i < merit.Count(); ++i) {
        const std::array<double, 8> numbers = Numbers(*merit.GetItem(i));
        for (size_t k = 0; k < numbers.size(); ++k)
            if (!std::isfinite(numbers[k]))
                throw EConvertError("The " + std::string(NumberNames[k]) + " of operand " + std::to_string(i) +
                                    " is not a finite number; \"" + path + "\" was not saved.");
    }
}

// The caller must have checked that there are 12 fields: 0 is the keyword, 1 the operand's name, 2
// to 9 the numbers, 10 the colour and 11 the comment.
std::unique_ptr<TOperandObj> ReadOperand(const TMeritFuncObj& read, const std::vector<std::string>& f,
                                         const std::string& path, int number)
{
    auto o = std::make_unique<TOperandObj>();
    try {
        o->Code = read.GetOperandCode(f[1]);
    } catch (const std::exception&) {
        // The lookup's own exception is replaced by one that names the file and the line.
        Bad(path, number, "no operand " + f[1]);
    }
    const std::array<double*, 8> values = NumberSlots(*o);
    for (size_t k = 0; k < values.size(); ++k) {
        const std::string& text = f[2 + k];
        if (!IsNumericVariant(text)) Bad(path, number, "the " + std::string(NumberNames[k]) + " is no number");
        *values[k] = StrToDouble(text);
        if (!std::isfinite(*values[k]))
            Bad(path, number, "the " + std::string(NumberNames[k]) + " " + text + " is not a finite number");
    }
    const std::string& c = f[10];
    // The order of the tests matters: at most ten digits always fit 64 bits, so the conversion
    // cannot overflow, and only then is the value held against the 32-bit limit of 4294967295.
    if (c.empty() || c.size() > 10 || !std::all_of(c.begin(), c.end(), [](char d) { return d >= '0' && d <= '9'; }) ||
        std::stoull(c) > 0xFFFFFFFFull)
        Bad(path, number, "the colour is no colour value");
    o->Color = static_cast<uint32_t>(std::stoull(c));
    o->Comment = f[11];
    return o;
}

}  // namespace

void SaveMeritFunction(const TMeritFuncObj& merit, const std::string& path)
{
    // Checking before anything is written keeps an existing file intact when a number is refused.
    CheckFinite(merit, path);
    std::string out = std::string(Header) + "\r\n";
    for (const std::string& line : merit.Description) out += "DESC\t" + line + "\r\n";
    for (int i = 0; i < merit.Count(); ++i) {
        const TOperandObj& o = *merit.GetItem(i);
        std::string comment = o.Comment;
        // A tab would add a field and a line break would split the operand's line, and either
        // would make the file unreadable. Only the copy is changed, not the operand.
        std::replace_if(comment.begin(), comment.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
        out += "OPER\t" + merit.GetOperandName(o.Code);
        for (double x : Numbers(o)) out += '\t' + RealText(x);
        out += '\t' + std::to_string(o.Color) + '\t' + comment + "\r\n";
    }
    SaveWholeFile(path, out);
}

void LoadMeritFunction(TMeritFuncObj& merit, const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EInOutError("Cannot open file \"" + path + "\"");
    TMeritFuncObj read;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        // The file is opened in binary mode, so the CR of a CR LF end is still there; lines ending
        // in LF alone are accepted too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != Header) Bad(path, number);
            continue;
        }
        // Empty lines are skipped but still counted, so the numbers in messages match the file.
        if (line.empty()) continue;
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "DESC" && f.size() > 1) {
            // The keyword and its tab take 5 characters. An empty description line is just those 5
            // and gives an empty string, while "DESC" without a tab is refused below.
            read.Description.push_back(line.substr(5));  // the text may hold tabs
            continue;
        }
        if (f[0] != "OPER" || f.size() != 12) Bad(path, number);
        read.Add(ReadOperand(read, f, path, number));
    }
    // The loop ends at the end of the file and on a read error alike; this test keeps a partly
    // read file from being taken as complete.
    if (file.bad()) throw EInOutError("Cannot read file \"" + path + "\"");
    // An empty file never enters the loop, so its missing header has to be caught here.
    if (number == 0) Bad(path, 1);
    read.Renumber();
    merit.Assign(read);
}
