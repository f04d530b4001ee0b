// The built KV24-SOLK plug-in loaded as the program loads it (row 402 of the program database), beside
// the KV24-SQZ plug-in: each registers its own descriptors over its own map and database, and unloading
// one leaves the other's in place.

#include "KV24Fixture.h"

#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"

#include <QLibrary>

namespace {

class KV24SOLKPackage : public KV24Program
{
protected:
    void SetUp() override
    {
        KV24Program::SetUp();
        Install(VORNA_BUILD_DIR "/bin/DevMap/KV24/KV24_SOLK.db", "DevMap/KV24/KV24_SOLK.db");
    }
    // The descriptors List holds from index From on, as "name|emulated|database file".
    static QStringList Descriptors(const TDevInfoListProxy* List, int From)
    {
        QStringList out;
        for (int i = From; i < List->Count(); ++i) {
            auto* info = dynamic_cast<TKV61Common_DevInfo*>(List->Items(i));
            if (!info || !info->ModBusMap) {
                out << QStringLiteral("<not a family descriptor>");
                continue;
            }
            out << info->DeviceName() + u'|' + QString::number(info->Emul()) + u'|' +
                       QFileInfo(info->ModBusMap->DBCon->Database().Path()).fileName();
        }
        return out;
    }
};

TEST_F(KV24SOLKPackage, BothKV24PackagesLoadedAtOnceKeepTheirDescriptorsAndMapsApart)
{
    StartProgram();
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    QLibrary sqz(QStringLiteral(VORNA_KV24_SQZ_DIR "/libkgKV24_SQZ.so"));
    QLibrary solk(QStringLiteral(VORNA_KV24_SOLK_DIR "/libkgKV24_SOLK.so"));
    SetDeviceID(401);
    ASSERT_TRUE(sqz.load()) << sqz.errorString().toStdString();
    SetDeviceID(402);
    ASSERT_TRUE(solk.load()) << solk.errorString().toStdString();

    EXPECT_EQ(Descriptors(DevInfoList(), real), (QStringList{"KV24-SQ|0|KV24_SQZ.db", "KV24-SOLK|0|KV24_SOLK.db"}));
    EXPECT_EQ(Descriptors(EmulInfoList(), emul), (QStringList{"KV24-SQ|1|KV24_SQZ.db", "KV24-SOLK|1|KV24_SOLK.db"}));
    // One map per package, shared by its real and emulated descriptor.
    auto* solkReal = dynamic_cast<TKV61Common_DevInfo*>(DevInfoList()->Last());
    auto* solkEmul = dynamic_cast<TKV61Common_DevInfo*>(EmulInfoList()->Last());
    auto* sqzReal = dynamic_cast<TKV61Common_DevInfo*>(DevInfoList()->Items(real));
    ASSERT_TRUE(solkReal && solkEmul && sqzReal);
    EXPECT_EQ(solkReal->ModBusMap.data(), solkEmul->ModBusMap.data());
    EXPECT_NE(solkReal->ModBusMap.data(), sqzReal->ModBusMap.data());

    // Unloading the first package takes back its descriptors only.
    ASSERT_TRUE(sqz.unload());
    EXPECT_EQ(Descriptors(DevInfoList(), real), (QStringList{"KV24-SOLK|0|KV24_SOLK.db"}));
    EXPECT_EQ(Descriptors(EmulInfoList(), emul), (QStringList{"KV24-SOLK|1|KV24_SOLK.db"}));
    ASSERT_TRUE(solk.unload());
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

} // namespace
