#pragma once

// A picture panel that shows the picture of the combination chosen in several selectors of the page:
// the selectors' current indexes, packed into bit fields, give the line of ImageKeys that names the
// picture (a drawing or a stored image of the device window) and may set properties of further controls
// ("0.Left=10;1.Caption=On") such as labels drawn over the picture.

#include "uLibTypes.h"
#include "uRegCtlTypes.h"
#include "uRegPanels.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <memory>

class TCanvasPainter;
class TStringList;
class TStrings;
struct TOptionKeyRec;

class TRegImgList : public TRegImagePanel,
                    public IClearImageList,
                    public IRegDataOperation,
                    public IRegDataClient,
                    public ITokenAcceptable,
                    public IImageAware,
                    public IChartLoadSave,
                    public ITargetAware,
                    public IZoomAware
{
    Q_OBJECT
    Q_INTERFACES(IClearImageList IRegDataOperation IRegDataClient ITokenAcceptable IImageAware IChartLoadSave
                     ITargetAware IZoomAware)
    Q_PROPERTY(TStrings* ImageKeys READ ImageKeys)
    Q_PROPERTY(TStrings* CompKeys READ CompKeys)
    Q_PROPERTY(TStrings* CtrlKeys READ CtrlKeys)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode)
    Q_PROPERTY(QString TokenStr READ GetTokens WRITE AcceptTokens)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex STORED false)
public:
    Q_INVOKABLE explicit TRegImgList(QObject* AOwner = nullptr);
    ~TRegImgList() override;

    TStrings* ImageKeys() const;
    TStrings* CompKeys() const;
    TStrings* CtrlKeys() const;
    int ApplyDataTypeCode() const { return fApplyDataType; }
    void SetApplyDataTypeCode(int v) { fApplyDataType = v; }
    bool Active() const { return fActive; }
    int CurrentImageIndex() const { return fImageIndex; }
    int ImageIndex() { return JoinServerIndex(); }
    TCanvasPainter* Painter() const { return fPainter.get(); }

    // The image index from the selectors' current indexes: one selector gives its index, several are
    // packed into bit fields as wide as their counts need. -1 while inactive.
    int JoinServerIndex();
    void RefreshImage();
    void SetImageIndex(int Value);
    // A drawing when the page is shown at half size or more and one exists, else a stored image.
    bool LoadChartOrImage(const QString& Key);
    bool LoadImage(const QString& Key);
    QString CurImageKey();
    int SetImageKey(const QString& Key);
    QString ExtractImageKey() const;
    void SetCompKeys(TStrings* List);
    void SetCtrlKeys(TStrings* List);
    void SetImageKeys(TStrings* List);
    void SetCompKeysWithOption(TStrings* List, int Option);
    void RemoveComp(QObject* Component);
    void NotifyDataServers(int Option);
    void ApplyServerChange() { RefreshImage(); }
    // One assignment "index.name=value": the CtrlKeys control at index (none out of range); a
    // non-integer index raises the conversion error.
    TControl* SplitPropStr(const QString& PropStr, QString& PropName, QString& PropValue);
    void SetCtrlProp(const QString& PropStr);
    void SetCtrlKeyStr(const QString& Value);
    static QString JoinPropStr(int Index, const QString& PropName, const QString& Value);
    // "control key.name=value" lines to the property string of this list's CtrlKeys indexes.
    QString JoinPropList(TStrings* List);
    void AcceptPropText(TStrings* List, const QString& PropText);
    void GetSetData(TOptionKeyRec& Rec, bool DoRead);
    // IZoomAware: scaling repaints the drawing at the new size.
    void ChangeScale(int M, int D) override;

    // IClearImageList
    void ClearImageList() override;
    // IRegDataOperation
    void ExecDataOperation(void* Params, TDataOperType Oper) override;
    // IRegDataClient
    int GetServerLink() override;
    QObject* GetServerComp() override { return fDataSender.data(); }
    void NotifyServerOrClient(QObject* Component, int Option) override;
    // ITokenAcceptable
    void AcceptTokens(const QString&) override {}
    QString GetTokens() override { return {}; }
    // IImageAware
    void UpdateImage() override;
    // IChartLoadSave
    bool LoadChart(const QString& Key, const QSize& Size) override;
    int SaveChart(TStrings* List, const QString& Key, const QSize& Size) override;
    // ITargetAware
    void SetTargetStr(const QString& Value) override;
    QString GetTargetStr() override { return fTargetStr; }
    // IPictureAware
    void ClearPicture() override;

protected:
    // A picture loaded with the store flag is stored under the current image key.
    void StreamProc(QIODevice* Stream, int Flags) override;

private:
    void ResolveKeys();
    // The component kept with a line of CompKeys or CtrlKeys; nullptr once it is gone.
    QObject* LineObject(TStrings* List, int Index) const;
    void PutLineObject(TStrings* List, int Index, QObject* Obj);

    std::unique_ptr<TCanvasPainter> fPainter;
    std::unique_ptr<TStringList> fImageKeys, fCompKeys, fCtrlKeys;
    QHash<QObject*, QPointer<QObject>> fGuards;
    QImage fImageBmp;
    QPointer<QObject> fDataSender, fCompOwner;
    QString fDataSenderID, fTargetStr, fKeyName = QStringLiteral("ImageKey");
    int fImageIndex = -1;
    int fApplyDataType = 0;
    bool fActive = false;
    bool fUseNativeSize = false;
};
