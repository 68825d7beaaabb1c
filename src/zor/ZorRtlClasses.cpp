// Run-time library: TObject, the Exception family, TStrings and TStringList.
#include <fstream>
#include <sstream>

#include "base/Exceptions.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "base/WholeFile.h"
#include "zor/ZorRtl.h"
#include "zor/ZorStream.h"
#include "zor/ZorStrings.h"

namespace {

// Every handler reaches its list through this check, be it Self or an argument. A null object and
// one that is no string list both end in the NullPointer error.
TZorStringsObj& Lines(const TZorCall& c, TZorObject* o)
{
    auto* s = dynamic_cast<TZorStringsObj*>(o);
    if (!s) ZorThrow(TZorErrorCode::NullPointer);
    return *s;
}
TZorStringsObj& Self(const TZorCall& c) { return Lines(c, c.Self); }
// The check in Self proves only a TZorStringsObj. The static cast relies on its callers being
// registered on TStringList and not on TStrings.
TZorStringListObj& List(const TZorCall& c) { return static_cast<TZorStringListObj&>(Self(c)); }
int Index(const TZorCall& c, int i) { return static_cast<int>(c.Int(i)); }

std::string ReadWholeFile(const std::string& name)
{
    // Binary mode, so the line ends reach SetText as they are in the file.
    std::ifstream in(name, std::ios::binary);
    if (!in) throw EInOutError("Cannot open file \"" + name + "\"");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Name=Value lines.
std::string NameOf(const std::string& line)
{
    // The first "=" divides the line: "a=b=c" has the name "a". A line without one has an empty
    // name.
    const size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

// The first match wins and case is ignored. A line without "=" never matches, not even for an
// empty name, whereas "=x" does.
int IndexOfName(const TZorStringsObj& s, const std::string& name)
{
    for (int i = 0; i < s.Count(); ++i) {
        const std::string line = s.Get(i);
        const size_t eq = line.find('=');
        if (eq != std::string::npos && UpperCase(line.substr(0, eq)) == UpperCase(name)) return i;
    }
    return -1;
}

// Lines that are empty or hold a blank, comma or quote are put in quotes, with inner quotes
// doubled. The lines a, b c and d"e give a,"b c","d""e".
std::string CommaText(const TZorStringsObj& s)
{
    std::string out;
    for (int i = 0; i < s.Count(); ++i) {
        const std::string item = s.Get(i);
        // An empty line is written as two quotes, so a list with one empty line differs from an
        // empty list, whose text is empty.
        const bool quote = item.empty() || item.find_first_of(" ,\"") != std::string::npos;
        if (i) out += ',';
        out += quote ? "\"" + ReplaceAll(item, "\"", "\"\"") + "\"" : item;
    }
    return out;
}

// Replaces the whole list; an empty text leaves it empty. Each round of the loop reads one item
// and stops at the comma behind it or at the end.
void SetCommaText(TZorStringsObj& s, const std::string& text)
{
    s.BeginUpdate();
    s.Clear();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::string item;
        if (i < text.size() && text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    // Two quotes in a row stand for one in the item, and reading goes on; a single
                    // one closes the item.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i];
            }
            while (i < text.size() && text[i] != ',') ++i;
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != ' ') item += text[i++];
            while (i < text.size() && text[i] != ',') ++i;
        }
        s.Add(item);
        if (i < text.size() && text[i] == ',') {
            ++i;
            // A comma at the very end is followed by one more, empty item, which the loop would
            // not see: "a," gives "a" and "".
            if (i == text.size()) s.Add("");
        }
    }
    s.EndUpdate();
}

void RegisterExceptions(TZorRegistry& r)
{
    TZorClass& e = r.AddClass("Exception", "TObject");
    // The object takes its class from c.Class and not from a fixed one, as the classes of the
    // family below add no constructor of their own.
    e.Methods.push_back({"constructor Create(Msg: String)",
                         [](TZorCall& c) { c.ReturnObj(TZorPtr<TZorObject>(new TZorExceptionObj(c.Class, c.Str(0)))); }});
    e.Properties.push_back({"Message", "String", "",
                            [](TZorCall& c) { c.ReturnStr(static_cast<TZorExceptionObj*>(c.Self)->Message); },
                            [](TZorCall& c) { static_cast<TZorExceptionObj*>(c.Self)->Message = c.Str(0); }});
    // Pairs of class and parent, with each parent named in the table standing before its children,
    // as EMathError does before EOverflow. Keep that order when adding a class.
    const std::pair<const char*, const char*> family[] = {
        {"EMathError", "Exception"},     {"EInvalidOp", "EMathError"}, {"EZeroDivide", "EMathError"},
        {"EOverflow", "EMathError"},     {"EIntError", "Exception"},   {"EDivByZero", "EIntError"},
        {"ERangeError", "EIntError"},    {"EConvertError", "Exception"}, {"EAccessViolation", "Exception"},
        {"EInvalidCast", "Exception"},   {"EStackOverflow", "Exception"},
    };
    for (const auto& [name, parent] : family) r.AddClass(name, parent);
}

// The handlers of TStrings go through Self and the TZorStringsObj interface, so they need nothing
// that only TStringList has. TStringList names TStrings as its parent and is added after it.
void RegisterStrings(TZorRegistry& r)
{
    TZorClass& s = r.AddClass("TStrings", "TPersistent");
    s.Methods = {
        {"function Add(S: String): Integer", [](TZorCall& c) { c.ReturnInt(Self(c).Add(c.Str(0))); }},
        {"procedure Append(S: String)", [](TZorCall& c) { Self(c).Add(c.Str(0)); }},
        {"procedure Insert(Index: Integer; S: String)", [](TZorCall& c) { Self(c).Insert(Index(c, 0), c.Str(1)); }},
        {"procedure Delete(Index: Integer)", [](TZorCall& c) { Self(c).Delete(Index(c, 0)); }},
        {"procedure Clear", [](TZorCall& c) { Self(c).Clear(); }},
        {"function IndexOf(S: String): Integer", [](TZorCall& c) { c.ReturnInt(Self(c).IndexOf(c.Str(0))); }},
        {"function IndexOfName(Name: String): Integer", [](TZorCall& c) { c.ReturnInt(IndexOfName(Self(c), c.Str(0))); }},
        {"procedure Exchange(Index1, Index2: Integer)",
         [](TZorCall& c) {
             TZorStringsObj& l = Self(c);
             // Both lines are copied before either is written, otherwise the second Put would
             // store the line just overwritten.
             const std::string a = l.Get(Index(c, 0)), b = l.Get(Index(c, 1));
             l.Put(Index(c, 0), b);
             l.Put(Index(c, 1), a);
         }},
        {"procedure AddStrings(Strings: TStrings)",
         [](TZorCall& c) {
             TZorStringsObj& from = Lines(c, c.Obj(0));
             // The count is taken once, so a list added to itself stops after its original number
             // of lines instead of growing without end.
             const int n = from.Count();
             for (int i = 0; i < n; ++i) Self(c).Add(from.Get(i));
         }},
        {"procedure Assign(Source: TStrings)", [](TZorCall& c) { Self(c).SetText(Lines(c, c.Obj(0)).Text()); }},
        {"procedure BeginUpdate", [](TZorCall& c) { Self(c).BeginUpdate(); }},
        {"procedure EndUpdate", [](TZorCall& c) { Self(c).EndUpdate(); }},
        {"procedure SaveToFile(FileName: String)", [](TZorCall& c) { SaveWholeFile(c.Str(0), Self(c).Text()); }},
        {"procedure LoadFromFile(FileName: String)", [](TZorCall& c) { Self(c).SetText(ReadWholeFile(c.Str(0))); }},
        {"procedure SaveToStream(Stream: TStream)", [](TZorCall& c) { ZorStreamArg(c, 0).Write(Self(c).Text()); }},
        {"procedure LoadFromStream(Stream: TStream)",
         [](TZorCall& c) {
             TZorStreamObj& st = ZorStreamArg(c, 0);
             // Asks for as many bytes as the stream holds in all, which is enough from any
             // position.
             Self(c).SetText(st.Read(static_cast<int64_t>(st.Data.size())));
         }},
    };
    // The first function of an entry reads the property and the second writes it; Count and Names
    // have no second one. When writing, an indexed property gets its index or name as argument 0
    // and the new value as argument 1, while a plain one gets the value as argument 0.
    s.Properties = {
        {"Count", "Integer", "", [](TZorCall& c) { c.ReturnInt(Self(c).Count()); }, nullptr},
        {"Strings", "String", "Index: Integer", [](TZorCall& c) { c.ReturnStr(Self(c).Get(Index(c, 0))); },
         [](TZorCall& c) { Self(c).Put(Index(c, 0), c.Str(1)); }, true},
        {"Text", "String", "", [](TZorCall& c) { c.ReturnStr(Self(c).Text()); }, [](TZorCall& c) { Self(c).SetText(c.Str(0)); }},
        {"CommaText", "String", "", [](TZorCall& c) { c.ReturnStr(CommaText(Self(c))); },
         [](TZorCall& c) { SetCommaText(Self(c), c.Str(0)); }},
        {"Names", "String", "Index: Integer", [](TZorCall& c) { c.ReturnStr(NameOf(Self(c).Get(Index(c, 0)))); }, nullptr},
        {"Values", "String", "Name: String",
         [](TZorCall& c) {
             const int i = IndexOfName(Self(c), c.Str(0));
             // Skips the name and the "=". The name given has the length of the one found, so its
             // size can be used: for "Width=20" and the name "width" the text from position 6 is
             // "20". An unknown name reads as an empty string.
             c.ReturnStr(i < 0 ? std::string() : Self(c).Get(i).substr(c.Str(0).size() + 1));
         },
         [](TZorCall& c) {
             TZorStringsObj& l = Self(c);
             const int i = IndexOfName(l, c.Str(0));
             const std::string line = c.Str(0) + "=" + c.Str(1);
             // An empty value removes the line, or does nothing if there is none. So for the name
             // A, writing "1" adds "A=1", writing "2" replaces it with "A=2", and writing ""
             // deletes it. A replaced line takes the name in the spelling of the caller.
             if (c.Str(1).empty()) {
                 if (i >= 0) l.Delete(i);
             } else if (i >= 0) {
                 l.Put(i, line);
             } else {
                 l.Add(line);
             }
         }},
    };
    TZorClass& l = r.AddClass("TStringList", "TStrings");
    l.Methods = {
        {"constructor Create", [](TZorCall& c) { c.ReturnObj(TZorPtr<TZorObject>(new TZorStringListObj(c.Class))); }},
        {"procedure Sort", [](TZorCall& c) { List(c).Sort(); }},
        {"function Find(S: String; var Index: Integer): Boolean",
         [](TZorCall& c) {
             // Find works on a local int, which is then copied to the script's var argument
             // whether or not the string was found.
             int i = 0;
             c.ReturnBool(List(c).Find(c.Str(0), i));
             c.Arg(1).I = i;
         }},
    };
    l.Properties = {
        {"Sorted", "Boolean", "", [](TZorCall& c) { c.ReturnBool(List(c).Sorted); },
         [](TZorCall& c) {
             List(c).Sorted = c.Bool(0);
             // Switching the property on sorts the lines already there; switching it off leaves
             // their order alone.
             if (c.Bool(0)) List(c).Sort();
         }},
        {"CaseSensitive", "Boolean", "", [](TZorCall& c) { c.ReturnBool(List(c).CaseSensitive); },
         [](TZorCall& c) { List(c).CaseSensitive = c.Bool(0); }},
    };
}

}  // namespace

void ZorRegisterClasses(TZorRegistry& r)
{
    // The order follows the parents: TObject comes first, since TPersistent and Exception descend
    // from it, and TPersistent is added before TStrings.
    TZorClass& o = r.AddClass("TObject");
    o.Methods.push_back({"constructor Create", [](TZorCall& c) { c.ReturnObj(TZorPtr<TZorObject>(new TZorObject(c.Class))); }});
    r.AddClass("TPersistent", "TObject");
    RegisterExceptions(r);
    // TStream first: TStrings reads and writes streams.
    ZorRegisterStreams(r);
    RegisterStrings(r);
}
