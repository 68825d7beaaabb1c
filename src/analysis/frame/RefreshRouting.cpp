/*
 * Looks up window classes and message numbers in two fixed tables. RefreshMessageOf and
 * ClassesAnswering search the full table, one by name and the other by number, while
 * ExplorerMessagesFor walks the shorter Explorer table. Both tables are compile-time constants, so
 * the functions share no changing state, need no order of calls, and the spans they hand out stay
 * valid for the whole run.
 */
#include "analysis/frame/RefreshRouting.h"

#include <algorithm>
#include <array>

namespace {

constexpr int M(int n) { return WmUser + n; }

// A class has one row, but a number may have several: M(0x08) = 0x0408 stands in ten. The array
// size must match the rows, since a larger one would add rows with a null ClassName, which the
// string comparisons cannot take.
constexpr std::array<TRefreshRoute, 48> AllRoutes{{
    {M(0x01), "TFrmSphAberr"},    {M(0x02), "TFrmComa"},           {M(0x03), "TFrmAstigmFC"},
    {M(0x04), "TFrmDistortion"},  {M(0x05), "TFrmChrAberr"},       {M(0x06), "TFrmSphChrAberr"},
    {M(0x08), "TFrmDetailSD"},    {M(0x08), "TFrmMultiSD"},        {M(0x08), "TFrmMatrixSD"},
    {M(0x08), "TFrmFullFieldSD"}, {M(0x08), "TFrmTangRA"},         {M(0x08), "TFrmSagRA"},
    {M(0x08), "TFrmFansRA"},      {M(0x08), "TFrmTangWF"},         {M(0x08), "TFrmSagWF"},
    {M(0x08), "TFrmFansWF"},      {M(0x0D), "TFrmCombPlot"},       {M(0x0E), "TFrmVignetting"},
    {M(0x0F), "TFrmSSvsFocus"},   {M(0x10), "TFrmSSvsField"},      {M(0x11), "TFrmSSvsWL"},
    {M(0x12), "TFrmSurfaceWF"},   {M(0x13), "TFrmMultiWF"},        {M(0x14), "TFrmDetailWF"},
    {M(0x15), "TFrmCombWF"},      {M(0x16), "TFrmMatrixWF"},       {M(0x19), "TFrmWFvsFocus"},
    {M(0x1A), "TFrmWFvsField"},   {M(0x1B), "TFrmWFvsWL"},         {M(0x1D), "TFrmGeomEE"},
    {M(0x1E), "TFrmGeomSurfPSF"}, {M(0x1E), "TFrmGeomMTF"},        {M(0x1F), "TFrmGeomTFMTF"},
    {M(0x20), "TFrmMultiPSF"},    {M(0x21), "TFrmMatrixPSF"},      {M(0x22), "TFrmDetailPSF"},
    {M(0x23), "TFrmSlicesPSF"},   {M(0x24), "TFrmDetailSlicesPSF"}, {M(0x27), "TFrmOpt2DLayout"},
    {M(0x28), "TFrmOpt3DLayout"}, {M(0x37), "TFrmFoucault"},       {M(0x38), "TFrmRonchi"},
    {M(0x39), "TFrmMosby"},       {M(0x3A), "TFrmTerebizh"},       {M(0x3B), "TFrmSinnottMirrorProfil"},
    {M(0x3C), "TFrmMaksutovMirrorProfil"}, {M(0x3D), "TFrmTexereauMirrorProfil"}, {M(0x3E), "TFrmMLGraphApproach"},
}};

constexpr std::array<TRefreshRoute, 7> ExplorerPairs{{
    {M(0x08), "TFrmMultiSD"},
    {M(0x08), "TFrmDetailSD"},
    {M(0x08), "TFrmMatrixSD"},
    {M(0x0D), "TFrmCombPlot"},
    {M(0x12), "TFrmSurfaceWF"},
    {M(0x06), "TFrmSphChrAberr"},
    {M(0x08), "TFrmFullFieldSD"},
}};

}  // namespace

std::span<const TRefreshRoute> RefreshRoutes() { return AllRoutes; }

int RefreshMessageOf(const std::string& className)
{
    for (const TRefreshRoute& r : AllRoutes)
        if (className == r.ClassName) return r.Message;
    // WmUser is part of every number in the table, so 0 cannot be a real one.
    return 0;
}

std::vector<std::string> ClassesAnswering(int message)
{
    std::vector<std::string> classes;
    for (const TRefreshRoute& r : AllRoutes)
        if (r.Message == message) classes.emplace_back(r.ClassName);
    return classes;
}

std::span<const TRefreshRoute> ExplorerRefreshPairs() { return ExplorerPairs; }

// The result follows the table, not visibleClasses: with TFrmCombPlot and TFrmMultiSD visible it
// is 0x0408, 0x040D. Classes outside the table add nothing.
std::vector<int> ExplorerMessagesFor(const std::vector<std::string>& visibleClasses)
{
    std::vector<int> posted;
    for (const TRefreshRoute& p : ExplorerPairs)
        if (std::find(visibleClasses.begin(), visibleClasses.end(), p.ClassName) != visibleClasses.end())
            posted.push_back(p.Message);
    return posted;
}
