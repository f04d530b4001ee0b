#pragma once

// The function-list pattern of the KV610-LNb configuration lists (oscillograph start, event and alarm
// journal masks, user-defined names): a list of items, each a register data module built from a row of
// the list's item table, beside a page with one group box of register-bound editors per bit group or
// name group. The lists differ only in their tables and in how their page saves; the tables are data,
// so later models' lists sit beside them.

#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "KV610/Pattern/uKV610Pattern_Tables.h"

#include <QPointer>
#include <QStringList>
#include <vector>

class TKV610_RootInfo;

namespace KV610Pattern {

// One item of a list: the registers its module reads and writes (masks unexpanded), the language key of
// its group captions, and its group boxes left to right, each a list of names ("R[n]" bit n of R).
struct TKV610ListItem
{
    QStringList Registers;
    QString GroupKey;
    QList<QStringList> Groups;
};

// "R[a]" … "R[b]".
QStringList BitNames(const QString& Reg, int From, int To);
// Mask formatted with k for k = From … To ("UseNameAlg_DI%.2d").
QStringList IndexedNames(const QString& Mask, int From, int To);

class TKV610LNb_MaskList : public TfrmFunctionLst
{
    Q_OBJECT
public:
    // The page is owned by the list and shown right of it.
    TKV610LNb_MaskList(const QString& ClassName, TfrmFunctionPage* Page, QObject* AOwner);

    // Binds the item factory to the device's client, register types and database, and its password.
    void Init(TKV610_RootInfo* Info);
    TKV610_RootInfo* DevInfo() const { return fDevInfo; }
    // Builds the items once; a list whose table could not be made yet builds at a later activation.
    void FirstActive() override;
    void KVActive() override;
    // The list keeps the whole tab: the page takes what the list box leaves.
    void ItemChange(TlstFrame* Sender, int ItemIndex) override;

    // The model's tables, taken from the device object when not given; a list whose table there is empty
    // builds its own items.
    void SetTables(const TKV610ModelTables* Value) { fTables = Value; }
    const TKV610ModelTables* Tables() const { return fTables; }

    // A language text of this list's class; empty when the family database has none.
    QString ListText(const QString& Element, const QString& Name) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The list's items; an exception leaves the list empty and the build for a later activation.
    virtual std::vector<TKV610ListItem> Items() const = 0;
    // The items of the model's table, captions read; none: the list's own items. May raise as Items().
    virtual std::vector<TKV610BuiltItem> TableItems() const { return {}; }
    // The caption of item Index (from 0): part Index of the list's caption text.
    virtual QString ItemCaption(int Index, const QStringList& Parts) const;
    // The group captions of item Index, joined by "|": the language text under the item's GroupKey.
    virtual QString ItemGroupCaptions(int Index, const TKV610ListItem& Item) const;

private:
    void Build();
    QString fClassName;
    QPointer<TKV610_RootInfo> fDevInfo;
    const TKV610ModelTables* fTables = nullptr;
    bool fBuilt = false;
};

// The page of the mask lists: each bit register that has a drop-down on the page is written whole, its
// other bits as the item last read them, then the item is read again.
class TKV610LNb_MaskPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    explicit TKV610LNb_MaskPage(QObject* AOwner = nullptr);
    void SetDM(Tdm* Value) override;
    void LocateGroupBox() override;
    void SaveChange() override;

protected:
    void WriteBitRegisters();
    void resizeEvent(QResizeEvent* e) override;

private:
    // pnlMain in the middle of its scroll box.
    void CentrePanel();
};

} // namespace KV610Pattern
