// The device's own settings storage (a table of the host's database named by the host) and the
// configuration lists read from it.

#include "uComModuleSettings.h"

#include "QueryList.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "uAdvProcs.h"
#include "udmComModule.h"

namespace uComModuleSettings_Storage_impl {

// "Section\Key" -> its two parts; anything else addresses nothing.
bool SplitSectionKey(const QString& SectionKey, QString& Section, QString& Key)
{
    const QStringList parts = SectionKey.split(u'\\');
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty()) return false;
    Section = parts[0];
    Key = parts[1];
    return true;
}

QString QuotedTable(const QString& Name)
{
    return u'"' + QString(Name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace uComModuleSettings_Storage_impl

QString TfrmComModuleSettings::GetDevStorageStr(const QString& SectionKey) const
{
    using namespace uComModuleSettings_Storage_impl;
    QString section, key;
    if (!fDevCon || !SplitSectionKey(SectionKey, section, key)) return {};
    // The table name comes from the host: it must be a table of the device's database.
    if (fStorageName.isEmpty() || !TypeItemExists(fDevCon, QStringLiteral("table"), fStorageName)) return {};
    const QVariant v = fDevCon->ExecSQLScalar(
        QStringLiteral("SELECT Value FROM %1 WHERE Section = :s AND Key = :k").arg(QuotedTable(fStorageName)),
        {section, key});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

bool TfrmComModuleSettings::SetDevStorageStr(const QString& SectionKey, const QString& Value)
{
    using namespace uComModuleSettings_Storage_impl;
    QString section, key;
    if (!fDevCon || !SplitSectionKey(SectionKey, section, key)) return false;
    if (fStorageName.isEmpty() || !TypeItemExists(fDevCon, QStringLiteral("table"), fStorageName)) return false;
    const QString table = QuotedTable(fStorageName);
    const int n = fDevCon->ExecSQL(
        QStringLiteral("UPDATE %1 SET Value = :v WHERE Section = :s AND Key = :k").arg(table), {Value, section, key});
    if (n <= 0)
        fDevCon->ExecSQL(QStringLiteral("INSERT INTO %1 (Section, Key, Value) VALUES (:s, :k, :v)").arg(table),
                         {section, key, Value});
    return true;
}

std::unique_ptr<TQueryList> TfrmComModuleSettings::LoadDevQueryList(const QString& SectionKey) const
{
    auto list = std::make_unique<TQueryList>();
    const QString text = GetDevStorageStr(SectionKey);
    if (!text.isEmpty()) list->ImportFromStrWithTabs(text, true);
    return list;
}

void TfrmComModuleSettings::LoadConfigList()
{
    fCfgDevList = std::make_unique<TQueryList>();
    fCfgDevTypes = std::make_unique<TQueryList>();
    bool autoSave = false;
    int flag = 0;
    if (TryStrToInt(fDM->GetDBStorageStr(QStringLiteral("GUI\\AutoSaveData")).trimmed(), flag)) autoSave = flag != 0;
    fAutoSaveData = autoSave;
    if (SkipEthKeys()) return;
    // The range functions read the device's configuration, else the description's.
    fCfgDevList = LoadDevQueryList(QStringLiteral("IEC60870\\Config"));
    if (fCfgDevList->Count() == 0) {
        const QString text = fDM->GetDBStorageStr(QStringLiteral("IEC60870\\Config"));
        if (!text.isEmpty()) fCfgDevList->ImportFromStrWithTabs(text, true);
    }
    fCfgDevTypes = LoadDevQueryList(QStringLiteral("IEC61850\\TypeNames"));
}
