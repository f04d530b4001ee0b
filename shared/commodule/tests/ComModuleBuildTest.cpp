/*
 * Builds dialog controls from tab-indented descriptions and checks the controls, their offsets and
 * the bytes they exchange with the dialog's memory image. A description is parsed into a query
 * list, CreateControlsEx turns it into components with the help of a type list, and the tests find
 * these by name. Reading moves bytes from the image into the controls, and writing moves the shown
 * values back. The later tests use the dialog's own description, its class registration and its
 * stored device settings. Each dialog gets its parameters through AcceptParams before anything
 * else is asked of it.
 */
#include "ComCtrls.h"
#include "ComModuleDialogSupport.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "QueryList.h"
#include "AdvSpin.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "uCheckBoxes.h"
#include "uMacAddress.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace ComModuleDialogSupport;

namespace {

// A prepared dialog (description loaded, no board) that builds small descriptions into a panel
// over an 80-byte image.
class DescBuild : public ::testing::Test
{
protected:
    // The row for Cell is stored and the connection gone before the dialog gets its parameters.
    // The image is replaced after AcceptParams, so the tests start from 80 zero bytes with valid
    // offsets 0 to 79.
    DescBuild()
    {
        {
            // Instances of cycles are made with the description's own types; this one is fetched by name.
            TFDConnection db;
            db.Params().Add(QStringLiteral("Database=") + env.DbPath);
            db.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
            db.Open();
            // $P[0] and $P[1] are the arguments of the call: Cell(1, 4) gives a panel with Left 1
            // and Tag 4.
            db.ExecSQL(QStringLiteral("INSERT INTO BinData (Section, Key, Value) VALUES ('Types', 'Cell', :v)"),
                       {QStringLiteral("Cell\n\tType = TPanel\n\tProperties\n\t\tLeft = $P[0]\n\t\tTag = $P[1]\n")});
        }
        dlg.AcceptParams(env.Params());
        dlg.MemImage() = QByteArray(80, '\0');
        // The dialog is the owner, which is how FindComponent reaches controls by name, while
        // pnlControls is the visual parent. The fixed size gives expressions on the parent's
        // client width something to work on.
        host = new TPanel(&dlg);
        host->SetName(QStringLiteral("pnlHost"));
        host->SetParent(dlg.pnlControls);
        host->SetBounds(0, 0, 600, 400);
        // Each entry maps a type name to a class. A nested Label or CheckBox makes a companion
        // control, named after the main one with "_Label" or "_CheckBox". Foo names a class that
        // is not registered, for the error test, and At takes its image offset as an argument,
        // with a size of 2 bytes.
        types.ImportFromStrWithTabs(QStringLiteral(
                                        "Types\n"
                                        "\tTPanel\n\t\tType = TPanel\n\t\tExtra\n\t\t\tNoValueTypes = 1\n\t\t\tIsDataObj = 0\n"
                                        "\t\tLabel\n\t\t\tType = TLabel\n"
                                        "\tTGroupBox\n\t\tType = TGroupBox\n"
                                        "\tTTabSheet\n\t\tType = TTabSheet\n"
                                        "\tTLabel\n\t\tType = TLabel\n"
                                        "\tFoo\n\t\tType = TFoo\n"
                                        "\tTBitCheckBox\n\t\tType = TBitCheckBox\n"
                                        "\tTSpinEdit\n\t\tType = TSpinEdit\n\t\tLabel\n\t\t\tType = TLabel\n"
                                        "\t\tCheckBox\n\t\t\tType = TCheckBox\n"
                                        "\tTCheckBox\n\t\tType = TCheckBox\n"
                                        "\tTAdvSpinEdit\n\t\tType = TAdvSpinEdit\n"
                                        "\tAt\n\t\tType = TSpinEdit\n\t\tBase\n\t\t\tOffset = $P[0]\n\t\t\tSize = 2\n"
                                        ),
                                    true);
    }

    // Parses the text into the shared entry list, which is emptied first, and builds it into the
    // host panel. An exception goes through to the caller.
    void Build(const QString& Entries)
    {
        entries.Clear();
        entries.ImportFromStrWithTabs(Entries, true);
        dlg.CreateControlsEx(&entries, types.GetItemList(QStringLiteral("Types")), QString(), host);
    }

    // Gives the message of a failed build, or a marker text that matches no expected message, so a
    // build that wrongly succeeds fails the comparison as well. Exceptions of other types are not
    // caught.
    QString BuildError(const QString& Entries)
    {
        try {
            Build(Entries);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<no error>");
    }

    // Null means either that no component has the name or that it is of another class, so a check
    // for non-null with a given T checks the class too.
    template <class T = TControl> T* Find(const char* Name)
    {
        return qobject_cast<T*>(dlg.FindComponent(QString::fromLatin1(Name)));
    }

    // Declared before the dialog, so the environment outlives it: members are destroyed in reverse
    // order.
    TDialogEnv env;
    TfrmComModuleSettings dlg;
    TPanel* host = nullptr;
    TQueryList types;
    TQueryList entries;
};

} // namespace

TEST_F(DescBuild, ErrorsNameTheEntry)
{
    dlg.PushParams({QStringLiteral("1")});
    EXPECT_EQ(BuildError(QStringLiteral("gbxCOM$I\n\tType = TGroupBox\n\tChildren\n\t\tx1\n\t\t\tType = TGroupBox\n"
                                        "\t\tx$I\n\t\t\tType = TGroupBox\n")),
              QStringLiteral("Component with name 'x1' already exists.\n"
                             "Parent control (type.name): TGroupBox.gbxCOM1\n"
                             "Source Path: gbxCOM$I|Children|x$I"));
    // "Children" introduces nested entries in a description, so it cannot also name a control.
    EXPECT_EQ(BuildError(QStringLiteral("Children\n\tType = TGroupBox\n")),
              QStringLiteral("Reserved name is used as a control name: Children.\n"
                             "Parent control (type.name): TPanel.pnlHost\nSource Path: Children"));
    // A call of an unknown type fails in the lookup of its type list, whereas Foo below is found
    // in the list and fails later, at its class.
    EXPECT_EQ(BuildError(QStringLiteral("a\n\tType = Nope(1)\n")), QStringLiteral("Type List not found in DB: Nope"));
    EXPECT_EQ(BuildError(QStringLiteral("x\n\tType = Foo\n")),
              QStringLiteral("Class type TFoo is not registered for name x"));
    // Balances the push at the top of the test.
    dlg.PopParams();
}

TEST_F(DescBuild, ValueKindsFollowTheCallAndExtra)
{
    // The two panels differ only in the parentheses: TPanel(1) follows the type's Extra and gets
    // neither label nor base record. The two spin edits differ only in their own Extra, which
    // takes label, check box and record away although the memory name is the same.
    Build(QStringLiteral("pnlPlain\n\tType = TPanel\n"
                         "pnlCalled\n\tType = TPanel(1)\n"
                         "seOwn\n\tType = TSpinEdit\n\tMapNameValue = COM_1RS485_Address\n"
                         "seExtra\n\tType = TSpinEdit\n\tMapNameValue = COM_1RS485_Address\n\tExtra\n"
                         "tsNowhere\n\tType = TTabSheet\n"));
    TBaseInfoChangeRec rec;
    // A plain "TPanel" call is a data object with all kinds, whatever the type's Extra says.
    EXPECT_NE(Find("pnlPlain_Label"), nullptr);
    // The record's content is not looked at; the result alone tells whether the control is bound
    // to data.
    EXPECT_TRUE(dlg.FindBaseRec(Find("pnlPlain"), rec));
    EXPECT_EQ(Find("pnlCalled_Label"), nullptr);
    EXPECT_FALSE(dlg.FindBaseRec(Find("pnlCalled"), rec));
    // The type's label and check box, captioned from the address map.
    ASSERT_NE(Find<TLabel>("seOwn_Label"), nullptr);
    EXPECT_EQ(Find<TLabel>("seOwn_Label")->Text(), QStringLiteral("COM1 address"));
    EXPECT_EQ(Find<TCheckBox>("seOwn_CheckBox")->Text(), QStringLiteral("COM1 address"));
    EXPECT_EQ(dlg.GetMapNameStr(Find("seOwn")), QStringLiteral("COM_1RS485_Address"));
    // "Extra": a plain control.
    ASSERT_NE(Find("seExtra"), nullptr);
    EXPECT_EQ(Find("seExtra_Label"), nullptr);
    EXPECT_EQ(Find("seExtra_CheckBox"), nullptr);
    EXPECT_FALSE(dlg.FindBaseRec(Find("seExtra"), rec));
    // A tab sheet outside a page control is not made, and that is no error.
    EXPECT_EQ(Find("tsNowhere"), nullptr);
}

TEST_F(DescBuild, DesignPropertiesReferToObjects)
{
    // Expressions may refer to the parent, the screen and the control itself. The screen's height
    // cancels out, so Top is 7 on any display. Tag is 12 * 2 = 24, which needs Left to be applied
    // before Tag is worked out. The quoted '41' still arrives as a number.
    Build(QStringLiteral("pnlTarget\n\tType = TPanel(1)\n\tProperties\n\t\tLeft = 30\n"
                         "pnlSized\n\tType = TPanel(1)\n\tProperties\n\t\tLeft = 12\n"
                         "\t\tWidth = @Parent.ClientWidth - 20\n\t\tTop = @Screen.Height - @Screen.Height + 7\n"
                         "\t\tTag = @Self.Left * 2\n\t\tHeight = '41'\n"
                         "bxLinked\n\tType = TBitCheckBox\n\tProperties\n\t\tControlProp = #pnlTarget\n"));
    auto* sized = Find("pnlSized");
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->Width(), host->ClientWidth() - 20);
    EXPECT_EQ(sized->Top(), 7);
    EXPECT_EQ(sized->Tag(), 24);
    EXPECT_EQ(sized->Height(), 41);
    // "#" gives the property the object itself; the target stands earlier in the same description.
    EXPECT_EQ(Find<TBitCheckBox>("bxLinked")->ControlProp(), Find("pnlTarget"));
}

TEST_F(DescBuild, CyclesMakeInstances)
{
    struct TCase
    {
        QString Cycle;
        QList<std::pair<int, int>> LeftAndTag; // per instance
    };
    // In the first case ~Step is the step cut to what is left of Total: 10 in steps of 4 gives
    // tags 4, 4 and 2, while Change moves Left from 1 to 3. In the second, three change values for
    // a call with two arguments leave both arguments as they are. A step of 0, a negative start,
    // or neither Total nor Count makes no instance and raises no error.
    const TCase cases[] = {
        {"Type = Cell(1, ~Step)\n\tTotal = 10\n\tStep = 4\n\tStart = 1\n\tChange = 1", {{1, 4}, {2, 4}, {3, 2}}},
        {"Type = Cell(5, 6)\n\tCount = 2\n\tStart = 0\n\tChange = 1,1,1", {{5, 6}, {5, 6}}},
        {"Type = Cell(1, 1)\n\tTotal = 3\n\tStep = 0\n\tStart = 1", {}},
        {"Type = Cell(1, 1)\n\tTotal = 3\n\tStart = -1", {}},
        {"Type = Cell(1, 1)\n\tStart = 1", {}},
    };
    int round = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cycle.toStdString());
        // A prefix for each round keeps the names apart, since a name used twice is an error. The
        // closing "c" keeps r1c from also matching a name such as r10c1.
        const QString prefix = QStringLiteral("r%1c").arg(round++);
        Build(QStringLiteral("@Cycle\n\t%1\n\tNameFormat = %2$K\n").arg(c.Cycle, prefix));
        for (int i = 0; i < c.LeftAndTag.size(); ++i) {
            // $K counts from Start, so the first round looks for r0c1 to r0c3 and the second,
            // which starts at 0, for r1c0 and r1c1.
            auto* cell = qobject_cast<TControl*>(dlg.FindComponent(prefix + QString::number(i + (c.Cycle.contains(u"Start = 0") ? 0 : 1))));
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_EQ(cell->Left(), c.LeftAndTag[i].first) << i;
            EXPECT_EQ(cell->Tag(), c.LeftAndTag[i].second) << i;
        }
        // The loop above finds missing instances only; this count finds surplus ones and is the
        // sole check of the cases that expect none.
        int made = 0;
        for (int i = 0; i < dlg.ComponentCount(); ++i)
            if (auto* comp = AsComponent(dlg.Components(i)); comp && comp->Name().startsWith(prefix)) ++made;
        EXPECT_EQ(made, c.LeftAndTag.size());
    }
}

TEST_F(DescBuild, BitBoxesOfOneByteListTheirBits)
{
    // Both boxes lie in the byte at offset 28. They are described with bit 5 before bit 3, yet the
    // list comes back in ascending order.
    Build(QStringLiteral("bx3\n\tType = TBitCheckBox\n\tMapNameValue = COM_Flags\n\tProperties\n\t\tBitNum = 5\n"
                         "bx5\n\tType = TBitCheckBox\n\tMapNameValue = COM_Flags\n\tProperties\n\t\tBitNum = 3\n"));
    dlg.LinkBitNumOfControls();
    EXPECT_EQ(dlg.GetBitNumbers(28), (QList<quint16>{3, 5}));
    EXPECT_TRUE(dlg.GetBitNumbers(29).isEmpty());

    // The build accepts the bit number; it is refused when the boxes are linked, so only that call
    // stands in the try block.
    Build(QStringLiteral("bxBad\n\tType = TBitCheckBox\n\tMapNameValue = COM_Flags\n\tProperties\n\t\tBitNum = 65535\n"));
    try {
        dlg.LinkBitNumOfControls();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error: Wrong bit index 65535 for Offset 28, Ctl: bxBad"));
    }
}

TEST_F(DescBuild, RecordsOutsideTheImageTransferNothing)
{
    // The argument of At sets the offset, and the memory name supplies the limits. Offset 200 lies
    // wholly outside the 80 bytes, and a 2-byte value at 79 would need byte 80, one past the end.
    Build(QStringLiteral("seFar\n\tType = At(200)\n\tMapNameValue = ETH_Port\n"
                         "seFloat\n\tType = TAdvSpinEdit\n\tMapNameValue = COM_1RS485_TimeOut\n"
                         "seNear\n\tType = At(52)\n\tMapNameValue = ETH_Port\n"
                         "seEdge\n\tType = At(79)\n"));
    auto* far = Find<TSpinEdit>("seFar");
    auto* near = Find<TSpinEdit>("seNear");
    ASSERT_TRUE(far && near);
    EXPECT_EQ(far->MaxValue(), 65535); // the memory name still gives the limits
    qToLittleEndian<quint16>(2404, dlg.MemImage().data() + 52);
    // A value the image does not hold: if it is still there after the read, nothing was
    // transferred.
    far->SetValue(77);
    dlg.ReadDataFromStream();
    EXPECT_EQ(far->Value(), 77);
    EXPECT_EQ(near->Value(), 2404);
    // The float spin edit is a spin edit too: limits from the address map, value clamped to them.
    auto* floatSpin = Find<TAdvSpinEdit>("seFloat");
    ASSERT_NE(floatSpin, nullptr);
    EXPECT_EQ(floatSpin->MaxFloatValue(), 5000);
    // Bytes 20 and 21 are zero, below the minimum, so the read shows 10.
    EXPECT_EQ(floatSpin->Value(), 10);
    // Not zero, so that writing even the first byte, at 79, would change the image.
    Find<TSpinEdit>("seEdge")->SetValue(1);
    // Copied before the write and compared as a whole, which also finds bytes written where no
    // control belongs. The near spin edit puts back the 2404 it read.
    QByteArray expected = dlg.MemImage();
    expected[20] = 10; // the float spin's clamped value; nothing at 79 or 200
    dlg.WriteDataToStream(false);
    EXPECT_EQ(dlg.MemImage(), expected);
}

// Values the controls cannot show are shown as the nearest they can, and stored so.
TEST(ComModuleBinding, OutOfRangeValuesAreShownAndStoredAsShown)
{
    TDialogEnv env;
    QByteArray image = StandardImage();
    // Both values are put into the image before the host receives it, so the dialog meets them in
    // its first read.
    image[18] = 9;                                       // no baud rate has the value 9
    qToLittleEndian<quint16>(6000, image.data() + 20);   // time-out above its maximum
    TSyncHost board{image};
    TfrmComModuleSettings dlg;
    dlg.AcceptParams(env.Params(&board));
    dlg.ReadDataFromStream();
    auto* baud = qobject_cast<TComboBox*>(dlg.FindComponent(QStringLiteral("cbCOM1_Baud")));
    auto* timeOut = qobject_cast<TSpinEdit*>(dlg.FindComponent(QStringLiteral("seCOM1_TimeOut")));
    ASSERT_TRUE(baud && timeOut);
    // A value without a list entry selects the first one, and 6000 is cut to the maximum of 5000.
    EXPECT_EQ(baud->ItemIndex(), 0);
    EXPECT_EQ(timeOut->Value(), 5000);
    // Nothing was edited between read and write, yet the image changes, because the write takes
    // what the controls show.
    dlg.WriteDataToStream(false);
    EXPECT_EQ(dlg.MemImage()[18], char(0));
    EXPECT_EQ(qFromLittleEndian<quint16>(dlg.MemImage().constData() + 20), 5000);

    // Text controls are in no offset list; the first control of an offset is.
    dlg.SaveOffsetsToSorter();
    const auto& sorter = dlg.IntCtlSorter();
    // Offset 54 belongs to the MAC address edit, a text control.
    EXPECT_EQ(sorter.count(54), 0u);
    for (const auto& [offset, control] : sorter)
        EXPECT_NE(control.data(), dlg.FindComponent(QStringLiteral("edETH_MAC")));
    // Must stop the test on failure, as at() throws for a missing key.
    ASSERT_EQ(sorter.count(18), 1u);
    EXPECT_EQ(sorter.at(18).data(), baud);

    // An assignment to a control also reaches its label.
    TQueryList actions;
    actions.ImportFromStrWithTabs(QStringLiteral("@Code\n\tcbCOM1_Baud.Visible = False\n"), true);
    auto* label = qobject_cast<TLabel*>(dlg.FindComponent(QStringLiteral("cbCOM1_Baud_Label")));
    ASSERT_NE(label, nullptr);
    // Shown first, so that finding it hidden below is the work of the action and not of its
    // earlier state.
    label->SetVisible(true);
    dlg.ExecuteActions(dlg.FindComponent(QStringLiteral("cbCOM_Mode")), &actions, QString());
    EXPECT_FALSE(baud->Visible());
    EXPECT_FALSE(label->Visible());
}

TEST(ComModuleBinding, InitRegistersTheControlClasses)
{
    TDialogEnv env;
    TfrmComModuleSettings dlg;
    dlg.AcceptParams(env.Params());
    // Descriptions name classes by these texts; a class that is not registered makes the build of
    // its entry fail.
    for (const char* name :
         {"TPageControl", "TTabSheet", "TPanel", "TGroupBox", "TButton", "TComboBox", "TCheckBox", "TLabel", "TEdit",
          "THexEdit", "TLabeledEdit", "TSpinEdit", "TAdvSpinEdit", "TCheckNumEdit", "TMacAddress", "TGroupCheckBox",
          "TGroupCheckButton", "TSimpleCheckList", "TCheckGroupPanel", "TAutoCheckBox", "TBitCheckBox"})
        EXPECT_NE(GetClass(QString::fromLatin1(name)), nullptr) << name;
}

TEST(ComModuleStorage, DeviceSettingsAreBoundAndTheTableChecked)
{
    TDialogEnv env;
    TfrmComModuleSettings dlg;
    TComModuleDlgParams p = env.Params();
    dlg.AcceptParams(p);
    // Quote and semicolon are part of the value: the text must come back exactly as given.
    EXPECT_TRUE(dlg.SetDevStorageStr(QStringLiteral("IEC60870\\FileName"), QStringLiteral("a'b; DROP TABLE x")));
    EXPECT_EQ(dlg.GetDevStorageStr(QStringLiteral("IEC60870\\FileName")), QStringLiteral("a'b; DROP TABLE x"));
    EXPECT_TRUE(dlg.SetDevStorageStr(QStringLiteral("IEC60870\\FileName"), QStringLiteral("c")));
    // The second write to the same name replaced the row and added none.
    EXPECT_EQ(env.Host.ExecSQLScalar(QStringLiteral("SELECT count(*) FROM tblStorage")).toInt(), 1);
    EXPECT_EQ(dlg.GetDevStorageStr(QStringLiteral("IEC60870\\FileName")), QStringLiteral("c"));
    // A name needs exactly one backslash with text on both sides. Anything else is refused on
    // writing and reads as an empty string.
    for (const char* bad : {"NoSlash", "\\Key", "Section\\", "A\\B\\C"}) {
        EXPECT_FALSE(dlg.SetDevStorageStr(QString::fromLatin1(bad), QStringLiteral("v"))) << bad;
        EXPECT_EQ(dlg.GetDevStorageStr(QString::fromLatin1(bad)), QString()) << bad;
    }

    // A storage name that is no table of the device's database reads and writes nothing.
    TfrmComModuleSettings other;
    // SQL can bind values but not table names, so this name has to be compared with the tables
    // that exist.
    p.StorageName = QStringLiteral("tblStorage\" WHERE 1; --");
    other.AcceptParams(p);
    EXPECT_FALSE(other.SetDevStorageStr(QStringLiteral("IEC60870\\FileName"), QStringLiteral("x")));
    EXPECT_EQ(other.GetDevStorageStr(QStringLiteral("IEC60870\\FileName")), QString());
}
