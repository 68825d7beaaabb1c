#pragma once
// Where each byte of the preprocessed text came from. The preprocessor
// copies runs of the user's files into one text; the map takes an offset of
// that text back to the file, line and column the user sees.
#include <memory>
#include <string>
#include <vector>

#include "zor/ZorMessage.h"

class TZorSourceMap {
public:
    // Registers a source file and its text; returns its number.
    int AddFile(const std::string& name, std::shared_ptr<const std::string> text, bool mainFile);
    // The next `length` output bytes are file bytes [from, from + length).
    void AddRun(int outStart, int file, int from, int length);
    // The place of output offset `offset`; the end of the last run for an
    // offset at the end of the text.
    TZorPlace Place(int offset) const;

    // The place of byte `offset` of source file `file`.
    TZorPlace FilePlace(int file, int offset) const;

    const std::string& FileName(int file) const { return files_[static_cast<size_t>(file)].Name; }
    int FileCount() const { return static_cast<int>(files_.size()); }

private:
    struct TFile {
        std::string Name;
        std::shared_ptr<const std::string> Text;
        std::vector<int> LineStarts;
        bool Main = false;
    };
    struct TRun {
        int OutStart, File, From, Length;
    };

    std::vector<TFile> files_;
    std::vector<TRun> runs_;
};
