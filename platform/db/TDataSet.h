#pragma once

#include "DBTypes.h"
#include "TField.h"

#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

// The generic dataset: a cursor over records held in memory, fields by name, an edit buffer with
// Edit/Append/Insert/Post/Cancel/Delete, bookmarks and blob streams. Subclasses say where the records
// come from and where posted changes go. The owner given to the constructor is the Qt parent; the
// dataset's Name is its object name.
class TDataSet : public QObject
{
    Q_OBJECT

public:
    explicit TDataSet(QObject* owner = nullptr);
    ~TDataSet() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    // --- opening ---
    void Open();
    void Close();
    bool Active() const { return fState != dsInactive; }
    void SetActive(bool on) { on ? Open() : Close(); }
    TDataSetState State() const { return fState; }
    // False for datasets whose records cannot be written back (queries over several tables, views).
    virtual bool CanModify() const { return true; }

    // --- cursor ---
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    bool IsEmpty() const { return fRecords.empty(); }
    int RecordCount() const { return int(fRecords.size()); }
    int RecNo() const { return fCursor + 1; } // 1-based; 0 when there is no current record
    void SetRecNo(int recNo);

    // --- fields, in column order; names compared without regard to case ---
    int FieldCount() const { return int(fFields.size()); }
    TField* Fields(int index) const; // raises the list index error out of range
    TField* FindField(const QString& name) const;
    TField* FieldByName(const QString& name) const; // raises "Field 'X' not found"

    // Exact match of every field of a ";"-separated list against the values in the same order.
    // Moves to the first matching record; a value count that differs from the field count finds
    // nothing; a name that is no field raises.
    bool Locate(const QString& keyFields, const QVariantList& keyValues);
    bool Locate(const QString& keyField, const QVariant& keyValue)
    {
        return Locate(keyField, QVariantList{keyValue});
    }
    // The same with text compared without regard to case (full Unicode folding, so "ток" finds
    // "Ток"; SQLite's NOCASE folds ASCII only). Values of other types compare as Locate does.
    bool LocateNoCase(const QString& keyFields, const QVariantList& keyValues);
    bool LocateNoCase(const QString& keyField, const QVariant& keyValue)
    {
        return LocateNoCase(keyField, QVariantList{keyValue});
    }
    // True when a record holds value in field (Locate's comparison, exposed for callers that
    // prefilter records elsewhere).
    static bool SameValue(const TField& field, const QVariant& stored, const QVariant& key);
    static bool SameValueNoCase(const TField& field, const QVariant& stored, const QVariant& key);

    // --- editing ---
    void Edit();   // on an empty dataset: Insert
    void Append(); // a new record after the last
    void Insert(); // a new record before the current one
    void Post();   // nothing when not editing
    void Cancel(); // nothing when not editing
    void Delete();
    void Refresh();
    bool Modified() const { return fModified; }
    // Posts a modified edit buffer, cancels an unmodified one.
    void CheckBrowseMode();

    // --- bookmarks ---
    TBookmark GetBookmark() const;
    bool BookmarkValid(const TBookmark& bookmark) const;
    void GotoBookmark(const TBookmark& bookmark); // raises "Record not found"

    // --- bound controls ---
    void DisableControls() { ++fDisableCount; }
    void EnableControls()
    {
        if (fDisableCount > 0) --fDisableCount;
    }
    bool ControlsDisabled() const { return fDisableCount > 0; }

    // Read: a copy of the value. Write (bmWrite): starts empty and replaces the value when the stream
    // is closed or freed; the dataset must be in edit or insert state.
    std::unique_ptr<QIODevice> CreateBlobStream(TField* field, TBlobStreamMode mode);

    // --- events ---
    std::function<void(TDataSet*)> AfterOpen;
    std::function<void(TDataSet*)> BeforeClose;
    std::function<void(TDataSet*)> AfterScroll;
    std::function<void(TDataSet*)> OnNewRecord;
    std::function<void(TDataSet*)> BeforePost;
    std::function<void(TDataSet*)> AfterPost;

    // The stored value of a record by position, without moving the cursor (views that show every row).
    // Null outside the records.
    QVariant RecordValue(int row, int column) const;

    // Raises "Dataset not in edit or insert mode" unless editing.
    void CheckEditing() const;

    // Values of the current record (the edit buffer while editing); used by TField.
    QVariant GetFieldValue(int index) const;
    void SetFieldValue(int index, const QVariant& value);

signals:
    // The records or the columns changed: opened, closed, a record posted or deleted, refreshed.
    void RecordsChanged();

protected:
    struct TColumn
    {
        QString Name;
        TFieldType Type = ftUnknown;
        int Size = 0;
    };
    struct TRecord
    {
        qint64 RowId = 0; // the storage's row id; 0 for records that have none
        quint64 Id = 0;   // bookmark identity
        QVariantList Values;
    };

    // Fill the columns and the records; ids are given by the base class.
    virtual void InternalOpen(std::vector<TColumn>& columns, std::vector<TRecord>& records) = 0;
    virtual void InternalClose() {}
    // Write a posted record; may update its row id and values (what the storage made of them).
    virtual void InternalPost(TRecord& record, bool inserting, const std::vector<bool>& changed);
    virtual void InternalDelete(const TRecord& record);
    // Fetch the records again; false when the records live only here.
    virtual bool InternalRefresh(std::vector<TRecord>& records);

    // The records as they stand, for subclasses that reorder records living only in memory.
    const std::vector<TRecord>& Records() const { return fRecords; }
    void CheckActive() const;
    void CheckCanModify() const;
    [[noreturn]] void Error(const QString& message) const;

private:
    void SetCursor(int index, bool bof, bool eof);
    void StartInsert(int position);
    void DoScroll();
    int IndexOfId(quint64 id) const;
    bool LocateWith(const QString& keyFields, const QVariantList& keyValues, bool noCase);
    void AssignIds(std::vector<TRecord>& records);

    TDataSetState fState = dsInactive;
    std::vector<std::unique_ptr<TField>> fFields;
    std::vector<TRecord> fRecords;
    int fCursor = -1;
    bool fBof = true;
    bool fEof = true;
    TRecord fBuffer; // the edit buffer
    std::vector<bool> fChanged;
    bool fModified = false;
    int fInsertAt = 0;
    int fDisableCount = 0;
    quint64 fNextId = 1;
};
