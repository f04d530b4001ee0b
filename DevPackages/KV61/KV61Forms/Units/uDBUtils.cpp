#include "uDBUtils.h"

#include "DBGrids.h"
#include "Exception.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uCtrlUtils.h"

#include <QBuffer>
#include <QFileDevice>
#include <QFontMetrics>
#include <QIODevice>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <limits>
#include <memory>

namespace KV61 {

namespace {

// The family's forms and dialogs name data grids in their texts.
const bool gDBGridRegistered = [] {
    RegisterClass<TDBGrid>();
    return true;
}();

const QString BlobFieldName = QStringLiteral("Value");
const QString KeyFieldNames = QStringLiteral("Section;Key");

bool IsPlainName(const QString& Name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(Name).hasMatch();
}

bool IsOpen(TFDConnection* Connection)
{
    return Connection && Connection->Connected();
}

// The blob field "Value" of the dataset; nullptr when it has none.
TField* BlobField(TDataSet* DataSet)
{
    TField* field = DataSet->FindField(BlobFieldName);
    return field && field->IsBlob() ? field : nullptr;
}

bool SplitSectionAndKey(const QString& SectionAndKey, QVariantList& Keys)
{
    const QStringList parts = SectionAndKey.split(u'\\');
    if (parts.size() != 2) return false;
    Keys = {parts[0], parts[1]};
    return true;
}

void RequireTable(TFDConnection* Connection, const QString& Table)
{
    if (!TypeItemExists(Connection, QStringLiteral("table"), Table) &&
        !TypeItemExists(Connection, QStringLiteral("view"), Table))
        throw Exception(QStringLiteral("no such table: %1").arg(Table), ExceptionKind::Database);
}

void RequireColumn(TFDConnection* Connection, const QString& Table, const QString& Column)
{
    if (!IsPlainName(Column) || !ColumnExists(Connection, Table, Column))
        throw Exception(QStringLiteral("no such column: %1").arg(Column), ExceptionKind::Database);
}

} // namespace

void InitConnection(TFDConnection* Connection, const QString& Path)
{
    if (Connection->Connected()) Connection->Close();
    Connection->SetDriverName(QStringLiteral("SQLite"));
    TStringList& params = Connection->Params();
    params.Clear();
    params.Add(QStringLiteral("Database=") + Path);
    params.Add(QStringLiteral("DriverID=SQLite"));
    params.Add(QStringLiteral("LockingMode=Normal"));
    params.Add(QStringLiteral("OpenMode=ReadWrite"));
    params.Add(QStringLiteral("BusyTimeout=5000"));
    Connection->Open();
}

bool CreateTable(TFDConnection* Connection, const QString& TableName, const QString& KeyFields,
                 const QString& DataField)
{
    const QStringList keys = KeyFields.split(u'\\');
    if (!IsOpen(Connection) || keys.size() != 2) return false;
    for (const QString& name : {TableName, keys[0], keys[1], DataField})
        if (!IsPlainName(name)) return false;
    try {
        Connection->ExecSQL(QStringLiteral("CREATE TABLE %1 ([%2] STRING, [%3] STRING, [%4] BLOB);")
                                .arg(TableName, keys[0], keys[1], DataField));
    } catch (const Exception& e) {
        if (e.Kind() != ExceptionKind::Database) throw;
        return false;
    }
    return true;
}

bool TableExists(TFDConnection* Connection, const QString& TableName)
{
    return TypeItemExists(Connection, QStringLiteral("table"), TableName);
}

int LoadBinData(TDataSet* DataSet, const QString& SectionAndKey, TBytes& Data, int Size, int Offset)
{
    if (!DataSet) return -1;
    Data.clear();
    QVariantList keys;
    TField* field = BlobField(DataSet);
    if (!field || !SplitSectionAndKey(SectionAndKey, keys) || !DataSet->Locate(KeyFieldNames, keys)) return 0;
    Data = field->AsBytes();
    if (Size != 0 || Offset != 0) {
        // An offset from stored settings may lie beyond a shorter blob: then nothing is read.
        const bool inside = Offset >= 0 && Offset < Data.size() && Size > 0;
        Data = inside ? Data.mid(Offset, std::min<qsizetype>(Size, Data.size() - Offset)) : TBytes();
    }
    return int(Data.size());
}

int SaveBinData(TDataSet* DataSet, const QString& SectionAndKey, const TBytes& Data)
{
    if (!DataSet) return -1;
    QVariantList keys;
    TField* field = BlobField(DataSet);
    if (!field || !SplitSectionAndKey(SectionAndKey, keys)) return 0;
    if (DataSet->Locate(KeyFieldNames, keys)) {
        DataSet->Edit();
    } else {
        DataSet->Append();
        DataSet->FieldByName(QStringLiteral("Section"))->SetValue(keys[0]);
        DataSet->FieldByName(QStringLiteral("Key"))->SetValue(keys[1]);
    }
    field->SetAsBytes(Data);
    DataSet->Post();
    return 0;
}

int LoadBinData(TDataSet* DataSet, const QString& SectionAndKey, QIODevice* Stream)
{
    TBytes data;
    const int n = LoadBinData(DataSet, SectionAndKey, data);
    if (!Stream) return n;
    if (auto* buffer = qobject_cast<QBuffer*>(Stream))
        buffer->buffer().clear();
    else if (auto* file = qobject_cast<QFileDevice*>(Stream))
        file->resize(0);
    Stream->seek(0);
    if (n > 0) Stream->write(data);
    return n;
}

int SaveBinData(TDataSet* DataSet, const QString& SectionAndKey, QIODevice* Stream)
{
    if (!Stream) return -1;
    const int size = int(Stream->size());
    if (size > 0) {
        Stream->seek(0);
        SaveBinData(DataSet, SectionAndKey, Stream->readAll());
    }
    return size;
}

bool LoadListByDBCon(TFDConnection* Connection, const QString& Table, const QString& DataField,
                     const TStringDynArray& WhereNames, const TStringDynArray& WhereVals, TStrings* List)
{
    if (!IsOpen(Connection) || !List || WhereNames.isEmpty() || WhereNames.size() != WhereVals.size())
        return false;
    if (!IsPlainName(Table))
        throw Exception(QStringLiteral("no such table: %1").arg(Table), ExceptionKind::Database);
    RequireTable(Connection, Table);
    QStringList conditions;
    QVariantList values;
    for (qsizetype i = 0; i < WhereNames.size(); ++i) {
        RequireColumn(Connection, Table, WhereNames[i]);
        conditions << QStringLiteral("\"%1\" = ?").arg(WhereNames[i]);
        values << WhereVals[i];
    }
    std::unique_ptr<TDataSet> rows;
    Connection->ExecSQL(
        QStringLiteral("SELECT * FROM %1 WHERE %2").arg(Table, conditions.join(QStringLiteral(" AND "))),
        values, rows);
    if (!rows || rows->RecordCount() != 1) return false;
    rows->First();
    TField* field = rows->FindField(DataField);
    if (!field) return false;
    List->SetText(QString::fromUtf8(field->AsBytes()));
    return true;
}

void EnumerateRecords(TDataSet* DataSet, const std::function<void(TDataSet*)>& Proc)
{
    if (!DataSet || !Proc) return;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        Proc(DataSet);
}

void EnumerateRecords(TDataSet* DataSet, const std::function<int(TDataSet*)>& Func)
{
    if (!DataSet || !Func) return;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        if (Func(DataSet) == 0) return;
}

// --- data grids ---

TColumn* FindDBGridColumn(QObject* Control, const QString& FieldName)
{
    const auto* grid = qobject_cast<TDBGrid*>(Control);
    if (!grid) return nullptr;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        if (grid->Column(i)->FieldName().compare(FieldName, Qt::CaseInsensitive) == 0) return grid->Column(i);
    return nullptr;
}

namespace {

// The widest text of the column's field over all records, in the grid's font. The walk moves the
// dataset's cursor, so its controls are disabled meanwhile and the record is found again after it.
int WidestFieldText(const TColumn* Column)
{
    TDataSet* dataSet = Column->Grid()->DataSet();
    TField* field = Column->Field();
    if (!field) return 0;
    const QFontMetrics metrics(Column->Grid()->Font()->ToQFont());
    const int recNo = dataSet->RecNo();
    int widest = 0;
    dataSet->DisableControls();
    const auto enable = qScopeGuard([dataSet] { dataSet->EnableControls(); });
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        widest = std::max(widest, metrics.horizontalAdvance(field->AsString()));
    if (recNo > 0) dataSet->SetRecNo(recNo);
    return widest;
}

} // namespace

int SetMaxColumnWidth(QObject* Control, const QString& FieldName, bool WithTitle, int Margin)
{
    TColumn* column = FindDBGridColumn(Control, FieldName);
    if (!column) return 0;
    int widest = WidestFieldText(column);
    if (WithTitle) {
        const QFontMetrics metrics(column->Title()->Font()->ToQFont());
        widest = std::max(widest, metrics.horizontalAdvance(column->Title()->Caption()));
    }
    if (widest <= 0) return 0;
    column->SetWidth(widest + Margin);
    return column->Width();
}

void SetColumnWidth(TDBGrid* Grid, const QString& FieldName, int Mode, int Margin)
{
    TColumn* column = FindDBGridColumn(Grid, FieldName);
    if (!column) return;
    if (Mode == std::numeric_limits<int>::max()) {
        column->SetVisible(true);
        SetMaxColumnWidth(Grid, FieldName, true, Margin);
    } else if (Mode > 1) {
        column->SetVisible(true);
        column->SetWidth(Mode);
    } else if (Mode == 1 || Mode == 0) {
        column->SetVisible(Mode == 1);
    } else if (Mode == -1) {
        column->SetVisible(!column->Visible());
    }
}

int TotalGridWidth(TDBGrid* Grid, bool VisibleOnly)
{
    int total = 0;
    for (int i = 0; Grid && i < Grid->ColumnCount(); ++i)
        if (!VisibleOnly || Grid->Column(i)->Visible()) total += Grid->Column(i)->Width();
    return total;
}

void SetColumnTitles(TDBGrid* Grid, const TStringDynArray& Titles, bool VisibleOnly)
{
    const int count = Grid ? std::min(Grid->ColumnCount(), int(Titles.size())) : 0;
    for (int i = 0; i < count; ++i) {
        TColumn* column = Grid->Column(i);
        if (!Titles[i].isEmpty() && (!VisibleOnly || column->Visible()))
            column->Title()->SetCaption(Titles[i]);
    }
}

} // namespace KV61
