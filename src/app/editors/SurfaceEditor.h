#pragma once
// What the surface editor does, without the widget: it shows the surfaces
// of the current design in its table and edits the design in place. Every
// stored cell writes all rows back, then the design works out its solves,
// indices, focal lengths and aperture; the commands insert, delete, cut,
// copy, paste and flip surfaces with one level of undo and a surface
// clipboard of its own. The widget binds the table's selection, the
// description memo and the dialogs through the hooks.
#include <functional>
#include <string>
#include <vector>

#include "app/editors/SurfaceGrid.h"
#include "core/SurfaceData.h"

class TDsgDataObj;
class TxpGridStyles;

struct TSurfaceSelection {
    bool HasRows = false;       // a record row is selected
    int Focused = -1;           // the focused record (= the surface's index)
    std::vector<int> Selected;  // the IDs (= indices) of the selected rows
};

struct TSurfaceEditorHooks {
    std::function<TSurfaceSelection()> Selection;
    std::function<std::vector<std::string>()> Description;  // the memo's lines
    std::function<void(const std::vector<std::string>&)> ShowDescription;
    // The dialogs; each true on OK.
    std::function<bool(int index)> EditSurfaceSettings;
    std::function<bool(int index, int item, int subItem)> EditSolve;
    std::function<bool(TDsgDataObj& design, std::string& glass)> PickGlass;
    // The design changed (the status bar shows its values again).
    std::function<void()> DesignChanged;
    std::function<void(bool enabled)> UndoEnabledChanged;
};

class TSurfaceEditor {
public:
    TSurfaceEditor(TGridView& view, std::function<TDsgDataObj&()> design);

    TSurfaceEditorHooks Hooks;

    // The columns and their events (validation, write-back, buttons).
    void InitColumns();
    // The undo snapshot of the design as it is now; Undo disabled.
    void Start();

    TDsgDataObj& Design() const { return design_(); }
    bool UndoEnabled() const { return undoEnabled_; }
    const TSurfDataObj& SurfaceClipboard() const { return clipboard_; }
    const TSurfaceObj& UndoSurfaces() const { return undo_; }

    // Every row from the design, and the memo from its description. A design
    // changed elsewhere since the rows were filled (another design opened)
    // takes a new undo snapshot, and Undo is disabled.
    void FillSurfaceGrid();
    // Every row into the design, then its solves, indices, focal lengths and
    // aperture; the rows are filled again. Rows that no longer show the
    // design (it was replaced or changed elsewhere) are not stored: they are
    // filled from the design instead. A failure puts the design back as it
    // was and ends the command with its message.
    void StoreSurfaceGrid();

    // The Stop box of a record was changed: one stop at most, never the
    // object or image surface; the captions follow; the rows are stored.
    void StopChanged(int record);
    // The captions of the parameter columns for the focused record's surface.
    void FocusedRecordChanged(int record);
    // The style of a cell (rows by their glass, solve cells by their type).
    std::optional<TGridStyle> CellStyle(int record, int column, const TxpGridStyles& styles) const;

    // Commands of the Edit menu.
    void Settings();
    void Undo();
    void Add();
    void Delete();
    void InsertBefore();
    void InsertAfter();
    void Flip();
    void Cut();
    void Copy();
    void Paste();
    // The cells' buttons: the solve of the column's item, the glass picker.
    void SolveButton(int record, int column);
    void PickGlassButton(int record);

private:
    // The focused surface's index; ends the command with Message without one.
    int FocusedSurface(const char* message);
    void Snapshot(bool enableUndo);
    void SetUndoEnabled(bool enabled);
    // Runs Edit on the design (false: it changed nothing), then renumbers,
    // recomputes and fills the rows; a failure puts the design back.
    void Change(const std::function<bool(TDsgDataObj&)>& edit);
    // The rows from the design, the snapshot of what they show.
    void ShowRows();
    // False, with the rows filled again and a new undo snapshot, when the
    // design changed elsewhere since the rows were filled.
    bool RowsShowDesign();
    // Ends the command silently when the rows did not show the design.
    void RequireCurrentRows();

    TGridView& view_;
    std::function<TDsgDataObj&()> design_;
    TSurfDataObj clipboard_;
    TSurfaceObj undo_;
    bool undoEnabled_ = false;
    std::vector<TSurfaceRowValues> shown_;
    bool busy_ = false;
};
