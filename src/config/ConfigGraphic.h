#pragma once
// The working record of the configuration window's graphic page: the plot
// colours and header switches the page and its preview show while the
// window is open. Each field is a copy of the setting of the same key; the
// page's handlers change the record, the preview paints it, templates are
// read into it and written from it, and OK takes its text colours.
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/AnalysisRecords.h"
#include "core/Settings.h"

// One field of the record and the key of its setting: a switch (0 or 1) or
// a colour.
struct TWorkField {
    const char* Key;
    uint8_t TConfigDlgRec::*Flag = nullptr;
    uint32_t TConfigDlgRec::*Colour = nullptr;
    std::array<uint32_t, 9> TConfigDlgRec::*List = nullptr;  // WL1Color .. WL9Color, FLD1Color .. FLD9Color
    int Index = 0;
};

// Every field but the unused first byte and the valid flag, in record order.
const std::vector<TWorkField>& WorkRecordFields();
// The field of a key (letter case ignored); nullptr when the record has none.
const TWorkField* FindWorkField(std::string_view key);

uint32_t WorkValue(const TConfigDlgRec& rec, const TWorkField& field);
void SetWorkValue(TConfigDlgRec& rec, const TWorkField& field, uint32_t value);

// Every field from its setting.
void SettingsToWorkRecord(const TConfig& cfg, TConfigDlgRec& rec);

// The part of OK that the record gives: the text colours of the main, plot,
// curve and report areas and of the six header labels.
void WorkRecordToSettings(const TConfigDlgRec& rec, TConfig& cfg);

// The derived colour sets: MTD takes the main area's background, frame and
// text colours; TDW, TW and LW take the plot area's.
void DeriveColourSets(TConfig& cfg);

// The settings of the record with the preview's own rules: plain colours
// (no black background), no copyright line. The preview paints through the
// plot-frame routines, which read the settings.
void ApplyWorkRecordForPreview(const TConfigDlgRec& rec, TConfig& cfg);
