// What each model window answers its platform: settings groups, the switching-resource flag, the fixed
// work-data node, captions of the configuration keys, and the About page's package row.

#include "ModelForms.h"
#include "ModelTestTraits.h"
#include "ModelTraits.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

namespace {

// The "Device Lib" row of an About page, or an empty text when there is none.
QString DeviceLibRow(KV61RTModels::TfrmModel_AboutPage& Page)
{
    for (int r = 0; r < Page.RowCount(); ++r)
        if (Page.RowName(r) == u"Device Lib") return Page.RowValue(r);
    return {};
}

} // namespace

TEST(ModelWindows, EveryModelAnswersItsGroupsAndSwitchingResource)
{
    const struct
    {
        const char* Package;
        bool SwitchRes;
    } cases[] = {{"kvgKV61G_JR6", true},      {"kvgKV61RT_JR6_N4", false}, {"kvgKV61RT_RK6_N4", false},
                 {"kvgKV61RT_E6_N4", false},  {"kvgKV61G_RK6", true},      {"kvgKV61G_RK6_TZO", true},
                 {"kvgKV61RT_U6_N5", false},  {"kvgKV61RT_Y6_N4", false},  {"kvgKV61RT_U6_N4", false},
                 {"kvgKV61G_Y6", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Package);
        const KV61RTModels::TModelTraits* m = KV61RTModels::FindModelTraits(QString::fromLatin1(c.Package));
        ASSERT_NE(m, nullptr);
        KV61RTModels::TScopedTestModel model(m);
        if (m->KV61G) {
            auto form = std::make_unique<KV61RTModels::TModelG_Form>();
            EXPECT_EQ(form->SettingsGroupCount(), 2);
            EXPECT_EQ(form->ShowSwitchRes(), c.SwitchRes);
            KV61G::TConfigStringRec rec;
            rec.RootName = QStringLiteral("stale");
            const bool fixed = form->GetConfigStrings(rec, QStringLiteral("MeasInfo"));
            EXPECT_EQ(fixed, c.SwitchRes);
            if (c.SwitchRes) {
                EXPECT_EQ(rec.NodeCaption, QStringLiteral("MapSetingsB_UserInfo\\WorcData[Раб. данные\\Mask=$WorkData;"
                                                          "Cap=Ресурс выкл.;Inc=Rswi;Meas=1]"));
                EXPECT_TRUE(rec.RootName.isEmpty());
                EXPECT_TRUE(rec.IsReadOnly);
                EXPECT_TRUE(rec.NeedParsing);
            }
        } else {
            auto form = std::make_unique<KV61RTModels::TModelRT_Form>();
            EXPECT_EQ(form->SettingsGroupCount(), 2);
            EXPECT_EQ(form->ShowSwitchRes(), c.SwitchRes);
        }
    }
}

TEST(ModelWindows, ConfigurationKeysGetTheCaptionOfTheirRoot)
{
    KV61RTModels::TScopedTestModel model(KV61RTModels::FindModelTraits(u"kvgKV61G_JR6"));
    auto form = std::make_unique<KV61RTModels::TModelG_Form>();
    const struct
    {
        const char* Key;
        const char* Caption;
    } cases[] = {{"Settings", "Уставки"}, {"UserNames", "Польз. имена"}, {"Meas", "Измерения"}, {"FLData", ""}};
    for (const auto& c : cases) {
        KV61G::TConfigStringRec rec;
        ASSERT_TRUE(form->GetConfigStrings(rec, QString::fromUtf8(c.Key))) << c.Key;
        EXPECT_EQ(rec.NodeCaption, QString::fromUtf8(c.Caption)) << c.Key;
    }
}

TEST(ModelWindows, AboutPageShowsThePackageVersionOrThatTheFileIsGone)
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("libkvgKV61G_RK6_TZO.so"));
    QFile f(present);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const struct
    {
        const char* Package;
        QString File;
        const char* Row;
    } cases[] = {{"kvgKV61G_RK6_TZO", present, "1.0.0.10"},
                 {"kvgKV61RT_JR6_N4", present, "1.0.0.9"},
                 {"kvgKV61RT_JR6_N4", dir.filePath(QStringLiteral("moved.so")), "<Not found>"}};
    for (const auto& c : cases) {
        KV61RTModels::TScopedTestModel model(KV61RTModels::FindModelTraits(QString::fromLatin1(c.Package)));
        KV61RTModels::TfrmModel_AboutPage page;
        page.SetPackageFile(c.File);
        page.Init(nullptr);
        EXPECT_EQ(DeviceLibRow(page), QString::fromLatin1(c.Row)) << c.Package;
    }
}
