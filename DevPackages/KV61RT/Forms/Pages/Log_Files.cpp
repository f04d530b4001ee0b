#include "KV61RT/Forms/Pages/Log.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Format.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "uDevModBusProxyExt.h"
#include "uKVPaths.h"
#include "uModBusTypes.h"
#include "uSafeObjects.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtEndian>
#include <cstring>
#include <memory>

// Log files, the log's emulation data and raw dumps of the log area. A log file is little-endian: kind
// signature (4 bytes), record size, ring capacity, newest record and stored count (2 bytes each), then the
// whole record area from record 0.

namespace KV61RT {

namespace uLogFiles_impl {

void ShowLogMessage(const QString& Text)
{
    MessageBox(Text, QCoreApplication::applicationName(), MB_OK | MB_ICONINFORMATION);
}

void WriteOrRaise(const QString& FileName, const TBytes& Bytes)
{
    if (!WriteWholeFile(FileName, Bytes))
        throw Exception(QStringLiteral("Failed to write file: ") + FileName);
}

} // namespace uLogFiles_impl

QString TKV61RT_LogPage::GetDefaultFileName(const QString& Ext) const
{
    // The user's data folder: the program's folder is not ours to write.
    Q_UNUSED(Ext);
    if (!fVariant.DeviceFileNames) return TKVPaths::DataDir();
    // Blanks and points become "_" as well as whatever could lead the name out of the folder.
    QString name = TKV61RT_Dev_Info_Basic::SafeFileNamePart(ExportDeviceName());
    for (QChar& c : name)
        if (c == u' ' || c == u'.') c = u'_';
    return TKVPaths::DataDir() + name + u'_';
}

TFileDialog* TKV61RT_LogPage::CreateOscFileDialogEx(const QString& FilterName, bool Open)
{
    return CreateFileDialogEx(this, FilterName, fRoot ? fRoot->objectName() : fClusterName, Open);
}

TFileDialog* TKV61RT_LogPage::CreateOscFileDialog(bool Open)
{
    return CreateOscFileDialogEx(cmbFileType->Text(), Open);
}

QString TKV61RT_LogPage::GetFileNameByDialog(TFileDialog* Dialog)
{
    if (!Dialog) return {};
    QString name = Dialog->FileName();
    if (name.isEmpty() || (!Dialog->IsSaveDialog() && !QFileInfo::exists(name)))
        name = GetDefaultFileName(Dialog->DefaultExt());
    return KV61RT::GetFileNameByDialog(Dialog, name);
}

void TKV61RT_LogPage::ShowFileSizeAndTime(const QString& FileName)
{
    if (TStatusPanel* p = sbStatus->Panel(1)) p->SetText(GetFileSizeAndTimeStr(FileName));
    if (TStatusPanel* p = sbStatus->Panel(2)) p->SetText(FileName);
}

void TKV61RT_LogPage::ProcessLogFile(TFileDialog* Dialog, const std::function<void(const QString&)>& Action)
{
    if (!Dialog) {
        ShowErrorDialog(QStringLiteral("Error"), QStringLiteral("File dialog is not created"));
        return;
    }
    const QString name = GetFileNameByDialog(Dialog);
    if (name.isEmpty()) return;
    Action(name);
    if (fShowFileInfo && QFileInfo::exists(name)) ShowFileSizeAndTime(name);
}

// --- saving ---

void TKV61RT_LogPage::SaveRecords(const QString& FileType)
{
    if (!fMap) return;
    if (TDevModBusProxyExt* proxy = fMap->DevExt())
        if (TSafeBoolObject* cancel = proxy->GetCancelObj(); cancel && cancel->GetValue()) return;
    const QString type = FileType.isEmpty() ? cmbFileType->Text() : FileType;
    fShowFileInfo = true;
    if (type.startsWith(QLatin1String("Binary"))) {
        std::unique_ptr<TFileDialog> dlg(CreateOscFileDialogEx(type, false));
        ProcessLogFile(dlg.get(), [this](const QString& Name) { SaveRecordsToBinaryFile(Name); });
    } else if (type.startsWith(QLatin1String("Excel"))) {
        ShowWarningDialog(QStringLiteral("Warning"),
                          QStringLiteral("Sorry, Excel file Type is not implemented yet"));
    } else if (type.startsWith(QLatin1String("Database"))) {
        SaveRootToDataBase();
    } else if (type.startsWith(QLatin1String("Full Cluster"))) {
        std::unique_ptr<TFileDialog> dlg(CreateOscFileDialogEx(type, false));
        ProcessLogFile(dlg.get(), [this](const QString& Name) { SaveFullCluster(Name); });
    }
}

void TKV61RT_LogPage::ReadLogDataAndWriteKey(TBytes& Buffer, quint32 Signature, bool CopyRecords)
{
    Buffer.clear();
    quint16 capacity = 0, size = 0;
    const int headerSize = GetCountSizeOffset(capacity, size);
    quint8* header = fRoot && fRoot->Data() && GetRootOffsetPtr()
                         ? reinterpret_cast<quint8*>(fRoot->Data()->Bytes().data()) + fRootOffset
                         : nullptr;
    if (!header || headerSize < LogFileHeaderSize) return;
    quint32 quantityIndex = 0;
    ReadWriteQuantityAndIndex(header, quantityIndex, false);
    Buffer = TBytes(headerSize + int(capacity) * size, '\0');
    auto* out = reinterpret_cast<uchar*>(Buffer.data());
    qToLittleEndian<quint32>(Signature, out);
    qToLittleEndian<quint16>(size, out + 4);
    qToLittleEndian<quint16>(capacity, out + 6);
    qToLittleEndian<quint16>(quint16(quantityIndex & 0xFFFF), out + 8);
    qToLittleEndian<quint16>(quint16(quantityIndex >> 16), out + 10);
    if (!CopyRecords) return;
    const TBytes& image = fRoot->Data()->Bytes();
    const int start = fRootOffset + fRecOffset;
    const int n = qBound(0, int(capacity) * size, int(image.size()) - start);
    if (start >= 0 && n > 0) std::memcpy(out + headerSize, image.constData() + start, size_t(n));
}

void TKV61RT_LogPage::SaveRecordsToBinaryFile(const QString& FileName)
{
    if (!fRoot) return;
    WriteClusterData(FileName, QStringLiteral("Cluster Data were written to file: %s, %d bytes"));
}

void TKV61RT_LogPage::WriteClusterData(const QString& FileName, const QString& Message)
{
    const TBytes image = ReadLogDataFromMemory();
    if (image.isEmpty()) {
        uLogFiles_impl::ShowLogMessage(QStringLiteral("File type is not supported for this log"));
        return;
    }
    uLogFiles_impl::WriteOrRaise(FileName, image);
    uLogFiles_impl::ShowLogMessage(Format(Message, {FileName, int(image.size())}));
}

void TKV61RT_LogPage::SaveRootToDataBase()
{
    const TBytes image = fRoot ? ReadLogDataFromMemory() : TBytes();
    if (image.isEmpty()) {
        uLogFiles_impl::ShowLogMessage(QStringLiteral("File type is not supported for this log"));
        return;
    }
    WriteLogDataToDataBase(image);
    uLogFiles_impl::ShowLogMessage(QStringLiteral("Cluster Data were written to tblAdresMap.") +
                                   fMap->DBDev()->DBFieldNames().EmulData_FieldName);
}

void TKV61RT_LogPage::WriteLogDataToDataBase(const TBytes& Bytes)
{
    if (!fRoot || !fRoot->Data() || !fMap || !fMap->DBDev()) return;
    const TBytes& image = fRoot->Data()->Bytes();
    TBytes copy = image.left(qMin<qsizetype>(fClusterSize > 0 ? fClusterSize : image.size(), image.size()));
    if (Bytes.size() < LogFileHeaderSize || fRootOffset + int(sizeof(TKV61RT_LogInfoRec)) > copy.size())
        return;
    auto* header = reinterpret_cast<quint8*>(copy.data()) + fRootOffset;
    const auto* in = reinterpret_cast<const uchar*>(Bytes.constData());
    quint32 quantityIndex =
        qFromLittleEndian<quint16>(in + 8) | (quint32(qFromLittleEndian<quint16>(in + 10)) << 16);
    ReadWriteQuantityAndIndex(header, quantityIndex, true);
    quint16 capacity = 0, size = 0;
    const int headerSize = GetCountSizeOffset(capacity, size);
    const int start = fRootOffset + fRecOffset;
    const int n = qMin<int>(int(capacity) * size, int(Bytes.size()) - headerSize);
    if (start >= 0 && n > 0 && start + n <= copy.size())
        std::memcpy(copy.data() + start, Bytes.constData() + headerSize, size_t(n));
    fMap->DBDev()->WriteClusterData(fRoot, fMap->DBDev()->DBFieldNames().EmulData_FieldName,
                                    reinterpret_cast<const quint8*>(copy.constData()), 0, int(copy.size()));
}

bool TKV61RT_LogPage::PrepareRootCluster()
{
    if (!fMap) return false;
    if (!fMap->FindCluster(fClusterName)) fMap->LoadClusterInfoAndUpdateFeatures(fClusterName, true);
    fRoot = fMap->FindCluster(fClusterName);
    if (!fRoot) return false;
    fRoot->AddAfterGetDataEvent(TClusterEvent(this, &TKV61RT_LogPage::AfterGetData));
    fRoot->CreateData(fClusterSize);
    return true;
}

void TKV61RT_LogPage::SaveFullCluster(const QString& FileName)
{
    if (!PrepareRootCluster()) return;
    SaveCustomClusterToFile(fRoot, FileName);
}

void TKV61RT_LogPage::SaveCustomClusterToFile(TCluster* Cluster, const QString& FileName)
{
    if (!Cluster || !Cluster->Data()) return;
    ReadCustomDataToFile(Cluster->Adres, Cluster->Data()->GetCount(), FileName, {}, Cluster);
}

void TKV61RT_LogPage::SaveCpuDataToFile(quint32 Address, int Size, const QString& FileName,
                                        const std::function<void()>& Done, TCluster* EmulSource)
{
    const QString question =
        Format(QStringLiteral("Are you sure to save data from address\n $%x(%d) for $%x(%d) bytes to\n %s?"),
               {int(Address), int(Address), Size, Size, FileName});
    if (ShowYesNoQuestionDialog(QStringLiteral("Confirmation"), question))
        ReadCustomDataToFile(Address, Size, FileName, Done, EmulSource);
    else if (Done)
        Done();
}

void TKV61RT_LogPage::WriteCustomDataToFile(const QString& FileName, const TBytes& Bytes)
{
    uLogFiles_impl::WriteOrRaise(FileName, Bytes);
    ShowFileSizeAndTime(FileName);
    uLogFiles_impl::ShowLogMessage(QStringLiteral("Custom Data were saved to\n") + FileName);
}

void TKV61RT_LogPage::ReadCustomDataToFile(quint32 Address, int Size, const QString& FileName,
                                           const std::function<void()>& Done, TCluster* EmulSource)
{
    // Whatever happens to this dump, the caller's next step runs once it is over.
    const auto finish = [Done] {
        if (Done) Done();
    };
    if (Size <= 0 || FileName.isEmpty()) {
        finish();
        return;
    }
    fCustomFileName = FileName;
    const auto done = [this](const TBytes& Bytes) {
        WriteCustomDataToFile(fCustomFileName, Bytes);
        fCustomBuffer.clear();
    };
    if (fMap->Emul()) {
        // The emulated relay's memory is the emulation data of the cluster holding that address.
        TCluster* source = EmulSource ? EmulSource : fRoot.data();
        TCluster* cluster =
            source && source->Data() && Address >= source->Adres &&
                    qint64(Address) + Size <= qint64(source->Adres) + source->Data()->GetCount()
                ? source
                : nullptr;
        if (cluster) {
            fCustomBuffer = TBytes(Size, '\0');
            const int n = fMap->ReadClusterDataDef(cluster, reinterpret_cast<quint8*>(fCustomBuffer.data()),
                                                   int(Address - cluster->Adres), Size, {});
            if (n == Size) done(fCustomBuffer);
        }
        finish();
        return;
    }
    if (!fMap->DevExt()) fMap->CreateDevExt();
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy) {
        finish();
        return;
    }
    auto image = std::make_shared<TBytes>(Size, '\0');
    QPointer<TKV61RT_LogPage> self(this);
    HookFatalException();
    proxy->ClearModBusQueue();
    TModBusInfoRec* item = proxy->AddQueueModBusInfo(
        0x44, 0, Size, MaxBufSize(), image, 0, 0, 5, 5, Address, {},
        [self](int Value) {
            if (self) self->DoProgress(Value);
        },
        [self, image, done, finish](TObject* Sender) {
            if (!self) return;
            self->RestoreGUI();
            if (Sender) Guarded([&] { done(*image); });
            Guarded(finish);
        });
    if (item) item->RequestName = QStringLiteral("SaveDataClusterToFile");
    proxy->RunModBusQueue();
}

// --- loading ---

void TKV61RT_LogPage::LoadRecordsFromFileByType()
{
    if (!fMap->Emul()) {
        uLogFiles_impl::ShowLogMessage(QStringLiteral("File reading is not enabled for real device!"));
        return;
    }
    if (!PrepareRootCluster()) {
        uLogFiles_impl::ShowLogMessage(
            QStringLiteral("File operation is not enabled: Load data from device first"));
        return;
    }
    fShowFileInfo = true;
    std::unique_ptr<TFileDialog> dlg(CreateOscFileDialog(true));
    ProcessLogFile(dlg.get(), [this](const QString& Name) { LoadRecordsFromBinaryFile(Name); });
}

void TKV61RT_LogPage::LoadRecordsFromBinaryFile(const QString& FileName)
{
    if (!fRoot || !fMap->FindCluster(fClusterName)) {
        uLogFiles_impl::ShowLogMessage(QStringLiteral("Cluster is not found: ") + fClusterName);
        return;
    }
    QFile file(FileName);
    const bool ok = file.open(QIODevice::ReadOnly) && LoadRecordsFromBinaryStream(file);
    if (!ok) {
        uLogFiles_impl::ShowLogMessage(QStringLiteral("Failed to load records from ") + FileName);
        return;
    }
    DataReady = true;
    if (const quint8* header = GetRootOffsetPtr()) HandleDataHeader(header);
}

bool TKV61RT_LogPage::LoadRecordsFromBinaryStream(QIODevice& Stream)
{
    const TBytes bytes = Stream.readAll();
    if (!WriteLogDataToMemory(bytes)) return false;
    WriteLogDataToDataBase(bytes);
    return true;
}

bool TKV61RT_LogPage::WriteLogDataToMemory(const TBytes& Bytes)
{
    int offset = 0, length = 0;
    quint32 quantityIndex = 0;
    if (!fRoot || !fRoot->Data() || !CheckLogData(Bytes, offset, length, quantityIndex)) return false;
    TBytes& image = fRoot->Data()->Bytes();
    const int start = fRootOffset + fRecOffset;
    if (!GetRootOffsetPtr() || start < 0 || start + length > image.size() || offset + length > Bytes.size())
        return false;
    ReadWriteQuantityAndIndex(reinterpret_cast<quint8*>(image.data()) + fRootOffset, quantityIndex, true);
    std::memcpy(image.data() + start, Bytes.constData() + offset, size_t(length));
    return true;
}

bool TKV61RT_LogPage::CheckLogDataByKey(const TBytes& Bytes, quint32 Signature, int& DataOffset,
                                        int& DataLength, quint32& QuantityIndex)
{
    DataOffset = LogFileHeaderSize;
    DataLength = 0;
    quint16 capacity = 0, size = 0;
    GetCountSizeOffset(capacity, size);
    const int length = int(capacity) * size;
    if (Bytes.size() <= LogFileHeaderSize || Bytes.size() < LogFileHeaderSize + length || length <= 0)
        return false;
    const auto* in = reinterpret_cast<const uchar*>(Bytes.constData());
    if (qFromLittleEndian<quint32>(in) != Signature) return false;
    if (qFromLittleEndian<quint16>(in + 4) != size || qFromLittleEndian<quint16>(in + 6) != capacity)
        return false;
    const quint16 newest = qFromLittleEndian<quint16>(in + 8);
    const quint16 count = qFromLittleEndian<quint16>(in + 10);
    // A newest record or a count beyond the ring would address records outside the image.
    if (newest >= capacity || count > capacity) return false;
    QuantityIndex = newest | (quint32(count) << 16);
    DataLength = length;
    return true;
}

} // namespace KV61RT
