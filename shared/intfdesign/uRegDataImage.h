#pragma once

// A picture chosen by a few bits of a register: the named bits read as a small number select the image
// (number + shift) from an image list of the page's image tree. Unless read-only, a click steps the
// number and writes the bits back.

#include "ExtCtrlsExt.h"
#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"
#include "uRegTitledCtl.h"

#include <QImage>
#include <QList>
#include <cstdint>
#include <vector>

class TStrings;

class TRegDataImage : public TRegTitledCtl<TPaintBox>,
                      public TRegBoundValue,
                      public INeedImageTree,
                      public IAcceptSelectionRec,
                      public IParamsAware,
                      public IDesignMode,
                      public IPictureAware
{
    Q_OBJECT
    Q_INTERFACES(INeedImageTree IAcceptSelectionRec IManagerAware ISmartLoadable ITitleHolder IMessageAware
                     IParamsAware IBoundsAware IDesignMode IPictureAware ITitleAdjustable IHashControl)
    Q_PROPERTY(TBoundLabel* EditLabel READ EditLabel)
    Q_PROPERTY(Vcl::TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(int DataOffset READ DataOffset WRITE SetDataOffset)
    Q_PROPERTY(int DataSize READ DataSize WRITE SetDataSize)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString CaptionMask READ CaptionMask WRITE SetCaptionMask)
    Q_PROPERTY(QString BitStr READ BitStr WRITE SetBitStr)
    Q_PROPERTY(QString StartName READ StartName WRITE SetStartName)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int ItemIndex READ GetItemIndex WRITE SetItemIndex STORED false)
public:
    Q_INVOKABLE explicit TRegDataImage(QObject* AOwner = nullptr);
    ~TRegDataImage() override;

    int BitIndex() const { return fInfoRec.BitIndex; }
    void SetBitIndex(int v) { fInfoRec.BitIndex = std::int16_t(v); }
    QString BitName() const { return fInfoRec.BitName; }
    QString CaptionMask() const { return fCaptionMask; }
    void SetCaptionMask(const QString& v) { fCaptionMask = v; }
    QString BitStr() const { return fBitStr; }
    // Comma-separated bit numbers (each taken modulo 256, a non-number as 0); 2^bits values.
    void SetBitStr(const QString& Value);
    QString StartName() const { return fStartName; }
    void SetStartName(const QString& v) { fStartName = v; }
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool Value);
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool Value);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool v) { fReadOnly = v; }
    int ItemCount() const { return fItemCount; }
    void SetItemCount(int v) { fItemCount = v; }
    int IndexShift() const { return fIndexShift; }
    void SetIndexShift(int v) { fIndexShift = v; }
    const QImage& Graphic() const { return fPicture->Image(); }
    void SetGraphic(const QImage& Image);
    const QList<QImage>* ImageList() const { return fImageList; }

    // The named bits as a number; -1 without bits or when a bit lies outside the bound register (or
    // nothing is bound yet, which reads 0 as the platform does).
    int GetBitValues();
    // Writes the bits of Value into the named bits; nothing when one lies outside the register.
    void SetBitValues(int Value);
    int GetItemIndex() { return GetBitValues(); }
    void SetItemIndex(int Value);
    // Shows the image of the current number, or none.
    void UpdateImage();
    void AcceptIniParams(TStrings* Params);
    void ParseItemCaption(const QString& Caption);
    void CopyData(bool ToPrev);
    // The click handler: steps the number unless read-only.
    void OnChangeEvent(QObject* Sender);

    // INeedImageTree
    void SetImageTree(QObject* Tree) override;
    // IAcceptSelectionRec, IParamsAware
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    bool SetOutlook(TStrings* List) override;
    // ISmartLoadable: the control's part; a load also shows the picture of the loaded bits.
    void RefreshOutlook() override { UpdateImage(); }
    void Save() override { SaveBound(); }
    // IDesignMode
    void SetDesignMode(bool Value) override;
    bool NeedFrame() const { return fNeedFrame; }
    // IPictureAware
    void ClearPicture() override;
    bool LoadPicture(QIODevice* Stream, int Option) override;
    bool SavePicture(QIODevice* Stream, bool AsBitmap) override;

protected:
    void PrepareBinding() override;
    void ReloadChanged() override { UpdateImage(); }
    void Paint() override;

private:
    TPicture* fPicture;
    const QList<QImage>* fImageList = nullptr;
    std::vector<std::uint8_t> fBitIndexes;
    QString fCaptionMask, fBitStr, fStartName, fSecondLinkID;
    int fItemCount = 2;
    int fIndexShift = 0;
    bool fAutoSize = false;
    bool fTransparent = true;
    bool fNeedFrame = true;
    bool fReadOnly = true;
};
