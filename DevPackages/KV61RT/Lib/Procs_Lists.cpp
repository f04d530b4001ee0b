#include "KV61RT/Lib/Procs.h"

#include "Classes.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TFileUtils.h"
#include "TMemUtils.h"
#include "TParseUtils.h"
#include "TStreamUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uPropUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaProperty>
#include <cstring>

namespace KV61RT {

namespace Procs_Lists_impl {

bool IsSectionLine(const QString& Line)
{
    return Line.startsWith(u'[') && Line.endsWith(u']');
}

int Crc16OfBytes(const QByteArray& Data)
{
    if (Data.isEmpty()) return -1;
    return TMemUtils::CRC16_Of_Data(ConstMemBlock(Data), int(Data.size()));
}

// A published property of our component layer, by exact name.
bool HasPublishedProperty(const QObject* Obj, const QString& Name)
{
    return Obj->metaObject()->indexOfProperty(Name.toLatin1().constData()) >= 0;
}

// The component the owner owns by that name (without regard to case); the owner's Qt children when
// it is no component of ours.
QObject* OwnedComponent(QObject* Owner, const QString& Name)
{
    if (const auto* owner = dynamic_cast<const TComponentBase*>(Owner)) return owner->FindComponent(Name);
    for (QObject* child : Owner->findChildren<QObject*>())
        if (child->objectName().compare(Name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

} // namespace Procs_Lists_impl

void ProcessListItems(TStrings* List, int Index, int Count, const QString& Prefix, bool Trim)
{
    TStringUtils::ProcessListItems(List, Index, Count, Prefix, Trim);
}

bool IsCommonPart(const TStrings* List, int N)
{
    return TStringUtils::IsCommonPart(List, N);
}

int MostCommonCharCount(const TStrings* List, int Start)
{
    return TStringUtils::MostCommonCharCount(List, Start);
}

std::intptr_t IntFromObjects(const TStrings* List, const QString& S, std::intptr_t Default)
{
    const int i = List ? List->IndexOf(S) : -1;
    return i < 0 ? Default : List->IntObjects(i);
}

void DeleteLastItems(TStrings* List, int N)
{
    if (!List) return;
    for (int i = 0; i < N && List->Count() > 0; ++i)
        List->Delete(List->Count() - 1);
}

void AddPrefixToListItems(TStrings* List, const QString& Prefix)
{
    if (!List) return;
    for (int i = 0; i < List->Count(); ++i)
        List->Put(i, Prefix + List->Get(i));
}

void ProcessObjProcWithList(const std::function<void(TStrings*)>& Proc)
{
    TStringList list;
    if (Proc) Proc(&list);
}

void ProcessObjProcWithList2(const std::function<void(TStrings*, TStrings*)>& Proc)
{
    TStringList list1, list2;
    if (Proc) Proc(&list1, &list2);
}

void ProcessProcWithStream(const std::function<void(QBuffer*)>& Proc)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    if (Proc) Proc(&stream);
}

void ProcessStringAsList(const QString& Text, int N, const TListDelegate& Delegate)
{
    TStringUtils::ProcessStringAsList(Text, N, Delegate);
}

void ProcessKeyProcWithList(const std::function<void(TStrings*, const QString&, const QString&)>& Proc,
                            const QString& Key, const QString& Value)
{
    TStringList list;
    if (Proc) Proc(&list, Key, Value);
}

void ProcessStrProcWithList(const std::function<void(TStrings*, const QString&)>& Proc, const QString& S)
{
    TStringList list;
    if (Proc) Proc(&list, S);
}

void ExecuteProcForObjType(int ObjType, const std::function<void(QObject*, TStrings*)>& Proc)
{
    if (!Proc) return;
    if (ObjType == 1) {
        TStringList list;
        Proc(nullptr, &list);
    } else if (ObjType == 2) {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        Proc(&stream, nullptr);
    }
}

QString GetDelimText(const TStrings* List, QChar Delim)
{
    return List ? List->ToStringList().join(Delim) : QString();
}

void SetDelimText(TStrings* List, const QString& Value, QChar Delim)
{
    if (!List) return;
    List->Clear();
    List->AddStrings(TParseUtils::ExtractTokens(Value, Delim));
}

void LoadStreamFromStr(QIODevice* Stream, const QString& S)
{
    TStreamUtils::LoadStreamFromStr(Stream, S);
}

QString SaveStreamToStr(QIODevice* Stream)
{
    return TStreamUtils::SaveStreamToStr(Stream);
}

void LoadSections(const TStrings* Lines, TStrings* Sections)
{
    if (!Lines || !Sections) return;
    Sections->Clear();
    for (int i = 0; i < Lines->Count(); ++i) {
        const QString line = Lines->Get(i).trimmed();
        if (line.startsWith(u';')) continue;
        const qsizetype open = line.indexOf(u'[');
        const qsizetype close = line.indexOf(u']', open + 1);
        if (open < 0 || close < 0) continue;
        Sections->AddIntObject(line.mid(open + 1, close - open - 1), i + 1);
    }
}

int SectionIndex(const QString& Name, const TStrings* Lines, bool Scan, bool IsSection, int Start)
{
    if (!Lines || Start < 0 || Start >= Lines->Count()) return -1;
    QString key = Name;
    if (IsSection && !Procs_Lists_impl::IsSectionLine(key)) key = u'[' + key + u']';
    if (!Scan) return Lines->IndexOf(key);
    for (int i = Start; i < Lines->Count(); ++i) {
        const QString line = Lines->Get(i).trimmed();
        if (IsSection ? line.compare(key, Qt::CaseInsensitive) == 0 : line.startsWith(key)) return i;
    }
    return -1;
}

namespace Procs_Lists_impl {

void CollectSectionValues(const TStrings* Lines, TStrings* Values, int First, bool Trim)
{
    for (int i = First; i >= 0 && i < Lines->Count(); ++i) {
        const QString line = Lines->Get(i);
        if (IsSectionLine(line.trimmed())) break;
        const QString value = Trim ? line.trimmed() : line;
        if (!value.trimmed().isEmpty()) Values->Add(value);
    }
}

} // namespace Procs_Lists_impl

void LoadSectionValues(const QString& Section, const TStrings* Lines, TStrings* Values, int LineIndex,
                       bool Trim)
{
    if (!Values) return;
    Values->Clear();
    if (!Lines) return;
    const int first = LineIndex >= 1 ? LineIndex : SectionIndex(Section, Lines, true, true, 0) + 1;
    if (first <= 0) return;
    Procs_Lists_impl::CollectSectionValues(Lines, Values, first, Trim);
}

void LoadSectionValuesByHelpList(const QString& Section, const TStrings* Lines, TStrings* Values,
                                 const TStrings* HelpList)
{
    if (!Values) return;
    Values->Clear();
    if (!Lines) return;
    int first = 1;
    if (HelpList) {
        const int i = HelpList->IndexOf(Section);
        first = i >= 0 ? int(HelpList->IntObjects(i)) : SectionIndex(Section, Lines, true, true, 0) + 1;
    }
    if (first <= 0) return;
    Procs_Lists_impl::CollectSectionValues(Lines, Values, first, false);
}

int GetStreamCRC16(QIODevice* Stream)
{
    if (!Stream) return -1;
    const qint64 at = Stream->pos();
    Stream->seek(0);
    const QByteArray all = Stream->readAll();
    Stream->seek(at);
    return Procs_Lists_impl::Crc16OfBytes(all);
}

int GetListCRC16(const TStrings* List)
{
    if (!List) return -1;
    return Procs_Lists_impl::Crc16OfBytes(List->ToStringList().join(QStringLiteral("\r\n")).toUtf8());
}

int ApplyObjectProperties(const TStrings* Lines, QObject* Owner)
{
    if (!Lines || !Owner) return 0;
    int applied = 0;
    for (int i = 0; i < Lines->Count(); ++i) {
        const QString line = Lines->Get(i).trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        QString name, value, component, property;
        SplitStrWithChar(line, u'=', name, value, true);
        SplitStrWithChar(name, u'.', component, property, true);
        if (component.isEmpty() || property.isEmpty() || value.isEmpty()) continue;
        QObject* target = Procs_Lists_impl::OwnedComponent(Owner, component);
        if (!target) {
            qWarning("ApplyObjectProperties: no component \"%s\"", qUtf8Printable(component));
            continue;
        }
        // Only published properties are reachable from stored text; a path into sub-objects is not.
        if (!Procs_Lists_impl::HasPublishedProperty(target, property) ||
            !SetObjPropValue(target, property, value, true, 13)) {
            qWarning("ApplyObjectProperties: no property \"%s\" of \"%s\"", qUtf8Printable(property),
                     qUtf8Printable(component));
            continue;
        }
        ++applied;
    }
    return applied;
}

QString SearchFileInPaths(const QString& FileName, const TStringDynArray& Paths)
{
    const QString name = QFileInfo(FileName).fileName();
    for (const QString& entry : Paths) {
        QString folder = entry;
        if (entry == QStringLiteral("$Prog"))
            folder = QCoreApplication::applicationDirPath();
        else if (entry == QStringLiteral("$Auto"))
            folder = QFileInfo(QDir::current().absoluteFilePath(FileName)).absolutePath();
        else if (entry.startsWith(u'$'))
            folder = entry.mid(1);
        if (folder.isEmpty()) continue;
        const QString full = QDir(folder).absoluteFilePath(name);
        if (QFileInfo(full).isFile()) return full;
    }
    return {};
}

QString ExpandFileNameEx(const QString& FileName, const TStringDynArray& Paths)
{
    // The development environment's common folder has no counterpart here.
    const QString found = SearchFileInPaths(FileName, {QStringLiteral("$Prog"), QStringLiteral("$Auto")});
    return found.isEmpty() ? SearchFileInPaths(FileName, Paths) : found;
}

qint64 GetFileDateSize(const QString& FileName, TDateTime& Time)
{
    return TFileUtils::GetFileDateSize(FileName, &Time);
}

QString GetFileSizeAndTimeStr(const QString& FileName)
{
    return TFileUtils::GetFileSizeAndTimeStr(FileName, u'|', QStringLiteral("bytes"));
}

TFileDateSizeRec GetFileDateSizeRec(const QString& FileName)
{
    TFileDateSizeRec r;
    TDateTime dt = 0;
    const qint64 size = TFileUtils::GetFileDateSize(FileName, &dt);
    if (size < 0) {
        std::memset(static_cast<void*>(&r.DT), 0xFF, sizeof r.DT); // every byte 0xFF marks a missing file
        return r;
    }
    r.DT = dt;
    r.Size = std::int32_t(size);
    return r;
}

TFileDateSizeRec GetFileDateSizeRecEx(const QString& FileName, QObject* Obj)
{
    TFileDateSizeRec r = GetFileDateSizeRec(FileName);
    auto* stream = qobject_cast<QBuffer*>(Obj);
    if (r.Size < 0 || !stream) return r;
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) return r;
    stream->close();
    stream->setData(f.readAll());
    stream->open(QIODevice::ReadWrite);
    r.CRC = GetStreamCRC16(stream);
    stream->close();
    stream->setData(QByteArray());
    return r;
}

TFileDateSizeRec GetFileDateSizeRecEx(const QString& FileName, TStrings* List)
{
    TFileDateSizeRec r = GetFileDateSizeRec(FileName);
    if (r.Size < 0 || !List) return r;
    List->LoadFromFile(FileName);
    r.CRC = GetListCRC16(List);
    List->Clear();
    return r;
}

TStringDynArray GetOnlyFileNames(const QString& Folder, const QString& Mask, bool NoExt)
{
    TStringDynArray names;
    const QDir dir(Folder);
    if (Folder.isEmpty() || !dir.exists()) return names;
    for (const QFileInfo& info : dir.entryInfoList({Mask}, QDir::Files, QDir::Name))
        names << (NoExt ? info.completeBaseName() : info.fileName());
    return names;
}

int CreateStringList(std::unique_ptr<TStrings>& List, const QString& FileName)
{
    List.reset();
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile()) return -1;
    auto list = std::make_unique<TStringList>();
    list->LoadFromFile(FileName);
    List = std::move(list);
    return List->Count();
}

} // namespace KV61RT
