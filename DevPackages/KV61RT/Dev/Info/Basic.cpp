/*
 * Gathers the identity of one relay from its register map and turns it into file names and report
 * texts. Init binds the map first; without one, the getters that need it return an error text,
 * zero or a default. GetAdditionalReg starts the reading of the identity clusters, and
 * AfterAdditionalRead then fills the cached type code, serial number, station and feeder before it
 * calls the registered handler. Spec and Serial can also fill their caches on demand. In emulation
 * the bytes come from the image stored in the device database instead of the line.
 */
#include "KV61RT/Dev/Info/Basic.h"

#include "Exception.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/Str.h"
#include "ModbusClient.h"
#include "uKVLib.h"
#include "uKVPaths.h"

#include <QCoreApplication>
#include <QDateTime>

namespace KV61RT {

namespace uKV61RTDevInfoBasic_impl {

const QString cErrorValue = QStringLiteral("<Error>");

QString SafeFileNamePart(const QString& Text)
{
    return TKVPaths::SafeFileNamePart(Text);
}

// True when the whole trimmed text parses as a number with a decimal point: "1.20" does, "1.20b"
// and "1,20" do not.
bool ReadsAsNumber(const QString& Text)
{
    bool ok = false;
    Text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace uKV61RTDevInfoBasic_impl

TKV61RT_Dev_Map* TKV61RT_Dev_Info_Basic::Map() const
{
    return fMap;
}

TKV61RT_Dev_Info_Basic::TKV61RT_Dev_Info_Basic(QObject* AOwner, TKVDevInfo* ABaseOwner)
    : TComponent(AOwner), fBaseOwner(ABaseOwner)
{}

// Without a base owner the name is set from empty strings. The map's database must already be open
// here, otherwise the name is not passed on.
void TKV61RT_Dev_Info_Basic::Init(TKV61RT_Dev_Map* oMap)
{
    fMap = oMap;
    if (fMap && fMap->DBConnected()) {
        TDevName name;
        name.Init(fBaseOwner ? fBaseOwner->DevIdentName() : QString(),
                  fBaseOwner ? fBaseOwner->DeviceName() : QString(), QString());
        fMap->DBDev()->SetDevName(name);
    }
}

bool TKV61RT_Dev_Info_Basic::DBConnected() const
{
    // fMap is a QPointer, so this also turns false once the map has been destroyed.
    return fMap && fMap->DBConnected();
}

void TKV61RT_Dev_Info_Basic::SetModbusBufferSize(std::uint8_t Value)
{
    if (DBConnected()) fMap->DBDev()->SetStorageIntValue(QStringLiteral("Modbus\\BufferSize"), Value);
}

std::uint8_t TKV61RT_Dev_Info_Basic::GetModbusBufferSize()
{
    // 120 stands in both when no database is open and as the default handed to the storage lookup.
    if (!DBConnected()) return 120;
    return std::uint8_t(fMap->DBDev()->StorageIntValueDef(QStringLiteral("Modbus\\BufferSize"), 120));
}

std::uint8_t TKV61RT_Dev_Info_Basic::GetAdres()
{
    // Zero means that no client exists yet, so there is no address to report.
    if (!fMap || !fMap->ModBus() || !fMap->ModBus()->MBClient()) return 0;
    return std::uint8_t(fMap->ModBus()->MBClient()->ServerAddress());
}

QString TKV61RT_Dev_Info_Basic::DeviceName()
{
    // The device list entry takes precedence; the alias in the database is used only without one.
    if (fBaseOwner) return fBaseOwner->DeviceName();
    if (fMap && fMap->DBDev()) return fMap->DBDev()->DevName().fAlias;
    return uKV61RTDevInfoBasic_impl::cErrorValue;
}

QString TKV61RT_Dev_Info_Basic::Spec()
{
    if (!fMap) return uKV61RTDevInfoBasic_impl::cErrorValue;
    // An empty result is not kept as an answer: the next call looks the value up again, so a code
    // that arrives later is still picked up.
    if (fSpec.isEmpty()) fSpec = GetSpecValue();
    return fSpec;
}

QString TKV61RT_Dev_Info_Basic::Serial()
{
    if (!fMap) return uKV61RTDevInfoBasic_impl::cErrorValue;
    if (fSerial.isEmpty()) fSerial = GetSerial();
    return fSerial;
}

void TKV61RT_Dev_Info_Basic::GetAdditionalReg()
{
    if (!fMap) throw Exception(QStringLiteral("GetAdditionalReg error"));
    // In emulation nothing is queued: the handler runs before this method returns, and only if the
    // user-information cluster is already loaded.
    if (fMap->Emul()) {
        if (fMap->FindCluster(QStringLiteral("MapSetingsB_UserInfo"))) AfterAdditionalRead();
        return;
    }
    // The completion may come after this object is gone; the guarded pointer turns it into a no-op
    // then.
    QPointer<TKV61RT_Dev_Info_Basic> self(this);
    fMap->ReadDevMemFragments({QStringLiteral("EEPROM_Trade"), QStringLiteral("MapSetingsB_UserInfo\\Dev"),
                               QStringLiteral("EEPROM_User")},
                              [self](TObject*) {
                                  if (self) self->AfterAdditionalRead();
                              });
}

// The handler comes last so that it finds all four texts already updated.
void TKV61RT_Dev_Info_Basic::AfterAdditionalRead()
{
    GetSpecValueAndSerial();
    GetStationAndFeeder();
    fAfterAdditionalRegReceived(this);
}

// 0xFF marks unused space behind the text: the bytes 41 42 FF 43 give "AB", a leading FF gives an
// empty text, and bytes without any FF are taken whole.
QString TKV61RT_Dev_Info_Basic::TextUpToFF(const TBytes& Bytes)
{
    const qsizetype end = Bytes.indexOf(char(0xFF));
    return TKV61RT_Lib_Str::ByteArToANSIStr(end < 0 ? Bytes : Bytes.left(end));
}

// Returns an empty text when the cluster is not loaded, has no data, or does not hold the
// fragment's full range.
QString TKV61RT_Dev_Info_Basic::FragmentText(const QString& Fragment) const
{
    int offset = 0, size = 0;
    TCluster* cluster = fMap ? fMap->GetFragmentOffsetAndSize(Fragment, offset, size) : nullptr;
    if (!cluster || !cluster->Data()) return {};
    TBytes bytes;
    if (!cluster->Data()->TryGetDataRange(offset, size, bytes)) return {};
    return TextUpToFF(bytes);
}

// Overwrites both cached texts together, even if Spec or Serial had filled them before, so a fresh
// read replaces old values.
void TKV61RT_Dev_Info_Basic::GetSpecValueAndSerial()
{
    TCluster* trade = fMap ? fMap->FindCluster(QStringLiteral("EEPROM_Trade")) : nullptr;
    if (!trade || !trade->Data()) return;
    TBytes bytes;
    if (fMap->Emul()) {
        if (fMap->DBDev())
            bytes = fMap->DBDev()->GetBinDataValue(QStringLiteral("ClusterData\\EEPROM_Trade"));
        // The fragment offsets fit only an image as long as the cluster, so one of another length
        // is not copied in.
        if (bytes.size() == trade->Data()->GetCount()) trade->Data()->SetDataAr(bytes);
    } else {
        bytes = trade->Data()->Bytes();
    }
    // With no bytes at hand the texts found earlier stay as they are.
    if (bytes.isEmpty()) return;
    fSpec = FragmentText(QStringLiteral("EEPROM_Trade\\COD"));
    fSerial = FragmentText(QStringLiteral("EEPROM_Trade\\rsSN"));
}

// Before the identity was read. In emulation the stored manufacturer image is laid out as the cluster is,
// so the fragments of the cluster say where each item lies.
QString TKV61RT_Dev_Info_Basic::GetSpecValue() const
{
    if (!fMap) return {};
    if (fMap->Emul()) {
        // The emulated lookup fills the caches of both texts at once, hence the cast in a const
        // method.
        const_cast<TKV61RT_Dev_Info_Basic*>(this)->GetSpecValueAndSerial();
        return fSpec;
    }
    // The register gives a string; it goes back to bytes so that the 0xFF filler can be found and
    // cut off.
    return TextUpToFF(
        TKV61RT_Lib_Str::ANSIStrToByteAr(fMap->GetDirStrValue(QStringLiteral("EEPROM_Trade\\COD"))));
}

QString TKV61RT_Dev_Info_Basic::GetSerial() const
{
    if (!fMap) return {};
    if (fMap->Emul()) {
        const_cast<TKV61RT_Dev_Info_Basic*>(this)->GetSpecValueAndSerial();
        return fSerial;
    }
    return TextUpToFF(
        TKV61RT_Lib_Str::ANSIStrToByteAr(fMap->GetDirStrValue(QStringLiteral("EEPROM_Trade\\rsSN"))));
}

// A register that is missing leaves its earlier text in place. The texts are copied, so SubStation
// and Fider keep answering without the cluster.
void TKV61RT_Dev_Info_Basic::GetStationAndFeeder()
{
    Root = fMap ? fMap->FindCluster(QStringLiteral("MapSetingsB_UserInfo")) : nullptr;
    if (!Root) return;
    if (TRegWithData* r = Root->GetRegWithData(QStringLiteral("Dev_STATION_C")))
        fDevStationName = r->ValueAsString();
    if (TRegWithData* r = Root->GetRegWithData(QStringLiteral("Dev_LINK_C")))
        fDevStationLink = r->ValueAsString();
}

bool TKV61RT_Dev_Info_Basic::SetSpecValue(const QString& Value)
{
    if (!DBConnected()) return false;
    // The field is 16 bytes wide: "ABC" becomes three characters and 13 bytes of 0xFF, and a text
    // of 20 is cut to 16.
    TBytes bytes = TKV61RT_Lib_Str::ANSIStrToByteAr(Value).left(16);
    bytes.append(16 - bytes.size(), char(0xFF));
    const bool ok = fMap->DBDev()->SetBinDataValueEx(QStringLiteral("ClusterData\\EEPROM_Trade"), bytes, 0);
    // The cached code follows only a successful write, so a failed one leaves Spec unchanged.
    if (ok) fSpec = Value;
    return ok;
}

QString TKV61RT_Dev_Info_Basic::GetExcelVerCpuStr() const
{
    TRegWithData* reg =
        fMap ? fMap->RegDataByCustomPath(QStringLiteral("MapSInfo_ERInfo\\VerCPU_C")) : nullptr;
    if (!reg) return {};
    const QString text = reg->ValueAsString();
    // The leading apostrophe makes a spreadsheet keep the version as text; otherwise "1.20" would
    // turn into the number 1.2.
    return uKV61RTDevInfoBasic_impl::ReadsAsNumber(text) ? QLatin1Char('\'') + text : text;
}

QString TKV61RT_Dev_Info_Basic::SafeFileNamePart(const QString& Text)
{
    return uKV61RTDevInfoBasic_impl::SafeFileNamePart(Text);
}

// With prefix "Log_", device "R1", serial "77", feeder "F2", station "S3" and extension "txt" the
// name is "Log_R1_77_F2_S3.txt". Each part is cleaned on its own; the folder is left alone because
// its separators must survive.
QString TKV61RT_Dev_Info_Basic::GenerateFileNameEx(const QString& Prefix, const QString& Ext)
{
    using uKV61RTDevInfoBasic_impl::SafeFileNamePart;
    const QString devPair = QStringLiteral("%1_%2").arg(DeviceName(), Serial());
    const QString linkPair = QStringLiteral("%1_%2").arg(Fider(), SubStation());
    return TKVPaths::DataDir() + SafeFileNamePart(Prefix) + SafeFileNamePart(devPair) + QLatin1Char('_') +
           SafeFileNamePart(linkPair) + QLatin1Char('.') + SafeFileNamePart(Ext);
}

QString TKV61RT_Dev_Info_Basic::ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName)
{
    // Station and link are read from the registers at the time of the call, not from the cached
    // texts; an unknown register gives an empty text.
    const auto reg = [this](const QString& Path) {
        TRegWithData* r = fMap ? fMap->RegDataByCustomPath(Path) : nullptr;
        return r ? r->ValueAsString() : QString();
    };
    const std::pair<QString, QString> tokens[] = {
        {QStringLiteral("$DevName"), DeviceName()},
        {QStringLiteral("$Serial"), QLatin1Char('\'') + Serial() + QLatin1Char('\'')},
        {QStringLiteral("$Station"), reg(QStringLiteral("MapSetingsB_UserInfo\\Dev_STATION_C"))},
        {QStringLiteral("$Link"), reg(QStringLiteral("MapSetingsB_UserInfo\\Dev_LINK_C"))},
        {QStringLiteral("$LogType"), LogTypeName},
        {QStringLiteral("$DateTime"),
         QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))},
        {QStringLiteral("$CPUVer"), GetExcelVerCpuStr()},
        {QStringLiteral("$Lang"), KVLib ? KVLib->LangIdent() : QString()},
        {QStringLiteral("$Soft"), QCoreApplication::applicationVersion()},
        {QStringLiteral("$Spec"), QLatin1Char('_') + Spec()},
    };
    QString text = AText;
    // The quotes only mark a text for spreadsheets; in a token text they are dropped.
    for (const auto& [token, value] : tokens)
        text.replace(token, QString(value).remove(QLatin1Char('\'')));
    return text;
}

} // namespace KV61RT
