#pragma once

// The list of the logic-output dialog: for which protection stages the relay's logic output blocks or
// accelerates. The item table is data set by the opener; captions the language gave too few of are empty.

#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "uKV610LNb_KLListItems.h"

namespace KV610Pattern {

class TfrmLogicOutLst : public TfrmFunctionLst
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmLogicOutLst(QObject* AOwner = nullptr);

    QStringList CaptionAr;
    QHash<QString, QString> GroupCaptions;
    QList<TRelayListItem> Items;

    // Creates the page, then every item of the table.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    // The dialog follows the size of each item's page.
    void ItemChange(TlstFrame* Sender, int ItemIndex) override;
};

} // namespace KV610Pattern
