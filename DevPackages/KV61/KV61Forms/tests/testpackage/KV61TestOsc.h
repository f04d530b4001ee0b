// The test model's oscillogram tab: oscillograms read with the maker's user function, headers of 12 bytes
// (number, record count, date and time, source) and records of 11 bytes, one a period (frequency, two
// channels' X and Y, the discrete inputs). The configuration names the model and the oscillogram; the
// sample lines are rebuilt from the phasor records, four samples a period, in microseconds.
#pragma once

#include "KV61/KV61Forms/Osc/ufrmKV61_E5X_OscilRead.h"

#include "TStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Internal linkage, as the device object of KV61TestInfo.h.
namespace {

class TfrmKV61Test_Osc : public TfrmKV61_E5X_OscilRead
{
public:
    explicit TfrmKV61Test_Osc(QObject* AOwner) : TfrmKV61_E5X_OscilRead(AOwner)
    {
        setObjectName(QStringLiteral("frmKV61Test_Osc"));
    }

    QString OstFileName;

protected:
    int OscInfoLength() override { return 12; }
    int OscDataLength() override { return 11; }
    int AIChannelCount() override { return 2; }
    void SetOscText_FileName(const QString& FileName) override { OstFileName = FileName; }

    void SaveComTradeCfg(const QString& FileName, int, int OscilNumber) override
    {
        const QFileInfo info(FileName);
        QFile file(info.dir().filePath(info.completeBaseName() + QStringLiteral(".cfg")));
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(QStringLiteral("KV61-Test,%1,1999\r\n2,2A,0D\r\n").arg(OscilNumber).toLatin1());
    }

    // The raw stream: record count, frame size and data length (little-endian words), then one frame a
    // record: address, function, 1, the oscillogram, the record's number less one, the record, the CRC place.
    bool ConvertOscilDataToList(const TBytes&, const TBytes& Data, int Size, TStrings* List) override
    {
        constexpr int start = 6;
        if (Size < 6 || Size > Data.size()) return false;
        const auto word = [&](int pos) { return std::uint8_t(Data[pos]) | std::uint8_t(Data[pos + 1]) << 8; };
        const int count = word(0);
        const int frame = word(2);
        if (frame < start + OscDataLength() || 6 + qint64(count) * frame > Size) return false;
        for (int i = 0; i < count; ++i) {
            const int at = 6 + i * frame;
            const int record = (std::uint8_t(Data[at + 4]) << 8 | std::uint8_t(Data[at + 5])) + 1;
            OscFuncGetOscilData(this, std::uint8_t(Data[at + 3]), std::uint16_t(record),
                                Data.mid(at + start, OscDataLength()));
        }
        BuildOscilSamples(List, 4, 1000000, false);
        List->Add(QStringLiteral("Фаза A"));
        return true;
    }
};

} // namespace
