/*
 * Formats key lines as a text table of fixed width and derives the preview dialog's size from such
 * a text.
 */
#include "analysis/frame/KeyTable.h"

#include "base/TextHelpers.h"

namespace {

std::string PadTo(std::string text, size_t width)
{
    // A longer text is kept whole, so a long action makes its line wider than the table.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

std::string BuildKeyTable(std::span<const TKeyLine> keys)
{
    const std::string rule(KeyTableWidth, '_');
    std::string text = rule + "\r\n";
    for (const TKeyLine& k : keys) text += PadTo(PadTo(k.Key, 10) + "->  " + k.Action, KeyTableWidth) + "\r\n";
    return text + rule + "\r\n";
}

TKeyPreviewLayout KeyPreviewLayout(const std::string& keyText)
{
    const std::vector<std::string> lines = SplitToList(keyText, "\r\n");
    TKeyPreviewLayout layout;
    // The first line stands for all: 43 characters give a width of 344 and put the button at (344
    // - 75) / 2 = 134.
    layout.Width = 8 * static_cast<int>(lines.empty() ? 0 : lines.front().size());
    layout.Height = 18 * static_cast<int>(lines.size()) + 35;
    layout.OkLeft = (layout.Width - KeyPreviewButtonWidth) / 2;
    return layout;
}
