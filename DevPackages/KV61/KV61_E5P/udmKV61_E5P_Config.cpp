/*
 * Serves the configuration pages from the device database through seven prepared queries, plus two
 * type names looked up in the device's storage. Init must come first, since it gives the queries
 * their connection. AcceptFilter then picks one tab and stores its configuration name, which
 * AcceptFilterEx and InitButtonDataSet use to select groups and buttons, and EnumRecords walks the
 * groups selected last. The datasets returned are the module's own queries, not copies: the next
 * call that uses the same query replaces the rows or moves the cursor under whoever still holds
 * it.
 */
#include "udmKV61_E5P_Config.h"

#include "Exception.h"
#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "TDataSet.h"
#include "TFDQuery.h"
#include "TField.h"

#include <QStringList>

namespace {

// Item rows of a configuration. A group placed in a button's dialog takes its layout in that dialog
// from BtnParams; its left edge always comes from RegGroups.
const char* const GroupsSql = R"(SELECT bp.ButtonID, rg.GroupID, cg.ID, rg.GrpName, rg.GrpWidth, rg.MinHeight,
  rg.HiFirst, rg.FontSize, rg.CapFontSize, rg.GrpFontSize, rg.Ru, rg.En, rg.Ua, rg.FLeft,
  CASE WHEN bp.ButtonID > 0 THEN bp.FTop ELSE rg.FTop END AS FTop,
  CASE WHEN bp.ButtonID > 0 THEN bp.FWidth ELSE rg.FWidth END AS FWidth,
  CASE WHEN bp.ButtonID > 0 THEN bp.FHeight ELSE rg.FHeight END AS FHeight,
  CASE WHEN bp.ButtonID > 0 THEN bp.FSpace ELSE rg.FSpace END AS FSpace,
  CASE WHEN bp.ButtonID > 0 THEN bp.FMargin ELSE rg.FMargin END AS FMargin,
  CASE WHEN bp.ButtonID > 0 THEN bp.HOrder ELSE rg.HOrder END AS HOrder,
  CASE WHEN bp.ButtonID > 0 THEN bp.VOrder ELSE rg.VOrder END AS VOrder,
  rg.CSpace, rg.CMargin, cg.RegName, cg.BitNumber, cg.BitNums, cg.ALeft, cg.ATop, cg.AWidth, cg.AHeight,
  cg.Space, cg.Margin, cg.UseDialog, cg.Disabled, cg.Hidden
FROM RegGroups rg
  INNER JOIN CtrlGroups cg ON cg.GrpName = rg.GrpName
  LEFT JOIN BtnParams bp ON bp.ConfigName = rg.ConfigName AND bp.GrpName = rg.GrpName
WHERE rg.ConfigName = :CfgName AND cg.ID > 0 AND (:GroupID = 0 OR rg.GroupID = :GroupID)
  AND (:ButtonID = 0 OR bp.ButtonID = :ButtonID)
ORDER BY rg.GroupID, cg.ID)";

// UseNeg 0 takes any channel, 1 those from zero up, -1 the negative ones; another value selects
// nothing. An empty Filter or KeyName puts no limit on its column.
const char* const NamesSql =
    R"(SELECT ID, KeyName, TabName, Channel, Level, Source, LinkName, Ru, En, Ua, ConfigName
FROM TabNames
WHERE (:UseNeg = 0 OR (:UseNeg = 1 AND Channel >= 0) OR (:UseNeg = -1 AND Channel < 0))
  AND (:Filter = '' OR TabName = :Filter) AND (:KeyName = '' OR KeyName = :KeyName)
ORDER BY ID)";

const char* const RegNamesSql = "SELECT DISTINCT Name AS RegName FROM AddressMap ORDER BY Name";

const char* const ButtonsSql =
    "SELECT * FROM BtnGroups WHERE ConfigName = :CfgName AND ButtonID > 0 ORDER BY ButtonID";

// A stored Target or Level of '0' matches whatever is asked for, while Source and First must be
// equal to the request.
const char* const HiddenSql = R"(SELECT ButtonID, Hidden, First, Source, Target, Level FROM BtnHidden
WHERE (Target = '0' OR Target = :Target) AND Source = :Source AND First = :First
  AND (Level = '0' OR Level = :Level) AND Hidden = 1)";

const char* const DialogsSql =
    "SELECT * FROM BtnDialogs WHERE ID = :ID AND BitNumber = :BitNum AND GrpName = :GrpName";

// Bit n of :Types selects the rows of ExprType n.
const char* const ParseExprSql = R"(SELECT Context, ExprType, ID, Rank, Name, Formula FROM Equations
WHERE Context = :Context AND ((:Types >> ExprType) & 1) = 1
ORDER BY ID, Rank)";

// The list alternates parameter name and value; a name left without a value at the end is ignored.
// The query is closed first so that Open runs it again with the new values.
void Reopen(TFDQuery* Query, const QVariantList& NamesAndValues)
{
    Query->Close();
    for (qsizetype i = 0; i + 1 < NamesAndValues.size(); i += 2)
        Query->ParamByName(NamesAndValues[i].toString())->SetValue(NamesAndValues[i + 1]);
    Query->Open();
}

} // namespace

TdmKV61_E5P_Config::TdmKV61_E5P_Config(QObject* AOwner) : QObject(AOwner)
{
    fdqGroups = NewQuery("fdqGroups", QString::fromLatin1(GroupsSql));
    fdqNames = NewQuery("fdqNames", QString::fromLatin1(NamesSql));
    fdqRegNames = NewQuery("fdqRegNames", QString::fromLatin1(RegNamesSql));
    fdqButtons = NewQuery("fdqButtons", QString::fromLatin1(ButtonsSql));
    fdqHidden = NewQuery("fdqHidden", QString::fromLatin1(HiddenSql));
    fdqDialogs = NewQuery("fdqDialogs", QString::fromLatin1(DialogsSql));
    fdqParseExpr = NewQuery("fdqParseExpr", QString::fromLatin1(ParseExprSql));
}

TdmKV61_E5P_Config::~TdmKV61_E5P_Config() = default;

TFDQuery* TdmKV61_E5P_Config::NewQuery(const char* Name, const QString& Sql)
{
    // The module is the parent and deletes the query with itself. There is no connection yet, so
    // the query cannot be opened before Init.
    auto* query = new TFDQuery(this);
    query->SetName(QString::fromLatin1(Name));
    query->SQL().SetText(Sql);
    return query;
}

// Falls back on the device of the shared data module, for a module whose Init is called without
// one; nullptr when there is no shared module.
TKV61Common_Info* TdmKV61_E5P_Config::SharedInfo() const
{
    const TdmKV61_E5P_Config* shared = TdmKV61_E5P_ConfigUnit::GetDataModule();
    return shared ? shared->Info() : nullptr;
}

void TdmKV61_E5P_Config::Init(TKV61Common_Info* AInfo)
{
    TKV61Common_Info* info = AInfo ? AInfo : SharedInfo();
    // Raised before any member changes, so a failed Init leaves an earlier device and its
    // connection in use.
    if (!info)
        throw Exception(QString::fromLatin1(metaObject()->className()) +
                        QStringLiteral(".Init: no device object"));
    fInfo = info;
    TFDConnection* con = info->GetDevDBCon();
    for (TFDQuery* query :
         {fdqGroups, fdqNames, fdqRegNames, fdqButtons, fdqHidden, fdqDialogs, fdqParseExpr}) {
        // Closing does more than allow the change of connection: RegNameExists and
        // InitButtonDataSet reuse an open query, and would otherwise go on answering with rows of
        // the previous device.
        query->Close();
        query->SetConnection(con);
    }
    fButtonsConfig.clear();
}

TDataSet* TdmKV61_E5P_Config::GetGroupDataSet(int UseNeg)
{
    // A null QString is replaced by an empty one here and in the calls below, because a comparison
    // with an SQL NULL is not true and the empty-text test in the query would fail.
    Reopen(fdqNames, {QStringLiteral("UseNeg"), UseNeg, QStringLiteral("Filter"), QString(""),
                      QStringLiteral("KeyName"), FKeyName.isNull() ? QString("") : FKeyName});
    return fdqNames;
}

int TdmKV61_E5P_Config::AcceptFilter(const QString& Filter)
{
    Reopen(fdqNames,
           {QStringLiteral("UseNeg"), 0, QStringLiteral("Filter"), Filter.isNull() ? QString("") : Filter,
            QStringLiteral("KeyName"), FKeyName.isNull() ? QString("") : FKeyName});
    // Cleared before the count is checked, so a filter that matches no row or several does not
    // leave the previous tab's configuration selected.
    FConfigName.clear();
    if (fdqNames->RecordCount() != 1) return 0;
    fdqNames->First();
    FConfigName = fdqNames->FieldByName(QStringLiteral("ConfigName"))->AsString();
    const int id = fdqNames->FieldByName(QStringLiteral("ID"))->AsInteger();
    const int channel = fdqNames->FieldByName(QStringLiteral("Channel"))->AsInteger();
    // ID goes to the high 16 bits and Channel to the low ones: ID 3 with channel 2 gives 196610.
    // The mask keeps a negative channel from overwriting the ID: with -1 the low half is 0xFFFF
    // and the result 262143. The caller must sign-extend the low half to get the channel back.
    return int(quint32(id) << 16 | (quint32(channel) & 0xFFFFu));
}

// The result has two forms: the number of rows without DoLast, and with it the last GroupID in the
// high half and the first in the low half, so groups 1 to 5 give 327681. No rows gives 0 in both.
// Zero for GroupID or FButtonID means no restriction.
int TdmKV61_E5P_Config::AcceptFilterEx(int GroupID, bool DoLast)
{
    Reopen(fdqGroups, {QStringLiteral("CfgName"), FConfigName.isNull() ? QString("") : FConfigName,
                       QStringLiteral("GroupID"), GroupID, QStringLiteral("ButtonID"), FButtonID});
    const int count = fdqGroups->RecordCount();
    if (count <= 0 || !DoLast) return count;
    // The query is sorted by GroupID, so its end rows carry the highest and lowest numbers.
    // Reading the last row first leaves the cursor on the first row.
    fdqGroups->Last();
    const int last = fdqGroups->FieldByName(QStringLiteral("GroupID"))->AsInteger();
    fdqGroups->First();
    const int first = fdqGroups->FieldByName(QStringLiteral("GroupID"))->AsInteger();
    return int(quint32(last) << 16 | (quint32(first) & 0xFFFFu));
}

void TdmKV61_E5P_Config::EnumRecords(const std::function<void(TDataSet*)>& RecordEvent)
{
    // Walks the rows of the latest AcceptFilterEx; nothing is queried again here.
    KV61::EnumerateRecords(fdqGroups, RecordEvent);
}

void TdmKV61_E5P_Config::EnumRecords(const std::function<int(TDataSet*)>& RecordFunc)
{
    KV61::EnumerateRecords(fdqGroups, RecordFunc);
}

TDataSet* TdmKV61_E5P_Config::GroupQuery() const
{
    return fdqGroups;
}

TDataSet* TdmKV61_E5P_Config::InitButtonDataSet(int ButtonID)
{
    // The buttons are those of the configuration the page shows; read again when that changes.
    if (!fdqButtons->Active() || fButtonsConfig != FConfigName) {
        Reopen(fdqButtons, {QStringLiteral("CfgName"), FConfigName.isNull() ? QString("") : FConfigName});
        fButtonsConfig = FConfigName;
    }
    // Locate moves the cursor to the button's row, so the caller reads its fields directly;
    // nullptr means that the configuration has no such button.
    return fdqButtons->Locate(QStringLiteral("ButtonID"), ButtonID) ? fdqButtons : nullptr;
}

TDataSet* TdmKV61_E5P_Config::InitHiddenDataSet(const QString& First, const QString& Source,
                                                const QString& Target, const QString& Level)
{
    const auto text = [](const QString& s) { return s.isNull() ? QString("") : s; };
    Reopen(fdqHidden, {QStringLiteral("Target"), text(Target), QStringLiteral("Source"), text(Source),
                       QStringLiteral("First"), text(First), QStringLiteral("Level"), text(Level)});
    return fdqHidden;
}

bool TdmKV61_E5P_Config::FindButtonInHiddenSet(int ButtonID) const
{
    // Searches the rows left by the latest InitHiddenDataSet, so that call decides which
    // conditions apply; before it the query is closed and no button counts as hidden. Although the
    // method is const, a hit moves the query's cursor.
    if (!fdqHidden->Active()) return false;
    return fdqHidden->Locate(QStringLiteral("ButtonID"), ButtonID);
}

TDataSet* TdmKV61_E5P_Config::InitDlgDataSet(int ID, const QString& GrpName, int BitNum)
{
    Reopen(fdqDialogs, {QStringLiteral("ID"), ID, QStringLiteral("BitNum"), BitNum, QStringLiteral("GrpName"),
                        GrpName.isNull() ? QString("") : GrpName});
    // An empty result is reported as nullptr, so a dataset that is returned stands on a valid row.
    if (fdqDialogs->IsEmpty()) return nullptr;
    fdqDialogs->First();
    return fdqDialogs;
}

TDataSet* TdmKV61_E5P_Config::InitExprDataSet(const QString& Context, int ATypes)
{
    // ATypes is a bit mask, not a type number: 5, binary 101, selects the rows of ExprType 0 and
    // 2, and 0 selects none.
    Reopen(fdqParseExpr, {QStringLiteral("Context"), Context.isNull() ? QString("") : Context,
                          QStringLiteral("Types"), ATypes});
    if (fdqParseExpr->IsEmpty()) return nullptr;
    fdqParseExpr->First();
    return fdqParseExpr;
}

QString TdmKV61_E5P_Config::GetExprTitle(const QString& /*Context*/, int ID, const QString& /*Lang*/) const
{
    // The title depends on ID alone; it is a null string while the library object does not exist.
    return KV61::KV61_Lib ? KV61::KV61_Lib->GetCharTitle(ID) : QString();
}

bool TdmKV61_E5P_Config::RegNameExists(const QString& RegName)
{
    // Opened on the first question and left open until Init closes it, so repeated checks scan
    // rows already selected. The comparison is case-sensitive and moves the cursor.
    if (!fdqRegNames->Active()) fdqRegNames->Open();
    for (fdqRegNames->First(); !fdqRegNames->Eof(); fdqRegNames->Next())
        if (fdqRegNames->Fields(0)->AsString() == RegName) return true;
    return false;
}

// The stored value is a list of "key=name" lines. Key "0" gives a position in the type code,
// counted from 1, and the character found there is the key of the name. With "0=3", "A=first" and
// "B=second", the code "XYB1" has B at position 3 and yields "second".
QString TdmKV61_E5P_Config::Accept_Custom_ZNZ_Type_Name(const QString& StorageKey,
                                                        const QString& EmptyMessage) const
{
    QString typeName;
    if (fInfo) {
        const QString spec = fInfo->Spec();
        QMap<QString, QString> lines;
        for (const QString& line : fInfo->GetStorageStrValue(StorageKey).split(u'\n')) {
            // Lines without "=" or with nothing before it are skipped; for a repeated key the
            // later line wins.
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0) lines.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
        bool ok = false;
        const int pos = lines.value(QStringLiteral("0")).toInt(&ok);
        if (ok && pos > 0 && pos <= spec.size()) typeName = lines.value(spec.mid(pos - 1, 1));
    }
    // One exception covers the whole chain: no device, no usable position, a position past the end
    // of the code, or a character that has no line.
    if (typeName.isEmpty()) throw Exception(EmptyMessage);
    return typeName;
}

void TdmKV61_E5P_Config::Accept_ZNZ_RegEx_Number(const QRegularExpression* Value,
                                                 const std::function<void(QObject*)>& ZNZ_TypeEvent)
{
    // The pointer is stored, not the expression, so the object must live as long as it is in use
    // here. Null clears it and leaves the type name as it was. If the lookup below raises, the new
    // pointer is already set and the event is not called.
    ZNZ_RegEx_Num = Value;
    if (!Value) return;
    ZNZ_Num_Type_Name = Accept_Custom_ZNZ_Type_Name(QStringLiteral("ZNZ_NumberTypes\\Codes"),
                                                    QStringLiteral("ZNZ_TypeName is empty"));
    // Called after the name is stored, so the handler can read it from the module it receives.
    if (ZNZ_TypeEvent) ZNZ_TypeEvent(this);
}

void TdmKV61_E5P_Config::Accept_ZNZ_RegEx_List(const QRegularExpression* Value,
                                               const std::function<void(QObject*)>& ZNZ_TypeEvent)
{
    // Same order and same effects as for the number expression, but with its own storage key,
    // pointer and name, so the two can be set independently.
    ZNZ_RegEx_List = Value;
    if (!Value) return;
    ZNZ_List_Type_Name = Accept_Custom_ZNZ_Type_Name(QStringLiteral("ZNZ_ListTypes\\Codes"),
                                                     QStringLiteral("ZNZ_ListName is empty"));
    if (ZNZ_TypeEvent) ZNZ_TypeEvent(this);
}
