// The KV24-SQZ target lists on the shipped model database: the detector's work and start bits of the
// output relays, the configuration-target read, and the settings page's target memos filled from the
// device object's target-functions answers.

#include "KV24Fixture.h"

#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "Units/uKV24_SQZ_AssignDetector.h"
#include "Units/uKV24_SQZ_Targets.h"
#include "uKV24_SQZ_frmSettings.h"

#include <gtest/gtest.h>
#include <tuple>

namespace kv24sqz_targets_test {

// Puts the settings page on top of two target objects that share the fixture's device object. The
// page receives raw pointers to both, so the fixture has to keep them alive as long as the page.
class KV24SQZTargets : public KV24Program
{
protected:
    void TearDown() override
    {
        // Taken down in the reverse order of use: the page before the target objects it points to,
        // and these before the base fixture's cleanup.
        fPage.reset();
        fConfig.reset();
        fTargets.reset();
        KV24Program::TearDown();
        KV61::DestroyKV61_Lib();
    }
    TKV24_SQZ_frmSettings* Page()
    {
        MakeInfo();
        KV61::CreateKV61_Lib();
        fTargets = std::make_unique<TKV24_SQZ_SettingsTargets>(fInfo.get());
        fConfig = std::make_unique<TKV24_SQZ_ConfigTargets>();
        fConfig->Init(fInfo.get());
        fPage = std::make_unique<TKV24_SQZ_frmSettings>();
        fPage->Init(fInfo.get());
        // Given before the page is shown and activated, so the target objects are already known
        // when activation runs.
        fPage->SetTargets(fTargets.get(), fConfig.get());
        fPage->resize(1000, 600);
        fPage->show();
        fPage->KVActive();
        SpinUntil([&] { return fPage->WasActive(); }, 5000);
        return fPage.get();
    }
    QStringList Memo(const char* Name) const
    {
        auto* memo = fPage->findChild<QObject*>(QString::fromLatin1(Name));
        TStrings* lines = KV61::LinesOfComponent(memo);
        // A missing memo gives this marker and not an empty list, so a misspelt name cannot pass
        // the isEmpty checks.
        if (!lines) return {QStringLiteral("<no memo>")};
        QStringList shown;
        for (const QString& line : lines->ToStringList())
            shown << line.trimmed();
        // The lines are trimmed, so the tests do not depend on how the memo indents them.
        return shown;
    }
    std::unique_ptr<TKV24_SQZ_SettingsTargets> fTargets;
    std::unique_ptr<TKV24_SQZ_ConfigTargets> fConfig;
    std::unique_ptr<TKV24_SQZ_frmSettings> fPage;
};

TEST_F(KV24SQZTargets, TheDetectorFindsTheWorkAndStartBitsOfAnOutputRelay)
{
    MakeInfo();
    TKV24_SQZ_AssignDetector detector;
    detector.Init(fInfo.get());
    struct Case
    {
        const char* Target;
        KV61::TTargetFuncMode Mode;
        int Stage;
        // The expected first bit; 0xFF stands for no bit.
        int Bit;
    };
    // The cases ask about output relay 1. APV has no stages and is asked with 0. The last two
    // expect no bit: TO has no start bit there, and blocking is not linked to a relay output.
    for (const Case& c : {Case{"MTZ", KV61::tfmWork, 1, 8}, Case{"MTZ", KV61::tfmRunKL, 1, 0},
                          Case{"MTZ", KV61::tfmWork, 2, 7}, Case{"TO", KV61::tfmWork, 2, 10},
                          Case{"APV", KV61::tfmWork, 0, 14}, Case{"TO", KV61::tfmRunKL, 1, 0xFF},
                          Case{"MTZ", KV61::tfmBlock, 1, 0xFF}}) {
        QString mask, text;
        // The array starts as zeros, so the 0xFF expected in the second entry must have been
        // written by the call, even in the case whose first bit is 0.
        KV61::TWorkBitNumbers bits{};
        detector.LinkWorkBitsProc()(QString::fromLatin1(c.Target), KV61::tlKL, c.Mode, 1, c.Stage, mask, text, bits);
        EXPECT_EQ(bits[0], c.Bit) << c.Target << ' ' << int(c.Mode) << ' ' << c.Stage;
        EXPECT_EQ(bits[1], 0xFF) << c.Target;
    }
    QString mask, text;
    KV61::TWorkBitNumbers bits{};
    // The same lookup called directly and not through the callable from LinkWorkBitsProc. It also
    // fills in the relay's function register and that register's type name.
    detector.DetectLinkWorkBitNumbers(QStringLiteral("MTZ"), KV61::tlKL, KV61::tfmWork, 1, 1, mask, text, bits);
    EXPECT_EQ(mask, "KL1_Signal_Function");
    EXPECT_EQ(text, "F18");
    // The deshunting relay has no start bits.
    detector.DetectLinkWorkBitNumbers(QStringLiteral("MTZ"), KV61::tlKL, KV61::tfmRunKL, 5, 1, mask, text, bits);
    EXPECT_EQ(text, "F18A");
    EXPECT_EQ(bits[0], 0xFF);
}

TEST_F(KV24SQZTargets, TheConfigurationTargetsAreReadInOneGo)
{
    MakeInfo();
    TKV24_SQZ_ConfigTargets config;
    config.Init(fInfo.get());
    EXPECT_EQ(TKV24_SQZ_ConfigTargets::RegNames().size(), 45);
    // Counts the notifications: one is expected for the whole list of 45 registers, not one per
    // register. The values may be read only after it has arrived.
    int calls = 0;
    config.ReadAllRegs(TNotifyEvent([&](QObject*) { ++calls; }));
    SpinUntil([&] { return calls > 0; }, 3000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(config.GetRegValue(QStringLiteral("MTZ1_Work")), 1);
    EXPECT_EQ(config.GetRegValue(QStringLiteral("MTZ1_DI_Block")), 2);
}

TEST_F(KV24SQZTargets, TheActivePagesTargetFillsItsMemos)
{
    TKV24_SQZ_frmSettings* page = Page();
    // The prefix up to the underscore and a trailing stage number are removed: "jvpg_MTZ1" gives
    // "MTZ". A name without an underscore gives an empty target.
    EXPECT_EQ(TKV24_SQZ_frmSettings::TargetOfPageName(QStringLiteral("jvpg_MTZ1")), "MTZ");
    EXPECT_EQ(TKV24_SQZ_frmSettings::TargetOfPageName(QStringLiteral("jvpg_APV")), "APV");
    EXPECT_EQ(TKV24_SQZ_frmSettings::TargetOfPageName(QStringLiteral("jvpg")), "");
    // The model has no translation of "Unassigned": the key itself, in angle brackets.
    EXPECT_EQ(fTargets->UnassignedTranslation(), "<Unassigned>");

    // No answers yet: the memos show nothing.
    page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    page->FillTargetsEvent(nullptr);
    EXPECT_TRUE(Memo("me_Targets_MTZ1").isEmpty());

    // A stand-in for the configuration page's answers.
    QStringList asked;
    // Each mode answers differently, so a mix-up shows: work gives KL2 only for channel 2 and
    // stage 2, blocking answers only for stage 1, and BKV only for APV. The function refers to the
    // local list asked and must not be called after the test body; it is replaced by an empty one
    // before that.
    fInfo->GetTargetFunctions = [&](const QString& Target, KV61::TTargetFuncMode Mode, int Channel, int Index) {
        asked << Target;
        QStringList r;
        if (Mode == KV61::tfmWork && Channel == Index) r << QStringLiteral("KL%1").arg(Channel);
        if (Mode == KV61::tfmBlock && Index == 1) r << QStringLiteral("Вход DI2");
        if (Mode == KV61::tfmBKV && Target == u"APV") r << QStringLiteral("Вход DI3");
        return r;
    };
    page->FillTargetsEvent(nullptr);
    // A group without answers gets no heading: MTZ receives nothing for BKV, so no "[BKV ]" line
    // is shown.
    EXPECT_EQ(Memo("me_Targets_MTZ1"), (QStringList{"[Work ]", "KL1", "[Block ]", "Вход DI2"}));
    EXPECT_EQ(Memo("me_Targets_MTZ2"), (QStringList{"[Work ]", "KL2"}));
    // Only the page's own target reached its memos; the list behind the schemes is whole again.
    EXPECT_TRUE(Memo("me_Targets_TO1").isEmpty());
    // The filling narrows the list to the page's target for a while. Left that way, the lookups
    // just below and other pages would miss their targets.
    EXPECT_EQ(fTargets->UserTargets(), "");
    EXPECT_EQ(page->Translate_DI_Block(QStringLiteral("MTZ"), 1), "Вход DI2");
    EXPECT_EQ(page->Translate_DI_Block(QStringLiteral("MTZ"), 2), "");
    ASSERT_TRUE(page->PreparePaintInfo(1));
    EXPECT_EQ(page->PaintInfo.DIBlock, "Вход DI2");
    // The breaker input comes from the APV target although an MTZ page is active, since APV is the
    // one target that answers this mode.
    EXPECT_EQ(page->PaintInfo.BKVName, "Вход DI3");

    page->ActivatePageByName(QStringLiteral("jvpg_APV"), true);
    page->FillTargetsEvent(nullptr);
    // No "[Work ]" line here: the function answers work only when channel and index are equal, and
    // APV has no stage number to match.
    EXPECT_EQ(Memo("me_Targets_APV"), (QStringList{"[BKV ]", "Вход DI3"}));

    // The answers gone again: a refill clears the memo.
    fInfo->GetTargetFunctions = {};
    page->FillTargetsEvent(nullptr);
    // Shows that a refill empties the memo first and does not keep lines from the earlier answers.
    EXPECT_TRUE(Memo("me_Targets_APV").isEmpty());
}

} // namespace kv24sqz_targets_test
