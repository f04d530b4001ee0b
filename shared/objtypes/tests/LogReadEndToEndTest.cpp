#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TThread.h"
#include "uCancelWindow.h"
#include "uLibObjects.h"
#include "uLibTypes.h"
#include "uSafeObjects.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int Blocks = 120;
constexpr int RecordsPerBlock = 4;

// A worker that reads a log block by block, as a transfer from a relay does: each block of raw device
// records goes to the main thread; between blocks the worker looks at the cancel flag.
class LogReader : public TThread
{
public:
    LogReader(TSafeBoolObject& cancel, std::function<void(int, const std::vector<std::uint8_t>&)> onBlock)
        : fCancel(cancel), fOnBlock(std::move(onBlock))
    {}
    int BlocksRead = 0;

protected:
    void Execute() override
    {
        for (int block = 1; block <= Blocks && !fCancel.Value(); ++block) {
            std::vector<std::uint8_t> raw(RecordsPerBlock * sizeof(TDateTimeRec));
            for (int r = 0; r < RecordsPerBlock; ++r) {
                const int ms = block * 7 + r;
                // year, month, day, hour, minute, second, milliseconds high byte first
                const std::array<std::uint8_t, 8> record = {24,
                                                            3,
                                                            15,
                                                            std::uint8_t(block % 24),
                                                            std::uint8_t(r),
                                                            30,
                                                            std::uint8_t(ms >> 8),
                                                            std::uint8_t(ms & 0xFF)};
                std::copy(record.begin(), record.end(), raw.begin() + r * sizeof(TDateTimeRec));
            }
            Synchronize([&] { fOnBlock(block, raw); });
            BlocksRead = block;
        }
    }

private:
    TSafeBoolObject& fCancel;
    std::function<void(int, const std::vector<std::uint8_t>&)> fOnBlock;
};

} // namespace

TEST(LogReadEndToEnd, CancelAfterBlock30StopsTheWorkerAndKeepsItsProgressText)
{
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = u'.';

    TForm deviceWindow;
    auto* status = new TStatusBar(&deviceWindow);
    status->SetParent(&deviceWindow);
    TStatusPanel* progressPanel = status->AddPanel(300);
    deviceWindow.Show();

    std::int64_t clock = 0;
    TStatusProgressUpdater updater(progressPanel, 10);
    updater.TimeCounter->SetClock([&] { return clock; });

    TSafeBoolObject cancel;
    ShowCancelWindow(QStringLiteral("Reading the event log"), QStringLiteral("Cancel"), &cancel, true);
    ASSERT_TRUE(CancelWindowVisible());

    int converted = 0;
    TDateTime last = 0;
    QString textAtBlock30;
    updater.UpdateProgress(-Blocks);
    LogReader reader(cancel, [&](int block, const std::vector<std::uint8_t>& raw) {
        for (std::size_t offset = 0; offset < raw.size(); offset += sizeof(TDateTimeRec)) {
            TDateTimeRec rec;
            ASSERT_TRUE(rec.ReadFrom(raw, offset));
            TDateTime value = 0;
            if (rec.TryConvertCorrectedDateTime(false, value)) {
                ++converted;
                last = value;
            }
        }
        clock += 500'000'000; // half a second per block
        updater.UpdateProgress(block);
        if (block == 30) {
            textAtBlock30 = progressPanel->Text();
            frmCancelWindow()->btnCancel->Click(); // the user cancels
        }
    });
    reader.Start();
    ASSERT_TRUE(reader.WaitFor(10'000));

    EXPECT_EQ(reader.BlocksRead, 30);
    EXPECT_TRUE(cancel.Value());
    EXPECT_EQ(converted, 30 * RecordsPerBlock);
    EXPECT_DOUBLE_EQ(last, EncodeDateTime(2024, 3, 15, 30 % 24, 3, 30, 30 * 7 + 3));

    HideCancelWindow();
    EXPECT_FALSE(cancel.Value());
    EXPECT_FALSE(CancelWindowVisible());
    // Refreshed at every block (half a second apart): symbol 30, 15 s run, 45 s left, a quarter done.
    const QStringList symbols = {"/ ", "--", "\\ ", "| "};
    EXPECT_EQ(textAtBlock30, symbols[30 % 4] + QString::fromUtf16(u" | 15.0 c | 45.0 \u0441 | 25.0%"));
    EXPECT_EQ(progressPanel->Text(), textAtBlock30);

    FreeCancelWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FormatSettings = saved;
}
