#include "KV61G/Forms/Pages/LogFails.h"

#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Log/Types.h"

namespace KV61G {

TKV61G_LogFailsPage::TKV61G_LogFailsPage(QObject* AOwner) : TKV61RT_LogFailsPage(AOwner, KV61GLogVariant()) {}

void TKV61G_LogFailsPage::CorrectRecData()
{
    if (!DataCorrected()) {
        // Judged on the records as read: the completion clears the marks.
        fBadItemIndex = -1;
        KV61RT::TKV61RT_LogInfoRec head;
        const quint8* header = GetRootOffsetPtr();
        if (header && KV61RT::TKV61RT_LogInfoRec::ReadFrom(header, qsizetype(sizeof(head)), head)) {
            const quint16 newest = ClampIndex(head.eIndexFL.Value());
            const int count = ClampCount(head.eCountFL.Value());
            const quint8* rec = newest == 0xFFFF || count <= 0 ? nullptr : GetRecHeaderPtr(newest);
            if (rec && !(rec[0] & 0x80)) fBadItemIndex = newest;
        }
    }
    TKV61RT_LogFailsPage::CorrectRecData();
}

void TKV61G_LogFailsPage::BuildTreeItems()
{
    TKV61RT_LogFailsPage::BuildTreeItems();
    CheckBadItemIndex();
}

void TKV61G_LogFailsPage::CheckBadItemIndex()
{
    if (fBadItemIndex < 0) return;
    KV61RT::ShowErrorDialog(
        KV61RT::CommonLangValue(QStringLiteral("Ошибка преобразования данных")),
        KV61RT::FormatLangValue(QStringLiteral("Не удалось расшифровать код аварии для записи #*"),
                                QStringLiteral("%d"), {fBadItemIndex + 1}));
}

TfrmExcelExportBase* TKV61G_LogFailsPage::CreateExportForm()
{
    return NewKV61GLogExportForm(fDev, fMap, LogTypeName());
}

} // namespace KV61G
