/*
 * Keeps the surface table and the current design in step. A cell edit runs through the handlers
 * that InitColumns installs: the text is validated, then StoreSurfaceGrid writes the rows back,
 * recomputes the design and fills the table again. The commands pass their edit to Change, which
 * recomputes and refills in the same way; both take a backup first and restore it when the edit or
 * the recomputation throws. shown_ holds the values the rows were last filled with, and comparing
 * it with the design tells whether the rows are still current. InitColumns has to run before the
 * first fill, because cells are addressed by its column numbers.
 */
#include "app/editors/SurfaceEditor.h"

#include <algorithm>
#include <memory>

#include "app/editors/SurfaceStore.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"

namespace {

// A failure of a change: the design is back as it was; the message says so.
[[noreturn]] void ChangeFailed(const std::exception_ptr& error)
{
    // Rethrowing recovers the type of the exception: an EAbort passes on without a further
    // message, any other std::exception is shown with its text. Call this after the restore, since
    // the message says the surfaces are back.
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowErrorAndAbort(std::string(e.what()) + "\r\nThe surfaces are as they were before the change.");
    }
}

// A new object for each paste: the surface list takes ownership of what is inserted, while the
// clipboard has to stay usable for the next paste.
std::unique_ptr<TSurfDataObj> CopyOf(const TSurfDataObj& source)
{
    auto copy = std::make_unique<TSurfDataObj>();
    copy->Assign(source);
    return copy;
}

// Ends the command when a deletion would take the object or image surface.
void RefuseEnds(const std::vector<int>& indices, int count)
{
    // Position 0 is the object and count - 1 the image. Of 6 surfaces, the selection {2, 5} is
    // refused as a whole because 5 is the image.
    if (std::find(indices.begin(), indices.end(), 0) != indices.end())
        ShowErrorAndAbort("Object surface cannot be deleted!");
    if (std::find(indices.begin(), indices.end(), count - 1) != indices.end())
        ShowErrorAndAbort("Image surface cannot be deleted!");
}

}  // namespace

TSurfaceEditor::TSurfaceEditor(TGridView& view, std::function<TDsgDataObj&()> design)
    : view_(view), design_(std::move(design))
{
}

void TSurfaceEditor::InitColumns()
{
    // Appends the columns, so a second call would add them twice. It also settles which are
    // editable, which the loop below relies on. The handlers capture this and stay in the view, so
    // the editor must outlive their use.
    AddSurfaceColumns(view_);
    for (int column = 0; column < view_.ColumnCount(); ++column) {
        TGridColumn& c = view_.Column(column);
        if (!c.Editable) continue;
        if (c.Kind == TGridCellKind::Text || c.Kind == TGridCellKind::ButtonText)
            c.OnValidate = [this, column](int record, TGridValue& value) {
                // Validation may rewrite the text, for example a large radius to "INFINITY", so
                // the result goes back into the cell value before it is stored.
                std::string text = GridValueText(value);
                ValidateSurfaceCell(column, record, text, Design());
                value = text;
            };
        if (column == srfStop)
            c.OnValueChanged = [this](int record) { StopChanged(record); };
        else
            c.OnValueChanged = [this](int) { StoreSurfaceGrid(); };
        if (c.Kind != TGridCellKind::ButtonText) continue;
        // The glass cell has two buttons: button 0 opens the glass picker and the other one the
        // solve. The type cell leads to the settings, and the remaining button cells to their
        // solve.
        c.OnButtonClick = [this, column](int record, int button) {
            if (column == srfType)
                Settings();
            else if (column == srfGlass && button == 0)
                PickGlassButton(record);
            else
                SolveButton(record, column);
        };
    }
}

void TSurfaceEditor::Start()
{
    undo_.Assign(Design().Surfaces);
    SetUndoEnabled(false);
}

void TSurfaceEditor::SetUndoEnabled(bool enabled)
{
    undoEnabled_ = enabled;
    if (Hooks.UndoEnabledChanged) Hooks.UndoEnabledChanged(enabled);
}

void TSurfaceEditor::Snapshot(bool enableUndo)
{
    // Has to run before the surfaces are edited. With enableUndo false the snapshot is replaced
    // but the Undo state stays as it was.
    undo_.Assign(Design().Surfaces);
    if (enableUndo) SetUndoEnabled(true);
}

// Fill and store

void TSurfaceEditor::FillSurfaceGrid()
{
    if (RowsShowDesign()) ShowRows();
}

void TSurfaceEditor::ShowRows()
{
    const TDsgDataObj& d = Design();
    FillSurfaceRows(view_.Data(), d);
    // Taken from the same design state as the rows. If the two drifted apart, the next
    // RowsShowDesign would take the editor's own change for one made elsewhere.
    shown_ = RowValuesOf(d);
    if (Hooks.ShowDescription) Hooks.ShowDescription(d.Description);
    if (Hooks.Selection) FocusedRecordChanged(Hooks.Selection().Focused);
}

bool TSurfaceEditor::RowsShowDesign()
{
    // The record count is compared too, so rows cleared or added in the table alone also count as
    // out of date.
    if (view_.Data().RecordCount() == static_cast<int>(shown_.size()) && RowValuesOf(Design()) == shown_) return true;
    // The undo snapshot is of another design now.
    Start();
    ShowRows();
    return false;
}

void TSurfaceEditor::StoreSurfaceGrid()
{
    // Message boxes of the write-back take the focus, which would store again.
    if (busy_) return;
    // Reset by the destructor of done, so the early return and the exceptions thrown below also
    // release the guard.
    busy_ = true;
    struct TDone {
        bool& Busy;
        ~TDone() { Busy = false; }
    } done{busy_};
    TDsgDataObj& d = Design();
    // Checked before anything is written: rows of another design would otherwise overwrite this
    // one. The refill has already happened when this returns.
    if (!RowsShowDesign()) return;
    const TSurfacesBackup backup(d);
    try {
        bool changed = StoreSurfaceRows(view_.Data(), d);
        if (Hooks.Description) {
            std::vector<std::string> lines = Hooks.Description();
            if (lines != d.Description) {
                d.Description = std::move(lines);
                changed = true;
            }
        }
        // Recomputed even when no cell differed, but the design is marked as modified just for a
        // real difference in the rows or the description.
        RecomputeDesign(d);
        if (changed) Globals.DesignModified = true;
    } catch (...) {
        backup.Restore(d);
        ShowRows();
        ChangeFailed(std::current_exception());
    }
    // Solves may have altered values during the recomputation, so the rows and shown_ are taken
    // anew. This and the hook stand outside the try block: a failure here does not undo the stored
    // change.
    ShowRows();
    if (Hooks.DesignChanged) Hooks.DesignChanged();
}

void TSurfaceEditor::Change(const std::function<bool(TDsgDataObj&)>& edit)
{
    TDsgDataObj& d = Design();
    const TSurfacesBackup backup(d);
    try {
        // An edit that returns false must have left the design untouched, because nothing is
        // restored, recomputed or marked as modified. An edit that throws, even an EAbort from a
        // refused deletion, is rolled back below.
        if (!edit(d)) return;
        d.Surfaces.Renumber();
        RecomputeDesign(d);
    } catch (...) {
        backup.Restore(d);
        ShowRows();
        ChangeFailed(std::current_exception());
    }
    Globals.DesignModified = true;
    ShowRows();
    if (Hooks.DesignChanged) Hooks.DesignChanged();
}

// Cells

void TSurfaceEditor::StopChanged(int record)
{
    TGridDataController& rows = view_.Data();
    const int n = rows.RecordCount();
    // The aperture types for the captions come from shown_, as the table has no column for them;
    // the sizes must match before it is indexed by row.
    if (record < 0 || record >= n || static_cast<int>(shown_.size()) != n) return;
    const bool set = rows.GetCellValue(srfStop, record) == TGridValue(true);
    rows.BeginUpdate();
    for (int i = 0; i < n; ++i) {
        // Ticking a box rewrites the whole column. With 5 rows, ticking record 2 leaves the stop
        // on 2 alone, and ticking record 4, the image, leaves no stop. Clearing a box touches just
        // its own row.
        if (set) rows.SetCellValue(srfStop, i, i == record && i != 0 && i != n - 1);
        if (set || i == record) {
            const bool stop = rows.GetCellValue(srfStop, i) == TGridValue(true);
            rows.SetCellValue(srfSurface, i,
                              SurfaceRowCaption(i, n, shown_[static_cast<size_t>(i)].ApertureType, stop));
        }
    }
    rows.EndUpdate();
    StoreSurfaceGrid();
}

void TSurfaceEditor::FocusedRecordChanged(int record)
{
    if (record < 0 || record >= view_.Data().RecordCount()) return;
    // Read from the row rather than the design, so the captions follow the type that the table
    // shows.
    const uint8_t type = TSurfDataObj::TypeFromName(GridValueText(view_.Data().ReadCellValue(srfType, record)));
    const auto captions = ParameterCaptions(type);
    for (int k = 0; k < 8; ++k)
        if (view_.Column(srfPrm1 + k).Caption != captions[static_cast<size_t>(k)])
            view_.SetColumnCaption(srfPrm1 + k, captions[static_cast<size_t>(k)]);
}

std::optional<TGridStyle> TSurfaceEditor::CellStyle(int record, int column, const TxpGridStyles& styles) const
{
    return SurfaceCellStyle(view_.Data(), Design(), record, column, styles);
}

// Commands

void TSurfaceEditor::RequireCurrentRows()
{
    if (!RowsShowDesign()) throw EAbort("the design changed elsewhere");
}

int TSurfaceEditor::FocusedSurface(const char* message)
{
    // Comes before the selection is read: a record number picked in outdated rows could point to a
    // different surface of the design.
    RequireCurrentRows();
    const TSurfaceSelection s = Hooks.Selection ? Hooks.Selection() : TSurfaceSelection{};
    if (!s.HasRows || s.Focused < 0 || s.Focused >= view_.Data().RecordCount()) ShowErrorAndAbort(message);
    return static_cast<int>(GridValueToInt(view_.Data().ReadCellValue(srfID, s.Focused)));
}

void TSurfaceEditor::Settings()
{
    const int index = FocusedSurface("Surface not selected!");
    // Pending cell edits go into the design before the dialog opens on it. After OK, the empty
    // edit makes Change recompute and refill; without it the dialog's changes would look like
    // those of another design and reset Undo.
    StoreSurfaceGrid();
    if (Hooks.EditSurfaceSettings && Hooks.EditSurfaceSettings(index)) Change([](TDsgDataObj&) { return true; });
}

void TSurfaceEditor::Undo()
{
    if (!undoEnabled_) return;
    RequireCurrentRows();
    Change([this](TDsgDataObj& d) {
        // One level, without redo: the snapshot replaces the surfaces and Undo is switched off.
        // Storing cells takes no snapshot, so cell edits made since the last one are reverted as
        // well.
        d.Surfaces.Assign(undo_);
        SetUndoEnabled(false);
        return true;
    });
}

void TSurfaceEditor::Add()
{
    RequireCurrentRows();
    Change([this](TDsgDataObj& d) {
        Snapshot(false);
        d.Surfaces.Add(std::make_unique<TSurfDataObj>());
        return true;
    });
}

void TSurfaceEditor::Delete()
{
    RequireCurrentRows();
    const TSurfaceSelection s = Hooks.Selection ? Hooks.Selection() : TSurfaceSelection{};
    if (!s.HasRows || s.Selected.empty()) ShowErrorAndAbort("Surface(s) not selected!");
    Change([this, &s](TDsgDataObj& d) {
        Snapshot(true);
        RefuseEnds(s.Selected, d.Surfaces.Count());
        const std::string question = s.Selected.size() == 1
                                         ? "Delete surface N\xBA " + std::to_string(s.Selected.front()) + "?"
                                         : "Delete " + std::to_string(s.Selected.size()) + " selected surfaces?";
        if (AskYesNo(question) != mrYes) return false;
        std::vector<int> indices = s.Selected;
        // Sorting through reverse iterators gives descending order, and unique then drops repeats:
        // {2, 5, 2} becomes {5, 2}. Deleting from the highest index down keeps the remaining
        // indices valid.
        std::sort(indices.rbegin(), indices.rend());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        for (int index : indices) d.Surfaces.Delete(index);
        return true;
    });
}

void TSurfaceEditor::InsertBefore()
{
    const int index = FocusedSurface("Surface not selected!");
    Change([this, index](TDsgDataObj& d) {
        Snapshot(true);
        // With surface 3 focused, the new surface becomes 3 and the old one moves to 4; Change
        // renumbers afterwards.
        d.Surfaces.Insert(index, std::make_unique<TSurfDataObj>());
        return true;
    });
}

void TSurfaceEditor::InsertAfter()
{
    const int index = FocusedSurface("Surface not selected!");
    Change([this, index](TDsgDataObj& d) {
        Snapshot(false);
        d.Surfaces.Insert(index + 1, std::make_unique<TSurfDataObj>());
        return true;
    });
}

void TSurfaceEditor::Flip()
{
    const int index = FocusedSurface("Surface not selected!");
    Change([this, index](TDsgDataObj& d) {
        TSurfDataObj& s = *d.Surfaces.GetItem(index);
        clipboard_.Assign(s);
        s.Radius = -s.Radius;
        s.Conic = -s.Conic;
        return true;
    });
}

void TSurfaceEditor::Cut()
{
    const int index = FocusedSurface("Surface not selected!");
    // Refused before Change starts, so neither the snapshot nor the clipboard is touched for the
    // object or image surface.
    RefuseEnds({index}, Design().Surfaces.Count());
    Change([this, index](TDsgDataObj& d) {
        Snapshot(true);
        clipboard_.Assign(*d.Surfaces.GetItem(index));
        d.Surfaces.Delete(index);
        return true;
    });
}

void TSurfaceEditor::Copy() { clipboard_.Assign(*Design().Surfaces.GetItem(FocusedSurface("Surface not selected!"))); }

void TSurfaceEditor::Paste()
{
    const int index = FocusedSurface("Surface not selected!");
    Change([this, index](TDsgDataObj& d) {
        Snapshot(true);
        auto copy = CopyOf(clipboard_);
        // The stop stays where it is: a design has one.
        copy->Stop = 0;
        d.Surfaces.Insert(index + 1, std::move(copy));
        return true;
    });
}

void TSurfaceEditor::SolveButton(int record, int column)
{
    const TSolveItem item = SolveItemOfColumn(column);
    if (item.Item < 0 || record < 0 || record >= view_.Data().RecordCount()) return;
    RequireCurrentRows();
    // The image surface has no thickness.
    if (column == srfThickness && record == view_.Data().RecordCount() - 1) return;
    // The record serves directly as the surface index, since rows are filled in surface order. The
    // empty edit recomputes the design with the solve that the dialog has set.
    if (Hooks.EditSolve && Hooks.EditSolve(record, item.Item, item.SubItem)) Change([](TDsgDataObj&) { return true; });
}

void TSurfaceEditor::PickGlassButton(int record)
{
    if (!Hooks.PickGlass || record < 0 || record >= view_.Data().RecordCount()) return;
    RequireCurrentRows();
    std::string glass = GridValueText(view_.Data().ReadCellValue(srfGlass, record));
    if (!Hooks.PickGlass(Design(), glass)) return;
    // The picked name passes the same check as a typed one before it reaches the cell; an unknown
    // glass ends the command with the row unchanged.
    ValidateSurfaceCell(srfGlass, record, glass, Design());
    view_.Data().SetCellValue(srfGlass, record, glass);
    // The picked glass is in the design at once.
    StoreSurfaceGrid();
}
