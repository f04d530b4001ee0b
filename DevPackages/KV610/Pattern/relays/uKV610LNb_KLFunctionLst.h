#pragma once

// The list of the function-assignment dialog: one item per protection function or signal group that can
// drive the relay. The model's item table and the count of captions it needs are data set by the opener.

#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "uKV610LNb_KLListItems.h"

namespace KV610Pattern {

class TfrmKLFunctionLst : public TfrmFunctionLst
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLFunctionLst(QObject* AOwner = nullptr);

    QStringList CaptionAr;
    // Keyed by the language element: "OZGroupCaption" …
    QHash<QString, QString> GroupCaptions;
    QList<TRelayListItem> Items;
    // The list is built only when CaptionAr has exactly this many texts; -1: any count.
    int RequiredCaptionCount = 15;

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    // The dialog follows the size of each item's page.
    void ItemChange(TlstFrame* Sender, int ItemIndex) override;
};

} // namespace KV610Pattern
