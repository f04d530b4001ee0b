/*
 * Turns the current indexes of the server components into one line number of the image key list,
 * loads the picture that line names and applies the property assignments after its bar. A server's
 * change enters through NotifyServerOrClient, runs through RefreshImage, JoinServerIndex and
 * SetImageIndex, and ends in UpdateImage. fActive gates this path and starts false, so no index is
 * computed until dotEnable arrives. Keys held as text are bound to components by dotReload, which
 * needs the owner given by dotSetOwner first. Bound objects sit beside their lines, and fGuards
 * tells whether they are still alive.
 */
#include "uRegImgList.h"

#include "CanvasPainter.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "SysUtils.h"
#include "TObject.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uBaseTypes.h"
#include "uDesignTypes.h"
#include "uPropUtils.h"
#include "uRegCommon.h"
#include "uRegImage.h"

#include <QBuffer>
#include <QScopedValueRollback>

#include <cmath>

namespace uRegImgList_impl {

// Splits a key line at its first "|" into the image key and the property string, both trimmed.
void SplitKeyLine(const QString& Line, QString& Key, QString& Props)
{
    const qsizetype p = Line.indexOf(u'|');
    Key = (p < 0 ? Line : Line.left(p)).trimmed();
    // A line without a bar is all key and leaves Props empty.
    Props = p < 0 ? QString() : Line.mid(p + 1).trimmed();
}

// The position of the highest set bit, counted from 1: the width of a field that holds 0 … Count - 1.
int FieldWidth(int Count)
{
    // A Count of 0 or 1 gives width 0, which JoinServerIndex rejects.
    int w = 0;
    for (unsigned v = unsigned(std::max(Count, 0)) >> 1; v != 0; v >>= 1)
        ++w;
    return w;
}

QObject* LinkedObject(QObject* Owner, const QString& LinkID)
{
    auto* holder = qobject_cast<ICompListHolder*>(Owner);
    QObject* comp = nullptr;
    // A hash of 0 stands for no link and is never looked up; an owner that is no ICompListHolder
    // resolves nothing either.
    const int hash = LinkTextToInt(LinkID.trimmed());
    if (holder && hash != 0 && holder->GetCompByHash(hash, comp)) return comp;
    return nullptr;
}

} // namespace uRegImgList_impl

TRegImgList::TRegImgList(QObject* AOwner)
    : TRegImagePanel(AOwner), fPainter(std::make_unique<TCanvasPainter>()),
      fImageKeys(std::make_unique<TStringList>()), fCompKeys(std::make_unique<TStringList>()),
      fCtrlKeys(std::make_unique<TStringList>())
{
    SetBevelOuter(bvNone);
    SetShowCaption(false);
}

TRegImgList::~TRegImgList()
{
    // Cleared first, so that a refresh coming back while the servers are being detached does
    // nothing. Option 0 then takes this panel off each live server's client list, before its
    // address becomes invalid.
    fActive = false;
    for (int i = 0; i < fCompKeys->Count(); ++i)
        if (QObject* server = LineObject(fCompKeys.get(), i)) NotifyServerOrClient(server, 0);
}

TStrings* TRegImgList::ImageKeys() const
{
    return fImageKeys.get();
}

TStrings* TRegImgList::CompKeys() const
{
    return fCompKeys.get();
}

TStrings* TRegImgList::CtrlKeys() const
{
    return fCtrlKeys.get();
}

int TRegImgList::JoinServerIndex()
{
    using namespace uRegImgList_impl;
    // -1 names no line at all, while the 0 returned for an empty CompKeys lets a panel without
    // selectors show its first line.
    if (!fActive) return -1;
    const int lines = fCompKeys->Count();
    if (lines == 0) return 0;
    // The exception leaves the picture as it was when it comes through a guarded refresh;
    // CurImageKey and dotGetIndex pass it on to their caller.
    const auto current = [](IListable* list) {
        const int index = list->GetCurIndex();
        if (index < 0) throw Exception(QStringLiteral("TRegImgList.JoinServerIndex: Bad CurIndex Value"));
        return index;
    };
    // A single selector needs no bit field, so its index is used as it is and its item count is
    // not asked for.
    if (lines == 1) {
        auto* list = qobject_cast<IListable*>(LineObject(fCompKeys.get(), 0));
        return list ? current(list) : 0;
    }
    // The first line takes the lowest bits: with item counts 4 and 2 the widths are 2 and 1, and
    // indexes 3 and 1 give 3 | (1 << 2) = 7. Reordering CompKeys therefore changes which image
    // line a combination means.
    int result = 0, pos = 0;
    for (int i = 0; i < lines; ++i) {
        auto* list = qobject_cast<IListable*>(LineObject(fCompKeys.get(), i));
        // A line whose component is gone or not listable takes no bits, so the fields after it
        // move down.
        if (!list) continue;
        const int index = current(list);
        const int width = FieldWidth(list->GetItemCount());
        // A field must hold at least one bit, and all fields must fit in the index's 31 value bits.
        if (width < 1 || pos + width > 31)
            throw Exception(QStringLiteral("TRegImgList.JoinServerIndex: Bad MaxBit Value"));
        result |= (index & ((1 << width) - 1)) << pos;
        pos += width;
    }
    return result;
}

void TRegImgList::RefreshImage()
{
    if (!fActive) return;
    SetImageIndex(JoinServerIndex());
    // Needed because SetImageIndex returns early when the index is unchanged.
    update();
}

void TRegImgList::SetImageIndex(int Value)
{
    // An unchanged index does not reload, so after an edit of the current line UpdateImage must be
    // called directly.
    if (!fActive || Value == fImageIndex) return;
    // Pads the list with empty lines so that SetImageKey and StreamProc have a line to write to;
    // index 5 on an empty list adds six lines, -1 adds none.
    while (fImageKeys->Count() < Value + 1)
        fImageKeys->Add(QString());
    fImageIndex = Value;
    UpdateImage();
}

void TRegImgList::UpdateImage()
{
    if (fImageIndex < 0 || fImageIndex >= fImageKeys->Count()) {
        SetTargetStr(QString());
        return;
    }
    QString key, props;
    uRegImgList_impl::SplitKeyLine(fImageKeys->Strings(fImageIndex), key, props);
    // The picture goes first because LoadChart may set the painter's zoom, by which SetCtrlProp
    // scales coordinates. The result is ignored, so the properties are applied even when no
    // picture is found.
    LoadChartOrImage(key);
    SetCtrlKeyStr(props);
}

void TRegImgList::ClearImageList()
{
    if (!fActive) return;
    // Lines are blanked rather than deleted, so the list keeps its count and the indexes keep
    // their meaning.
    for (int i = 0; i < fImageKeys->Count(); ++i)
        fImageKeys->Put(i, QString());
    SetImageIndex(-1);
}

void TRegImgList::ClearPicture()
{
    TRegImagePanel::ClearPicture();
    // With the index back at -1, the next refresh passes the equality test in SetImageIndex and
    // loads again even if the selection is the same.
    fImageIndex = -1;
}

void TRegImgList::SetTargetStr(const QString& Value)
{
    if (Value == fTargetStr) return;
    // Remembered even when nothing loads, so the same key is not tried again until a different
    // value has been set.
    fTargetStr = Value;
    if (Value.isEmpty() || !LoadChartOrImage(Value)) ClearPicture();
}

bool TRegImgList::LoadChartOrImage(const QString& Key)
{
    if (uRegImage_impl::PageScaleFactor() >= 0.5 && LoadChart(Key, QSize())) return true;
    return LoadImage(Key);
}

bool TRegImgList::LoadChart(const QString& Key, const QSize&)
{
    TStringList lines;
    TChartDataRec rec;
    rec.ImageKey = Key;
    // The answer arrives in this local list, so the request has to be completed before
    // InvokeEditIntfEvent returns. Request 405 serves both reading and saving, told apart by
    // DoRead, and a Res of 0 or less means there is no drawing.
    rec.List = &lines;
    rec.DoRead = true;
    TRequestRec<TChartDataRec> request(rec);
    InvokeEditIntfEvent(&request, 405);
    if (rec.Res <= 0) return false;
    if (!fPainter->LoadFromLines(lines.ToStringList())) return false;
    fPainter->SetBackgroundColor(ColorToQColor(GetColorValueDef(Parent(), Color())));
    QSize size;
    // During ChangeScale the drawing fills the panel at the zoom already set there. Otherwise the
    // page scale is the zoom, and the size from the answer wins over the painter's own unless it
    // is empty.
    if (fUseNativeSize) {
        size = QSize(Width(), Height());
    } else {
        fPainter->SetZoom(uRegImage_impl::PageScaleFactor());
        size = rec.ImageSize.isEmpty() ? fPainter->ImageSize() : rec.ImageSize;
    }
    fPainter->PaintTo(fImageBmp, size, fUseNativeSize);
    SetGraphic(fImageBmp);
    SetImageKey(Key);
    return true;
}

int TRegImgList::SaveChart(TStrings* List, const QString& Key, const QSize& Size)
{
    // Refuses anything that is not at least two lines starting with the opening of a drawing; 0
    // means that nothing was stored.
    if (!List || List->Count() < 2 || !uRegImage_impl::OpensDrawing(List->Get(0))) return 0;
    // An empty key means the line of the current selection, which CurImageKey works out anew.
    const QString key = Key.isEmpty() ? CurImageKey() : Key;
    if (key.isEmpty()) return 0;
    TChartDataRec rec;
    rec.ImageKey = key;
    rec.List = List;
    rec.ImageSize = Size.isValid() ? Size : QSize(0, 0);
    rec.DoRead = false;
    TRequestRec<TChartDataRec> request(rec);
    InvokeEditIntfEvent(&request, 405);
    return rec.Res;
}

bool TRegImgList::LoadImage(const QString& Key)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    if (!LoadImageToStream(&stream, Key) || stream.size() == 0) return false;
    // The buffer has just been written, so it is rewound before it is read as a picture. The flags
    // 0 lack the bits StreamProc asks for, so a stored image is not stored again on loading.
    stream.seek(0);
    if (!LoadPicture(&stream, 0) || Graphic().isNull()) return false;
    SetImageKey(Key);
    return true;
}

QString TRegImgList::CurImageKey()
{
    // Moves fImageIndex to the current selection without loading its picture. While the panel is
    // inactive this is -1, and the key comes back empty.
    fImageIndex = JoinServerIndex();
    return ExtractImageKey();
}

QString TRegImgList::ExtractImageKey() const
{
    if (fImageIndex < 0 || fImageIndex >= fImageKeys->Count()) return {};
    QString key, props;
    uRegImgList_impl::SplitKeyLine(fImageKeys->Strings(fImageIndex), key, props);
    return key;
}

int TRegImgList::SetImageKey(const QString& Key)
{
    if (fImageIndex < 0) fImageIndex = JoinServerIndex();
    // An empty list gets its first line whatever the index is; with a list that has lines, an
    // index outside it changes nothing.
    if (fImageKeys->Count() == 0) {
        fImageKeys->Add(Key);
    } else if (fImageIndex >= 0 && fImageIndex < fImageKeys->Count()) {
        const QString line = fImageKeys->Strings(fImageIndex);
        const qsizetype p = line.indexOf(u'|');
        // line.mid(p) starts at the bar, so the properties survive: "old|0.Left=10" with the key
        // "new" becomes "new|0.Left=10".
        fImageKeys->Put(fImageIndex, p < 0 ? Key : Key + line.mid(p));
    }
    return fImageIndex;
}

void TRegImgList::StreamProc(QIODevice* Stream, int Flags)
{
    if ((Flags & spLoad) == 0 || (Flags & spAfter) == 0 || (Flags & 32) == 0 || !Stream) return;
    QString key = CurImageKey();
    // A picture without a key gets a new one, written to the current line so that the stored image
    // can be found again.
    if (key.isEmpty()) {
        key = NewLinkID();
        if (fImageIndex >= 0 && fImageIndex < fImageKeys->Count()) fImageKeys->Put(fImageIndex, key);
    }
    // The stream is saved whole from its start, wherever its position stands now.
    Stream->seek(0);
    SaveImageByStream(Stream, key);
}

void TRegImgList::SetCompKeys(TStrings* List)
{
    // The old servers are detached before Clear, because they are found only through the lines.
    for (int i = 0; i < fCompKeys->Count(); ++i)
        if (QObject* server = LineObject(fCompKeys.get(), i)) NotifyServerOrClient(server, 0);
    fCompKeys->Clear();
    if (!List) return;
    for (int i = 0; i < List->Count(); ++i) {
        QObject* obj = List->QObjects(i);
        // Lines whose object is no data server are dropped, so an index here can differ from the
        // one in List.
        if (!qobject_cast<IRegDataServer*>(obj)) continue;
        PutLineObject(fCompKeys.get(), fCompKeys->Add(List->Strings(i)), obj);
        NotifyServerOrClient(obj, 1);
    }
}

void TRegImgList::SetCtrlKeys(TStrings* List)
{
    // A null list is ignored here, whereas SetCompKeys takes it as a request to empty its list.
    if (!List) return;
    fCtrlKeys->Assign(*List);
    // Each object goes through PutLineObject again because that enters it in fGuards; without the
    // entry LineObject would report it as gone.
    for (int i = 0; i < fCtrlKeys->Count(); ++i)
        PutLineObject(fCtrlKeys.get(), i, List->QObjects(i));
}

void TRegImgList::SetImageKeys(TStrings* List)
{
    if (List) fImageKeys->Assign(*List);
}

void TRegImgList::SetCompKeysWithOption(TStrings* List, int Option)
{
    if (Option == 0)
        SetCompKeys(List);
    else if (Option == 1)
        SetCtrlKeys(List);
}

QObject* TRegImgList::LineObject(TStrings* List, int Index) const
{
    // The stored pointer may dangle, so it serves only as a hash key until its guard has confirmed
    // it.
    QObject* obj = List->QObjects(Index);
    if (!obj) return nullptr;
    // Lines may carry components given from outside (form text, a caller's list): only live ones count.
    const auto it = fGuards.find(obj);
    return it != fGuards.end() && !it->isNull() ? obj : nullptr;
}

void TRegImgList::PutLineObject(TStrings* List, int Index, QObject* Obj)
{
    List->SetQObject(Index, Obj);
    // insert replaces an entry with the same address, so a new object placed where a destroyed one
    // lay gets a fresh guard.
    if (Obj) fGuards.insert(Obj, QPointer<QObject>(Obj));
}

void TRegImgList::ResolveKeys()
{
    using namespace uRegImgList_impl;
    for (int i = 0; i < fCompKeys->Count(); ++i) {
        QObject* obj = LinkedObject(fCompOwner.data(), fCompKeys->Strings(i));
        // A key that resolves to nothing stores null, which takes the former object off the line.
        PutLineObject(fCompKeys.get(), i, obj);
        if (qobject_cast<IRegDataServer*>(obj)) NotifyServerOrClient(obj, 1);
    }
    for (int i = 0; i < fCtrlKeys->Count(); ++i)
        PutLineObject(fCtrlKeys.get(), i, LinkedObject(fCompOwner.data(), fCtrlKeys->Strings(i)));
}

void TRegImgList::RemoveComp(QObject* Component)
{
    if (!Component) return;
    for (int i = 0; i < fCompKeys->Count(); ++i)
        if (LineObject(fCompKeys.get(), i) == Component) {
            fActive = false;
            fCompKeys->Delete(i);
            fActive = true;
            // Only the first line holding the component goes, and leaving here keeps the loop from
            // running on shifted indexes.
            return;
        }
}

int TRegImgList::GetServerLink()
{
    return LinkTextToInt(fDataSenderID);
}

void TRegImgList::NotifyServerOrClient(QObject* Component, int Option)
{
    auto* server = qobject_cast<IRegDataServer*>(Component);
    switch (Option) {
    case 0:
        if (server) server->RemoveDataClient(this);
        // The recorded sender is forgotten only if it is the component that leaves; the detaching
        // of another server does not touch it.
        if (Component == fDataSender.data()) {
            fDataSender = nullptr;
            fDataSenderID.clear();
        }
        break;
    case 1:
        if (!server) return;
        // Every attachment overwrites the sender, so with several servers GetServerComp and
        // GetServerLink report the one attached last.
        fDataSender = Component;
        fDataSenderID = GetLinkIDValue(Component, false, true);
        server->AddDataClient(this);
        break;
    case 2:
        // A server's change comes from its own handler: a selector in a bad state is reported there
        // and the picture stays as it was.
        Guarded([this] { RefreshImage(); });
        break;
    default:
        break;
    }
}

void TRegImgList::NotifyDataServers(int Option)
{
    for (int i = 0; i < fCompKeys->Count(); ++i)
        if (QObject* server = LineObject(fCompKeys.get(), i)) NotifyServerOrClient(server, Option);
    // Option 0 detaches, and this is not announced as a change.
    if (Option != 0) InvokeDefChangeEvent(this);
}

TControl* TRegImgList::SplitPropStr(const QString& PropStr, QString& PropName, QString& PropValue)
{
    // Only the first dot and the first equals sign after it divide, so a value may hold both:
    // "1.Caption=a.b=c" gives index 1, name "Caption" and value "a.b=c". Name and value are filled
    // in even when no control is returned.
    const qsizetype dot = PropStr.indexOf(u'.');
    const QString indexText = (dot < 0 ? PropStr : PropStr.left(dot)).trimmed();
    const QString rest = dot < 0 ? QString() : PropStr.mid(dot + 1);
    const qsizetype eq = rest.indexOf(u'=');
    PropName = (eq < 0 ? rest : rest.left(eq)).trimmed();
    PropValue = eq < 0 ? QString() : rest.mid(eq + 1).trimmed();
    const int index = StrToInt(indexText);
    if (index < 0 || index >= fCtrlKeys->Count()) return nullptr;
    return qobject_cast<TControl*>(LineObject(fCtrlKeys.get(), index));
}

void TRegImgList::SetCtrlProp(const QString& PropStr)
{
    QString name, value;
    TControl* ctl = SplitPropStr(PropStr, name, value);
    if (!ctl || name.isEmpty()) return;
    bool isInt = false;
    const int number = value.toInt(&isInt);
    // Coordinates are written for zoom 1 and follow the drawing's scale: 10 at zoom 0.5 is set as
    // 5. Other integers are passed on unscaled.
    if (isInt && IsCoordName(name)) {
        SetObjPropInt(ctl, name, int(std::nearbyint(number * fPainter->Zoom())));
        return;
    }
    if (isInt)
        SetObjPropInt(ctl, name, number);
    else
        SetObjPropString(ctl, name, value);
}

void TRegImgList::SetCtrlKeyStr(const QString& Value)
{
    // Semicolons always separate, so a value cannot contain one. Blank items are skipped because
    // their empty index would raise the conversion error.
    for (const QString& item : Value.split(u';', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty()) SetCtrlProp(item);
}

QString TRegImgList::JoinPropStr(int Index, const QString& PropName, const QString& Value)
{
    // Name and value are filled in by one arg call, so a "%3" inside the name is not taken for a
    // placeholder.
    return QStringLiteral("%1.%2=%3").arg(Index).arg(PropName, Value);
}

QString TRegImgList::JoinPropList(TStrings* List)
{
    if (!List) return {};
    QString joined;
    for (int i = 0; i < List->Count(); ++i) {
        const QString line = List->Strings(i);
        const qsizetype dot = line.indexOf(u'.');
        const QString key = (dot < 0 ? line : line.left(dot)).trimmed();
        const QString rest = dot < 0 ? QString() : line.mid(dot + 1);
        const qsizetype eq = rest.indexOf(u'=');
        const QString name = (eq < 0 ? rest : rest.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : rest.mid(eq + 1).trimmed();
        int index = fCtrlKeys->IndexOf(key);
        // An unknown control key is added to CtrlKeys as a side effect. Its line has no object, so
        // assignments to it are skipped until ResolveKeys finds the component. With the keys A and
        // B, "B.Left=10" becomes "1.Left=10", and a line for C would get index 2.
        if (index < 0) index = fCtrlKeys->Add(key);
        joined += JoinPropStr(index, name, value) + u';';
    }
    if (joined.endsWith(u';')) joined.chop(1);
    return ReOrderPropItems(joined, u';');
}

void TRegImgList::AcceptPropText(TStrings* List, const QString& PropText)
{
    TStringUtils::LoadListFromString(List, PropText, u';');
}

void TRegImgList::GetSetData(TOptionKeyRec& Rec, bool DoRead)
{
    using namespace uRegImgList_impl;
    const auto part = [&](const QString& line) {
        QString key, props;
        SplitKeyLine(line, key, props);
        return Rec.Option == 0 ? key : Rec.Option == 1 ? props : line;
    };
    // Key -2 transfers a whole list through Rec.Obj, -1 means the line of the current selection,
    // and 0 or more names a line.
    if (Rec.Key == -2) {
        auto* list = dynamic_cast<TStrings*>(Rec.Obj);
        if (!list) return;
        if (Rec.Option <= 2) {
            if (DoRead)
                for (int i = 0; i < fImageKeys->Count(); ++i)
                    list->Add(part(fImageKeys->Strings(i)));
            else
                fImageKeys->Assign(*list);
            return;
        }
        TStringList* own = Rec.Option == 3 ? fCompKeys.get() : fCtrlKeys.get();
        if (DoRead) {
            list->Assign(*own);
            return;
        }
        own->Assign(*list);
        // Assigned objects still need their guards, as in SetCtrlKeys.
        for (int i = 0; i < own->Count(); ++i)
            PutLineObject(own, i, list->QObjects(i));
        return;
    }
    const int index = Rec.Key == -1 ? JoinServerIndex() : Rec.Key;
    // Written back so that a caller who passed -1 learns which line was meant.
    Rec.Key = index;
    const bool inKeys = index >= 0 && index < fImageKeys->Count();
    if (DoRead) {
        switch (Rec.Option) {
        case 0:
        case 1:
        case 2:
            Rec.Str = inKeys ? part(fImageKeys->Strings(index)) : QString();
            break;
        case 5:
            Rec.Str = fCtrlKeys->Text();
            break;
        default:
            break; // the objects of options 3 and 4 are components, which this record cannot carry
        }
        return;
    }
    // Handled before the range test, because option 5 concerns the whole CtrlKeys text and not one
    // image line.
    if (Rec.Option == 5) {
        fCtrlKeys->SetText(Rec.Str);
        return;
    }
    if (!inKeys || Rec.Option > 2) return;
    QString key, props;
    SplitKeyLine(fImageKeys->Strings(index), key, props);
    // Replacing one part keeps the other: on "a|0.Left=1", option 0 with "b" gives "b|0.Left=1",
    // and option 1 with "0.Left=2" gives "a|0.Left=2".
    if (Rec.Option == 0)
        fImageKeys->Put(index, props.isEmpty() ? Rec.Str : Rec.Str + u'|' + props);
    else if (Rec.Option == 1)
        fImageKeys->Put(index, key + u'|' + Rec.Str);
    else
        fImageKeys->Put(index, Rec.Str);
}

void TRegImgList::ChangeScale(int M, int D)
{
    if (M <= 0 || D <= 0) return;
    // While set, the flag makes LoadChart keep the zoom given below, such as 1.5 for 3 to 2,
    // instead of the page scale. The rollback restores it even if loading throws.
    const QScopedValueRollback<bool> native(fUseNativeSize, true);
    fPainter->SetZoom(double(M) / D);
    UpdateImage();
}

void TRegImgList::ExecDataOperation(void* Params, TDataOperType Oper)
{
    switch (Oper) {
    case dotDisable:
        fActive = false;
        break;
    case dotEnable:
        // Enabling loads nothing by itself; the picture follows with the next refresh.
        fActive = true;
        break;
    case dotRefresh:
        Guarded([this] { RefreshImage(); });
        break;
    case dotReload:
        ResolveKeys();
        break;
    case dotGetIndex:
        if (Params) *static_cast<int*>(Params) = JoinServerIndex();
        break;
    case dotGetCount:
        if (Params) *static_cast<int*>(Params) = fImageKeys->Count();
        break;
    case dotSetOwner:
        // Params must have been a QObject pointer when it was turned into void*, since a
        // static_cast from void* adjusts no address. The same holds for dtRemove.
        fCompOwner = static_cast<QObject*>(Params);
        break;
    case dtRemove:
        RemoveComp(static_cast<QObject*>(Params));
        break;
    case dotGetData:
        if (Params) GetSetData(*static_cast<TOptionKeyRec*>(Params), true);
        break;
    case dotSetData:
        if (Params) GetSetData(*static_cast<TOptionKeyRec*>(Params), false);
        break;
    }
}
