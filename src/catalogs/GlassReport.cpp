// The glass manager's report on one glass (TGlassManager::GetGlassReport).
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "catalogs/GlassFormulas.h"
#include "catalogs/GlassManager.h"
#include "core/Settings.h"
#include "base/UiServices.h"

namespace {

// One dash for each byte of the title, which matches its printed width while the text uses one
// byte per character.
std::string DashLine(size_t length) { return std::string(length, '-'); }

void Titled(std::vector<std::string>& lines, const std::string& title)
{
    lines.push_back(title);
    lines.push_back(DashLine(title.size()));
}

std::string DateTimeLine()
{
    // The time comes from the Ui() service and not from the system clock directly, so whatever
    // stands behind Ui() decides the date printed.
    const std::time_t t = std::chrono::system_clock::to_time_t(Ui().Now());
    std::tm local{};
    localtime_r(&t, &local);
    // The stamp takes 31 characters for a four-digit year, plus the closing zero.
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "Date: %Y-%m-%d Time: %H:%M:%S", &local);
    return stamp;
}

}  // namespace

std::string TGlassManager::GetGlassReport(int id) const
{
    // Ends the call with a message when the ID has no glass, before any line is built.
    const TGLSDataObj& g = SelectedGlass(id);
    std::vector<std::string> lines;
    Titled(lines, "Glass specifications for " + g.Name + ", from catalog " + g.Catalog);
    lines.emplace_back();
    lines.push_back("Six Digit Number    " + g.GetGlassCode());
    lines.push_back("Index at d-line " + FormatReal(10, 5, g.Nd));
    lines.push_back("Abbe  at d-line " + FormatReal(10, 5, g.Vd));
    lines.push_back("Part. disp. dPgF" + FormatReal(10, 5, g.dPgF));
    lines.push_back("Density p [g/c\xB3]" + FormatReal(10, 5, g.P));
    lines.emplace_back();
    Titled(lines, "Dispersion Formula - " + g.GetFormulaName());
    // The report leaves out the Cornu formula's rows, as it always has.
    if (const TGlassFormulaRows* f = GlassFormulaOf(g.FormulaCode); f && g.FormulaCode != dfCornu)
        for (int i = 0; i < f->Rows; ++i)
            lines.push_back(std::string(f->Labels[static_cast<size_t>(i)]) + FormatReal(20, 8, g.GetCoeff(i + 1)));
    lines.emplace_back();
    lines.push_back("Lambda min." + FormatReal(6, 3, g.WLmin) + " mc");
    lines.push_back("Lambda max." + FormatReal(6, 3, g.WLmax) + " mc");
    lines.emplace_back();
    lines.push_back("Termal Coefficients");
    lines.push_back("-------------------");
    // Labels are padded to four characters so that the values, 15 wide, line up.
    const std::pair<const char*, double> thermal[] = {{"D0  ", g.D0}, {"D1  ", g.D1},  {"D2  ", g.D2},
                                                      {"E0  ", g.E0}, {"E1  ", g.E1},  {"LTK ", g.LTK},
                                                      {"TCE ", g.TCE}, {"Temp", g.Temp}};
    for (const auto& [label, value] : thermal) lines.push_back(label + FormatReal(15, 5, value));
    lines.emplace_back();
    lines.push_back("Transmission Data");
    if (g.Transmission.empty()) {
        lines.push_back("No Transmission Data");
    } else {
        lines.push_back("No.   Lambda      Trans.     Tickness");
        lines.push_back("--------------------------------------");
        // Pads the entries whose number has one digit: the ninth (i = 8) gets a space, the tenth
        // does not, so both end in the same column.
        for (size_t i = 0; i < g.Transmission.size(); ++i)
            lines.push_back((i < 9 ? " " : "") + ReplaceAll(g.Transmission[i], "#", "  "));
    }
    // Added whether or not the stamp follows, so a report without a stamp ends in an empty line.
    lines.emplace_back();
    if (Cfg.StampDateTime) lines.push_back(DateTimeLine());
    std::string text;
    // Line ends are added only here; the lines collected above carry none, and the last one gets
    // its CR LF too.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}
