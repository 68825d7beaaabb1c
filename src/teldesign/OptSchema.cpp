/*
 * Maps a telescope type code and a view to a picture's file name and to the message for a missing
 * file. RowOf finds the code's row in one constant table, SchemaPicture picks the view's base name
 * from it and adds the ending, and HasLightShields asks the same row whether the third view
 * exists. Nothing here opens a file.
 */
#include "teldesign/OptSchema.h"


namespace {

struct TSchemaRow {
    int Codes[4];  // 0 ends the list
    const char* RayTrace;
    const char* Nomenclature;
    const char* LightShields;  // nullptr: none
    const char* Name;          // of the messages
    const char* NomenclatureName;
};

// The first code of each row is also listed in SchemaTypeCodes, so a new row needs an entry there
// too.
const TSchemaRow Rows[] = {
    {{1}, "NEWTON1", "NEWTON2", nullptr, "Newtonian", "Newtonian"},
    {{2, 4, 5, 6}, "CASSEGR1", "CASSEGR2", "CASSEGR3", "Cassegrain", "Cassegrain"},
    {{3}, "GREGORY1", "GREGORY2", nullptr, "Gregorian", "Gregorian"},
    {{9}, "MAKSCAM1", "MAKSCAM2", nullptr, "Maksutov Camera", "Maksutov Camera"},
    {{10}, "HOUGHTONCAM1", "HOUGHTONCAM2", nullptr, "Houghton Camera", "Houghton Camera"},
    {{11}, "SCHMIDTCAM1", "SCHMIDTCAM2", nullptr, "Schmidt Camera", "Schmidt Camera"},
    {{12}, "MAKSCASS1", "MAKSCASS2", nullptr, "Maksutov Cassegrain", "Maksutov Cassegrain"},
    {{13}, "HOUGHTONCASS1", "HOUGHTONCASS2", nullptr, "Houghton Cassegrain", "Houghton Cassegrain"},
    {{14}, "SCHMIDTCASS1", "SCHMIDTCASS2", nullptr, "Schmidt Cassegrain", "Schmidt Cassegrain"},
    {{15}, "FRAUNHOFERDBL1", "FRAUNHOFERDBL2", nullptr, "Fraunhofer doublet", "Fraunhover doublet"},
    {{16}, "STEINHEILDBL1", "STEINHEILDBL2", nullptr, "Steinheil doublet", "Steinheil doublet"},
    {{17}, "TRIPLET1", "TRIPLET2", nullptr, "Broken Triplet", "Broken Triplet"},
};

const TSchemaRow* RowOf(int typeCode)
{
    // All four slots are checked, since the Cassegrain row fills them and has no closing 0. The
    // test against 0 keeps a type code of 0 from matching the padding of shorter rows.
    for (const TSchemaRow& row : Rows)
        for (int code : row.Codes)
            if (code == typeCode && code != 0) return &row;
    return nullptr;
}

}  // namespace

std::optional<TSchemaPicture> SchemaPicture(int typeCode, TSchemaView view, bool whiteBackground)
{
    const TSchemaRow* row = RowOf(typeCode);
    if (!row) return std::nullopt;
    const char* base = view == TSchemaView::RayTrace       ? row->RayTrace
                       : view == TSchemaView::Nomenclature ? row->Nomenclature
                                                           : row->LightShields;
    // Has to precede the concatenation, as a std::string must not be built from null. Code 5 with
    // light shields on white gives "CASSEGR3PRN.GIF"; code 1 stops here.
    if (!base) return std::nullopt;
    const std::string file = std::string(base) + (whiteBackground ? "PRN.GIF" : ".GIF");
    switch (view) {
    case TSchemaView::RayTrace: return TSchemaPicture{file, std::string(row->Name) + " raytrace Gif file not found!"};
    case TSchemaView::Nomenclature:
        return TSchemaPicture{file, std::string(row->NomenclatureName) + " nomenclature Gif file not found!"};
    case TSchemaView::LightShields: return TSchemaPicture{file, std::string(row->Name) + " light shields Gif file not found!"};
    }
    return std::nullopt;
}

bool HasLightShields(int typeCode)
{
    const TSchemaRow* row = RowOf(typeCode);
    return row && row->LightShields;
}
