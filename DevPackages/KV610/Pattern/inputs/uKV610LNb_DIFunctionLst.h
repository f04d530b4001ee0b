#pragma once

// The functions an input can block or accelerate: seven items, each a data module over the input's
// registers of one protection function, one group box per register group. Built again for every input.

#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"

#include <QPointer>

class TKV610_RootInfo;

namespace KV610Pattern {
struct TKV610ModelTables;
}

namespace KV610Pattern {

// One item of an input's function list: the indexes into the model's input masks, in group order, and
// the language element holding its group captions.
struct TDIFunctionItem
{
    const char* GroupKey;
    QList<int> Masks;
};

class TfrmDIFunctionLst : public TfrmFunctionLst
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDIFunctionLst(QObject* AOwner = nullptr);

    // The seven items over the model's eleven input masks.
    static const QList<TDIFunctionItem>& ItemTable();

    QStringList CaptionAr;
    // The model's item table, taken from the device object when not given; without one (or an empty
    // one) the seven items above.
    const TKV610ModelTables* Tables = nullptr;
    // Keyed by the language element: "OZGroupCaption" …
    QHash<QString, QString> GroupCaptions;

    TKV610_RootInfo* Info() const { return fDevInfo; }
    // Reads the item and group captions; a missing text is "Error", missing parts stay empty. A model whose
    // input frame takes numbered texts reads none here.
    void SetInfo(TKV610_RootInfo* Value);
    // The family's seven items, or the model's own.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    // Leaving an item with unsaved changes asks to save, discard or stay.
    void ItemChanging(TlstFrame* Sender, int ItemIndex, bool& AllowChange) override;

private:
    void ReadCaptions(TKV610_RootInfo* Value);
    QPointer<TKV610_RootInfo> fDevInfo;
};

// The texts of DevName's form in the family language table, "Error" when a text is missing.
QString LNbFormText(TKV610_RootInfo* Info, const QString& Form, const QString& Element, const QString& Name);
// Captions exactly one per group: missing ones empty, so every group still gets its box.
QString LNbGroupNames(const QString& Captions, int Groups);

} // namespace KV610Pattern
