#pragma once

// The stage bar of a device page: one grouped check button per instance of a repeated register
// structure, exactly one of them down. A click tells the linked data sender the structure's token with
// the chosen index ("Stg%=2"), and the sender re-reads its registers for that instance.

#include "ComCtrls.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"

struct TSelectionRec;
class TStrings;
class TRegIniList;

class TRegToolBar : public TToolBar,
                    public TRegSenderLink,
                    public IOnlineReset,
                    public ITokenAware,
                    public IChangeAware,
                    public IListable,
                    public IParamsAware,
                    public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IOnlineReset IRegDataClient ITokenAware IChangeAware IListable IParamsAware IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString TokenStr READ GetToken WRITE SetToken)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode)
    Q_PROPERTY(int CurIndex READ GetCurIndex WRITE SetCurIndex STORED false)
public:
    Q_INVOKABLE explicit TRegToolBar(QObject* AOwner = nullptr);
    ~TRegToolBar() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }

    // A check button owned by the bar's owner under a free name, added after the others.
    TToolButton* AddButton(const QString& Caption, bool IsDown);
    void SetItems(TStrings* List) { AcceptList(List); }
    // The sender applies the token "=" the current index, when there is a token and a sender that
    // takes tokens.
    void NotifyDataSender();
    // Path's last "\" token becomes the token; true when it names a repeated element (ends with "%").
    bool AcceptItemPath(const QString& Path);
    // The item captions of a description become the buttons; false when there are none.
    bool AddListPages(TRegIniList& List);
    // A structure description whose path ends in a repeated element; raises the description error
    // otherwise and keeps the buttons.
    bool AcceptIniParams(TStrings* Params);
    bool AcceptCountableRec(const TSelectionRec& Selection);
    // Server-side link of the platform: the client list takes Value when its key is ClientKey, and a
    // client waiting for this bar's token is told the current one.
    void ActivateClient(int Value, int ClientKey);
    void UpdateClient();
    TServerSideRec& ServerSideRec() { return fServerSideRec; }

    // IOnlineReset
    void ResetState() override { SetCurIndex(0); }
    // ITokenAware
    void SetToken(const QString& Value) override { fToken = Value; }
    QString GetToken() override { return fToken; }
    // IChangeAware: the clicked button becomes the current index, and the sender is told.
    void OnChangeEvent(QObject* Sender) override;
    // IListable
    int GetItemCount() override { return ButtonCount(); }
    int GetCurIndex() override;
    void SetCurIndex(int Value) override;
    void AcceptList(TStrings* List) override;
    void OutputList(TStrings* List) override;
    void DeleteItem(int Index) override;
    void ClearList() override;
    QVariant GetData(int Index) override;
    // IParamsAware
    bool SetOutlook(TStrings* List) override { return AcceptIniParams(List); }
    // IRegDataClient: linking (Option 1) makes the sender take tokens and the buttons report clicks;
    // changes of the sender (Option 2) mean nothing to the bar.
    void NotifyServerOrClient(QObject* Component, int Option) override;
    // IHashControl
    int GetHashID() override { return LinkTextToInt(fLinkID); }

protected:
    void ApplyServerChange() override {}

private:
    void BindButtonClick(TToolButton* Button);
    int IndexOfButton(QObject* Button) const;

    QString fLinkID, fToken;
    int fCurIndex = -1;
    bool fLinked = false;
    TServerSideRec fServerSideRec;
};
