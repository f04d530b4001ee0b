/*
 * Supplies a single layout row, one register in one column, to the shared page builder.
 */
#include "uKV61RK5_ConfigKvit.h"

TfrmConfigKvitRK5::TfrmConfigKvitRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigKvitRK5"));
}

const TConfigPageRow& TfrmConfigKvitRK5::Row() const
{
    static const TConfigPageRow row{{QStringLiteral("DI_ForKvit")}, TConfigLayout::SingleColumn, 150};
    return row;
}
