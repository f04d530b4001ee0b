#pragma once

// The placeholder of another stored page shown inside a device page. It fills its parent and stays empty
// until first shown; then the host builds the target page inside it, and from then on the panel passes
// to that page what the control manager and the data sender address to it: tokens, the index chosen in
// a list, the change and restore counts, the restore and the reload requests. In the page designer it
// shows a picture of the target page with a red cross instead.

#include "uBaseTypes.h"
#include "uDataTypes.h"
#include "uImagePanel.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"

#include <QBuffer>
#include <QPointer>

class TControl;
class TWinControl;

class TRegEmbPnl : public TImagePanel,
                   public TRegSenderLink,
                   public ILoadComponents,
                   public IShowProcExposable,
                   public IShowProcAcceptable,
                   public IEmbeddedShowAware,
                   public IRestoreCount,
                   public IChangeCount,
                   public ITokenAcceptable,
                   public ITargetAware,
                   public IAcceptIndex,
                   public IServerChange,
                   public ITokenParams,
                   public ITemplateAware,
                   public IRestoreProc,
                   public IHashControl,
                   public IDontAcceptControls
{
    Q_OBJECT
    Q_INTERFACES(ILoadComponents IShowProcExposable IShowProcAcceptable IEmbeddedShowAware IRestoreCount
                     IChangeCount IRegDataClient ITokenAcceptable ITargetAware IAcceptIndex IServerChange
                         ITokenParams ITemplateAware IRestoreProc IHashControl IDontAcceptControls)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString TargetStr READ GetTargetStr WRITE SetTargetStr)
    Q_PROPERTY(QString TokenStr READ GetTokens WRITE AcceptTokens)
    Q_PROPERTY(bool OneTarget READ OneTarget WRITE SetOneTarget)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
    Q_PROPERTY(QString Template READ GetTemplate WRITE SetTemplate)
public:
    Q_INVOKABLE explicit TRegEmbPnl(QObject* AOwner = nullptr);
    ~TRegEmbPnl() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    bool OneTarget() const { return fOneTarget; }
    bool WasShown() const { return fWasShown; }

    // The data sender's current index; -1 when the sender offers no IListable.
    int GetDataIndex();
    // The token sizes of the template record found for the panel (its own or an enclosing holder's).
    QString TokenStrDef();
    // The token string for Index: the first entry's name with Index as its value. A negative index
    // keeps the string and raises unless it is empty.
    QString ApplyDataIndex(int Index);
    // Loads the design-time picture of ImageKey through the host; false outside design mode.
    virtual bool LoadImage(const QString& ImageKey);
    virtual void ClearPicture();
    void DrawImage() { LoadImage(fTargetStr); }
    void SetPageChangeEvent(const TNotifyEvent& Event);
    void SetPageChangingEvent(const TTabChangingEvent& Event);

    // ILoadComponents
    void LoadComponents() override;
    // IShowProcExposable, IShowProcAcceptable
    TShowDesignFormProc GetShowProc() override { return fShowProc; }
    void AcceptShowProc(const TShowDesignFormProc& Proc) override { fShowProc = Proc; }
    void DelayedShow() override {}
    // IEmbeddedShowAware
    void SetOneTarget(bool Value) override { fOneTarget = Value; }
    void SetFirstShowEvent(const TObjKeyValueEvent& Event) override { fFirstShowEvent = Event; }
    void SetEmbedControl(TControl* Control) override;
    TControl* GetEmbedControl() override;
    // Asks the host to build the target page inside the panel, once.
    void ForceFirstShow() override;
    TObjIntEvent GetChangeEvent() override { return fChangeEvent; }
    void SetChangeEvent(const TObjIntEvent& Event) override { fChangeEvent = Event; }
    // IRestoreCount, IChangeCount
    int GetRestoreCount() override;
    int GetChangeCount() override;
    // ITokenAcceptable
    void AcceptTokens(const QString& Value) override;
    QString GetTokens() override { return fTokenStr; }
    QString GetTokens() const { return fTokenStr; }
    // ITargetAware
    void SetTargetStr(const QString& Value) override;
    QString GetTargetStr() override { return fTargetStr; }
    QString GetTargetStr() const { return fTargetStr; }
    // IAcceptIndex
    void AcceptIndexValue(int Value) override;
    // IServerChange and the sender link
    void ApplyServerChange() override;
    // ITokenParams: the token values are the token string; the sizes are not the panel's.
    void SetTokenSizeStr(const QString&) override {}
    void SetTokenValueStr(const QString& Value) override { AcceptTokens(Value); }
    // ITemplateAware
    void SetTemplate(const QString& Value) override { fTemplate = Value; }
    QString GetTemplate() override { return fTemplate; }
    QString GetTemplate() const { return fTemplate; }
    // IRestoreProc
    void RestoreProc(QObject* Sender, int Option) override;
    // IHashControl
    int GetHashID() override;

protected:
    // In design mode, over a loaded picture: a red cross from corner to corner.
    void PaintBackground(QPainter& Canvas) override;

private:
    QBuffer fStream;
    QPointer<TControl> fEmbedControl;
    TObjIntEvent fChangeEvent;
    TObjKeyValueEvent fFirstShowEvent;
    TShowDesignFormProc fShowProc;
    QString fTokenStr, fTemplate, fLinkID, fTargetStr;
    bool fOneTarget = true;
    bool fWasShown = false;
    bool fPictureShown = false;
};

// A panel owned by AOwner inside AParent; the page builder's factory for embedded pages.
TControl* CreateRegEmbPnl(QObject* AOwner, TWinControl* AParent);
