#include "uRegCommon.h"

#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "Format.h"
#include "TDataSet.h"
#include "TField.h"
#include "TImageUtils.h"
#include "TStrings.h"
#include "uRegIniList.h"
#include "ufrmSelectItem.h"

#include <QBuffer>
#include <QIODevice>

const std::array<QString, 5> StatusKeys = {QStringLiteral("DI"), QStringLiteral("KL"), QStringLiteral("VD"),
                                           QStringLiteral("SW"), QStringLiteral("RC")};
const std::array<QString, 5> StatusAliases = {QStringLiteral("DI_Mon"), QStringLiteral("KL_Mon"),
                                              QStringLiteral("VD_Mon"), QStringLiteral("SW_Mon"),
                                              QStringLiteral("RC_Mon")};
const std::array<QString, 5> StatusEndings = {QStringLiteral("DIs"), QStringLiteral("KLs"),
                                              QStringLiteral("xVD"), QStringLiteral("_VV"), QString()};

namespace uRegCommon_hooks {

struct TWorkEntry
{
    int DevID = 0;
    TOwnerWorkInfo Info;
};

struct TModuleState
{
    QPointer<QObject> FDesignOwner;
    QList<TWorkEntry> WorkInfoArray; // in order of first use
    TOwnerWorkInfo DesignWorkInfo;
    bool FRegDesignMode = false;
    bool FRegTestMode = false;
    TColor fBitwiseColors[2] = {0, 0};
    bool fBitwiseColorsReady = false;
    bool fUseBitwiseColors = false;
    QString fNumCaptionMask, fNumUnitCaptionMask;
    QString fCurrentItemPath;
    QPointer<QObject> DefImageTree;

    TPictureFunc PictureFunc;
    TCreateRegControlFunc CreateCtlFunc = nullptr;
    TTargetCreateCtlFunc TargetCreateCtlFunc = nullptr;
    TCreateObjWithTabsFunc CreateObjWithTabsFunc = nullptr;
    TCtlAlignFunc CtlAlignFunc = nullptr;
    TNotifyEvent CtlChangeEvent, SelectorCtlEvent, PropEditCtlEvent, LinkCtlEvent, FormSaveEvent,
        PageHolderEvent, DesignCtlEvent, CtlSelectEvent, IndexPropsEvent;
    std::function<void(QString&)> FormKeyEvent;
};

TModuleState& State()
{
    static TModuleState state;
    return state;
}

int IndexOfDevID(int devID)
{
    const auto& arr = State().WorkInfoArray;
    for (int i = 0; i < arr.size(); ++i)
        if (arr[i].DevID == devID) return i;
    return -1;
}

bool OwnerDevID(QObject* owner, int& devID)
{
    auto* aware = qobject_cast<IDevIDAware*>(owner);
    if (!aware) return false;
    devID = aware->GetDevID();
    return true;
}

// The entry of the current design owner. An entry whose window has gone is taken over; one that belongs
// to another live window is an error outside test mode.
TOwnerWorkInfo* GetWorkInfoPtr()
{
    TModuleState& s = State();
    if (s.FRegDesignMode) return &s.DesignWorkInfo;
    int devID = 0;
    if (!s.FDesignOwner || !OwnerDevID(s.FDesignOwner, devID)) return nullptr;
    const int i = IndexOfDevID(devID);
    if (i < 0) return nullptr;
    TOwnerWorkInfo& info = s.WorkInfoArray[i].Info;
    if (info.DesignOwner != s.FDesignOwner) {
        if (info.DesignOwner && !s.FRegTestMode)
            throw Exception(QStringLiteral("GetWorkInfoPtr: DesignOwner is not identical"));
        if (!info.DesignOwner) info = TOwnerWorkInfo{s.FDesignOwner, {}, {}, 0};
    }
    return &info;
}

void CallNotify(const TNotifyEvent& event, QObject* sender)
{
    if (event.Assigned()) event(sender);
}

void Request(TObject* record, int code)
{
    const TIntObjProc hook = GetDefEditIntfEvent();
    if (hook) hook(record, code);
}

void RequestStringObj(TStrings* list, const QString& key, int code)
{
    TStringObjRec rec{key, list};
    TRequestRec<TStringObjRec> request(rec);
    Request(&request, code);
}

} // namespace uRegCommon_hooks

// --- design owner and work table ---

void SetDesignOwner(QObject* Component)
{
    using namespace uRegCommon_hooks;
    State().FDesignOwner = Component;
    int devID = 0;
    if (!Component || State().FRegDesignMode || !OwnerDevID(Component, devID)) return;
    if (IndexOfDevID(devID) < 0)
        AddWorkInfo(devID);
    else
        GetWorkInfoPtr();
}

QObject* GetDesignOwner()
{
    return uRegCommon_hooks::State().FDesignOwner;
}

void RemoveDesignOwner(QObject* Component)
{
    using namespace uRegCommon_hooks;
    TModuleState& s = State();
    if (s.FDesignOwner == Component) s.FDesignOwner.clear();
    int devID = 0;
    if (s.FRegDesignMode || !OwnerDevID(Component, devID)) return;
    const int i = IndexOfDevID(devID);
    if (i >= 0 && (s.WorkInfoArray[i].Info.DesignOwner == Component || !s.WorkInfoArray[i].Info.DesignOwner))
        s.WorkInfoArray.removeAt(i);
}

TOwnerWorkInfo* AddWorkInfo(int DevID)
{
    using namespace uRegCommon_hooks;
    TModuleState& s = State();
    const int i = IndexOfDevID(DevID);
    if (i >= 0) return &s.WorkInfoArray[i].Info;
    TWorkEntry entry;
    entry.DevID = DevID;
    entry.Info.DesignOwner = s.FDesignOwner;
    s.WorkInfoArray.append(entry);
    return &s.WorkInfoArray.last().Info;
}

void RemoveWorkInfo(int DevID)
{
    using namespace uRegCommon_hooks;
    TModuleState& s = State();
    if (DevID == -1) {
        s.WorkInfoArray.clear();
        return;
    }
    const int i = IndexOfDevID(DevID);
    if (i >= 0 && s.WorkInfoArray[i].Info.DesignOwner == s.FDesignOwner) s.WorkInfoArray.removeAt(i);
}

void SetDefEditIntfEvent(const TIntObjProc& Event)
{
    if (auto* p = uRegCommon_hooks::GetWorkInfoPtr()) p->EditIntfEvent = Event;
}

TIntObjProc GetDefEditIntfEvent()
{
    auto* p = uRegCommon_hooks::GetWorkInfoPtr();
    return p ? p->EditIntfEvent : TIntObjProc();
}

void SetDefCompByHashFunc(const TGetCompByHashFunc& Func)
{
    if (auto* p = uRegCommon_hooks::GetWorkInfoPtr()) p->HashFunc = Func;
}

TGetCompByHashFunc GetDefCompByHashFunc()
{
    auto* p = uRegCommon_hooks::GetWorkInfoPtr();
    return p ? p->HashFunc : TGetCompByHashFunc();
}

void SetScaleFactor(double Value)
{
    if (auto* p = uRegCommon_hooks::GetWorkInfoPtr()) p->ScaleFactor = Value;
}

double GetScaleFactor()
{
    auto* p = uRegCommon_hooks::GetWorkInfoPtr();
    return p ? p->ScaleFactor : 1.0;
}

// --- process-wide hooks ---

void SetDefPictureFunc(const TPictureFunc& Func)
{
    uRegCommon_hooks::State().PictureFunc = Func;
}
TPictureFunc GetDefPictureFunc()
{
    return uRegCommon_hooks::State().PictureFunc;
}
void SetDefCreateCtlFunc(TCreateRegControlFunc Func)
{
    uRegCommon_hooks::State().CreateCtlFunc = Func;
}
TCreateRegControlFunc GetDefCreateCtlFunc()
{
    return uRegCommon_hooks::State().CreateCtlFunc;
}
void SetDefTargetCreateCtlFunc(TTargetCreateCtlFunc Func)
{
    uRegCommon_hooks::State().TargetCreateCtlFunc = Func;
}
TTargetCreateCtlFunc GetDefTargetCreateCtlFunc()
{
    return uRegCommon_hooks::State().TargetCreateCtlFunc;
}
void SetDefCreateObjWithTabsFunc(TCreateObjWithTabsFunc Func)
{
    uRegCommon_hooks::State().CreateObjWithTabsFunc = Func;
}
TCreateObjWithTabsFunc GetDefCreateObjWithTabsFunc()
{
    return uRegCommon_hooks::State().CreateObjWithTabsFunc;
}
void SetDefCtlAlignFunc(TCtlAlignFunc Func)
{
    uRegCommon_hooks::State().CtlAlignFunc = Func;
}
TCtlAlignFunc GetDefCtlAlignFunc()
{
    return uRegCommon_hooks::State().CtlAlignFunc;
}
void SetDefCtlChangeEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().CtlChangeEvent = Event;
}
TNotifyEvent GetDefCtlChangeEvent()
{
    return uRegCommon_hooks::State().CtlChangeEvent;
}
void SetDefSelectorCtlEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().SelectorCtlEvent = Event;
}
void SetDefPropEditCtlEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().PropEditCtlEvent = Event;
}
void SetDefLinkCtlEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().LinkCtlEvent = Event;
}
void SetDefFormKeyEvent(const std::function<void(QString&)>& Event)
{
    uRegCommon_hooks::State().FormKeyEvent = Event;
}
void SetDefFormSaveEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().FormSaveEvent = Event;
}
void SetPageHolderEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().PageHolderEvent = Event;
}
TNotifyEvent GetPageHolderEvent()
{
    return uRegCommon_hooks::State().PageHolderEvent;
}
void SetDefDesignCtlEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().DesignCtlEvent = Event;
}
void SetDefCtlSelectEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().CtlSelectEvent = Event;
}
void SetDefIndexPropsEvent(const TNotifyEvent& Event)
{
    uRegCommon_hooks::State().IndexPropsEvent = Event;
}
void SetDefImageTree(QObject* Tree)
{
    uRegCommon_hooks::State().DefImageTree = Tree;
}
QObject* GetDefImageTree()
{
    return uRegCommon_hooks::State().DefImageTree;
}
void SetCurItemPath(const QString& Path)
{
    uRegCommon_hooks::State().fCurrentItemPath = Path;
}
QString GetCurItemPath()
{
    return uRegCommon_hooks::State().fCurrentItemPath;
}

void InvokeDefChangeEvent(QObject* Sender)
{
    uRegCommon_hooks::CallNotify(uRegCommon_hooks::State().CtlChangeEvent, Sender);
}
void InvokeDefSaveEvent(QObject* Instance)
{
    uRegCommon_hooks::CallNotify(uRegCommon_hooks::State().FormSaveEvent, Instance);
}
void InvokeIndexPropsEvent(QObject* Instance)
{
    uRegCommon_hooks::CallNotify(uRegCommon_hooks::State().IndexPropsEvent, Instance);
}
void InvokePageHolderEvent(QObject* Sender)
{
    uRegCommon_hooks::CallNotify(uRegCommon_hooks::State().PageHolderEvent, Sender);
}

void InvokeDefSelectEvent(QObject* Sender, bool DoFast)
{
    const auto& s = uRegCommon_hooks::State();
    uRegCommon_hooks::CallNotify(DoFast ? s.CtlSelectEvent : s.DesignCtlEvent, Sender);
}

void SelectObjectForTreeView(QObject* Obj)
{
    uRegCommon_hooks::CallNotify(uRegCommon_hooks::State().SelectorCtlEvent, Obj);
}
void SelectObjectAsLinkControl(QObject* Obj)
{
    uRegCommon_hooks::CallNotify(uRegCommon_hooks::State().LinkCtlEvent, Obj);
}
void SelectObjectForPropEditor(QObject* Obj)
{
    uRegCommon_hooks::CallNotify(uRegCommon_hooks::State().PropEditCtlEvent, Obj);
}

bool TryAlignInParent(QObject* Sender)
{
    const TCtlAlignFunc f = uRegCommon_hooks::State().CtlAlignFunc;
    return f && f(Sender);
}

bool AssignPictureByValue(TPicture* Picture, const QString& Value)
{
    const TPictureFunc f = uRegCommon_hooks::State().PictureFunc;
    if (!f || !Picture) return false;
    try {
        const QImage image = f(Value);
        if (image.isNull()) return false;
        Picture->SetImage(image);
        return true;
    } catch (...) {
        return false;
    }
}

void InvokeEditIntfEvent(TObject* Instance, int Key)
{
    uRegCommon_hooks::Request(Instance, Key);
}

void InvokeEditFormEvent(int FormID)
{
    TRequestRec<int> request(FormID);
    uRegCommon_hooks::Request(&request, 101);
}

// --- mode flags and colours ---

bool GetSetModeValue(std::int8_t Value, bool UseTestMode)
{
    auto& s = uRegCommon_hooks::State();
    bool& flag = UseTestMode ? s.FRegTestMode : s.FRegDesignMode;
    if (Value >= 0) flag = Value != 0;
    return flag;
}

bool IsDesignMode()
{
    return uRegCommon_hooks::State().FRegDesignMode;
}

void SetBitwiseColors(TColor FalseColor, TColor TrueColor)
{
    auto& s = uRegCommon_hooks::State();
    s.fBitwiseColors[0] = FalseColor;
    s.fBitwiseColors[1] = TrueColor;
    s.fBitwiseColorsReady = true;
}

bool BitwiseColorsReady()
{
    return uRegCommon_hooks::State().fBitwiseColorsReady;
}
bool UseBitwiseColors()
{
    return uRegCommon_hooks::State().fUseBitwiseColors;
}
void SetUseBitwiseColors(bool Value)
{
    uRegCommon_hooks::State().fUseBitwiseColors = Value;
}

bool GetBitwiseColor(bool BitValue, TColor& Color)
{
    const auto& s = uRegCommon_hooks::State();
    if (!s.fUseBitwiseColors || !s.fBitwiseColorsReady) return false;
    Color = s.fBitwiseColors[BitValue ? 1 : 0];
    return !s.FRegDesignMode;
}

// --- number captions ---

void SetNumCaptionMask(const QString& ACaptionMask, const QString& AUnitCaptionMask)
{
    auto& s = uRegCommon_hooks::State();
    s.fNumCaptionMask = ACaptionMask;
    s.fNumUnitCaptionMask = AUnitCaptionMask;
}

QString GetNumCaptionMask()
{
    return uRegCommon_hooks::State().fNumCaptionMask;
}

QString GetNumCaption(const QString& ATitle, const TRegNumberParams& Params)
{
    const auto& s = uRegCommon_hooks::State();
    const std::vector<TVarRec> args{ATitle, Params.MinVal, Params.MaxVal, Params.IncVal};
    if (!Params.MeasUnit.isEmpty() && !s.fNumUnitCaptionMask.isEmpty())
        return Format(s.fNumUnitCaptionMask, args).replace(QStringLiteral("$U"), Params.MeasUnit);
    if (s.fNumCaptionMask.isEmpty()) return {};
    return Format(s.fNumCaptionMask, args);
}

bool ExportNumCaption(TStrings* List, QString& NumCaption)
{
    TRegIniList ini;
    if (ini.AcceptList(List, tiNum) != 2) return false;
    TRegNumberParams params;
    if (!ini.ExportFloatParams(params)) return false;
    NumCaption = GetNumCaption(ini.GetItemCaption(), params);
    return true;
}

// --- status pages ---

void GetAllStatusItems(QObject* DSObj, QStringList& ResValues, QStringList& KeyValues, bool AddFormKey)
{
    ResValues.clear();
    KeyValues.clear();
    auto* ds = qobject_cast<TDataSet*>(DSObj);
    if (!ds) throw Exception::InvalidCast();
    for (const QString& alias : StatusAliases) {
        if (!ds->Locate(QStringLiteral("FormAlias"), alias)) continue;
        const TField* disabled = ds->FieldByName(QStringLiteral("Disabled"));
        if (!disabled->IsNull() && !disabled->AsString().isEmpty() && disabled->AsBoolean()) continue;
        const QString key = ds->FieldByName(QStringLiteral("FormKey"))->AsString();
        ResValues << (AddFormKey ? QStringLiteral("FormKey=") + key : key);
        KeyValues << alias;
    }
}

QString SelectStatusFormKey(QString& Alias, QObject* DSObj, bool UseDlg)
{
    (void)UseDlg;
    auto* ds = qobject_cast<TDataSet*>(DSObj);
    if (!ds) return {};
    TStringList lines;
    ds->First();
    while (!ds->Eof()) {
        const QString alias = ds->FieldByName(QStringLiteral("FormAlias"))->AsString();
        if (std::find(StatusAliases.begin(), StatusAliases.end(), alias) != StatusAliases.end())
            lines.Add(alias + u'|' + ds->FieldByName(QStringLiteral("FormKey"))->AsString());
        ds->Next();
    }
    if (lines.Count() == 0) return {};
    const int i = SelectItemFromStrings(QStringLiteral("Select Status Key"), &lines, QVariant());
    if (i < 0 || i >= lines.Count()) return {};
    const QString line = lines[i];
    const qsizetype p = line.indexOf(u'|');
    Alias = line.left(p);
    return QStringLiteral("FormKey=") + line.mid(p + 1);
}

// --- requests ---

void RequestFormAsList(TStrings* List, const QString& FormKey)
{
    uRegCommon_hooks::RequestStringObj(List, FormKey, 303);
}
void RequestFormInfoList(TStrings* List, const QString& FormKey)
{
    uRegCommon_hooks::RequestStringObj(List, FormKey, 343);
}
void RequestExtPropsAsList(TStrings* List, const QString& FormKey)
{
    uRegCommon_hooks::RequestStringObj(List, FormKey, 321);
}
void WriteExtPropsAsList(TStrings* List, const QString& FormKey)
{
    uRegCommon_hooks::RequestStringObj(List, FormKey, 322);
}

bool GetPictureData(QIODevice* Stream, const QString& Key)
{
    const TIntObjProc hook = GetDefEditIntfEvent();
    if (!hook) return false;
    TStreamObject stream(Stream);
    TStringObjRec rec{Key, &stream};
    TRequestRec<TStringObjRec> request(rec);
    hook(&request, 304);
    return true;
}

bool LoadPictureByKey(QIODevice* Stream, TPicture* Picture, const QString& Key, bool DoLoad)
{
    const bool ok = GetPictureData(Stream, Key);
    if (!ok || !DoLoad) return ok;
    if (Stream) Stream->seek(0);
    return TImageUtils::LoadPictureFromStream(Stream, Picture);
}

QString ProgStrValue(const QString& StorageKey)
{
    TString2Rec rec{StorageKey, QString()};
    TRequestRec<TString2Rec> request(rec);
    uRegCommon_hooks::Request(&request, 392);
    return rec.Res;
}

int ProgIntValue(const QString& StorageKey)
{
    return StrToIntDef(ProgStrValue(StorageKey), 0);
}

void ReadWritePropEquations(TStrings* List, bool DoRead, const QString& FormKey)
{
    TEqnInfoRec rec;
    rec.FormKey = FormKey;
    if (rec.FormKey.isEmpty()) {
        const auto& keyEvent = uRegCommon_hooks::State().FormKeyEvent;
        if (!keyEvent) return;
        keyEvent(rec.FormKey);
    }
    rec.List = List;
    rec.DoRead = DoRead;
    TRequestRec<TEqnInfoRec> request(rec);
    uRegCommon_hooks::Request(&request, 401);
}

void LoadPropEquations(const QString& FormKey, const std::function<void(TStrings*)>& ItemsProc)
{
    if (!ItemsProc) return;
    TStringList list;
    TEqnInfoRec rec;
    rec.FormKey = FormKey;
    rec.List = &list;
    rec.DoRead = true;
    TRequestRec<TEqnInfoRec> request(rec);
    uRegCommon_hooks::Request(&request, 402);
    if (rec.Res.isEmpty()) return;
    list.SetText(rec.Res);
    ItemsProc(&list);
}

int SelectImageKeyAndName(QString& ImageKey, QString& ImageName)
{
    TStringDataSetRec rec;
    TRequestRec<TStringDataSetRec> request(rec);
    uRegCommon_hooks::Request(&request, 309);
    auto* ds = qobject_cast<TDataSet*>(rec.Obj);
    if (!ds) return -1;
    QStringList keys, names;
    ds->First();
    while (!ds->Eof()) {
        keys << ds->FieldByName(QStringLiteral("ImageKey"))->AsString();
        names << ds->FieldByName(QStringLiteral("ImageName"))->AsString();
        ds->Next();
    }
    if (names.isEmpty()) return -1;
    const int i = SelectItemFromList(QStringLiteral("Select ImageName"), names, int(keys.indexOf(ImageKey)));
    if (i < 0 || i >= names.size()) return -1;
    ImageKey = keys[i];
    ImageName = names[i];
    return i;
}

bool LoadImageToStream(QIODevice* Stream, const QString& ImageKey, QString* ImageName)
{
    if (ImageKey.isEmpty() || !Stream) return false;
    TImageDataRec rec;
    rec.ImageKey = ImageKey;
    rec.Stm = Stream;
    rec.DoRead = true;
    TRequestRec<TImageDataRec> request(rec);
    uRegCommon_hooks::Request(&request, 404);
    if (ImageName) *ImageName = rec.ImageName;
    return Stream->size() > 0;
}

bool SaveImageByStream(QIODevice* Stream, const QString& ImageKey)
{
    TImageDataRec rec;
    rec.ImageKey = ImageKey;
    rec.Stm = Stream;
    rec.DoRead = false;
    if (Stream) Stream->seek(0);
    TRequestRec<TImageDataRec> request(rec);
    uRegCommon_hooks::Request(&request, 404);
    if (!Stream || Stream->size() == 0)
        throw Exception(QStringLiteral("TRegImgList.SaveImage: Failed to save Image for ImageKey = ") +
                        ImageKey);
    return true;
}

int LoadImagesToImageList(QList<QImage>& ImageList, const QStringList& Names)
{
    ImageList.clear();
    for (const QString& name : Names) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        TImageDataRec rec;
        rec.ImageName = name;
        rec.Stm = &buffer;
        rec.DoRead = true;
        TRequestRec<TImageDataRec> request(rec);
        uRegCommon_hooks::Request(&request, 404);
        if (rec.Res <= 0) continue;
        buffer.seek(0);
        const TGraphicPtr graphic = TImageUtils::LoadImageFromStream(&buffer, false);
        if (graphic && !graphic->Image.isNull()) ImageList.append(graphic->Image);
    }
    return 0;
}
