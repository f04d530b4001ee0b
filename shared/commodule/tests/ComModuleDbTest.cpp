/*
 * Checks the data module that looks up settings, value lists, captions, checksum groups and module
 * names in a database file. A test passes a control and a setting's name; the module finds the
 * setting and fills the control's list, limits or base record. Language, bit window and control
 * dictionaries are set on the module beforehand and stay in force for later reads, so their order
 * matters. The fixture works on a copy of the built database, while the edge cases use a database
 * made for them and one test opens a file that does not exist.
 */
#include "ComModuleTestSupport.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TField.h"
#include "TStrings.h"
#include "uSimpleCheckList.h"
#include "udmComModule.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QStringList ListTexts(const TStrings* L)
{
    QStringList out;
    for (int i = 0; i < L->Count(); ++i)
        out << L->Strings(i);
    return out;
}

// The numbers stored beside the texts, which are what a setting holds: the baud rates carry 0 to
// 4.
QList<qintptr> ListInts(const TStrings* L)
{
    QList<qintptr> out;
    for (int i = 0; i < L->Count(); ++i)
        out << L->IntObjects(i);
    return out;
}

class ComModuleDbTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on an open
    // database. Working on a copy leaves the built file as it was.
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        fPath = ComModuleTestSupport::CopyDb(ComModuleTestSupport::InstalledDb(), fDir);
        ASSERT_FALSE(fPath.isEmpty()) << "the built ComModule.db is missing";
        ASSERT_TRUE(fDm.Init(fPath, QStringLiteral("En")));
    }

    // Declared first and so destroyed last: the data module is gone before the directory with its
    // file is removed.
    QTemporaryDir fDir;
    QString fPath;
    TdmComModule fDm;
};

} // namespace

TEST(ComModuleDbClosed, MissingFileFindsNothing)
{
    QTemporaryDir dir;
    TdmComModule dm;
    // A failed Init leaves the object usable; each query below answers with its empty result
    // instead of throwing.
    EXPECT_FALSE(dm.Init(dir.filePath(QStringLiteral("none.db")), QStringLiteral("En")));
    // Started at -1 so that the zeros below prove the failed lookup sets both outputs.
    int offset = -1, size = -1;
    EXPECT_FALSE(dm.GetKeyInfo(QStringLiteral("ETH_MAC"), offset, size));
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(size, 0);
    TComboBox combo;
    EXPECT_EQ(dm.ReadPropValuesFromDB(&combo, QStringLiteral("COM_1RS485_Baud"), false), 0);
    EXPECT_EQ(dm.Get_Module_Name(QStringLiteral("2.10")), QString());
    EXPECT_EQ(dm.GetDBStorageStr(QStringLiteral("GUI\\AutoSaveData")), QString());
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    EXPECT_LE(dm.LoadCustomData(&buf, QStringLiteral("EtherData"), QStringLiteral("ComModule|Params")), 0);
    int a = 1, n = 1;
    EXPECT_FALSE(dm.Find_CRC_Range({19, 1}, a, n));
}

TEST_F(ComModuleDbTest, KeyInfoModuleNamesRangesAndStoredData)
{
    int offset = -1, size = -1;
    EXPECT_TRUE(fDm.GetKeyInfo(QStringLiteral("ETH_MAC"), offset, size));
    EXPECT_EQ(offset, 54);
    EXPECT_EQ(size, 6);
    EXPECT_FALSE(fDm.GetKeyInfo(QStringLiteral("NoSuch"), offset, size));
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(size, 0);

    EXPECT_EQ(fDm.Get_Module_Name(QStringLiteral("2.10")), QStringLiteral("DU-ETH"));
    EXPECT_EQ(fDm.Get_Module_Name(QStringLiteral("1.05")), QStringLiteral("DU-485"));
    EXPECT_EQ(fDm.Get_Module_Name(QString()), QString());

    int addr = -1, count = -1;
    // Byte 19 lies in the group of 24 bytes from 16, that is 16 to 39. The outputs are the group's
    // start and length, not those of the area asked for.
    EXPECT_TRUE(fDm.Find_CRC_Range({19, 1}, addr, count));
    EXPECT_EQ(addr, 16);
    EXPECT_EQ(count, 24);
    EXPECT_FALSE(fDm.Find_CRC_Range({40, 2}, addr, count)); // the marker and sum of group 1
    EXPECT_EQ(addr, 0);
    EXPECT_EQ(count, 0);

    QString caption;
    // The form's caption is found with a null value; with "x" as the value the same name finds
    // nothing.
    EXPECT_TRUE(fDm.FindCaptionValue(QVariant(), QStringLiteral("@OwnerForm"), caption));
    EXPECT_EQ(caption, QStringLiteral("Communication module settings"));
    EXPECT_FALSE(fDm.FindCaptionValue(QStringLiteral("x"), QStringLiteral("@OwnerForm"), caption));

    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    EXPECT_EQ(fDm.LoadCustomData(&buf, QStringLiteral("EtherData"), QStringLiteral("ComModule|Params")), 80);
    const QByteArray image = buf.data();
    ASSERT_EQ(image.size(), 80);
    // The version text fills eight bytes and is padded with blanks on the left.
    EXPECT_EQ(image.mid(8, 8), QByteArray("    2.10"));
    // Each group is followed by 0x5A and the byte sum of the group and the marker.
    for (const auto& [start, len] : {std::pair{16, 24}, std::pair{48, 30}}) {
        // For the first group the marker is byte 40 and the sum byte 41; for the second they are
        // 78 and 79, the last of the image. The loop runs to start + len inclusive to take the
        // marker in, and the cast keeps the sum's low byte.
        EXPECT_EQ(quint8(image[start + len]), 0x5A);
        int sum = 0;
        for (int i = start; i <= start + len; ++i)
            sum += quint8(image[i]);
        EXPECT_EQ(quint8(image[start + len + 1]), quint8(sum)) << start;
    }
    EXPECT_EQ(fDm.LoadCustomData(&buf, QStringLiteral("NoSuchTable"), QStringLiteral("ComModule|Params")), 0);

    EXPECT_EQ(fDm.GetDBStorageStr(QStringLiteral("GUI\\AutoSaveData")), QStringLiteral("0"));
    // Section and key may come as one text with a backslash or as two arguments.
    EXPECT_EQ(fDm.GetDBStorageStr(QStringLiteral("GUI"), QStringLiteral("AutoSaveData")), QStringLiteral("0"));
}

TEST_F(ComModuleDbTest, ListNumberAndCheckBoxControls)
{
    TComboBox combo;
    TLabel label;
    TCtlLabelDic labels{{&combo, &label}};
    fDm.SetCtlLabelDic(&labels);
    // For a combo box the result 1 means the list was filled and is not the number of items, which
    // is five here.
    ASSERT_EQ(fDm.ReadPropValuesFromDB(&combo, QStringLiteral("COM_1RS485_Baud"), false), 1);
    EXPECT_EQ(ListTexts(combo.Items()), QStringList({"9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(ListInts(combo.Items()), QList<qintptr>({0, 1, 2, 3, 4}));
    EXPECT_EQ(combo.ItemIndex(), 0);
    // The call names no setting: the caption is that of the setting just read, and it goes to the
    // label paired with the combo box.
    fDm.SetLinkControlCaption(&combo);
    EXPECT_EQ(label.Caption(), QStringLiteral("COM1 baud rate"));

    TSpinEdit spin;
    ASSERT_EQ(fDm.ReadPropValuesFromDB(&spin, QStringLiteral("COM_1RS485_TimeOut"), false), 1);
    EXPECT_EQ(spin.MinValue(), 10);
    EXPECT_EQ(spin.MaxValue(), 5000);
    EXPECT_EQ(spin.Increment(), 10);
    // The new spin edit ends up at the lower limit, since its own value lay below it.
    EXPECT_EQ(spin.Value(), 10);

    // On/off boxes share one list, filled by the first: a later language switch does not refill it.
    TCheckBox box1, box2;
    EXPECT_EQ(fDm.ReadPropValuesFromDB(&box1, QStringLiteral("COM_TimeSync"), true), 1);
    EXPECT_TRUE(fDm.IsCheck());
    EXPECT_EQ(ListTexts(fDm.OnOffList()), QStringList({"Off", "On"}));
    // The language changes between the two boxes, so an unchanged list shows that the second box
    // did not fill it anew.
    fDm.SetLangName(QStringLiteral("Ru"));
    EXPECT_EQ(fDm.ReadPropValuesFromDB(&box2, QStringLiteral("COM_TimeSync"), true), 1);
    EXPECT_EQ(ListTexts(fDm.OnOffList()), QStringList({"Off", "On"}));
    // A combo box of the same setting gets the list in the current language.
    TComboBox combo2;
    EXPECT_EQ(fDm.ReadPropValuesFromDB(&combo2, QStringLiteral("COM_TimeSync"), true), 1);
    EXPECT_EQ(fDm.ReadPropValuesFromDB(&combo2, QStringLiteral("COM_TimeSync"), false), 1);
    EXPECT_EQ(ListTexts(combo2.Items()), QStringList({"Выкл", "Вкл"}));

    EXPECT_EQ(fDm.ReadPropValuesFromDB(&spin, QString(), false), 0);
    // A setting of text kind has neither list nor limits to give, so the result is 0, as for an
    // empty name.
    EXPECT_EQ(fDm.ReadPropValuesFromDB(&spin, QStringLiteral("ETH_MAC"), false), 0); // "str"
}

TEST_F(ComModuleDbTest, BitListsFollowTheBitWindow)
{
    struct Case
    {
        int start, count;
        int rows, first;
    };
    // A count of 0 means all bits from the start to the last of 16: start 4 gives 12 rows, bits 4
    // to 15. Start 8 with count 4 gives bits 8 to 11.
    for (const Case& c : {Case{0, 0, 16, 0}, Case{8, 4, 4, 8}, Case{4, 0, 12, 4}}) {
        TSimpleCheckList list;
        list.SetItemCount(1);
        // The window has to be set before the read that uses it.
        fDm.SetBinParams(c.start, c.count);
        EXPECT_EQ(fDm.ReadPropValuesFromDB(&list, QStringLiteral("COM_Options"), false), c.rows);
        ASSERT_EQ(list.GridRowCount(), c.rows) << c.start;
        // The number kept with a row is the bit's number in the whole value, not the row's index.
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(list.GetObjIntValue(r, 0), c.first + r);
        EXPECT_EQ(list.GetNameValue(0), QStringLiteral("Option %1").arg(c.first));
    }
}

TEST_F(ComModuleDbTest, BaseRecordsBitCaptionsAndLanguages)
{
    TCheckBox mac, sized;
    TCtlBaseDic bases;
    // An empty record takes offset and size from the address map, whereas one already filled in
    // keeps its own. This happens although the read itself returns 0 for a text setting.
    bases[&mac] = TBaseInfoChangeRec{};
    TBaseInfoChangeRec kept;
    kept.BaseRec.Offset = 3;
    kept.BaseRec.Size = 2;
    bases[&sized] = kept;
    fDm.SetCtlBaseDic(&bases);
    EXPECT_EQ(fDm.ReadPropValuesFromDB(&mac, QStringLiteral("ETH_MAC"), false), 0);
    EXPECT_EQ(bases[&mac].BaseRec.Offset, 54);
    EXPECT_EQ(bases[&mac].BaseRec.Size, 6);
    fDm.ReadPropValuesFromDB(&sized, QStringLiteral("ETH_MAC"), false);
    EXPECT_EQ(bases[&sized].BaseRec.Offset, 3);
    EXPECT_EQ(bases[&sized].BaseRec.Size, 2);

    EXPECT_EQ(fDm.GetBitNumber(QStringLiteral("binFlags"), QStringLiteral("COM1 time-out, ms")), 0);
    // A caption that names no bit gives -1, because 0 is a valid bit number.
    EXPECT_EQ(fDm.GetBitNumber(QStringLiteral("binFlags"), QStringLiteral("COM flags")), -1);
    EXPECT_EQ(fDm.GetBitCaption(QStringLiteral("binFlags"), 1), QStringLiteral("COM2 time-out, ms"));
    EXPECT_EQ(fDm.GetBitCaption(QStringLiteral("binFlags"), -1), QString());

    // Names from outside never change what a statement does: no such column, no such type.
    for (const QString& lang : {QStringLiteral("De"), QStringLiteral("En\" OR \"1"), QStringLiteral("En'")}) {
        fDm.SetLangName(lang);
        TComboBox combo;
        EXPECT_EQ(fDm.ReadPropValuesFromDB(&combo, QStringLiteral("COM_1RS485_Baud"), false), 0) << lang.toStdString();
        EXPECT_EQ(combo.Items()->Count(), 0);
        TSimpleCheckList list;
        fDm.SetBinParams(0, 0);
        EXPECT_EQ(fDm.ReadPropValuesFromDB(&list, QStringLiteral("COM_Options"), false), 0) << lang.toStdString();
        EXPECT_EQ(fDm.GetBitNumber(QStringLiteral("binFlags"), QStringLiteral("COM1 time-out, ms")), -1);
    }
    // Back to a language that exists, so that the empty result below can only come from the type
    // name.
    fDm.SetLangName(QStringLiteral("En"));
    TComboBox quoted;
    EXPECT_EQ(fDm.ReadPropValuesFromDB(&quoted, QStringLiteral("COM_1RS485_Baud"), false,
                                       QStringLiteral("lstBaud' OR '1'='1")),
              0);
}

TEST(ComModuleDbEdges, AmbiguousTypesGroupsGlyphsAndVersions)
{
    QTemporaryDir dir;
    const QString path = ComModuleTestSupport::CopyDb(ComModuleTestSupport::FixtureDb("DescEdge"), dir);
    TdmComModule dm;
    ASSERT_TRUE(dm.Init(path, QStringLiteral("En")));

    TSpinEdit spin;
    // No values can be read for this setting, yet its offset and size are still found.
    EXPECT_EQ(dm.ReadPropValuesFromDB(&spin, QStringLiteral("Twice"), false), 0);
    int offset = 0, size = 0;
    EXPECT_TRUE(dm.GetKeyInfo(QStringLiteral("Twice"), offset, size));
    EXPECT_EQ(offset, 100);
    EXPECT_EQ(size, 8);

    // A type name holding a quote is an ordinary value.
    TComboBox combo;
    EXPECT_EQ(dm.ReadPropValuesFromDB(&combo, QStringLiteral("Quoted"), false), 1);
    EXPECT_EQ(ListTexts(combo.Items()), QStringList({"a"}));

    int addr = -1, count = -1;
    // Two groups hold bytes 8 and 9, but one range comes back: 32 bytes from 0.
    EXPECT_TRUE(dm.Find_CRC_Range({8, 2}, addr, count)); // groups 2 and 3 hold it, 1 needs no sum
    EXPECT_EQ(addr, 0);
    EXPECT_EQ(count, 32);
    EXPECT_FALSE(dm.Find_CRC_Range({40, 4}, addr, count)); // only group 1, which needs no sum

    QStringList walked;
    // The walk visits every group, including the one that needs no sum and that the range search
    // passes over. The result is the number of groups visited.
    EXPECT_EQ(dm.Process_CRC_Groups([&](TDataSet* ds) {
        walked << ds->FieldByName(QStringLiteral("Grp_Name"))->AsString();
        return true;
    }),
              3);
    EXPECT_EQ(walked, QStringList({"grpOff", "grpWide", "grpNarrow"}));

    QImage glyph;
    EXPECT_GT(dm.LoadIconGlyph(glyph, QStringLiteral("Gen")), 0);
    EXPECT_EQ(glyph.size(), QSize(2, 2));
    QImage none;
    EXPECT_EQ(dm.LoadIconGlyph(none, QStringLiteral("Missing")), 0);
    EXPECT_TRUE(none.isNull());
}

TEST_F(ComModuleDbTest, ModuleNamesAndVersionsList)
{
    TStringList list;
    // An entry from before the call, to show that the list is emptied and not added to.
    list.Add(QStringLiteral("old"));
    EXPECT_EQ(fDm.Get_Mod_Names_and_Versions(&list, u';'), 3);
    EXPECT_EQ(ListTexts(&list), QStringList({"DU-ETH|#2.10", "DU-ETH-DNP3|#2.10d", "DU-485|#1.05"}));
    EXPECT_EQ(ListInts(&list), QList<qintptr>({0, 0, 0}));
}
