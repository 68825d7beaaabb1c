#pragma once
// Design catalogs: files of many designs one after another (stock lenses of
// a vendor, a user's collection), each in the text of one design format:
// native ".lns", ZEMAX ".zmf" and OpTaliX ".cat" catalogs. A design's text
// starts at a line that begins with "VERS" (any letter case); lines before
// the first such line belong to no design.
#include <string>

#include "core/DataClass.h"
#include "core/DsgDataObj.h"

class TDsgCatObj : public TDataList<TDsgDataObj, &TDsgDataObj::CatalogID> {
public:
    TDsgCatObj() : TDataList("TDsgCatObj") {}

    // Append the file's designs with IDs behind the largest one present;
    // nothing happens when the file does not exist. A reader's error stops
    // the loading there and reaches the caller; the designs before it stay.
    void LoadLnsFile(const std::string& fileName);
    void LoadZmfFile(const std::string& fileName);
    void LoadCatFile(const std::string& fileName);

    // All designs in list order, replacing the file.
    void SaveLnsFile(const std::string& fileName) const;
    void SaveZmfFile(const std::string& fileName) const;
    void SaveCatFile(const std::string& fileName) const;

private:
    using TReader = void (*)(TDsgDataObj&, const std::string&, const std::string&);
    using TWriter = void (*)(const TDsgDataObj&, std::string&);
    void Load(const std::string& fileName, TReader read);
    void Save(const std::string& fileName, TWriter write) const;
};
