// The KV610-LNb inputs and LEDs tabs in the program: from the emulated-device list, and an input's debounce
// time written over the line to the relay simulator.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "KV610/KV610Forms/Units/uChanelFrame.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uScan.h"

using namespace scantest;

namespace {

// The input and LED tabs of the KV610-LNb window.
class KV610LNbInputsLEDs : public KV610PackagesFixture
{
};

// In this order, other polls between them; an entry "read N" stands for any read starting at address N.
bool InOrder(const QStringList& Log, const QStringList& Expected)
{
    // Index of the first expected entry not yet matched. It only moves forward, so a request out
    // of turn is passed over: a confirmation logged before "read 10301" does not count, and a
    // later one is needed.
    qsizetype next = 0;
    for (const QString& r : Log) {
        // Stops before Expected is indexed past its end; an empty Expected list therefore matches
        // any log.
        if (next >= Expected.size()) break;
        const QString& want = Expected[next];
        if (want.startsWith(QStringLiteral("read "))) {
            const QStringList b = r.split(u' ', Qt::SkipEmptyParts);
            // Bytes 2 and 3 are the start address, high byte first: "01 03 28 3D ..." gives
            // 0x283D, which is 10301 and matches "read 10301". The size check keeps short log
            // entries from being indexed too far, and the register count is not compared.
            if (b.size() >= 4 && b[1] == QStringLiteral("03") &&
                (b[2] + b[3]).toInt(nullptr, 16) == want.mid(5).toInt())
                ++next;
        } else if (r == want) {
            ++next;
        }
    }
    // A log that ends early leaves next short of the size, so callers can poll this while requests
    // still arrive.
    return next == Expected.size();
}

} // namespace

TEST_F(KV610LNbInputsLEDs, TheEmulatedRelayShowsItsInputsAndLeds)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    window->resize(1000, 620);
    TfrmDevConfig* config = OpenConfigTab(window, "tsDI");
    ASSERT_NE(config, nullptr);
    auto* inputs = config->findChild<TlstFrame*>(QStringLiteral("frmDI"));
    ASSERT_NE(inputs, nullptr);
    TChnlFrame* mode = nullptr;
    // The channel frame may not exist yet, so the predicate stores each poll's result, and mode is
    // set once the wait succeeds.
    ASSERT_TRUE(WaitFor(3000, [&] { return (mode = inputs->ChnlFrame()) != nullptr; }));
    EXPECT_EQ(inputs->Count(), 44);
    EXPECT_EQ(inputs->SelectIndex(), 0);
    auto* tdemf = mode->findChild<TKVSpinEdit*>(QStringLiteral("edtTDemf"));
    auto* functions = mode->findChild<TfrmFunctionLst*>(QStringLiteral("frmDIFunctionLst"));
    ASSERT_TRUE(tdemf && functions);
    // List positions count from 0 but register names from 01, so selected input 0 is bound to
    // DI01.
    EXPECT_EQ(tdemf->RegName(), QStringLiteral("UST_DI01_TDEMP"));
    EXPECT_TRUE(WaitFor(3000, [&] { return tdemf->Text() == QStringLiteral("0"); }));
    EXPECT_EQ(functions->SelectIndex(), 0);
    EXPECT_EQ(functions->frmFunctionPage()->GroupBoxes.size(), 2);
    KeepGrab(window, QStringLiteral("kv610-lnb-inputs-emul.png"));

    ASSERT_NE(OpenConfigTab(window, "tsVD"), nullptr);
    auto* leds = config->findChild<TlstFrame*>(QStringLiteral("frmVD"));
    ASSERT_NE(leds, nullptr);
    ASSERT_TRUE(WaitFor(3000, [&] { return leds->ChnlFrame() != nullptr; }));
    leds->SetSelectIndex(1);
    auto* vd = leds->findChild<QWidget*>(QStringLiteral("frmVDConfig"));
    auto* fixation = leds->findChild<QWidget*>(QStringLiteral("frmFixation"));
    auto* potential = leds->findChild<QWidget*>(QStringLiteral("frmVDPotential"));
    auto* ledMode = leds->findChild<TKVComboBox*>(QStringLiteral("cbbMode"));
    ASSERT_TRUE(vd && fixation && potential && ledMode);
    // isVisibleTo asks about visibility relative to vd, so the answer does not depend on whether
    // vd itself is on screen.
    ASSERT_TRUE(WaitFor(3000, [&] { return fixation->isVisibleTo(vd); }));
    EXPECT_FALSE(potential->isVisibleTo(vd));
    EXPECT_EQ(ledMode->ItemIndex(), 1);
    KeepGrab(window, QStringLiteral("kv610-lnb-leds-emul.png"));
    auto* pages = vd->findChild<TPageControl*>(QStringLiteral("pgc"));
    auto* time = vd->findChild<TTabSheet*>(QStringLiteral("tsVDTimeDiagram"));
    ASSERT_TRUE(pages && time);
    // The page has to be made active first, because the isVisible check below also needs every
    // parent of the widget to be shown.
    pages->SetActivePage(time);
    auto* latching = leds->findChild<QWidget*>(QStringLiteral("frmVDTimeFixation"));
    ASSERT_NE(latching, nullptr);
    ASSERT_TRUE(WaitFor(3000, [&] { return latching->isVisible(); }));
    KeepGrab(window, QStringLiteral("kv610-lnb-leds-time-emul.png"));
    CloseWindow(window);
}

TEST_F(KV610LNbInputsLEDs, AnInputsDebounceTimeIsWrittenConfirmedAndReadBackOverTheLine)
{
    // A fatal assertion inside a helper only returns from that helper; the macro makes the test
    // itself stop too.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1000, 620);
    TfrmDevConfig* config = OpenConfigTab(window, "tsDI");
    ASSERT_NE(config, nullptr);
    auto* inputs = config->findChild<TlstFrame*>(QStringLiteral("frmDI"));
    ASSERT_NE(inputs, nullptr);
    TChnlFrame* mode = nullptr;
    ASSERT_TRUE(WaitFor(3000, [&] { return (mode = inputs->ChnlFrame()) != nullptr; }));
    auto* tdemf = mode->findChild<TKVSpinEdit*>(QStringLiteral("edtTDemf"));
    ASSERT_NE(tdemf, nullptr);
    // Marks the log so that only requests sent after the new selection are searched.
    const qsizetype opened = fSlave.RelaySimRequests().size();
    inputs->SetSelectIndex(6);
    ASSERT_TRUE(WaitFor(5000, [&] {
        // Position 6 reads one register at 0x283C (10300). The request alone does not show that
        // the reply has reached the editor, so the text must also become 10.
        return fSlave.RelaySimRequests().mid(opened).contains(QStringLiteral("01 03 28 3C 00 01 4D A6")) &&
               tdemf->Text() == QStringLiteral("10");
    })) << fSlave.RelaySimLog().mid(opened).join('\n').toStdString();

    const qsizetype before = fSlave.RelaySimRequests().size();
    // 20 differs from the 10 just read, so there is a real change; Save must be enabled after the
    // explicit check, before it is clicked.
    tdemf->SetText(QStringLiteral("20"));
    mode->ChekChange();
    ASSERT_TRUE(mode->btnSave->Enabled());
    mode->btnSave->Click();
    // The write, the debounce time read again, the first function item's reads, then the confirmation.
    const QStringList expected{"01 10 28 3C 00 01 02 00 14 0B 61", "01 03 28 3C 00 01 4D A6",
                               "read 10301", "01 67 02 FE FF 00 15 BA"};
    // In the write frame, 28 3C is the register just read and 00 14 is the new value, 20. The
    // whole slice is matched again on each poll, until the confirmation appears after the other
    // three.
    ASSERT_TRUE(WaitFor(5000, [&] { return InOrder(fSlave.RelaySimRequests().mid(before), expected); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(3000, [&] { return tdemf->Text() == QStringLiteral("20"); }));
    KeepGrab(window, QStringLiteral("kv610-lnb-inputs-pty.png"));
    CloseWindow(window);
}
