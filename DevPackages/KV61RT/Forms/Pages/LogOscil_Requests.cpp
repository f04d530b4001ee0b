// Reading the oscillogram list: the information record, the header table and the first AI block of every
// tagged header (its first byte is the tag of the oscillogram whose samples the AI memory still holds).

#include "KV61RT/Forms/Pages/LogOscil.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/GlobalProcs.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KeyState.h"
#include "MessageBoxService.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "StdCtrls.h"
#include "uBaseInputQuery.h"
#include "uDevModBusProxyExt.h"
#include "uFastModBus.h"
#include "uModBusQueue.h"
#include "uSafeObjects.h"
#include "uTimeCounter.h"

#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace KV61RT {

int TKV61RT_LogOscilPage::GenerateRequestFunc(const TModBusInfoRec& Info, TBytes& Request, int Step)
{
    return fRequests.GenerateRequestFunc(Info, Request, Step);
}

int TKV61RT_LogOscilPage::HandleReplyFunc(const TBytes& Reply, TBytes& Dest, const TModBusInfoRec& Info,
                                          int Position)
{
    return fRequests.HandleReplyFunc(Reply, Dest, Info, Position);
}

void TKV61RT_LogOscilPage::ReadLogListHeader()
{
    InitEventNames();
    if (!fRoot) return;
    fRoot->CreateData(fClusterSize);
    // The area starts with its own information record.
    ReadRootBytes(fRootOffset, fRecOffset, [this](bool Ok) {
        const quint8* header = GetRootOffsetPtr();
        if (!Ok || !header) {
            RestoreGUI();
            return;
        }
        DataReady = true;
        HandleDataHeader(header);
    });
}

void TKV61RT_LogOscilPage::HandleDataHeader(const quint8*)
{
    fStructureUpdated = false;
    if (!fRoot) return;
    CreateDataCluster();
    ExecuteClusterQueue();
}

void TKV61RT_LogOscilPage::CreateDataCluster()
{
    if (fDataCluster || !fMap) return;
    TCluster* cluster = nullptr;
    if (!fMap->TryGetCluster(QStringLiteral("MapOscPoints"), cluster)) {
        try {
            cluster = fMap->CreateCluster(QStringLiteral("MapOscPoints"));
        } catch (const Exception&) {
            // A model without a point ring: the list still works, the points cannot be read.
            cluster = nullptr;
        }
    }
    fDataCluster = cluster;
    AddStructureToCPUClusterByIndex(1);
}

void TKV61RT_LogOscilPage::ExecuteClusterQueue()
{
    TCluster* root = fRoot;
    const int size = qMin(fTotalSize, int(root->Data()->GetCount()) - fRootOffset);
    if (size < int(sizeof(TKV61RT_OscInfoRec))) {
        RestoreGUI();
        return;
    }
    quint8* area = reinterpret_cast<quint8*>(root->Data()->Bytes().data()) + fRootOffset;
    if (fMap->Emul()) {
        fMap->ReadClusterDataDef(root, area, fRootOffset, size, {});
        ReadOscilTags();
        return;
    }
    if (!fMap->DevExt()) fMap->CreateDevExt();
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy) {
        RestoreGUI();
        return;
    }
    fCycleTaskDisabled = true;
    // The header table as the information record sizes it, never beyond the area.
    TKV61RT_OscInfoRec info;
    TKV61RT_OscInfoRec::ReadFrom(area, size, info);
    const int headers = qMin(int(info.HeaderSize) * int(info.HeaderCountMax), size - fRecOffset);
    if (headers <= 0) {
        RefreshRecList();
        RestoreGUI();
        return;
    }
    auto image = std::make_shared<TBytes>(headers, '\0');
    QPointer<TKV61RT_LogOscilPage> self(this);
    QPointer<TCluster> cluster(root);
    const int offset = fRootOffset + fRecOffset;
    proxy->ClearModBusQueue();
    proxy->AddQueueModBusInfo(
        0x44, 0, headers, MaxBufSize(), image, 0, 0, 5, 5, root->Adres + quint32(offset), {},
        [self](int Value) {
            if (self) self->DoProgress(Value);
        },
        [self, cluster, image, offset](TObject* Sender) {
            if (!self || !Sender || !cluster || !cluster->Data()) return;
            if (offset + image->size() > cluster->Data()->GetCount()) return;
            std::memcpy(cluster->Data()->Bytes().data() + offset, image->constData(), size_t(image->size()));
            Guarded([&] { self->ReadOscilTags(); });
        });
    proxy->RunModBusQueue();
}

void TKV61RT_LogOscilPage::ReadOscilTags()
{
    EndReadOnFault([this] { ReadEveryFirstAIPointsEx([this] { EndReadOnFault([this] { OnCompleteOscilTags(); }); }); });
}

void TKV61RT_LogOscilPage::EndReadOnFault(const std::function<void()>& Step)
{
    try {
        Step();
    } catch (const Exception& E) {
        fAIBuffer.clear();
        fOscTags.clear();
        fRecIndexes.clear();
        lvRecList->setRowCount(0);
        UpdateSavePointsButton();
        fCycleTaskDisabled = false;
        RestoreGUI();
        ::MessageBox(CommonLangValue(QStringLiteral("Осциллограммы не прочитаны")) + QStringLiteral(":\n") +
                         E.Message(),
                     CommonLangValue(QStringLiteral("Осциллограммы")), MB_OK | MB_ICONWARNING);
    }
}

void TKV61RT_LogOscilPage::CheckOscLayout(const TKV61RT_OscHeaderTable& Table) const
{
    const int channels = fChVars ? fChVars->fNChannels : 0;
    if (!fChVars || fChVars->GetAIBlockSize() <= 0)
        throw Exception(CommonLangValue(QStringLiteral("У модели нет раскладки аналоговых каналов")));
    if (Table.Info.HeaderSize != TKV61RT_OscHeader::Size || Table.Info.ChanCount != channels)
        throw Exception(
            CommonLangValue(QStringLiteral("Заголовок осциллограмм не соответствует каналам модели")) +
            QStringLiteral(" (%1: %2/%3, %4: %5/%6)")
                .arg(CommonLangValue(QStringLiteral("каналы")))
                .arg(Table.Info.ChanCount)
                .arg(channels)
                .arg(CommonLangValue(QStringLiteral("размер заголовка")))
                .arg(Table.Info.HeaderSize)
                .arg(TKV61RT_OscHeader::Size));
}

void TKV61RT_LogOscilPage::ReadEveryFirstAIPointsEx(const std::function<void()>& Done)
{
    const int block = fChVars ? fChVars->GetAIBlockSize() : 0;
    const TKV61RT_OscHeaderTable table = HeaderTable();
    CheckOscLayout(table);
    const int count = OscHeaderSlotCount(table);
    fAIBuffer = QByteArray(qint64(count) * block, char(0xFF));
    if (fMap->Emul()) {
        const TBytes stored = fMap->DBDev()->GetBinDataValue(QStringLiteral("OscilData\\AIBuffer"));
        if (stored.size() != fAIBuffer.size())
            throw Exception(QStringLiteral("AI Stream Size is %1, but AIBuffer Length is %2")
                                .arg(stored.size())
                                .arg(fAIBuffer.size()));
        fAIBuffer = stored;
        Done();
        return;
    }
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy || block <= 0) return;
    proxy->SetAICoefAndBlockSize(fChVars->GetAICoefSize(), block);
    proxy->SetCPUPredCount(fCPUPointsPredBufCount);
    proxy->PointCoef = table.Info.PointCoef;
    std::vector<int> tagged;
    for (int i = 0; i < count; ++i) {
        TKV61RT_OscHeader h;
        if (OscHeaderAt(table, i, h) && h.TagOsc != 0xFF) tagged.push_back(i);
    }
    // Nothing tagged: nothing to read, and the list stays as it is.
    if (tagged.empty()) {
        RestoreGUI();
        return;
    }
    proxy->ClearModBusQueue();
    proxy->SetUseIndexAsProgressValue(true);
    QPointer<TKV61RT_LogOscilPage> self(this);
    for (size_t k = 0; k < tagged.size(); ++k) {
        const int slot = tagged[k];
        TKV61RT_OscHeader h;
        OscHeaderAt(table, slot, h);
        auto image = std::make_shared<TBytes>(block, char(0xFF));
        const bool last = k + 1 == tagged.size();
        proxy->AddQueueModBusInfo(
            0x46, 1, block, block, image, h.TagOsc, 0, 9, 10, 0, {},
            [self](int Value) {
                if (self) self->DoProgress(Value);
            },
            [self, image, slot, block, last, Done](TObject* Sender) {
                if (!self || !Sender) return;
                const qint64 at = qint64(slot) * block;
                if (at + block <= self->fAIBuffer.size())
                    std::memcpy(self->fAIBuffer.data() + at, image->constData(), size_t(block));
                if (last) Guarded([&] { Done(); });
            });
    }
    proxy->RunModBusQueue();
}

// --- one oscillogram's points ---

void TKV61RT_LogOscilPage::btnSaveAIPointsClick()
{
    if (!fMap) return;
    // The emulated relay overwrites nothing: no check of the records first.
    if (fMap->Emul()) {
        SaveAIPoints();
        return;
    }
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (proxy)
        if (TSafeBoolObject* cancel = proxy->GetCancelObj(); cancel && cancel->GetValue()) return;
    TModbusConnection* con =
        fMap->ModBus() && fMap->ModBus()->MBClient() ? fMap->ModBus()->MBClient()->Connection() : nullptr;
    if (!con || !con->Active()) {
        ShowConnectionErrorDlgDef();
        return;
    }
    if (CheckForRequestIsRunning(true)) return;
    SetCycleTaskDisabled(true);
    CheckOscRecords(lvRecList->currentRow(), [this](QObject* Sender) { SaveAIPointEvent(Sender); });
}

void TKV61RT_LogOscilPage::SaveAIPointEvent(QObject* Sender)
{
    bool save = true;
    if (!Sender || !CorrectOscTag(-1, false))
        save = ::MessageBox(CommonLangValue(
                                QStringLiteral("Часть данных может быть перезаписана. Все равно сохранить?")),
                            CommonLangValue(QStringLiteral("Запрос на сохранение данных")),
                            MB_YESNO | MB_ICONQUESTION) == IDYES;
    if (save) SaveAIPoints();
    SetCycleTaskDisabled(false);
}

// --- record checks ---

TModbusConnection* TKV61RT_LogOscilPage::ActiveConnection() const
{
    if (!fMap || fMap->Emul() || !fMap->ModBus() || !fMap->ModBus()->MBClient()) return nullptr;
    TModbusConnection* con = fMap->ModBus()->MBClient()->Connection();
    return con && con->Active() ? con : nullptr;
}

void TKV61RT_LogOscilPage::DoEnableEventSet(bool Enabled)
{
    fCheckRunning = !Enabled;
    if (Enabled && fPendingCycleDisabled >= 0) {
        fCycleTaskDisabled = fPendingCycleDisabled != 0;
        fPendingCycleDisabled = -1;
    }
}

void TKV61RT_LogOscilPage::SetCycleTaskDisabled(bool Disabled)
{
    // Replies of a running check arrive on this thread: waiting here would only stall them, so the
    // request is kept and the check's end applies it.
    if (fCheckRunning) {
        fPendingCycleDisabled = Disabled ? 1 : 0;
        if (Disabled) fCycleTaskDisabled = true;
        return;
    }
    fCycleTaskDisabled = Disabled;
}

void TKV61RT_LogOscilPage::tmrOscWatchTimer()
{
    if (fCycleTaskDisabled || (fCheckRunning && ActiveConnection())) return;
    CheckOscRecords(-1, {});
}

void TKV61RT_LogOscilPage::CheckOscRecords(int Row, const std::function<void(QObject* Sender)>& Done)
{
    TModbusConnection* con = ActiveConnection();
    if (!con) {
        DoEnableEventSet(true);
        return;
    }
    DoEnableEventSet(false);
    const int rows = lvRecList->rowCount();
    if (rows <= 0 || fCheckApplying) {
        fCompOscBytes.clear();
        UpdateSavePointsButton();
        DoEnableEventSet(true);
        return;
    }
    auto tempTags = std::make_shared<QByteArray>(rows, char(0xFF));
    auto burstRows = std::make_shared<std::vector<int>>();
    fFastModBus->Init(con, quint8(fMap->ModBus()->MBClient()->ServerAddress()));
    fFastModBus->Clear();
    const TKV61RT_OscHeaderTable table = HeaderTable();
    for (int i = 0; i < rows; ++i) {
        const int key = i < int(fRecIndexes.size()) ? fRecIndexes[size_t(i)] : -1;
        TKV61RT_OscHeader h;
        const int tag = OscHeaderAt(table, key, h) ? h.TagOsc : 0xFF;
        (*tempTags)[i] = char(tag);
        // A row without a tagged header has nothing to ask for.
        if (tag == 0xFF || (Row >= 0 && i != Row)) continue;
        TBytes request;
        request.append(char(0x46));
        request.append(char(1));
        request.append(char(tag));
        request.append(char(0));
        request.append(char(0));
        fFastModBus->AddTransaction(request);
        burstRows->push_back(i);
    }
    QPointer<TKV61RT_LogOscilPage> self(this);
    const auto finish = [self, tempTags, burstRows, Done](bool Ok) {
        if (!self) return;
        TStatusPanel* panel = self->sbStatus->Panel(0);
        if (!Ok) {
            if (panel) panel->SetText(QStringLiteral("Failed"));
            self->DoEnableEventSet(true);
            if (Done) Done(nullptr);
            return;
        }
        self->fFastModBus->ProcessOutput([&](int ID, quint8 Command, const TBytes& Data, int Size) {
            // After the function code: sub-function, a byte, the tag, the block number, the first AI byte.
            if (Command != 0x46 || ID < 0 || ID >= int(burstRows->size()) || Size < 6 || Data.size() < 6)
                return;
            if (quint8(Data.at(5)) == 0xFF) (*tempTags)[(*burstRows)[size_t(ID)]] = char(0xFF);
        });
        if (tempTags->contains(char(0xFF))) {
            self->fCheckApplying = true;
            self->SetCompOscBytes(*tempTags);
            self->fCheckApplying = false;
        }
        if (panel) panel->SetText(QString());
        self->DoEnableEventSet(true);
        if (Done) Done(self.data());
    };
    if (burstRows->empty()) {
        finish(true);
        return;
    }
    if (!fFastModBus->Execute([self, finish] {
            if (!self) return;
            Guarded([&] { finish(self->fFastModBus->CompleteOK()); });
        }))
        DoEnableEventSet(true);
}

void TKV61RT_LogOscilPage::GetAICoefsAndPointsInQueue(int Row)
{
    fCtrlDown = (KeyState::HeldModifiers() & Qt::ControlModifier) != 0;
    btnSaveAIPoints->SetEnabled(false);
    TimeCounter()->Start();
    if (TStatusPanel* p = sbStatus->Panel(1))
        p->SetText(fVariant.FixedTexts
                       ? CommonLangValue(QStringLiteral("Чтение данных")) + QStringLiteral("...")
                       : CommonLangFunc(QStringLiteral("Caption"), QStringLiteral("Чтение данных")) +
                             QStringLiteral("..."));
    fPlan = TKV61RT_OscReadPlan();
    fPointIndex = Row >= 0 && Row < int(fRecIndexes.size()) ? fRecIndexes[size_t(Row)] : -1;
    TKV61RT_OscHeader h;
    if (fPointIndex < 0 || !OscHeaderAt(HeaderTable(), fPointIndex, h)) return;
    int unused = 0;
    fBrokenData = DataAreBroken(Row, unused);
    *fAICoefs = TBytes(fChVars ? fChVars->GetAICoefSize() : 0, char(0xFF));
    CreateDataCluster();
    PrepareAIPoints(h);
    fOscDataIndex = fUseIndexAsIdent ? (fPointIndex & 0xFF) : h.TagOsc;
    // Ctrl held, or points that are not read from the relay: the plan only.
    if (fCtrlDown || fEmul_AIData) return;
    if (fMap->Emul()) {
        ReadEmulatedAIPoints();
        GetAIPointsEvent();
        return;
    }
    if (!fMap->DevExt()) fMap->CreateDevExt();
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy || !fChVars || fPlan.AITotalSize <= 0) return;
    const quint32 pointsBase = fDataCluster ? fDataCluster->Adres : 0;
    proxy->ClearModBusQueue();
    proxy->SetAICoefAndBlockSize(fChVars->GetAICoefSize(), fChVars->GetAIBlockSize());
    proxy->SetCPUPredCount(fCPUPointsPredBufCount);
    proxy->PointCoef = fPlan.P;
    QPointer<TKV61RT_LogOscilPage> self(this);
    const auto progress = [self](int Value) {
        if (self) self->DoProgress(Value);
    };
    const auto named = [](TModBusInfoRec* Info, const char* Name) {
        if (Info) Info->RequestName = QString::fromLatin1(Name);
    };
    const int coefSize = int(fAICoefs->size());
    named(proxy->AddQueueModBusInfo(0x46, 4, coefSize, coefSize, fAICoefs, 0, 0, 9, 10, 0, {}, {},
                                    [self](TObject* Sender) {
                                        if (!self || !Sender) return;
                                        self->ShowSavingTime(1, QStringLiteral("Чтение коэф. AI: * с"));
                                        if (TStatusPanel* p = self->sbStatus->Panel(2))
                                            p->SetText(
                                                CommonLangValue(QStringLiteral("Текущий: Чтение точек CPU")));
                                    }),
          "AIReadCoefs");
    named(proxy->AddQueueModBusInfo(0x44, 0, fPlan.CPUDataSize, MaxBufSize(), fRing, fOscDataIndex,
                                    fPlan.CpuDataOffset, 5, 5, pointsBase, {}, progress,
                                    [self](TObject* Sender) {
                                        if (!self || !Sender) return;
                                        self->ShowSavingTime(1, QStringLiteral("Чтение точек CPU: * с"));
                                        if (TStatusPanel* p = self->sbStatus->Panel(2))
                                            p->SetText(
                                                CommonLangValue(QStringLiteral("Текущий: Чтение точек AI")));
                                    }),
          "ReadCPUPoints - 1");
    const auto done = [self](TObject* Sender) {
        if (!self || !Sender) return;
        Guarded([&] { self->GetAIPointsEvent(); });
    };
    named(proxy->AddQueueModBusInfo(0x46, 1, fPlan.AITotalSize, fChVars->GetAIBlockSize(), fAIPoints,
                                    fOscDataIndex, 0, 9, 10, 0, {}, progress,
                                    fBrokenData ? TModBusCompleteEvent() : TModBusCompleteEvent(done)),
          "AIReadPoints");
    if (fBrokenData)
        named(proxy->AddQueueModBusInfo(0x44, 0, fPlan.CPUDataSizeN, MaxBufSize(), fRing, fOscDataIndex,
                                        fPlan.CpuDataOffsetN, 5, 5, pointsBase, {}, progress, done),
              "ReadCPUPoints - 2");
    proxy->RunModBusQueue();
}

// --- service views ---

void TKV61RT_LogOscilPage::btnReadRecordsClick()
{
    const QString kind = cmbFileType->Text();
    if (kind == u"Osc Tag List") {
        // The tag filtering texts belong to the other platform's page; this page shows them empty.
        TextViewer::ShowTextViewer(
            this, nullptr,
            QStringLiteral("Cpu Tags before filtering:  \nAI Tags used for filtering: \n"
                           "Cpu Tags after filtering:   \nSorted Tags after filtering:"),
            QStringLiteral("Osc. Records filtering"));
        return;
    }
    if (kind == u"Check Records") {
        if (CheckForRequestIsRunning(true)) return;
        SetCycleTaskDisabled(true);
        CheckOscRecords(lvRecList->currentRow(), [this](QObject*) { SetCycleTaskDisabled(false); });
        return;
    }
    if (kind == u"CPU_AI Req") {
        GetCPUAndAIRequestsEx((KeyState::HeldModifiers() & Qt::ControlModifier) != 0);
        return;
    }
    LoadRecords();
}

namespace uLogOscil_Requests_impl {

QString HexLine(const QString& Name, std::initializer_list<int> Bytes)
{
    QStringList parts;
    for (int b : Bytes)
        parts << QString::asprintf("%.2X", b & 0xFF);
    return Name + u' ' + parts.join(u' ');
}

QString MemoryRequestLine(const QString& Name, quint32 Address, int Length)
{
    return HexLine(Name, {0x44, int(Address >> 16), int(Address >> 8), int(Address), Length});
}

} // namespace uLogOscil_Requests_impl

QString TKV61RT_LogOscilPage::CPUAndAIRequestsText(int Index)
{
    using namespace uLogOscil_Requests_impl;
    const TKV61RT_OscHeaderTable table = HeaderTable();
    TKV61RT_OscHeader h;
    if (Index < 0 || Index >= int(table.Info.HeaderCountMax) || !OscHeaderAt(table, Index, h))
        throw Exception(QStringLiteral("Failed to get record with index: %1").arg(Index));
    fOscDataIndex = h.TagOsc;
    const quint32 area = fRoot ? fRoot->Adres + quint32(fRootOffset) : 0;
    QStringList lines{QStringLiteral("[CPU Reqs]"),
                      MemoryRequestLine(QStringLiteral("Osc Header:"), area, fRecOffset),
                      MemoryRequestLine(QStringLiteral("Rec Header:"),
                                        area + quint32(fRecOffset + Index * TKV61RT_OscHeader::Size),
                                        TKV61RT_OscHeader::Size)};
    CreateDataCluster();
    if (fDataCluster && fDataCluster->Adres != 0)
        lines << MemoryRequestLine(QStringLiteral("Point Data:"),
                                   fDataCluster->Adres + quint32(h.IndPre.Value()) * table.Info.PointSize,
                                   table.Info.PointSize);
    else
        lines << QStringLiteral("Point Data: (Cluster MapOscPoints not found)");
    lines << QString() << QStringLiteral("[AI Reqs]")
          << HexLine(QStringLiteral("AI Data:"), {0x46, 1, h.TagOsc, 0, 0})
          << HexLine(QStringLiteral("AI Debug:"), {0x45, 3, 2, Index & 0xFF, 1, 0});
    return lines.join(u'\n');
}

void TKV61RT_LogOscilPage::GetCPUAndAIRequests(int Index)
{
    TextViewer::ShowTextViewer(this, nullptr, CPUAndAIRequestsText(Index),
                               QStringLiteral("Get CPU & AI Requests"));
}

void TKV61RT_LogOscilPage::GetCPUAndAIRequestsEx(bool Ask)
{
    const int key = SelectedRecNumber();
    if (!Ask && key >= 0) {
        GetCPUAndAIRequests(key);
        return;
    }
    const int count = HeaderTable().Info.HeaderCountMax;
    if (count == 0) {
        ::MessageBox(QStringLiteral("Record list is empty"), QStringLiteral("Get CPU & AI Requests"),
                     MB_OK | MB_ICONERROR);
        return;
    }
    QString value = QString::number(key >= 0 ? key + 1 : 1);
    if (!uBaseInputQuery::InputQuery(QStringLiteral("Get Header Index"),
                                     QStringLiteral("Value, (%1-%2)").arg(1).arg(count), value))
        return;
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (ok && n > 0) GetCPUAndAIRequests(n - 1);
}

} // namespace KV61RT
