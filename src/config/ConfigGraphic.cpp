/*
 * Ties each field of the working record to the setting of the same key through a table of member
 * pointers, so copying in either direction is a loop over that table. The record is filled from
 * the settings; the preview takes the whole record back into a settings object, while OK takes ten
 * text colours. The derived colour sets are computed from the settings alone, so DeriveColourSets
 * belongs after the main and plot area colours have received their final values.
 */
#include "config/ConfigGraphic.h"

#include "base/SameText.h"
#include "config/SettingAccess.h"

namespace {

// Each entry sets exactly one of the three member pointers. WorkValue and SetWorkValue rely on
// this: they test Flag, then Colour, and otherwise follow List without a test.
std::vector<TWorkField> MakeFields()
{
    using R = TConfigDlgRec;
    std::vector<TWorkField> f;
    const auto flag = [&](const char* key, uint8_t R::*m) { f.push_back({key, m}); };
    const auto colour = [&](const char* key, uint32_t R::*m) { f.push_back({key, nullptr, m}); };
    flag("BlackBkgr", &R::BlackBkgr);
    flag("ShowWinTitle", &R::ShowWinTitle);
    flag("ShowDsgTitle", &R::ShowDsgTitle);
    flag("ShowDesigner", &R::ShowDesigner);
    flag("ShowDsgFile", &R::ShowDsgFile);
    flag("ShowXLabel", &R::ShowXLabel);
    flag("ShowYLabel", &R::ShowYLabel);
    flag("ShowIcon", &R::ShowIcon);
    flag("ShowCopyright", &R::ShowCopyright);
    colour("RulerColor", &R::RulerColor);
    colour("ScaleColor", &R::ScaleColor);
    colour("LimitColor", &R::LimitColor);
    colour("GridColor", &R::GridColor);
    colour("AxesColor", &R::AxesColor);
    colour("XLabelFontColor", &R::XLabelFontColor);
    colour("YLabelFontColor", &R::YLabelFontColor);
    colour("WinTitleFontColor", &R::WinTitleFontColor);
    colour("DsgTitleFontColor", &R::DsgTitleFontColor);
    colour("DsgFileFontColor", &R::DsgFileFontColor);
    colour("DesignerFontColor", &R::DesignerFontColor);
    colour("RptFontColor", &R::RptFontColor);
    static constexpr const char* WLKeys[] = {"WL1Color", "WL2Color", "WL3Color", "WL4Color", "WL5Color",
                                             "WL6Color", "WL7Color", "WL8Color", "WL9Color"};
    static constexpr const char* FLDKeys[] = {"FLD1Color", "FLD2Color", "FLD3Color", "FLD4Color", "FLD5Color",
                                              "FLD6Color", "FLD7Color", "FLD8Color", "FLD9Color"};
    // The key's number is one more than the index: i = 0 ties WL1Color to WLColor[0], i = 8 ties
    // WL9Color to WLColor[8].
    for (int i = 0; i < 9; ++i) f.push_back({WLKeys[i], nullptr, nullptr, &R::WLColor, i});
    for (int i = 0; i < 9; ++i) f.push_back({FLDKeys[i], nullptr, nullptr, &R::FLDColor, i});
    colour("MonoColor", &R::MonoColor);
    colour("VignColor", &R::VignColor);
    colour("MWBkColor", &R::MWBkColor);
    colour("MWFrColor", &R::MWFrColor);
    colour("MWFtColor", &R::MWFtColor);
    colour("TWBkColor", &R::TWBkColor);
    colour("TWFrColor", &R::TWFrColor);
    colour("TWFtColor", &R::TWFtColor);
    colour("PWBkColor", &R::PWBkColor);
    colour("PWFrColor", &R::PWFrColor);
    colour("PWFtColor", &R::PWFtColor);
    colour("CWBkColor", &R::CWBkColor);
    colour("CWFrColor", &R::CWFrColor);
    colour("CWFtColor", &R::CWFtColor);
    colour("RWBkColor", &R::RWBkColor);
    colour("RWFrColor", &R::RWFrColor);
    colour("RWFtColor", &R::RWFtColor);
    return f;
}

const TSettingKey& KeyOf(const TWorkField& field)
{
    // An entry of a colour list has no Flag and so counts as a colour, like a single colour field.
    return BoundSettingKey(field.Key, field.Flag ? TSettingType::Boolean : TSettingType::Colour);
}

void CopyToSetting(const TConfigDlgRec& rec, TConfig& cfg, const char* key)
{
    // The result of FindWorkField is used without a null test, so key must be one of the table's
    // keys, as the ten in WorkRecordToSettings are.
    SetColourSetting(cfg, BoundSettingKey(key, TSettingType::Colour), WorkValue(rec, *FindWorkField(key)));
}

}  // namespace

const std::vector<TWorkField>& WorkRecordFields()
{
    // Built on the first call and not changed afterwards, so the pointers that FindWorkField hands
    // out stay valid until the program ends.
    static const std::vector<TWorkField> fields = MakeFields();
    return fields;
}

const TWorkField* FindWorkField(std::string_view key)
{
    for (const TWorkField& f : WorkRecordFields())
        if (SameText(key, f.Key)) return &f;
    return nullptr;
}

uint32_t WorkValue(const TConfigDlgRec& rec, const TWorkField& field)
{
    if (field.Flag) return rec.*field.Flag;
    if (field.Colour) return rec.*field.Colour;
    return (rec.*field.List)[field.Index];
}

void SetWorkValue(TConfigDlgRec& rec, const TWorkField& field, uint32_t value)
{
    if (field.Flag)
        rec.*field.Flag = value != 0;
    else if (field.Colour)
        rec.*field.Colour = value;
    else
        (rec.*field.List)[field.Index] = value;
}

void SettingsToWorkRecord(const TConfig& cfg, TConfigDlgRec& rec)
{
    for (const TWorkField& f : WorkRecordFields()) {
        const TSettingKey& key = KeyOf(f);
        // The setting is read by the type the field has; a Boolean arrives in the record as 0 or
        // 1.
        SetWorkValue(rec, f, f.Flag ? BoolSetting(cfg, key) : ColourSetting(cfg, key));
    }
}

void WorkRecordToSettings(const TConfigDlgRec& rec, TConfig& cfg)
{
    // The other fields are not copied, so a change to a grid colour in the record, for example,
    // does not reach cfg through this function.
    for (const char* key : {"MWFtColor", "PWFtColor", "CWFtColor", "RWFtColor", "WinTitleFontColor",
                            "DsgTitleFontColor", "DesignerFontColor", "DsgFileFontColor", "XLabelFontColor",
                            "YLabelFontColor"})
        CopyToSetting(rec, cfg, key);
}

void DeriveColourSets(TConfig& cfg)
{
    cfg.MTDBkColor = cfg.MWBkColor;
    cfg.MTDFrColor = cfg.MWFrColor;
    cfg.MTDFtColor = cfg.MWFtColor;
    // Each loop visits member pointers and gives the three sets one plot area colour. No source is
    // among the targets, so the order of the loops does not matter.
    for (auto set : {&TConfig::TDWBkColor, &TConfig::TWBkColor, &TConfig::LWBkColor}) cfg.*set = cfg.PWBkColor;
    for (auto set : {&TConfig::TDWFrColor, &TConfig::TWFrColor, &TConfig::LWFrColor}) cfg.*set = cfg.PWFrColor;
    for (auto set : {&TConfig::TDWFtColor, &TConfig::TWFtColor, &TConfig::LWFtColor}) cfg.*set = cfg.PWFtColor;
}

void ApplyWorkRecordForPreview(const TConfigDlgRec& rec, TConfig& cfg)
{
    // The new values stay in cfg; nothing here puts the earlier ones back.
    for (const TWorkField& f : WorkRecordFields()) {
        const TSettingKey& key = KeyOf(f);
        if (f.Flag)
            SetBoolSetting(cfg, key, WorkValue(rec, f) != 0);
        else
            SetColourSetting(cfg, key, WorkValue(rec, f));
    }
    // These three lines must follow the loop, which has just copied the record's own values of the
    // same switches.
    cfg.BlackBkgr = false;
    cfg.ShowCopyright = false;
    cfg.ShowIcon = false;
}
