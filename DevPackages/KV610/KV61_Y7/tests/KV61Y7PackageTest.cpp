// The KV61-Y7 register map, descriptor and device object.

#include "Y7Fixture.h"

#include "TMBClient.h"
#include "uKV61Y7_DevInfo.h"
#include "uKV61Y7_Info.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"

#include <QLibrary>
#include <memory>

namespace {

// Each byte of the password is one decimal digit, the highest first: 01 02 03 04 gives 1234, and
// 00 00 04 02 gives 0 + 0 + 40 + 2 = 42. Empty data gives a plain 0, not the "no integer" mark
// that other untyped registers get.
TEST(KV61Y7Map, ThePasswordIsReadAsDecimalDigitsAndOtherUntypedRegistersKeepTheirValue)
{
    struct TCase
    {
        QByteArray Data;
        int Value;
    };
    // The lengths are given explicitly because a literal with zero bytes would otherwise end at
    // its first zero, leaving an empty array for 42 and 7.
    for (const TCase& c : {TCase{QByteArray("\x01\x02\x03\x04", 4), 1234}, TCase{QByteArray("\x00\x00\x04\x02", 4), 42},
                           TCase{QByteArray("\x00\x00\x00\x07", 4), 7}, TCase{QByteArray(), 0}}) {
        const TBytes data = c.Data;
        const TRegValue v = TKV61Y7_ModBusMap::tiNoneType(QStringLiteral("SET_PSWD"), data);
        EXPECT_EQ(v.Int, c.Value) << c.Data.toHex().constData();
        EXPECT_EQ(v.R, double(c.Value));
        EXPECT_EQ(v.Srt, QString::number(c.Value));
    }
    const TRegValue other = TKV61Y7_ModBusMap::tiNoneType(QStringLiteral("INFO_X"), TBytes("\x01\x02", 2));
    EXPECT_EQ(other.Int, TRegValue::NoInt);
    EXPECT_TRUE(other.Srt.isEmpty());
}

class KV61Y7Package : public Y7Fixture
{
};

TEST_F(KV61Y7Package, WithoutTheModelDatabaseTheModelIsNotConnected)
{
    // A fatal assertion inside StartModel only returns from StartModel, so the wrapper is needed
    // to end the test as well. The first flag stands for the model database, the second for the
    // forms database.
    ASSERT_NO_FATAL_FAILURE(StartModel(false, true));
    TKV61Y7_DevInfo real(false);
    EXPECT_FALSE(real.DBConnected());
    EXPECT_EQ(real.GetHeadReg(), nullptr);
    // Its device objects still come, with no registers.
    std::unique_ptr<QObject> object(real.CreateDevInfo(1));
    ASSERT_NE(qobject_cast<TKV61Y7_Info*>(object.get()), nullptr);
}

TEST_F(KV61Y7Package, WithoutTheFormsDatabaseTheModelIsNotConnected)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(true, false));
    TKV61Y7_DevInfo real(false);
    EXPECT_FALSE(real.DBConnected());
}

TEST_F(KV61Y7Package, WithBothTheModelIsRecognisedByItsNamePlate)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV61Y7_DevInfo real(false);
    EXPECT_TRUE(real.DBConnected());
    EXPECT_EQ(real.DeviceName(), QStringLiteral("KV61-Y7"));
    EXPECT_NE(real.GetHeadReg(), nullptr);
    // The name plate arrives padded with spaces, and a difference in the last character of the
    // name alone is enough to refuse it.
    EXPECT_TRUE(real.CheckHeadReg(QByteArray("KV61-Y7         ")));
    EXPECT_FALSE(real.CheckHeadReg(QByteArray("KV61-Y8         ")));
}

TEST_F(KV61Y7Package, TheDeviceObjectReadsItsIdentityAndTellsEveryListenerInTheOrderAdded)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV61Y7_DevInfo emul(true);
    std::unique_ptr<QObject> object(emul.CreateDevInfo(1));
    auto* info = qobject_cast<TKV61Y7_Info*>(object.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(emul.LastInfo(), info);
    EXPECT_TRUE(info->Emul());
    QStringList heard;
    // The setter adds a listener and does not replace the earlier one, so each finished read
    // appends both words to the list, in the order of these two calls.
    info->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) { heard << "first"; }));
    info->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) { heard << "second"; }));
    info->GetAdditionalReg();
    // The answer comes asynchronously. The list size tells when the read is over, and the identity
    // strings are compared only after that.
    ASSERT_TRUE(WaitUntil(3000, [&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, QStringList({"first", "second"}));
    EXPECT_EQ(info->Spec(), QStringLiteral("71200001"));
    EXPECT_EQ(info->Serial(), QStringLiteral("123456"));
    EXPECT_EQ(info->SubStation(), QString());
    EXPECT_EQ(info->Fider(), QString());
    info->GetPoVersion();
    // The version read notifies the same two listeners again, which takes the count from 2 to 4.
    ASSERT_TRUE(WaitUntil(3000, [&] { return heard.size() == 4; }));
    // The decimal separator may be a comma or a point, so it is made uniform before the
    // comparison.
    EXPECT_EQ(info->PoVersion().replace(u',', u'.'), QStringLiteral("1.23"));

    // The password register: "0007" grants access.
    info->CreateKVPasword();
    ASSERT_NE(info->KVPassword, nullptr);
    bool read = false;
    info->KVPassword->UpdatePassword([&] { read = true; });
    ASSERT_TRUE(WaitUntil(3000, [&] { return read; }));
    EXPECT_TRUE(info->KVPassword->HasPassword());
}

TEST_F(KV61Y7Package, AnExceptionAnswerReachesTheWindowFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TKV61Y7_DevInfo real(false);
    std::unique_ptr<QObject> object(real.CreateDevInfo(5));
    auto* info = qobject_cast<TKV61Y7_Info*>(object.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetAdres(), 5);
    int told = 0;
    // The handler itself checks that no error form exists yet. That proves the order, which could
    // not be told from the state after the call.
    info->fOnMBConError = TNotifyEvent([&](QObject* Sender) {
        EXPECT_EQ(Sender, info);
        EXPECT_EQ(frmMBError(), nullptr);
        ++told;
    });
    // The program-wide report follows; a missing answer goes to it alone.
    info->Client->OnExeptionAnswer(info->Client, srExceptionReply, 3, 0);
    EXPECT_EQ(told, 1);
    EXPECT_NE(frmMBError(), nullptr);
    // The form is removed between the two cases, so the one found after the missing answer must
    // have been made by that answer.
    delete frmMBError();
    info->Client->OnNoneAnswer(info->Client, srNone, 3, 0);
    EXPECT_EQ(told, 1);
    EXPECT_NE(frmMBError(), nullptr);
    delete frmMBError();
}

// The built plug-in on its own: loaded, it registers one real and one emulation descriptor for the model,
// both connected to their databases; unloaded, it leaves both registries as they were.
TEST_F(KV61Y7Package, LoadingTheBuiltPluginRegistersOneDescriptorEachAndUnloadingRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // The plug-in makes its own map when it is loaded.
    delete KV61Y7_ModBusMap;
    KV61Y7_ModBusMap = nullptr;
    // The counts are taken before loading and compared as differences, so descriptors registered
    // earlier do not matter.
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    {
        QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/KV61_Y7/libkgKV61_Y7.so"));
        ASSERT_TRUE(package.load()) << package.errorString().toStdString();
        ASSERT_EQ(DevInfoList()->Count(), real + 1);
        ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
        for (TDevInfoListProxy* list : {DevInfoList(), EmulInfoList()}) {
            EXPECT_EQ(list->Last()->DeviceName(), QStringLiteral("KV61-Y7"));
            EXPECT_TRUE(list->Last()->DBConnected());
        }
        // Destroying a QLibrary does not unload it, so the unload is explicit, and its result
        // shows that the library was really released before the registries are counted again.
        ASSERT_TRUE(package.unload());
    }
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

} // namespace
