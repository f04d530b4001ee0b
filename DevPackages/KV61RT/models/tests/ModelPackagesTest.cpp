// Each built model plug-in loaded and unloaded as the program does: what it registers, the model
// database key its map names, and a package whose descriptor cannot be made.

#include "ModelForms.h"
#include "ModelRegistration.h"
#include "ModelTestTraits.h"
#include "ModelTraits.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <memory>

namespace {

QString PackagePath(const KV61RTModels::TModelTraits& M)
{
    return QStringLiteral(VORNA_MODEL_DIR "/lib%1.so").arg(QLatin1StringView(M.Package));
}

QString MapDevCode(KV61RT::TKV61RT_InfoCreate* Info)
{
    if (!Info || !Info->MapClass()) return {};
    std::unique_ptr<QObject> map(Info->MapClass()->newInstance(Q_ARG(QObject*, nullptr)));
    auto* m = qobject_cast<KV61RT::TKV61RT_Dev_Map*>(map.get());
    return m ? m->DevCode() : QString();
}

class ModelPackages : public ::testing::Test
{
protected:
    void SetUp() override { AllocDevInfoListSpace(); }
    void TearDown() override { FreeDevInfoListSpace(); }
};

} // namespace

TEST_F(ModelPackages, EachPackageRegistersTwoDescriptorsAndTakesThemBack)
{
    for (auto m = KV61RTModels::ModelTraitsBegin(); m != KV61RTModels::ModelTraitsEnd(); ++m) {
        SCOPED_TRACE(m->Package);
        const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
        QLibrary lib(PackagePath(*m));
        ASSERT_TRUE(lib.load()) << qPrintable(lib.errorString());
        ASSERT_EQ(DevInfoList()->Count(), real + 1);
        ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
        auto* r = dynamic_cast<KV61RT::TKV61RT_InfoCreate*>(DevInfoList()->Last());
        auto* e = dynamic_cast<KV61RT::TKV61RT_InfoCreate*>(EmulInfoList()->Last());
        ASSERT_NE(r, nullptr);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(r->Emul());
        EXPECT_TRUE(e->Emul());
        // The platform decides the window the descriptor opens.
        EXPECT_EQ(dynamic_cast<KV61G::TKV61G_InfoCreate*>(r) != nullptr, m->KV61G);
        EXPECT_EQ(MapDevCode(r), QString::fromLatin1(m->DevCode));
        EXPECT_EQ(MapDevCode(e), QString::fromLatin1(m->DevCode));
        ASSERT_TRUE(lib.unload());
        EXPECT_EQ(DevInfoList()->Count(), real);
        EXPECT_EQ(EmulInfoList()->Count(), emul);
    }
}

TEST_F(ModelPackages, TheKeyOfEachModelIsItsDatabase)
{
    const struct
    {
        const char* Package;
        const char* DevCode;
    } cases[] = {{"kvgKV61G_JR6", "71EBA52C"},     {"kvgKV61RT_JR6_N4", "71EBA52C"},
                 {"kvgKV61RT_RK6_N4", "71EBA52C"}, {"kvgKV61RT_E6_N4", "71EBA52C"},
                 {"kvgKV61G_RK6", "71EBA52C"},     {"kvgKV61G_RK6_TZO", "71EBA52C"},
                 {"kvgKV61RT_U6_N5", "F39EDC62"},  {"kvgKV61RT_Y6_N4", "F39EDC62"},
                 {"kvgKV61RT_U6_N4", "F39EDC62"},  {"kvgKV61G_Y6", "F39EDC62"}};
    for (const auto& c : cases) {
        const KV61RTModels::TModelTraits* m = KV61RTModels::FindModelTraits(QString::fromLatin1(c.Package));
        ASSERT_NE(m, nullptr) << c.Package;
        EXPECT_STREQ(m->DevCode, c.DevCode);
        EXPECT_TRUE(QFileInfo::exists(PackagePath(*m))) << c.Package;
    }
}

TEST_F(ModelPackages, ADescriptorThatCannotBeMadeRegistersNothing)
{
    int reported = 0;
    const TExceptionHandler old = SetApplicationExceptionHandler([&](const Exception&) { ++reported; });
    int made = 0;
    KV61RTModels::SetModelDescriptorHook([&] {
        // The second descriptor fails: the first must not stay registered.
        if (++made == 2) throw Exception(QStringLiteral("no head register"));
    });
    {
        const KV61RTModels::TModelRegistration reg(*KV61RTModels::FindModelTraits(u"kvgKV61RT_Y6_N4"));
        EXPECT_EQ(reg.Real(), nullptr);
        EXPECT_EQ(reg.Emul(), nullptr);
        EXPECT_EQ(DevInfoList()->Count(), 0);
        EXPECT_EQ(EmulInfoList()->Count(), 0);
    }
    KV61RTModels::SetModelDescriptorHook({});
    SetApplicationExceptionHandler(old);
    EXPECT_EQ(reported, 1);

    // Without the fault the same registration holds both until it goes.
    {
        const KV61RTModels::TModelRegistration reg(*KV61RTModels::FindModelTraits(u"kvgKV61RT_Y6_N4"));
        EXPECT_NE(reg.Real(), nullptr);
        EXPECT_EQ(DevInfoList()->Count(), 1);
        EXPECT_EQ(EmulInfoList()->Count(), 1);
    }
    EXPECT_EQ(DevInfoList()->Count(), 0);
    EXPECT_EQ(EmulInfoList()->Count(), 0);
}

TEST_F(ModelPackages, NamesAreReadAgainOnlyByTheModelsThatAskForIt)
{
    // The program database knows the models' library rows; the registries do not fill in names themselves.
    QTemporaryDir prog;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), prog.filePath("ProgSet.db")));
    QFile::setPermissions(prog.filePath("ProgSet.db"),
                          QFile::permissions(prog.filePath("ProgSet.db")) | QFileDevice::WriteOwner);
    TKVPaths::SetProgramDir(prog.path());
    CreateKVLib();
    struct TCleanUp
    {
        ~TCleanUp()
        {
            KV61RTModels::SetModelDescriptorHook({});
            DestroyKVLib();
            TKVPaths::SetProgramDir({});
        }
    } cleanUp;
    ASSERT_TRUE(KVLib);
    int told = 0;
    for (TDevInfoListProxy* list : {DevInfoList(), EmulInfoList()}) {
        list->SetUseDefault(false);
        list->SetActive(true);
        list->SetOperProc([&told](TObject*, TOperation Op) { told += Op == TOperation::opInsert ? 1 : 0; });
    }
    const struct
    {
        const char* Package;
        int LibID;
        const char* RowName; // the library row's name in the program database
        bool Refresh;
    } cases[] = {{"kvgKV61RT_U6_N5", 207, "KV61RT-U6-N5", true},
                 {"kvgKV61G_Y6", 210, "KV61G-Y6", true},
                 {"kvgKV61RT_JR6_N4", 202, "KV61RT-JR6-N4", false},
                 {"kvgKV61G_RK6_TZO", 206, "KV61G-RK6-TZO", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Package);
        const KV61RTModels::TModelTraits* m = KV61RTModels::FindModelTraits(QString::fromLatin1(c.Package));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->RefreshNames, c.Refresh);
        SetDeviceID(c.LibID);
        told = 0;
        // Each descriptor takes the names of the current library when it is made; between the two the
        // program moves on to another library, so only a second reading changes the first one's names.
        int made = 0;
        KV61RTModels::SetModelDescriptorHook([&made] {
            if (++made == 2) SetDeviceID(201);
        });
        const KV61RTModels::TModelRegistration reg(*m);
        KV61RTModels::SetModelDescriptorHook({});
        ASSERT_NE(reg.Real(), nullptr);
        // Each registry is told of its descriptor once and, without its default processing, keeps none.
        EXPECT_EQ(told, 2);
        EXPECT_EQ(DevInfoList()->Count(), 0);
        EXPECT_EQ(reg.Real()->DeviceName(),
                  c.Refresh ? QStringLiteral("KV61G-JR6") : QString::fromLatin1(c.RowName));
        EXPECT_EQ(reg.Emul()->DeviceName(), QStringLiteral("KV61G-JR6"));
    }
}
