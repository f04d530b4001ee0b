#pragma once

// The information a settings tree is built from, and the frame that holds it.

#include "KV61RT/Forms/Pages/Basic.h"

#include <QList>
#include <QString>

namespace KV61RT {

// One node of a settings tree: its texts, the page it shows (none for a group node) and its children.
// Copied by value; the frames belong to the tree frame's pages.
struct TMainTreeInfo
{
    QString Caption;
    QString Description;
    QString Hint;
    TfrmKV61RT_Basic* Frame = nullptr;
    QList<TMainTreeInfo> Items;

    void Init(const QString& ACaption, const QString& ADescription, const QString& AHint, TfrmKV61RT_Basic* AFrame,
              const QList<TMainTreeInfo>& AItems = {})
    {
        Caption = ACaption;
        Description = ADescription;
        Hint = AHint;
        Frame = AFrame;
        Items = AItems;
    }
    static TMainTreeInfo Create(const QString& ACaption, const QString& ADescription, const QString& AHint,
                                TfrmKV61RT_Basic* AFrame, const QList<TMainTreeInfo>& AItems = {})
    {
        TMainTreeInfo info;
        info.Init(ACaption, ADescription, AHint, AFrame, AItems);
        return info;
    }
    void AssignFields(const QString& ACaption, const QString& ADescription, const QString& AHint,
                      TfrmKV61RT_Basic* AFrame)
    {
        Caption = ACaption;
        Description = ADescription;
        Hint = AHint;
        Frame = AFrame;
    }
    void AddItem(const TMainTreeInfo& Item) { Items.append(Item); }
    void AddItem(const QString& ACaption, const QString& ADescription, const QString& AHint,
                 TfrmKV61RT_Basic* AFrame, const QList<TMainTreeInfo>& AItems)
    {
        Items.append(Create(ACaption, ADescription, AHint, AFrame, AItems));
    }
    void AddInfoItems(const QString& ACaption, const QString& ADescription, const QString& AHint,
                      TfrmKV61RT_Basic* AFrame)
    {
        Items.append(Create(ACaption, ADescription, AHint, AFrame));
    }
    void ClearItems() { Items.clear(); }
};

// A frame that holds the information of a tree.
class TfrmKV61RT_TreeBasic : public TfrmKV61RT_Basic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61RT_TreeBasic(QObject* AOwner = nullptr) : TfrmKV61RT_Basic(AOwner) {}

    TMainTreeInfo& TreeInfo() { return fTreeInfo; }
    void SetTreeInfo(const TMainTreeInfo& Value) { fTreeInfo = Value; }

protected:
    TMainTreeInfo fTreeInfo;
};

} // namespace KV61RT
