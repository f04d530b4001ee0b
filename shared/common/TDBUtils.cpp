/*
 * Moves data between datasets and streams, memory blocks, lists and single values. A typical call
 * opens the dataset when it is closed, finds the field or locates the record, and then works on
 * the current record. Field writes with posting go through WriteWithPost and record saves through
 * GuardedSave, which cancel an edit they started when something fails; passes over a whole dataset
 * hold a TDataSetWalk. A field object shows whichever record is current, so it is looked up once
 * and then read while the cursor moves.
 */
#include "TDBUtils.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TParseUtils.h"
#include "TStrings.h"

#include <QBuffer>
#include <QIODevice>
#include <limits>

namespace {

// Leaves an open dataset untouched, with its current record and any pending edit.
void EnsureOpen(TDataSet* ds)
{
    if (!ds->Active()) ds->Open();
}

bool Editing(const TDataSet* ds)
{
    return ds->State() == dsEdit || ds->State() == dsInsert;
}

// Posting around a write: a pending edit or insert is posted, the record edited, written and posted.
// A write that fails cancels the edit this routine started.
void WriteWithPost(TField* field, bool doPost, const std::function<void()>& write)
{
    TDataSet* ds = field->DataSet();
    // Without posting, the edit state is the caller's business: the dataset must already accept a
    // write, and the caller posts or cancels.
    if (!doPost) {
        write();
        return;
    }
    // Earlier changes are posted first, so the Cancel below can undo no more than this write.
    if (Editing(ds)) ds->Post();
    ds->Edit();
    // Post is inside the try as well, so a refused post also ends the edit. The exception goes on
    // to the caller after the cancel.
    try {
        write();
        ds->Post();
    } catch (...) {
        ds->Cancel();
        throw;
    }
}

} // namespace

// Disables the dataset's controls for a walk and, when asked, comes back to the record it started on;
// both also when the walk ends in an exception.
class TDataSetWalk
{
public:
    // The dataset must be open and not null. The controls are switched off before the walk starts
    // to move the cursor.
    TDataSetWalk(TDataSet* ds, bool restore) : fDS(ds), fRestore(restore)
    {
        fDS->DisableControls();
        if (fRestore) fBookmark = fDS->GetBookmark();
    }
    // The cursor goes back before the controls are enabled, so they reappear on the starting
    // record and not on the last one visited.
    ~TDataSetWalk()
    {
        try {
            // The starting record may have been deleted during the walk, hence the validity test
            // before the jump.
            if (fRestore && fDS->BookmarkValid(fBookmark)) fDS->GotoBookmark(fBookmark);
        } catch (...) {
            // Leaving the walk must not throw; the dataset stays where the walk ended.
        }
        // Stands outside the try, so it also runs when the return to the bookmark fails; otherwise
        // the controls would stay disabled.
        fDS->EnableControls();
    }
    // A copy would enable the controls a second time when it is destroyed.
    TDataSetWalk(const TDataSetWalk&) = delete;
    TDataSetWalk& operator=(const TDataSetWalk&) = delete;

private:
    TDataSet* fDS;
    bool fRestore;
    // Filled only with fRestore set, and not looked at otherwise.
    TBookmark fBookmark;
};

// ================================================================ blobs and list texts

int TDBUtils::GetBlobDataSize(TField* FBlob)
{
    // A null blob gives -1 like a missing or non-blob field, while a blob that is present but
    // empty gives 0.
    if (!FBlob || !FBlob->IsBlob() || FBlob->IsNull()) return -1;
    return int(FBlob->AsBytes().size());
}

int TDBUtils::ReadBlobData(TField* FBlob, std::span<char> Dest, int Offset, int Size)
{
    if (!FBlob || !FBlob->IsBlob() || Dest.data() == nullptr || Offset < 0) return -1;
    const QByteArray bytes = FBlob->AsBytes();
    // A Size of -1 means the rest of the blob: 10 bytes from Offset 4 are 6.
    const qint64 size = Size == -1 ? qint64(bytes.size()) - Offset : Size;
    // A request is served in full or not at all: 7 bytes from Offset 4 of 10 give -1, and so does
    // an Offset at the very end. The sum is made in 64 bits, so a large Offset cannot overflow it.
    if (size <= 0 || Offset + size > bytes.size() || size_t(size) > Dest.size()) return -1;
    std::copy_n(bytes.constData() + Offset, size, Dest.data());
    return int(size);
}

int TDBUtils::ReadWriteBlobData(TField* FBlob, QIODevice* Stream, bool DoRead, bool DoPost)
{
    if (!FBlob || !Stream || !FBlob->IsBlob()) return -1;
    // Reading leaves the dataset's edit state alone, so DoPost has no effect here.
    if (DoRead) {
        const QByteArray bytes = FBlob->AsBytes();
        Stream->write(bytes);
        return int(bytes.size());
    }
    // As many bytes as the stream holds, read from where it stands.
    const qint64 size = Stream->size();
    // The stream therefore has to stand at its start: at position 3 of 10 only 7 bytes remain and
    // the error is raised. This happens before the dataset is touched.
    if (Stream->size() - Stream->pos() < size)
        throw Exception(QStringLiteral("Stream read error"), ExceptionKind::Stream);
    // The bytes are fetched before the edit begins, so the record is not held in edit state during
    // stream input.
    const QByteArray bytes = Stream->read(size);
    WriteWithPost(FBlob, DoPost, [&] { FBlob->SetAsBytes(bytes); });
    return int(bytes.size());
}

int TDBUtils::ReadBlobData(TField* FBlob, QIODevice* Dest)
{
    return ReadWriteBlobData(FBlob, Dest, true, false);
}

int TDBUtils::ReadBlobData(TDataSet* DataSet, const QString& FieldName, QIODevice* Dest)
{
    // A missing dataset and an unknown field both end as -1. The dataset is not opened here.
    TField* f = DataSet ? DataSet->FindField(FieldName) : nullptr;
    return f ? ReadBlobData(f, Dest) : -1;
}

int TDBUtils::WriteBlobData(TField* FBlob, QIODevice* Source, bool PostBefore)
{
    return ReadWriteBlobData(FBlob, Source, false, PostBefore);
}

int TDBUtils::WriteBlobData(TDataSet* DataSet, const QString& FieldName, QIODevice* Source, bool DoPost)
{
    TField* f = DataSet ? DataSet->FindField(FieldName) : nullptr;
    return f ? WriteBlobData(f, Source, DoPost) : -1;
}

int TDBUtils::WriteBlobData(TField* FBlob, std::span<const char> AData, int ASize, int ACount,
                            bool ChangeState)
{
    if (!FBlob || !FBlob->IsBlob()) return -1;
    // The product is made in 64 bits, where two ints cannot overflow: 4 bytes by 3 items are 12. A
    // size or count of zero or less gives 0 and writes an empty blob.
    const qint64 count = ASize <= 0 || ACount <= 0 ? 0 : qint64(ASize) * qint64(ACount);
    // The first test keeps the copy below inside AData, the second makes the count fit the int
    // result.
    if (count > qint64(AData.size()) || count > std::numeric_limits<int>::max()) return -1;
    const QByteArray bytes(AData.data(), qsizetype(count));
    WriteWithPost(FBlob, ChangeState, [&] { FBlob->SetAsBytes(bytes); });
    return int(count);
}

// Writes the whole buffer whatever its position, unlike the QIODevice overload, which needs the
// stream at its start.
int TDBUtils::WriteMemBlobData(TField* FBlob, QBuffer* Stream, bool ChangeState)
{
    if (!Stream) return -1;
    const QByteArray& data = Stream->data();
    return WriteBlobData(FBlob, std::span<const char>(data.constData(), size_t(data.size())),
                         int(data.size()), 1, ChangeState);
}

int TDBUtils::WriteBlobData(TField* FBlob, const TBytes& AData, bool ChangeState)
{
    // An empty array leaves the field as it was, whereas the overload with size and count would
    // write an empty blob.
    if (AData.isEmpty()) return 0;
    return WriteBlobData(FBlob, std::span<const char>(AData.constData(), size_t(AData.size())),
                         int(AData.size()), 1, ChangeState);
}

// Does not start an edit itself: the dataset must already be in edit or insert state. DoPost ends
// that state after the write.
int TDBUtils::WriteListText(TField* Field, TStrings* List, bool DoPost)
{
    if (!Field || !List) return -1;
    Field->SetAsString(List->Text());
    if (DoPost) Field->DataSet()->Post();
    return List->Count();
}

int TDBUtils::WriteListText(TDataSet* DataSet, const QString& FieldName, TStrings* List, bool DoPost)
{
    // A missing dataset or field becomes a null Field, which the other overload answers with -1.
    return WriteListText(DataSet ? DataSet->FindField(FieldName) : nullptr, List, DoPost);
}

int TDBUtils::ReadListText(TField* Field, TStrings* List)
{
    if (!Field || !List) return -1;
    // The list's update is closed on both paths; after an exception it would otherwise stay locked
    // against change notices.
    List->BeginUpdate();
    try {
        List->SetText(Field->AsString());
    } catch (...) {
        List->EndUpdate();
        throw;
    }
    List->EndUpdate();
    return List->Count();
}

int TDBUtils::ReadListText(TDataSet* DataSet, const QString& FieldName, TStrings* List)
{
    return ReadListText(DataSet ? DataSet->FindField(FieldName) : nullptr, List);
}

// ================================================================ locating and assigning

bool TDBUtils::PrepareAndLocateInDataSet(TDataSet* DataSet, const QString& KeyFields,
                                         const QVariantList& KeyValues)
{
    if (!DataSet) return false;
    EnsureOpen(DataSet);
    // With no key fields the current record counts as found and the cursor stays, so callers then
    // work on the record they stand on.
    if (KeyFields.trimmed().isEmpty()) return true;
    return DataSet->Locate(KeyFields, KeyValues);
}

TField* TDBUtils::LocateRecordAndFindField(TDataSet* DataSet, const QString& KeyFields,
                                           const QVariantList& KeyValues, const QString& FieldName)
{
    // Null means either that no record matched or that the field is unknown. After a successful
    // locate the cursor stays on the record found.
    if (!PrepareAndLocateInDataSet(DataSet, KeyFields, KeyValues)) return nullptr;
    return DataSet->FindField(FieldName);
}

// Either writes the key values into the current record or, with DoCompare, checks that they are
// already there without writing. Writing needs the dataset in edit or insert state.
bool TDBUtils::AssignValuesInDataSet(TDataSet* DataSet, const QString& KeyFields,
                                     const QVariantList& KeyValues, bool DoCompare)
{
    if (!DataSet) return false;
    EnsureOpen(DataSet);
    const QStringList names = TDBUtils::SplitKeyFields(KeyFields);
    if (names.size() != KeyValues.size()) return false;
    // Goes field by field, so a false result may leave the earlier fields already assigned; the
    // caller has to cancel, as AssignAndPost does.
    for (int i = 0; i < names.size(); ++i) {
        TField* f = DataSet->FindField(names[i]);
        if (!f) return false;
        if (DoCompare) {
            if (!TDataSet::SameValue(*f, f->Value(), KeyValues[i])) return false;
        } else {
            f->SetValue(KeyValues[i]);
        }
    }
    return true;
}

namespace {

// Runs an edit or insert started here; any exception cancels it (unless the caller had the dataset in
// edit state before) and gives false.
bool GuardedSave(TDataSet* DS, const std::function<bool(bool& started)>& body)
{
    // The body sets this before it calls Edit or Append, so the handler knows the answer even when
    // that very call fails.
    bool started = false;
    try {
        return body(started);
    } catch (...) {
        // The state is asked again because the dataset may have left the edit by itself, and then
        // there is nothing to cancel. An error from Cancel is swallowed, since false already
        // reports the failure.
        if (started && Editing(DS)) {
            try {
                DS->Cancel();
            } catch (...) {
            }
        }
        return false;
    }
}

bool AssignAndPost(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                   const TDataSetProc& Proc, bool DoCompare)
{
    // The cancel drops key values assigned before the mismatch was met.
    if (!TDBUtils::AssignValuesInDataSet(DS, KeyFields, KeyValues, DoCompare)) {
        DS->Cancel();
        return false;
    }
    // Proc runs with the keys in place and before the post, so its changes are saved together with
    // them. An exception from it passes up to GuardedSave.
    if (Proc) Proc(DS);
    DS->Post();
    return true;
}

} // namespace

// Searches for nothing: it edits the current record or appends a new one. DoEdit with DoCompare
// makes sure that the current record is the one meant and leaves its keys unwritten.
bool TDBUtils::SaveObjectToDataSetEx(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                     const TDataSetProc& Proc, bool DoEdit, bool DoCompare)
{
    if (!DS) return false;
    return GuardedSave(DS, [&](bool& started) {
        // An append counts as started here, an edit only when the dataset was not being edited
        // yet. This must be asked before Edit, after which the answer would be lost.
        started = !DoEdit || !Editing(DS);
        if (DoEdit)
            DS->Edit();
        else
            DS->Append();
        return AssignAndPost(DS, KeyFields, KeyValues, Proc, DoCompare);
    });
}

bool TDBUtils::SaveObjectToDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                   const TDataSetProc& Proc)
{
    if (!DS) return false;
    return GuardedSave(DS, [&](bool& started) {
        // Updates the record when the keys are found and adds one otherwise. The keys are assigned
        // in both cases, which a new record needs.
        const bool found = PrepareAndLocateInDataSet(DS, KeyFields, KeyValues);
        started = !found || !Editing(DS);
        if (found)
            DS->Edit();
        else
            DS->Append();
        return AssignAndPost(DS, KeyFields, KeyValues, Proc, false);
    });
}

bool TDBUtils::LoadSaveObjectInDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                       const TDataSetProc& Proc, bool DoRead)
{
    // Both directions turn an exception into false, so a caller cannot tell a failed access from a
    // missing record.
    if (!DoRead) return SaveObjectToDataSet(DS, KeyFields, KeyValues, Proc);
    try {
        const bool found = PrepareAndLocateInDataSet(DS, KeyFields, KeyValues);
        if (found && Proc) Proc(DS);
        return found;
    } catch (...) {
        return false;
    }
}

bool TDBUtils::LoadObjectFromDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                     const TDataSetProc& Proc)
{
    // Unlike LoadSaveObjectInDataSet, exceptions of the locate or of Proc reach the caller.
    const bool found = PrepareAndLocateInDataSet(DS, KeyFields, KeyValues);
    if (found && Proc) Proc(DS);
    return found;
}

bool TDBUtils::LoadSaveStringInDataSet(TDataSet* DS, const QString& KeyFields, const QString& DataField,
                                       const QVariantList& KeyValues, QString& Res, bool DoRead,
                                       const TDataSetProc& Proc)
{
    // The lambda runs on the located or new record, and when saving before the post, so both Res
    // and what Proc changes are stored in one step.
    const bool ok = LoadSaveObjectInDataSet(
        DS, KeyFields, KeyValues,
        [&](TDataSet* ds) {
            TField* f = ds->FieldByName(DataField);
            if (DoRead)
                Res = f->AsString();
            else
                f->SetAsString(Res);
            if (Proc) Proc(ds);
        },
        DoRead);
    // Clears the text of a failed read, so an older value in Res is not taken for the record's. A
    // failed save leaves Res alone.
    if (DoRead && !ok) Res.clear();
    return ok;
}

bool TDBUtils::SaveListToDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                 TStrings* List, const QString& DataField)
{
    // The list text is written without its own post, because the save posts the record after this
    // callback.
    return SaveObjectToDataSet(DS, KeyFields, KeyValues,
                               [&](TDataSet* ds) { WriteListText(ds, DataField, List, false); });
}

bool TDBUtils::LoadListFromDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                   TStrings* List, const QString& DataField)
{
    // Emptied before the search, so a record that is not found leaves an empty list and not the
    // previous content. The result tells whether the record was found.
    if (List) {
        List->BeginUpdate();
        List->Clear();
        List->EndUpdate();
    }
    return LoadObjectFromDataSet(DS, KeyFields, KeyValues,
                                 [&](TDataSet* ds) { ReadListText(ds, DataField, List); });
}

int TDBUtils::FindRecordsInDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                   TStrings* List, const QString& DataField, bool DoDelete)
{
    if (!List || !PrepareAndLocateInDataSet(DS, KeyFields, KeyValues)) return 0;
    int found = 0;
    for (int i = 0; i < List->Count(); ++i) {
        // Counts list items that were found, not records: one locate per item. With DoDelete, an
        // item listed twice counts again only if another record holds the same value. The cursor
        // is not brought back afterwards.
        if (DS->Locate(DataField, List->Strings(i))) {
            ++found;
            if (DoDelete) DS->Delete();
        }
    }
    return found;
}

// Answers 1 when located, -2 when no record matches, -1 when the known fields do not agree in
// number with Values, and 0 when DataObj is not a dataset.
int TDBUtils::BatchLocateRecord(QObject* DataObj, const QString& FieldNames, const QVariantList& Values)
{
    auto* ds = qobject_cast<TDataSet*>(DataObj);
    if (!ds) return 0;
    EnsureOpen(ds);
    int count = 0;
    for (const QString& name : TDBUtils::SplitKeyFields(FieldNames))
        if (ds->FindField(name)) ++count;
    if (count == 0 || count != Values.size()) return -1;
    return ds->Locate(FieldNames, Values) ? 1 : -2;
}

int TDBUtils::BatchCreateLocateVars(QObject* DataObj, const TStringDynArray& FieldNames,
                                    const TStringDynArray& Values, QString& LocateStr, QVariant& LocateVar)
{
    // Reset first, so the variant stays invalid on each path that does not build the values.
    LocateVar = QVariant();
    auto* ds = qobject_cast<TDataSet*>(DataObj);
    if (!ds) return 0;
    EnsureOpen(ds);
    LocateStr.clear();
    int count = 0;
    for (int i = 0; i < FieldNames.size(); ++i) {
        if (!ds->FindField(FieldNames[i])) continue;
        LocateStr += FieldNames[i];
        if (i < FieldNames.size() - 1) LocateStr += u';';
        ++count;
    }
    // Names and values pair up by position, so they are of use only in equal number. On a mismatch
    // the count is still returned and the invalid LocateVar is the sign.
    if (count > 0 && count == Values.size()) {
        QVariantList values;
        for (const QString& v : Values)
            values.append(v);
        LocateVar = values;
    }
    return count;
}

int TDBUtils::BatchLocateRecordStr(QObject* DataObj, const TStringDynArray& FieldNames,
                                   const TStringDynArray& Values)
{
    QString locateStr;
    QVariant locateVar;
    if (BatchCreateLocateVars(DataObj, FieldNames, Values, locateStr, locateVar) <= 0) return -1;
    // The same -2 stands for a mismatch of names and values and for a record that was not found.
    if (!locateVar.isValid()) return -2;
    // The cast cannot give null here: a positive count above means that it succeeded before.
    return qobject_cast<TDataSet*>(DataObj)->Locate(locateStr, locateVar.toList()) ? 1 : -2;
}

int TDBUtils::SplitStrAndLocateRecord(QObject* DataObj, const QString& KeyStr)
{
    TStringDynArray names;
    TStringDynArray values;
    TParseUtils::SplitIntoNamesAndValues(KeyStr, u';', names, values);
    // 0 says that the text held no names; other results are those of BatchLocateRecordStr. The
    // values are passed on as texts.
    if (names.isEmpty()) return 0;
    return BatchLocateRecordStr(DataObj, names, values);
}

// ================================================================ visiting records

int TDBUtils::ProcessDataSetValues(TDataSet* DataSet, const TDataSetEnableFunc& Func, bool SaveBookmark)
{
    if (!DataSet) return 0;
    EnsureOpen(DataSet);
    // Comes after the opening, as a bookmark needs an open dataset. Without SaveBookmark the
    // cursor is left past the last record.
    TDataSetWalk walk(DataSet, SaveBookmark);
    int count = 0;
    // Func sees each record and decides whether it counts; without Func all count. Next goes on
    // from where Func leaves the cursor, so Func should not move it.
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        if (!Func || Func(DataSet)) ++count;
    return count;
}

// Same walk as ProcessDataSetValues, but Param is handed to Func as it is and the starting record
// is restored in every case.
int TDBUtils::ProcessDataSetValuesWithParam(TDataSet* DataSet, void* Param,
                                            const TDataSetParamEnableFunc& Func)
{
    if (!DataSet) return 0;
    EnsureOpen(DataSet);
    TDataSetWalk walk(DataSet, true);
    int count = 0;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        if (!Func || Func(DataSet, Param)) ++count;
    return count;
}

int TDBUtils::ProcessFieldValues(TField* Fld, const TFieldEnableFunc& Func, bool ForceAsText)
{
    // A blob field is refused unless the caller states with ForceAsText that its content is to be
    // treated as text.
    if (!Fld || (Fld->IsBlob() && !ForceAsText)) return -1;
    TDataSet* ds = Fld->DataSet();
    TDataSetWalk walk(ds, true);
    int count = 0;
    // Fld stays the same object and shows the value of the record the loop has reached.
    for (ds->First(); !ds->Eof(); ds->Next())
        if (!Func || Func(Fld)) ++count;
    return count;
}

int TDBUtils::ProcessKeyFieldValues(TField* Key, TField* Fld, const TKeyFieldEnableFunc& Func,
                                    bool ForceAsText)
{
    // The two fields must share a dataset, because the loop moves one cursor; a field of another
    // dataset would show the same record throughout.
    if (!Key || !Fld || ((Key->IsBlob() || Fld->IsBlob()) && !ForceAsText) ||
        Key->DataSet() != Fld->DataSet())
        return -1;
    TDataSet* ds = Fld->DataSet();
    TDataSetWalk walk(ds, true);
    int count = 0;
    for (ds->First(); !ds->Eof(); ds->Next())
        if (!Func || Func(Key, Fld)) ++count;
    return count;
}

int TDBUtils::SaveFieldValuesToList(TDataSet* DataSet, TStrings* List, const QString& FieldName)
{
    if (!DataSet || !List) return -1;
    EnsureOpen(DataSet);
    // An empty name selects the first field.
    TField* f = FieldName.isEmpty() ? (DataSet->FieldCount() > 0 ? DataSet->Fields(0) : nullptr)
                                    : DataSet->FindField(FieldName);
    // Leaves before the list is cleared, so a wrong field name does not cost the caller the old
    // content.
    if (!f) return -1;
    List->BeginUpdate();
    int count = 0;
    try {
        List->Clear();
        // ForceAsText is passed as true, so a blob field is listed as text and not refused. The
        // count covers the records whose text the list accepted.
        count = ProcessFieldValues(
            f, [List](TField* x) { return List->Add(x->AsString()) >= 0; }, true);
    } catch (...) {
        List->EndUpdate();
        throw;
    }
    List->EndUpdate();
    return count;
}

int TDBUtils::GetListItemsFast(TDataSet* DataSet, const QString& FieldName, TStrings* List)
{
    // One field serves as key and value: without a delimiter its text becomes the item, and its
    // number, if it is one, the attached integer.
    return GetListItemsFast2(DataSet, FieldName, FieldName, List, QChar());
}

int TDBUtils::GetListItemsFast2(TDataSet* DataSet, const QString& KeyField, const QString& ValueField,
                                TStrings* List, QChar Delim)
{
    if (!List) return 0;
    List->BeginUpdate();
    try {
        // Comes before the dataset and fields are checked, so a missing one gives an empty list
        // and 0.
        List->Clear();
        if (DataSet) {
            EnsureOpen(DataSet);
            TField* key = DataSet->FindField(KeyField);
            TField* value = DataSet->FindField(ValueField);
            if (key && value) {
                // Declared in this inner block, so the cursor is back and the controls are on
                // before the list ends its update.
                TDataSetWalk walk(DataSet, true);
                for (DataSet->First(); !DataSet->Eof(); DataSet->Next()) {
                    const QString v = value->AsString();
                    // Key "Pump" and value "12" with "=" give the item "Pump=12", without a
                    // delimiter just "Pump". In both cases 12 is attached; a value that is no
                    // integer attaches 0.
                    const QString item = Delim.isNull() ? key->AsString() : key->AsString() + Delim + v;
                    List->AddIntObject(item, StrToIntDef(v, 0));
                }
            }
        }
    } catch (...) {
        List->EndUpdate();
        throw;
    }
    List->EndUpdate();
    return List->Count();
}

void TDBUtils::CollectDataSetValues(TDataSet* DataSet, const QString& KeyField, const QString& ValueField,
                                    const TStringDynArray& KeyValues, TStringDynArray& ResValues,
                                    const QString& Prefix, const QString& DisableField,
                                    const TRefIntVarProc& Proc)
{
    ResValues.clear();
    if (!DataSet) return;
    EnsureOpen(DataSet);
    TField* key = DataSet->FindField(KeyField);
    TField* value = DataSet->FindField(ValueField);
    if (!key || !value) return;
    // An empty or unknown name gives null, and then no record is filtered out.
    TField* disable = DisableField.isEmpty() ? nullptr : DataSet->FindField(DisableField);
    // Results follow the order of KeyValues, and skipped keys leave no gap, so an index in
    // ResValues may differ from i. Proc gets the original i. The cursor stays on the last record
    // located.
    for (int i = 0; i < KeyValues.size(); ++i) {
        if (!DataSet->Locate(KeyField, KeyValues[i])) continue;
        // A record whose disable field is null counts as enabled.
        if (disable && !disable->IsNull() && disable->AsBoolean()) continue;
        ResValues.append(Prefix + value->AsString());
        if (Proc) Proc(i, value->Value());
    }
}

int TDBUtils::CopyDataSetValues(TDataSet* Src, TDataSet* Dst, const TFieldEnableFunc& Func)
{
    if (!Src || !Dst) return 0;
    EnsureOpen(Src);
    EnsureOpen(Dst);
    // Covers Src alone. Dst keeps its controls active and ends on the last record added, so the
    // two must be different datasets.
    TDataSetWalk walk(Src, true);
    int copied = 0;
    for (Src->First(); !Src->Eof(); Src->Next()) {
        Dst->Append();
        for (int i = 0; i < Src->FieldCount(); ++i) {
            TField* from = Src->Fields(i);
            // Fields are matched by name; one that Dst lacks is skipped. Func is asked about the
            // target field, so it can protect fields of Dst from being written.
            TField* to = Dst->FindField(from->FieldName());
            if (to && (!Func || Func(to))) to->SetValue(from->Value());
        }
        // Posted record by record, so an exception leaves the records copied before it in Dst.
        Dst->Post();
        ++copied;
    }
    return copied;
}

// Sorts field types into 0 for whole numbers, 1 for floating ones and -1 for the rest, which
// GetMaxValueFromDataSet refuses.
int TDBUtils::GetFloatStatus(TFieldType FieldType)
{
    switch (FieldType) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftLongWord:
    case ftShortint:
    case ftByte:
        return 0;
    case ftFloat:
    case ftCurrency:
    case ftExtended:
    case ftSingle:
        return 1;
    default:
        return -1;
    }
}

bool TDBUtils::GetMaxValueFromDataSet(TDataSet* DataSet, const QString& ValueField, double& AValue)
{
    TField* f = DataSet ? DataSet->FindField(ValueField) : nullptr;
    if (!f) return false;
    const int status = GetFloatStatus(f->DataType());
    if (status < 0) return false;
    // The maximum grows from this start value. If no record holds a value, the start value itself
    // comes back together with true. The negated max() is needed because min() of a double is the
    // smallest positive number.
    AValue = status == 0 ? -2147483646.0 : -std::numeric_limits<double>::max();
    TDataSetWalk walk(DataSet, true);
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        if (!f->IsNull()) AValue = std::max(AValue, f->AsFloat());
    return true;
}
