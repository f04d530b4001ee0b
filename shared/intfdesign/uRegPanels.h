#pragma once

// Small display components of the device pages: a panel drawing frame lines on chosen edges
// (TCanvasPanel), one showing a picture (TRegGfxPnl) that streams can load, save and clear
// (TRegImagePanel), a plain image with a link ID (TSimpleImage), a container whose background picture
// the device window supplies by key (TRegImgPnl), and the list of named bitmaps through which the device
// window gives pages their pictures (TRegBmpList).

#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "uDesignTypes.h"
#include "uImagePanel.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"
#include "uWinCtlHelper.h"

#include <QHash>
#include <QImage>
#include <memory>

class QIODevice;
class QPainter;
class QPaintEvent;
class QResizeEvent;

class TCanvasPanel : public TPanel
{
    Q_OBJECT
public:
    enum TFrameEdge
    {
        feLeft = 1,
        feTop = 2,
        feRight = 4,
        feBottom = 8
    };
    Q_DECLARE_FLAGS(TFrameEdges, TFrameEdge)
    Q_FLAG(TFrameEdges)

private:
    Q_PROPERTY(TFrameEdges Frame READ Frame WRITE SetFrame)
    Q_PROPERTY(int FrameColor READ FrameColor WRITE SetFrameColor)
    Q_PROPERTY(int FrameWidth READ FrameWidth WRITE SetFrameWidth)

public:
    Q_INVOKABLE explicit TCanvasPanel(QObject* AOwner = nullptr);

    TFrameEdges Frame() const { return fFrame; }
    // Stores the edges, widens the padding of framed edges to hold the lines, repaints.
    void SetFrame(TFrameEdges Value);
    TColor FrameColor() const { return fFrameColor; }
    void SetFrameColor(TColor Value);
    int FrameWidth() const { return fFrameWidth; }
    void SetFrameWidth(int Value);
    TNotifyEvent OnPaint() const { return fOnPaint; }
    void SetOnPaint(const TNotifyEvent& e) { fOnPaint = e; }
    // The painter of the running paint; nullptr outside it.
    QPainter* Canvas() const { return fCanvas; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Draws over the frame lines; empty here.
    virtual void AfterPaint(QPainter& Canvas);

private:
    void AdjustPadding();

    TFrameEdges fFrame;
    TColor fFrameColor = clBlack;
    int fFrameWidth = 1;
    TNotifyEvent fOnPaint;
    QPainter* fCanvas = nullptr;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TCanvasPanel::TFrameEdges)

class TRegGfxPnl : public TCanvasPanel, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
public:
    Q_INVOKABLE explicit TRegGfxPnl(QObject* AOwner = nullptr);
    ~TRegGfxPnl() override;

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    TPicture* Picture() const { return fPicture.get(); }
    void SetPicture(const TPicture* Value);
    const QImage& Graphic() const;
    void SetGraphic(const QImage& Value);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool Value);
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool Value);

    // IHashControl
    int GetHashID() override;

protected:
    // The picture (or the panel colour without one) covers the frame lines where they overlap.
    void AfterPaint(QPainter& Canvas) override;

private:
    QString fLinkID;
    std::unique_ptr<TPicture> fPicture;
    bool fAutoSize = false;
    bool fTransparent = false;
};

class TRegImagePanel : public TRegGfxPnl, public IPictureAware
{
    Q_OBJECT
    Q_INTERFACES(IPictureAware)
public:
    // Flags of the stream hook.
    enum : int
    {
        spClear = 1,
        spLoad = 2,
        spSave = 4,
        spBefore = 8,
        spAfter = 16
    };

    Q_INVOKABLE explicit TRegImagePanel(QObject* AOwner = nullptr);

    // Calls the hook before (Flags or 10) and, with a stream, after loading (Flags or 18); false
    // without a stream.
    bool LoadPicture(QIODevice* Stream, int Flags) override;
    // False without a picture, else the hook before (12) and after (20) the write and its result.
    bool SavePicture(QIODevice* Stream, bool AsBitmap) override;
    // Empties the picture, then the hook with 17.
    void ClearPicture() override;

protected:
    // Told around the stream operations; empty here.
    virtual void StreamProc(QIODevice* Stream, int Flags);
};

class TSimpleImage : public TImage, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(TPicture* Picture READ Picture STORED false)
public:
    Q_INVOKABLE explicit TSimpleImage(QObject* AOwner = nullptr);

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    int GetHashID() override;

private:
    QString fLinkID;
};

class TRegImgPnl : public TImagePanel,
                   public ITokenAcceptable,
                   public ITargetName,
                   public ITargetAware,
                   public IAcceptSelectionGroup,
                   public ITemplateAware,
                   public IContainer,
                   public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(ITokenAcceptable ITargetName ITargetAware IAcceptSelectionGroup ITemplateAware IContainer
                     IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString TargetStr READ GetTargetStr WRITE SetTargetStr)
    Q_PROPERTY(QString Template READ GetTemplate WRITE SetTemplate)
    Q_PROPERTY(QString TokenStr READ GetTokens WRITE AcceptTokens)
public:
    Q_INVOKABLE explicit TRegImgPnl(QObject* AOwner = nullptr);

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    TSpaceInfo& SpaceInfo() { return fSpaceInfo; }

    // ITokenAcceptable
    void AcceptTokens(const QString& Tokens) override;
    QString GetTokens() override { return fTokenStr; }
    // ITargetName
    void SetTargetName(const QString& Value) override { fTargetName = Value; }
    QString GetTargetName() override { return fTargetName; }
    // ITargetAware: a new key loads the background picture from the device window.
    void SetTargetStr(const QString& Value) override;
    QString GetTargetStr() override { return fTargetStr; }
    // IAcceptSelectionGroup
    int AcceptSelectionGroup(const TSelectionRecArray& Recs) override;
    // ITemplateAware
    void SetTemplate(const QString& Value) override { fTemplate = Value; }
    QString GetTemplate() override { return fTemplate; }
    // IContainer
    int GetChildCount() override { return ControlCount(); }
    TControl* GetChild(int Index) override;
    void SetChildEvent(const TContainerChildEvent& Event) override { fChildEvent = Event; }
    void RemoveChildren() override;
    void ResizeGroup(int Options) override;
    void AdjustChildren() override;
    void UpdateChildren() override;
    void RenumberChildren() override;
    bool CanResize() override;
    void ResizeChildren(const TGetSizeFunc& Func, bool Value) override;
    // IHashControl
    int GetHashID() override;

protected:
    // A target read from page text loads its picture once the page is read.
    void Loaded() override;

private:
    void LoadBackImage();

    QString fLinkID;
    TSpaceInfo fSpaceInfo;
    QString fTargetStr;
    QString fTemplate;
    QString fTokenStr;
    QString fTargetName;
    TContainerChildEvent fChildEvent;
    TCreateRegControlFunc CreateFunc = nullptr;
};

// Bitmaps by name and by key, both without regard to case. The bitmaps are shared image values, so an
// entry under a taken name or key is simply not added to that list and nothing is owned twice.
class TRegBmpList
{
public:
    // Adds Bitmap under Name and under Key; a name or key already present keeps its first entry.
    void AddBitmap(const QString& Key, const QString& Name, const QImage& Bitmap);
    // A null image when absent.
    QImage GetByName(const QString& Name) const;
    QImage GetByKey(const QString& Key) const;
    // By key for a text beginning with "$", else by name; none for an empty text.
    QImage GetBitmap(const QString& NameOrKey) const;
    int Count() const { return int(fNames.size()); }
    void ClearAll();

private:
    QHash<QString, QImage> fNames;
    QHash<QString, QImage> fKeys;
};
