// The KV24-SQZ settings page on an emulated device over the shipped model database: the default page
// scripts, and what the relay's variant (the first character of its type code) does to the
// earth-fault pages: the pick-up current's number type, the circle diagrams, the tree without ZNZ.

#include "KV24Fixture.h"

#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TreeView.h"
#include "KV61/KV61Forms/ufrmKV61_Circle.h"
#include "uKV24_SQZ_frmSettings.h"
#include "uMBLetters.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace kv24sqz_settings_test {

class KV24SQZSettings : public KV24Program
{
protected:
    void TearDown() override
    {
        fPage.reset();
        KV24Program::TearDown();
        KV61::DestroyKV61_Lib();
    }
    TKV24_SQZ_frmSettings* Page(const QString& Spec)
    {
        MakeInfo(QStringLiteral("UPDATE RegData SET EmulData = X'%1' WHERE RegName = 'INFO_COD';")
                     .arg(QString::fromLatin1(Spec.leftJustified(8, u' ').toLatin1().toHex())));
        KV61::CreateKV61_Lib();
        fPage = std::make_unique<TKV24_SQZ_frmSettings>();
        fPage->Init(fInfo.get());
        fPage->resize(1000, 600);
        fPage->show();
        fPage->KVActive();
        SpinUntil([&] { return fPage->WasActive(); }, 5000);
        return fPage.get();
    }
    std::unique_ptr<TKV24_SQZ_frmSettings> fPage;
};

TEST(KV24SQZSettingsScripts, TheDefaultScriptsKeepTheirLayout)
{
    const QStringList s = TKV24_SQZ_frmSettings::DefaultScripts();
    ASSERT_GE(s.size(), 10);
    EXPECT_EQ(s.first(), "");
    EXPECT_EQ(s.mid(1, 4), QStringList({"--Pages--", "jvpg_MTZ!", "jvpg_TO!", "jvpg_ZNZ!"}));
    EXPECT_TRUE(s.contains("Enabled = TCustomCombo(cbb_MTZ!_Work).ItemIndex\t"));
    EXPECT_TRUE(s.contains("  Enabled = TCustomCombo(cbb_TO!_Work).ItemIndex"));
    EXPECT_TRUE(s.contains("\tP = TCustomCombo(cbb_VZ_DI_Function).ItemIndex"));
    // The comment lines: 46 characters in the ZNZ section, 45 in the APV and AChR sections.
    const int apv = int(s.indexOf("--jvpg_APV--"));
    for (int i = 0; i < s.size(); ++i)
        if (s[i].startsWith(u";-") || s[i].startsWith(u";="))
            EXPECT_EQ(s[i].size() - 1, i < apv ? 46 : 45) << i;
    EXPECT_EQ(s.last(), "Enabled = K & P");
}

TEST_F(KV24SQZSettings, TheShippedVariantTypesTheEarthFaultCurrentAndDrawsItsCircles)
{
    TKV24_SQZ_frmSettings* page = Page(QStringLiteral("111"));
    ASSERT_TRUE(page->WasActive());
    EXPECT_EQ(page->FCode1(), 1);
    EXPECT_EQ(page->ZNZ_Num_Edits().size(), 2);
    TMBReg* reg = page->DBLetter->Regs()->GetItemByName(QStringLiteral("ZNZ1_I_Work"));
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->RegTypeName(), "F_ZNZ_I1");
    ASSERT_EQ(page->DiagCircles().size(), 2);
    auto* group = page->findChild<TWinControl*>(QStringLiteral("gbxCircle_ZNZ1"));
    ASSERT_NE(group, nullptr);
    TfrmKV61_Circle* circle = page->DiagCircles().first();
    EXPECT_EQ(circle->Name(), "DiagCircle1");
    EXPECT_EQ(QPoint(circle->Left(), circle->Top()), QPoint(15, 30));
    EXPECT_EQ(circle->Width(), group->ClientWidth() - 45);

    page->ActivatePageByName(QStringLiteral("jvpg_ZNZ1"), true);
    SpinUntil([] { return false; }, 300);
    const QImage shot = page->grab().toImage();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv24-sqz-settings-page.png"));
}

} // namespace kv24sqz_settings_test
