#pragma once

// Link records, small enumerations and the capability interfaces by which page controls, containers,
// the control manager, the page form and the device window find each other. Every capability is asked
// for with qobject_cast by its identifier; a control that lacks one is skipped.

#include "Graphics.h"
#include "uBaseTypes.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uLibTypes.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <QtPlugin>

class QIODevice;
class TControl;
class TFont;
class TStrings;
class TWinControl;

using TIntegerEvent = std::function<void(QObject* Sender, int Value)>;
using TObjIntEvent = std::function<void(QObject* Sender, int Value)>;
using TGetControlFunc = std::function<void*(int Index)>;
using TEnumChildProc = std::function<void(TControl* Control)>;

struct TClientSideRec
{
    TNotifyEvent FNotifyEvent;
    std::int32_t FNotifyKey = 0;
};

struct TServerSideRec
{
    QPointer<QObject> fClient;
    QString fClientLink;
    std::int32_t fClientKey = 0;
    bool fLinkActive = false;
};

struct TExtEventRec
{
    QObject* FClient = nullptr;
    TNotifyEvent FEvent;
};

struct TKeyEventRec
{
    std::int32_t Key = 0;
    TIntegerEvent Event;
};

enum TUpdateFormKind : std::uint8_t
{
    ukImport,
    ukExport,
    ukRefresh,
    ukSelectDir,
    ukCollectLang,
    ukApplyLang
};

enum TRegActionType : std::uint8_t
{
    regNoAction,
    regShowForm,
    regCloseOwner,
    regCopyParams
};

enum TModalType : std::uint8_t
{
    mtNone,
    mtCancel,
    mtAgree
};

enum TApplyDataType : std::int8_t
{
    adNone,
    adCaption,
    adEnabled,
    adVisible,
    adCurIndex,
    adFloat,
    adText,
    adToken,
    adItemIndex,
    adTabIndex
};

enum TContainerType : std::uint8_t
{
    cntAuto,
    cntList,
    cntGroup
};

enum TOrientation : std::uint8_t
{
    orHorizontal,
    orVertical
};

// --- capability interfaces (operations in slot order) ---

class IDevIDAware
{
public:
    virtual ~IDevIDAware() = default;
    virtual int GetDevID() = 0;
};

class IRegPageList
{
public:
    virtual ~IRegPageList() = default;
};

class INeedAllClientArea
{
public:
    virtual ~INeedAllClientArea() = default;
};

class IScrollable
{
public:
    virtual ~IScrollable() = default;
};

class IRestoreProc
{
public:
    virtual ~IRestoreProc() = default;
    virtual void RestoreProc(QObject* Sender, int Option) = 0;
};

class ILoadComponents
{
public:
    virtual ~ILoadComponents() = default;
    virtual void LoadComponents() = 0;
};

class IChangeCount
{
public:
    virtual ~IChangeCount() = default;
    virtual int GetChangeCount() = 0;
};

class IRestoreCount
{
public:
    virtual ~IRestoreCount() = default;
    virtual int GetRestoreCount() = 0;
};

class IAcceptIndex
{
public:
    virtual ~IAcceptIndex() = default;
    virtual void AcceptIndexValue(int Value) = 0;
};

class IServerChange
{
public:
    virtual ~IServerChange() = default;
    virtual void ApplyServerChange() = 0;
};

class IChangeAware
{
public:
    virtual ~IChangeAware() = default;
    virtual void OnChangeEvent(QObject* Sender) = 0;
};

class IUpdateColorAware
{
public:
    virtual ~IUpdateColorAware() = default;
    virtual void UpdateForColorUse() = 0;
    virtual void UpdateColor() = 0;
};

class IUpdateEventAware
{
public:
    virtual ~IUpdateEventAware() = default;
    virtual void SetUpdateEvent(const TNotifyEvent& Event) = 0;
};

class IPopulatePages
{
public:
    virtual ~IPopulatePages() = default;
    // Answers the number of pages filled.
    virtual int PopulatePages(TCreateRegControlFunc CreateFunc) = 0;
};

class IExternalEventList
{
public:
    virtual ~IExternalEventList() = default;
    virtual void AcceptExternalEvent(const TNotifyEvent& Event) = 0;
    virtual void RemoveExternalEvent(const TNotifyEvent& Event) = 0;
    virtual void ClearEventList() = 0;
};

class IListObjectsAware
{
public:
    virtual ~IListObjectsAware() = default;
    virtual void UpdateListObjects() = 0;
};

class IListValuesAware
{
public:
    virtual ~IListValuesAware() = default;
    virtual void AcceptListAndValues(TStrings* List) = 0;
    // -3 empty input, -2 other count, -1 same list, else the first line that differs.
    virtual int CompareListAndValues(TStrings* List) = 0;
};

class IKeyEventServer
{
public:
    virtual ~IKeyEventServer() = default;
    virtual void AcceptKeyEvent(int Key, const TIntegerEvent& Event) = 0;
};

class IRegDataServer
{
public:
    virtual ~IRegDataServer() = default;
    virtual void AddDataClient(QObject* Component) = 0;
    virtual void RemoveDataClient(QObject* Component) = 0;
    virtual void UpdateDataClients() = 0;
};

class IRegDataOperation
{
public:
    virtual ~IRegDataOperation() = default;
    virtual void ExecDataOperation(void* Params, TDataOperType Oper) = 0;
};

class ISplitOperation
{
public:
    virtual ~ISplitOperation() = default;
    virtual void SplitPropStr(const QString& Text, QString& Name, QVariant& Value) = 0;
    virtual void JoinPropList(TStrings* List) = 0;
    virtual void AcceptPropText(TStrings* List, const QString& Text) = 0;
};

class IListOperation
{
public:
    virtual ~IListOperation() = default;
    virtual void ExecOperation(void* Params, TListOperType Oper) = 0;
};

class IRegClientList
{
public:
    virtual ~IRegClientList() = default;
    virtual int GetClientCount() = 0;
    virtual QObject* GetClientObject(int Index) = 0;
};

class IRegDataClient
{
public:
    virtual ~IRegDataClient() = default;
    virtual int GetServerLink() = 0;
    virtual QObject* GetServerComp() = 0;
    virtual void NotifyServerOrClient(QObject* Component, int Option) = 0;
};

class IRegDataAware
{
public:
    virtual ~IRegDataAware() = default;
    virtual void UpdateDataClients() = 0;
};

class IRegControlOwner
{
public:
    virtual ~IRegControlOwner() = default;
    virtual TNotifyEvent CreateCompEvent() = 0;
};

class IChangedData
{
public:
    virtual ~IChangedData() = default;
    virtual void SetChangedDataMode(bool Value) = 0;
};

class IListable
{
public:
    virtual ~IListable() = default;
    virtual int GetItemCount() = 0;
    virtual int GetCurIndex() = 0;
    virtual void SetCurIndex(int Value) = 0;
    virtual void AcceptList(TStrings* List) = 0;
    virtual void OutputList(TStrings* List) = 0;
    virtual void DeleteItem(int Index) = 0;
    virtual void ClearList() = 0;
    virtual QVariant GetData(int Index) = 0;
};

class IListItems
{
public:
    virtual ~IListItems() = default;
    virtual QString GetItemText(int Index) = 0;
};

class IMeasureItems
{
public:
    virtual ~IMeasureItems() = default;
    virtual int GetItemHeight() = 0;
};

class IClientSide
{
public:
    virtual ~IClientSide() = default;
    virtual void SetServerNotification(const TNotifyEvent& Event, int Key) = 0;
    virtual void EnableNotification(bool Value) = 0;
};

class IServerSide
{
public:
    virtual ~IServerSide() = default;
    virtual void SetClient(TControl* Client, int ClientLink, int ClientKey) = 0;
    virtual TControl* GetClient() = 0;
    virtual bool IsLinkActive() = 0;
    virtual int GetClientLink() = 0;
    virtual TNotifyEvent GetRemoveLinkEvent() = 0;
    virtual void ActivateClient(int ClientLink, int ClientKey) = 0;
};

class IClickable
{
public:
    virtual ~IClickable() = default;
    virtual void SetDisableClicks(bool Value) = 0;
    virtual void SetCtrlClickEvent(const TNotifyEvent& Event) = 0;
    virtual void HandleMouseClick(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                  int Y) = 0;
};

class IActionTypeAware
{
public:
    virtual ~IActionTypeAware() = default;
    virtual void SetActionType(TRegActionType Value) = 0;
};

class ITabAware
{
public:
    virtual ~ITabAware() = default;
    virtual int GetParentIndex() = 0;
    virtual void SetActive() = 0;
    virtual TWinControl* GetPageParent() = 0;
};

class ITemplateAware
{
public:
    virtual ~ITemplateAware() = default;
    virtual void SetTemplate(const QString& Value) = 0;
    virtual QString GetTemplate() = 0;
};

class IMemAware
{
public:
    virtual ~IMemAware() = default;
};

class ITitleHolder
{
public:
    virtual ~ITitleHolder() = default;
    virtual QString GetTitle() = 0;
    virtual void SetTitle(const QString& Value) = 0;
    virtual void SetTitleVisible(bool Value) = 0;
};

class ICancelable
{
public:
    virtual ~ICancelable() = default;
    virtual void Cancel() = 0;
};

class IDesignMode
{
public:
    virtual ~IDesignMode() = default;
    virtual void SetDesignMode(bool Value) = 0;
};

class IApplyToken
{
public:
    virtual ~IApplyToken() = default;
    virtual bool ApplyTokenEnabled() = 0;
    virtual bool ApplyTokenNameAndValue(const QString& Text) = 0;
};

class IControlManager
{
public:
    virtual ~IControlManager() = default;
    virtual int UpdateControl(QObject* Control, int Option, int Hint) = 0;
    virtual bool GetNeedUpdate() = 0;
    virtual void SetNeedUpdate(bool Value) = 0;
    virtual void SetNeedShow(bool Value) = 0;
    virtual bool GetNeedShow() = 0;
    virtual void SaveChangedData() = 0;
    virtual void RestoreChangedData(QObject* Sender, int Option) = 0;
    virtual TControl* GetControlByTemplate(const QString& Template) = 0;
};

class IManagerAware
{
public:
    virtual ~IManagerAware() = default;
    virtual void SetManager(QObject* Manager) = 0;
};

class ISmartLoadable : public IManagerAware
{
public:
    virtual void LoadWithParams(const TDataSizeRec& Source, bool DirectSave,
                                const TNotifyEvent& ChangeEvent) = 0;
    virtual void LoadBySource(const TDataSizeRec& Source, bool DirectSave) = 0;
    virtual void SetTemplateRec(const TTemplateRec& Rec) = 0;
    virtual void ClearReadyState() = 0;
    virtual void LazyLoad() = 0;
    virtual void RefreshOutlook() = 0;
    virtual void Save() = 0;
};

class ISaveAlways
{
public:
    virtual ~ISaveAlways() = default;
};

class ICheckRange
{
public:
    virtual ~ICheckRange() = default;
    virtual bool CheckRange() = 0;
    virtual double GetMaxValue() = 0;
    virtual double GetMinValue() = 0;
    virtual void SetOutOfRangeEvent(const TNotifyEvent& Event) = 0;
};

class IRegNameHolder
{
public:
    virtual ~IRegNameHolder() = default;
    virtual QString GetRegName() = 0;
    virtual void UpdateRegName() = 0;
};

class ITokenAcceptable
{
public:
    virtual ~ITokenAcceptable() = default;
    virtual void AcceptTokens(const QString& Tokens) = 0;
    virtual QString GetTokens() = 0;
};

class ITokenParams
{
public:
    virtual ~ITokenParams() = default;
    virtual void SetTokenSizeStr(const QString& Value) = 0;
    virtual void SetTokenValueStr(const QString& Value) = 0;
};

class IParamsAware
{
public:
    virtual ~IParamsAware() = default;
    virtual bool SetOutlook(TStrings* List) = 0;
};

class IBoundsAware
{
public:
    virtual ~IBoundsAware() = default;
    virtual QRect GetUnionRect() = 0;
};

class INumCaptionAware
{
public:
    virtual ~INumCaptionAware() = default;
    virtual bool AcceptNumCaption(TStrings* List) = 0;
};

class IMessageAware
{
public:
    virtual ~IMessageAware() = default;
    virtual QString GetLastErrorMessage() = 0;
    virtual void SetErrorMessage(const QString& Value) = 0;
};

class IColorAware
{
public:
    virtual ~IColorAware() = default;
    virtual void GetSetPenColor(TColor& Color) = 0;
    virtual void GetSetBrushColor(TColor& Color) = 0;
    virtual void GetSetFontColor(TColor& Color) = 0;
};

class IFontAware
{
public:
    virtual ~IFontAware() = default;
    virtual void GetSetFont(TFont* Font) = 0;
};

class IRegListComp
{
public:
    virtual ~IRegListComp() = default;
};

class IRegList
{
public:
    virtual ~IRegList() = default;
    virtual void ResetIndex(bool Value) = 0;
};

class IDataClientsAware
{
public:
    virtual ~IDataClientsAware() = default;
    virtual QObject* GetDataClientByIntf(const char* IID) = 0;
};

class ILinkPageAware
{
public:
    virtual ~ILinkPageAware() = default;
    virtual TControl* GetLinkPage() = 0;
};

class IOnlineReset
{
public:
    virtual ~IOnlineReset() = default;
    virtual void ResetState() = 0;
};

class ISpecialControl
{
public:
    virtual ~ISpecialControl() = default;
};

class INotPublished
{
public:
    virtual ~INotPublished() = default;
};

class ISimpleImage
{
public:
    virtual ~ISimpleImage() = default;
};

class INeedImageTree
{
public:
    virtual ~INeedImageTree() = default;
    virtual void SetImageTree(QObject* Tree) = 0;
};

class IPictureAware
{
public:
    virtual ~IPictureAware() = default;
    virtual void ClearPicture() = 0;
    virtual bool LoadPicture(QIODevice* Stream, int Option) = 0;
    virtual bool SavePicture(QIODevice* Stream, bool Value) = 0;
};

class IImageAware
{
public:
    virtual ~IImageAware() = default;
    virtual void UpdateImage() = 0;
};

class ITargetAware
{
public:
    virtual ~ITargetAware() = default;
    virtual void SetTargetStr(const QString& Value) = 0;
    virtual QString GetTargetStr() = 0;
};

class IChartLoadSave
{
public:
    virtual ~IChartLoadSave() = default;
    virtual bool LoadChart(const QString& Key, const QSize& Size) = 0;
    virtual int SaveChart(TStrings* List, const QString& Key, const QSize& Size) = 0;
};

class ITargetName
{
public:
    virtual ~ITargetName() = default;
    virtual void SetTargetName(const QString& Value) = 0;
    virtual QString GetTargetName() = 0;
};

class ITokenAware
{
public:
    virtual ~ITokenAware() = default;
    virtual void SetToken(const QString& Value) = 0;
    virtual QString GetToken() = 0;
};

class IShowProcExposable
{
public:
    virtual ~IShowProcExposable() = default;
    virtual TShowDesignFormProc GetShowProc() = 0;
};

class IShowEventExposable
{
public:
    virtual ~IShowEventExposable() = default;
    virtual TObjKeyValueEvent GetEmbedShowEvent() = 0;
};

class IShowProcAcceptable
{
public:
    virtual ~IShowProcAcceptable() = default;
    virtual void AcceptShowProc(const TShowDesignFormProc& Proc) = 0;
    virtual void DelayedShow() = 0;
};

class IEmbeddedShowAware
{
public:
    virtual ~IEmbeddedShowAware() = default;
    virtual void SetOneTarget(bool Value) = 0;
    virtual void SetFirstShowEvent(const TObjKeyValueEvent& Event) = 0;
    virtual void SetEmbedControl(TControl* Control) = 0;
    virtual TControl* GetEmbedControl() = 0;
    virtual void ForceFirstShow() = 0;
    virtual TObjIntEvent GetChangeEvent() = 0;
    virtual void SetChangeEvent(const TObjIntEvent& Event) = 0;
};

class IEmbeddedPageHolder
{
public:
    virtual ~IEmbeddedPageHolder() = default;
    virtual void InitFirstShowEvent(const TObjKeyValueEvent& Event) = 0;
};

class IClearImageList
{
public:
    virtual ~IClearImageList() = default;
    virtual void ClearImageList() = 0;
};

class IControlGroup
{
public:
    virtual ~IControlGroup() = default;
    virtual void ResizeGroupDef() = 0;
};

class IContainer
{
public:
    virtual ~IContainer() = default;
    virtual int GetChildCount() = 0;
    virtual TControl* GetChild(int Index) = 0;
    virtual void SetChildEvent(const TContainerChildEvent& Event) = 0;
    virtual void RemoveChildren() = 0;
    virtual void ResizeGroup(int Options) = 0;
    virtual void AdjustChildren() = 0;
    virtual void UpdateChildren() = 0;
    virtual void RenumberChildren() = 0;
    virtual bool CanResize() = 0;
    virtual void ResizeChildren(const TGetSizeFunc& Func, bool Value) = 0;
};

class IAdjustParamsAware
{
public:
    virtual ~IAdjustParamsAware() = default;
    virtual TAdjustParams* GetAdjustParamsPtr() = 0;
};

class IAcceptSelectionGroup
{
public:
    virtual ~IAcceptSelectionGroup() = default;
    virtual int AcceptSelectionGroup(const TSelectionRecArray& Recs) = 0;
};

class IAcceptSelectionList
{
public:
    virtual ~IAcceptSelectionList() = default;
    virtual void AcceptSelectionList(const TSelectionRecArray& Recs) = 0;
};

class IAcceptSelectionRec
{
public:
    virtual ~IAcceptSelectionRec() = default;
    virtual bool AcceptSelectionRec(const TSelectionRec& Rec) = 0;
};

class IChartAware
{
public:
    virtual ~IChartAware() = default;
};

class IChangeEventAware
{
public:
    virtual ~IChangeEventAware() = default;
};

class IDataAware
{
public:
    virtual ~IDataAware() = default;
};

class ILoadable
{
public:
    virtual ~ILoadable() = default;
};

class ITokenShiftable
{
public:
    virtual ~ITokenShiftable() = default;
};

class ICheckable
{
public:
    virtual ~ICheckable() = default;
};

class IDesignFormDataRec
{
public:
    virtual ~IDesignFormDataRec() = default;
};

class IRegDesignForm
{
public:
    virtual ~IRegDesignForm() = default;
};

class IZoomAware
{
public:
    virtual ~IZoomAware() = default;
    // Told after the page scaled the control by M / D (its bounds and font are already scaled).
    virtual void ChangeScale(int M, int D) = 0;
};

class INeedContainer
{
public:
    virtual ~INeedContainer() = default;
};

class INeedPicture
{
public:
    virtual ~INeedPicture() = default;
};

class IExposeImageList
{
public:
    virtual ~IExposeImageList() = default;
};

class IExposeImageListEx
{
public:
    virtual ~IExposeImageListEx() = default;
    // The image list of the tree named Name; nullptr when there is none. The tree keeps it.
    virtual const QList<QImage>* GetImageListByName(const QString& Name) = 0;
};

class IClientMetrics
{
public:
    virtual ~IClientMetrics() = default;
};

class IAdjustParamsChangeable
{
public:
    virtual ~IAdjustParamsChangeable() = default;
};

class IControlTypeToolBar
{
public:
    virtual ~IControlTypeToolBar() = default;
};

class ICompEditor
{
public:
    virtual ~ICompEditor() = default;
};

// Without an identifier: asked for by class, never through qobject_cast.
class IGetDataClients
{
public:
    virtual ~IGetDataClients() = default;
    virtual int GetDataClientCount() = 0;
    virtual QObject* GetDataClient(int Index) = 0;
};

class IChildrenAware
{
public:
    virtual ~IChildrenAware() = default;
    virtual int GetChildrenCount() = 0;
};

#define IDevIDAware_iid "{48C416C9-6DC7-4F0A-8958-0000BC2AB211}"
#define IRegPageList_iid "{DE6255E8-2B61-463C-96C0-1ACF33B80582}"
#define INeedAllClientArea_iid "{AA655C35-3F76-4F2C-8DDC-07511CFD70DE}"
#define IScrollable_iid "{66DA9E8F-C41A-46E1-959E-5E24E8EB65C1}"
#define IRestoreProc_iid "{B37FEB9A-0177-45B8-8BFE-AFFA379013F5}"
#define ILoadComponents_iid "{383C5AE6-EB3D-45D9-AD30-AB6363379084}"
#define IChangeCount_iid "{C30FDE53-B719-4D3A-B51F-80FA3AD85DB2}"
#define IRestoreCount_iid "{13A9EE64-23FF-4230-821A-29377E725643}"
#define IAcceptIndex_iid "{EA4E2345-62AA-4EDC-9F1A-F2EBE8B9FE36}"
#define IServerChange_iid "{59A98BB3-F032-4DBD-891A-7C02A3D82116}"
#define IChangeAware_iid "{A4BCC4CC-7B93-4E4F-BCEA-42AB155B7974}"
#define IUpdateColorAware_iid "{136F4DB6-68E4-40EE-BE64-BB69A60C5750}"
#define IUpdateEventAware_iid "{EAC1A105-2A73-4AF6-8433-13024A057951}"
#define IPopulatePages_iid "{502CB842-0603-4593-ADCE-41B091C2D22D}"
#define IExternalEventList_iid "{8F515A85-298F-47A0-A386-6B6A1902B773}"
#define IListObjectsAware_iid "{8E778BC9-098C-4412-BD05-BADDC24D6067}"
#define IListValuesAware_iid "{5107FE3B-2D52-4069-86FC-8742DECF19AF}"
#define IKeyEventServer_iid "{B4ED2E99-8733-4639-85F0-FC6E52B7F6C6}"
#define IRegDataServer_iid "{47DBC90B-6C00-4149-B02E-9D2D01473235}"
#define IRegDataOperation_iid "{BF12E32A-F3ED-45BD-8A31-15A001DDE7F1}"
#define ISplitOperation_iid "{1C620592-629D-4A64-AA9F-454495CDEF71}"
#define IListOperation_iid "{3FB896F2-1CED-49BA-BD76-86EA6F859D2A}"
#define IRegClientList_iid "{48CFDC22-F2D9-427A-98BE-C10A967C6784}"
#define IRegDataClient_iid "{1283B195-6ADC-47EA-95F8-6B021714FA1B}"
#define IRegDataAware_iid "{226A678E-5F43-4210-AF2E-7DEFDC8F0AE4}"
#define IRegControlOwner_iid "{9308DFC3-7672-4641-9F6F-F49B940BE41B}"
#define IChangedData_iid "{AB7B496D-02B3-460B-BDB8-A84B462BED5F}"
#define IListable_iid "{035B53EB-EC3D-40CA-B66B-A0CE4C127201}"
#define IListItems_iid "{359F57D6-25B0-479A-B784-B9503CAABA92}"
#define IMeasureItems_iid "{7C711D9F-A17D-4454-B9D2-FD35D19F1DB2}"
#define IClientSide_iid "{62F24A80-959A-4809-BD42-D5A7B6158553}"
#define IServerSide_iid "{EB7816F6-7460-439C-81C4-8D77D5DE312A}"
#define IClickable_iid "{74A87FB2-4C62-40F6-93B7-18A05C0B1BB1}"
#define IActionTypeAware_iid "{E897834A-8F81-4D2E-9B81-BC82A9E8217A}"
#define ITabAware_iid "{6C123566-45B5-4310-A340-67A9DD701156}"
#define ITemplateAware_iid "{6FB371E3-5DC8-4D5A-B850-E7FB5053DF2F}"
#define IMemAware_iid "{EBBA757B-1913-4B0A-A337-C37E13E2BA69}"
#define ITitleHolder_iid "{7C836D68-29A7-41E2-A4C3-5F03CE763425}"
#define ICancelable_iid "{DDDC1003-FC5C-402C-B828-46BBFC167724}"
#define IDesignMode_iid "{84BD2620-B29F-4EEB-974C-6A45F4A900CE}"
#define IApplyToken_iid "{745E8140-51D5-4118-8D4A-9FB20B9CA61B}"
#define IControlManager_iid "{91737EB2-E827-4F05-89BA-FF6B2C0F60EA}"
#define IManagerAware_iid "{53A78DF7-0225-4B5C-A6B5-80E4EB4AA8E3}"
#define ISmartLoadable_iid "{1C0ACCCE-5FC8-4659-93AB-D223FF7699F0}"
#define ISaveAlways_iid "{949DC01F-35C7-4CFB-A678-3DD6A608D75F}"
#define ICheckRange_iid "{422EB92C-5001-4505-AEFF-5AA0874EE000}"
#define IRegNameHolder_iid "{DF8D8724-98C1-48BE-AD99-7FDC7EBEAEA0}"
#define ITokenAcceptable_iid "{1EF4963F-EFA0-4477-8DBF-D7A79FEB767E}"
#define ITokenParams_iid "{289E68AF-403C-4796-9C24-E00074D7C69B}"
#define IParamsAware_iid "{9351B50B-4CF6-4969-844F-AF8222269108}"
#define IBoundsAware_iid "{A05EFB15-3AC8-4B73-A962-48D5287C132B}"
#define INumCaptionAware_iid "{F5CB3E95-F3F3-438F-94F6-6D1D93B34366}"
#define IMessageAware_iid "{CC993549-67FC-4934-8A65-ACF5308CB583}"
#define IColorAware_iid "{EFCD0F7E-8CAC-4201-A98E-900655E22C50}"
#define IFontAware_iid "{8DE3DAA1-D1D7-4751-8DE3-62E5F25F6A70}"
#define IRegListComp_iid "{39E90325-950A-4BE1-B32A-D6845EB399D3}"
#define IRegList_iid "{6C8E6EFD-57BA-4E7E-9E98-CF095389D96F}"
#define IDataClientsAware_iid "{4BD09729-632B-4515-A66D-E43EDEA276FA}"
#define ILinkPageAware_iid "{ED4507EE-8CC6-45A0-A701-142460D2556B}"
#define IOnlineReset_iid "{17796F29-443C-4599-89B3-4424E59EE81B}"
#define ISpecialControl_iid "{4C37FEE6-9007-42EB-A125-4B0849268C74}"
#define INotPublished_iid "{D15505C8-CA2C-4294-8301-C7E53C36457C}"
#define ISimpleImage_iid "{896F0B21-7BC4-48DF-8FA2-17AD83019A38}"
#define INeedImageTree_iid "{75189E75-938E-4CDC-9A03-94D8D77A9308}"
#define IPictureAware_iid "{72700A17-C94C-41F1-B39D-DD6B5465D1AD}"
#define IImageAware_iid "{CBEBF8E5-74B6-4CF0-A069-65514C6BBC27}"
#define ITargetAware_iid "{5FD377CB-2DF5-4705-A24D-D10286E02665}"
#define IChartLoadSave_iid "{C8024FD2-AE4D-4A3A-B24C-73A5C58D32DE}"
#define ITargetName_iid "{4D8B53DA-860F-4F73-97D7-05BEC195430F}"
#define ITokenAware_iid "{94A43357-98A9-426E-AE12-05D60BC786EA}"
#define IShowProcExposable_iid "{5A9AFDD1-2288-4430-BAE1-32B5985C5C70}"
#define IShowEventExposable_iid "{C3461EE1-E730-47E9-B310-E7DCB7A49D19}"
#define IShowProcAcceptable_iid "{E8A28C36-96B0-4566-BAB6-3585F79EE08E}"
#define IEmbeddedShowAware_iid "{659DA072-218E-44D5-8A1B-D00272044EDA}"
#define IEmbeddedPageHolder_iid "{940C9622-1C4C-486F-B1F9-B8710FDED6C6}"
#define IClearImageList_iid "{42179F87-3624-4D07-A42A-F17A3F2C2A6E}"
#define IControlGroup_iid "{BD25D6E4-D6F3-4819-B880-62645F8D63EA}"
#define IContainer_iid "{2B8A3F40-C876-4B23-B54B-A7E8777EDF0D}"
#define IAdjustParamsAware_iid "{715C58BF-6776-4C21-878B-5A1BC2D08C82}"
#define IAcceptSelectionGroup_iid "{A9BF0017-06A1-4672-A272-29DF8C6E3670}"
#define IAcceptSelectionList_iid "{ED2669B8-C624-4516-B445-2B9CC5F23EB3}"
#define IAcceptSelectionRec_iid "{51A3495E-15AA-4885-8ECE-D79FECAE2BC6}"
#define IChartAware_iid "{FC9E9BC1-2418-489C-91AF-55F7F78A8FC2}"
#define IChangeEventAware_iid "{614D9521-4CCF-4B99-866C-FFEC4055272A}"
#define IDataAware_iid "{15B09846-CA03-46B5-B0FC-48028BF791AD}"
#define ILoadable_iid "{80A6A7FC-E0A6-4ABB-A258-6A57AA4A342D}"
#define ITokenShiftable_iid "{37163022-2A76-40DB-BE49-EA35F4F9947E}"
#define ICheckable_iid "{933A8FAF-9197-4362-A328-31A2C935D428}"
#define IDesignFormDataRec_iid "{958103E0-29AA-4018-835A-35EFE5150DD0}"
#define IRegDesignForm_iid "{A61A70B3-CB2A-42E7-B339-42CB18365656}"
#define IZoomAware_iid "{861F66E9-67BC-40A6-A91C-22CA6B8DA3EE}"
#define INeedContainer_iid "{EEED274E-9895-4A18-9045-F3CDABE05FAE}"
#define INeedPicture_iid "{C7608ED5-5E36-4A1F-A5A1-B54DAC40A0FE}"
#define IExposeImageList_iid "{DEB298B6-F778-41F8-AAF9-36FA8432F7D0}"
#define IExposeImageListEx_iid "{07FD4C28-EA49-4BBF-85B4-7A44A762F573}"
#define IClientMetrics_iid "{2534CDB6-C9FE-4F33-832D-299E79A450B7}"
#define IAdjustParamsChangeable_iid "{2DDDDBBD-A5C6-4B75-975A-E5889167B64A}"
#define IControlTypeToolBar_iid "{0995CB27-2423-43BE-9993-C4D736B6561B}"
#define ICompEditor_iid "{D014F7A8-9B32-412A-8AD9-01DF98A1B75E}"

Q_DECLARE_INTERFACE(IDevIDAware, IDevIDAware_iid)
Q_DECLARE_INTERFACE(IRegPageList, IRegPageList_iid)
Q_DECLARE_INTERFACE(INeedAllClientArea, INeedAllClientArea_iid)
Q_DECLARE_INTERFACE(IScrollable, IScrollable_iid)
Q_DECLARE_INTERFACE(IRestoreProc, IRestoreProc_iid)
Q_DECLARE_INTERFACE(ILoadComponents, ILoadComponents_iid)
Q_DECLARE_INTERFACE(IChangeCount, IChangeCount_iid)
Q_DECLARE_INTERFACE(IRestoreCount, IRestoreCount_iid)
Q_DECLARE_INTERFACE(IAcceptIndex, IAcceptIndex_iid)
Q_DECLARE_INTERFACE(IServerChange, IServerChange_iid)
Q_DECLARE_INTERFACE(IChangeAware, IChangeAware_iid)
Q_DECLARE_INTERFACE(IUpdateColorAware, IUpdateColorAware_iid)
Q_DECLARE_INTERFACE(IUpdateEventAware, IUpdateEventAware_iid)
Q_DECLARE_INTERFACE(IPopulatePages, IPopulatePages_iid)
Q_DECLARE_INTERFACE(IExternalEventList, IExternalEventList_iid)
Q_DECLARE_INTERFACE(IListObjectsAware, IListObjectsAware_iid)
Q_DECLARE_INTERFACE(IListValuesAware, IListValuesAware_iid)
Q_DECLARE_INTERFACE(IKeyEventServer, IKeyEventServer_iid)
Q_DECLARE_INTERFACE(IRegDataServer, IRegDataServer_iid)
Q_DECLARE_INTERFACE(IRegDataOperation, IRegDataOperation_iid)
Q_DECLARE_INTERFACE(ISplitOperation, ISplitOperation_iid)
Q_DECLARE_INTERFACE(IListOperation, IListOperation_iid)
Q_DECLARE_INTERFACE(IRegClientList, IRegClientList_iid)
Q_DECLARE_INTERFACE(IRegDataClient, IRegDataClient_iid)
Q_DECLARE_INTERFACE(IRegDataAware, IRegDataAware_iid)
Q_DECLARE_INTERFACE(IRegControlOwner, IRegControlOwner_iid)
Q_DECLARE_INTERFACE(IChangedData, IChangedData_iid)
Q_DECLARE_INTERFACE(IListable, IListable_iid)
Q_DECLARE_INTERFACE(IListItems, IListItems_iid)
Q_DECLARE_INTERFACE(IMeasureItems, IMeasureItems_iid)
Q_DECLARE_INTERFACE(IClientSide, IClientSide_iid)
Q_DECLARE_INTERFACE(IServerSide, IServerSide_iid)
Q_DECLARE_INTERFACE(IClickable, IClickable_iid)
Q_DECLARE_INTERFACE(IActionTypeAware, IActionTypeAware_iid)
Q_DECLARE_INTERFACE(ITabAware, ITabAware_iid)
Q_DECLARE_INTERFACE(ITemplateAware, ITemplateAware_iid)
Q_DECLARE_INTERFACE(IMemAware, IMemAware_iid)
Q_DECLARE_INTERFACE(ITitleHolder, ITitleHolder_iid)
Q_DECLARE_INTERFACE(ICancelable, ICancelable_iid)
Q_DECLARE_INTERFACE(IDesignMode, IDesignMode_iid)
Q_DECLARE_INTERFACE(IApplyToken, IApplyToken_iid)
Q_DECLARE_INTERFACE(IControlManager, IControlManager_iid)
Q_DECLARE_INTERFACE(IManagerAware, IManagerAware_iid)
Q_DECLARE_INTERFACE(ISmartLoadable, ISmartLoadable_iid)
Q_DECLARE_INTERFACE(ISaveAlways, ISaveAlways_iid)
Q_DECLARE_INTERFACE(ICheckRange, ICheckRange_iid)
Q_DECLARE_INTERFACE(IRegNameHolder, IRegNameHolder_iid)
Q_DECLARE_INTERFACE(ITokenAcceptable, ITokenAcceptable_iid)
Q_DECLARE_INTERFACE(ITokenParams, ITokenParams_iid)
Q_DECLARE_INTERFACE(IParamsAware, IParamsAware_iid)
Q_DECLARE_INTERFACE(IBoundsAware, IBoundsAware_iid)
Q_DECLARE_INTERFACE(INumCaptionAware, INumCaptionAware_iid)
Q_DECLARE_INTERFACE(IMessageAware, IMessageAware_iid)
Q_DECLARE_INTERFACE(IColorAware, IColorAware_iid)
Q_DECLARE_INTERFACE(IFontAware, IFontAware_iid)
Q_DECLARE_INTERFACE(IRegListComp, IRegListComp_iid)
Q_DECLARE_INTERFACE(IRegList, IRegList_iid)
Q_DECLARE_INTERFACE(IDataClientsAware, IDataClientsAware_iid)
Q_DECLARE_INTERFACE(ILinkPageAware, ILinkPageAware_iid)
Q_DECLARE_INTERFACE(IOnlineReset, IOnlineReset_iid)
Q_DECLARE_INTERFACE(ISpecialControl, ISpecialControl_iid)
Q_DECLARE_INTERFACE(INotPublished, INotPublished_iid)
Q_DECLARE_INTERFACE(ISimpleImage, ISimpleImage_iid)
Q_DECLARE_INTERFACE(INeedImageTree, INeedImageTree_iid)
Q_DECLARE_INTERFACE(IPictureAware, IPictureAware_iid)
Q_DECLARE_INTERFACE(IImageAware, IImageAware_iid)
Q_DECLARE_INTERFACE(ITargetAware, ITargetAware_iid)
Q_DECLARE_INTERFACE(IChartLoadSave, IChartLoadSave_iid)
Q_DECLARE_INTERFACE(ITargetName, ITargetName_iid)
Q_DECLARE_INTERFACE(ITokenAware, ITokenAware_iid)
Q_DECLARE_INTERFACE(IShowProcExposable, IShowProcExposable_iid)
Q_DECLARE_INTERFACE(IShowEventExposable, IShowEventExposable_iid)
Q_DECLARE_INTERFACE(IShowProcAcceptable, IShowProcAcceptable_iid)
Q_DECLARE_INTERFACE(IEmbeddedShowAware, IEmbeddedShowAware_iid)
Q_DECLARE_INTERFACE(IEmbeddedPageHolder, IEmbeddedPageHolder_iid)
Q_DECLARE_INTERFACE(IClearImageList, IClearImageList_iid)
Q_DECLARE_INTERFACE(IControlGroup, IControlGroup_iid)
Q_DECLARE_INTERFACE(IContainer, IContainer_iid)
Q_DECLARE_INTERFACE(IAdjustParamsAware, IAdjustParamsAware_iid)
Q_DECLARE_INTERFACE(IAcceptSelectionGroup, IAcceptSelectionGroup_iid)
Q_DECLARE_INTERFACE(IAcceptSelectionList, IAcceptSelectionList_iid)
Q_DECLARE_INTERFACE(IAcceptSelectionRec, IAcceptSelectionRec_iid)
Q_DECLARE_INTERFACE(IChartAware, IChartAware_iid)
Q_DECLARE_INTERFACE(IChangeEventAware, IChangeEventAware_iid)
Q_DECLARE_INTERFACE(IDataAware, IDataAware_iid)
Q_DECLARE_INTERFACE(ILoadable, ILoadable_iid)
Q_DECLARE_INTERFACE(ITokenShiftable, ITokenShiftable_iid)
Q_DECLARE_INTERFACE(ICheckable, ICheckable_iid)
Q_DECLARE_INTERFACE(IDesignFormDataRec, IDesignFormDataRec_iid)
Q_DECLARE_INTERFACE(IRegDesignForm, IRegDesignForm_iid)
Q_DECLARE_INTERFACE(IZoomAware, IZoomAware_iid)
Q_DECLARE_INTERFACE(INeedContainer, INeedContainer_iid)
Q_DECLARE_INTERFACE(INeedPicture, INeedPicture_iid)
Q_DECLARE_INTERFACE(IExposeImageList, IExposeImageList_iid)
Q_DECLARE_INTERFACE(IExposeImageListEx, IExposeImageListEx_iid)
Q_DECLARE_INTERFACE(IClientMetrics, IClientMetrics_iid)
Q_DECLARE_INTERFACE(IAdjustParamsChangeable, IAdjustParamsChangeable_iid)
Q_DECLARE_INTERFACE(IControlTypeToolBar, IControlTypeToolBar_iid)
Q_DECLARE_INTERFACE(ICompEditor, ICompEditor_iid)
