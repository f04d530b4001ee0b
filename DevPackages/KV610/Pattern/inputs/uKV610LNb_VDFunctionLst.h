#pragma once

// What lights an LED: twelve items over the LED's switch-on registers, every group a run of bit combos.
// The opener fills the captions before Init.

#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"

#include <QHash>

#include <vector>

namespace KV610Pattern {

struct TKV610ModelTables;

// One group of an item: (index into the LED's switch-on masks, bit suffix) in order.
using TVDGroup = QList<QPair<int, const char*>>;
struct TVDFunctionItem
{
    const char* GroupKey;
    QList<int> Masks;
    QList<TVDGroup> Groups;
};

class TfrmVDFunctionLst : public TfrmFunctionLst
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDFunctionLst(QObject* AOwner = nullptr);

    static const QList<TVDFunctionItem>& ItemTable();

    QStringList CaptionAr;
    // Keyed by the language element: "OZGroupCaption" …
    QHash<QString, QString> GroupCaptions;
    QStringList ToOnMasks; // the model's switch-on masks
    // The model's item table; without one (or an empty one) the twelve items above.
    const TKV610ModelTables* Tables = nullptr;

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    // The dialog follows the size of each item's page.
    void ItemChange(TlstFrame* Sender, int ItemIndex) override;
};

} // namespace KV610Pattern
