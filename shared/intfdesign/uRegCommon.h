#pragma once

// Shared routines of the page framework: the host hooks kept per device window, the host requests,
// template and token arithmetic, link IDs, and control geometry, scaling and property helpers.
// Main thread only: the hooks and the work table are plain module state.

#include "Graphics.h"
#include "TObject.h"
#include "uBaseTypes.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class QIODevice;
class TComponentBase;
class TComboBox;
class TControl;
class TPicture;
class TStrings;
class TWinControl;

// --- number records ---

struct TRegNumberParams
{
    double MinVal = 0, MaxVal = 0, IncVal = 0;
    std::int32_t PrecVal = 0, DecimPart = 0;
    QString MeasUnit;

    void SimpleInit(int ACount)
    {
        MinVal = 1;
        MaxVal = ACount;
        IncVal = 1;
        PrecVal = 0;
    }
};

struct TRegNumberRec
{
    QString FKey, FTitle;
    bool FEditEnabled = false;
    TRegNumberParams FParams;

    void SimpleInit(const QString& AKey, const QString& ATitle, int ACount)
    {
        FKey = AKey;
        FTitle = ATitle;
        FEditEnabled = true;
        FParams.SimpleInit(ACount);
    }
};
using TRegNumberRecs = QList<TRegNumberRec>;

struct TRegNumSelParams
{
    QString DataType, FUnit;
    double MinValue = 0, MaxValue = 0, Step = 0;
    std::int32_t IntPart = 0, RealPart = 0, Multiplier = 0;
};

enum TTitleKind : std::uint8_t
{
    tkNone,
    tkTitle,
    tkCaption,
    tkName
};

// --- host requests ---

// The record of a host request, handed to the request hook as an object; the host reads and fills Rec.
template <class T> class TRequestRec : public TObject
{
public:
    explicit TRequestRec(T& rec) : Rec(rec) {}
    T& Rec;
};
// The request's record when Instance carries one of type T, else nil.
template <class T> T* RequestRecOf(TObject* Instance)
{
    auto* r = dynamic_cast<TRequestRec<T>*>(Instance);
    return r ? &r->Rec : nullptr;
}
// A stream in the object slot of a TStringObjRec (picture requests).
class TStreamObject : public TObject
{
public:
    explicit TStreamObject(QIODevice* stream) : Stream(stream) {}
    QIODevice* Stream;
};

// The request record of datasets that the host hands back (309): a dataset is a QObject, which the
// object slot of TStringObjRec cannot hold.
struct TStringDataSetRec
{
    QString Str;
    QPointer<QObject> Obj;
};

// Per-device hooks: the request hook, the component-by-hash function and the scale factor.
struct TOwnerWorkInfo
{
    QPointer<QObject> DesignOwner;
    TIntObjProc EditIntfEvent;
    TGetCompByHashFunc HashFunc;
    double ScaleFactor = 0;
};

using TPictureFunc = std::function<QImage(const QString& Key)>;
using TTargetCreateCtlFunc = TControl* (*)(QObject* AOwner, TWinControl* AParent);
using TCreateObjWithTabsFunc = TWinControl* (*)(QObject* AOwner, TWinControl* AParent,
                                                const QStringList& Tabs);
using TCtlAlignFunc = bool (*)(QObject* Control);

extern const std::array<QString, 5> StatusKeys;
extern const std::array<QString, 5> StatusAliases;
extern const std::array<QString, 5> StatusEndings;

// Design owner and work table.
void SetDesignOwner(QObject* Component);
QObject* GetDesignOwner();
// Removes the work entry that belongs to Component (a device window being destroyed).
void RemoveDesignOwner(QObject* Component);
TOwnerWorkInfo* AddWorkInfo(int DevID);
void RemoveWorkInfo(int DevID);

void SetDefEditIntfEvent(const TIntObjProc& Event);
TIntObjProc GetDefEditIntfEvent();
void SetDefCompByHashFunc(const TGetCompByHashFunc& Func);
TGetCompByHashFunc GetDefCompByHashFunc();
void SetScaleFactor(double Value);
// 1.0 without a design owner; 0 for an entry whose factor was never set.
double GetScaleFactor();

// Process-wide hooks.
void SetDefPictureFunc(const TPictureFunc& Func);
TPictureFunc GetDefPictureFunc();
void SetDefCreateCtlFunc(TCreateRegControlFunc Func);
TCreateRegControlFunc GetDefCreateCtlFunc();
void SetDefTargetCreateCtlFunc(TTargetCreateCtlFunc Func);
TTargetCreateCtlFunc GetDefTargetCreateCtlFunc();
void SetDefCreateObjWithTabsFunc(TCreateObjWithTabsFunc Func);
TCreateObjWithTabsFunc GetDefCreateObjWithTabsFunc();
void SetDefCtlAlignFunc(TCtlAlignFunc Func);
TCtlAlignFunc GetDefCtlAlignFunc();
void SetDefCtlChangeEvent(const TNotifyEvent& Event);
TNotifyEvent GetDefCtlChangeEvent();
void SetDefSelectorCtlEvent(const TNotifyEvent& Event);
void SetDefPropEditCtlEvent(const TNotifyEvent& Event);
void SetDefLinkCtlEvent(const TNotifyEvent& Event);
// Called with a text variable (as the sender) that the handler fills with the current page key.
void SetDefFormKeyEvent(const std::function<void(QString& FormKey)>& Event);
void SetDefFormSaveEvent(const TNotifyEvent& Event);
void SetPageHolderEvent(const TNotifyEvent& Event);
TNotifyEvent GetPageHolderEvent();
void SetDefDesignCtlEvent(const TNotifyEvent& Event);
void SetDefCtlSelectEvent(const TNotifyEvent& Event);
void SetDefIndexPropsEvent(const TNotifyEvent& Event);
void SetDefImageTree(QObject* Tree);
QObject* GetDefImageTree();
void SetCurItemPath(const QString& Path);
QString GetCurItemPath();

void InvokeDefChangeEvent(QObject* Sender);
void InvokeDefSaveEvent(QObject* Instance);
void InvokeIndexPropsEvent(QObject* Instance);
void InvokePageHolderEvent(QObject* Sender);
void InvokeDefSelectEvent(QObject* Sender, bool DoFast);
void SelectObjectForTreeView(QObject* Obj);
void SelectObjectAsLinkControl(QObject* Obj);
void SelectObjectForPropEditor(QObject* Obj);
bool TryAlignInParent(QObject* Sender);
// False when no picture function is set, it has no picture for Value, or it fails.
bool AssignPictureByValue(TPicture* Picture, const QString& Value);

void InvokeEditIntfEvent(TObject* Instance, int Key);
void InvokeEditFormEvent(int FormID);

// Mode flags and colours.
bool GetSetModeValue(std::int8_t Value, bool UseTestMode);
bool IsDesignMode();
void SetBitwiseColors(TColor FalseColor, TColor TrueColor);
bool BitwiseColorsReady();
bool UseBitwiseColors();
void SetUseBitwiseColors(bool Value);
bool GetBitwiseColor(bool BitValue, TColor& Color);

// Number captions.
void SetNumCaptionMask(const QString& ACaptionMask, const QString& AUnitCaptionMask);
QString GetNumCaptionMask();
QString GetNumCaption(const QString& ATitle, const TRegNumberParams& Params);
bool ExportNumCaption(TStrings* List, QString& NumCaption);

// Status pages of the host's page dataset (fields FormAlias, FormKey, Disabled).
void GetAllStatusItems(QObject* DSObj, QStringList& ResValues, QStringList& KeyValues, bool AddFormKey);
QString SelectStatusFormKey(QString& Alias, QObject* DSObj, bool UseDlg);

void RequestFormAsList(TStrings* List, const QString& FormKey);
void RequestFormInfoList(TStrings* List, const QString& FormKey);
void RequestExtPropsAsList(TStrings* List, const QString& FormKey);
void WriteExtPropsAsList(TStrings* List, const QString& FormKey);
bool GetPictureData(QIODevice* Stream, const QString& Key);
bool LoadPictureByKey(QIODevice* Stream, TPicture* Picture, const QString& Key, bool DoLoad);
QString ProgStrValue(const QString& StorageKey);
int ProgIntValue(const QString& StorageKey);
void ReadWritePropEquations(TStrings* List, bool DoRead, const QString& FormKey);
void LoadPropEquations(const QString& FormKey, const std::function<void(TStrings*)>& ItemsProc);
// Request 309: the host hands an image dataset (fields ImageKey, ImageName) in Obj; the user picks a row.
// The chosen index, -1 otherwise.
int SelectImageKeyAndName(QString& ImageKey, QString& ImageName);
bool LoadImageToStream(QIODevice* Stream, const QString& ImageKey, QString* ImageName = nullptr);
// Raises "TRegImgList.SaveImage: Failed to save Image for ImageKey = <key>" when the host stored nothing.
bool SaveImageByStream(QIODevice* Stream, const QString& ImageKey);
int LoadImagesToImageList(QList<QImage>& ImageList, const QStringList& Names);

// --- templates, tokens and link IDs ---

extern const QString DefaultTemplate; // "MapSetingsB_UST"

bool CalcRealOffset(TInfoRec& Info, const QString& TokenSizeStr, const QString& TokenValueStr);
bool CalcRealOffsetByTemplate(std::int32_t& Offset, const QString& Template, const QString& TokenSizeStr,
                              const QString& TokenValueStr);
void CalcRealOffsetForInfoRec(TInfoRec& Info, const TTemplateRec& TemplateRec);
QString ResolveTemplate(const QString& Template, const QString& TokenSizeStr, const QString& TokenValueStr);
QString ExtractTokenNameAndValue(const QString& Template, const QString& TokenSizeStr,
                                 const QString& TokenValueStr, bool AllTokens);
bool ExtractTemplateTokens(const QString& Template, QStringList& Tokens);
QString ReplaceTemplateTokens(const QString& Template, const QStringList& Tokens, const QList<int>& PIndex);
QString ReplaceValuesInTemplate(QObject* Component, QChar Delim);
QString CutTemplateByLastToken(const QString& Template);
QString GetLocalTokenValue(const QString& TokenValues, int Index);
QString BuildTokenStr(const QString& SizeStr, const QString& ValueStr);
QString ReplaceLastTokenValue(const QString& ValueStr, int LastValue);
QString BuildTokenValue(const QString& SizeStr, const QString& ValueStr, const QString& TokenStr);
QString ApplyReplaceTokens(const QString& TokenNameAndValue, const QString& ReplaceTokens);
bool FillTemplateRec(TTemplateRec& Rec, const QObject* Component);
void SetTemplateRecParts(const TTemplateRec& Rec, QObject* Component);
void CopyTemplateRecParts(TTemplateRec& Rec, const QObject* Component, bool DoForce);
void CopyTokenParams(const QList<TControl*>& Pages);
bool GetTemplateRec(TControl* Control, QObject* AOwner, TTemplateRec& Rec, bool KeepControl, bool CutLast);
QString GetTemplatePath(TControl* Control, QObject* AOwner, bool DoResolve);
QString GetTemplateValue(TControl* Control, QObject* AOwner, bool DoExtract);
int GetControlParentIndex(TControl* Control);
QString GetControlTemplateWithIndex(TControl* Control, bool DoException);
QString GetTemplateAndBitIndex(const QObject* Component, bool UseBitIndex, QChar Delim);
QString GetShortestPath(const QList<TControl*>& Controls, bool CutToPercent);

QString NewLinkID();
int CreateLinkIDSafe();
QObject* GetCompByHash(int Hash);
int GetLinkIDInt(const QObject* Component);
QString GetLinkIDValue(const QObject* Component, bool UseEmptyStr, bool UseNegOne);
int HashStatus(QObject* Component, QString* PRes);
QString PtrToStr(std::intptr_t Value);
std::intptr_t StrToPtr(const QString& Text);

// --- geometry, scaling and property helpers ---

void SetEditLabelPosition(TControl* Control, TControl* EditLabel, Qt::Alignment Alignment, int Spacing,
                          TLabelPosition& LabelPosition, TLabelPosition Value);
QPoint GetMinMaxControlSize(const QList<TControl*>& Controls, bool AsMin);
void SetSameControlSize(const QPoint& Size, const QList<TControl*>& Controls);
void ExportControlBounds(const QList<TControl*>& Controls, QList<QRect>& Rects);
bool ImportControlBounds(const QList<QRect>& Rects, const QList<TControl*>& Controls);
int GetCoordValue(const QPoint& Point, TOrientation Orientation);
void SetCoordValue(QPoint& Point, int Value, TOrientation Orientation);
int GetSortValue(const TControl* Control, TOrientation Orientation, bool UsePos);
void SortListOfControls(QList<TControl*>& Controls, TOrientation Orientation, bool UsePos);
QRect MaxBoundsRect(TControl* Control);
QList<QPoint> Rect2Points(const QRect& Rect, bool Closed);
bool IsCoordName(const QString& PropName);

bool ApplyScaleFactor(TWinControl* Parent, double ScaleFactor, bool AdjustTitles);
bool ApplyScaleFactor(TWinControl* Parent, double ScaleFactor, const QList<TControl*>& Controls);
void AdjustTitleOfControls(const QList<TControl*>& Controls);

// A caption from a page's mask and a one-based number ("Stage %d"). Masks come from page texts:
// one that does not fit an integer is shown as it stands rather than formatted.
QString CaptionByMask(const QString& Mask, int Number);
bool SetPropValueByMask(QObject* Control, const QString& PropName, const QString& Prefix, const QString& Mask,
                        int Count, int Index, bool ChangeTag);
int SetPropValuesForChildren(TWinControl* Parent, const QString& PropName, const QString& Prefix,
                             const QString& Mask, int Count, int Shift, bool ChangeTag);
QString GetCaption(const QObject* Control);
QString GetTemplate(const QObject* Control);
TTitleKind TryGetControlTitle(QObject* Control, QString& Title);
void ApplyTokensForControl(QObject* Ctl, const QString& Tokens);
QString NewCompName(QObject* Owner, const QString& AClassName);
void SetDesignModeOfControl(TControl* Control, bool Value);
bool GetDesignModeOfControl(const TControl* Control);

// Applies Value to the property that Kind names (Enabled, Visible, CurIndex, ItemIndex, Value, Text),
// then tells Proc.
void SetApplyDataTypeForControl(QObject* Control, const QVariant& Value, TApplyDataType DataType,
                                const std::function<void(QObject*, int, TApplyDataType)>& Proc);
bool TryGetControlText(TControl* Control, QString& Text);
QString GetListText(QObject* Control);
void CopyControlArray(const QList<TControl*>& Src, QList<TControl*>& Dst);

void EnumChildrenWithProc(TWinControl* Parent, const TEnumChildProc& Proc);
void EnumChildrenWithEvent(TWinControl* Parent, const TContainerChildEvent& Event, int Option);
// The item whose object is Value (0 when none) becomes current; answers its index.
int ObjectToIndex(TComboBox* ComboBox, std::intptr_t Value);
// The object of item Index, or of the current item for a negative index; -1 when no item is current.
std::intptr_t IndexToObject(TComboBox* ComboBox, int Index);
int CombineStringsAndIntegers(TStrings* Strings, const QStringList& Values);
int EnumRegChildren(TWinControl* Parent, const std::function<void(TControl* Child, int N)>& Proc);
int TypeIdentKind(TTypeIdent Kind);
TTypeIdent GetTypeIdentByTypeName(const QString& TypeName);
QString ReplaceBreaks(const QString& S, bool DoRead);
bool IsValidCaption(const QString& Caption);
void AcceptSelectionList(const TSelectionRec& Selection, const std::function<void(TStrings*)>& Proc);

// --- registration of page controls and their links ---

class IRegDataClient;

// State of one registration pass over a page's controls.
struct THandleControlRec
{
    ICompListHolder* IHolder = nullptr;
    QObject* FImageTree = nullptr;
    TNotifyEvent CreateEvent;
    TObjKeyValueEvent ShowEvent;
    TShowDesignFormProc ShowProc;
    TNotifyEvent ChangeEvent;
    TTabChangingEvent ChangingEvent;
    QList<QPointer<QObject>> AServers, AClients, ARegOpers, AEmbeds, AResets, ARegLists, APages, AImages;
    bool DesignMode = false;
};

void CollectOwnerRegControls(QObject* AOwner, bool DesignMode);
void ProcessOwnerRegControls(QObject* AOwner, const QList<QObject*>& Controls, bool DesignMode);
bool InitHandleRec(QObject* AOwner, THandleControlRec& Rec, bool DesignMode);
// Raises "HandleRegControl: HashID is absent" for a register control whose hash is 0.
bool HandleRegControl(QObject* C, THandleControlRec& Rec);
void CompleteHandleRec(QObject* AOwner, THandleControlRec& Rec);
void RefreshOwnerRegControls(QObject* Owner);
void RefreshCompList(QObject* AOwner);
void AddControlToCompList(QObject* Owner, QObject* Control);

void LinkClientAndServer(QObject* Server, QObject* Client, TStrings* Items, int Key, int ID,
                         TServerSideRec& SideRec);
void NotifyServerOrClientEx(QObject* Client, QObject* Server, int Option, QPointer<QObject>& DataSender,
                            QString& DataSenderID, const std::function<void()>& ApplyServerChange);
void UpdateDataClients(QObject* Server, const QList<QPointer<QObject>>& List);
// Works on a copy of List; a client that left List (or was freed) meanwhile is not notified.
void NotifyDataClientsEx(QObject* Server, const QList<QPointer<QObject>>& List, int Option);
QList<TControl*> CollectLoadableChildren(TControl* Control);
void CollectLoadableChildrenEx(TControl* Control, QList<TControl*>& Children, bool DoClear);
void RefreshLoadableChildrenFast(const QList<TControl*>& Children);
void RefreshLoadableChildren(TControl* Control, QObject* Manager);
int WinControlPageType(QObject* Parent);
TControl* FindParentPage(TControl* Control, bool CheckOper);
int AssignRegVarIndex(QObject* Control, QObject* RegVars);
// Shows or hides a window without moving, sizing or activating it.
void WinShowingChanged(QWidget* Handle, bool Showing);
// The published ResetOrder of a control; the largest integer when it has none.
int GetResetOrder(const QObject* Control);
void RefreshLoadableChildrenFast(TControl* const* Start, int Count);
// For type 1 the holder's active page (negative index) or page Index, for type 2 the page control's.
TControl* GetActivePage(TWinControl* Parent, int Index);
ITabAware* FindParentTab(TControl* Control, bool SetActive);
IListOperation* GetClientListOperIntf(QObject* Instance);
// The clients of an IRegClientList instance that offer IID (all of them for a null IID).
QList<QObject*> GetAllIntfClients(QObject* Instance, const char* IID);
TControl* FindEmbeddedControl(TWinControl* Parent, QObject* Manager);
bool RefreshEmbeddedChild(TWinControl* Parent, QObject* Manager);
void UpdateEmbeddedChild(TWinControl* Control, QObject* Manager);
void RefreshActivePages(TWinControl* Control);
// Delim-separated "path=value" entries as a tree by "."; the top level ordered by its keys as integers
// (a key that is no integer raises the conversion error), the levels below by text.
QString ReOrderPropItems(const QString& PropItems, QChar Delim);
// Each image key is "key|props" with ";"-separated "path=value" props. Copies the entries of sub-tree
// ItemIndex of key ImageIndex into the same sub-tree of every other key EnableFunc accepts (all when
// nil); answers the number of values copied.
int ExtendPropValues(int ImageIndex, const QString& ItemIndex, QStringList& ImageKeys,
                     const TIntBoolFunc& EnableFunc);
