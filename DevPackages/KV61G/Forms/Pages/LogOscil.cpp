#include "KV61G/Forms/Pages/LogOscil.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Log/Types.h"
#include "KV61RT/Log/uOscData.h"
#include "uDevModBusProxyExt.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace KV61G {

TKV61G_LogOscilPage::TKV61G_LogOscilPage(QObject* AOwner) : TKV61RT_LogOscilPage(AOwner, KV61GLogVariant()) {}

QString TKV61G_LogOscilPage::GetDefaultFileName(const QString& Ext) const
{
    return TKV61G_LogPage::GetDefaultFileName(Ext) + QStringLiteral("Oscil.") + Ext;
}

bool TKV61G_LogOscilPage::PrepareXLSExport(TfrmExcelExportBase*)
{
    KV61RT::ShowWarningDialog(
        KV61RT::CommonLangValue(QStringLiteral("Экспорт журнала в формате XLS")),
        KV61RT::CommonLangValue(QStringLiteral("Экспорт журнала в формате XLS еще не реализован")));
    return false;
}

// --- reading ---

void TKV61G_LogOscilPage::HandleDataHeader(const quint8* Header)
{
    if (!fMap || !fMap->Emul()) {
        TKV61RT_LogOscilPage::HandleDataHeader(Header);
        return;
    }
    // Emulation: the header table from the emulation data, no AI blocks; the tags come from the table of
    // the tag-data reading, which the emulated points answer at once, so it runs first.
    KV61RT::TCluster* root = fRoot;
    if (!root || !root->Data()) return;
    CreateDataCluster();
    const int imageLeft = int(root->Data()->GetCount()) - fRootOffset;
    KV61RT::TKV61RT_OscInfoRec info;
    auto* area = reinterpret_cast<quint8*>(root->Data()->Bytes().data()) + qMax(fRootOffset, 0);
    if (fRootOffset < 0 || fRecOffset < 0 || !KV61RT::TKV61RT_OscInfoRec::ReadFrom(area, imageLeft, info)) {
        RestoreGUI();
        return;
    }
    // The header table as the information record sizes it, never beyond the image.
    const int size = qMin(fRecOffset + int(info.HeaderSize) * int(info.HeaderCountMax), imageLeft);
    fMap->ReadClusterDataDef(root, area, fRootOffset, size, {});
    ReadOscilDataTags();
    fAIOscTags.clear();
    EndReadOnFault([this] { OnCompleteOscilTags(); });
}

void TKV61G_LogOscilPage::FillOscilTagsByAIBuffer(int Count)
{
    if (fMap && fMap->Emul()) {
        FillOscilTags(Count);
        return;
    }
    TKV61RT_LogOscilPage::FillOscilTagsByAIBuffer(Count);
    // An oscillogram whose analog data the relay has overwritten is not listed.
    QByteArray tags = OscTags();
    const QByteArray& ai = AIBuffer();
    const qsizetype block = Count > 0 ? ai.size() / Count : 0;
    for (int i = 0; i < Count && i < tags.size(); ++i) {
        if (quint8(tags.at(i)) == 0xFF || block <= 0) continue;
        const QByteArray first = ai.mid(qsizetype(i) * block, block);
        if (std::all_of(first.cbegin(), first.cend(), [](char c) { return quint8(c) == 0xFF; }))
            tags[i] = char(0xFF);
    }
    SetOscTags(tags);
}

void TKV61G_LogOscilPage::FillOscilTags(int Count)
{
    QByteArray tags(qMax(Count, 0), char(0xFF));
    const KV61RT::TKV61RT_OscHeaderTable table = HeaderTable();
    for (int i = 0; i < tags.size(); ++i) {
        KV61RT::TKV61RT_OscHeader h;
        if (!KV61RT::OscHeaderAt(table, i, h) || h.TagOsc == 0xFF) continue;
        const bool confirmed =
            std::any_of(fOscTempTags.cbegin(), fOscTempTags.cend(),
                        [&](const TOscTempTag& T) { return T.Index == i && T.Tag == h.TagOsc; });
        if (confirmed) tags[i] = char(h.TagOsc);
    }
    SetOscTags(tags);
}

void TKV61G_LogOscilPage::ReadOscilDataTags(const std::function<void()>& Done)
{
    fOscTempTags.clear();
    if (!fMap || !GetRootOffsetPtr()) return;
    CreateDataCluster();
    KV61RT::TCluster* points = DataCluster();
    if (!points) return;
    const KV61RT::TKV61RT_OscHeaderTable table = HeaderTable();
    const int pointCountMax = table.Info.PointCountMax.Value();
    const int pointSize = table.Info.PointSize;
    const int areaSize = points->Data() ? int(points->Data()->GetCount()) : 0;
    std::vector<TOscTempTag> steps;
    for (int i = 0; i < KV61RT::OscHeaderSlotCount(table); ++i) {
        KV61RT::TKV61RT_OscHeader h;
        if (!KV61RT::OscHeaderAt(table, i, h) || h.TagOsc == 0xFF) continue;
        const int pre = h.IndPre.Value();
        const int offset = pre * pointSize;
        // Only a point inside the ring and the area can be read.
        if (pre > pointCountMax || offset < 0 || (areaSize > 0 && offset >= areaSize)) continue;
        steps.push_back({i, offset, 0xFF});
    }
    if (fMap->Emul()) {
        for (TOscTempTag& step : steps) {
            quint8 tag = 0xFF;
            if (fMap->ReadClusterDataDef(points, &tag, step.Offset, 1, {}) == 1) step.Tag = tag;
        }
        fOscTempTags = steps;
        if (Done) Done();
        return;
    }
    if (!fMap->DevExt()) fMap->CreateDevExt();
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy) return;
    proxy->ClearModBusQueue();
    QPointer<TKV61G_LogOscilPage> self(this);
    auto table2 = std::make_shared<std::vector<TOscTempTag>>(steps);
    for (size_t k = 0; k < steps.size(); ++k) {
        auto image = std::make_shared<TBytes>(1, char(0xFF));
        proxy->AddQueueModBusInfo(0x44, 0, 1, KV61RT::MaxBufSize(), image, 0, 0, 5, 5,
                                  points->Adres + quint32(steps[k].Offset), {}, {},
                                  [self, image, table2, k](TObject* Sender) {
                                      if (!self || !Sender) return;
                                      (*table2)[k].Tag = quint8(image->at(0));
                                      if (k + 1 == table2->size()) self->fOscTempTags = *table2;
                                  });
    }
    // Then the AI board's debug block, which names the oscillograms whose analog data it still holds. It
    // comes last: a relay that refuses it still leaves the tag table of the steps above.
    auto debug = std::make_shared<TBytes>(AIDebugBlockSize, char(0xFF));
    proxy->AddQueueModBusInfo(0x45, 2, AIDebugBlockSize, AIDebugStepSize, debug, 0, 0, 5, 5, 0, {}, {},
                              [self, debug, Done](TObject* Sender) {
                                  if (!self || !Sender) return;
                                  self->fAIOscTags = AIOscTagsFromDebugBlock(*debug);
                                  if (Done) Guarded([&] { Done(); });
                              });
    proxy->RunModBusQueue();
}

QByteArray TKV61G_LogOscilPage::AIOscTagsFromDebugBlock(const QByteArray& Block)
{
    QByteArray tags;
    for (qsizetype at = 0; at + AIDebugRecordSize <= Block.size(); at += AIDebugRecordSize)
        if (quint8(Block.at(at)) <= 254) tags.append(Block.at(at));
    std::sort(tags.begin(), tags.end(), [](char A, char B) { return quint8(A) < quint8(B); });
    return tags;
}

bool TKV61G_LogOscilPage::event(QEvent* Event)
{
    if (int(Event->type()) == WM_ReadOscTags) {
        Guarded([this] { ReadOscilDataTags(); });
        return true;
    }
    return TKV61RT_LogOscilPage::event(Event);
}

// --- record keys and their tag texts ---

std::vector<quint16> TKV61G_LogOscilPage::AdjustRecIndexes(const std::vector<quint16>& Keys, quint16 Key)
{
    const auto at = std::find(Keys.cbegin(), Keys.cend(), Key);
    if (at == Keys.cend())
        throw Exception(QStringLiteral("AdjustRecIndexes: Failed to find index ") + QString::number(Key));
    std::vector<quint16> rotated(at, Keys.cend());
    rotated.insert(rotated.end(), Keys.cbegin(), at);
    return rotated;
}

QString TKV61G_LogOscilPage::TagListStr(const QByteArray& Tags, int Digits)
{
    QStringList items;
    for (char c : Tags)
        items << QStringLiteral("%1").arg(int(quint8(c)), Digits, 10, QLatin1Char('0'));
    return QStringLiteral("[%1]: %2").arg(Tags.size()).arg(items.join(u','));
}

QString TKV61G_LogOscilPage::FilterRecIndexes(bool Filter)
{
    const KV61RT::TKV61RT_OscHeaderTable table = HeaderTable();
    QByteArray collected;
    std::vector<quint16> kept;
    for (quint16 key : fRecIndexes) {
        KV61RT::TKV61RT_OscHeader h;
        const quint8 tag = KV61RT::OscHeaderAt(table, key, h) ? h.TagOsc : quint8(0xFF);
        if (Filter && !std::binary_search(fAIOscTags.cbegin(), fAIOscTags.cend(), char(tag),
                                          [](char A, char B) { return quint8(A) < quint8(B); }))
            continue;
        kept.push_back(key);
        collected.append(char(tag));
    }
    fRecIndexes = kept;
    std::sort(collected.begin(), collected.end(), [](char A, char B) { return quint8(A) < quint8(B); });
    return TagListStr(collected, 3);
}

QString TKV61G_LogOscilPage::GetSortedTagStr()
{
    QByteArray tags;
    for (int i = 0; i < int(fRecIndexes.size()); ++i)
        tags.append(char(GetTagValue(i)));
    return TagListStr(tags, 2);
}

int TKV61G_LogOscilPage::GetOscilCount()
{
    TKV61RT_LogOscilPage::GetOscilCount();
    // The keys come as the stretch below the newest slot, then the one from the last slot down; with both
    // present the list is turned so that the first stretch leads.
    const int newest = HeaderTable().Info.IndHdr;
    const auto first =
        std::find_if(fRecIndexes.cbegin(), fRecIndexes.cend(), [&](quint16 K) { return K < newest; });
    const bool second =
        std::any_of(fRecIndexes.cbegin(), fRecIndexes.cend(), [&](quint16 K) { return K >= newest; });
    if (first != fRecIndexes.cend() && second) fRecIndexes = AdjustRecIndexes(fRecIndexes, *first);
    CpuOscStr = FilterRecIndexes(false);
    AIFiltStr = TagListStr(fAIOscTags, 3);
    AIOscStr = FilterRecIndexes(!fAIOscTags.isEmpty());
    AITagStr = GetSortedTagStr();
    return int(fRecIndexes.size());
}

} // namespace KV61G
