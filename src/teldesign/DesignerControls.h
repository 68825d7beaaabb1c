#pragma once
// What a designer window shows, without widgets: the values, choices,
// scroll bars, labels and enabled states of its controls by component name.
// The designer routines and the frame read and write this model; the widget
// makes one control per entry and shows the model after every action.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

struct TControlState {
    bool Enabled = true;
    bool Visible = true;
};

// A number edit: its value as the edit holds it (extended).
struct TEditState : TControlState {
    long double Value = 0;
};

// A drop-down list: the chosen item (-1: none).
struct TComboState : TControlState {
    int ItemIndex = -1;
};

struct TCheckState : TControlState {
    bool Checked = false;
};

struct TLabelState : TControlState {
    std::string Text;              // Windows-1252
    std::optional<uint32_t> Color; // the text's colour (TColor) where the designer gives one
};

// A scroll bar whose position always lies in its range: a range set at run
// time is set before the position, and a position outside the range puts
// the bar at the nearer end.
class TScrollBarState : public TControlState {
public:
    TScrollBarState() = default;
    TScrollBarState(int min, int max, int position, int largeStep);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int LargeStep() const { return largeStep_; }

    // A maximum below the minimum is an error (the bar keeps its range);
    // the position moves into the new range.
    void SetRange(int min, int max);
    void SetMax(int max) { SetRange(min_, max); }
    // Clamped to the range.
    void SetPosition(int position);

private:
    int min_ = 0, max_ = 100, position_ = 0, largeStep_ = 1;
};

// Error of a scroll bar range whose maximum lies below its minimum.
inline constexpr const char* ScrollBarRangeError = "Scroll bar property out of range";

class TDesignerControls {
public:
    // The entry of that component name; a name the window does not have is
    // a programming error (std::out_of_range).
    TEditState& Edit(const std::string& name) { return edits_.at(name); }
    TComboState& Combo(const std::string& name) { return combos_.at(name); }
    TCheckState& Check(const std::string& name) { return checks_.at(name); }
    TScrollBarState& ScrollBar(const std::string& name) { return bars_.at(name); }
    TLabelState& Label(const std::string& name) { return labels_.at(name); }
    // Buttons, groups, pictures: only their enabled and visible states.
    TControlState& Control(const std::string& name) { return others_.at(name); }

    const TEditState& Edit(const std::string& name) const { return edits_.at(name); }
    const TComboState& Combo(const std::string& name) const { return combos_.at(name); }
    const TCheckState& Check(const std::string& name) const { return checks_.at(name); }
    const TScrollBarState& ScrollBar(const std::string& name) const { return bars_.at(name); }
    const TLabelState& Label(const std::string& name) const { return labels_.at(name); }
    const TControlState& Control(const std::string& name) const { return others_.at(name); }

    // The entries, made by the frame from the designer's tables.
    void AddEdit(const std::string& name, long double value) { edits_[name].Value = value; }
    void AddCombo(const std::string& name, int itemIndex) { combos_[name].ItemIndex = itemIndex; }
    void AddCheck(const std::string& name, bool checked) { checks_[name].Checked = checked; }
    void AddScrollBar(const std::string& name, const TScrollBarState& bar) { bars_[name] = bar; }
    void AddLabel(const std::string& name, const std::string& text) { labels_[name].Text = text; }
    void AddControl(const std::string& name, bool enabled = true) { others_[name].Enabled = enabled; }

    const std::map<std::string, TEditState>& Edits() const { return edits_; }
    const std::map<std::string, TComboState>& Combos() const { return combos_; }
    const std::map<std::string, TCheckState>& Checks() const { return checks_; }
    const std::map<std::string, TScrollBarState>& ScrollBars() const { return bars_; }
    const std::map<std::string, TLabelState>& Labels() const { return labels_; }
    const std::map<std::string, TControlState>& Controls() const { return others_; }

    // The value of an edit as a designer keeps its inputs (Single).
    float Input(const std::string& edit) const { return static_cast<float>(Edit(edit).Value); }

    // A caption the designer gives the window (shown as it stands, without
    // the window's number), and an edit it gives the focus to (nothing
    // happens where the edit cannot take it). The window takes each
    // request once.
    void SetCaption(const std::string& caption) { caption_ = caption; }
    void RequestFocus(const std::string& name) { focus_ = name; }
    std::optional<std::string> TakeCaption() { return std::exchange(caption_, std::nullopt); }
    std::optional<std::string> TakeFocus() { return std::exchange(focus_, std::nullopt); }
    const std::optional<std::string>& PendingCaption() const { return caption_; }
    const std::optional<std::string>& PendingFocus() const { return focus_; }

private:
    std::map<std::string, TEditState> edits_;
    std::map<std::string, TComboState> combos_;
    std::map<std::string, TCheckState> checks_;
    std::map<std::string, TScrollBarState> bars_;
    std::map<std::string, TLabelState> labels_;
    std::map<std::string, TControlState> others_;
    std::optional<std::string> caption_, focus_;
};
