/*
 * Loads the memory areas of a device map and serves byte ranges out of their images. Init reads
 * the rows, sorts the area starts and ends into two arrays, checks that both arrays pair up, and
 * only then loads the images, because that step finds areas by address. Lookups are binary
 * searches over the starts, and fIndexes turns a position there into an index into fClusters and
 * fStreams. Writes go to the dataset record first and to the cached image after it, so both agree
 * when the dataset raises.
 */
#include "uClusterList.h"

#include "Exception.h"
#include "TDataSet.h"

#include <QBuffer>
#include <algorithm>
#include <limits>

namespace {

const QString cName = QStringLiteral("Name");
const QString cAdres = QStringLiteral("Adres");
const QString cLength = QStringLiteral("Length");
const QString cEmulData = QStringLiteral("EmulData");

// lower_bound gives the first position not less than item, which is also where a missing item
// belongs. In {10, 20, 30}, 20 gives true and 1, 25 gives false and 2, and 40 gives false and 3,
// one past the end.
template <typename T> bool BinarySearch(const std::vector<T>& values, T item, int& index)
{
    const auto it = std::lower_bound(values.begin(), values.end(), item);
    index = int(it - values.begin());
    return it != values.end() && *it == item;
}

} // namespace

bool IsNotIncludedCluster(const QString& Name)
{
    static const QString cNotIncluded[] = {QStringLiteral("GlobalState"),
                                           QStringLiteral("MapLogs_eDateTime1"),
                                           QStringLiteral("MapRamPlatform_vIOBufurs_LCD_VD")};
    for (const QString& n : cNotIncluded)
        if (n.compare(Name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool QuickFindIntValue(const std::vector<int>& Values, int Item, int& Index)
{
    return BinarySearch(Values, Item, Index);
}

bool FindKeyPos(const std::vector<qint64>& FRecs, qint64 Key, int& Pos)
{
    return BinarySearch(FRecs, Key, Pos);
}

std::unique_ptr<QBuffer> LoadStream(TField* FBlob)
{
    // Without a field the result is still an open buffer, just empty.
    auto stream = std::make_unique<QBuffer>();
    stream->open(QIODevice::ReadWrite);
    if (FBlob) stream->write(FBlob->AsBytes());
    return stream;
}

void SaveStream(TField* FBlob, QIODevice* Stream)
{
    TDataSet* ds = FBlob->DataSet();
    // Edit stands outside the try: if it fails, there is no edit to cancel.
    ds->Edit();
    try {
        Stream->seek(0);
        FBlob->SetAsBytes(Stream->readAll());
    } catch (...) {
        ds->Cancel();
        throw;
    }
    ds->Post();
}

// ================================================================ TClusterList

TClusterList::TClusterList() = default;

TClusterList::~TClusterList()
{
    FreeStreams();
}

void TClusterList::FreeStreams()
{
    fStreams.clear();
}

void TClusterList::Init(TDataSet* MapDS)
{
    fClusters.clear();
    FreeStreams();
    fAddrBegs.clear();
    fAddrEnds.clear();
    fIndexes.clear();
    fMapDS = MapDS;
    // A closed dataset is opened here and left open, since later saves locate records in it.
    if (!fMapDS->Active()) fMapDS->Open();
    TField* name = fMapDS->FieldByName(cName);
    TField* adres = fMapDS->FieldByName(cAdres);
    TField* length = fMapDS->FieldByName(cLength);
    fMapDS->FieldByName(cEmulData);
    for (fMapDS->First(); !fMapDS->Eof(); fMapDS->Next())
        if (!IsNotIncludedCluster(name->AsString()))
            fClusters.push_back({name->AsString(), adres->AsInteger(), length->AsInteger()});
    SortAddresses();
    // An empty map gives 0 and a bad one -1, so this one test rejects both.
    if (CheckAddresses() < 1) throw Exception(QStringLiteral("TClusterList.Init: Error in CheckAddresses"));
    LoadStreams();
}

void TClusterList::SortAddresses()
{
    for (const TClusterRec& c : fClusters) {
        int p;
        // On a miss p is the insertion point, which keeps the array ascending and free of
        // duplicates.
        if (!QuickFindIntValue(fAddrBegs, c.Addr, p)) fAddrBegs.insert(fAddrBegs.begin() + p, c.Addr);
        // The sum is taken in 64 bits, because a start near the top of int plus a length would
        // overflow before CheckAddresses can reject it.
        const qint64 end = qint64(c.Addr) + c.Size;
        if (!FindKeyPos(fAddrEnds, end, p)) fAddrEnds.insert(fAddrEnds.begin() + p, end);
    }
}

int TClusterList::CheckAddresses()
{
    fIndexes.assign(fAddrBegs.size(), -1);
    for (int i = 0; i < int(fClusters.size()); ++i) {
        const TClusterRec& c = fClusters[i];
        const qint64 end = qint64(c.Addr) + c.Size;
        // Areas are user-visible address ranges of 32 bits; anything else is a broken map.
        if (c.Addr < 0 || c.Size < 0 || end > std::numeric_limits<int>::max()) return -1;
        int pb, pe;
        // In a valid map the n-th start and the n-th end belong to the same area. Areas 0..100 and
        // 10..20 give starts {0, 10} and ends {20, 100}, so the first has position 0 among the
        // starts but 1 among the ends and is refused.
        if (!QuickFindIntValue(fAddrBegs, c.Addr, pb) || !FindKeyPos(fAddrEnds, end, pe) || pb != pe)
            return -1;
        fIndexes[pb] = i; // an area with the start and end of an earlier one takes its place
    }
    return int(fClusters.size());
}

void TClusterList::LoadStreams()
{
    fStreams.assign(fClusters.size(), QByteArray());
    TField* name = fMapDS->FieldByName(cName);
    TField* adres = fMapDS->FieldByName(cAdres);
    TField* data = fMapDS->FieldByName(cEmulData);
    for (fMapDS->First(); !fMapDS->Eof(); fMapDS->Next()) {
        if (IsNotIncludedCluster(name->AsString())) continue;
        // This lookup needs fIndexes, so the images can be loaded only after CheckAddresses has
        // filled it.
        const int i = IndexOfAddress(adres->AsInteger());
        if (i < 0) continue;
        QByteArray image = data->AsBytes();
        // A stored image shorter than its area reads as zeros beyond its end.
        if (image.size() < fClusters[i].Size)
            image.append(QByteArray(fClusters[i].Size - image.size(), '\0'));
        fStreams[i] = image;
    }
}

TClusterRec TClusterList::GetClusterRec(int Index) const
{
    if (Index < 0 || Index >= GetCount()) throw Exception::ListIndexError(Index);
    return fClusters[Index];
}

QString TClusterList::GetClusterName(int Index) const
{
    return GetClusterRec(Index).CName;
}

QByteArray TClusterList::Image(int Index) const
{
    if (Index < 0 || Index >= int(fStreams.size())) throw Exception::ListIndexError(Index);
    return fStreams[Index];
}

int TClusterList::IndexOfClusterName(const QString& AName) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (fClusters[i].CName == AName) return i;
    return -1;
}

int TClusterList::IndexOfAddress(int Address) const
{
    int p;
    return QuickFindIntValue(fAddrBegs, Address, p) ? fIndexes[p] : -1;
}

int TClusterList::IndexOfSegment(int Address, int ASize) const
{
    const qint64 end = qint64(Address) + ASize;
    if (ASize < 0 || end > std::numeric_limits<int>::max()) return -1;
    int p;
    // With areas 0..16 and 16..32, address 20 is missing with position 2, and stepping back gives
    // area 1. For 4 bytes the end 24 fits within 32. From address 10, 10 bytes end at 20, beyond
    // the 16 of area 0, so the result is -1. An address below the first start leaves p at -1.
    if (!QuickFindIntValue(fAddrBegs, Address, p)) --p; // the area with the greatest start below Address
    if (p < 0 || p >= int(fAddrBegs.size()) || p >= int(fAddrEnds.size()) || fAddrEnds[p] < end) return -1;
    return fIndexes[p];
}

int TClusterList::LoadStreamData(int Address, int Size, QBuffer* Dest) const
{
    const int i = Dest ? IndexOfSegment(Address, Size) : -1;
    if (i < 0) return -1;
    const QByteArray& image = fStreams[i];
    const qsizetype offset = qsizetype(Address) - fClusters[i].Addr;
    QByteArray bytes = image.mid(offset, Size);
    bytes.append(QByteArray(Size - bytes.size(), '\0'));
    // QBuffer::setData does nothing on an open buffer, so it is closed first; reopening also puts
    // the position at 0.
    if (Dest->isOpen()) Dest->close();
    Dest->setData(bytes);
    Dest->open(QIODevice::ReadWrite);
    return Size;
}

bool TClusterList::LocateArea(int Index) const
{
    // Locate also moves the dataset to the area's record, which is the one SaveStream then edits.
    // Index is not checked here, so callers must do that first.
    return fMapDS && fMapDS->Active() && fMapDS->Locate(cName, fClusters[Index].CName);
}

int TClusterList::SaveStreamData(int Address, QBuffer* Src)
{
    if (!Src || Src->size() > std::numeric_limits<int>::max()) return -1;
    const int size = int(Src->size());
    const int i = IndexOfSegment(Address, size);
    if (i < 0 || !LocateArea(i)) return -1;
    // A working copy: the cached image stays untouched if saving raises.
    QByteArray image = fStreams[i];
    // As many bytes go in as come out, so the image keeps its length. For an area at 16, 4 bytes
    // at address 20 replace offsets 4 to 7.
    image.replace(qsizetype(Address) - fClusters[i].Addr, size, Src->data());
    QBuffer stream(&image);
    stream.open(QIODevice::ReadOnly);
    SaveStream(fMapDS->FieldByName(cEmulData), &stream);
    fStreams[i] = image; // only once the record holds it
    return size;
}

bool TClusterList::SaveBlobData(int Index)
{
    // The range check comes first because LocateArea indexes fClusters directly.
    if (Index < 0 || Index >= GetCount() || !LocateArea(Index)) return false;
    QBuffer stream(&fStreams[Index]);
    stream.open(QIODevice::ReadOnly);
    SaveStream(fMapDS->FieldByName(cEmulData), &stream);
    return true;
}
