#include "FuzzTargets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "core/DsgDataObj.h"
#include "core/GlassData.h"
#include "core/Settings.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/DsgFile.h"
#include "core/formats/GlassCatalogFile.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFile.h"
#include "support/ScriptedUiServices.h"

namespace fs = std::filesystem;

namespace {

// A folder of this process for the input files and the glass catalogs.
struct TFuzzSetup {
    std::string Folder;
    ScriptedUiServices Ui;  // answers every box; its record is emptied per input

    TFuzzSetup()
    {
        Folder = (fs::temp_directory_path() / ("viron-fuzz-" + std::to_string(::getpid()))).string() + "/";
        fs::create_directories(Folder + "GlassCat");
        SetProgramFolder(Folder);
        InstallUiServices(&Ui);
        // The glasses of the seeds from the shipped catalogs, without their
        // transmission data: every glass path of the readers is taken, and
        // a catalog loads in no time.
        const struct {
            const char* File;
            std::vector<const char*> Glasses;
        } catalogs[] = {{"schott.gls", {"N-BK7", "F2", "F5", "N-SSK2", "N-SK2", "N-SK16", "N-BAK1"}},
                        {"hikari.gls", {"SK16", "F2", "BAF10"}}};
        for (const auto& c : catalogs) {
            TGlassObj all, few;
            LoadCatalog(all, std::string(VIRON_DATA_DIR) + "/GlassCat/" + c.File);
            for (const char* name : c.Glasses) {
                auto g = all.FindByName(name);
                g->Transmission.clear();
                if (g->Found) few.Add(std::move(g));
            }
            SaveCatalog(few, Folder + "GlassCat/" + c.File);
        }
        Cfg.GlassCatPath = Folder + "GlassCat/";
    }
    ~TFuzzSetup()
    {
        InstallUiServices(nullptr);
        std::error_code ec;
        fs::remove_all(Folder, ec);
    }
};

TFuzzSetup& Setup()
{
    static TFuzzSetup setup;
    setup.Ui.Reset();
    return setup;
}

std::string WriteInput(const std::string& ext, const uint8_t* data, size_t size)
{
    const std::string file = Setup().Folder + "input" + ext;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return file;
}

// Opens the file as the program does; false after one of the readers' own failures.
bool Open(TDsgDataObj& d, const std::string& file)
{
    try {
        d.LoadFromFile(file);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

int ReadAs(const char* ext, const uint8_t* data, size_t size)
{
    TDsgDataObj d;
    Open(d, WriteInput(ext, data, size));
    return 0;
}

struct TFormat {
    const char* Ext;
    void (*Text)(const TDsgDataObj&, std::string&);
    const char* Unread;  // lines no reader reads: the recorded file name, comments
};

const TFormat Formats[] = {
    {".dsg", GetDsgText, "FILE "}, {".zmx", GetZmxText, "\r"}, {".otx", GetOtxText, "!"}, {".len", GetLenText, "//"}};

std::string ReadStatements(const TFormat& f, const TDsgDataObj& d)
{
    std::string text, kept;
    f.Text(d, text);
    bool unread = false;  // the line goes on with a statement that is not read
    for (const std::string& line : SplitTextLines(text)) {
        const bool skip = unread || line.rfind(f.Unread, 0) == 0;
        unread = skip && !line.empty() && line.back() == ',';  // a "," at the end continues the statement
        if (skip) continue;
        kept += line + "\n";
        // The texts of a number that is not finite, as the number forms
        // write them, outside the statements of free texts.
        static const std::set<std::string> texts = {"TITL", "NOTE", "DSGR", "COMM", "DSCR", "UAXY", "DCAT",
                                                    "FILE", "NAME", "UDAD", "DBDT", "REM",  "COM",  "CATD",
                                                    "LEN",  "DES",  "NOT",  "GLAS", "GLA",  "GCAT"};
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (texts.count(first) != 0 || first.rfind("SNO", 0) == 0) continue;
        for (std::string w; words >> w;)
            if (w == "Nan" || w == "+Inf" || w == "-Inf" || w == "nan" || w == "inf" || w == "-inf") {
                std::fprintf(stderr, "%s file holds a value that is not finite:\n%s\n", f.Ext, text.c_str());
                std::abort();
            }
    }
    return kept;
}

// Every catalog the design names is there, and every glass of the design
// is known: a catalog glass of its set, a model glass, a mirror or air. (The
// readers of other programs' files look for a glass in every catalog and
// fall back to the default catalog; the native reader does neither.)
bool GlassesKnown(const TDsgDataObj& d)
{
    for (const std::string& name : d.GlassSet.Catalogs)
        if (!fs::exists(GlassCatalogFile(name))) return false;
    for (int i = 0; i < d.Surfaces.Count(); ++i) {
        const std::string& glass = d.Surfaces.GetItem(i)->Glass;
        if (!glass.empty() && glass != MirrorGlass && !IsNumericVariant(glass) && d.FindGlass(glass)->Found == 0)
            return false;
    }
    return true;
}

// Saves the design in the format and opens the file again; false when a
// glass of the design has no index at one of its wavelengths (a dispersion
// formula far outside its range), which raises the math error of the index
// update as it does for any design.
bool SaveAndOpen(const TFormat& f, const TDsgDataObj& d, TDsgDataObj& back, const std::string& text)
{
    const std::string file = Setup().Folder + "round" + f.Ext;
    d.SaveToFile(file);
    try {
        back.LoadFromFile(file);
        return true;
    } catch (const EMathError&) {
        return false;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s file of this program does not open: %s\n%s\n", f.Ext, e.what(), text.c_str());
        std::abort();
    }
}

int RoundTrip(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    TDsgDataObj d;
    if (!Open(d, WriteInput(Formats[data[0] % std::size(Formats)].Ext, data + 1, size - 1))) return 0;
    for (const TFormat& f : Formats) {
        const TDsgDataObj* from = &d;
        TDsgDataObj found;
        if (!GlassesKnown(d)) {  // start from the design with the glasses its reader finds
            if (!SaveAndOpen(f, d, found, ReadStatements(f, d))) continue;
            from = &found;
        }
        const std::string first = ReadStatements(f, *from);
        TDsgDataObj back;
        if (!SaveAndOpen(f, *from, back, first)) continue;
        const std::string second = ReadStatements(f, back);
        if (second != first) {
            std::fprintf(stderr, "%s file changed on reopening:\n--- saved\n%s--- saved again\n%s", f.Ext,
                         first.c_str(), second.c_str());
            std::abort();
        }
    }
    return 0;
}

}  // namespace

const std::vector<TFuzzTarget>& FuzzTargets()
{
    static const std::vector<TFuzzTarget> targets = {
        {"dsg", [](const uint8_t* d, size_t n) { return ReadAs(".dsg", d, n); }},
        {"zmx", [](const uint8_t* d, size_t n) { return ReadAs(".zmx", d, n); }},
        {"otx", [](const uint8_t* d, size_t n) { return ReadAs(".otx", d, n); }},
        {"len", [](const uint8_t* d, size_t n) { return ReadAs(".len", d, n); }},
        {"roundtrip", RoundTrip},
    };
    return targets;
}

const TFuzzTarget* FindFuzzTarget(const std::string& name)
{
    for (const TFuzzTarget& t : FuzzTargets())
        if (name == t.Name) return &t;
    return nullptr;
}
