/*
 * Answers questions about the board's settings from a SQLite database and passes the results to
 * controls through their Qt properties. Init connects and opens three whole tables, which stay
 * open for walks and cursor searches; the other queries are reopened by Lookup with bound values.
 * ReadPropValuesFromDB leaves its findings in the fCur fields, from which the list, number and bit
 * readers and SetLinkControlCaption work, so it has to run before them. fItems is shared by list
 * entries and bit names and holds only the latest set.
 */
#include "udmComModule.h"

#include "SysUtils.h"
#include "TDBUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TStrings.h"
#include "uAdvProcs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMetaProperty>
#include <cmath>

namespace udmComModule_impl {

// Bits of single on/off settings are marked with this list name in TypeBinary.
const QString kOnOffBits = QStringLiteral("lstsOffON");
const QString kOnOffListType = QStringLiteral("lstCOMOnOff");

// Sets a published property when the control has it; a control without it is left alone.
bool SetPublished(QObject* Control, const char* Name, const QVariant& Value)
{
    // setProperty would add a dynamic property under a name the class does not declare, so the
    // meta-object is asked first.
    if (!Control || Control->metaObject()->indexOfProperty(Name) < 0) return false;
    return Control->setProperty(Name, Value);
}

QString FieldText(TDataSet* DS, const QString& Name)
{
    TField* f = DS ? DS->FindField(Name) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace udmComModule_impl

TdmComModule::TdmComModule(QObject* AOwner)
    : TDataModule(AOwner),
      fConnection(new TFDConnection(this)),
      fdqMap(new TFDQuery(this)),
      fdqBinary(new TFDQuery(this)),
      fdqList(new TFDQuery(this)),
      fdqNumber(new TFDQuery(this)),
      fdqStorage(new TFDQuery(this)),
      fdqCRC_Groups(new TFDQuery(this)),
      fdqVis_Groups(new TFDQuery(this)),
      fdqCaptions(new TFDQuery(this)),
      fItems(std::make_unique<TStringList>()),
      fOnOffList(std::make_unique<TStringList>())
{
    fConnection->SetName(QStringLiteral("fdcComModule"));
    const std::pair<TFDQuery*, const char*> names[] = {
        {fdqMap, "fdqMap"},       {fdqBinary, "fdqBinary"},         {fdqList, "fdqList"},
        {fdqNumber, "fdqNumber"}, {fdqStorage, "fdtStorage"},       {fdqCRC_Groups, "fdqCRC_Groups"},
        {fdqVis_Groups, "fdqVis_Groups"}, {fdqCaptions, "fdqCaptions"}};
    for (const auto& [q, name] : names) {
        q->SetName(QString::fromLatin1(name));
        q->SetConnection(fConnection);
    }
}

TdmComModule::~TdmComModule()
{
    fConnection->Close();
}

bool TdmComModule::Init(const QString& DBFile, const QString& LangName)
{
    // By SQLite's default, opening a missing file creates an empty database, so the path is
    // checked first.
    if (DBFile.isEmpty() || !QFileInfo::exists(DBFile)) return false;
    // Only connecting is guarded: an exception here becomes false, while one from the Open calls
    // below passes on to the caller.
    try {
        if (!InitConnection(fConnection, DBFile)) return false;
    } catch (const std::exception&) {
        return false;
    }
    fLangName = LangName;
    // The walks need whole tables; the lookups below run their own statements.
    fdqCaptions->Open(QStringLiteral("SELECT * FROM Captions ORDER BY Parent, Control"));
    // The inner join takes each group's address from AddressMap by its Grp_RegName. A group
    // without a row there does not appear, so Find_CRC_Range cannot find it.
    fdqCRC_Groups->Open(QStringLiteral(
        "SELECT CRC_Groups.Grp_ID, CRC_Groups.Grp_Name, CRC_Groups.Grp_RegName, AddressMap.Address, "
        "CRC_Groups.Grp_Size, CRC_Groups.NeedCRC FROM CRC_Groups "
        "INNER JOIN AddressMap ON AddressMap.Name = CRC_Groups.Grp_RegName ORDER BY CRC_Groups.Grp_ID"));
    fdqVis_Groups->Open(QStringLiteral("SELECT * FROM Vis_Groups ORDER BY Mod_ID"));
    return true;
}

bool TdmComModule::Active() const
{
    return fConnection->Connected();
}

// Null means no connection, while an empty result still returns Query, so callers test both. The
// rows last until the next lookup over the same query: fdqBinary, for one, serves GetBitNames,
// GetBitNumber and GetBitCaption.
TFDQuery* TdmComModule::Lookup(TFDQuery* Query, const QString& Sql, const QVariantList& Values)
{
    if (!Active()) return nullptr;
    Query->Open(Sql, Values);
    return Query;
}

// With Table TypeList, the language english and a column spelled English, the result is
// TypeList."English": the match ignores case and the table's own spelling is used.
QString TdmComModule::LangColumn(const QString& Table) const
{
    if (!fConnection->Connected() || fLangName.isEmpty()) return {};
    // The column is named only when the table has it: SQLite would read an unknown double-quoted
    // name as a text literal, and the name comes from outside.
    const QVariant name = fConnection->ExecSQLScalar(
        QStringLiteral("SELECT name FROM pragma_table_info(:t) WHERE name = :c COLLATE NOCASE"),
        {Table, fLangName});
    if (!name.isValid() || name.isNull()) return {};
    QString quoted = name.toString();
    quoted.replace(u'"', QStringLiteral("\"\""));
    return Table + QStringLiteral(".\"") + quoted + u'"';
}

// --- stored texts and blobs ---

QString TdmComModule::StorageValue(const QString& Table, const QString& Section, const QString& Key)
{
    // A table name cannot be a bound parameter, so it is put into the text; the callers pass the
    // literals Storage and BinData. If a section and key occur twice, the row with the lowest
    // rowid wins.
    TFDQuery* q = Lookup(fdqStorage,
                         QStringLiteral("SELECT Value FROM %1 WHERE Section = :s AND Key = :k ORDER BY rowid")
                             .arg(Table),
                         {Section, Key});
    if (!q || q->IsEmpty()) return {};
    q->First();
    return udmComModule_impl::FieldText(q, QStringLiteral("Value"));
}

QString TdmComModule::GetDBStorageStr(const QString& Section, const QString& Key)
{
    return StorageValue(QStringLiteral("Storage"), Section, Key);
}

QString TdmComModule::GetDBStorageStr(const QString& SectionKey)
{
    // IEC60870\Config gives section IEC60870 and key Config, and A\B\C gives section A and key
    // B\C. Without a backslash the whole text is the section.
    const qsizetype slash = SectionKey.indexOf(u'\\');
    if (slash < 0) return GetDBStorageStr(SectionKey, QString());
    return GetDBStorageStr(SectionKey.left(slash), SectionKey.mid(slash + 1));
}

QString TdmComModule::Get_HW_InitParams()
{
    return GetDBStorageStr(QStringLiteral("HW_Version"), QStringLiteral("InitParams"));
}

QString TdmComModule::Get_Ether104_Params()
{
    return GetDBStorageStr(QStringLiteral("IEC60870"), QStringLiteral("Params"));
}

QString TdmComModule::Get_Hint_List()
{
    return GetDBStorageStr(QStringLiteral("IEC60870"), QStringLiteral("DIQ_Values"));
}

QString TdmComModule::Get_Config_List()
{
    return GetDBStorageStr(QStringLiteral("IEC60870"), QStringLiteral("Config"));
}

QString TdmComModule::GetVisibilityStr()
{
    return GetDBStorageStr(QStringLiteral("IEC60870"), QStringLiteral("Visibility"));
}

QString TdmComModule::GetDezUdivuObjectsStr()
{
    return StorageValue(QStringLiteral("BinData"), QStringLiteral("Module"), QStringLiteral("Objects"));
}

QString TdmComModule::GetDezUdivuTypesStr()
{
    return StorageValue(QStringLiteral("BinData"), QStringLiteral("Module"), QStringLiteral("Types"));
}

QString TdmComModule::GetDezUdivuTypesStrEx(const QString& ATypeName)
{
    return StorageValue(QStringLiteral("BinData"), QStringLiteral("Types"), ATypeName);
}

int TdmComModule::LoadCustomData(QIODevice* Dest, const QString& KeyTable, const QString& KeyValues)
{
    // A KeyTable that is no table of this database ends here with 0, before the blob reader is
    // asked for it.
    if (!Dest || !Active() || !TypeItemExists(fConnection, QStringLiteral("table"), KeyTable)) return 0;
    return ReadBlobDataToStreamEx(fConnection, KeyTable, QStringLiteral("Section;Key"), KeyValues,
                                  QStringLiteral("Value"), Dest);
}

int TdmComModule::LoadIconGlyph(QImage& Bitmap, const QString& Key)
{
    QBuffer buffer;
    // LoadCustomData writes into the buffer, so it has to be open first. data() later gives the
    // whole content, wherever the write position stands.
    buffer.open(QIODevice::ReadWrite);
    const int n = LoadCustomData(&buffer, QStringLiteral("EtherData"), QStringLiteral("CellNode|") + Key);
    if (n > 0) Bitmap.loadFromData(buffer.data());
    return n;
}

// --- settings ---

bool TdmComModule::GetKeyInfo(const QString& KeyValue, int& Offset, int& Size)
{
    Offset = Size = 0;
    TFDQuery* q = Lookup(fdqMap, QStringLiteral("SELECT Address, Size, Count FROM AddressMap WHERE Name = :n"),
                         {KeyValue});
    if (!q || q->IsEmpty()) return false;
    q->First();
    Offset = q->FieldByName(QStringLiteral("Address"))->AsInteger();
    // The stored Size is that of one element: Size 2 and Count 8 give 16.
    Size = q->FieldByName(QStringLiteral("Size"))->AsInteger() * q->FieldByName(QStringLiteral("Count"))->AsInteger();
    return true;
}

// Locates the setting, records it in the fCur fields, completes the control's base record and then
// configures the control by ValueType. Returns 1 for a list or number, the number of names for
// bits, and 0 when nothing was found or configured. For an unknown name the fCur fields still
// describe the previous setting; after a later 0 they already describe this one.
int TdmComModule::ReadPropValuesFromDB(QObject* Control, const QString& KeyValue, bool AsCheckBox,
                                       const QString& CustomTypeName)
{
    using namespace udmComModule_impl;
    if (KeyValue.isEmpty()) return 0;
    const QString lang = LangColumn(QStringLiteral("AddressMap"));
    // NULL keeps the statement valid when AddressMap has no column for the language: the setting
    // is still located, only its caption is empty.
    const QString caption = lang.isEmpty() ? QStringLiteral("NULL") : lang;
    TFDQuery* q = Lookup(fdqMap,
                         QStringLiteral("SELECT Address, Size, Count, TypeName, ValueType, %1 AS Caption "
                                        "FROM AddressMap WHERE Name = :n")
                             .arg(caption),
                         {KeyValue});
    if (!q || q->IsEmpty()) return 0;
    q->First();
    // A custom type name redirects the list, number or bit lookup to another description; the kind
    // still comes from ValueType.
    fCurTypeName = CustomTypeName.isEmpty() ? FieldText(q, QStringLiteral("TypeName")) : CustomTypeName;
    fCurCaption = FieldText(q, QStringLiteral("Caption"));
    fCurOffset = q->FieldByName(QStringLiteral("Address"))->AsInteger();
    fCurSize = q->FieldByName(QStringLiteral("Size"))->AsInteger();
    fCurCount = q->FieldByName(QStringLiteral("Count"))->AsInteger();
    fCurValueType = FieldText(q, QStringLiteral("ValueType"));
    // The caller's wish for a check box counts only for a list of the on/off type; other lists go
    // through fItems as ordinary ones.
    fIsCheck = AsCheckBox && fCurValueType == u"list" && fCurTypeName == kOnOffListType;
    if (fCurValueType.isEmpty()) return 0;

    if (fCtlBaseDic && Control) {
        auto it = fCtlBaseDic->find(Control);
        // Only an entry that is already in the dictionary and has no size yet is filled, so
        // repeated readings leave it alone. Size 2 and Count 4 give 8 bytes at fCurOffset.
        if (it != fCtlBaseDic->end() && it->BaseRec.Size == 0) {
            it->BaseRec.Size = fCurSize * fCurCount;
            it->BaseRec.Offset = fCurOffset;
        }
    }

    if (fCurValueType == u"list") {
        TStrings* list = fIsCheck ? fOnOffList.get() : fItems.get();
        // The on/off entries belong to one fixed type, so they are read once and kept; ordinary
        // entries are read anew each time.
        if (fIsCheck && fOnOffList->Count() == 0) ReadListItems(fOnOffList.get());
        else if (!fIsCheck) ReadListItems(fItems.get());
        if (list->Count() == 0) return 0;
        if (fIsCheck) return 1;
        // The control is handed the shared fItems, which the next list or bit setting refills.
        // ItemIndex follows because index 0 needs an entry to point to.
        if (!SetPublished(Control, "Items", QVariant::fromValue<TStrings*>(fItems.get()))) return 0;
        SetPublished(Control, "ItemIndex", 0);
        return 1;
    }
    if (fCurValueType == u"num") {
        TNumParamsRec rec;
        if (!GetNumParamsRec(rec)) return 0;
        // The limits go in before the value, so that the minimum set as Value meets the new range,
        // not the old one.
        SetPublished(Control, "MinValue", rec.MinValue);
        SetPublished(Control, "MaxValue", rec.MaxValue);
        // Increment is a whole number, rounded half away from zero: a step of 2.5 becomes 3.
        SetPublished(Control, "Increment", int(std::lround(rec.Step)));
        SetPublished(Control, "Value", rec.MinValue);
        return 1;
    }
    if (fCurValueType == u"bit") {
        const int n = GetBitNames();
        // The rows have to exist before NameList puts names into them. Without names the grid gets
        // 0 rows and NameList is left alone.
        SetPublished(Control, "GridRowCount", n);
        if (n > 0) SetPublished(Control, "NameList", QVariant::fromValue<TStrings*>(fItems.get()));
        return n;
    }
    return 0;
}

int TdmComModule::ReadListItems(TStrings* List)
{
    // Cleared before the language check, so a language without a column gives an empty list and
    // not the former entries.
    List->Clear();
    const QString lang = LangColumn(QStringLiteral("TypeList"));
    if (lang.isEmpty()) return 0;
    TFDQuery* q = Lookup(fdqList,
                         QStringLiteral("SELECT Value, %1 AS Caption FROM TypeList WHERE ListName = :n "
                                        "ORDER BY Value")
                             .arg(lang),
                         {fCurTypeName});
    if (!q) return 0;
    // Each caption carries its stored value as object, because index and value differ where the
    // values have gaps: 0, 2 and 5 stand at indexes 0, 1 and 2.
    for (q->First(); !q->Eof(); q->Next())
        List->AddIntObject(udmComModule_impl::FieldText(q, QStringLiteral("Caption")),
                           q->FieldByName(QStringLiteral("Value"))->AsInteger());
    return List->Count();
}

// Reads the limits of fCurTypeName, so a setting has to be located first. After an exception the
// result is false and Rec may be filled in part.
bool TdmComModule::GetNumParamsRec(TNumParamsRec& Rec)
{
    try {
        TFDQuery* q = Lookup(fdqNumber, QStringLiteral("SELECT * FROM TypeNumber WHERE NumName = :n"),
                             {fCurTypeName});
        // Two descriptions of one type are ambiguous: neither is used.
        if (!q || q->RecordCount() != 1) return false;
        q->First();
        Rec.MinValue = q->FieldByName(QStringLiteral("MinValue"))->AsFloat();
        Rec.MaxValue = q->FieldByName(QStringLiteral("MaxValue"))->AsFloat();
        Rec.IntPart = q->FieldByName(QStringLiteral("IntPart"))->AsInteger();
        Rec.RealPart = q->FieldByName(QStringLiteral("RealPart"))->AsInteger();
        Rec.Step = q->FieldByName(QStringLiteral("Step"))->AsFloat();
        Rec.Multiplier = q->FieldByName(QStringLiteral("Multiplier"))->AsFloat();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TStrings* TdmComModule::OnOffList() const
{
    return fOnOffList.get();
}

void TdmComModule::SetBinParams(int ABinStart, int ABinCount)
{
    // The window applies to every later bit setting until it is set again, so set it before
    // ReadPropValuesFromDB. The initial 0 and 0 start at bit 0 and take the number of rows as
    // count.
    fBinStart = ABinStart;
    fBinCount = ABinCount;
}

int TdmComModule::GetBitNames()
{
    fItems->Clear();
    const QString lang = LangColumn(QStringLiteral("TypeBinary"));
    if (lang.isEmpty()) return 0;
    TFDQuery* q = Lookup(fdqBinary,
                         QStringLiteral("SELECT Count, %1 AS Caption FROM TypeBinary WHERE BinName = :n "
                                        "ORDER BY BinName, Count")
                             .arg(lang),
                         {fCurTypeName});
    return GetBitNamesEx(fItems.get(), q, QStringLiteral("Count"), QStringLiteral("Caption"), fBinStart, fBinCount);
}

int TdmComModule::GetBitNamesEx(TStrings* List, TDataSet* DSBin, const QString& IndexName, const QString& Lang,
                                int BinStart, int BinCount)
{
    if (!List) return 0;
    List->Clear();
    if (!DSBin || !DSBin->FindField(Lang) || !DSBin->FindField(IndexName)) return 0;
    if (DSBin->IsEmpty()) return 0;
    // The window is measured in bit numbers, not rows: start 8 and count 4 take bits 8 to 11. With
    // start 0 and BinCount 0, rows numbered 0, 1, 2 and 5 give a count of 4, so 0, 1 and 2 are
    // taken.
    const int count = BinCount == 0 ? DSBin->RecordCount() : BinCount;
    TDBUtils::ProcessDataSetValues(
        DSBin,
        [&](TDataSet* ds) {
            const int n = ds->FieldByName(IndexName)->AsInteger();
            if (n >= BinStart && n < BinStart + count)
                List->AddIntObject(udmComModule_impl::FieldText(ds, Lang), n);
            return true;
        },
        true);
    return List->Count();
}

// Not found is -1, since 0 is a valid bit number. GetBitCaption answers an empty text for it.
int TdmComModule::GetBitNumber(const QString& ListName, const QString& LangRegName)
{
    if (ListName.isEmpty() || LangRegName.isEmpty()) return -1;
    const QString lang = LangColumn(QStringLiteral("TypeBinary"));
    if (lang.isEmpty()) return -1;
    TFDQuery* q = Lookup(fdqBinary,
                         QStringLiteral("SELECT Count FROM TypeBinary WHERE BinName = :n AND ListName = :l "
                                        "AND %1 = :c ORDER BY rowid")
                             .arg(lang),
                         {ListName, udmComModule_impl::kOnOffBits, LangRegName});
    if (!q || q->IsEmpty()) return -1;
    q->First();
    return q->FieldByName(QStringLiteral("Count"))->AsInteger();
}

QString TdmComModule::GetBitCaption(const QString& ListName, int BitNum)
{
    if (ListName.isEmpty() || BitNum < 0) return {};
    const QString lang = LangColumn(QStringLiteral("TypeBinary"));
    if (lang.isEmpty()) return {};
    TFDQuery* q = Lookup(fdqBinary,
                         QStringLiteral("SELECT %1 AS Caption FROM TypeBinary WHERE BinName = :n AND ListName = :l "
                                        "AND Count = :b ORDER BY rowid")
                             .arg(lang),
                         {ListName, udmComModule_impl::kOnOffBits, BitNum});
    if (!q || q->IsEmpty()) return {};
    q->First();
    return udmComModule_impl::FieldText(q, QStringLiteral("Caption"));
}

void TdmComModule::SetLinkControlCaption(QObject* Control)
{
    // The text is that of the setting located last, so call this right after ReadPropValuesFromDB
    // for the same control. An empty caption is written too.
    if (!fCtlLabelDic || !Control) return;
    QObject* label = fCtlLabelDic->value(Control, nullptr);
    if (label) udmComModule_impl::SetPublished(label, "Caption", fCurCaption);
}

// --- checksum groups, captions, module names ---

int TdmComModule::Process_CRC_Groups(const TDataSetEnableFunc& Func)
{
    if (!fdqCRC_Groups->Active() || !Func) return 0;
    return TDBUtils::ProcessDataSetValues(fdqCRC_Groups, Func, true);
}

bool TdmComModule::Find_CRC_Range(const TBaseInfoRec& Rec, int& Address, int& ByteCount)
{
    Address = ByteCount = 0;
    bool found = false;
    Process_CRC_Groups([&](TDataSet* ds) {
        // Groups with NeedCRC 0 are passed over, as is every row after the first hit, so the
        // lowest Grp_ID wins where groups overlap.
        if (found || !ds->FieldByName(QStringLiteral("NeedCRC"))->AsInteger()) return false;
        const int addr = ds->FieldByName(QStringLiteral("Address"))->AsInteger();
        const int size = ds->FieldByName(QStringLiteral("Grp_Size"))->AsInteger();
        // The block has to lie wholly inside the group. A group at 100 with size 50 takes offset
        // 140 with size 10, as 150 <= 150, but not size 11. The sums are made in 64 bits because
        // two large ints could overflow.
        if (addr <= Rec.Offset && qint64(Rec.Offset) + Rec.Size <= qint64(addr) + size) {
            found = true;
            Address = addr;
            ByteCount = size;
        }
        return found;
    });
    return found;
}

int TdmComModule::Process_Captions(const TDataSetEnableFunc& Func)
{
    if (!fdqCaptions->Active() || !Func) return 0;
    return TDBUtils::ProcessDataSetValues(fdqCaptions, Func, true);
}

void TdmComModule::GetCaptionData(QString& ParentName, QString& ControlName, QString& Value)
{
    using udmComModule_impl::FieldText;
    // Reads the row on which the cursor of fdqCaptions stands, so it belongs inside a
    // Process_Captions walk or after a successful FindCaptionValue.
    ParentName = FieldText(fdqCaptions, QStringLiteral("Parent"));
    ControlName = FieldText(fdqCaptions, QStringLiteral("Control"));
    // The language column must be one the table has; FindField does not search beyond the columns.
    Value = fLangName.isEmpty() ? QString() : FieldText(fdqCaptions, fLangName);
}

// Moves the cursor that Process_Captions walks with, so it must not be called from that walk's
// Func.
bool TdmComModule::FindCaptionValue(const QVariant& AParent, const QVariant& AControl, QString& Value)
{
    Value.clear();
    if (!fdqCaptions->Active()) return false;
    const auto same = [](TField* f, const QVariant& v) {
        if (v.isNull() || !v.isValid()) return f->IsNull();
        return !f->IsNull() && f->AsString() == v.toString();
    };
    TField* parent = fdqCaptions->FieldByName(QStringLiteral("Parent"));
    TField* control = fdqCaptions->FieldByName(QStringLiteral("Control"));
    for (fdqCaptions->First(); !fdqCaptions->Eof(); fdqCaptions->Next()) {
        if (same(parent, AParent) && same(control, AControl)) {
            QString p, c;
            GetCaptionData(p, c, Value);
            // True says that the row exists; Value can still be empty when it has no text in the
            // current language.
            return true;
        }
    }
    return false;
}

QString TdmComModule::Get_Module_Name(const QString& HW_Version)
{
    if (HW_Version.isEmpty() || !fdqVis_Groups->Active()) return {};
    // A version that begins with a digit is stored with a leading #: 12 is searched as #12, while
    // #12 itself goes in unchanged. isDigit also accepts digits of other scripts, hence the limit
    // to ASCII.
    const QString version = HW_Version.at(0).isDigit() && HW_Version.at(0).unicode() < 128
                                ? QStringLiteral("#") + HW_Version
                                : HW_Version;
    if (!fdqVis_Groups->Locate(QStringLiteral("HW_Version"), QVariant(version))) return {};
    return udmComModule_impl::FieldText(fdqVis_Groups, QStringLiteral("Mod_Name"));
}

int TdmComModule::Get_Mod_Names_and_Versions(TStrings* List, QChar /*Delim*/)
{
    if (!List) return 0;
    List->Clear();
    if (!fdqVis_Groups->Active()) return 0;
    TDBUtils::ProcessDataSetValues(
        fdqVis_Groups,
        [List](TDataSet* ds) {
            const QString version = udmComModule_impl::FieldText(ds, QStringLiteral("HW_Version"));
            // Name X and version 12 give the line X|12 with the object 12; a version that is no
            // number gets the object 0.
            List->AddIntObject(udmComModule_impl::FieldText(ds, QStringLiteral("Mod_Name")) + u'|' + version,
                               StrToIntDef(version, 0));
            return true;
        },
        true);
    return List->Count();
}
