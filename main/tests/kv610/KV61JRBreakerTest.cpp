// The KV61-JR breaker-control tab in the program: opened from the emulated list, its five groups filled
// from the shipped model database beside the drawn scheme; over a line it reads its fourteen registers at
// once, and a save writes each bit-set register once before the other values, confirms and reads back.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uKVRegEditor.h"
#include "uKVPassword.h"

#include <QTimer>

using namespace scantest;

namespace {

// Gives the tests a single way to the breaker frame. Both use the same tab and frame names, so a
// renamed frame needs a change here only.
class KV61JRBreaker : public KV610PackagesFixture
{
protected:
    // The breaker control tab of the configuration window, after the relay's password.
    static TPnlFrame* OpenBreakerControl(QWidget* Window) { return OpenConfigPage(Window, "tsConfigVV", "frmConfigVV"); }
};

// The written register of a 16 request ("01 10 00 63 00 01 02 ..."); -1 for others.
int BreakerWrite(const QString& Hex)
{
    // A write has at least 9 bytes: address, function, two each for start and count, the byte
    // length and one register. The start is bytes 2 and 3 joined, so "00" and "63" give 0x63, or
    // 99. The -1 for other frames cannot be mistaken for a register.
    const QStringList b = Hex.split(u' ', Qt::SkipEmptyParts);
    if (b.size() < 9 || b[1] != QLatin1String("10")) return -1;
    return (b[2] + b[3]).toInt(nullptr, 16);
}

} // namespace

TEST_F(KV61JRBreaker, TheEmulatedTabFillsItsFiveGroupsBesideTheScheme)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-JR"));
    ASSERT_TRUE(window);
    window->resize(1500, 700);
    TPnlFrame* frame = OpenBreakerControl(window);
    ASSERT_NE(frame, nullptr);
    // Four of the five groups are group boxes with a fixed number of editors. The fifth is the
    // scroll box checked after them.
    const struct
    {
        const char* Box;
        int Editors;
    } boxes[] = {{"grpVVOn", 7}, {"grpBlocking", 3}, {"grpBKV", 2}, {"grpVVOff", 5}};
    for (const auto& b : boxes) {
        auto* box = frame->findChild<TGroupBox*>(QLatin1String(b.Box));
        ASSERT_NE(box, nullptr) << b.Box;
        EXPECT_TRUE(WaitFor(3000, [&] { return EditorsIn(box).size() == b.Editors; })) << b.Box;
    }
    auto* sbProtect = frame->findChild<TScrollBox*>(QStringLiteral("sbProtect"));
    ASSERT_NE(sbProtect, nullptr);
    QStringList emergency;
    for (QWidget* w : sbProtect->findChildren<QWidget*>())
        if (auto* box = qobject_cast<TKVComboBox*>(w))
            emergency << box->RegName() + (box->BitNumber() >= 0 ? QStringLiteral("[%1]").arg(box->BitNumber()) : QString());
    // Fatal, because first() below needs a list that is not empty.
    ASSERT_EQ(emergency.size(), 33);
    EXPECT_EQ(emergency.first(), QStringLiteral("UST_CVV_ErrOFF_DI"));
    EXPECT_TRUE(emergency.contains(QStringLiteral("UST_CVV_ErrOFF_OnWAlg_PRs_B3[7]")));
    auto* blocking = frame->findChild<TGroupBox*>(QStringLiteral("grpBlocking"));
    ASSERT_NE(blocking, nullptr);
    const QList<QWidget*> blockers = EditorsIn(blocking);
    EXPECT_TRUE(std::any_of(blockers.begin(), blockers.end(), [](QWidget* w) {
        auto* box = qobject_cast<TKVComboBox*>(w);
        return box && box->RegName() == QLatin1String("UST_CVV_ON_Ss") && box->BitNumber() == 6;
    }));
    EXPECT_NE(frame->findChild<TButton*>(QStringLiteral("btnKC")), nullptr);
    KeepGrab(window, QStringLiteral("kv61-jr-vv-emul.png"));

    // A frame 600 high gives the panel 580; one 500 high keeps the computed height.
    const int computed = frame->pnlMain->Height();
    frame->resize(frame->width(), 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->pnlMain->Height(), computed);
    frame->resize(frame->width(), 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->pnlMain->Height(), 580);
    CloseWindow(window);
}

TEST_F(KV61JRBreaker, OverTheLineTheBitRegistersAreWrittenFirstThenConfirmedThenReadBack)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_JR.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    // 0x0E = 14 registers from 0x0060, that is 0x60 to 0x6D. The same frame serves as the first
    // read and as the read-back.
    const QString read = QStringLiteral("01 03 00 60 00 0E C4 10");
    TPnlFrame* frame = OpenBreakerControl(window);
    ASSERT_NE(frame, nullptr);
    frame->KVUpdate();
    ASSERT_TRUE(WaitFor(5000, [&] { return fSlave.RelaySimRequests().contains(read); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // The condition is never true, so this just lets events run for 300 ms: the log has shown the
    // request, not that its reply was handled.
    WaitFor(300, [] { return false; }); // the reply reaches the editors

    TKVComboBox* on2 = nullptr;
    for (TKVComboBox* box : frame->findChildren<TKVComboBox*>())
        if (box->RegName() == QLatin1String("UST_CVV_ON_Ss") && box->BitNumber() == 2) on2 = box;
    ASSERT_NE(on2, nullptr);
    on2->SetItemIndex(1);
    // The index is set from code, so the change handler is called here as a user's choice would
    // call it.
    if (on2->OnChange().Assigned()) on2->OnChange()(on2);

    const qsizetype before = fSlave.RelaySimRequests().size();
    frame->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        const QStringList log = fSlave.RelaySimRequests().mid(before);
        const qsizetype confirm = log.indexOf(QStringLiteral("01 67 02 FE FF 00 15 BA"));
        // The search for the read starts at the confirmation, so a read sent between the click and
        // the confirmation does not satisfy it. When either frame is absent indexOf gives -1 and
        // the wait goes on.
        return confirm >= 0 && log.indexOf(read, confirm) > confirm;
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    const QStringList log = fSlave.RelaySimRequests().mid(before);
    const qsizetype confirm = log.indexOf(QStringLiteral("01 67 02 FE FF 00 15 BA"));
    // The first and last positions agree, so the save confirms once.
    EXPECT_EQ(log.lastIndexOf(QStringLiteral("01 67 02 FE FF 00 15 BA")), confirm);
    QList<int> written;
    for (qsizetype i = 0; i < confirm; ++i)
        if (const int w = BreakerWrite(log[i]); w >= 0) written << w;
    ASSERT_GE(written.size(), 6) << log.join(u'\n').toStdString();
    // One bit was changed, yet the six bit registers are expected first, in rising order and
    // without repeats, although several boxes share a register. Writes of other values may follow,
    // so only the first six are compared.
    EXPECT_EQ(written.mid(0, 6), (QList<int>{0x63, 0x67, 0x69, 0x6A, 0x6B, 0x6C})) << log.join(u'\n').toStdString();
    // The read-back shows what was written: nothing is left to save.
    ASSERT_TRUE(WaitFor(5000, [&] { return !frame->IsChange(); }));
    CloseWindow(window);
}
