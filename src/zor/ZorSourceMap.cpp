/*
 * Traces offsets of the joined text back to file, line and column by two binary searches. Place
 * finds the run holding an offset and turns it into a file offset, which FilePlace turns into a
 * line through LineStarts. Runs must be added in rising output order, after their files.
 */
#include "zor/ZorSourceMap.h"

#include <algorithm>

int TZorSourceMap::AddFile(const std::string& name, std::shared_ptr<const std::string> text, bool mainFile)
{
    TFile f;
    f.Name = name;
    f.Main = mainFile;
    f.LineStarts.push_back(0);
    for (size_t i = 0; i < text->size(); ++i)
        if ((*text)[i] == '\n') f.LineStarts.push_back(static_cast<int>(i + 1));
    f.Text = std::move(text);
    files_.push_back(std::move(f));
    return static_cast<int>(files_.size()) - 1;
}

void TZorSourceMap::AddRun(int outStart, int file, int from, int length)
{
    if (length <= 0) return;
    if (!runs_.empty()) {
        TRun& last = runs_.back();
        // Runs merge only when they adjoin in both the file and the output.
        if (last.File == file && last.From + last.Length == from && last.OutStart + last.Length == outStart) {
            last.Length += length;
            return;
        }
    }
    runs_.push_back({outStart, file, from, length});
}

TZorPlace TZorSourceMap::FilePlace(int file, int offset) const
{
    const TFile& f = files_[static_cast<size_t>(file)];
    const auto it = std::upper_bound(f.LineStarts.begin(), f.LineStarts.end(), offset);
    const int line = static_cast<int>(it - f.LineStarts.begin());  // 1-based
    TZorPlace p;
    p.File = f.Name;
    p.Line = line;
    p.Col = offset - f.LineStarts[static_cast<size_t>(line - 1)] + 1;
    p.Offset = offset;
    p.InMainFile = f.Main;
    return p;
}

TZorPlace TZorSourceMap::Place(int offset) const
{
    if (runs_.empty()) {
        if (files_.empty()) return {};
        return FilePlace(0, 0);
    }
    auto it = std::upper_bound(runs_.begin(), runs_.end(), offset,
                               [](int o, const TRun& r) { return o < r.OutStart; });
    if (it == runs_.begin()) return FilePlace(runs_.front().File, runs_.front().From);
    const TRun& r = *(it - 1);
    // An offset past the run's bytes maps to its end.
    const int inRun = std::min(offset - r.OutStart, r.Length);
    return FilePlace(r.File, r.From + inRun);
}
