/*
 * Offers the configuration presets for choice and writes the lines of a configuration file into
 * one preset column of table RegData. Two queries on the shared connection serve this: fdqMenus
 * reads the presets' columns and captions, fdqConfig lists the configuration registers with their
 * sizes. While writing, fdqConfig is open only as a lookup set, and each accepted line is stored
 * by an UPDATE of its own. The column name becomes part of the SQL text, so it is checked against
 * the fixed list and the table's real columns first.
 */
#include "uKV24_SQZ_ModBusMap.h"

#include "KV61/KV61Forms/uKV61_SelectItemDlg.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TStrings.h"
#include "uCommonObj.h"
#include "uKVPaths.h"

#include <climits>

namespace {

QString ConfigQueryText()
{
    QString columns;
    for (const QString& column : TKV24_SQZ_ModBusMap::PresetColumns())
        columns += QStringLiteral(", RegData.") + column;
    // The inner join leaves out registers without an AddressMap row, since their size would be
    // unknown. The preset columns follow directly because each already brings its leading comma.
    return QStringLiteral("SELECT RegName, AddressMap.Size, AddressMap.Count, DevConfData") + columns +
           QStringLiteral(" FROM RegData INNER JOIN AddressMap ON AddressMap.Name = RegData.RegName"
                          " WHERE RegData.DevConf = 1");
}

// A value of a configuration file: decimal, or "$" and hex digits, as the rtl reads integers.
bool ParseFileInt(const QString& Text, qint64& Value)
{
    // "$1F4" and "500" both give 500. A false result means that the text is no number, and Value
    // must then not be used.
    const QString t = Text.trimmed();
    bool ok = false;
    Value = t.startsWith(u'$') ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
    return ok && !(t.startsWith(u'$') && t.size() == 1);
}

} // namespace

TKV24_SQZ_ModBusMap::TKV24_SQZ_ModBusMap(QObject* AOwner)
    : TKV61_ModBusMap(AOwner), FMenuList(std::make_unique<TConvertStringList>())
{
    // Both queries are children of this object and are deleted with it.
    fdqMenus = new TFDQuery(this);
    fdqMenus->SetName(QStringLiteral("fdqMenus"));
    fdqMenus->SetConnection(DBCon);
    fdqMenus->SQL().SetText(
        QStringLiteral("SELECT ValueColumn, Caption\nFROM RegDataInfo\nWHERE InfoType = :InfoType"));
    fdqConfig = new TFDQuery(this);
    fdqConfig->SetName(QStringLiteral("fdqConfig"));
    fdqConfig->SetConnection(DBCon);
    fdqConfig->SQL().SetText(ConfigQueryText());
}

// Defined here, because the header only declares TConvertStringList and the unique_ptr needs the
// full type to delete it.
TKV24_SQZ_ModBusMap::~TKV24_SQZ_ModBusMap() = default;

QStringList TKV24_SQZ_ModBusMap::PresetColumns()
{
    // These names go unchanged into the SELECT and UPDATE texts, so each must exist in RegData.
    // The groups are not uniform: 9 and 10 have neither the "R" nor an "i" twin, 22 and 23 do not
    // occur, and 24 to 31 pair with a "C" column.
    QStringList columns;
    for (int n = 1; n <= 8; ++n)
        columns << QStringLiteral("KV24W5R_%1").arg(n) << QStringLiteral("KV24W5R_%1i").arg(n);
    columns << QStringLiteral("KV24W5_9") << QStringLiteral("KV24W5_10");
    for (int n = 11; n <= 15; ++n)
        columns << QStringLiteral("KV24W5R_%1").arg(n) << QStringLiteral("KV24W5R_%1i").arg(n);
    for (int n = 16; n <= 21; ++n)
        columns << QStringLiteral("KV24W5_%1").arg(n);
    for (int n = 24; n <= 31; ++n)
        columns << QStringLiteral("KV24W5_%1").arg(n) << QStringLiteral("KV24W5_%1C").arg(n);
    return columns;
}

void TKV24_SQZ_ModBusMap::OpenConfigQuery()
{
    fdqConfig->Open();
}

void TKV24_SQZ_ModBusMap::CloseConfigQuery()
{
    fdqConfig->Close();
}

void TKV24_SQZ_ModBusMap::FillConfigMenuList()
{
    // SelectConfigItems uses the same query, so it is closed before the parameter is set and
    // reopened for fresh rows.
    fdqMenus->Close();
    fdqMenus->ParamByName(QStringLiteral("InfoType"))->SetAsString(QStringLiteral("conf"));
    fdqMenus->Open();
    FMenuList->Clear();
    for (fdqMenus->First(); !fdqMenus->Eof(); fdqMenus->Next())
        FMenuList->AddConverion(fdqMenus->FieldByName(QStringLiteral("ValueColumn"))->AsString(),
                                fdqMenus->FieldByName(QStringLiteral("Caption"))->AsString());
    fdqMenus->Close();
}

bool TKV24_SQZ_ModBusMap::SelectConfigItems(QString& AColumn, QString& ACaption)
{
    fdqMenus->Close();
    fdqMenus->ParamByName(QStringLiteral("InfoType"))->SetAsString(QStringLiteral("conf"));
    fdqMenus->Open();
    // The dialog fills local variables, so a cancelled choice cannot touch the caller's strings.
    QString column, caption;
    const bool chosen = KV61::SelectItemFromDataSet(
        fdqMenus, QStringLiteral("ValueColumn"), QStringLiteral("Caption"), column, caption,
        [](TKV61_SelectItemDlg* Dialog) {
            // The column name is only the value handed back: it gets zero width and no title, and
            // the user chooses by caption.
            Dialog->SetColumnWidth(QStringLiteral("ValueColumn"), 0, 0);
            Dialog->SetColumnWidth(QStringLiteral("Caption"), INT_MAX, 20);
            Dialog->SetButtonProps(QStringLiteral("OK"), QString(), 150, 75, 10);
            Dialog->SetButtonProps(QStringLiteral("Cancel"), QStringLiteral("Отмена"), 20, 75, 10);
            Dialog->AdjustFormWidth(20, 50);
            Dialog->HorizSpreadButtons(10, 20);
            Dialog->SetCaptionAndTitles(QStringLiteral("Выбор конф."), QStringLiteral("Список конфигураций"),
                                        {QString(), QStringLiteral("Конфигурация")});
        });
    fdqMenus->Close();
    if (!chosen) return false;
    AColumn = column;
    ACaption = caption;
    return true;
}

bool TKV24_SQZ_ModBusMap::IsPresetBlobColumn(const QString& Column) const
{
    if (!PresetColumns().contains(Column)) return false;
    std::unique_ptr<TDataSet> info;
    DBCon->ExecSQL(QStringLiteral("PRAGMA table_info(RegData)"), info);
    if (!info) return false;
    for (info->First(); !info->Eof(); info->Next())
        if (info->FieldByName(QStringLiteral("name"))->AsString() == Column)
            return info->FieldByName(QStringLiteral("type"))
                       ->AsString()
                       .compare(u"BLOB", Qt::CaseInsensitive) == 0;
    return false;
}

int TKV24_SQZ_ModBusMap::WriteConfigDataFromList(TStrings* List, const QString& ConfName,
                                                 const TRegNameTransFunc& ATransFunc, int Start)
{
    // All refusals come before MakeWritable, so a call that cannot write leaves the connection as
    // it is.
    if (!List || !DBConnected() || !IsPresetBlobColumn(ConfName)) return 0;
    // The written rows go to the data folder's copy of the model database.
    TKVPaths::MakeWritable(DBCon);
    int written = 0;
    OpenConfigQuery();
    try {
        for (int i = std::max(Start, 0); i < List->Count(); ++i) {
            const QString line = List->Strings(i);
            const int eq = line.indexOf(u'=');
            QString name = (eq < 0 ? line : line.left(eq)).trimmed();
            if (ATransFunc) name = ATransFunc(name);
            // Locate also moves the query to the register's row, from which Size and Count are
            // read next. An empty name from the translation drops the line.
            if (name.isEmpty() || !fdqConfig->Locate(QStringLiteral("RegName"), name)) continue;
            // A preset holds one word per register: wider registers are not presets' to write.
            const int bytes = fdqConfig->FieldByName(QStringLiteral("Size"))->AsInteger() *
                              fdqConfig->FieldByName(QStringLiteral("Count"))->AsInteger();
            qint64 value = 0;
            if (bytes != 2 || eq < 0 || !ParseFileInt(line.mid(eq + 1), value)) continue;
            // Only the low 16 bits are kept: 70000 becomes 4464 = 0x1170, stored as the bytes 11
            // 70, and -1 becomes FF FF.
            const auto word = std::uint16_t(value & 0xFFFF);
            QByteArray data;
            data.append(char(word >> 8)).append(char(word & 0xFF));
            // A column name cannot be a bound parameter, so it is put into the text; the data and
            // the register name are bound.
            DBCon->ExecSQL(QStringLiteral("UPDATE RegData SET %1 = ? WHERE RegName = ?").arg(ConfName),
                           {data, name});
            // Counts writes: a register named on two lines counts twice and keeps the later value.
            ++written;
        }
    } catch (...) {
        // The lookup query is closed on failure too, before the caller gets the exception.
        CloseConfigQuery();
        throw;
    }
    CloseConfigQuery();
    return written;
}
