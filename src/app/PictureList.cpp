/*
 * Keeps one constant table from picture numbers to theme icons or own drawings. The numbers have
 * gaps, so FindPicture searches the table by halves instead of indexing it, which works only while
 * the rows are sorted by number.
 */
#include "app/PictureList.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr TPictureDef Pictures[] = {
    {piNew, "document-new"},
    {piOpen, "document-open"},
    {piSave, "document-save"},
    {piSaveAs, "document-save-as"},
    {piAppend, "list-add"},
    {piImport, "go-down"},
    {piExport, "go-up"},
    {piExportAll, "go-top"},
    {piExit, "system-log-out"},
    {piRestore, "view-refresh"},
    {piDsgCatalog, "address-book-new"},
    {piBaseCheckMark, nullptr, TOwnPicture::CheckMark},
    {piPrint, "document-print"},
    {piCopy, "edit-copy"},
    {piPaste, "edit-paste"},
    {piEmail, "mail-message-new"},
    {piSaveText, "document-save-as"},
    {piNewWindow, "window-new"},
    {piLock, "system-lock-screen"},
    {piReadOnly, "emblem-readonly"},
    {piAbout, "help-browser"},
    {piCalculator, "accessories-calculator"},
    {piSurfaces, nullptr, TOwnPicture::Lens},
    {piLayout2D, nullptr, TOwnPicture::Layout2D},
    {piSpotDiagram, nullptr, TOwnPicture::SpotDiagram},
    {piRayFan, nullptr, TOwnPicture::RayFan},
    {piWavefrontMap, nullptr, TOwnPicture::WavefrontMap},
    {piCheckMark, nullptr, TOwnPicture::CheckMark},
    {piShowSettings, "document-properties"},
};

// A row in the wrong place stops the build here. Two rows with the same number would pass, and
// FindPicture would return the first.
static_assert(std::is_sorted(std::begin(Pictures), std::end(Pictures),
                             [](const TPictureDef& a, const TPictureDef& b) { return a.Index < b.Index; }));

}  // namespace

const TPictureDef* FindPicture(int index)
{
    const auto it = std::lower_bound(std::begin(Pictures), std::end(Pictures), index,
                                     [](const TPictureDef& p, int i) { return p.Index < i; });
    // The search yields the first row not below the index, so the number must still be compared: 8
    // lands on the row of 9 and gives nullptr. The end test comes first because an index above 493
    // lands past the last row.
    return it != std::end(Pictures) && it->Index == index ? it : nullptr;
}

const TPictureDef* PictureTableBegin() { return std::begin(Pictures); }
const TPictureDef* PictureTableEnd() { return std::end(Pictures); }
