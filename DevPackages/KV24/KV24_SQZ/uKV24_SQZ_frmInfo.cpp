/*
 * Fixes the sizes of the information page and keeps the two type-code columns at equal widths on
 * first activation and after every resize. Apart from that, LoadCustomDataTypes hands the register
 * map two number types from the model database.
 */
#include "uKV24_SQZ_frmInfo.h"

#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "StdCtrls.h"
#include "ValEdit.h"
#include "uDBAutoFill.h"

#include <QTableWidget>
#include <QTimer>

namespace {

constexpr int cSpecColWidth = 51;

} // namespace

TKV24_SQZ_frmInfo::TKV24_SQZ_frmInfo(QObject* AOwner)
    : TKV61_frmDevInfo(AOwner), fAutoFill(new TDBMBRegsAutoFill(this))
{
    SetWidth(451);
    SetHeight(304);
    lstSpec->SetColWidths(0, cSpecColWidth);
    lstSpec->SetColWidths(1, cSpecColWidth);
    lstPoVer->SetColWidths(0, 160);
    lstPoVer->SetColWidths(1, 140);
}

void TKV24_SQZ_frmInfo::resizeEvent(QResizeEvent* e)
{
    TKV61_frmDevInfo::resizeEvent(e);
    // The list lays itself out after the page: fit the columns once it has.
    QTimer::singleShot(0, this, [this] { FitSpecColumns(); });
}

void TKV24_SQZ_frmInfo::FitSpecColumns()
{
    // At 102 pixels or less the columns keep the widths they have. Above that the second one takes
    // the odd pixel: 451 splits into 225 and 226.
    const int width = lstSpec->Table()->viewport()->width();
    if (width <= 2 * cSpecColWidth) return;
    lstSpec->SetColWidths(0, width / 2);
    lstSpec->SetColWidths(1, width - width / 2);
}

void TKV24_SQZ_frmInfo::FirstActive()
{
    TKV61_frmDevInfo::FirstActive();
    FitSpecColumns();
}

void TKV24_SQZ_frmInfo::DecodeSpecification()
{
    TKV61_frmDevInfo::DecodeSpecification();
}

void TKV24_SQZ_frmInfo::LoadCustomDataTypes()
{
    TKV61_ModBusMap* map = fInfo ? fInfo->ModBusMap() : nullptr;
    // With no map or no open database this returns silently and loads nothing.
    if (!map || !map->DBConnected()) return;
    fAutoFill->SetDBConnection(map->DBCon);
    for (const char* name : {"F_ZNZ_I1", "F_ZNZ_I2"})
        fAutoFill->LoadType(rtNum, QString::fromLatin1(name), map->ti);
}
