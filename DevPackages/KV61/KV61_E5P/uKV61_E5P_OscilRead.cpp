/*
 * Turns a stored oscillogram into COMTRADE text for two relay models that share one page class. A
 * constant model holds what differs: its Layout steers how SampleLines cuts the record stream, and
 * its E58Ratios flag picks the rule that fills the ratio placeholders. The two outputs have
 * separate inputs: the sample lines come from the header and data bytes, while the ".cfg" comes
 * from a grid row, the device object and a stored template. For the latter, SaveComTradeCfg calls
 * ComTradeCfgText, which reads cells through CellOf and hands the rule from AnalogLinesRule to the
 * template filler.
 */
#include "uKV61_E5P_OscilRead.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "MBRegTypeItems.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TStrings.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QProgressBar>
#include <QSaveFile>

const TKV61_E5X_OscModel& KV61_E5P_OscModel()
{
    // Built on the first call rather than at load time, so the constructor's default argument gets
    // a complete model even when a page is created during static initialisation.
    static const TKV61_E5X_OscModel model = [] {
        TKV61_E5X_OscModel m;
        // Record offsets (the reply's less the six bytes before the record): Ia, Ib, Ic, I0 measured,
        // I0 calculated, then the phasor slot at 34; slots 5 to 7 are not recorded channels.
        for (int off : {2, 6, 10, 14, 18, 34})
            m.Layout.Analog.push_back({off, -1});
        m.Layout.Digital = {{38, 16, 2, -1}, {40, 16, 2, -1}, {43, 8, 1, -1},
                            {45, 8, 1, -1},  {47, 8, 1, -1},  {49, 4, 1, -1}};
        m.Layout.LastPeriodContinues = true;
        return m;
    }();
    return model;
}

const TKV61_E5X_OscModel& KV61_E58_OscModel()
{
    static const TKV61_E5X_OscModel model = [] {
        TKV61_E5X_OscModel m;
        m.InfoLength = 20;
        m.DataLength = 26;
        m.AIChannels = 4;
        m.Layout.InfoSize = 20;
        m.Layout.FrameSize = 34;
        for (int off : {2, 6, 10, 14})
            m.Layout.Analog.push_back({off, -1});
        // DI bits 0-10, KL bits 0-11, start and work bytes without their bit 3, protection bits 0-3.
        m.Layout.Digital = {{18, 11, 2, -1}, {20, 12, 2, -1}, {22, 8, 1, 3}, {23, 8, 1, 3}, {24, 4, 1, -1}};
        m.Layout.LastPeriodContinues = true;
        m.E58Ratios = true;
        return m;
    }();
    return model;
}

namespace KV61_E5X {

namespace {

QChar SeventhOf(const QString& Spec)
{
    // A type code shorter than seven characters gives a null QChar. That is not a digit and not
    // '5', so both models then fall back to their ordinary scale.
    return Spec.size() >= 7 ? Spec[6] : QChar();
}

// The zero-sequence ratio's scale of a KV61-E58 by its rated-current character.
double E58Ktt0Scale(QChar Code7)
{
    // A missing or non-digit character takes the same scale as 0 and 5; the 0.0 at the end is
    // reached by the remaining digits alone.
    if (!Code7.isDigit()) return 0.01;
    switch (Code7.digitValue()) {
    case 0:
    case 5:
        return 0.01;
    case 1:
    case 2:
        return 0.001;
    default:
        return 0.0;
    }
}

} // namespace

// Lines counts from 0: entries 0 and 1 are the station and channel-count lines, so the A analog
// lines are entries 2 to A + 1 and Lines must hold at least A + 2 entries. The returned function
// captures its numbers and texts by value, because it runs after Cells and Spec may be gone.
KV61Comtrade::TAnalogLinesRule AnalogLinesRule(bool E58, const TRatioCells& Cells, const QString& Spec)
{
    using KV61Comtrade::CfgCellNumber;
    using KV61Comtrade::CfgCoefText;
    const QChar code7 = SeventhOf(Spec);
    if (E58) {
        const QString ktt = CfgCoefText(CfgCellNumber(Cells.Ktt, 0.01));
        const QString ktt0 = CfgCoefText(CfgCellNumber(Cells.Ktt0, E58Ktt0Scale(code7)));
        return [ktt, ktt0](QStringList& Lines, int A) {
            // With A = 4 the loop covers entries 2 to 4, the first three channels, and the last
            // channel, entry 5, takes the zero-sequence ratio below.
            for (int line = 2; line <= A; ++line)
                Lines[line].replace(QStringLiteral("{Ktt}"), ktt, Qt::CaseInsensitive);
            if (A >= 1) Lines[A + 1].replace(QStringLiteral("{Ktt0}"), ktt0, Qt::CaseInsensitive);
        };
    }
    const double coef[] = {CfgCellNumber(Cells.Ktt, 0.01), CfgCellNumber(Cells.Ktt0, 0.01),
                           CfgCellNumber(Cells.Ktn, 0.01)};
    // Entry 5 is the fourth channel (5 - 2 = 3). A cell scaled by 0.01 thus ends up scaled by
    // 0.001 there, unless the seventh character is '5'.
    const bool tenths = code7 != u'5';
    return [coef, tenths](QStringList& Lines, int A) {
        static const QString tokens[] = {QStringLiteral("{Ktt}"), QStringLiteral("{Ktt0}"), QStringLiteral("{Ktn}")};
        for (int line = 2; line <= A + 1; ++line) {
            QString& text = Lines[line];
            for (int t = 0; t < 3; ++t) {
                const qsizetype at = text.indexOf(tokens[t]);
                if (at < 0) continue;
                // The fourth channel, the measured zero-sequence current, has a ratio ten times finer
                // unless the relay takes both rated currents.
                const double value = coef[t] * (line - 2 == 3 && tenths ? 0.1 : 1.0);
                text.replace(at, tokens[t].size(), CfgCoefText(value));
                // One placeholder is filled per line, the first found in the order of tokens, so a
                // second one in the same line stays as it is.
                break;
            }
        }
    };
}

} // namespace KV61_E5X

TfrmKV61_E5P_OscilRead::TfrmKV61_E5P_OscilRead(QObject* AOwner, const TKV61_E5X_OscModel& Model)
    : TfrmKV61_E5X_OscilRead(AOwner), fModel(Model)
{
    setObjectName(QStringLiteral("frmOscil"));
}

void TfrmKV61_E5P_OscilRead::showEvent(QShowEvent* Event)
{
    TfrmKV61_E5X_OscilRead::showEvent(Event);
    // Not every tab control activates the page it shows: shown the first time, the page does it itself.
    if (IsFirstActive() && Info()) Guarded([this] { KVActive(); });
}

bool TfrmKV61_E5P_OscilRead::ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size,
                                                    TStrings* List)
{
    // Three bytes are needed because the record count sits in bytes 1 and 2, after the oscillogram
    // number.
    if (!List || Header.size() < 3) return false;
    // High byte first: 0x01 0x40 gives 320. The casts keep a byte above 127 from being taken as
    // negative before the shift.
    const int records = std::uint8_t(Header[1]) << 8 | std::uint8_t(Header[2]);
    pbWait->setMinimum(1);
    // The extra step keeps the maximum at 1 or more for a header that counts no records, and gives
    // the bar a last position that is set after a successful conversion.
    pbWait->setMaximum(records + 1);
    pbWait->setValue(1);
    QString text;
    // A negative Size counts as an empty stream. The lines are gathered in text first, so a
    // refusal leaves List as it was.
    if (!KV61Comtrade::SampleLines(Header, Data.left(std::max(0, Size)), fModel.Layout, text)) return false;
    List->SetText(text);
    // The bar's last step reaches the page when it next handles its events.
    QMetaObject::invokeMethod(pbWait, "setValue", Qt::QueuedConnection, Q_ARG(int, records + 1));
    return true;
}

QString TfrmKV61_E5P_OscilRead::CellOf(const QString& Name, int Row) const
{
    TMBRegTypeStructure* item = grd->GetMBStructurItem(grd->MBStructurIndexByName(Name));
    if (!item) return {};
    // The column is found by its caption in row 0, not by the member's index in the structure, so
    // the lookup does not depend on the column order. With equal captions the leftmost column
    // wins.
    for (int c = 0; c < grd->ColCount(); ++c)
        if (grd->Cells(c, 0) == item->Caption) return grd->Cells(c, Row);
    return {};
}

QString TfrmKV61_E5P_OscilRead::ComTradeCfgText(int Row)
{
    TKV61Common_Info* info = Info();
    if (!info) throw Exception(QStringLiteral("SaveComTradeCfg: no device"));
    KV61Comtrade::TE5XCfgValues v;
    v.Station = info->SubStation().trimmed();
    v.Fider = info->Fider().trimmed();
    v.Name = info->DeviceName().trimmed();
    v.Serial = info->Serial().trimmed();
    v.Source = CellOf(QStringLiteral("Source"), Row).trimmed();
    // toInt gives 0 for an empty or non-numeric cell, so a missing count or pre-trigger time
    // raises nothing here, unlike a missing start time.
    v.Records = CellOf(QStringLiteral("Records"), Row).trimmed().toInt();
    v.TBeforeMs = CellOf(QStringLiteral("TBefore"), Row).trimmed().toInt();
    // The text must match this pattern in full, milliseconds included; otherwise the date is
    // invalid and the export stops below.
    v.Start = QDateTime::fromString(CellOf(QStringLiteral("DateTime"), Row).trimmed(),
                                    QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    if (!v.Start.isValid()) throw Exception(QStringLiteral("SaveComTradeCfg: the oscillogram has no start time"));
    const KV61_E5X::TRatioCells cells{CellOf(QStringLiteral("Ktt"), Row), CellOf(QStringLiteral("Ktt0"), Row),
                                      CellOf(QStringLiteral("Ktn"), Row)};
    return KV61Comtrade::FillE5XCfgTemplate(info->LoadCustomStrFromBinData(QStringLiteral("frmOscil\\ComTradeMask")), v,
                                            KV61_E5X::AnalogLinesRule(fModel.E58Ratios, cells, info->Spec()));
}

void TfrmKV61_E5P_OscilRead::SaveComTradeCfg(const QString& FileName, int Row, int)
{
    // Built before the file is opened, so an exception from the template or the row leaves an
    // existing ".cfg" untouched.
    const QString text = ComTradeCfgText(Row);
    const QFileInfo fi(FileName);
    // completeBaseName drops the last suffix alone: "a.b.dat" becomes "a.b.cfg". QSaveFile writes
    // to a temporary file and replaces the target at commit, so a failed or short write does not
    // leave half a file.
    QSaveFile file(fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".cfg"));
    const QByteArray bytes = TEncoding::OEM866()->GetBytes(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(QStringLiteral("Cannot write ") + file.fileName());
}
