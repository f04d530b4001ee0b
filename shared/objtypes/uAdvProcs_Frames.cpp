// Frames and forms from page texts, and the process-wide hooks through which pages are read and saved.
#include "uAdvProcs.h"
#include "uAdvProcsPrivate.h"

#include "Classes.h"
#include "Exception.h"
#include "Forms.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uDynaForm.h"

#include <memory>

namespace uAdvProcs_Frames_impl {

using enum TConvertToFrameType;

struct TFrameState
{
    TConvertToFrameType ReadFrameType = cftFrame;
    TConvertToFrameType WriteFrameType = cftFrame;
    TClass StdFrameClass = nullptr;
    TClass StdFormClass = nullptr;
    bool UseOwnerAsParent = false;
    TReadCompFunc ReadCompFunc;
    TWriteCompFunc WriteCompFunc;
    TSaveVarByKeyFunc SaveVarByKeyFunc;
    std::unique_ptr<TStringList> FormHeader;
    std::unique_ptr<TStringList> FrameHeader;
    std::unique_ptr<TStringList> TmpList;

    void CreateLists()
    {
        if (!FormHeader) FormHeader = std::make_unique<TStringList>();
        if (!FrameHeader) FrameHeader = std::make_unique<TStringList>();
        if (!TmpList) TmpList = std::make_unique<TStringList>();
    }
};

TFrameState& State()
{
    static TFrameState state;
    return state;
}

bool IsContainerType(TConvertToFrameType t)
{
    return t == cftForm || t == cftFrame || t == cftChildren;
}

bool HasLines(const std::unique_ptr<TStringList>& list)
{
    return list && list->Count() > 0;
}

// Loads the Value of the storage row (IntfDesigner, Key) into List; false when there is no such row.
bool LoadHeader(TDataSet* DS, const QString& key, TStrings* List)
{
    if (!DS->Locate(QStringLiteral("Section;Key"), {QStringLiteral("IntfDesigner"), key})) return false;
    List->SetText(DS->FieldByName(QStringLiteral("Value"))->AsString());
    return true;
}

struct TSizeValues
{
    QString Width;
    QString Height;
};

// The first values of the source type's size properties among Src's lines 1 .. Last - 1; the index of
// the first nested object line, -1 when there is none.
int ScanContainer(TStrings* Src, int Last, TConvertToFrameType SrcType, bool Remember, TSizeValues& Sizes)
{
    QString wName, hName;
    const bool named = Remember && GetSizeParamNames(SrcType, wName, hName);
    for (int i = 1; i < Last; ++i) {
        TDfmLineInfo info;
        SplitDFMLine(Src->Get(i), info);
        if (info.Info.typ == dfmObject) return i;
        if (!named || info.Info.typ != dfmProperty) continue;
        if (Sizes.Width.isEmpty() && info.Info.PropName() == wName) Sizes.Width = info.Info.PropValue();
        else if (Sizes.Height.isEmpty() && info.Info.PropName() == hName) Sizes.Height = info.Info.PropValue();
    }
    return -1;
}

// Puts the remembered sizes into the header lines of Dst above Ins; the sizes not found there are added
// before the header's last line, indented like the last header line examined. Returns the new Ins.
int PlaceSizes(TStrings* Dst, int Ins, TConvertToFrameType Target, const TSizeValues& Sizes)
{
    QString wName, hName;
    if (!GetSizeParamNames(Target, wName, hName)) return Ins;
    bool wPending = !Sizes.Width.isEmpty();
    bool hPending = !Sizes.Height.isEmpty();
    int examined = 1;
    for (int i = 1; i < Ins && (wPending || hPending); ++i) {
        examined = i;
        TDfmLineInfo info;
        SplitDFMLine(Dst->Get(i), info);
        if (info.Info.typ != dfmProperty) continue;
        const QString& wanted = wPending ? wName : hName;
        if (info.Info.PropName() != wanted) continue;
        Dst->Put(i, info.Prefix + wanted + QStringLiteral(" = ") + (wPending ? Sizes.Width : Sizes.Height));
        (wPending ? wPending : hPending) = false;
    }
    const QString indent = GetPrefixStr(Dst->Get(examined));
    if (wPending) Dst->Insert(Dst->Count() - 1, indent + wName + QStringLiteral(" = ") + Sizes.Width);
    if (hPending) Dst->Insert(Dst->Count() - 1, indent + hName + QStringLiteral(" = ") + Sizes.Height);
    return Dst->Count() - 1;
}

// Src's lines First .. Last inserted at Ins, re-indented so that the first lands on level 1.
void InsertReindented(TStrings* Src, int First, int Last, TStrings* Dst, int Ins)
{
    const int cut = 2 * GetLevelValue(Src->Get(First));
    for (int i = First; i <= Last; ++i) Dst->Insert(Ins++, QStringLiteral("  ") + Src->Get(i).mid(cut));
}

// A new container of the class, freed again when reading the text into it fails.
TWinControl* CreateAndRead(TClass cls, QObject* Owner, TStrings* List)
{
    std::unique_ptr<QObject> obj(CreateComponent(cls, Owner));
    ReadComponentFromList(obj.get(), List);
    auto* win = qobject_cast<TWinControl*>(obj.get());
    if (!win) return nullptr;
    obj.release();
    return win;
}

} // namespace uAdvProcs_Frames_impl

// ================================================================ hooks

TSaveVarByKeyFunc GetSetSaveVarByKeyFunc(const TSaveVarByKeyFunc& Func)
{
    auto& st = uAdvProcs_Frames_impl::State();
    if (Func) st.SaveVarByKeyFunc = Func;
    return st.SaveVarByKeyFunc;
}

void ClearSaveVarByKeyFunc()
{
    uAdvProcs_Frames_impl::State().SaveVarByKeyFunc = nullptr;
}

void SetUseOwnerAsParent(bool Value)
{
    uAdvProcs_Frames_impl::State().UseOwnerAsParent = Value;
}

void SetStdFrameTypes(TConvertToFrameType ReadType, TConvertToFrameType WriteType)
{
    auto& st = uAdvProcs_Frames_impl::State();
    st.ReadFrameType = ReadType;
    st.WriteFrameType = WriteType;
}

void SetStdFrameClasses(TClass FrameClass, TClass FormClass)
{
    auto& st = uAdvProcs_Frames_impl::State();
    st.StdFrameClass = FrameClass;
    st.StdFormClass = FormClass;
}

void SetReadCompFunc(const TReadCompFunc& Func)
{
    uAdvProcs_Frames_impl::State().ReadCompFunc = Func;
}

void SetWriteCompFunc(const TWriteCompFunc& Func)
{
    uAdvProcs_Frames_impl::State().WriteCompFunc = Func;
}

TReadCompFunc GetReadCompFunc()
{
    return uAdvProcs_Frames_impl::State().ReadCompFunc;
}

TWriteCompFunc GetWriteCompFunc()
{
    return uAdvProcs_Frames_impl::State().WriteCompFunc;
}

void SetStdReadWriteCompFuncs()
{
    using namespace uAdvProcs_Frames_impl;
    auto& st = State();
    st.ReadCompFunc = nullptr;
    st.WriteCompFunc = nullptr;
    const auto fail = [](const char* what) {
        throw Exception(QStringLiteral("SetStdReadWriteCompFuncs: ") + QLatin1String(what));
    };
    if (IsContainerType(st.ReadFrameType)) {
        st.ReadCompFunc = &ReadFrameFromList;
        if (st.ReadFrameType != cftChildren && !HasLines(st.FrameHeader))
            fail("FrameHeader or FrameClass not found or empty");
        if (st.ReadFrameType == cftFrame && !st.StdFrameClass)
            fail("StdFrameClass is not assigned for reading");
        if (st.ReadFrameType == cftForm && !st.StdFormClass) fail("StdFormClass is not assigned for reading");
    }
    if (IsContainerType(st.WriteFrameType)) {
        st.WriteCompFunc = &WriteFrameToList;
        if (st.WriteFrameType == cftFrame && !st.StdFrameClass)
            fail("StdFrameClass is not assigned for writing");
        if (st.WriteFrameType == cftForm && !st.StdFormClass) fail("StdFormClass is not assigned for writing");
    }
}

// ================================================================ headers

int SetFrameHeaders(TDataSet* DS)
{
    using namespace uAdvProcs_Frames_impl;
    auto& st = State();
    st.CreateLists();
    if (!DS) return 0;
    // The result tells what this table supplied; a header it lacks stays as loaded before.
    const bool form = LoadHeader(DS, QStringLiteral("FormHeader"), st.FormHeader.get()) && HasLines(st.FormHeader);
    const bool frame =
        LoadHeader(DS, QStringLiteral("FrameHeader"), st.FrameHeader.get()) && HasLines(st.FrameHeader);
    return (form ? 1 : 0) + (frame ? 2 : 0);
}

int SetFrameHeadersWithFDCon(TFDConnection* Con, const QString& TableName)
{
    if (!Con || !Con->Connected() || uAdvProcsPrivate::SchemaObject(Con, TableName).isEmpty()) return -1;
    std::unique_ptr<TDataSet> ds;
    GetSelectDataSet(Con, TableName, ds);
    return SetFrameHeaders(ds.get());
}

// ================================================================ conversion

TConvertToFrameType GetConvertType(const QString& Text, bool AsLine)
{
    using enum TConvertToFrameType;
    QString cls = Text.trimmed();
    if (AsLine) {
        TDfmLineInfo info;
        SplitDFMLine(Text, info);
        if (info.Info.typ != dfmObject) return cftNone;
        cls = info.Info.ObjType().trimmed();
    }
    if (cls.compare(QLatin1String("TDesignForm"), Qt::CaseInsensitive) == 0) return cftForm;
    if (cls.compare(QLatin1String("TDesignFrame"), Qt::CaseInsensitive) == 0) return cftFrame;
    return AsLine ? cftObject : cftNone;
}

bool GetSizeParamNames(TConvertToFrameType FrameType, QString& WidthName, QString& HeightName)
{
    switch (FrameType) {
    case TConvertToFrameType::cftForm:
        WidthName = QStringLiteral("ClientWidth");
        HeightName = QStringLiteral("ClientHeight");
        return true;
    case TConvertToFrameType::cftFrame:
        WidthName = QStringLiteral("Width");
        HeightName = QStringLiteral("Height");
        return true;
    default:
        WidthName.clear();
        HeightName.clear();
        return false;
    }
}

TConvertToFrameType ConvertToFrame(TStrings* Src, TStrings* Dst, TStrings* Init, TStrings** Result,
                                   TConvertToFrameType FrameType)
{
    using namespace uAdvProcs_Frames_impl;
    if (Result) *Result = nullptr;
    TConvertToFrameType srcType = cftNone;
    if (Dst) Dst->Clear();
    if (!Src || !Dst || Src->Count() < 2) return srcType;
    if (FrameType == cftNone)
        FrameType = Init && Init->Count() > 1 ? GetConvertType(Init->Get(0), true) : cftChildren;
    if (FrameType == cftNone) return srcType;
    srcType = GetConvertType(Src->Get(0), true);
    if (srcType == FrameType) {
        if (Result) *Result = Src;
        else Dst->Assign(*Src);
        return srcType;
    }
    const bool children = FrameType == cftChildren;
    if (!children && Init) Dst->Assign(*Init);

    TSizeValues sizes;
    int first = 0;
    int last = Src->Count() - 1;
    if (srcType != cftObject) {
        first = ScanContainer(Src, last, srcType, !children, sizes);
        --last; // the container's own "end"
    }
    if (first >= 0 && first <= last) {
        int ins = children ? 0 : std::max(0, Dst->Count() - 1);
        if ((!sizes.Width.isEmpty() || !sizes.Height.isEmpty()) && ins > 1 && !children)
            ins = PlaceSizes(Dst, ins, FrameType, sizes);
        InsertReindented(Src, first, last, Dst, ins);
    }
    if (Result) *Result = Dst;
    return srcType;
}

TStrings* AdvConvertToFrame(TStrings* Src, TStrings* Dst, TConvertToFrameType FrameType)
{
    using namespace uAdvProcs_Frames_impl;
    auto& st = State();
    st.CreateLists();
    TStrings* header = FrameType == cftForm ? st.FormHeader.get()
                       : FrameType == cftFrame ? st.FrameHeader.get()
                                               : nullptr;
    TStrings* dest = Dst ? Dst : st.TmpList.get();
    TStrings* result = nullptr;
    ConvertToFrame(Src, dest, header, &result, FrameType);
    if (!result) return nullptr;
    if (!Dst && result != Src) {
        Src->Assign(*result);
        return Src;
    }
    return result;
}

// ================================================================ reading and writing

TWinControl* AdvReadFrame(QObject* Owner, TWinControl* AParent, TStrings* List, TStrings* Items)
{
    using namespace uAdvProcs_Frames_impl;
    auto& st = State();
    switch (st.ReadFrameType) {
    case cftForm: {
        if (!st.StdFormClass) return nullptr;
        if (st.UseOwnerAsParent && AParent && InheritsFrom(AParent, st.StdFormClass)) {
            ReadComponentFromList(AParent, List);
            return AParent;
        }
        return CreateAndRead(st.StdFormClass, Owner, List);
    }
    case cftFrame: {
        if (!st.StdFrameClass) return nullptr;
        TWinControl* frame = CreateAndRead(st.StdFrameClass, Owner, List);
        if (frame) frame->SetParent(AParent);
        return frame;
    }
    case cftChildren: {
        if (!st.StdFormClass || !Items) return nullptr;
        Items->Clear();
        std::unique_ptr<QObject> form(CreateComponent(st.StdFormClass, Owner));
        auto* win = qobject_cast<TWinControl*>(form.get());
        if (!win || PurePasteLines(win, win, List, Items, false) < 1) return nullptr;
        ReadComponentFromList(win, Items);
        form.release();
        return win;
    }
    default:
        return nullptr;
    }
}

int ReadFrameFromList(QObject* Owner, TWinControl* AParent, TStrings* List)
{
    using namespace uAdvProcs_Frames_impl;
    auto& st = State();
    st.CreateLists();
    TStrings* converted = AdvConvertToFrame(List, st.TmpList.get(), st.ReadFrameType);
    if (!converted) return -1;
    TStringList pasted; // kept apart from the converted text
    TWinControl* container = AdvReadFrame(Owner, AParent, converted, &pasted);
    if (!container) return -1;
    container->SetName(QString());
    container->SetName(TVclUtils::GetValidComponentName(
        Owner, QString::fromLatin1(container->metaObject()->className()), QString()));
    return container->ControlCount();
}

int WriteFrameToList(QObject* Component, TStrings* List, TStrings* Tmp)
{
    if (!Component || !List) return -1;
    TStringList local;
    TStrings* work = Tmp ? Tmp : &local;
    if (qobject_cast<TForm*>(Component))
        WriteComponentByForm(Component, List, Component, true, false);
    else
        WriteComponentToList(Component, List, false);
    TStrings* converted = AdvConvertToFrame(List, work, uAdvProcs_Frames_impl::State().WriteFrameType);
    if (!converted) return -1;
    if (converted == work) List->Assign(*work);
    return List->Count();
}
