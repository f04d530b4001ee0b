#pragma once

// The oscillogram page of the KV61G platform: the KV61RT page with the KV61G texts and file names, an
// earlier way of choosing what it lists, and no AI buffer file.
// - On a device a tagged header is listed only while its first AI block still holds data (not all 0xFF).
// - In emulation no AI blocks exist: a header is listed only when the tag-data reading (window message
//   2073, which nothing in the program posts) found its tag in the first byte of its first CPU point.
// - The list's tag texts for the service view: tags before and after filtering by the AI tags.

#include "KV61G/Forms/Pages/Log.h"
#include "KV61RT/Forms/Pages/LogOscil.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace KV61G {

class TKV61G_LogOscilPage : public KV61RT::TKV61RT_LogOscilPage
{
    Q_OBJECT
public:
    explicit TKV61G_LogOscilPage(QObject* AOwner = nullptr);

    // One record of the tag table the 2073 reading fills: the header slot, where its first CPU point
    // lies in the point area, and the tag found there.
    struct TOscTempTag
    {
        int Index = 0;
        int Offset = 0;
        quint8 Tag = 0xFF;
    };

    int GetOscilCount() override;
    void FillOscilTagsByAIBuffer(int Count) override;
    // Emulation: a slot keeps its header tag only when the tag table confirms it.
    void FillOscilTags(int Count);
    // The tag-data reading: the first byte of the first CPU point of every readable tagged header; on a
    // device then the AI board's debug block, whose records name the oscillograms with analog data. Done
    // once both stand (in emulation once the table stands; not called when nothing can be read).
    void ReadOscilDataTags(const std::function<void()>& Done = {});

    // The AI board's debug block: 53 records of 20 bytes, the first byte of each an oscillogram's tag
    // (0xFF for a free record). Read in five steps of 212 bytes.
    static constexpr int AIDebugBlockSize = 1060;
    static constexpr int AIDebugRecordSize = 20;
    static constexpr int AIDebugStepSize = 212;
    // The tags the debug block names, sorted ascending.
    static QByteArray AIOscTagsFromDebugBlock(const QByteArray& Block);

    // Keys rotated so that Key leads; raises when Key is not among them.
    static std::vector<quint16> AdjustRecIndexes(const std::vector<quint16>& Keys, quint16 Key);
    // "[n]: " and the values, Digits wide, comma-separated.
    static QString TagListStr(const QByteArray& Tags, int Digits);
    QString FilterRecIndexes(bool Filter);
    QString GetSortedTagStr();

    const std::vector<TOscTempTag>& OscTempTags() const { return fOscTempTags; }
    const QByteArray& AIOscTags() const { return fAIOscTags; }
    QString CpuOscStr, AIFiltStr, AIOscStr, AITagStr;

protected:
    QString GetDefaultFileName(const QString& Ext) const override;
    void HandleDataHeader(const quint8* Header) override;
    bool PrepareXLSExport(TfrmExcelExportBase* Form) override;
    bool event(QEvent* Event) override;

private:
    std::vector<TOscTempTag> fOscTempTags;
    // Sorted ascending; filled only by a device's debug block, empty in emulation.
    QByteArray fAIOscTags;
};

} // namespace KV61G
