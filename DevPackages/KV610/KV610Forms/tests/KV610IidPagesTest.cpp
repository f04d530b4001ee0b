// The IID pages: the IP address value and the stored network settings, the Ethernet frame with its
// board-port reads, the data sets with their item dialog, and the GOOSE control blocks.
#include "KV610Model.h"

#include "Buttons.h"
#include "CheckTreeView.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "IidFixture.h"
#include "KV610/KV610Forms/IEC/uEthernetSettings.h"
#include "KV610/KV610Forms/IEC/uIECIOAppointment.h"
#include "KV610/KV610Forms/IEC/uIECListRename.h"
#include "KV610/KV610Forms/IEC/ufrmEthernetSettings.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSetFrame.h"
#include "KV610/KV610Forms/IEC/ufrmIECDataSetItemSelect.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSE.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSEFrame.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610Test.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "TestWait.h"
#include "TreeView.h"
#include "uMBErrorForm.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Runs the call and hands back the message of the Exception it raised, or an empty string when
// nothing was raised. Types other than Exception are not caught here and reach the test framework.
QString IidRaised(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Goes through SetValueStr, so a text with fewer than four parts leaves the remaining bytes as a
// new TIPAdress has them.
TIPAdress Ip(const QString& Text)
{
    TIPAdress a;
    a.SetValueStr(Text);
    return a;
}

// Sends the press straight to the inner line edit, so the handler has run by the time this returns
// and the widget needs no keyboard focus. sendEvent does not take ownership, which is why the
// event can live on the stack. No key release follows.
void IidKey(TEdit* Edit, int Code)
{
    QKeyEvent press(QEvent::KeyPress, Code, Qt::NoModifier);
    QApplication::sendEvent(Edit->LineEdit(), &press);
}

// Copies the entries in display order, so a single comparison checks content, order and count
// together.
QStringList IidEntries(TListBox* List)
{
    QStringList out;
    for (int i = 0; i < List->Count(); ++i)
        out << List->Items()->Strings(i);
    return out;
}

} // namespace

// --- the address value ---

TEST(KV610IPAdress, TextWordsBytesAndIndexes)
{
    const TIPAdress a = Ip("192.168.0.1");
    EXPECT_EQ(a.GetFormatedStr(), "192.168.000.001");
    EXPECT_EQ(a.GetValueStr(), "192.168.0.1");
    // The words are big-endian pairs of the address bytes: 192 and 168 are 0xC0 and 0xA8, giving
    // 0xC0A8, and 0.1 gives 0x0001.
    EXPECT_EQ(a.GetValueWordAr(), (QList<std::uint16_t>{0xC0A8, 0x0001}));

    // Each case starts from its own address because SetValueStr overwrites only the parts the text
    // contains.
    struct TCase
    {
        const char* Start;
        const char* Text;
        const char* Result;
    };
    // Three parts leave the fourth byte at its old 9. Leading zeros are read as decimal padding. A
    // part above 255 is not rejected but keeps its low byte, 300 - 256 = 44. A fifth part is
    // ignored.
    for (const TCase& c : {TCase{"9.9.9.9", "10.1.2", "10.1.2.9"}, TCase{"0.0.0.0", "192.168.000.001", "192.168.0.1"},
                           TCase{"0.0.0.0", "300.1.1.1", "44.1.1.1"}, TCase{"0.0.0.0", "1.2.3.4.5", "1.2.3.4"}}) {
        TIPAdress v = Ip(c.Start);
        v.SetValueStr(c.Text);
        EXPECT_EQ(v.GetValueStr(), c.Result) << c.Text;
    }
    TIPAdress v = a;
    // A part that is not a number raises, as does reading index 4, since the valid indexes are 0
    // to 3.
    EXPECT_EQ(IidRaised([&] { v.SetValueStr("a.1.1.1"); }), "'a' is not a valid integer value");
    EXPECT_EQ(IidRaised([&] { (void)v.GetValue(4); }), "Error IP value index");
    // Writing is more lenient than reading: an index of 4, a three-byte array and a one-word array
    // are all dropped without an exception, and the address stays exactly as it was.
    v = a;
    v.SetValue(4, 9);
    v.SetValueByteAr(QByteArray(3, 7));
    v.SetValueWordAr({1});
    EXPECT_EQ(v, a);
    TIPAdress w;
    w.SetNet(0xC0A8);
    w.SetHost(0x0001);
    EXPECT_EQ(w, a);
    w.ResetValue();
    EXPECT_EQ(w.GetValueStr(), "0.0.0.0");
    w.Assigned(a);
    EXPECT_EQ(w.GetValueByteAr(), QByteArray::fromHex("C0A80001"));
}

// --- the stored settings ---

TEST_F(KV610IidPages, SettingsComeWithTheirDefaultsAndGoBackToTheFormsDatabase)
{
    Start(false);
    TEthernetSettings s;
    s.SubNetName = "W1";
    // Nothing has been saved by this test yet, so the values that arrive are the built-in
    // defaults.
    s.RestorValues(DB_KV610Forms);
    EXPECT_EQ(s.IEDName, "TEMPLATE");
    EXPECT_EQ(s.IPAdress.GetValueStr(), "192.168.0.254");
    EXPECT_EQ(s.SubNet.GetValueStr(), "255.255.255.0");
    EXPECT_EQ(s.Gateway.GetValueStr(), "192.168.0.1");

    s.IEDName = "IED1";
    s.IPAdress.SetValueStr("10.0.0.7");
    s.SaveValues(DB_KV610Forms);
    EXPECT_EQ(DB_KV610Forms->GetStorageStrValue("TEthernetSettings\\IPAdress"), "10.0.0.7");
    EXPECT_EQ(DB_KV610Forms->GetStorageStrValue("TEthernetSettings\\SubNet"), "255.255.255.0");
    // The subnet name takes no part in storage: its key reads back empty after the save, while the
    // addresses are there as unpadded text.
    EXPECT_EQ(DB_KV610Forms->GetStorageStrValue("TEthernetSettings\\SubNetName"), "");
    TEthernetSettings back;
    back.RestorValues(DB_KV610Forms);
    EXPECT_EQ(back.IEDName, "IED1");
    EXPECT_EQ(back.IPAdress, s.IPAdress);

    back.ResetValue();
    back.SubNetName = "W1";
    back.ResetValue();
    EXPECT_EQ(back.IEDName, "TEMPLATE");
    EXPECT_EQ(back.SubNetName, "W1");
    EXPECT_EQ(back.Gateway.GetValueStr(), "0.0.0.0");
    // Both calls accept a null database and return without raising.
    back.SaveValues(nullptr);
    back.RestorValues(nullptr);
    EXPECT_EQ(back.IEDName, "TEMPLATE");
}

// --- the Ethernet frame ---

TEST_F(KV610IidPages, TheEthernetFrameShowsTakesOverAndClears)
{
    Start(false);
    TfrmEthernetSettings f;
    EXPECT_EQ(f.Width(), 356);
    EXPECT_EQ(f.Height(), 211);
    EXPECT_EQ(f.lblIEDName->Caption(), "IED имя:");
    EXPECT_EQ(f.lblSubNetworkName->Caption(), "Имя подсети:");
    EXPECT_FALSE(f.pnlSubNetworkName->Visible());
    EXPECT_EQ(f.grpEthernet->Caption(), "Ethernet:");
    EXPECT_EQ(f.lblIP->Caption(), "IP адрес:");
    EXPECT_EQ(f.lblSubNet->Caption(), "Маска:");
    EXPECT_EQ(f.lblGateway->Caption(), "Шлюз:");
    EXPECT_EQ(f.btnGetEthernetSettings1->Caption(), "Настройки Eth1");
    EXPECT_EQ(f.btnGetEthernetSettings1->Hint(), "Получить настройки порта Eth1");
    EXPECT_EQ(f.btnGetEthernetSettings2->Caption(), "Настройки Eth2");
    // With no settings bound the mask shows three blanks for each part, which is different from an
    // address of zeros.
    EXPECT_EQ(f.edtIP->Text(), "   .   .   .   ");

    TEthernetSettings s;
    s.RestorValues(DB_KV610Forms);
    // The name is emptied in the object to show that the editor falls back to TEMPLATE instead of
    // appearing blank.
    s.IEDName.clear();
    f.SetEthernetSettings(&s);
    EXPECT_EQ(f.edtIEDName->Text(), "TEMPLATE");
    EXPECT_EQ(f.edtSubNetworkName->Text(), "None");
    // The editors pad each part to three digits to fit the mask, while GetValueStr gives the
    // unpadded form.
    EXPECT_EQ(f.edtIP->Text(), "192.168.000.254");
    EXPECT_EQ(f.edtSubNet->Text(), "255.255.255.000");
    EXPECT_EQ(f.edtGateway->Text(), "192.168.000.001");

    // Every editor change goes into the bound object; a half-typed address does not raise.
    f.edtIP->SetText("10.001.002.003");
    EXPECT_EQ(s.IPAdress.GetValueStr(), "10.1.2.3");
    f.edtGateway->LineEdit()->setText("1.2");
    EXPECT_EQ(s.Gateway.GetValueStr(), "1.2.0.0");
    // An emptied name editor stores TEMPLATE, so the bound object never takes an empty IED name
    // from here.
    f.edtIEDName->SetText("");
    EXPECT_EQ(s.IEDName, "TEMPLATE");
    f.edtSubNetworkName->SetText("W1");
    EXPECT_EQ(s.SubNetName, "W1");

    // Passing null blanks the editors, and the addresses return to the empty mask.
    f.ToMuzzle(nullptr);
    EXPECT_EQ(f.edtIEDName->Text(), "");
    EXPECT_EQ(f.edtSubNetworkName->Text(), "");
    EXPECT_EQ(f.edtGateway->Text(), "   .   .   .   ");
}

TEST_F(KV610IidPages, AnEmulatedBoardPortFillsTheAddresses)
{
    Start(false);
    // Declared ahead of the frame so that it is destroyed after it: the frame keeps a pointer to
    // the settings and writes into them on every editor change.
    TEthernetSettings s;
    TfrmEthernetSettings f;
    f.SetInfo(fInfo.get());
    f.SetEthernetSettings(&s);
    f.btnGetEthernetSettings1->Click();
    // The click only starts the read. The answer arrives through the event loop, so the test pumps
    // events until the address appears or 5 seconds pass, and prints the editor text on failure.
    ASSERT_TRUE(ProcessEventsUntil([&] { return f.edtIP->Text() == "192.168.000.010"; }, 5000))
        << f.edtIP->Text().toStdString();
    EXPECT_EQ(f.DBLetter->Regs()->Count(), 26);
    EXPECT_EQ(f.edtSubNet->Text(), "255.255.255.000");
    EXPECT_EQ(f.edtGateway->Text(), "192.168.000.001");
    // The values read from the port reach the bound object as well as the editors.
    EXPECT_EQ(s.IPAdress.GetValueStr(), "192.168.0.10");
}

TEST_F(KV610IidPages, ABoardPortOverALineIsOneRequestAndAnExceptionKeepsTheEditors)
{
    Start(true);
    TScopedRecordingMessageBoxes boxes;
    TEthernetSettings s;
    s.RestorValues(DB_KV610Forms);
    TfrmEthernetSettings f;
    f.SetInfo(fInfo.get());
    f.SetEthernetSettings(&s);
    f.btnGetEthernetSettings1->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return f.edtIP->Text() == "192.168.000.011"; }, 5000))
        << Frames().join('\n').toStdString();
    // Comparing the whole list proves that one click produces exactly one request, so the address,
    // mask and gateway come from a single answer. The leading 05 is the slave address, and the
    // last two bytes are the Modbus RTU checksum.
    EXPECT_EQ(Frames(), QStringList{"05 43 53 00 00 20 55 1D"});

    f.btnGetEthernetSettings2->Click();
    // Here the end of the exchange is awaited, not a particular text, before the last frame is
    // examined.
    ASSERT_TRUE(Idle());
    // The request for the second port differs from the first only in its fifth byte, 20 in place
    // of 00, and in the checksum that follows from it.
    EXPECT_EQ(Frames().last(), "05 43 53 00 20 20 4C DD");
    // An answer full of zeros is still a valid answer and is shown as such, replacing the address
    // of the first port.
    EXPECT_EQ(f.edtIP->Text(), "000.000.000.000");

    // The same read answered with an exception leaves what the editors show.
    f.edtIP->SetText("192.168.000.011");
    // The slave is replaced while the connection is closed. The new one runs on a copy of the
    // model database in its own directory, keeps address 5, and has its own pty, so the connection
    // must be given the new MasterPath before it is opened again.
    fLine.Stop();
    fRtu.Close();
    QTemporaryDir other;
    const QString copy = other.filePath("KV610Test.db");
    ASSERT_TRUE(QFile::copy(Model(), copy));
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, other.path());
    options.SlaveAddress = 5;
    ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
    fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 1, 300});
    fRtu.Open();
    f.btnGetEthernetSettings1->Click();
    // Success would leave no visible change to wait for, so the test waits for the line to fall
    // idle and then checks that neither the editor nor the bound address was touched.
    ASSERT_TRUE(Idle());
    EXPECT_EQ(f.edtIP->Text(), "192.168.000.011");
    EXPECT_EQ(s.IPAdress.GetValueStr(), "192.168.0.11");
}

// --- data sets ---

TEST(KV610DataSets, AutomaticNamesCountOnAndSkipNamesInUse)
{
    TICDDataSetList list;
    EXPECT_EQ(list.AddDataSet()->DataSetName(), "DataSet0");
    TICDDataSet* second = list.AddDataSet();
    EXPECT_EQ(second->DataSetName(), "DataSet1");
    EXPECT_EQ(second->Name(), "I1");
    // Deleting DataSet1 does not free its number: the next one added is DataSet2.
    list.Delete(1);
    EXPECT_EQ(list.AddDataSet()->DataSetName(), "DataSet2");
    // A rename to the next automatic name: the next one added goes past it.
    list.Item(1)->SetDataSetName("DataSet3");
    EXPECT_EQ(list.AddDataSet()->DataSetName(), "DataSet4");
    // The internal name follows the same number as the automatic one, so DataSet4 is I4 even
    // though it sits at index 2.
    EXPECT_EQ(list.Item(2)->Name(), "I4");

    // Setting the length appends new sets or removes them from the end. Going from 3 to 5 and then
    // to 1 leaves the first set, DataSet0, in place.
    list.SetdsListLength(5);
    EXPECT_EQ(list.Size(), 5);
    list.SetdsListLength(1);
    ASSERT_EQ(list.Size(), 1);
    EXPECT_EQ(list.Item(0)->DataSetName(), "DataSet0");
    list.SetdsListLength(0);
    EXPECT_EQ(list.Size(), 0);
}

TEST(KV610DataSets, RenameRules)
{
    struct TCase
    {
        QString Text, Prefix;
        int Index;
        QString Name;
    };
    // An empty text becomes the prefix plus the index, any other text is kept, and 40 characters
    // are cut to 32. The prefix is what lets data sets and GOOSE blocks share the rule.
    for (const TCase& c : {TCase{"", "ds", 0, "ds0"}, TCase{"", "gse", 2, "gse2"}, TCase{"A", "ds", 1, "A"},
                           TCase{QString(40, u'x'), "ds", 0, QString(32, u'x')}})
        EXPECT_EQ(TIECListRename::NameFromText(c.Text, c.Prefix, c.Index), c.Name) << c.Text.toStdString();
}

TEST_F(KV610IidPages, TheDataSetPageAddsRenamesDescribesAndKeepsItsSelection)
{
    Start(false);
    TICDDataSetList list;
    TfrmICDDataSet page;
    page.show();
    page.SetICDDataSetList(&list);
    EXPECT_EQ(page.grpDataSetList->Caption(), "Список DataSet");
    EXPECT_EQ(page.grpItems->Caption(), "Элементы DataSet");
    EXPECT_FALSE(page.btnAddDataSet->Glyph().isNull());
    EXPECT_EQ(page.lbDataSet->ItemIndex(), -1);
    page.btnAddDataSet->Click();
    page.btnAddDataSet->Click();
    page.btnAddDataSet->Click();
    EXPECT_EQ(IidEntries(page.lbDataSet), (QStringList{"DataSet0", "DataSet1", "DataSet2"}));
    // Adding does not move an existing selection: after three additions the first entry is still
    // the selected one.
    EXPECT_EQ(page.lbDataSet->ItemIndex(), 0);

    // Rename in place: Enter with nothing, a long text, Escape, leaving with text.
    page.Rename->Begin(0);
    EXPECT_TRUE(page.edtRename->Visible());
    EXPECT_EQ(page.edtRename->Text(), "DataSet0");
    // Confirming an empty text does not keep the old name. The entry gets the prefix and its
    // index, here ds0.
    page.edtRename->SetText("");
    IidKey(page.edtRename, Qt::Key_Return);
    EXPECT_FALSE(page.edtRename->Visible());
    EXPECT_EQ(list.Item(0)->DataSetName(), "ds0");
    page.Rename->Begin(1);
    page.edtRename->SetText(QString(40, u'n'));
    // Qt reports the main key as Key_Return and the keypad key as Key_Enter. Both must confirm, so
    // each is used once.
    IidKey(page.edtRename, Qt::Key_Enter);
    EXPECT_EQ(list.Item(1)->DataSetName(), QString(32, u'n'));
    EXPECT_EQ(page.lbDataSet->ItemIndex(), 1);
    page.Rename->Begin(2);
    page.edtRename->SetText("kept");
    // Escape drops the typed text, and the set keeps DataSet2.
    IidKey(page.edtRename, Qt::Key_Escape);
    EXPECT_EQ(list.Item(2)->DataSetName(), "DataSet2");
    page.Rename->Begin(2);
    page.edtRename->SetText("Left");
    // The focus event is sent by hand, so the result does not depend on the window system
    // activating the window. Leaving the editor confirms the text just as Enter does.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(page.edtRename->LineEdit(), &out);
    EXPECT_EQ(list.Item(2)->DataSetName(), "Left");

    // The description is taken when its field is left.
    page.lbDataSet->SetItemIndex(1);
    page.LoadDataSet(1);
    page.edtDesc->SetText("Входы");
    // Calls the exit handler directly. Until it runs, the typed text is only in the editor.
    page.DescExit();
    EXPECT_EQ(list.Item(1)->Desc(), "Входы");
    page.lbDataSet->SetItemIndex(0);
    page.LoadDataSet(0);
    // The first set never received a description, so loading it must clear what the second one
    // left in the editor.
    EXPECT_EQ(page.edtDesc->Text(), "");

    // Removing the last entry moves the selection to the new last one.
    page.lbDataSet->SetItemIndex(2);
    page.btnDelDataSet->Click();
    EXPECT_EQ(page.lbDataSet->ItemIndex(), 1);
    // Deletion also reloads the page for the newly selected entry, otherwise the editor would
    // still show the description of the removed one.
    EXPECT_EQ(page.edtDesc->Text(), "Входы");
    EXPECT_EQ(list.Size(), 2);
}

TEST_F(KV610IidPages, TheItemDialogOffersEveryChannelAndAddsCheckedItemsOnce)
{
    Start(false);
    TfrmDataSetItemSelect d;
    EXPECT_EQ(d.Caption(), "Выбор элементов DataSet");
    EXPECT_EQ(d.ClientWidth(), 315);
    EXPECT_EQ(d.ClientHeight(), 321);
    d.Fill(fInfo->MaxDICount(), fInfo->MaxKLCount());
    ASSERT_EQ(d.tvDI->Items()->TopCount(), 44);
    // Numbers in the texts start at 1 while tree indexes start at 0, so index 43 is DI44.
    EXPECT_EQ(d.tvDI->Items()->TopItem(43)->Text(), "DI44");
    ASSERT_EQ(d.tvKL->Items()->TopCount(), 40);
    TTreeNode* kl1 = d.tvKL->Items()->TopItem(0);
    EXPECT_EQ(kl1->Text(), "KL01");
    ASSERT_EQ(kl1->Count(), 3);
    EXPECT_EQ(kl1->Item(0)->Text(), "stVal");
    EXPECT_EQ(kl1->Item(2)->Text(), "t");

    struct TCase
    {
        std::vector<std::pair<const char*, int>> Checked; // node text, child index (-1 the node)
        QStringList Items;
    };
    // A checked channel covers its own checked children, so DI02 appears once and DI02.q is not
    // added. KL items come before DI items whatever the order of checking. A child checked alone
    // gives the channel name, a dot and the child text, as in KL03.q.
    for (const TCase& c : {TCase{{{"DI02", -1}, {"DI02", 1}}, {"DI02"}},
                           TCase{{{"DI01", -1}, {"KL01", -1}}, {"KL01", "DI01"}},
                           TCase{{{"KL03", 1}}, {"KL03.q"}}}) {
        TfrmDataSetItemSelect f;
        f.Fill(44, 40);
        for (const auto& [text, child] : c.Checked) {
            TJvCheckTreeView* tree = QString::fromLatin1(text).startsWith("DI") ? f.tvDI : f.tvKL;
            // Turns the text into a tree index: DI02 gives 02, then 2, then index 1.
            TTreeNode* node = tree->Items()->TopItem(QString::fromLatin1(text).mid(2).toInt() - 1);
            tree->SetChecked(child < 0 ? node : node->Item(child), true);
        }
        EXPECT_FALSE(f.tvDI->Checked(f.tvDI->Items()->TopItem(1)->Item(0))); // no cascading
        EXPECT_EQ(f.CheckedItems(), c.Items);
    }

    // Through the page: no dialog without a collector; with one, checked items are added once.
    TICDDataSetList list;
    list.AddDataSet();
    TfrmICDDataSet page;
    page.SetInfo(fInfo.get());
    page.SetICDDataSetList(&list);
    int shown = 0;
    // Armed before the click as a detector: if a dialog did open, it would be counted and
    // cancelled instead of blocking the test.
    WhenModal<TfrmDataSetItemSelect>([&](TfrmDataSetItemSelect* W) { ++shown; W->btnCancel->Click(); }, 20);
    page.btnAddItem->Click();
    // The condition is never true, so this pumps events for the full 300 ms and gives an unwanted
    // dialog time to show itself.
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(shown, 0);
    TIECIOAppointment collector;
    page.SetIOAppointment(&collector);
    for (int run = 0; run < 2; ++run) {
        // The handler must be in place before the click, because the modal dialog runs inside it.
        // Index 22 is DI23, and child 1 of KL01 is q.
        WhenModal<TfrmDataSetItemSelect>([&](TfrmDataSetItemSelect* W) {
            ++shown;
            W->tvDI->SetChecked(W->tvDI->Items()->TopItem(22), true);
            W->tvKL->SetChecked(W->tvKL->Items()->TopItem(0)->Item(1), true);
            W->btnOk->Click();
        });
        page.btnAddItem->Click();
    }
    // Confirms that the dialog really opened in both runs, so the unchanged item list below comes
    // from skipping duplicates and not from a missing second dialog.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(list.Item(0)->dsItems, (QStringList{"KL01.q", "DI23"}));
    EXPECT_EQ(IidEntries(page.lbItems), (QStringList{"KL01.q", "DI23"}));

    // Dragging the first item below the last exchanges the two; the drop writes the list order.
    list.Item(0)->dsItems << "DI05";
    // The item was added to the list behind the page's back, so the list box has to be refreshed
    // before it can be dragged.
    page.RefreshPage();
    page.lbItems->SetItemIndex(0);
    // 99 lies past the end and is taken as the last position. Entries 0 and 2 trade places and
    // DI23 stays in the middle; moving the first entry to the end would have given DI23, DI05,
    // KL01.q.
    page.DragItemOver(99);
    page.ItemsDropped();
    EXPECT_EQ(list.Item(0)->dsItems, (QStringList{"DI05", "DI23", "KL01.q"}));
    page.lbItems->SetItemIndex(1);
    page.btnDelItem->Click();
    EXPECT_EQ(list.Item(0)->dsItems, (QStringList{"DI05", "KL01.q"}));
}

// --- GOOSE control blocks ---

TEST(KV610GseBlocks, ANewBlockAndItsNames)
{
    TICDGSEList list;
    TICDGSE* g = list.AddGSE();
    // Block numbering starts at 1, unlike data sets, which start at 0.
    EXPECT_EQ(g->gseName, "gse1");
    const TICDGSEConnection* c = g->GSEConnection;
    EXPECT_EQ(c->MacAddresToStr("-"), "01-0C-CD-01-00-00");
    EXPECT_EQ(c->APPID, 0x3000);
    EXPECT_EQ(c->VLAN_ID, 1);
    EXPECT_EQ(c->VLAN_PRIORITY, 0);
    EXPECT_EQ(c->MinTime, 4);
    EXPECT_EQ(c->MaxTime, 10000);
    // The second block was created as gse2 and is renamed to gse3, the name due next. The third
    // therefore has to skip to gse4.
    list.AddGSE()->gseName = "gse3";
    EXPECT_EQ(list.AddGSE()->gseName, "gse4");
    // An index outside the list is ignored, and all three blocks remain.
    list.Delete(7);
    EXPECT_EQ(list.Size(), 3);
}

TEST_F(KV610IidPages, TheGsePageShowsABlockProposesItsIdentifierAndTakesItsFields)
{
    Start(false);
    TEthernetSettings eth;
    eth.IEDName = "IED1";
    TICDDataSetList sets;
    sets.AddDataSet();
    TICDGSEList blocks;
    Tfrm_IID_GSE page;
    page.show();
    page.SetEthernetSettings(&eth);
    page.SetICDDataSetList(&sets);
    page.SetICDGSEList(&blocks);
    page.btnDel->Click(); // nothing selected
    EXPECT_EQ(blocks.Size(), 0);
    page.btnAdd->Click();
    ASSERT_EQ(IidEntries(page.lbGSE), QStringList{"gse1"});
    // The label holds the first five bytes of the MAC address as fixed text, and only the sixth
    // can be edited, in a field placed to the right of the label.
    EXPECT_EQ(page.lblMac->Caption(), "01-0C-CD-01-00-");
    EXPECT_EQ(page.edtMac6->Text(), "00");
    EXPECT_GT(page.edtMac6->Left(), page.lblMac->Left());
    EXPECT_EQ(page.edtAPPID->Text(), "3000");
    EXPECT_EQ(page.edtVLAN_ID->Text(), "001");
    EXPECT_EQ(page.seVLAN_PRIORITY->Value(), 0);
    EXPECT_EQ(page.seMinTime->Value(), 4);
    EXPECT_EQ(page.seMaxTime->Value(), 10000);

    TICDGSE* g = blocks.Item(0);
    page.cbDataSet->SetItemIndex(0);
    // The proposal joins the IED name, the block name, the data set name and a number: IED1, gse1,
    // DataSet0 and 1. It goes into both the editor and the block.
    EXPECT_EQ(page.edtAppId->Text(), "IED1gse1DataSet01");
    EXPECT_EQ(g->appId, "IED1gse1DataSet01");
    EXPECT_EQ(g->DataSetName, "DataSet0");
    EXPECT_EQ(g->DataSet, sets.Item(0));
    // Typed text naming no data set is kept; the next proposal ends in 2.
    page.edtAppId->SetText("");
    page.cbDataSet->SetText("Nowhere");
    EXPECT_EQ(page.edtAppId->Text(), "IED1gse1Nowhere2");
    EXPECT_EQ(g->DataSetName, "Nowhere");
    // Only the name follows the typed text. The pointer stays on the set chosen last, so
    // DataSetName and DataSet can refer to different things.
    EXPECT_EQ(g->DataSet, sets.Item(0));
    // Selecting the set again replaces Nowhere with a real name before the next check.
    page.cbDataSet->SetItemIndex(0);
    sets.Item(0)->SetDataSetName("Renamed");
    page.ToMuzzle();
    // The block holds the data set name as its own text, so renaming the set and refreshing the
    // page leave DataSet0 in the block.
    EXPECT_EQ(g->DataSetName, "DataSet0");

    // Each field writes to the block on change, with no confirming step. The MAC byte and APPID
    // are read as hexadecimal, so 3001 is stored as 0x3001.
    page.edtMac6->SetText("1F");
    page.edtAPPID->SetText("3001");
    page.edtVLAN_ID->SetText("001");
    page.seVLAN_PRIORITY->SetValue(4);
    EXPECT_EQ(g->GSEConnection->MacAddresToStr("-"), "01-0C-CD-01-00-1F");
    EXPECT_EQ(g->GSEConnection->APPID, 0x3001);
    EXPECT_EQ(g->GSEConnection->VLAN_ID, 1);
    EXPECT_EQ(g->GSEConnection->VLAN_PRIORITY, 4);

    // A rename to the next automatic name: the next block added goes past it.
    page.Rename->Begin(0);
    page.edtRename->SetText("gse2");
    IidKey(page.edtRename, Qt::Key_Return);
    EXPECT_EQ(g->gseName, "gse2");
    page.btnAdd->Click();
    EXPECT_EQ(IidEntries(page.lbGSE), (QStringList{"gse2", "gse3"}));
    page.Rename->Begin(0);
    page.edtRename->SetText("");
    IidKey(page.edtRename, Qt::Key_Return);
    // The empty-name rule again, this time with the gse prefix and index 0.
    EXPECT_EQ(g->gseName, "gse0");
    page.lbGSE->SetItemIndex(1);
    page.btnDel->Click();
    EXPECT_EQ(blocks.Size(), 1);
}

// --- the three pages in a device window's dialog ---

namespace {

// Adds a builder for the dialog and a common scenario to the fixture, so the emulated relay and
// the one on a line go through identical steps.
class KV610IidPagesInAWindow : public KV610IidPages
{
protected:
    // The dialog the settings window will be: the three frames on the window's device.
    struct TPages
    {
        // Plain pointers that the tests must not delete: everything is created with the dialog as
        // owner, and the dialog with the window. They are usable only while that window exists.
        TForm* Dialog;
        TfrmEthernetSettings* Ethernet;
        TfrmICDDataSet* DataSets;
        Tfrm_IID_GSE* Gse;
        TEthernetSettings* Settings;
        TICDDataSetList* Sets;
        TICDGSEList* Blocks;
    };
    TPages Pages(TfrmKV610Test_Main& W)
    {
        TPages p;
        p.Dialog = new TForm(&W);
        p.Dialog->SetClientWidth(720);
        p.Dialog->SetClientHeight(520);
        // The pages work together only through these shared objects: Ethernet and Gse use the same
        // Settings, DataSets and Gse the same Sets. Giving a page its own copy would cut that
        // link.
        p.Settings = new TEthernetSettings(p.Dialog);
        p.Sets = new TICDDataSetList(p.Dialog);
        p.Blocks = new TICDGSEList(p.Dialog);
        auto* collector = new TIECIOAppointment(p.Dialog);
        // The collector gets the device information before the data set page receives it.
        collector->Init(fInfo.get());
        p.Ethernet = new TfrmEthernetSettings(p.Dialog);
        p.Ethernet->SetParent(p.Dialog);
        p.Ethernet->SetAlign(alTop);
        p.Ethernet->SetInfo(fInfo.get());
        p.Ethernet->SetEthernetSettings(p.Settings);
        p.DataSets = new TfrmICDDataSet(p.Dialog);
        p.DataSets->SetParent(p.Dialog);
        p.DataSets->SetAlign(alLeft);
        p.DataSets->SetWidth(360);
        p.DataSets->SetInfo(fInfo.get());
        p.DataSets->SetIOAppointment(collector);
        p.DataSets->SetICDDataSetList(p.Sets);
        p.Gse = new Tfrm_IID_GSE(p.Dialog);
        p.Gse->SetParent(p.Dialog);
        // Takes the space the other two leave, so it has to go with alTop and alLeft above: 720 -
        // 360 leaves a width of 360.
        p.Gse->SetAlign(alClient);
        p.Gse->SetEthernetSettings(p.Settings);
        p.Gse->SetICDDataSetList(p.Sets);
        p.Gse->SetICDGSEList(p.Blocks);
        p.Dialog->show();
        return p;
    }
    // Expects empty lists, since it checks the set and the block at index 0. It adds a set with
    // two items, creates a block that uses it, then saves a picture of the dialog under the given
    // name.
    void FillAndGrab(const TPages& P, const QString& Artefact)
    {
        P.DataSets->btnAddDataSet->Click();
        WhenModal<TfrmDataSetItemSelect>([](TfrmDataSetItemSelect* W) {
            W->tvDI->SetChecked(W->tvDI->Items()->TopItem(22), true);
            W->tvKL->SetChecked(W->tvKL->Items()->TopItem(0)->Item(1), true);
            W->btnOk->Click();
        });
        P.DataSets->btnAddItem->Click();
        EXPECT_EQ(P.Sets->Item(0)->dsItems, (QStringList{"KL01.q", "DI23"}));
        P.Gse->btnAdd->Click();
        // The set was added on the other page after both were bound, and it can be chosen here
        // without binding the list again.
        P.Gse->cbDataSet->SetItemIndex(0);
        EXPECT_EQ(P.Blocks->Item(0)->DataSetName, "DataSet0");
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        // QImage::save does not create directories, so the folder must exist first.
        QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
        const QImage grab = P.Dialog->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/") + Artefact));
    }
};

} // namespace

TEST_F(KV610IidPagesInAWindow, TheEmulatedRelaysPagesTakeItsBoardPortDataSetsAndBlocks)
{
    Start(false);
    TScopedRecordingMessageBoxes boxes;
    TPages p = Pages(OpenWindow());
    p.Ethernet->btnGetEthernetSettings1->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return p.Ethernet->edtIP->Text() == "192.168.000.010"; }, 5000));
    FillAndGrab(p, QStringLiteral("kv610-iid-pages-emul.png"));
    // The complete run on the emulated relay, from port read to picture, must not ask for a single
    // message box.
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(KV610IidPagesInAWindow, ARelayOnALineGivesItsPortAndTheSettingsAreStoredForTheNextTime)
{
    Start(true);
    TScopedRecordingMessageBoxes boxes;
    TPages p = Pages(OpenWindow());
    // Opening the window may already have put requests on the line, so only frames from this point
    // on are searched, and the port request merely has to be among them.
    const qsizetype before = Frames().size();
    p.Ethernet->btnGetEthernetSettings1->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return p.Ethernet->edtIP->Text() == "192.168.000.011"; }, 5000))
        << Frames().join('\n').toStdString();
    EXPECT_TRUE(Frames().mid(before).contains("05 43 53 00 00 20 55 1D"));
    // Typed after the read, so the save covers a value from the editor and an address from the
    // relay at once.
    p.Ethernet->edtIEDName->SetText("IED1");
    // Nothing is stored by editing alone; this explicit save is what lets the new object below
    // read the same name and address.
    p.Settings->SaveValues(DB_KV610Forms);
    TEthernetSettings fresh;
    fresh.RestorValues(DB_KV610Forms);
    EXPECT_EQ(fresh.IEDName, "IED1");
    EXPECT_EQ(fresh.IPAdress.GetValueStr(), "192.168.0.11");
    FillAndGrab(p, QStringLiteral("kv610-iid-pages-pty.png"));
}
