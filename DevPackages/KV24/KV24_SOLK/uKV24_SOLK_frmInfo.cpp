#include "uKV24_SOLK_frmInfo.h"

#include "ValEdit.h"

#include <QTableWidget>
#include <QTimer>

TKV24_SOLK_frmInfo::TKV24_SOLK_frmInfo(QObject* AOwner) : TKV61_frmDevInfo(AOwner)
{
    SetWidth(451);
    SetHeight(304);
    lstSpec->SetColWidths(0, 51);
    lstSpec->SetColWidths(1, 51);
}

void TKV24_SOLK_frmInfo::resizeEvent(QResizeEvent* e)
{
    TKV61_frmDevInfo::resizeEvent(e);
    // The two type-code columns share the list's width once it is laid out.
    QTimer::singleShot(0, this, [this] {
        const int width = lstSpec->Table()->viewport()->width();
        if (width <= 102) return;
        lstSpec->SetColWidths(0, width / 2);
        lstSpec->SetColWidths(1, width - width / 2);
    });
}
