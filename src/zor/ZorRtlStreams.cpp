// Run-time library: TStream, TMemoryStream, TStringStream, TFileStream.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/Exceptions.h"
#include "base/WholeFile.h"
#include "zor/ZorExec.h"
#include "zor/ZorRtl.h"
#include "zor/ZorStream.h"

// A stream that went through Destroy or Flush has an empty FileName by now, so this writes only
// the bytes of one still waiting for its file.
TZorStreamObj::~TZorStreamObj()
{
    // The end of the run: nobody is left to tell; the file stays as it was.
    if (!FileName.empty()) WriteWholeFile(FileName, Data);
}

void TZorStreamObj::Destroy()
{
    // The save must come before the clear, or the file would be replaced by nothing. If it raises,
    // Data is still whole.
    Flush();
    Data.clear();
}

void TZorStreamObj::Flush()
{
    if (FileName.empty()) return;
    // The name is taken out before the save starts, so even a save that fails is not tried again
    // by the destructor. Later writes stay in memory.
    SaveWholeFile(std::exchange(FileName, {}), Data);
}

std::string TZorStreamObj::Read(int64_t count)
{
    const int64_t size = static_cast<int64_t>(Data.size());
    // Position is public and Destroy empties Data without moving it, so it is brought into range
    // here. With 10 bytes, Position 8 and count 5, n becomes 2 and Position 10. A negative count
    // reads nothing.
    const int64_t from = std::clamp<int64_t>(Position, 0, size);
    const int64_t n = std::clamp<int64_t>(count, 0, size - from);
    Position = from + n;
    return Data.substr(static_cast<size_t>(from), static_cast<size_t>(n));
}

void TZorStreamObj::Write(const std::string& bytes)
{
    // Overwrites in place and grows only by what sticks out: "abcdef" at Position 4 with "XYZ"
    // needs 7 bytes, becomes "abcdXYZ" and leaves Position at 7.
    const auto at = static_cast<size_t>(std::max<int64_t>(Position, 0));
    ZorCheckLength(at + bytes.size());
    // A Position past the end leaves a gap of zero bytes. The resize must precede the replace,
    // which throws when its start lies beyond the string.
    if (Data.size() < at + bytes.size()) Data.resize(at + bytes.size(), '\0');
    Data.replace(at, bytes.size(), bytes);
    Position = static_cast<int64_t>(at + bytes.size());
}

TZorStreamObj& ZorStreamArg(TZorCall& call, int index)
{
    auto* s = dynamic_cast<TZorStreamObj*>(call.Obj(index));
    // The cast gives null both for nil and for an object that is no stream, so both raise the same
    // error.
    if (!s) ZorThrow(TZorErrorCode::NullPointer);
    return *s;
}

namespace {

// The cast is unchecked, so only handlers registered for the stream classes may use this.
TZorStreamObj& Self(const TZorCall& c) { return *static_cast<TZorStreamObj*>(c.Self); }

TZorPtr<TZorObject> NewStream(const TZorClass* cls, std::string data)
{
    auto* s = new TZorStreamObj(cls);
    s->Data = std::move(data);
    return TZorPtr<TZorObject>(s);
}

std::string ReadFile(const std::string& name)
{
    // Binary mode keeps CR LF pairs as they are, so Size and Position count the bytes of the file
    // itself.
    std::ifstream in(name, std::ios::binary);
    if (!in) throw EInOutError("Cannot open file \"" + name + "\"");
    std::ostringstream s;
    // An empty file sets the fail bit of s here, but str() still gives the empty string, so it
    // loads as an empty stream.
    s << in.rdbuf();
    return s.str();
}

constexpr int64_t FmCreate = 0xFF00;

}  // namespace

void ZorRegisterStreams(TZorRegistry& r)
{
    for (const auto& [name, value] : {std::pair{"fmCreate", FmCreate}, {"fmOpenRead", 0}, {"fmOpenWrite", 1},
                                      {"fmOpenReadWrite", 2}, {"fmShareDenyNone", 0x40}, {"fmShareDenyWrite", 0x20},
                                      {"fmShareExclusive", 0x10}, {"soFromBeginning", 0}, {"soFromCurrent", 1},
                                      {"soFromEnd", 2}})
        r.AddIntConstant(name, value);
    TZorClass& s = r.AddClass("TStream", "TObject");
    s.Methods = {
        {"function Seek(Offset: Int64; Origin: Word): Int64",
         [](TZorCall& c) {
             TZorStreamObj& st = Self(c);
             // Origin 1 counts from Position, 2 from the end, anything else from the start. With
             // 10 bytes, Seek(-2, 2) gives 8.
             const int64_t base = c.Int(1) == 1 ? st.Position : c.Int(1) == 2 ? static_cast<int64_t>(st.Data.size()) : 0;
             // The clamp means a seek cannot enlarge the stream; only Write and setting Size do.
             st.Position = std::clamp<int64_t>(base + c.Int(0), 0, static_cast<int64_t>(st.Data.size()));
             c.ReturnInt(st.Position);
         }},
        {"function CopyFrom(Source: TStream; Count: Int64): Int64",
         [](TZorCall& c) {
             TZorStreamObj& from = ZorStreamArg(c, 0);
             // Count 0 asks for the whole source and rewinds it first; other counts start at its
             // present Position.
             if (c.Int(1) == 0) from.Position = 0;
             // The bytes are copied out before the write, so a stream can be its own source. The
             // result may be less than Count when the source runs out.
             const std::string bytes = from.Read(c.Int(1) == 0 ? static_cast<int64_t>(from.Data.size()) : c.Int(1));
             Self(c).Write(bytes);
             c.ReturnInt(static_cast<int64_t>(bytes.size()));
         }},
        {"function ReadString(Count: Integer): String", [](TZorCall& c) { c.ReturnStr(Self(c).Read(c.Int(0))); }},
        {"procedure WriteString(S: String)", [](TZorCall& c) { Self(c).Write(c.Str(0)); }},
    };
    s.Properties = {
        {"Size", "Int64", "", [](TZorCall& c) { c.ReturnInt(static_cast<int64_t>(Self(c).Data.size())); },
         [](TZorCall& c) {
             const int64_t n = std::max<int64_t>(c.Int(0), 0);
             ZorCheckLength(static_cast<size_t>(n));
             Self(c).Data.resize(static_cast<size_t>(n), '\0');
             // After a cut the position is pulled back to the new end, so the next write leaves no
             // gap.
             Self(c).Position = std::min(Self(c).Position, n);
         }},
        {"Position", "Int64", "", [](TZorCall& c) { c.ReturnInt(Self(c).Position); },
         [](TZorCall& c) { Self(c).Position = std::clamp<int64_t>(c.Int(0), 0, static_cast<int64_t>(Self(c).Data.size())); }},
    };
    TZorClass& m = r.AddClass("TMemoryStream", "TStream");
    m.Methods = {
        {"constructor Create", [](TZorCall& c) { c.ReturnObj(NewStream(c.Class, {})); }},
        {"procedure Clear",
         [](TZorCall& c) {
             Self(c).Data.clear();
             // Without this reset, a write after Clear would pad with zero bytes up to the old
             // position.
             Self(c).Position = 0;
         }},
        {"procedure SaveToFile(FileName: String)",
         [](TZorCall& c) {
             SaveWholeFile(c.Str(0), Self(c).Data);
         }},
        {"procedure LoadFromFile(FileName: String)",
         [](TZorCall& c) {
             // A file that cannot be opened raises before the assignment, so the old bytes and
             // position survive.
             Self(c).Data = ReadFile(c.Str(0));
             Self(c).Position = 0;
         }},
    };
    TZorClass& t = r.AddClass("TStringStream", "TStream");
    t.Methods = {{"constructor Create(AString: String)", [](TZorCall& c) { c.ReturnObj(NewStream(c.Class, c.Str(0))); }}};
    t.Properties = {{"DataString", "String", "", [](TZorCall& c) { c.ReturnStr(Self(c).Data); }, nullptr}};
    TZorClass& f = r.AddClass("TFileStream", "TStream");
    f.Methods = {{"constructor Create(FileName: String; Mode: Word)", [](TZorCall& c) {
                      const std::string& name = c.Str(0);
                      const int64_t mode = c.Int(1);
                      // All eight bits of FmCreate must be set; share bits may be added, so 0xFF20
                      // still creates.
                      const bool create = (mode & FmCreate) == FmCreate;
                      TZorPtr<TZorObject> s = NewStream(c.Class, create ? std::string() : ReadFile(name));
                      // The low two bits tell reading (0) from writing (1 or 2). Only a stream
                      // that may write gets a FileName, and that name is what makes Flush save.
                      // Mode 0x20 gives 0 here, so its changes stay in memory.
                      if (create || (mode & 3) != 0) {
                          static_cast<TZorStreamObj*>(s.get())->FileName = name;
                          // A new file is there at once; one that is there keeps its
                          // bytes until the stream replaces it whole.
                          if (create) std::ofstream(name, std::ios::binary | std::ios::app);
                      }
                      c.ReturnObj(s);
                  }}};
}
