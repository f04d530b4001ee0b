/*
 * Builds the module's connections and named datasets closed, then opens them one database at a
 * time and answers settings, list and schema requests from them. Each Init call ends in the same
 * sequence: open the connection, set its page cache, open its datasets. The lookups share those
 * datasets and move their cursors, so a row position does not survive a call to another method.
 * Opening the model's interface database also registers a global save hook that points back at the
 * module, and the destructor withdraws it. CreatedmData and FreedmData manage the one shared
 * instance through dmData.
 */
#include "udmData.h"

#include "Exception.h"
#include "SQLite.h"
#include "TDataSet.h"
#include "TDialogUtils.h"
#include "TFDCommand.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TFDTable.h"
#include "TField.h"
#include "TParams.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uTranslator.h"

#include <QCoreApplication>

namespace IntfDesign {

// Null until CreatedmData runs, and null again once the module is destroyed, whether by FreedmData
// or by its owner.
TdmData* dmData = nullptr;

namespace udmData_impl {

// The connections whose databases are read in large passes keep a large page cache; SQLite only
// allocates the pages it reads.
const char* const CacheProperty = "vornaCacheConnection";

// A null pointer counts as closed, so a dataset defined without a connection takes the same early
// exit as one whose database is not open.
bool IsOpen(TFDConnection* Con)
{
    return Con && Con->Connected();
}

// "Section\Key" or "Section|Key": false for any other shape.
bool SplitStorageKey(const QString& StorageKey, QString& Section, QString& Key)
{
    // The backslash wins wherever it stands; the bar is tried only when there is none. "Main\Path"
    // gives "Main" and "Path", while "A|B\C" gives "A|B" and "C". A separator in first place is
    // refused because the section would be empty, but an empty key after the separator is
    // accepted.
    int at = StorageKey.indexOf(u'\\');
    if (at < 0) at = StorageKey.indexOf(u'|');
    if (at <= 0) return false;
    Section = StorageKey.left(at);
    Key = StorageKey.mid(at + 1);
    return true;
}

// SQLite keeps cache_size per open connection and forgets it on close, so this has to run again
// after every open or re-open. Connections created with Cache false are left at their default.
void ApplyCache(TFDConnection* Con)
{
    if (Con->property(CacheProperty).toBool()) Con->ExecSQL(QStringLiteral("PRAGMA cache_size = 80000000"));
}

// The save hook the module installs; it knows its module, so the module can tell its own hook apart
// from one installed by somebody else.
struct TSaveHook
{
    TdmData* Module = nullptr;
    int operator()(const QVariant& Value, const QString& Key, const QString& FieldName) const
    {
        // Keys arrive as text but pages are addressed by number: "120" saves to page 120, while
        // "12a" or an empty key returns -1 and writes nothing.
        bool ok = false;
        const int id = Key.toInt(&ok);
        if (!ok) return -1;
        return Module->SaveVarByID(Value, id, FieldName);
    }
};

} // namespace udmData_impl

// ================================================================ free routines

int MakeLong(int Low, int High)
{
    // High is shifted as unsigned and Low is masked, so a negative Low cannot spill into the upper
    // half: MakeLong(3, 1) is 65539 and MakeLong(-1, 0) is 65535. Bits of High above its low 16
    // are lost.
    return int((quint32(High) << 16) | (quint32(Low) & 0xFFFFu));
}

int VarToInt(const QVariant& V)
{
    // The stored type decides, not the content: a string "12" or a double 12.0 gives 0, because
    // only the integer, character and boolean types listed below are converted.
    if (V.isNull() || !V.isValid()) return 0;
    switch (V.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return V.toInt();
    default:
        return 0;
    }
}

bool IsValueVisible(TField* Field)
{
    return IsFieldActive(Field);
}

// ================================================================ the module

TdmData::TdmData(QObject* AOwner) : TDataModule(AOwner)
{
    setObjectName(QStringLiteral("dmData"));
    // The second argument marks the connections that ApplyCache gives the large page cache. All of
    // them are children of the module and stay closed until an Init call opens them.
    DBCon = NewConnection("DBCon", false);
    dbcGlobal = NewConnection("dbcGlobal", false);
    dbcDevice = NewConnection("dbcDevice", false);
    IntfDevCon = NewConnection("IntfDevCon", true);
    IntfCon = NewConnection("IntfCon", true);
    dbcIntfDsgn = NewConnection("dbcIntfDsgn", true);
    dbcCustom = NewConnection("dbcCustom", true);
    LangCon = NewConnection("LangCon", true);

    // %1 takes a table qualifier such as "F." or nothing. A negative TreeID or DevID switches its
    // half of the filter off: TreeID = -1 with DevID = 4 selects every tree of device 4. A NULL
    // parameter is not the same as a negative one: the comparison yields NULL and no row passes.
    const QString treeFilter =
        QStringLiteral("(:TreeID < 0 OR %1TreeID = :TreeID) AND (:DevID < 0 OR %1DevID = :DevID)");

    // DBDir is the root directory (DirID 0) followed by the library's own. With root "base/" and
    // own directory "dev/" it is "base/dev/"; a library in the root itself gets an empty second
    // part, otherwise the root would appear twice. The COALESCE calls matter because joining text
    // with NULL in SQL makes the whole result NULL. No separator is inserted, so the stored names
    // must carry their own. The inner joins drop libraries that have no vendor or LibInfo row.
    fdqLibNames = NewQuery(
        "fdqLibNames", DBCon,
        QStringLiteral(
            "SELECT L.*, V.LibDir, I.Active, D.DirName, "
            "(SELECT R.DirName FROM DirList R WHERE R.DirID = 0) AS RootDir, "
            "COALESCE((SELECT R.DirName FROM DirList R WHERE R.DirID = 0), '') || CASE WHEN L.DirID = 0 THEN "
            "'' "
            "ELSE COALESCE(D.DirName, '') END AS DBDir "
            "FROM LibNames L JOIN Vendors V ON V.VendorName = L.Vendor JOIN LibInfo I ON I.LibID = L.LibID "
            "LEFT JOIN DirList D ON D.DirID = L.DirID "
            "WHERE L.Vendor = :Vendor AND L.EditIntf = 1 AND (:Active < 0 OR I.Active = :Active) "
            "ORDER BY L.LibID"));
    fdqVendors = NewQuery("fdqVendors", DBCon, QStringLiteral("SELECT * FROM Vendors"));
    fdtProgStorage =
        NewTable("fdtProgStorage", DBCon, QStringLiteral("Storage"), QStringLiteral("Section;Key"));

    fdqTreeTypes = NewQuery("fdqTreeTypes", dbcIntfDsgn, QStringLiteral("SELECT * FROM TreeTypes"));
    fdqCtlTypes = NewQuery("fdqCtlTypes", dbcIntfDsgn,
                           QStringLiteral("SELECT * FROM CtlTypes WHERE Visible = 1 ORDER BY CtlTypeID"));
    fdqCtlTemps =
        NewQuery("fdqCtlTemps", dbcIntfDsgn, QStringLiteral("SELECT * FROM CtlTemplates ORDER BY tplIndex"));

    // An empty or NULL Name selects the whole address map, a filled one just the rows of that
    // name. The image queries treat ImageKey the same way.
    fdqDevData =
        NewQuery("fdqDevData", dbcDevice,
                 QStringLiteral("SELECT * FROM tblAdresMap WHERE COALESCE(:Name, '') = '' OR Name = :Name"));
    fdtDevStorage =
        NewTable("fdtDevStorage", dbcDevice, QStringLiteral("tblStorage"), QStringLiteral("Section;Key"));
    fdqDevBinData = NewQuery("fdqDevBinData", dbcDevice, QStringLiteral("SELECT * FROM tblBinData"));
    fdtGlobStorage =
        NewTable("fdtGlobStorage", dbcGlobal, QStringLiteral("tblStorage"), QStringLiteral("Section;Key"));

    fdqImages = NewQuery("fdqImages", IntfCon,
                         QStringLiteral("SELECT * FROM tblImages WHERE COALESCE(:ImageKey, '') = '' "
                                        "OR ImageKey = :ImageKey ORDER BY ImageName"));

    // Here NULL, not a negative number, turns a condition off. FormKey names the page to leave
    // out, and FullMode is compared with TreeID.
    fdqAllForms =
        NewQuery("fdqAllForms", IntfDevCon,
                 QStringLiteral("SELECT * FROM FormData WHERE (:FormKey IS NULL OR FormKey <> :FormKey) "
                                "AND (:FullMode IS NULL OR TreeID = :FullMode) ORDER BY DevID, TreeID, ID"));
    // The base name comes from the extended-properties row of the same page.
    fdqFormData = NewQuery("fdqFormData", IntfDevCon,
                           QStringLiteral("SELECT F.*, E.CompName FROM FormData F LEFT JOIN FmExtData E "
                                          "ON E.DevID = F.DevID AND E.TreeID = F.TreeID AND E.ID = F.ID "
                                          "WHERE :LangID > 0 AND ") +
                               treeFilter.arg(QStringLiteral("F.")) + QStringLiteral(" ORDER BY F.ID"));
    fdqFormDataRu = NewQuery("fdqFormDataRu", IntfDevCon,
                             QStringLiteral("SELECT * FROM FormData WHERE ") + treeFilter.arg(QString()) +
                                 QStringLiteral(" ORDER BY DevID, TreeID, ID"));
    fdqFormIDData =
        NewQuery("fdqFormIDData", IntfDevCon, QStringLiteral("SELECT * FROM FormData ORDER BY ID"));
    // As in fdqFormData, the LangID condition is a gate and not a row filter: zero or less empties
    // the result, whatever the tree and device. The Ru variants have no such gate.
    fdqTreeData =
        NewQuery("fdqTreeData", IntfDevCon,
                 QStringLiteral("SELECT * FROM TreeData WHERE :LangID > 0 AND ") + treeFilter.arg(QString()) +
                     QStringLiteral(" ORDER BY DevID, TreeID, Level, ID"));
    fdqTreeDataRu = NewQuery("fdqTreeDataRu", IntfDevCon,
                             QStringLiteral("SELECT * FROM TreeData WHERE ") + treeFilter.arg(QString()) +
                                 QStringLiteral(" ORDER BY DevID, TreeID, Level, ID"));
    // The left join keeps tree nodes that have no page; their form columns come back NULL.
    fdqItemList =
        NewQuery("fdqItemList", IntfDevCon,
                 QStringLiteral("SELECT T.ID, F.DFM, F.FormKey, F.Disabled, F.FormAlias FROM TreeData T "
                                "LEFT JOIN FormData F ON F.DevID = T.DevID AND F.TreeID = T.TreeID "
                                "AND F.ID = T.ID WHERE ") +
                     treeFilter.arg(QStringLiteral("T.")) +
                     QStringLiteral(" ORDER BY T.DevID, T.TreeID, T.Level, T.ID"));
    fdqDevExtData = NewQuery("fdqDevExtData", IntfDevCon,
                             QStringLiteral("SELECT E.*, F.FormKey FROM FmExtData E LEFT JOIN FormData F "
                                            "ON F.DevID = E.DevID AND F.TreeID = E.TreeID AND F.ID = E.ID "
                                            "ORDER BY E.DevID, E.TreeID, E.ID"));
    fdqBinData =
        NewQuery("fdqBinData", IntfDevCon, QStringLiteral("SELECT * FROM FmBinData ORDER BY FormKey"));
    fdqEqnData = NewQuery("fdqEqnData", IntfDevCon,
                          QStringLiteral("SELECT * FROM CtlEqnData ORDER BY FormKey, CtlHash"));
    fdqFormEqn =
        NewQuery("fdqFormEqn", IntfDevCon, QStringLiteral("SELECT * FROM FmEqnData ORDER BY FormKey"));
    fdqDevImages = NewQuery("fdqDevImages", IntfDevCon,
                            QStringLiteral("SELECT * FROM FmImages WHERE COALESCE(:ImageKey, '') = '' "
                                           "OR ImageKey = :ImageKey ORDER BY ImageName"));
    // A command rather than a dataset, so saving a page text moves no cursor. Its parameters
    // identify the row by device, tree and page together.
    fdcSaveFormData = new TFDCommand(this);
    fdcSaveFormData->SetName(QStringLiteral("fdcSaveFormData"));
    fdcSaveFormData->SetConnection(IntfDevCon);
    // Only the text changes; every other column of the row stays as it was.
    fdcSaveFormData->CommandText().SetText(QStringLiteral(
        "UPDATE FormData SET DFM = :DFM WHERE DevID = :DevID AND TreeID = :TreeID AND ID = :ID"));

    fdqExtData = NewQuery("fdqExtData", dbcCustom,
                          QStringLiteral("SELECT * FROM FmExtData ORDER BY DevID, TreeID, ID"));
    fdtExtStorage =
        NewTable("fdtExtStorage", dbcCustom, QStringLiteral("ExtStorage"), QStringLiteral("Section;Key"));

    fdtLangStorage =
        NewTable("fdtLangStorage", LangCon, QStringLiteral("Storage"), QStringLiteral("Section;Key"));
    fdtWords = NewTable("fdtWords", LangCon, QStringLiteral("tblWords"), QStringLiteral("Ru;IsNum;IsTree"));
    fdtUnics = NewTable("fdtUnics", LangCon, QStringLiteral("tblUnics"), QStringLiteral("ID"));

    // Defined without a connection: they stay closed.
    fdqTreeData_Lang = NewQuery(
        "fdqTreeData_Lang", nullptr,
        QStringLiteral(
            "SELECT T.*, COALESCE(C.Caption, T.Name) AS Caption FROM TreeData T LEFT JOIN LangCaps C "
            "ON C.ID = T.ID AND C.Lang = :LangID"));
    fdqFormDataLang = NewQuery(
        "fdqFormDataLang", nullptr,
        QStringLiteral("SELECT F.*, COALESCE(L.DFM, F.DFM) AS LangDFM FROM FormData F LEFT JOIN LangForms L "
                       "ON L.FormKey = F.FormKey AND L.Lang = :LangID"));
    fdqLangData = NewQuery("fdqLangData", nullptr,
                           QStringLiteral("SELECT * FROM LangData WHERE COALESCE(:FormKey, '') = '' "
                                          "OR FormKey = :FormKey ORDER BY FormKey, LinkID"));
    fdqLangItems = NewQuery("fdqLangItems", nullptr,
                            QStringLiteral("SELECT * FROM LangItems WHERE COALESCE(:FormKey, '') = '' "
                                           "OR FormKey = :FormKey ORDER BY FormKey, LinkID"));
    fdtLangForms = NewTable("fdtLangForms", nullptr, QStringLiteral("LangForms"), QString());
    fdtLangCaps = NewTable("fdtLangCaps", nullptr, QStringLiteral("LangCaps"), QString());
}

TdmData::~TdmData()
{
    // The installed hook holds a raw pointer to this module, so it must be gone before the object
    // is.
    ClearSaveHook();
    // This covers destruction by the owner, where FreedmData did not clear the pointer first. The
    // comparison keeps a global that refers to a different module untouched.
    if (dmData == this) dmData = nullptr;
    // The datasets close with their connections before any of them is freed.
    for (TFDConnection* con : {DBCon, dbcGlobal, dbcDevice, IntfDevCon, IntfCon, dbcIntfDsgn, dbcCustom, LangCon})
        con->Close();
}

TFDConnection* TdmData::NewConnection(const char* Name, bool Cache)
{
    auto* con = new TFDConnection(this);
    con->SetName(QString::fromLatin1(Name));
    // The flag travels with the connection as a dynamic property, which is where ApplyCache reads
    // it.
    con->setProperty(udmData_impl::CacheProperty, Cache);
    return con;
}

TFDQuery* TdmData::NewQuery(const char* Name, TFDConnection* Con, const QString& SQL)
{
    // The module is the parent, so it owns the query, and GetCustomDataSet can look for it among
    // the direct children.
    auto* q = new TFDQuery(this);
    q->SetName(QString::fromLatin1(Name));
    q->SQL().SetText(SQL);
    if (Con) q->SetConnection(Con);
    return q;
}

TFDTable* TdmData::NewTable(const char* Name, TFDConnection* Con, const QString& Table, const QString& Index)
{
    auto* t = new TFDTable(this);
    t->SetName(QString::fromLatin1(Name));
    t->SetTableName(Table);
    // An empty Index leaves the table without index fields, as for the two language tables defined
    // without a connection.
    if (!Index.isEmpty()) t->SetIndexFieldNames(Index);
    if (Con) t->SetConnection(Con);
    return t;
}

void TdmData::ClearSaveHook()
{
    // Without this flag a module that never opened the interface database would still inspect the
    // global hook.
    if (!fHookInstalled) return;
    fHookInstalled = false;
    // The hook pointer obtained below points into this local copy, so the copy has to outlive the
    // check. The lookup yields null when the installed function is of another type, and the Module
    // comparison tells apart hooks of the same type; in both cases a foreign hook stays installed.
    const TSaveVarByKeyFunc current = GetSetSaveVarByKeyFunc();
    const auto* hook = current.target<udmData_impl::TSaveHook>();
    if (hook && hook->Module == this) ClearSaveVarByKeyFunc();
}

// ---------------------------------------------------------------- opening

void TdmData::OpenDataSetsOf(TFDConnection* Con)
{
    // The other datasets on this connection wait for their first use; CustomStrFunc, for instance,
    // opens fdtDevStorage on demand.
    if (Con == dbcDevice) {
        // The map database: only the address map is read at once.
        try {
            fdqDevData->Open();
            fdqDevData->Refresh();
        } catch (const std::exception&) {
            // The error is replaced by one that names the dataset; the text of the original is not
            // passed on.
            throw Exception(QStringLiteral("Failed to open TDataSet: ") + fdqDevData->Name());
        }
        return;
    }
    OpenAllDataSets(Con, this, true);
    // Walks the module's own children, so a table added in the constructor is picked up here
    // without further registration. Tables on other connections, or on none, are passed over.
    for (QObject* child : children()) {
        auto* t = qobject_cast<TFDTable*>(child);
        if (!t || t->Connection() != Con) continue;
        try {
            t->Open();
            t->Refresh();
        } catch (const std::exception&) {
            throw Exception(QStringLiteral("Failed to open TDataSet: ") + t->Name());
        }
    }
}

bool TdmData::OpenWithDataSets(TFDConnection* Con, const QString& Path)
{
    // A connection that InitConnection reports as not opened gives false, whereas a dataset that
    // fails to open raises an exception. The cache is set before the datasets so that their first
    // reads already use it.
    if (!InitConnection(Con, Path)) return false;
    udmData_impl::ApplyCache(Con);
    OpenDataSetsOf(Con);
    return true;
}

bool TdmData::InitDB(const QString& Path)
{
    return OpenWithDataSets(DBCon, Path);
}

bool TdmData::InitGlobalDB(const QString& Path)
{
    return OpenWithDataSets(dbcGlobal, Path);
}

bool TdmData::InitDeviceDB(const QString& Path)
{
    return OpenWithDataSets(dbcDevice, Path);
}

bool TdmData::InitDevIntfDB(const QString& Path)
{
    if (Path.isEmpty()) {
        // Re-opening starts a new SQLite session, so the cache setting and the datasets have to be
        // restored just as after a first open.
        if (!ReOpenConnection(IntfDevCon)) return false;
        udmData_impl::ApplyCache(IntfDevCon);
        OpenDataSetsOf(IntfDevCon);
    } else if (!OpenWithDataSets(IntfDevCon, Path)) {
        return false;
    }
    // Reached only once the database is open, because the hook writes into it. It replaces
    // whatever hook was installed before; the flag records that the destructor has something to
    // take back.
    GetSetSaveVarByKeyFunc(udmData_impl::TSaveHook{this});
    fHookInstalled = true;
    return true;
}

bool TdmData::InitIntfDB(const QString& Path)
{
    // An open connection wins over Path: asking for a second file while the first is open returns
    // true and stays on the first. An empty Path with a closed connection gives false.
    if (IntfCon->Connected()) return true;
    return !Path.isEmpty() && OpenWithDataSets(IntfCon, Path);
}

bool TdmData::InitDesignDB(const QString& Path)
{
    if (dbcIntfDsgn->Connected()) return true;
    return !Path.isEmpty() && OpenWithDataSets(dbcIntfDsgn, Path);
}

bool TdmData::InitCustomDB(const QString& Path)
{
    if (dbcCustom->Connected()) return true;
    return !Path.isEmpty() && OpenWithDataSets(dbcCustom, Path);
}

bool TdmData::InitLangDB(const QString& Path)
{
    // The index is dropped even when opening returned false, since the attempt may already have
    // left the previous database.
    const bool ok = OpenWithDataSets(LangCon, Path);
    // The dictionary index was built from the database open before.
    if (fTranslator) fTranslator->ResetIndex();
    return ok;
}

QString TdmData::GetGlobalDBName(const QString& DevCode)
{
    // The empty string stands for three cases: database not open, no row for the code, and a NULL
    // value.
    if (!udmData_impl::IsOpen(DBCon)) return {};
    const QVariant v = DBCon->ExecSQLScalar(
        QStringLiteral("SELECT SValue FROM Variables WHERE DevName = :DevName"), {DevCode});
    return v.isNull() ? QString() : v.toString();
}

// ---------------------------------------------------------------- settings values

QString TdmData::CustomStrFunc(TDataSet* DataSet, const QString& StorageKey)
{
    QString section, key;
    if (!DataSet || !udmData_impl::SplitStorageKey(StorageKey, section, key)) return {};
    // The connection is checked before Open, so a setting read while its database is closed yields
    // an empty string instead of an attempt to open the dataset. Datasets of other kinds have no
    // connection to check.
    auto* rdbms = qobject_cast<TFDRdbmsDataSet*>(DataSet);
    if (rdbms && !udmData_impl::IsOpen(rdbms->Connection())) return {};
    if (!DataSet->Active()) DataSet->Open();
    // Locate leaves the shared table on the found row. Reading "Main\Path" searches for Section
    // "Main" together with Key "Path".
    if (!DataSet->Locate(QStringLiteral("Section;Key"), QVariantList{section, key})) return {};
    return DataSet->FieldByName(QStringLiteral("Value"))->AsString();
}

QString TdmData::GlobalStrFunc(const QString& StorageKey)
{
    return CustomStrFunc(fdtGlobStorage, StorageKey);
}

QString TdmData::ProgStrFunc(const QString& StorageKey)
{
    return CustomStrFunc(fdtProgStorage, StorageKey);
}

QString TdmData::GetExtStrValue(const QString& StorageKey)
{
    return CustomStrFunc(fdtExtStorage, StorageKey);
}

QString TdmData::GetDevStrValue(const QString& StorageKey)
{
    return CustomStrFunc(fdtDevStorage, StorageKey);
}

QString TdmData::DevOrGlobalStrFunc(const QString& StorageKey)
{
    // A device value stored as an empty string cannot be told from a missing one, so it too falls
    // back to the global value.
    const QString dev = GetDevStrValue(StorageKey);
    return dev.isEmpty() ? GlobalStrFunc(StorageKey) : dev;
}

bool TdmData::SetStorageValue(TFDConnection* Con, const QString& Table, const QString& StorageKey,
                              const QString& Value)
{
    QString section, key;
    if (!udmData_impl::IsOpen(Con) || !udmData_impl::SplitStorageKey(StorageKey, section, key)) return false;
    // A table name cannot be bound as a parameter, so it is quoted and put into the text; the
    // values are bound.
    const QString table = QuoteIdentifier(Table);
    // Update first, insert only when no row was changed, which works without a unique index on
    // Section and Key. The value lists follow the order of the placeholders, so Value comes first
    // here and last in the insert.
    if (Con->ExecSQL(
            QStringLiteral("UPDATE %1 SET Value = :Value WHERE Section = :Section AND Key = :Key").arg(table),
            {Value, section, key}) == 0)
        Con->ExecSQL(
            QStringLiteral("INSERT INTO %1 (Section, Key, Value) VALUES (:Section, :Key, :Value)").arg(table),
            {section, key, Value});
    return true;
}

void TdmData::SetExtStrValue(const QString& StorageKey, const QString& Value)
{
    // The write goes through the connection, past the open table that GetExtStrValue reads, so
    // that table is refreshed or it would keep returning the old value. An inactive table needs
    // nothing, as its next use opens it. A malformed key or closed database is ignored without a
    // message.
    if (SetStorageValue(dbcCustom, QStringLiteral("ExtStorage"), StorageKey, Value) &&
        fdtExtStorage->Active())
        fdtExtStorage->Refresh();
}

void TdmData::SetDevStrValue(const QString& StorageKey, const QString& Value)
{
    if (SetStorageValue(dbcDevice, QStringLiteral("tblStorage"), StorageKey, Value) &&
        fdtDevStorage->Active())
        fdtDevStorage->Refresh();
}

// ---------------------------------------------------------------- lists

void TdmData::GetVendorList(TStrings* List, TStrings* CodeList)
{
    // Both lists are emptied before the database check, so a closed database leaves them empty
    // rather than holding old entries. Either list may be null.
    if (List) List->Clear();
    if (CodeList) CodeList->Clear();
    if (!udmData_impl::IsOpen(DBCon)) return;
    if (!fdqVendors->Active()) fdqVendors->Open();
    for (fdqVendors->First(); !fdqVendors->Eof(); fdqVendors->Next()) {
        // The same ID goes into both lists, so a name and its code match by line position as well
        // as by number.
        const int id = fdqVendors->FieldByName(QStringLiteral("VendorID"))->AsInteger();
        if (List) List->AddIntObject(fdqVendors->FieldByName(QStringLiteral("VendorName"))->AsString(), id);
        if (CodeList)
            CodeList->AddIntObject(fdqVendors->FieldByName(QStringLiteral("GlobalCode"))->AsString(), id);
    }
}

void TdmData::GetDevList(TStrings* List, const QString& Vendor)
{
    if (!List) return;
    List->Clear();
    // -1 turns the Active condition of the query off, so active and inactive libraries are both
    // listed.
    ProcessLibNames(Vendor, -1, [List](TDataSet* DS) {
        List->AddIntObject(DS->FieldByName(QStringLiteral("Name"))->AsString(),
                           DS->FieldByName(QStringLiteral("LibID"))->AsInteger());
    });
}

int TdmData::ProcessLibNames(const QString& Vendor, int Active, const TDataSetFunc& Func)
{
    if (!Func) return -1;
    // The dataset is closed first so that Open runs the query with the new parameters. It stays
    // open on this vendor's rows afterwards, and GetDevInfo searches exactly those.
    fdqLibNames->Close();
    fdqLibNames->ParamByName(QStringLiteral("Vendor"))->SetValue(Vendor);
    fdqLibNames->ParamByName(QStringLiteral("Active"))->SetValue(Active);
    fdqLibNames->Open();
    // Func receives the live dataset, not a copy of the row: if it moves the cursor or closes the
    // dataset, it disturbs this loop.
    for (fdqLibNames->First(); !fdqLibNames->Eof(); fdqLibNames->Next())
        Func(fdqLibNames);
    // A fixed value for a completed walk, not a row count; -1 means there was no callback.
    return 2;
}

void TdmData::GetTreeList(TStrings* List)
{
    if (!List) return;
    List->Clear();
    if (!udmData_impl::IsOpen(dbcIntfDsgn)) return;
    // An open list is re-read, so tree types changed since the last call show up.
    if (fdqTreeTypes->Active())
        fdqTreeTypes->Refresh();
    else
        fdqTreeTypes->Open();
    for (fdqTreeTypes->First(); !fdqTreeTypes->Eof(); fdqTreeTypes->Next()) {
        const int tree = fdqTreeTypes->FieldByName(QStringLiteral("TreeID"))->AsInteger();
        const bool full = IsValueLazy(fdqTreeTypes->FindField(QStringLiteral("FullMode")));
        // One number carries both facts: tree 5 in full mode is stored as 65541, and without it as
        // 5. Readers must split off the low 16 bits to get the tree.
        List->AddIntObject(fdqTreeTypes->FieldByName(QStringLiteral("TreeName"))->AsString(),
                           MakeLong(tree, full ? 1 : 0));
    }
}

int TdmData::ProcessTreeTypes(int TreeID, const TDataSetFunc& Func)
{
    // The results are -1 without a callback, 0 when the query has no TreeID parameter and 1 after
    // a walk, whether or not it found rows.
    if (!Func) return -1;
    // The tree list has no parameter to filter by: nothing is walked.
    TParam* p = fdqTreeTypes->FindParam(QStringLiteral("TreeID"));
    if (!p) return 0;
    fdqTreeTypes->Close();
    p->SetValue(TreeID);
    fdqTreeTypes->Open();
    for (fdqTreeTypes->First(); !fdqTreeTypes->Eof(); fdqTreeTypes->Next())
        Func(fdqTreeTypes);
    return 1;
}

QString TdmData::FindDeviceName(int VendorID, int LibID)
{
    // Asks the database directly, so unlike GetDevInfo it does not depend on which vendor was
    // listed last and moves no cursor.
    if (!udmData_impl::IsOpen(DBCon)) return {};
    const QVariant v = DBCon->ExecSQLScalar(
        QStringLiteral("SELECT Name FROM LibNames WHERE VendorID = :VendorID AND LibID = :LibID"),
        {VendorID, LibID});
    return v.isNull() ? QString() : v.toString();
}

TDevInfo TdmData::GetDevInfo(int ID)
{
    // Searches only the rows fdqLibNames currently holds, so ProcessLibNames or GetDevList must
    // have run for the right vendor before. A closed query or a library of another vendor gives
    // "<N/A>" in all three fields. DirName receives the composed DBDir, not the DirName column.
    if (fdqLibNames->Active() && fdqLibNames->Locate(QStringLiteral("LibID"), ID))
        return {fdqLibNames->FieldByName(QStringLiteral("Ident"))->AsString(),
                fdqLibNames->FieldByName(QStringLiteral("DBName"))->AsString(),
                fdqLibNames->FieldByName(QStringLiteral("DBDir"))->AsString()};
    const QString na = QStringLiteral("<N/A>");
    return {na, na, na};
}

// ---------------------------------------------------------------- other services

TDataSet* TdmData::GetCustomDataSet(const QString& Key)
{
    // Key "Images" looks for the object name "fdqImages". The fdt tables cannot be reached this
    // way because of the fixed prefix.
    auto* ds = findChild<TDataSet*>(QStringLiteral("fdq") + Key, Qt::FindDirectChildrenOnly);
    if (ds && !ds->Active()) ds->Open();
    return ds;
}

int TdmData::CheckColumnsInTable(TFDConnection* Con, const QString& Table, std::vector<TStringKeyRec>& Keys,
                                 const QString& Prefix, QStringList& Missing)
{
    Missing.clear();
    for (TStringKeyRec& k : Keys) {
        // The sign of Key records the state: positive is present or unchecked, negative is
        // missing. Keys 0 and 1 are never checked, and those already negative are skipped too.
        // With prefix "Cap", the entry {5, "En"} checks column "CapEn" and becomes -5 if it is
        // absent.
        if (k.Key < 2) continue;
        const QString column = Prefix + k.Str;
        if (ColumnExists(Con, Table, column)) continue;
        k.Key = -k.Key;
        Missing.append(column);
    }
    return int(Missing.size());
}

int TdmData::AddTextColumns(TFDConnection* Con, const QString& Table, std::vector<TStringKeyRec>& Keys,
                            const QString& Prefix, int Start, int Width)
{
    int added = 0;
    for (TStringKeyRec& k : Keys) {
        // Takes only entries marked missing whose original key reaches Start. With Start 3, -5 is
        // added and turned back to 5, while -2 stays negative. An entry whose column could not be
        // added keeps its mark as well.
        if (k.Key >= 0 || -k.Key < Start) continue;
        if (AddTextColumn(Con, Table, Prefix + k.Str, Width, false)) {
            k.Key = -k.Key;
            ++added;
        }
    }
    return added;
}

bool TdmData::ShowYesNoAddColDialog(const QString& Caption, const QString& Table, const QStringList& Missing)
{
    // Both placeholders are filled in one call, so a percent sign inside a column name is not
    // taken for a placeholder.
    return TDialogUtils::ShowYesNoQuestionDialog(
        Caption, QStringLiteral("Columns '%1' not found in table '%2'. Add these columns?")
                     .arg(Missing.join(QLatin1Char(',')), Table));
}

bool TdmData::AddTextColumnsWithDialog(TFDConnection* Con, const QString& Caption, const QString& Table,
                                       std::vector<TStringKeyRec>& Keys, int Start, int Width,
                                       const QString& Prefixes)
{
    QStringList prefixes = Prefixes.split(QLatin1Char(';'));
    if (Prefixes.isEmpty()) prefixes = QStringList{QString()};
    bool result = false;
    for (const QString& prefix : prefixes) {
        QStringList missing;
        // This call also marks the missing entries in Keys, and AddTextColumns below relies on
        // those marks.
        if (CheckColumnsInTable(Con, Table, Keys, prefix, missing) == 0) {
            result = true;
            continue;
        }
        // The result belongs to the last prefix handled: true when nothing was missing or the
        // question was answered with yes, even if no column was added. A refusal moves on to the
        // next prefix instead of ending the loop.
        result = ShowYesNoAddColDialog(Caption, Table, missing);
        if (!result) continue;
        if (AddTextColumns(Con, Table, Keys, prefix, Start, Width) > 0 && ReOpenConnection(Con)) {
            // The datasets read their columns when they open: after a schema change they open again.
            udmData_impl::ApplyCache(Con);
            OpenDataSetsOf(Con);
        }
    }
    return result;
}

// ---------------------------------------------------------------- language state

void TdmData::SetLangInfo(int ALangID, const QString& ALangName)
{
    fLangID = ALangID;
    fLangName = ALangName;
    // Only the name is stored; the ID lives in memory, and LoadLangNameFromDB does not set it
    // either.
    SaveLangNameToDB();
}

void TdmData::SaveLangNameToDB()
{
    VariableSave(DBCon, QStringLiteral("-"), QStringLiteral("Lang"), QStringLiteral("Language"), fLangName);
}

void TdmData::LoadLangNameFromDB()
{
    fLangName =
        StrVariableRead(DBCon, QStringLiteral("-"), QStringLiteral("Lang"), QStringLiteral("Language"));
}

QString TdmData::GetDFMFieldName() const
{
    // The base language "Ru" keeps its text in DFM; any other language uses a column named after
    // itself, so "En" gives "En". The comparison is case-sensitive, and an empty language name
    // gives an empty column name. GetNodeFieldName follows the same rule with Name as the base
    // column.
    return fLangName == QLatin1String("Ru") ? QStringLiteral("DFM") : fLangName;
}

QString TdmData::GetNodeFieldName() const
{
    return fLangName == QLatin1String("Ru") ? QStringLiteral("Name") : fLangName;
}

// ================================================================ the single instance

TdmData* CreatedmData()
{
    // The application object becomes the owner, so it destroys the module if FreedmData is never
    // called. Without an application object there is no owner, and FreedmData has to do it.
    if (!dmData) dmData = new TdmData(QCoreApplication::instance());
    return dmData;
}

void FreedmData()
{
    // The global is cleared before the delete, so code running during destruction already sees no
    // module. A second call deletes a null pointer, which does nothing.
    TdmData* dm = dmData;
    dmData = nullptr;
    delete dm;
}

} // namespace IntfDesign
