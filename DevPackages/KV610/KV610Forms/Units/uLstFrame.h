#pragma once

// A list of like channels (output relays, inputs, LEDs) beside one frame that edits the selected channel.
// Each item owns the register data module of its channel; selecting an item binds that module to the
// channel frame and refreshes the page shown beside the list.

#include "uChanelFrame.h"
#include "uFrmPage.h"
#include "uChanelFrame.h"

#include <QList>
#include <QPointer>

class TFDConnection;
class TListBox;
class TMBClient;
class TMBTypeInfo;
class Tdm;

class TlstFrame : public TfrmPage
{
    Q_OBJECT
public:
    explicit TlstFrame(QObject* AOwner = nullptr);
    ~TlstFrame() override;

    TListBox* lst;

    // The client, type container and database every later item's data module is bound to.
    virtual void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    // A new item with its own data module (owned by the list); the caller adds the channel's register
    // names, its channel number and format, and fills the registers.
    Tdm* AddItem(const QString& Caption);
    // Fills an item's registers; names the register database does not know are skipped.
    static void FillItemRegs(Tdm* Item);
    // Frees every item's data module and empties the list.
    virtual void ClearAll();

    int Count() const { return int(fItems.size()); }
    int SelectIndex() const;
    // Values outside the list are ignored.
    void SetSelectIndex(int Value);
    Tdm* SelectItem() const { return GetItemDM(SelectIndex()); }
    void SetSelectItem(Tdm* Value);
    // nullptr outside the list.
    Tdm* GetItemDM(int Index) const;

    TChnlFrame* ChnlFrame() const;
    void SetChnlFrame(TChnlFrame* Value);
    TfrmPage* frmPage() const { return fPage; }
    void SetPage(TfrmPage* Value) { fPage = Value; }

    // ItemIndex is the item being left; a refusal keeps it selected.
    virtual void ItemChanging(TlstFrame* Sender, int ItemIndex, bool& AllowChange);
    virtual void ItemChange(TlstFrame* Sender, int ItemIndex);

    void KVUpdate() override;
    bool IsChange() override;
    void SaveChange() override;

protected:
    TMBClient* fMBClient = nullptr;
    TMBTypeInfo* fMBTypeInfo = nullptr;
    TFDConnection* fDBCon = nullptr;

private:
    void RunSelection();

    QList<QPointer<Tdm>> fItems;
    QPointer<TChnlFrame> fChnlFrame;
    QPointer<TfrmPage> fPage;
    int fSelectBefore = -1;
};
