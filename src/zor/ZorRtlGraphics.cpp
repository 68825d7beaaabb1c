// Run-time library: the graphics classes over the host's surfaces
// (zor/ZorGraphics.h).
#include <algorithm>
#include <iterator>
#include <utility>

#include "zor/ZorGraphics.h"
#include "zor/ZorImporter.h"
#include "zor/ZorStream.h"

namespace {

// Gives macros fonts, pens, brushes, canvases, bitmaps and pictures that work on the host's own
// drawing objects. A drawing call has its coordinates limited, then Draw loads the canvas's tools
// into the device, runs the shape, keeps the new pen position and reports the change. Assigning a
// tool or a picture copies its value into the existing object, so the owner never swaps objects.
// Self and ObjArg turn a nil or wrongly typed object into a NullPointer error before it is used.
// Types are registered before the classes that name them, and bitmaps are created through the
// importer.
template <class Obj>
Obj& Self(const TZorCall& c)
{
    auto* o = dynamic_cast<Obj*>(c.Self);
    if (!o) ZorThrow(TZorErrorCode::NullPointer);
    return *o;
}

// Casting nil gives nil, so a missing argument and one of another class, such as a pen passed to
// TFont.Assign, raise the same error.
template <class Obj>
Obj& ObjArg(const TZorCall& c, int i)
{
    auto* o = dynamic_cast<Obj*>(c.Obj(i));
    if (!o) ZorThrow(TZorErrorCode::NullPointer);
    return *o;
}

// Coordinates beyond any surface are brought near it, so a shape far
// outside cannot keep the rasteriser walking for long.
int Coord(const TZorCall& c, int i) { return static_cast<int>(std::clamp<int64_t>(c.Int(i), -1000000, 1000000)); }

// Reads a TPoint record by position, X in item 0 and Y in item 1, as the type is declared. A value
// without a record gives a default point. The limits match those of Coord, because points inside
// an array do not pass through it.
TPoint PointOf(const TZorValue& v)
{
    const TZorArrObj* r = ZorArr(v);
    if (!r) return {};
    return {static_cast<int>(std::clamp<int64_t>(r->Items[0].I, -1000000, 1000000)),
            static_cast<int>(std::clamp<int64_t>(r->Items[1].I, -1000000, 1000000))};
}

// A record is an array object with one item per field in declaration order, so Point(3, 4) becomes
// the items 3 and 4, which PointOf reads back. The values are stored unlimited and are brought
// into range when something is drawn.
void ReturnRecord(TZorCall& c, std::initializer_list<int64_t> fields)
{
    auto* r = new TZorArrObj;
    for (int64_t f : fields) {
        TZorValue v;
        v.I = f;
        r->Items.push_back(v);
    }
    // The counted pointer takes over the new object here; nothing else releases it.
    c.Result().P = TZorPtr<TZorHeap>(r);
}

// A drawing on a canvas with its pen, brush, font and pen position.
template <class Fn>
void Draw(TZorCall& c, Fn draw)
{
    TZorCanvasObj& cv = Self<TZorCanvasObj>(c);
    DeviceCanvas& d = cv.Device();
    // The tools are loaded for each drawing, because a macro may have changed the pen, brush or
    // font objects since the last one.
    d.Pen = cv.Pen->Pen;
    d.Brush = cv.Brush->Brush;
    d.Font = cv.Font->Value();
    // MoveTo in the macro only stores PenPos, so the device has to be moved there before a line
    // can start at the right place.
    d.MoveTo(cv.PenPos.X, cv.PenPos.Y);
    draw(d);
    // The device's final position is where the next LineTo starts. If the drawing raises, neither
    // this nor the change report happens.
    cv.PenPos = d.PenPos();
    cv.Changed();
}

struct TColorName {
    const char* Name;
    int64_t Value;
};

// System colours: 0xFF000000 (as Integer) and their number, in this order.
constexpr int64_t SystemColor = -0x1000000;
// A name's index is its colour number: clWindow is at index 5 and becomes -0x1000000 + 5 =
// -16777211, which is 0xFF000005 in 32 bits. Inserting a name in the middle would shift all those
// after it.
constexpr const char* SystemColors[] = {
    "clScrollBar",   "clBackground",    "clActiveCaption", "clInactiveCaption", "clMenu",
    "clWindow",      "clWindowFrame",   "clMenuText",      "clWindowText",      "clCaptionText",
    "clActiveBorder", "clInactiveBorder", "clAppWorkSpace", "clHighlight",      "clHighlightText",
    "clBtnFace",     "clBtnShadow",     "clGrayText",      "clBtnText",         "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow",   "cl3DLight",       "clInfoText",        "clInfoBk",
};

// Red is in the lowest byte and blue in the third, so clRed is 0x0000FF and clBlue 0xFF0000.
// clNone and clDefault lie above the 24-bit colours and cannot equal one.
constexpr TColorName Colors[] = {
    {"clBlack", 0x000000},     {"clMaroon", 0x000080},   {"clGreen", 0x008000},     {"clOlive", 0x008080},
    {"clNavy", 0x800000},      {"clPurple", 0x800080},   {"clTeal", 0x808000},      {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},    {"clRed", 0x0000FF},      {"clLime", 0x00FF00},      {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF},  {"clAqua", 0xFFFF00},      {"clWhite", 0xFFFFFF},
    {"clLtGray", 0xC0C0C0},    {"clDkGray", 0x808080},   {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},     {"clMedGray", 0xA4A0A0},  {"clNone", 0x1FFFFFFF},    {"clDefault", 0x20000000},
};

// Builds the Color property for the pen and the brush from one accessor. It returns a reference to
// the live field, so the same function serves reading and writing. The font has its own version
// because its changes must go through SetValue.
TZorPropertyDef ColorProp(TColor& (*field)(TZorCall&))
{
    return {"Color", "TColor", "", [field](TZorCall& c) { c.ReturnInt(ZorColorValue(field(c))); },
            [field](TZorCall& c) { field(c) = ZorColor(c.Int(0)); }};
}

void RegisterTypes(TZorRegistry& r)
{
    // TFontStyle has to stand before the set type built on it. The enumerations are cast straight
    // to and from the host's enums, so their order here must match the host's.
    for (const char* decl : {
             "TColor = Integer",
             "TPenStyle = (psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)",
             "TBrushStyle = (bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross)",
             "TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut)",
             "TFontStyles = set of TFontStyle",
             "TPoint = record X, Y: Integer; end",
             "TRect = record Left, Top, Right, Bottom: Integer; end",
         })
        r.AddType(decl);
    for (const TColorName& color : Colors) r.AddIntConstant(color.Name, color.Value);
    for (size_t i = 0; i < std::size(SystemColors); ++i) r.AddIntConstant(SystemColors[i], SystemColor + static_cast<int64_t>(i));
    r.AddRoutine("function Point(X, Y: Integer): TPoint", [](TZorCall& c) { ReturnRecord(c, {c.Int(0), c.Int(1)}); });
    r.AddRoutine("function Rect(ALeft, ATop, ARight, ABottom: Integer): TRect",
                 [](TZorCall& c) { ReturnRecord(c, {c.Int(0), c.Int(1), c.Int(2), c.Int(3)}); });
}

void RegisterFont(TZorRegistry& r)
{
    using F = TZorFontObj;
    // Edits a copy of the font and writes it back whole, so each property change passes through
    // SetValue. The setters capture this helper by value because they outlive the function.
    auto change = [](TZorCall& c, auto edit) {
        F& f = Self<F>(c);
        TCanvasFont v = f.Value();
        edit(v);
        f.SetValue(v);
    };
    r.AddClass("TGraphicsObject", "TPersistent");
    TZorClass& f = r.AddClass("TFont", "TGraphicsObject");
    f.Methods = {
        {"constructor Create", [](TZorCall& c) { c.ReturnObj(TZorPtr<TZorObject>(new F(c.Class))); }},
        {"procedure Assign(Source: TFont)",
         [](TZorCall& c) { Self<F>(c).SetValue(ObjArg<F>(c, 0).Value()); }},
    };
    f.Properties = {
        {"Name", "String", "", [](TZorCall& c) { c.ReturnStr(Self<F>(c).Value().Name); },
         [change](TZorCall& c) { change(c, [&](TCanvasFont& v) { v.Name = c.Str(0); }); }},
        {"Size", "Integer", "", [](TZorCall& c) { c.ReturnInt(Self<F>(c).Value().Size); },
         [change](TZorCall& c) {
             // A size of 0 or -12 becomes 1, and 9999 becomes 500.
             change(c, [&](TCanvasFont& v) { v.Size = static_cast<int>(std::clamp<int64_t>(c.Int(0), 1, 500)); });
         }},
        {"Color", "TColor", "", [](TZorCall& c) { c.ReturnInt(ZorColorValue(Self<F>(c).Value().Color)); },
         [change](TZorCall& c) { change(c, [&](TCanvasFont& v) { v.Color = ZorColor(c.Int(0)); }); }},
        {"Style", "TFontStyles", "",
         [](TZorCall& c) {
             const TCanvasFont v = Self<F>(c).Value();
             std::bitset<256> bits;
             // Bit numbers follow the order of TFontStyle, so a bold, underlined font has bits 0
             // and 2 set. The setter below must use the same numbering.
             bits[0] = v.Bold;
             bits[1] = v.Italic;
             bits[2] = v.Underline;
             bits[3] = v.StrikeOut;
             ZorSetSet(c.Result(), bits);
         },
         [change](TZorCall& c) {
             const std::bitset<256>& bits = ZorSet(c.Arg(0));
             change(c, [&](TCanvasFont& v) {
                 v.Bold = bits[0];
                 v.Italic = bits[1];
                 v.Underline = bits[2];
                 v.StrikeOut = bits[3];
             });
         }},
    };
}

void RegisterPenAndBrush(TZorRegistry& r)
{
    TZorClass& p = r.AddClass("TPen", "TGraphicsObject");
    p.Methods = {{"constructor Create", [](TZorCall& c) { c.ReturnObj(TZorPtr<TZorObject>(new TZorPenObj(c.Class))); }}};
    // The setters write the pen directly and report no change: a canvas picks up the new values at
    // its next drawing, and what is already drawn stays as it is.
    p.Properties = {
        ColorProp([](TZorCall& c) -> TColor& { return Self<TZorPenObj>(c).Pen.Color; }),
        {"Width", "Integer", "", [](TZorCall& c) { c.ReturnInt(Self<TZorPenObj>(c).Pen.Width); },
         // A pen is at least one pixel wide.
         [](TZorCall& c) { Self<TZorPenObj>(c).Pen.Width = static_cast<int>(std::clamp<int64_t>(c.Int(0), 1, 1000)); }},
        {"Style", "TPenStyle", "", [](TZorCall& c) {
             const TPenStyle s = Self<TZorPenObj>(c).Pen.Style;
             c.ReturnInt(static_cast<int64_t>(s));
         },
         // psInsideFrame draws as a solid pen.
         [](TZorCall& c) {
             // Ordinal 6 has no host style of its own, so it is stored as solid and also reads
             // back as solid. The other ordinals are cast unchanged.
             Self<TZorPenObj>(c).Pen.Style = c.Int(0) == 6 ? TPenStyle::Solid : static_cast<TPenStyle>(c.Int(0));
         }},
    };
    TZorClass& b = r.AddClass("TBrush", "TGraphicsObject");
    b.Methods = {{"constructor Create", [](TZorCall& c) { c.ReturnObj(TZorPtr<TZorObject>(new TZorBrushObj(c.Class))); }}};
    b.Properties = {
        ColorProp([](TZorCall& c) -> TColor& { return Self<TZorBrushObj>(c).Brush.Color; }),
        {"Style", "TBrushStyle", "", [](TZorCall& c) { c.ReturnInt(static_cast<int64_t>(Self<TZorBrushObj>(c).Brush.Style)); },
         [](TZorCall& c) { Self<TZorBrushObj>(c).Brush.Style = static_cast<TBrushStyle>(c.Int(0)); }},
    };
}

void RegisterCanvas(TZorRegistry& r)
{
    using C = TZorCanvasObj;
    TZorClass& k = r.AddClass("TCanvas", "TPersistent");
    // The shapes run inside Draw, while MoveTo only records a position and leaves the device and
    // its picture alone.
    k.Methods = {
        {"procedure MoveTo(X, Y: Integer)", [](TZorCall& c) { Self<C>(c).PenPos = {Coord(c, 0), Coord(c, 1)}; }},
        {"procedure LineTo(X, Y: Integer)", [](TZorCall& c) { Draw(c, [&](DeviceCanvas& d) { d.LineTo(Coord(c, 0), Coord(c, 1)); }); }},
        {"procedure Rectangle(X1, Y1, X2, Y2: Integer)",
         [](TZorCall& c) { Draw(c, [&](DeviceCanvas& d) { d.Rectangle(Coord(c, 0), Coord(c, 1), Coord(c, 2), Coord(c, 3)); }); }},
        {"procedure Ellipse(X1, Y1, X2, Y2: Integer)",
         [](TZorCall& c) { Draw(c, [&](DeviceCanvas& d) { d.Ellipse(Coord(c, 0), Coord(c, 1), Coord(c, 2), Coord(c, 3)); }); }},
        {"procedure Polyline(Points: array of TPoint)",
         [](TZorCall& c) {
             std::vector<TPoint> points;
             if (const TZorArrObj* a = ZorArr(c.Arg(0)))
                 for (const TZorValue& p : a->Items) points.push_back(PointOf(p));
             // An empty array draws nothing, so the canvas is not reported as changed either.
             if (!points.empty()) Draw(c, [&](DeviceCanvas& d) { d.Polyline(points); });
         }},
        {"procedure FillRect(const Rect: TRect)",
         [](TZorCall& c) {
             const TZorArrObj* a = ZorArr(c.Arg(0));
             // Without a record there is no rectangle to fill, and the call ends before anything
             // is drawn or reported.
             if (!a) return;
             auto at = [&](size_t i) { return static_cast<int>(std::clamp<int64_t>(a->Items[i].I, -1000000, 1000000)); };
             Draw(c, [&](DeviceCanvas& d) { d.FillRect({at(0), at(1), at(2), at(3)}); });
         }},
        {"procedure TextOut(X, Y: Integer; const Text: String)",
         [](TZorCall& c) { Draw(c, [&](DeviceCanvas& d) { d.TextOut(Coord(c, 0), Coord(c, 1), c.Str(2)); }); }},
        {"function TextWidth(const Text: String): Integer",
         [](TZorCall& c) {
             // Measuring depends on the font alone, so this bypasses Draw: the pen position stays
             // and no change is reported.
             C& cv = Self<C>(c);
             DeviceCanvas& d = cv.Device();
             d.Font = cv.Font->Value();
             c.ReturnInt(d.TextWidth(c.Str(0)));
         }},
        {"function TextHeight(const Text: String): Integer",
         [](TZorCall& c) {
             // The font is loaded again here because the device may still hold the one from an
             // earlier call.
             C& cv = Self<C>(c);
             DeviceCanvas& d = cv.Device();
             d.Font = cv.Font->Value();
             c.ReturnInt(d.TextHeight(c.Str(0)));
         }},
    };
    // Reading Pen, Brush or Font returns the canvas's own object, so Canvas.Pen.Width := 3 acts on
    // the canvas. Assigning one copies the values, so later edits to the source do not reach the
    // canvas.
    k.Properties = {
        {"Pen", "TPen", "", [](TZorCall& c) { c.ReturnObj(Self<C>(c).Pen); },
         [](TZorCall& c) { Self<C>(c).Pen->Pen = ObjArg<TZorPenObj>(c, 0).Pen; }},
        {"Brush", "TBrush", "", [](TZorCall& c) { c.ReturnObj(Self<C>(c).Brush); },
         [](TZorCall& c) { Self<C>(c).Brush->Brush = ObjArg<TZorBrushObj>(c, 0).Brush; }},
        {"Font", "TFont", "", [](TZorCall& c) { c.ReturnObj(Self<C>(c).Font); },
         [](TZorCall& c) { Self<C>(c).Font->SetValue(ObjArg<TZorFontObj>(c, 0).Value()); }},
        {"Pixels", "TColor", "X, Y: Integer", [](TZorCall& c) { c.ReturnInt(Self<C>(c).Pixel(Coord(c, 0), Coord(c, 1))); },
         [](TZorCall& c) {
             C& cv = Self<C>(c);
             // The value to store follows the two indexes: Pixels[3, 4] := clRed arrives as the
             // arguments 3, 4 and 255.
             cv.Device().SetPixel(Coord(c, 0), Coord(c, 1), ZorColor(c.Int(2)));
             // The pixel is set outside Draw, so the change has to be reported here.
             cv.Changed();
         }},
    };
}

// Limits a requested bitmap side before it is narrowed to int; a negative side becomes 0.
int Side(const TZorCall& c, int i) { return static_cast<int>(std::clamp<int64_t>(c.Int(i), 0, ZorMaxBitmapSide)); }

void Resize(TZorBitmapObj& b, int width, int height)
{
    // The product is taken in 64 bits because two sides that each fit an int can overflow it:
    // 100000 x 100000 is 10000000000. The test comes before SetSize, so a refused bitmap keeps its
    // old size.
    if (int64_t{width} * height > ZorMaxBitmapPixels)
        ZorThrow(TZorErrorCode::OutOfRange, "a bitmap of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    b.SetSize(width, height);
}

void RegisterBitmap(TZorRegistry& r, TZorClassImporter* importer)
{
    using B = TZorBitmapObj;
    TZorClass& g = r.AddClass("TGraphic", "TPersistent");
    // Each setter keeps the other side. Setting Width and then Height therefore resizes twice, and
    // the pixel limit is first tested against the old height.
    g.Properties = {
        {"Width", "Integer", "", [](TZorCall& c) { c.ReturnInt(Self<B>(c).Width()); },
         [](TZorCall& c) { Resize(Self<B>(c), Side(c, 0), Self<B>(c).Height()); }},
        {"Height", "Integer", "", [](TZorCall& c) { c.ReturnInt(Self<B>(c).Height()); },
         [](TZorCall& c) { Resize(Self<B>(c), Self<B>(c).Width(), Side(c, 0)); }},
    };
    g.Methods = {
        {"procedure SaveToFile(const FileName: String)", [](TZorCall& c) { Self<B>(c).SaveToFile(c.Str(0)); }},
        {"procedure LoadFromFile(const FileName: String)", [](TZorCall& c) { Self<B>(c).LoadFromFile(c.Str(0)); }},
        {"procedure SaveToStream(Stream: TStream)", [](TZorCall& c) { ZorStreamArg(c, 0).Write(Self<B>(c).Encoded()); }},
        {"procedure LoadFromStream(Stream: TStream)",
         [](TZorCall& c) {
             TZorStreamObj& st = ZorStreamArg(c, 0);
             // Asks for as many bytes as the stream holds in total, because SaveToStream writes
             // only the encoded picture, with no length ahead of it.
             Self<B>(c).Decode(st.Read(static_cast<int64_t>(st.Data.size())));
         }},
    };
    TZorClass& b = r.AddClass("TBitmap", "TGraphic");
    b.Methods = {
        {"constructor Create",
         [importer](TZorCall& c) {
             // Without an importer there is nothing to build a bitmap with, and the next line
             // relies on this call not returning. The lambda keeps the plain pointer, so the
             // importer must live as long as the registered classes are used.
             if (!importer) ZorCannotCreate(c.Class);
             c.ReturnObj(importer->NewBitmap(c.Class));
         }},
        {"procedure Assign(Source: TBitmap)", [](TZorCall& c) { Self<B>(c).SetPicture(ObjArg<B>(c, 0).Picture()); }},
    };
    // Canvas has no setter: a macro draws on the bitmap's canvas but cannot replace it.
    b.Properties = {{"Canvas", "TCanvas", "", [](TZorCall& c) { c.ReturnObj(Self<B>(c).Canvas); }, nullptr}};

    using P = TZorPictureObj;
    // A picture may hold no bitmap. Members that need one go through this check and raise an
    // error, while reading the Bitmap property returns the pointer as it is.
    auto bitmap = [](const TZorCall& c) -> B& {
        B* m = Self<P>(c).Bitmap.get();
        if (!m) ZorThrow(TZorErrorCode::NullPointer);
        return *m;
    };
    TZorClass& p = r.AddClass("TPicture", "TPersistent");
    p.Properties = {
        {"Bitmap", "TBitmap", "", [](TZorCall& c) { c.ReturnObj(Self<P>(c).Bitmap); },
         [bitmap](TZorCall& c) { bitmap(c).SetPicture(ObjArg<B>(c, 0).Picture()); }},
        {"Width", "Integer", "", [bitmap](TZorCall& c) { c.ReturnInt(bitmap(c).Width()); }, nullptr},
        {"Height", "Integer", "", [bitmap](TZorCall& c) { c.ReturnInt(bitmap(c).Height()); }, nullptr},
    };
    p.Methods = {
        {"procedure LoadFromFile(const FileName: String)", [bitmap](TZorCall& c) { bitmap(c).LoadFromFile(c.Str(0)); }},
        {"procedure SaveToFile(const FileName: String)", [bitmap](TZorCall& c) { bitmap(c).SaveToFile(c.Str(0)); }},
    };
}

}  // namespace

// The tools get their classes by name from the registry, so the font, pen and brush classes must
// be registered before a canvas is built. Each canvas has its own set of tools.
TZorCanvasObj::TZorCanvasObj(const TZorClass* cls, const TZorRegistry& registry)
    : TZorObject(cls),
      Pen(new TZorPenObj(registry.FindClass("TPen"))),
      Brush(new TZorBrushObj(registry.FindClass("TBrush"))),
      Font(new TZorFontObj(registry.FindClass("TFont")))
{
}

// Keeps the low 32 bits, so the macro's -16777211 becomes 0xFF000005.
TColor ZorColor(int64_t value) { return static_cast<TColor>(static_cast<uint32_t>(value)); }

// Restores the sign that ZorColor dropped: 0xFF000005 reads back as -16777211, so comparing a
// Color property with clWindow works.
int64_t ZorColorValue(TColor color) { return static_cast<int32_t>(color); }

// Raises an error that names the class. Callers go on to use the importer they found missing, so
// this must not return.
void ZorCannotCreate(const TZorClass* cls)
{
    ZorThrow(TZorErrorCode::HostError, cls->Name + " objects cannot be created here");
}

void ZorRegisterGraphics(TZorRegistry& r, TZorClassImporter* importer)
{
    // The order matters: colours and records are named by every later step, and RegisterFont adds
    // TGraphicsObject, the base of TPen and TBrush.
    RegisterTypes(r);
    RegisterFont(r);
    RegisterPenAndBrush(r);
    RegisterCanvas(r);
    RegisterBitmap(r, importer);
}
