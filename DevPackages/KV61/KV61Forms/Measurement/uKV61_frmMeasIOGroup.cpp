/*
 * Stacks channel tiles from top to bottom inside a group box and gives each its register name.
 * Init only stores the letter, the fill, the name mask and the tile maker; SetChanelCount builds
 * from them, so Init, MinChanelNumber and GroupCaptionMask have to be set before it.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOGroup.h"

#include "ExtCtrls.h"
#include "Format.h"
#include "StdCtrls.h"
#include "uDBAutoFill.h"

TfrmMeasIOGroup::TfrmMeasIOGroup(QObject* AOwner) : TFrame(AOwner)
{
    SetBounds(0, 0, 220, 160);
    grp = new TGroupBox(this);
    grp->SetName(QStringLiteral("grp"));
    grp->SetParent(this);
    grp->SetAlign(alClient);
    pnlChanels = new TPanel(this);
    pnlChanels->SetName(QStringLiteral("pnlChanels"));
    pnlChanels->SetParent(grp);
    pnlChanels->SetAlign(alClient);
    pnlChanels->SetBevelOuter(bvNone);
    pnlChanels->SetCaption(QString());
}

void TfrmMeasIOGroup::Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, const QString& RegNameMask,
                           const TfrmMeasIOChanelClass& ChanelClas)
{
    fDBLetter = DBLetter;
    fDBAutoFill = DBAutoFill;
    fRegNameMask = RegNameMask;
    fChanelClas = ChanelClas;
}

void TfrmMeasIOGroup::DelAllDIChanels()
{
    qDeleteAll(ChanelList);
    ChanelList.clear();
}

void TfrmMeasIOGroup::SetChanelCount(int Value)
{
    if (Value == fChanelCount || !fChanelClas) return;
    DelAllDIChanels();
    fChanelCount = std::max(0, Value);
    int top = 0;
    for (int k = 0; k < fChanelCount; ++k) {
        TfrmMeasIOChanel* tile = fChanelClas(this);
        tile->SetName(QStringLiteral("frmIOChanel%1").arg(k + 1));
        tile->SetParent(pnlChanels);
        tile->SetBounds(0, top, pnlChanels->Width(), tile->Height());
        ChanelList.append(tile);
        // The channel number, not the tile index, goes into the register name: with
        // MinChanelNumber 5 and four tiles, k = 0..3 gives 5..8, and the group caption gets 5 and
        // 8.
        const int number = MinChanelNumber + k;
        tile->Init(fDBLetter, fDBAutoFill, Format(fRegNameMask, {number}));
        tile->SetChanelNumber(std::uint8_t(number));
        top += tile->Height();
    }
    // An empty list has no last tile to take the height from.
    if (fChanelCount == 0) return;
    const TfrmMeasIOChanel* last = ChanelList.last();
    SetHeight(last->Top() + last->Height() + 20);
    grp->SetCaption(Format(GroupCaptionMask, {int(MinChanelNumber), int(MinChanelNumber) + fChanelCount - 1}));
}
