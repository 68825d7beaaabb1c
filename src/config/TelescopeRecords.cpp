/*
 * Defines the byte layout of the telescope records and their order in one file. Each Bind overload
 * ties a record's fields to offsets counted from the record's own start, and the Blocks table
 * pairs it with a block size and a member of TTelescopeRecords. The caller of TelescopeBlocks
 * makes a binder for each entry and calls its Bind, so one list of fields serves packing and
 * unpacking alike. Offsets, sizes and table order together form the file format: a change to one
 * of them makes existing files unreadable or misread.
 */
#include "config/TelescopeRecords.h"

namespace {

// Five 4-byte fields fill 0 to 19 and two single bytes follow at 20 and 21. Bytes 22 and 23 of the
// 24-byte block belong to no field.
void Bind(TRecordBinder& b, TOneMirrorRec& r)
{
    FIELD(Single, 0, EdD1);
    FIELD(Single, 4, EdF1);
    FIELD(Single, 8, Edp);
    FIELD(Single, 12, Edw);
    FIELD(Int32, 16, ComboMirror);
    FIELD(Byte, 20, CbAddAD);
    b.Valid(21, r.Valid);
}

// Seven singles end at 28 and four bytes fill 28 to 31, so the 32-byte block is full and a further
// field would need a larger one.
void Bind(TRecordBinder& b, TTwoMirrorRec& r)
{
    FIELD(Single, 0, EdD1);
    FIELD(Single, 4, EdF1);
    FIELD(Single, 8, EdF);
    FIELD(Single, 12, Edp);
    FIELD(Single, 16, Edw);
    FIELD(Single, 20, EdE1);
    FIELD(Single, 24, EdE2);
    FIELD(Byte, 28, RbFixF);
    FIELD(Byte, 29, RbFixF1);
    FIELD(Byte, 30, CbUserConics);
    b.Valid(31, r.Valid);
}

void Bind(TRecordBinder& b, TMaksutovCamRec& r)
{
    FIELD(Int32, 0, ComboCorrection);
    FIELD(Int32, 4, WLp);
    FIELD(Single, 8, EdD1);
    FIELD(Single, 12, EdF1);
    FIELD(Single, 16, EdTc);
    FIELD(Single, 20, Edw);
    // The two slots hold their places from 24 to 31 but carry no text: after a load the record
    // still has the glass names it had in memory.
    FIELD(TextSlot, 24, Glass);
    FIELD(TextSlot, 28, GlassCatalog);
    b.Valid(32, r.Valid);
}

void Bind(TRecordBinder& b, TMaksutovCassRec& r)
{
    FIELD(Int32, 0, ComboCorrection);
    FIELD(Int32, 4, WLp);
    FIELD(Single, 8, EdD1);
    // EdTc comes before EdF1 here, the reverse of TMaksutovCamRec, so offsets cannot be copied
    // from one record to the other.
    FIELD(Single, 12, EdTc);
    FIELD(Single, 16, EdF1);
    FIELD(Single, 20, EdF);
    FIELD(Single, 24, Edp);
    FIELD(Single, 28, Edw);
    FIELD(TextSlot, 32, Glass);
    FIELD(TextSlot, 36, GlassCatalog);
    FIELD(Byte, 40, RbFixF);
    FIELD(Byte, 41, RbFixF1);
    b.Valid(42, r.Valid);
}

void Bind(TRecordBinder& b, TSchmidtCamRec& r)
{
    FIELD(Int32, 0, ComboCamType);
    FIELD(Int32, 4, ComboTerm);
    FIELD(Int32, 8, WLp);
    FIELD(Single, 12, EdD1);
    FIELD(Single, 16, EdTc);
    FIELD(Single, 20, EdHnz);
    FIELD(Single, 24, EdF1);
    FIELD(Single, 28, Edw);
    FIELD(TextSlot, 32, Glass);
    FIELD(TextSlot, 36, GlassCatalog);
    b.Valid(40, r.Valid);
}

void Bind(TRecordBinder& b, TSchmidtCassRec& r)
{
    FIELD(Int32, 0, ComboDeformation);
    FIELD(Int32, 4, ComboTerm);
    FIELD(Int32, 8, WLp);
    FIELD(Single, 12, EdD1);
    FIELD(Single, 16, EdTc);
    // This extra field moves EdHnz and EdF1 four bytes on from their places in TSchmidtCamRec.
    FIELD(Single, 20, EdDc);
    FIELD(Single, 24, EdHnz);
    FIELD(Single, 28, EdF1);
    FIELD(Single, 32, EdF);
    FIELD(Single, 36, Edp);
    FIELD(Single, 40, Edw);
    FIELD(TextSlot, 44, Glass);
    FIELD(TextSlot, 48, GlassCatalog);
    FIELD(Byte, 52, RbFixF);
    FIELD(Byte, 53, RbFixF1);
    b.Valid(54, r.Valid);
}

void Bind(TRecordBinder& b, THoughtonCamRec& r)
{
    FIELD(Int32, 0, WLp);
    FIELD(Single, 4, EdD1);
    FIELD(Single, 8, EdF1);
    FIELD(Single, 12, EdDc);
    FIELD(Single, 16, EdTc);
    FIELD(Single, 20, EdTe);
    FIELD(Single, 24, Edw);
    FIELD(TextSlot, 28, Glass);
    FIELD(TextSlot, 32, GlassCatalog);
    b.Valid(36, r.Valid);
}

void Bind(TRecordBinder& b, THoughtonCassRec& r)
{
    FIELD(Int32, 0, WLp);
    FIELD(Single, 4, EdD1);
    FIELD(Single, 8, EdF1);
    // EdF and Edp sit in the middle of the record, so EdTc starts at 20 here and at 16 in
    // THoughtonCamRec.
    FIELD(Single, 12, EdF);
    FIELD(Single, 16, Edp);
    FIELD(Single, 20, EdTc);
    FIELD(Single, 24, EdTe);
    FIELD(Single, 28, Edw);
    FIELD(TextSlot, 32, Glass);
    FIELD(TextSlot, 36, GlassCatalog);
    FIELD(Byte, 40, RbFixF);
    FIELD(Byte, 41, RbFixF1);
    b.Valid(42, r.Valid);
}

// Five singles from Offset: the three indices, Abbe number, partial dispersion.
void BindLens(TRecordBinder& b, uint32_t offset, TLensGlassValues& lens)
{
    // A lens takes 20 bytes, with the indices at 0, 4 and 8 from its start. All three are listed
    // under the same name, so in the Describe layout the offset alone tells them apart.
    for (uint32_t i = 0; i < 3; ++i) b.Single(offset + 4 * i, lens.Index[i], "Index");
    b.Single(offset + 12, lens.Abbe, "Abbe");
    b.Single(offset + 16, lens.PartialDispersion, "PartialDispersion");
}

// The glass names, then their catalog names, 256 bytes each from Offset.
template <size_t N>
void BindGlassNames(TRecordBinder& b, uint32_t offset, std::array<std::string, N>& glass,
                    std::array<std::string, N>& catalog)
{
    // All glass names come before the first catalog name, so a catalog lies N slots after its
    // glass. With N = 2 from offset 64, the glasses are at 64 and 320, the catalogs at 576 and
    // 832, and the names end at 1088.
    for (uint32_t i = 0; i < N; ++i) {
        b.ShortString(offset + 256 * i, glass[i], "Glass");
        b.ShortString(offset + 256 * (N + i), catalog[i], "Catalog");
    }
}

void Bind(TRecordBinder& b, TDoubletRec& r)
{
    FIELD(Int32, 0, WLp);
    FIELD(Single, 4, EdDiam);
    FIELD(Single, 8, EdF);
    FIELD(Single, 12, EdTe);
    FIELD(Single, 16, EdTc);
    FIELD(Single, 20, EdTa);
    // Two lenses of 20 bytes from 24 end at 64, where the names begin. Unlike the text slots of
    // the records above, these names are stored in the file.
    BindLens(b, 24, r.Lens[0]);
    BindLens(b, 44, r.Lens[1]);
    BindGlassNames(b, 64, r.Glass, r.Catalog);
    b.Valid(1088, r.Valid);
}

void Bind(TRecordBinder& b, TTripletRec& r)
{
    FIELD(Int32, 0, WLp);
    FIELD(Single, 4, EdDiam);
    FIELD(Single, 8, EdF);
    FIELD(Single, 12, EdTe1);
    FIELD(Single, 16, EdTe2);
    FIELD(Single, 20, EdTc);
    // Kept as raw bytes, so a load followed by a save writes back what the file had here.
    FIELD(Raw, 24, Unused);
    // The lenses start at 32, 52 and 72 and end at 92. Three glass and three catalog names of 256
    // bytes then reach 1628, the place of the valid byte.
    for (uint32_t i = 0; i < 3; ++i) BindLens(b, 32 + 20 * i, r.Lens[i]);
    BindGlassNames(b, 92, r.Glass, r.Catalog);
    b.Valid(1628, r.Valid);
}

void Bind(TRecordBinder& b, TStevickPaulRec& r)
{
    FIELD(Single, 0, EdD1);
    FIELD(Single, 4, EdF1);
    FIELD(Single, 8, EddR);
    FIELD(Single, 12, Edw);
    b.Valid(16, r.Valid);
}

void Bind(TRecordBinder& b, TRonchigramRec& r)
{
    // No field covers the first eight bytes, so a save writes them as 0 and a load ignores them.
    FIELD(Int32, 8, ComboRM);
    FIELD(Int32, 12, ComboRG);
    FIELD(Int32, 16, ComboSP);
    FIELD(Int32, 20, ComboST);
    FIELD(Int32, 24, EdCO);
    FIELD(Int32, 28, EddL);
    FIELD(Double, 32, EdD1);
    FIELD(Double, 40, EdF1);
    FIELD(Double, 48, EddF);
    FIELD(Double, 56, EddFmax);
    FIELD(TextSlot, 64, EdTitle);
    FIELD(Byte, 68, RbMM);
    FIELD(Byte, 69, RbPercent);
    FIELD(Byte, 70, CbTitle);
    b.Valid(71, r.Valid);
}

void Bind(TRecordBinder& b, TFoucaultgramRec& r)
{
    FIELD(Int32, 0, ComboSP);
    FIELD(Int32, 4, ComboST);
    FIELD(Int32, 8, ComboKD);
    FIELD(Int32, 12, ComboKE);
    FIELD(Int32, 16, ComboFM);
    FIELD(Int32, 20, EdCO);
    FIELD(Double, 24, EdD1);
    FIELD(Double, 32, EdF1);
    // Bytes 40 to 47 belong to no field. From 48 on, the offsets are the same as in
    // TRonchigramRec.
    FIELD(Double, 48, EddF);
    FIELD(Double, 56, EddFmax);
    FIELD(TextSlot, 64, EdTitle);
    FIELD(Byte, 68, RbMM);
    FIELD(Byte, 69, RbPercent);
    FIELD(Byte, 70, CbTitle);
    b.Valid(71, r.Valid);
}

void Bind(TRecordBinder& b, TMosbyNullRec& r)
{
    FIELD(Int32, 0, EdLm);
    // Bytes 4 to 7 are left out, which puts each double of this record on a multiple of 8.
    FIELD(Double, 8, EdD1);
    FIELD(Double, 16, EdF1);
    FIELD(Double, 24, EdE1);
    FIELD(Double, 32, EddFm);
    FIELD(Double, 40, EddEm);
    FIELD(TextSlot, 48, EdTitle);
    FIELD(Byte, 52, CbShowSize);
    FIELD(Byte, 53, CbTitle);
    b.Valid(54, r.Valid);
}

void Bind(TRecordBinder& b, TTerebizhNullRec& r)
{
    FIELD(Double, 0, EdD1);
    FIELD(Double, 8, EdF1);
    FIELD(Double, 16, EdE1);
    FIELD(Double, 24, EddFt);
    FIELD(TextSlot, 32, EdTitle);
    FIELD(Byte, 36, CbShowSize);
    FIELD(Byte, 37, CbTitle);
    b.Valid(38, r.Valid);
}

#define BLOCK(type, size, member) RECORD_BLOCK(TTelescopeRecords, type, size, member)

// Each size includes the spare bytes after the valid byte. The sizes add up to 3304, and a block's
// start follows from those before it: Triplet starts at 1412. A changed size or a new entry shifts
// all later blocks and has to be matched in TelescopeSettingsFileSize, which sets the buffer's
// length. A field that runs past its block's size raises EListError when it is packed or unpacked.
constexpr TRecordBlock<TTelescopeRecords> Blocks[] = {
    BLOCK(TOneMirrorRec, 24, OneMirror),
    BLOCK(TTwoMirrorRec, 32, TwoMirror),
    BLOCK(TMaksutovCamRec, 36, MaksutovCam),
    BLOCK(TMaksutovCassRec, 44, MaksutovCass),
    BLOCK(TSchmidtCamRec, 44, SchmidtCam),
    BLOCK(TSchmidtCassRec, 56, SchmidtCass),
    BLOCK(THoughtonCamRec, 40, HoughtonCam),
    BLOCK(THoughtonCassRec, 44, HoughtonCass),
    BLOCK(TDoubletRec, 1092, Doublet),
    BLOCK(TTripletRec, 1632, Triplet),
    BLOCK(TStevickPaulRec, 20, StevickPaul),
    BLOCK(TRonchigramRec, 72, Ronchigram),
    BLOCK(TFoucaultgramRec, 72, Foucaultgram),
    BLOCK(TMosbyNullRec, 56, MosbyNull),
    BLOCK(TTerebizhNullRec, 40, TerebizhNull),
};

}  // namespace

// The span stays usable for the whole run, as the table has static storage.
std::span<const TRecordBlock<TTelescopeRecords>> TelescopeBlocks() { return Blocks; }
