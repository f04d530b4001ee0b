// The KV24-SQZ settings files read into a device: the device line's checks (variant digit, device name,
// previous generation, other variant), old register names, decimal values, the earth-fault currents
// re-coded between hardware variants and left out for variant 3, and the transfer refusing a bad value.

#include "KV24Fixture.h"

#include "Forms.h"
#include "TStrings.h"
#include "uKV24_SQZ_ImpExp.h"
#include "uKV24_SQZ_frmInfo.h"
#include "udmAddrNames.h"

namespace {

// Fixture for reading settings text into an emulated device. Transfer prepares an importer with
// the device's identity. OpenTextFile then checks the first line of the text against it, asking
// through message boxes whose answers a test queues beforehand, and only after that are values
// validated and converted or the transfer dialog run. The tests enter this path at different
// points: some stop after opening, some pass single registers or name lists by hand, and the last
// one runs the whole dialog.
class KV24SQZFiles : public KV24Program
{
protected:
    // A transfer into the emulated device of type code Spec, the earth-fault types loaded.
    std::unique_ptr<TKV24_SQZ_FileToDev> Transfer(const QString& Spec = QStringLiteral("111"))
    {
        // The device and page are built once per test and shared by later transfers; only Spec
        // differs between them. A test that called MakeInfo itself first would skip this block and
        // lack the earth-fault types that the current conversion uses.
        if (!fInfo) {
            MakeInfo();
            fPage = std::make_unique<TKV24_SQZ_frmInfo>();
            fPage->Init(fInfo.get());
            fPage->LoadCustomDataTypes();
        }
        auto transfer = std::make_unique<TKV24_SQZ_FileToDev>();
        transfer->InitWithInfo(fInfo.get());
        transfer->Old_DevName = QStringLiteral("KV24-SQ-OLD");
        transfer->DevName = QStringLiteral("KV24-SQ");
        // The first digit is the hardware variant. It is compared with the digit after the
        // underscore in the file's device line, so it must be set before OpenTextFile.
        transfer->Ver_PO_CPU = Spec;
        transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"),
                                QStringLiteral("DevSet"), QString());
        return transfer;
    }
    static QString Translate(const QString& Old)
    {
        // An empty string means that there is no new name, and the importer then keeps the old
        // one.
        return Old == u"T_MTZ1" ? QStringLiteral("MTZ1_T_Work") : QString();
    }
    static TMBReg& Reg(const char* Name)
    {
        // One object is shared by all calls: a new call renames the register behind every earlier
        // reference and leaves its data bytes in place. Callers that compare bytes must clear them
        // first.
        static TMBReg reg;
        reg.SetName(QString::fromLatin1(Name));
        reg.SetBytesInOneReg(2);
        reg.SetCount(1);
        return reg;
    }
    std::unique_ptr<TKV24_SQZ_frmInfo> fPage;
};

TEST_F(KV24SQZFiles, TheDeviceLineIsCheckedBeforeAnythingIsRead)
{
    const struct
    {
        const char* Text;
        // Replies for the boxes, in order. An empty list means that the case is decided without a
        // question.
        std::initializer_list<int> Answers;
        // 0 means the text is accepted, -1 that it is refused by a check or by the user's No.
        int Result;
        const char* Box; // the text of the last box, "" for none
    } cases[] = {
        {"KV24-SQ_111\nMTZ1_T_Work=150", {}, 0, ""},
        {"KV24-SQ_411\nMTZ1_T_Work=150",
         {},
         -1,
         "Файл уставок создан для неизвестного исполнения устройства."},
        {"KV24-SQ_x11\nMTZ1_T_Work=150",
         {},
         -1,
         "Файл уставок создан для неизвестного исполнения устройства."},
        {"OTHER_111\nMTZ1_T_Work=150", {}, -1, "Файл уставок создан для другого устройства."},
        {"KV24-SQ_211\nMTZ1_T_Work=150",
         {IDNO},
         -1,
         "Файл настроек сгенерирован для устройства с другой версией ПО CPU. Продолжить?"},
        {"KV24-SQ_211\nMTZ1_T_Work=150",
         {IDYES},
         0,
         "Файл настроек сгенерирован для устройства с другой версией ПО CPU. Продолжить?"},
        {"KV24-SQ-OLD_111\nT_MTZ1=$0096",
         {IDNO},
         -1,
         "Файл уставок создан для устройства прошлого поколения. Загрузить его с переводом имён регистров?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        auto transfer = Transfer();
        // Requests accumulate over the cases, so the count taken here tells a box of this case
        // from one left by an earlier case.
        const size_t before = fBoxes->Requests().size();
        // Queued before the call, since the boxes open and need their answer inside OpenTextFile.
        fBoxes->Answer(c.Answers);
        EXPECT_EQ(transfer->OpenTextFile(QString::fromUtf8(c.Text), Translate, true), c.Result);
        const QString box = fBoxes->Requests().size() > before ? fBoxes->Requests().back().Text : QString();
        EXPECT_EQ(box, QString::fromUtf8(c.Box));
    }
}

TEST_F(KV24SQZFiles, OldNamesOfThePreviousGenerationAreTranslated)
{
    auto transfer = Transfer();
    fBoxes->Answer({IDYES});
    EXPECT_EQ(
        transfer->OpenTextFile(QStringLiteral("KV24-SQ-OLD_111\nT_MTZ1=$0096\nOLD_GONE=$0001\nKtt=$0064"),
                               Translate, true),
        2);
    EXPECT_TRUE(transfer->FOldVersion);
    // Index 0 is the device line. Only the name is replaced; the value $0096 is carried over
    // unchanged.
    EXPECT_EQ(transfer->GetDataList()->Strings(1), "MTZ1_T_Work=$0096");
    EXPECT_EQ(transfer->GetDataList()->Strings(2), "OLD_GONE=$0001");
    // A file of this generation keeps its names, translation or not.
    auto current = Transfer();
    // No answer is queued: the current device name raises no question and Translate is not
    // applied.
    EXPECT_EQ(current->OpenTextFile(QStringLiteral("KV24-SQ_111\nT_MTZ1=$0096"), Translate, true), 0);
    EXPECT_EQ(current->GetDataList()->Strings(1), "T_MTZ1=$0096");
}

TEST_F(KV24SQZFiles, TheModelDatabaseNamesTheOldRegisters)
{
    MakeMap();
    TdmAddrNames names;
    // Without a connection the lookup returns an empty string instead of failing.
    EXPECT_EQ(names.FindNewAddrName(QStringLiteral("T_MTZ1")), "");
    names.SetConnection(fMap->DBCon);
    ASSERT_TRUE(names.IsActive());
    EXPECT_EQ(names.FindNewAddrName(QStringLiteral("T_MTZ1")), "MTZ1_T_Work");
    // An old register whose address has no register today, and a name that is no old one.
    EXPECT_EQ(names.FindNewAddrName(QStringLiteral("OLD_GONE")), "");
    EXPECT_EQ(names.FindNewAddrName(QStringLiteral("MTZ1_T_Work")), "");
    // Passing null detaches the object, and the name found a moment ago is no longer known.
    names.SetConnection(nullptr);
    EXPECT_FALSE(names.IsActive());
    EXPECT_EQ(names.FindNewAddrName(QStringLiteral("T_MTZ1")), "");
}

TEST_F(KV24SQZFiles, ValuesAreHexOrDecimalAndTheEarthFaultCurrentFollowsTheVariant)
{
    const struct
    {
        // The variant of the receiving device; the one in FileLine is the source of the
        // conversion.
        const char* DeviceSpec;
        const char* FileLine;
        const char* Reg;
        const char* Value;
        // The expected register bytes, high byte first. $07D0 is 2000 x 0.001 A = 2 A, which is
        // 200 x 0.01 A, or 00C8. $0122 is 290, giving 29, or 001D. In the other direction $01F4 is
        // 500 x 0.01 A = 5 A, limited to raw 2000, or 07D0.
        QByteArray Bytes;
    } cases[] = {
        {"111", "KV24-SQ_111", "MTZ1_T_Work", "150", QByteArray::fromHex("0096")},
        {"111", "KV24-SQ_111", "MTZ1_T_Work", "$0096", QByteArray::fromHex("0096")},
        // Variant 2 (0.001 A) into variant 1 (0.01 A): 2.000 A.
        {"111", "KV24-SQ_211", "ZNZ1_I_Work", "$07D0", QByteArray::fromHex("00C8")},
        // 0.29 A: the nearest raw unit, not 28.999... cut to 28.
        {"111", "KV24-SQ_211", "ZNZ2_I_Work", "$0122", QByteArray::fromHex("001D")},
        // Variant 1's 5.00 A is above variant 2's range: clamped to 2.000 A.
        {"211", "KV24-SQ_111", "ZNZ1_I_Work", "$01F4", QByteArray::fromHex("07D0")},
        // The same variant: as it stands.
        {"211", "KV24-SQ_211", "ZNZ1_I_Work", "$0122", QByteArray::fromHex("0122")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.FileLine) + " " + c.Reg + "=" + c.Value);
        auto transfer = Transfer(QString::fromLatin1(c.DeviceSpec));
        // Needed by the rows whose file variant differs from the device's, where opening asks
        // whether to continue.
        fBoxes->Answer({IDYES});
        // Opening the text tells the transfer the file's variant, without which the current could
        // not be re-coded. X=1 is only a filler line; the value under test is passed directly
        // below.
        ASSERT_EQ(
            transfer->OpenTextFile(QString::fromLatin1(c.FileLine) + QStringLiteral("\nX=1"), nullptr, true),
            0);
        TMBReg& reg = Reg(c.Reg);
        // The register is shared between rows, so it is zeroed to keep the bytes of the previous
        // row from satisfying this one.
        reg.SetDataAr(TBytes(2, '\0'));
        TBytes data;
        ASSERT_TRUE(transfer->ValidValueFor(&reg, QString::fromLatin1(c.Value)));
        transfer->GetOrSetRegData(&reg, QString::fromLatin1(c.Value), data, 1 | 2);
        EXPECT_EQ(QByteArray(reg.DataAr()), c.Bytes);
    }
    auto transfer = Transfer();
    TMBReg& reg = Reg("MTZ1_T_Work");
    // Hex needs the $ sign and exactly four digits for a two-byte register, so three or five
    // digits fail. Decimal must fit 0 to 65535, which rules out 70000 and -1.
    for (const char* bad : {"abc", "$096", "70000", "-1", "$00960", ""})
        EXPECT_FALSE(transfer->ValidValueFor(&reg, QString::fromLatin1(bad))) << bad;
    // A text register takes hex only.
    TMBReg text;
    text.SetBytesInOneReg(2);
    // Eight registers of two bytes make a 16-byte field, for which a decimal number has no defined
    // layout.
    text.SetCount(8);
    EXPECT_FALSE(transfer->ValidValueFor(&text, QStringLiteral("150")));
}

TEST_F(KV24SQZFiles, Variant3LeavesTheEarthFaultSettingsOut)
{
    // The file is of variant 3 in both rounds, so the second round shows that the settings are
    // dropped even when the device itself has variant 1.
    for (const char* spec : {"311", "111"}) {
        auto transfer = Transfer(QString::fromLatin1(spec));
        fBoxes->Answer({IDYES});
        ASSERT_EQ(transfer->OpenTextFile(QStringLiteral("KV24-SQ_311\nKtt=$0064"), nullptr, true), 0);
        TStrings* names = transfer->frmDataFlow()->DBAutoFill->RegNameList();
        // The list is replaced by a known one and the filter called directly. APV_Start_ZNZ2 shows
        // that a name is also dropped when the earth-fault part is not at its start; the remaining
        // names keep their order.
        names->Clear();
        names->SetText(QStringLiteral("Ktt\nZNZ1_I_Work\nAPV_Start_ZNZ2\nMTZ1_T_Work"));
        transfer->AfterGetRegNameList(transfer.get());
        EXPECT_EQ(names->Text(), QStringLiteral("Ktt\r\nMTZ1_T_Work\r\n")) << spec;
    }
}

TEST_F(KV24SQZFiles, ABadValueRefusesTheWholeFile)
{
    auto transfer = Transfer();
    // Ktt is valid and differs from the device's 0064, so a partial write would be noticed. The
    // bad line comes before it.
    transfer->GetDataList()->SetText(QStringLiteral("KV24-SQ_111\nMTZ1_T_Work=abc\nKtt=$0065"));
    // With false and an empty string, the lines already placed in the data list are checked
    // instead of a passed text.
    ASSERT_EQ(transfer->OpenTextFile(QString(), nullptr, false), 0);
    // Queued before ShowModal, which does not return until the dialog closes and so leaves no
    // later chance to answer.
    fBoxes->Answer({IDYES, IDYES});
    transfer->frmDataFlow()->ShowModal();
    EXPECT_EQ(transfer->ModalResult(), 2);
    EXPECT_TRUE(BoxTexts().join(u'\n').contains("MTZ1_T_Work=abc")) << BoxTexts().join(u'\n').toStdString();
    // Nothing was written: the emulated relay still has its settings.
    fInfo->DBAutoFill->RegNameList()->Add(QStringLiteral("Ktt"));
    // The name has to be in the list before FillRegs creates its register, and the register has to
    // exist before it is read by name.
    fInfo->DBAutoFill->FillRegs();
    fInfo->DBLetter->ReadRegsByName({QStringLiteral("Ktt")});
    // The read completes later, so the value is polled; 0064 shows that the 0065 from the file
    // never reached the relay.
    EXPECT_TRUE(SpinUntil(
        [&] {
            return fInfo->DBLetter->Regs()->GetItemByName("Ktt")->DataAr() == QByteArray::fromHex("0064");
        },
        3000));
}

} // namespace
