// Speed of a macro's drawing: a chart of the size of the program's canvas
// pictures (640 x 420) drawn on a TBitmap through the console's importer:
// a grid, 60 bars, a curve of 400 points and 20 labels per run, each a
// call of the macro into the canvas (counted as items).
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "app/console/ui/ZorMacroScope.h"
#include "zor/ZorEngine.h"
#include "zor/ZorForms.h"

namespace {

const char* const ZorChart = R"(program Chart;
var
  B: TBitmap;
  i: Integer;
  Curve: array of TPoint;
begin
  B := TBitmap.Create;
  B.Width := 640;
  B.Height := 420;
  SetLength(Curve, 400);
  for i := 0 to 399 do Curve[i] := Point(20 + i * 3 div 2, 210 + Round(150 * Sin(i / 40)));
  with B.Canvas do
  begin
    Brush.Color := clWhite;
    FillRect(Rect(0, 0, 640, 420));
    Pen.Color := clSilver;
    for i := 0 to 19 do
    begin
      MoveTo(20, 20 + i * 19); LineTo(620, 20 + i * 19);
    end;
    Pen.Color := clNavy;
    Brush.Color := clSkyBlue;
    for i := 0 to 59 do Rectangle(22 + i * 10, 400 - i * 6, 30 + i * 10, 401);
    Pen.Color := clRed;
    Pen.Width := 2;
    Polyline(Curve);
    Brush.Style := bsClear;
    for i := 0 to 19 do TextOut(24, 22 + i * 19, IntToStr(i * 5) + ' mm');
  end;
  B.Free;
end.)";

void BM_ZorBitmapDrawing(benchmark::State& state)
{
    EnsureGuiApplication();
    TZorEngine engine;
    TZorMacroScope scope(engine.Registry());
    ZorRegisterClassLibraries(engine.Registry(), &scope);
    TZorSourceRequest source;
    source.MainText = ZorChart;
    if (!engine.Compile(source)) {
        state.SkipWithError("the benchmark macro does not compile");
        return;
    }
    for (auto _ : state) {
        std::string error;
        engine.Load(error);
        if (!engine.Run()) state.SkipWithError("the benchmark macro failed");
    }
    // FillRect, 2 x 20 grid calls, 60 bars, the curve, 20 labels.
    state.SetItemsProcessed(state.iterations() * (1 + 40 + 60 + 1 + 20));
}

}  // namespace

BENCHMARK(BM_ZorBitmapDrawing)->Unit(benchmark::kMillisecond);
