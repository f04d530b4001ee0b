/*
 * Shows each protection stage as a grid row whose three cells follow the registers named by the
 * stage's stem plus a column suffix. The constructor sizes and captions the grid, Init requests
 * the registers, and ProcessRegsAfterRead turns the values read into picture numbers. CellRegName
 * serves both of the latter, so the names requested and the names looked up agree.
 */
#include "uKV610VS6_frmProtectStatus.h"

#include "Grids.h"
#include "ImgList.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"

#include <QTableWidget>

#include <iterator>

namespace {
const char* const cColumns[] = {"_Start", "_Work", "_Kvit"};
}

// fRows refers to the caller's vector without copying it, so the vector must outlive the window.
TKV610VS6_frmProtectStatus::TKV610VS6_frmProtectStatus(const std::vector<TKV610ProtectRow>& Rows, QObject* AOwner)
    : TfrmProtectStatus(AOwner), fRows(Rows)
{
    SetName(QStringLiteral("frmProtectStatus"));
    // A model of more rows than the family's grid (Y5: 32) gets the rows it needs.
    if (const int rows = int(fRows.size()) + 1; rows > grd->RowCount()) {
        // Stages start at grid row 1, so 40 stages need 41 rows; only the added rows get picture 0
        // here.
        const int from = grd->RowCount();
        grd->SetRowCount(rows);
        for (int c = 1; c <= int(std::size(cColumns)); ++c)
            for (int r = from; r < rows; ++r) grd->AddImageIdx(c, r, 0);
    }
    const bool texts = DB_KV610_Connected();
    for (int r = 0; r < int(fRows.size()) && r + 1 < grd->RowCount(); ++r)
        grd->SetCells(0, r + 1, texts ? DB_KV610Forms->getLangValue(fRows[r].CaptionId)
                                      : QString::fromLatin1(fRows[r].Stem));
}

QString TKV610VS6_frmProtectStatus::CellRegName(int Row, int Col) const
{
    // Row 2, column 3 gives the second stem with "_Kvit"; a position outside the stages gives an
    // empty name.
    if (Row < 1 || Row > int(fRows.size()) || Col < 1 || Col > 3) return {};
    return QString::fromLatin1(fRows[Row - 1].Stem) + QLatin1String(cColumns[Col - 1]);
}

void TKV610VS6_frmProtectStatus::Init(TKV610_RootInfo* Info)
{
    TfrmProtectStatus::Init(Info);
    // The list is rebuilt after the family's Init and must be complete, acknowledgement register
    // included, before FillRegs.
    TStringList* names = DBAutoFill->RegNameList();
    names->Clear();
    for (int r = 1; r <= int(fRows.size()); ++r)
        for (int c = 1; c <= 3; ++c)
            names->Add(CellRegName(r, c));
    names->Add(KvitRegName());
    DBAutoFill->FillRegs();
}

void TKV610VS6_frmProtectStatus::ProcessRegsAfterRead()
{
    // Without an image list the count is 0, so every value falls back to picture 0.
    const int pictures = il ? il->Count() : 0;
    for (int r = 1; r <= int(fRows.size()) && r < grd->RowCount(); ++r)
        for (int c = 1; c <= 3; ++c) {
            const QString name = CellRegName(r, c);
            // A register absent from the letter leaves its cell as it was.
            if (!DBLetter->Regs()->GetItemByName(name)) continue;
            const TRegValue v = DBLetter->Regs()->RegValueByName(name);
            int picture = v.Int != TRegValue::NoInt ? v.Int : (v.R != TRegValue::NoReal ? int(v.R) : 0);
            // A state the window has no picture for shows as nothing.
            if (picture < 0 || picture >= pictures) picture = 0;
            grd->SetImageIdx(c, r, picture);
        }
    grd->Table()->viewport()->update();
}
