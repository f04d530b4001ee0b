#include "TDataSet.h"

#include "Exception.h"

#include <QBuffer>
#include <QPointer>

namespace {

// A blob stream: a buffer over a copy of the value; in write modes the contents go back into the
// field when the stream is closed or freed.
class TBlobStream : public QBuffer
{
public:
    TBlobStream(TDataSet* dataSet, int fieldIndex, TBlobStreamMode mode)
        : fDataSet(dataSet), fIndex(fieldIndex), fWrite(mode != bmRead)
    {}
    ~TBlobStream() override
    {
        try {
            Flush();
        } catch (...) {
            // A stream freed after its dataset left edit state has nowhere to write to.
        }
    }
    void close() override
    {
        Flush();
        QBuffer::close();
    }

private:
    void Flush()
    {
        if (!fWrite || !isOpen() || !fDataSet) return;
        fWrite = false;
        fDataSet->SetFieldValue(fIndex, QVariant(buffer()));
    }

    QPointer<TDataSet> fDataSet;
    int fIndex;
    bool fWrite;
};

QVariant NullValue()
{
    return QVariant();
}

bool IsNullVariant(const QVariant& v)
{
    return v.isNull() || !v.isValid();
}

TFieldType TypeOfValues(const std::vector<QVariantList>& rows, int column)
{
    for (const QVariantList& row : rows) {
        const QVariant& v = row.at(column);
        if (IsNullVariant(v)) continue;
        switch (v.typeId()) {
        case QMetaType::LongLong:
            return ftLargeint;
        case QMetaType::Double:
            return ftFloat;
        case QMetaType::QByteArray:
            return ftBlob;
        default:
            return ftWideString;
        }
    }
    return ftWideString;
}

} // namespace

TDataSet::TDataSet(QObject* owner) : QObject(owner) {}

TDataSet::~TDataSet() = default;

void TDataSet::Error(const QString& message) const
{
    DatabaseError(message, Name());
}

void TDataSet::CheckActive() const
{
    if (fState == dsInactive) Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::CheckEditing() const
{
    if (fState != dsEdit && fState != dsInsert) Error(QStringLiteral("Dataset not in edit or insert mode"));
}

void TDataSet::CheckCanModify() const
{
    if (!CanModify()) Error(QStringLiteral("Cannot modify a read-only dataset"));
}

// ---------------------------------------------------------------- opening

void TDataSet::Open()
{
    if (Active()) return;
    std::vector<TColumn> columns;
    std::vector<TRecord> records;
    InternalOpen(columns, records);

    std::vector<QVariantList> values;
    fFields.clear();
    for (int i = 0; i < int(columns.size()); ++i) {
        TFieldType type = columns[i].Type;
        if (type == ftUnknown) {
            if (values.empty())
                for (const TRecord& r : records)
                    values.push_back(r.Values);
            type = TypeOfValues(values, i);
        }
        fFields.push_back(std::make_unique<TField>(this, i, columns[i].Name, type, columns[i].Size));
    }
    AssignIds(records);
    fRecords = std::move(records);
    fState = dsBrowse;
    fModified = false;
    SetCursor(fRecords.empty() ? -1 : 0, true, fRecords.empty());
    emit RecordsChanged();
    if (AfterOpen) AfterOpen(this);
}

void TDataSet::Close()
{
    if (!Active()) return;
    if (BeforeClose) BeforeClose(this);
    InternalClose();
    fState = dsInactive;
    fRecords.clear();
    fFields.clear();
    fBuffer = {};
    fChanged.clear();
    fModified = false;
    SetCursor(-1, true, true);
    emit RecordsChanged();
}

QVariant TDataSet::RecordValue(int row, int column) const
{
    if (row < 0 || row >= int(fRecords.size())) return {};
    const QVariantList& values = fRecords[std::size_t(row)].Values;
    return column >= 0 && column < values.size() ? values[column] : QVariant();
}

void TDataSet::AssignIds(std::vector<TRecord>& records)
{
    for (TRecord& r : records)
        if (r.Id == 0) r.Id = fNextId++;
}

// ---------------------------------------------------------------- cursor

void TDataSet::SetCursor(int index, bool bof, bool eof)
{
    fCursor = index;
    fBof = bof;
    fEof = eof;
}

void TDataSet::DoScroll()
{
    if (AfterScroll) AfterScroll(this);
}

void TDataSet::First()
{
    CheckBrowseMode();
    SetCursor(fRecords.empty() ? -1 : 0, true, fRecords.empty());
    DoScroll();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    SetCursor(int(fRecords.size()) - 1, fRecords.empty(), true);
    DoScroll();
}

void TDataSet::Next()
{
    CheckBrowseMode();
    if (fCursor + 1 < int(fRecords.size())) {
        SetCursor(fCursor + 1, false, false);
        DoScroll();
    } else {
        fEof = true;
    }
}

void TDataSet::Prior()
{
    CheckBrowseMode();
    if (fCursor > 0) {
        SetCursor(fCursor - 1, false, false);
        DoScroll();
    } else {
        fBof = true;
    }
}

void TDataSet::SetRecNo(int recNo)
{
    CheckBrowseMode();
    if (recNo < 1 || recNo > int(fRecords.size())) return;
    SetCursor(recNo - 1, false, false);
    DoScroll();
}

// ---------------------------------------------------------------- fields

TField* TDataSet::Fields(int index) const
{
    if (index < 0 || index >= int(fFields.size())) throw Exception::ListIndexError(index);
    return fFields[index].get();
}

TField* TDataSet::FindField(const QString& name) const
{
    for (const auto& f : fFields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField* TDataSet::FieldByName(const QString& name) const
{
    TField* f = FindField(name);
    if (!f) Error(QStringLiteral("Field '%1' not found").arg(name));
    return f;
}

QVariant TDataSet::GetFieldValue(int index) const
{
    if (fState == dsEdit || fState == dsInsert) return fBuffer.Values.value(index);
    if (fCursor < 0 || fCursor >= int(fRecords.size())) return NullValue();
    return fRecords[fCursor].Values.value(index);
}

void TDataSet::SetFieldValue(int index, const QVariant& value)
{
    CheckEditing();
    if (index < 0 || index >= fBuffer.Values.size()) throw Exception::ListIndexError(index);
    fBuffer.Values[index] = value;
    fChanged[index] = true;
    fModified = true;
}

// ---------------------------------------------------------------- locate

bool TDataSet::SameValue(const TField& field, const QVariant& stored, const QVariant& key)
{
    const bool storedNull = IsNullVariant(stored);
    if (storedNull || IsNullVariant(key)) return storedNull && IsNullVariant(key);
    try {
        const TFieldType t = field.DataType();
        if (IsIntegerType(t) || IsFloatType(t)) {
            if (IsIntegerType(t) && key.typeId() != QMetaType::Double &&
                stored.typeId() == QMetaType::LongLong)
                return VariantToInt64(key) == stored.toLongLong();
            return VariantToDouble(key) == VariantToDouble(stored);
        }
        if (t == ftBoolean) return VariantToBool(key) == VariantToBool(stored);
        if (IsBlobType(t)) return field.Coerce(key).toByteArray() == stored.toByteArray();
    } catch (const Exception&) {
        // A key that is no number never equals a number; text stored in a number column compares as text.
    }
    return VariantToText(stored) == VariantToText(key);
}

bool TDataSet::SameValueNoCase(const TField& field, const QVariant& stored, const QVariant& key)
{
    const TFieldType t = field.DataType();
    if (IsIntegerType(t) || IsFloatType(t) || t == ftBoolean || IsBlobType(t) || IsNullVariant(stored) ||
        IsNullVariant(key))
        return SameValue(field, stored, key);
    return VariantToText(stored).compare(VariantToText(key), Qt::CaseInsensitive) == 0;
}

bool TDataSet::Locate(const QString& keyFields, const QVariantList& keyValues)
{
    return LocateWith(keyFields, keyValues, false);
}

bool TDataSet::LocateNoCase(const QString& keyFields, const QVariantList& keyValues)
{
    return LocateWith(keyFields, keyValues, true);
}

bool TDataSet::LocateWith(const QString& keyFields, const QVariantList& keyValues, bool noCase)
{
    CheckActive();
    CheckBrowseMode();
    std::vector<TField*> fields;
    for (const QString& name : keyFields.split(QLatin1Char(';'))) {
        if (!name.trimmed().isEmpty()) fields.push_back(FieldByName(name.trimmed()));
    }
    if (fields.empty() || fields.size() != size_t(keyValues.size())) return false;
    const auto same = noCase ? &TDataSet::SameValueNoCase : &TDataSet::SameValue;
    for (int r = 0; r < int(fRecords.size()); ++r) {
        bool match = true;
        for (size_t k = 0; k < fields.size() && match; ++k)
            match = same(*fields[k], fRecords[r].Values.value(fields[k]->Index()), keyValues[int(k)]);
        if (match) {
            SetCursor(r, false, false);
            DoScroll();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- editing

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (fState == dsEdit || fState == dsInsert) {
        if (fModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Edit()
{
    if (fState == dsEdit || fState == dsInsert) return;
    CheckActive();
    if (fRecords.empty()) {
        Insert();
        return;
    }
    CheckCanModify();
    fBuffer = fRecords[fCursor];
    fChanged.assign(fFields.size(), false);
    fModified = false;
    fState = dsEdit;
}

void TDataSet::StartInsert(int position)
{
    CheckBrowseMode();
    CheckCanModify();
    fBuffer = TRecord();
    for (size_t i = 0; i < fFields.size(); ++i)
        fBuffer.Values.append(NullValue());
    fChanged.assign(fFields.size(), false);
    fModified = false;
    fInsertAt = position;
    fState = dsInsert;
    if (OnNewRecord) OnNewRecord(this);
}

void TDataSet::Append()
{
    CheckActive();
    StartInsert(-1);
}

void TDataSet::Insert()
{
    CheckActive();
    StartInsert(fCursor < 0 ? 0 : fCursor);
}

void TDataSet::Post()
{
    if (fState != dsEdit && fState != dsInsert) return;
    if (BeforePost) BeforePost(this);
    const bool inserting = fState == dsInsert;
    TRecord record = fBuffer;
    InternalPost(record, inserting, fChanged); // an error leaves the edit pending, as before
    if (inserting) {
        record.Id = fNextId++;
        const int at = fInsertAt < 0 || fInsertAt > int(fRecords.size()) ? int(fRecords.size()) : fInsertAt;
        fRecords.insert(fRecords.begin() + at, std::move(record));
        SetCursor(at, false, false);
    } else {
        fRecords[fCursor] = std::move(record);
    }
    fState = dsBrowse;
    fModified = false;
    fChanged.clear();
    fBuffer = {};
    emit RecordsChanged();
    if (AfterPost) AfterPost(this);
}

void TDataSet::Cancel()
{
    if (fState != dsEdit && fState != dsInsert) return;
    fState = dsBrowse;
    fModified = false;
    fChanged.clear();
    fBuffer = {};
}

void TDataSet::Delete()
{
    CheckActive();
    if (fState == dsInsert) {
        Cancel();
        return;
    }
    if (fRecords.empty()) Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    CheckCanModify();
    InternalDelete(fRecords[fCursor]);
    Cancel();
    fRecords.erase(fRecords.begin() + fCursor);
    // The record after the deleted one becomes current; deleting the last one ends a walk (Eof).
    if (fRecords.empty())
        SetCursor(-1, true, true);
    else if (fCursor < int(fRecords.size()))
        SetCursor(fCursor, fCursor == 0, false);
    else
        SetCursor(int(fRecords.size()) - 1, false, true);
    emit RecordsChanged();
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    std::vector<TRecord> records;
    if (!InternalRefresh(records)) return;
    const qint64 currentRowId = fCursor >= 0 ? fRecords[fCursor].RowId : 0;
    // Records that are still there keep their bookmarks.
    for (TRecord& r : records) {
        if (r.RowId == 0) continue;
        for (const TRecord& old : fRecords)
            if (old.RowId == r.RowId) {
                r.Id = old.Id;
                break;
            }
    }
    AssignIds(records);
    int cursor = records.empty() ? -1 : std::min(std::max(fCursor, 0), int(records.size()) - 1);
    for (int i = 0; i < int(records.size()) && currentRowId != 0; ++i)
        if (records[i].RowId == currentRowId) {
            cursor = i;
            break;
        }
    fRecords = std::move(records);
    SetCursor(cursor, fRecords.empty(), fRecords.empty());
    emit RecordsChanged();
}

void TDataSet::InternalPost(TRecord&, bool, const std::vector<bool>&) {}

void TDataSet::InternalDelete(const TRecord&) {}

bool TDataSet::InternalRefresh(std::vector<TRecord>&)
{
    return false;
}

// ---------------------------------------------------------------- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    if (!Active() || fCursor < 0 || fCursor >= int(fRecords.size())) return {};
    return TBookmark{fRecords[fCursor].Id};
}

int TDataSet::IndexOfId(quint64 id) const
{
    for (int i = 0; i < int(fRecords.size()); ++i)
        if (fRecords[i].Id == id) return i;
    return -1;
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return !bookmark.IsEmpty() && IndexOfId(bookmark.Id) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    CheckBrowseMode();
    const int index = bookmark.IsEmpty() ? -1 : IndexOfId(bookmark.Id);
    if (index < 0) Error(QStringLiteral("Record not found"));
    SetCursor(index, false, false);
    DoScroll();
}

// ---------------------------------------------------------------- blobs

std::unique_ptr<QIODevice> TDataSet::CreateBlobStream(TField* field, TBlobStreamMode mode)
{
    CheckActive();
    if (!field || field->DataSet() != this) Error(QStringLiteral("Field does not belong to this dataset"));
    if (mode != bmRead) CheckEditing();
    auto stream = std::make_unique<TBlobStream>(this, field->Index(), mode);
    if (mode != bmWrite) stream->setData(field->AsBytes());
    stream->open(mode == bmRead ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    return stream;
}
