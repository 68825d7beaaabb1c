#pragma once
// The shipped example designs with the shipped glass catalogs, for the
// editor tests of both layers, and the message boxes a test saw.
#include <filesystem>
#include <string>
#include <vector>

#include "app/controls/xpGridView.h"
#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace editorfixture {

inline std::string ShippedData()
{
    return std::filesystem::path(TestDataDir() + "../../data/").lexically_normal().string();
}

// The test's program folder as the program finds its data: the shipped
// glass catalogs and an examples folder. Returns the folder.
inline std::string PrepareProgramFolder()
{
    const std::string folder = GetProgramFolder();
    std::filesystem::create_directory_symlink(ShippedData() + "GlassCat", folder + "GlassCat");
    std::filesystem::create_directory(folder + "Examples");
    return folder;
}

// A shipped example copied into the program folder's examples; its path.
inline std::string CopyExample(const std::string& name)
{
    const std::string file = GetProgramFolder() + "Examples/" + name;
    std::filesystem::copy_file(ShippedData() + "Examples/" + name, file,
                               std::filesystem::copy_options::overwrite_existing);
    return file;
}

// Loads an example of data/Examples with the catalogs of data/GlassCat.
inline bool LoadExample(TDsgDataObj& design, const std::string& name)
{
    Cfg.GlassCatPath = ShippedData() + "GlassCat/";
    return LoadDesignFile(design, ShippedData() + "Examples/" + name);
}

// The message boxes among the recorded calls.
inline std::vector<std::string> Boxes()
{
    std::vector<std::string> boxes;
    for (const std::string& call : TestUi().Calls)
        if (call.rfind("MessageBox ", 0) == 0) boxes.push_back(call);
    return boxes;
}

// The effective focal length of the design's paraxial marginal ray, traced
// here from its radii, thicknesses and indices at the primary wavelength:
// what the editor's focal length must agree with.
inline double ParaxialEfl(const TDsgDataObj& d)
{
    const int w = d.GetPrimaryWLIndex();
    double h = 1, u = 0;
    const int last = d.Surfaces.Count() - 2;
    for (int i = 1; i <= last; ++i) {
        const TSurfDataObj& s = *d.Surfaces.GetItem(i);
        const double n0 = d.Surfaces.GetItem(i - 1)->GetNidx(w), n1 = s.GetNidx(w);
        const double c = s.Radius == 0 ? 0 : 1 / s.Radius;
        u = (n0 * u + c * h * (n1 - n0)) / n1;
        if (i < last) h -= u * s.Thickness;
    }
    return std::abs(1 / u);
}

// A command as a menu item runs it: what ends it silently is no failure.
template <class F>
void RunCommand(F&& command)
{
    try {
        command();
    } catch (const EAbort&) {
    }
}

// A text typed into a cell, as the grid stores it: validated (false: a
// refused text, the cell as it was), stored when changed, then the
// column's event, whose silent end the grid swallows.
inline bool TypeCell(TGridView& view, int column, int record, const std::string& text)
{
    TGridColumn& c = view.Column(column);
    TGridValue value = text;
    try {
        if (c.OnValidate) c.OnValidate(record, value);
    } catch (const EAbort&) {
        return false;
    }
    if (GridValueText(view.Data().ReadCellValue(column, record)) == GridValueText(value)) return true;
    view.Data().SetCellValue(column, record, value);
    RunCommand([&] {
        if (c.OnValueChanged) c.OnValueChanged(record);
    });
    return true;
}

}  // namespace editorfixture
