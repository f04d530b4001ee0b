// One oscillogram's samples: where its CPU points and AI points lie, and their joining once read.

#include "KV61RT/Forms/Pages/LogOscil.h"

#include "ComCtrls.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/VclProcs.h"
#include "StdCtrls.h"
#include "uDevModBusProxyExt.h"
#include "uKVPaths.h"
#include "uTimeCounter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace KV61RT {

void TKV61RT_LogOscilPage::PrepareAIPoints(const TKV61RT_OscHeader& Header)
{
    const TKV61RT_OscHeaderTable table = HeaderTable();
    const int m = table.Info.PointCountMax.Value();
    const int s = table.Info.PointSize;
    fPlanHeader = Header;
    fPlan = PlanOscReading(Header, m, s, table.Info.PointCoef, fCPUPointsPredBufCount,
                           fChVars ? fChVars->GetAIPointSize() : 0);
    // The whole ring image: each segment lands at its own offset.
    *fRing = TBytes(qint64(fPlan.M) * fPlan.S, char(0xFF));
    if (fDataCluster) fDataCluster->CreateData(int(fRing->size()));
    *fAIPoints = TBytes(fPlan.AITotalSize, char(0xFF));
}

void TKV61RT_LogOscilPage::ShowSavingTime(int Panel, const QString& Text)
{
    TimeCounter()->SetTimeMark(false);
    const double seconds = TimeCounter()->TimeMark;
    if (TStatusPanel* p = sbStatus->Panel(Panel))
        p->SetText(
            (fVariant.FixedTexts ? CommonLangValue(Text) : CommonLangFunc(QStringLiteral("Caption"), Text))
                .replace(u'*', QString::asprintf("%.2f", seconds)));
}

void TKV61RT_LogOscilPage::ReadEmulatedAIPoints()
{
    if (!fMap || !fMap->DBDev()) return;
    // The coefficients the relay would answer; without them the words stay unanswered (0xFF), as on the line.
    const TBytes coefs = fMap->DBDev()->GetBinDataValue(QStringLiteral("OscilData\\AICoefs"));
    if (coefs.size() == fAICoefs->size()) *fAICoefs = coefs;
    // The CPU point ring from the emulated memory of the points area.
    if (fDataCluster && !fRing->isEmpty())
        fMap->ReadClusterDataDef(fDataCluster, reinterpret_cast<quint8*>(fRing->data()), 0,
                                 int(fRing->size()), {});
    // The AI stream of the oscillogram: the emulated relay keeps the first block of every header slot; the
    // points after it never come and stay 0xFF, which the files show as empty samples.
    const int block = fChVars ? fChVars->GetAIBlockSize() : 0;
    const TBytes stored = fMap->DBDev()->GetBinDataValue(QStringLiteral("OscilData\\AIBuffer"));
    if (block <= 0 || fPointIndex < 0) return;
    const qint64 at = qint64(fPointIndex) * block;
    const qint64 n = qMin<qint64>(qMin<qint64>(block, fAIPoints->size()), stored.size() - at);
    if (n > 0) std::memcpy(fAIPoints->data(), stored.constData() + at, size_t(n));
}

void TKV61RT_LogOscilPage::GetAIPointsEvent()
{
    AssembleAIPoints(true);
}

void TKV61RT_LogOscilPage::HandOverAIPoints()
{
    // Without a reading of an oscillogram there are no points to hand over.
    if (fPlan.AITotalSize <= 0) return;
    AssembleAIPoints(false);
}

void TKV61RT_LogOscilPage::AssembleAIPoints(bool JoinCPUPoints)
{
    ShowSavingTime(2, QStringLiteral("Запись точек AI: * с"));
    if (JoinCPUPoints) {
        if (fDataCluster && fDataCluster->Data() && fDataCluster->Data()->GetCount() == fRing->size())
            std::memcpy(fDataCluster->Data()->Bytes().data(), fRing->constData(), size_t(fRing->size()));
        fCPUPoints = JoinOscCPUPoints(*fRing, fPlan);
        fCPUPointsOrdered = false;
    }
    // Rotating points already in time order a second time would break their order.
    if (!fCPUPointsOrdered) {
        RotateOscPredBuffer(fCPUPoints, fPlanHeader, fPlan);
        fCPUPointsOrdered = true;
    }
    const TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    // The emulated relay's pre-fault points are the record's own, at most a full pre-fault buffer: its
    // stream starts with the record's first point.
    const int reported = fMap && fMap->Emul() ? qMin(fPlan.PredBufCount, fPlan.IndOsnCor) * fPlan.P
                                              : (proxy ? proxy->AIPredCount() : 0);
    const int empty = RebuildOscAIBuffer(*fAIPoints, reported, fPlan, fSampleBuffer);
    if (empty >= 0) fFirstEmptyCount = empty;
    btnSaveAIPoints->SetEnabled(true);
    // What the files are written from.
    fComTrade.Buffer = fSampleBuffer;
    fComTrade.CPUPoints = fCPUPoints;
    fComTrade.PointSize = fChVars ? fChVars->GetAIPointSize() : 0;
    fComTrade.CPUPointSize = fPlan.S;
    fComTrade.PointCoef = fPlan.P;
    fComTrade.CPUPointsCount = fPlan.CPUPointsCount;
    fComTrade.FirstEmptyCount = fFirstEmptyCount;
    fComTrade.LastEmptyCount = 0;
    fComTrade.AICoefs = *fAICoefs;
    fComTrade.IndOsnCor = fPlan.IndOsnCor;
    fComTrade.TriggerDT = fPlanHeader.DT;
    if (OnOscSamples)
        OnOscSamples(fSampleBuffer, fCPUPoints);
    else if (cmbAIPointOptions->ItemIndex() == 0)
        GenerateComTradeFiles();
}

void TKV61RT_LogOscilPage::SaveAIBuffer()
{
    ReadEveryFirstAIPointsEx([this] { SaveAIBufferEvent(); });
}

void TKV61RT_LogOscilPage::SaveAIBufferEvent()
{
    const QString name = SaveBytesToFileByDialog(
        fAIBuffer, this, QStringLiteral("Select FileName for AIBuffer to save"), QStringLiteral("AI Buffers"),
        QStringLiteral("buf"), QDir(TKVPaths::DataDir()).filePath(QStringLiteral("AIBuffer.buf")));
    if (name.isEmpty()) return;
    const QFileInfo info(name);
    if (TStatusPanel* p = sbStatus->Panel(2))
        p->SetText(QStringLiteral("%1: %2, %3")
                       .arg(info.fileName())
                       .arg(info.size())
                       .arg(info.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
}

} // namespace KV61RT
