/*
 * Splits a catalog file into the texts of its designs and hands each to the reader of its format,
 * or joins the texts from a format's writer into one file. The public methods differ only in the
 * reader or writer they pass to Load and Save. The list itself holds the designs in between.
 */
#include "core/formats/DesignCatalog.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "base/SameText.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/DsgFile.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/TextDecoding.h"
#include "core/formats/ZemaxFile.h"

void TDsgCatObj::LoadLnsFile(const std::string& fileName) { Load(fileName, ReadDsg); }
void TDsgCatObj::LoadZmfFile(const std::string& fileName) { Load(fileName, ReadZmx); }
void TDsgCatObj::LoadCatFile(const std::string& fileName) { Load(fileName, ReadOtx); }

void TDsgCatObj::SaveLnsFile(const std::string& fileName) const { Save(fileName, GetDsgText); }
void TDsgCatObj::SaveZmfFile(const std::string& fileName) const { Save(fileName, GetZmxText); }
void TDsgCatObj::SaveCatFile(const std::string& fileName) const { Save(fileName, GetOtxText); }

void TDsgCatObj::Load(const std::string& fileName, TReader read)
{
    std::error_code ec;
    std::vector<std::string> lines;
    if (!std::filesystem::exists(fileName, ec) || !LoadDecodedTextLines(fileName, lines)) return;
    std::vector<size_t> starts;
    for (size_t i = 0; i < lines.size(); ++i)
        if (SameText(lines[i].substr(0, 4), "VERS")) starts.push_back(i);
    // The line count closes the last block: starts at 2 and 40 in 90 lines give 2..39 and 40..89.
    // Without a start line the loop runs zero times.
    starts.push_back(lines.size());
    int32_t maxID = GetMaxID();  // a running maximum: the read stays linear in the blocks
    for (size_t b = 0; b + 1 < starts.size(); ++b) {
        // Never empty, as it holds its "VERS" line; ReadDsg would take an empty text as a request
        // to read the file.
        std::string block;
        for (size_t i = starts[b]; i < starts[b + 1]; ++i)
            if (!lines[i].empty()) block += lines[i] + "\r\n";
        // The catalog is the reader's file: its catalog data name it.
        auto design = std::make_unique<TDsgDataObj>();
        read(*design, fileName, block);
        // Set after the read, because ReadDsg begins by clearing the design.
        design->CatalogID = ++maxID;
        Add(std::move(design));
    }
}

void TDsgCatObj::Save(const std::string& fileName, TWriter write) const
{
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        std::string item;
        write(*GetItem(i), item);
        text += item + "\r\n";
    }
    SaveTextToFile(fileName, text);
}
