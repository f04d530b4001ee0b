// The KV61-E5P device object over the model's register map made in-process: the status word decoded by
// the names of its bits and the errors of a model that lacks what the decoding needs; and the model
// records read from reply bytes.

#include "E5PFixture.h"

#include "Exception.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKV61_E58_Types.h"
#include "uKV61_E5P_DevInfo.h"
#include "uKV61_E5P_Types.h"
#include "uKVLib.h"

#include <memory>

namespace {

class KV61E5PDeviceObject : public E5PProgram
{
protected:
    // A device object over a map of the model database, after Sql ran on the program's copy.
    std::unique_ptr<TKV61_E5P_Info> MakeInfo(const QString& Sql = QString())
    {
        if (!Sql.isEmpty()) Run(ProgFile("DevMap/KV61/KV61_E5P.db"), Sql);
        StartProgram();
        fMap = KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>()();
        auto info = std::make_unique<TKV61_E5P_Info>();
        info->AssignModBusMap(fMap.get());
        return info;
    }
    // The status register in the object's group, holding Bytes.
    static void SetStatus(TKV61_E5P_Info& Info, const QByteArray& Bytes)
    {
        if (!Info.DBLetter->Regs()->GetItemByName("Dev_Status")) {
            Info.DBAutoFill->RegNameList()->Add(QStringLiteral("Dev_Status"));
            Info.DBAutoFill->FillRegs();
        }
        if (TMBReg* reg = Info.DBLetter->Regs()->GetItemByName("Dev_Status")) reg->SetDataAr(TBytes(Bytes));
    }
    static QString StatusError(TKV61_E5P_Info& Info)
    {
        try {
            bool halth = false;
            Info.DevStatus(halth);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }
    std::unique_ptr<TKV61_ModBusMap> fMap;
};

TEST_F(KV61E5PDeviceObject, TheStatusWordNamesItsSetBits)
{
    std::unique_ptr<TKV61_E5P_Info> info = MakeInfo();
    EXPECT_EQ(StatusError(*info), "Dev_Status reg not found");
    const struct
    {
        const char* Bytes;
        QString Text;
        bool Halth;
    } cases[] = {{"0000", StatusList[slNormal], true},
                 {"0005", "Неисправность АЦП ,Ошибка уставок", false},
                 {"0004", "Ошибка уставок", false},
                 // Bit 15 has no name: no fault.
                 {"8000", StatusList[slNormal], true}};
    for (const auto& c : cases) {
        SetStatus(*info, QByteArray::fromHex(c.Bytes));
        bool halth = !c.Halth;
        EXPECT_EQ(info->DevStatus(halth), c.Text) << c.Bytes;
        EXPECT_EQ(halth, c.Halth) << c.Bytes;
    }
}

TEST_F(KV61E5PDeviceObject, AModelWithoutTheStatusBitsRaisesTheDecodingErrors)
{
    const struct
    {
        const char* Sql;
        const char* Error;
    } cases[] = {{"UPDATE AddressMap SET ValueType = 'num', TypeName = 'NUM_KT' WHERE Name = 'Dev_Status'",
                  "Dev_Status reg type must be rtBin"},
                 {"DELETE FROM TypeBinary WHERE BinName = 'DevStatusBits'",
                  "Dev_Status reg type not found in Type collection"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sql);
        std::unique_ptr<TKV61_E5P_Info> info = MakeInfo(QString::fromLatin1(c.Sql));
        SetStatus(*info, QByteArray::fromHex("0005"));
        EXPECT_EQ(StatusError(*info), c.Error);
        info.reset();
        fMap.reset();
        DestroyKVLib();
        Install(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_E5P.db", "DevMap/KV61/KV61_E5P.db.tmp");
        QFile::remove(ProgFile("DevMap/KV61/KV61_E5P.db"));
        QFile::rename(ProgFile("DevMap/KV61/KV61_E5P.db.tmp"), ProgFile("DevMap/KV61/KV61_E5P.db"));
    }
}

TEST(KV61E5PRecords, WordsAreReadHighByteFirstAndAShortBufferGivesNothing)
{
    // The records are packed to the relay's layout, so a word field may sit at an odd address: the
    // checks compare copies of the fields (unary +), as binding a reference to one is undefined.
    QByteArray alarm(68, '\0');
    alarm[15] = char(0x01);
    alarm[16] = char(0x90);
    alarm[65] = char(0x07);
    TKV61_E5P_LogAlarmRec rec;
    ASSERT_TRUE(rec.Read(alarm));
    EXPECT_EQ(+rec.w_Ia, 400);
    EXPECT_EQ(rec.Mode_TC, 7);

    TKV61_E5P_LogAlarmRec untouched;
    EXPECT_FALSE(untouched.Read(alarm.left(15)));
    EXPECT_EQ(+untouched.w_Ia, 0);
    EXPECT_EQ(untouched.Size, 0);

    QByteArray header(22, '\0');
    header[1] = char(0x01);
    header[2] = char(0x2C);
    header[3] = char(0x00);
    header[4] = char(0x64);
    TKV61_E5P_OscilInfoRec info;
    ASSERT_TRUE(info.Read(header));
    EXPECT_EQ(+info.Records, 300);
    EXPECT_EQ(+info.KT_Rec.Ktt, 100);
    EXPECT_FALSE(TKV61_E5P_OscilInfoRec().Read(header.left(21)));

    // The E58 layouts: the alarm record's mode byte and the oscillogram header's source word.
    QByteArray e58Alarm(38, '\0');
    e58Alarm[15] = char(0x01);
    e58Alarm[16] = char(0x90);
    e58Alarm[35] = char(0x03);
    TKV61_E58_LogAlarmRec e58;
    ASSERT_TRUE(e58.Read(e58Alarm));
    EXPECT_EQ(+e58.w_Ia, 400);
    EXPECT_EQ(+e58.w_Mode, 3);
    EXPECT_FALSE(TKV61_E58_LogAlarmRec().Read(e58Alarm.left(37)));
    QByteArray e58Header(20, '\0');
    e58Header[17] = char(0x12);
    e58Header[18] = char(0x34);
    TKV61_E58_OscilInfoRec e58Info;
    ASSERT_TRUE(e58Info.Read(e58Header));
    EXPECT_EQ(+e58Info.Source, 0x1234);
}

} // namespace
