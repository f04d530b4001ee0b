// The SCD import window on the emulated test relay (22 discrete inputs): which IEDs it offers, its
// pages, the copy keys, the stored placement, and the receive page's assignment of received signals.

#include "KV610Model.h"
#include "ScdWindow.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/IEC/uIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserSendGOOSE.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserSendMMS.h"
#include "KV610/KV610Forms/IEC/ufrmBinFileToDev.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "ListView.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TestImages.h"
#include "TestWait.h"
#include "ValEdit.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs the SCD import window against an emulated relay whose settings live in a model store, and
// checks what the user sees, what is stored and what is refused. The fixture starts the model,
// reads the relay's description into fInfo, and hands it to each parser as Info before a file is
// parsed. Station writes an altered copy of a test file. Import parses it and runs the test's
// checks inside the modal window, so they execute while ParseSCDFile is still on the stack.
// Message boxes are recorded instead of answered by hand, and the record grows until a test clears
// it.
const QString cStationPath = QStringLiteral(VORNA_TEST_DATA_DIR "/scd/station.scd");
// The two type files serve the last test only. Neither is used as it stands: Station first inserts
// the identification that makes its IED match the relay.
const QString cTypeCycle = QStringLiteral(VORNA_TEST_DATA_DIR "/scd/scd-type-cycle.scd");
const QString cTypeDag = QStringLiteral(VORNA_TEST_DATA_DIR "/scd/scd-type-dag.scd");

// Each test gets a new fixture, so the model, the temporary folder, the file counter and the
// recorded boxes start fresh. Nothing carries over between tests, but within one test two imports
// share the same store.
class KV610ScdImportWindow : public KV610Model
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be checked here before the store is touched.
        if (HasFatalFailure()) return;
        // A type code with 22 discrete inputs: DI23 … DI44 are virtual.
        Run(Model(), "UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'");
        // The model starts after the UPDATE above, so it runs with the changed type code from the
        // beginning.
        StartModel();
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        // The cast is unchecked: the descriptor must create a TKV610_RootInfo. The object is owned
        // by fInfo from here on, while the map stays with fMap.
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
        bool read = false;
        // The handler is set before the request goes out, so the answer cannot arrive unnoticed.
        // The answer comes through the event loop, which is why the wait below pumps events for up
        // to 5000 ms.
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        ASSERT_TRUE(ProcessEventsUntil([&] { return read; }, 5000));
        // The receive test counts on this number: 22 inputs starting at DI23 end at DI44, since 23
        // + 22 - 1 = 44.
        ASSERT_EQ(fInfo->DICount(), 22);
    }
    void TearDown() override
    {
        // The info object was created with a plain pointer to the map, so it goes before the base
        // class takes the model down.
        fInfo.reset();
        KV610Model::TearDown();
    }

    // The station text with each pair's first text replaced by the second.
    QString Station(const std::vector<std::pair<QString, QString>>& Changes = {}, const QString& Source = cStationPath)
    {
        QFile f(Source);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        // Pairs apply in order on the same text, so a later pair also sees what an earlier one
        // inserted. Each pair replaces every occurrence, so a text meant for one place must be
        // long enough to be unique.
        for (const auto& [from, to] : Changes) {
            // Without this check a text that no longer occurs in the source would leave the file
            // unchanged, and the test would go on with the plain station.
            EXPECT_TRUE(text.contains(from)) << from.toStdString();
            text.replace(from, to);
        }
        // The counter gives s1.scd, s2.scd and so on, so a second call in the same test does not
        // overwrite the first file.
        const QString path = fDir.filePath(QStringLiteral("s%1.scd").arg(++fFiles));
        // The destructor flushes and closes the file when the function returns, before the caller
        // can open the path.
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        return path;
    }

    // Imports the file and runs Action on the import window, which is closed afterwards.
    void Import(TIECSCDParser& Parser, const QString& Path, const std::function<void(TfrmSCDParser&)>& Action)
    {
        Parser.Info = fInfo.get();
        // Stays false when no window opens. The checks in Action would then be skipped silently,
        // so the flag is tested after the parse.
        bool ran = false;
        // Registered before the parse because ParseSCDFile does not return while the window is
        // open.
        WhenModal<TfrmSCDParser>([&](TfrmSCDParser* W) {
            ran = true;
            Action(*W);
            // An ASSERT that fails in Action returns from Action only, so this line still closes
            // the window and the parse can end. The visibility check leaves alone a window that
            // Action has already closed.
            if (W->isVisible()) W->btnCancel->Click();
        });
        Parser.ParseSCDFile(Path);
        EXPECT_TRUE(ran);
        // The window is a child of the parser while it exists, so an empty search shows that it
        // was destroyed and not just hidden.
        EXPECT_TRUE(Parser.findChildren<TfrmSCDParser*>().isEmpty());
    }

    // Joins the list's raw strings, each of the form name=value, so one comparison covers names,
    // values and order: "LDevice=LD0|appID=...".
    static QString Rows(const TValueListEditor& List)
    {
        QStringList out;
        for (int i = 0; i < List.Strings()->Count(); ++i)
            out << List.Strings()->Strings(i);
        return out.join('|');
    }

    // Calls the control's key handler directly with the letter C, so the result does not depend on
    // focus or on which page is visible. The control must have a handler set.
    static void Press(TWinControl* Control, TShiftState Shift)
    {
        TKeyCode key = 'C';
        Control->OnKeyDown()(Control, key, Shift);
    }

    std::unique_ptr<TKV610_RootInfo> fInfo;
    // The folder and all files written by Station are removed with the fixture.
    QTemporaryDir fDir;
    int fFiles = 0;
    TScopedRecordingMessageBoxes fBoxes;
};

} // namespace

// The window offers the relay's IED and shows what it sends; the MMS tab is hidden, the copy keys
// and the path's "Копировать" copy, and the placement and the page are kept in the model's store.
TEST_F(KV610ScdImportWindow, TheWindowOffersTheRelaysIedAndKeepsItsPlacement)
{
    TIECSCDParser parser;
    Import(parser, cStationPath, [&](TfrmSCDParser& W) {
        EXPECT_EQ(W.Caption(), QStringLiteral("Импорт SCD файла"));
        EXPECT_EQ(W.ClientWidth(), 709);
        EXPECT_EQ(W.ClientHeight(), 478);
        EXPECT_EQ(W.cbbIEDName->Items()->CommaText(), QStringLiteral("KV610_T1"));
        EXPECT_EQ(W.cbbIEDName->ItemIndex(), 0);
        // Compares pointers: the window selects the parser's own list entry, found under the key
        // KV610_T1, S1 and LD0 joined by bars, and not a copy of it.
        EXPECT_EQ(W.SelectedIEDItem(), parser.IEDList->Items.at(QStringLiteral("KV610_T1|S1|LD0")));
        EXPECT_EQ(W.lblFilePath->Caption(), cStationPath);
        EXPECT_FALSE(W.tsSendMMS->TabVisible());
        EXPECT_EQ(W.frmSendGOOSE->lst->Items()->CommaText(), QStringLiteral("gcb01"));
        EXPECT_EQ(Rows(*W.frmSendGOOSE->lstSettings),
                  QStringLiteral("LDevice=LD0|appID=KV610_T1_G1|DataSet=ds01|confRev=1|ToDevice=IED_A"));
        // SCL writes an APPID in hexadecimal, while the page shows it in decimal: 3002 hexadecimal
        // is 3 * 4096 + 2 = 12290.
        EXPECT_EQ(W.frmSendGOOSE->lstConnection->Values(QStringLiteral("APPID")), QStringLiteral("12290"));
        EXPECT_EQ(W.frmSendMMS->lst->Items()->CommaText(), QStringLiteral("rcb01"));
        EXPECT_EQ(W.SelectedSubNetwork(snsSendGOOSE).name, QStringLiteral("W1"));
        EXPECT_EQ(W.SelectedSubNetwork(snsResieve).name, QStringLiteral("W1"));
        // An empty name is a valid answer here and raises nothing. Only the missing selection made
        // by the next line, index -1, raises the error.
        EXPECT_TRUE(W.SelectedSubNetwork(snsSendMMS).name.isEmpty());
        W.frmSendMMS->cbbSubNetwork->SetItemIndex(-1);
        try {
            W.SelectedSubNetwork(snsSendMMS);
            // Reached only when the call above did not throw. It records the failure without
            // throwing, so the rest of the checks still run.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Sub network not selected"));
        }

        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known text on the clipboard shows that Ctrl+Shift+C copies nothing: the handler wants
        // Ctrl alone.
        clipboard->setText(QStringLiteral("before"));
        Press(W.frmSendGOOSE->lst, TShiftState(ssCtrl | ssShift));
        EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
        Press(W.frmSendGOOSE->lst, TShiftState(ssCtrl));
        EXPECT_EQ(clipboard->text(), QStringLiteral("gcb01"));
        // A row with several columns is copied as one line, the caption and the sub-item joined by
        // a comma.
        Press(W.frmReceive->lvIED_GSE, TShiftState(ssCtrl));
        EXPECT_EQ(clipboard->text(), QStringLiteral("IED_A,gcbA"));
        ASSERT_EQ(W.pmFilePath->Items()->Count(), 1);
        EXPECT_EQ(W.pmFilePath->Items()->Items(0)->Caption(), QStringLiteral("Копировать"));
        W.pmFilePath->Items()->Items(0)->Click();
        EXPECT_EQ(clipboard->text(), cStationPath);

        // The size differs from the 709 by 478 client area the window opens with, so the values
        // read back later cannot be mere defaults.
        W.SetBounds(40, 30, 800, 560);
        W.pgc->SetActivePage(W.tsResive);
        // QImage::save does not create folders, so the folder must exist before the picture is
        // written.
        QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
        W.pgc->SetActivePage(W.tsSend);
        const QImage send = W.grab().toImage();
        EXPECT_TRUE(ImageNotBlank(send));
        EXPECT_TRUE(send.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-scd-import-send.png")));
        // Leaves the receive page active at closing. This is the page index 1 expected in the
        // store below.
        W.pgc->SetActivePage(W.tsResive);
    });
    // The default -1 can be neither the expected index nor the width, so a value that was never
    // stored fails the check.
    EXPECT_EQ(fMap->StorageIntValueDef(QStringLiteral("frmSCDParser\\pgc.TabIndex"), -1), 1);
    EXPECT_EQ(fMap->StorageIntValueDef(QStringLiteral("frmSCDParser\\Width"), -1), 800);

    // The next import opens where the last one closed.
    Import(parser, cStationPath, [&](TfrmSCDParser& W) {
        EXPECT_EQ(W.pgc->ActivePage(), W.tsResive);
        EXPECT_EQ(W.Width(), 800);
        EXPECT_EQ(W.Height(), 560);
    });
    EXPECT_TRUE(fBoxes.Requests().empty());
}

// Identifications are compared without spaces; with the serial box checked, an IED of another serial is
// not offered. Without an offered IED both buttons answer that no device is chosen.
TEST_F(KV610ScdImportWindow, OnlyTheMakersIedsOfTheRelaysTypeAreOffered)
{
    const QString id = QStringLiteral("KV610-TEST-DEV01[123456]");
    // Identification replaces the station's own text. "KV 610-TEST" becomes the original once
    // spaces are dropped and is offered, while "KV610 TEST" becomes "KV610TEST" and lacks the
    // dash. A different serial or none at all passes without the serial box and fails with it.
    const struct
    {
        const char* Identification;
        bool Offered;
        bool OfferedBySerial;
    } cases[] = {
        {"KV 610-TEST-DEV01[123456]", true, true},
        {"KV610 TEST-DEV01[123456]", false, false},
        {"KV610-TEST-DEV01[654321]", true, false},
        {"KV610-TEST-DEV01", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Identification);
        TIECSCDParser parser;
        Import(parser, Station({{id, QString::fromUtf8(c.Identification)}}), [&](TfrmSCDParser& W) {
            EXPECT_EQ(W.cbbIEDName->Items()->Count(), c.Offered ? 1 : 0);
            // The list is rebuilt as soon as the box changes, and clearing the box brings the IED
            // back.
            W.chkDevBySerial->SetChecked(true);
            EXPECT_EQ(W.cbbIEDName->Items()->Count(), c.OfferedBySerial ? 1 : 0);
            W.chkDevBySerial->SetChecked(false);
            EXPECT_EQ(W.cbbIEDName->Items()->Count(), c.Offered ? 1 : 0);
            // Only the case without an offered IED goes on. The return leaves the lambda, and
            // Import then closes the window.
            if (c.Offered) return;
            EXPECT_EQ(W.SelectedIEDItem(), nullptr);
            EXPECT_EQ(W.frmSendGOOSE->lst->Count(), 0);
            fBoxes.Service().Requests.clear();
            W.btnOk->Click();
            W.btnSaveToBinFile->Click();
            // One box from each of the two buttons. The size is asserted so that a missing answer
            // is not hidden by the loop below, which would pass on an empty list.
            ASSERT_EQ(fBoxes.Requests().size(), 2u);
            for (const auto& box : fBoxes.Requests()) {
                EXPECT_EQ(box.Text, QStringLiteral("Устройство не выбрано"));
                EXPECT_EQ(box.Caption, QStringLiteral("Внимание"));
            }
            // The check after the loop expects an empty record, so the two expected boxes are
            // dropped here.
            fBoxes.Service().Requests.clear();
        });
    }
    EXPECT_TRUE(fBoxes.Requests().empty());
}

// The receive page lists the sender once, shows its signal down to the attribute marked "-", offers the
// virtual inputs and refuses an input already taken, by another leaf or by the same one.
TEST_F(KV610ScdImportWindow, TheReceivePageAssignsEachSignalToOneVirtualInput)
{
    // A second input from the same block, on the quality of the same data object.
    const QString input = QStringLiteral(
        "<ExtRef iedName=\"IED_A\" ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" lnInst=\"1\" doName=\"Ind1\" "
        "daName=\"stVal\"/>");
    // The new input needs its counterpart in the sender's data set, so both texts are doubled with
    // stVal turned into q.
    const QString dataSet = QStringLiteral(
        "<FCDA ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" lnInst=\"1\" doName=\"Ind1\" daName=\"stVal\" fc=\"ST\"/>");
    TIECSCDParser parser;
    // QString(input) makes a copy for replace to change, since the original is still needed in
    // front of it. The q entry follows stVal in the file, so it becomes the second signal, leaf 1.
    Import(parser,
           Station({{input, input + QString(input).replace(QStringLiteral("stVal"), QStringLiteral("q"))},
                    {dataSet, dataSet + QString(dataSet).replace(QStringLiteral("stVal"), QStringLiteral("q"))}}),
           [&](TfrmSCDParser& W) {
               TfrmParserReceive& page = *W.frmReceive;
               W.pgc->SetActivePage(W.tsResive);
               // Two inputs from the same block still give one row. The assertion also protects
               // the Item(0) calls below.
               ASSERT_EQ(page.lvIED_GSE->Items()->Count(), 1);
               EXPECT_EQ(page.lvIED_GSE->Items()->Item(0)->Caption(), QStringLiteral("IED_A"));
               // Text ends each string with a line break, which is trimmed off.
               EXPECT_EQ(page.lvIED_GSE->Items()->Item(0)->SubItems()->Text().trimmed(), QStringLiteral("gcbA"));
               EXPECT_EQ(Rows(*page.lstGSESettings), QStringLiteral("LDevice=LD0|appID=IED_A_G1|DataSet=dsA"));
               EXPECT_EQ(page.lstConnection->Values(QStringLiteral("MAC-Address")), QStringLiteral("01-0C-CD-01-00-01"));
               EXPECT_EQ(page.tvDataSet->Column(0)->Text(), QStringLiteral("Принимаемый параметр:"));
               EXPECT_EQ(page.tvDataSet->Column(1)->Text(), QStringLiteral("Назначен на:"));
               EXPECT_EQ(ScdTreeText(*page.tvDataSet),
                         QStringLiteral("1. In_1 (Входы) | \n  Ind1 (Сигнал 1) | \n    stVal (BOOLEAN) | -\n"
                                        "2. In_1 (Входы) | \n  Ind1 (Сигнал 1) | \n    q (Quality) | -"));
               QStringList offered{QStringLiteral("-")};
               // Together with "-" this makes 23 entries, from DI23 to DI44. The order matters
               // too, as a refused choice moves on to the next entry.
               for (int n = 23; n <= 44; ++n)
                   offered << QStringLiteral("DI%1").arg(n);
               EXPECT_EQ(page.cbbIOSelect->Items()->CommaText(), offered.join(','));
               // No leaf is focused yet, so there is no signal that a choice could go to.
               EXPECT_FALSE(page.cbbIOSelect->Enabled());

               TAdvTreeViewNode* first = ScdLeaf(*page.tvDataSet, 0);
               TAdvTreeViewNode* second = ScdLeaf(*page.tvDataSet, 1);
               ScdAssign(page, first, QStringLiteral("DI23"));
               EXPECT_TRUE(page.cbbIOSelect->Enabled());
               EXPECT_EQ(first->Text(1), QStringLiteral("DI23"));
               // The assignment is held twice, in the tree's second column and in the signal
               // itself, and both must agree.
               EXPECT_EQ(page.SignalOf(first)->ToVDI, QStringLiteral("DI23"));
               EXPECT_TRUE(fBoxes.Requests().empty());

               // Taken by the other leaf, then by the leaf itself: refused, the combo moves on.
               for (TAdvTreeViewNode* leaf : {second, first}) {
                   // Each refusal is counted on its own, so the record is emptied on every pass.
                   fBoxes.Service().Requests.clear();
                   ScdAssign(page, leaf, QStringLiteral("DI23"));
                   ASSERT_EQ(fBoxes.Requests().size(), 1u);
                   EXPECT_EQ(fBoxes.Requests()[0].Text, QStringLiteral("На этот канал уже назначен другой сигнал"));
                   EXPECT_EQ(fBoxes.Requests()[0].Caption, QStringLiteral("Внимание"));
                   // DI23 is refused and the combo stands on the entry after it, DI24. That is
                   // only a proposal: the checks after the loop find second still at "-" and first
                   // still on DI23.
                   EXPECT_EQ(page.cbbIOSelect->Text(), QStringLiteral("DI24"));
               }
               EXPECT_EQ(second->Text(1), QStringLiteral("-"));
               EXPECT_EQ(page.SignalOf(first)->ToVDI, QStringLiteral("DI23"));
               fBoxes.Service().Requests.clear();
               // "-" is always allowed, DI44 wraps the refusal to the first entry.
               ScdAssign(page, second, QStringLiteral("-"));
               // DI44 is free at this point, so second takes it without a box. The next call then
               // asks for it on behalf of first and is refused; as DI44 is the last entry, the
               // combo wraps to "-".
               ScdAssign(page, second, QStringLiteral("DI44"));
               ScdAssign(page, first, QStringLiteral("DI44"));
               EXPECT_EQ(page.cbbIOSelect->Text(), QStringLiteral("-"));
               EXPECT_EQ(second->Text(1), QStringLiteral("DI44"));
               // One box for three assignments: neither "-" nor the free DI44 raised any.
               EXPECT_EQ(fBoxes.Requests().size(), 1u);
               fBoxes.Service().Requests.clear();

               // A node with children disables the combo.
               page.tvDataSet->SetFocusedNode(page.tvDataSet->TopNode(0));
               EXPECT_FALSE(page.cbbIOSelect->Enabled());
               // Disabled by a parent node, the combo is also emptied, so it does not keep showing
               // the input of the leaf selected before.
               EXPECT_EQ(page.cbbIOSelect->ItemIndex(), -1);

               QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
               page.tvDataSet->SetFocusedNode(first);
               const QImage grab = W.grab().toImage();
               EXPECT_TRUE(ImageNotBlank(grab));
               EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-scd-import-receive.png")));
           });
}

// An attribute of a type the relay cannot receive shows "-" and, selected, the red note with the combo
// disabled.
TEST_F(KV610ScdImportWindow, AnUnsupportedTypeIsMarkedNotUsed)
{
    TIECSCDParser parser;
    // The text to replace runs up to the end of the type templates, so only the last DOType
    // matches, and the line breaks and indents must fit the file exactly. The new type keeps stVal
    // alone, now INT32, without q and t.
    Import(parser,
           Station({{QStringLiteral("<DA name=\"stVal\" bType=\"BOOLEAN\" fc=\"ST\" dchg=\"true\"/>\n      <DA name=\"q\" "
                                    "bType=\"Quality\" fc=\"ST\"/>\n      <DA name=\"t\" bType=\"Timestamp\" fc=\"ST\"/>\n    "
                                    "</DOType>\n  </DataTypeTemplates>"),
                     QStringLiteral("<DA name=\"stVal\" bType=\"INT32\" fc=\"ST\"/>\n    </DOType>\n  </DataTypeTemplates>")}}),
           [&](TfrmSCDParser& W) {
               TfrmParserReceive& page = *W.frmReceive;
               // The tree alone does not tell this leaf from one that is merely unassigned, as
               // both show "-". The difference appears once the leaf is focused.
               EXPECT_EQ(ScdTreeText(*page.tvDataSet),
                         QStringLiteral("1. In_1 (Входы) | \n  Ind1 (Сигнал 1) | \n    stVal (INT32) | -"));
               page.tvDataSet->SetFocusedNode(ScdLeaf(*page.tvDataSet));
               EXPECT_EQ(page.lblMsg->Caption(), QStringLiteral("Тип данных не потдерживается."));
               EXPECT_EQ(page.lblMsg->Font()->Color(), clRed);
               EXPECT_FALSE(page.cbbIOSelect->Enabled());
               EXPECT_EQ(page.cbbIOSelect->Text(), QStringLiteral("-"));
           });
    EXPECT_TRUE(fBoxes.Requests().empty());
}

// A second sender's signal is marked only once its row is shown: building before that stops with the
// unassigned signal's name.
TEST_F(KV610ScdImportWindow, ASenderNeverShownStopsTheBuild)
{
    const QString gseA = QStringLiteral("<GSEControl name=\"gcbA\" datSet=\"dsA\" confRev=\"200\" appID=\"IED_A_G1\"/>");
    const QString dsA = QStringLiteral("<DataSet name=\"dsA\">");
    const QString input = QStringLiteral(
        "<ExtRef iedName=\"IED_A\" ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" lnInst=\"1\" doName=\"Ind1\" "
        "daName=\"stVal\"/>");
    TIECSCDParser parser;
    // Adds a second sender in four places that must agree: the control block gcbB, its data set
    // dsB holding q, the relay's input for q, and the network address for gcbB. Only dsB contains
    // q, so that input belongs to the second sender.
    Import(parser,
           Station({{gseA, gseA + QStringLiteral("<GSEControl name=\"gcbB\" datSet=\"dsB\" confRev=\"1\" appID=\"IED_A_G2\"/>")},
                    {dsA, QStringLiteral("<DataSet name=\"dsB\"><FCDA ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" "
                                         "lnInst=\"1\" doName=\"Ind1\" daName=\"q\" fc=\"ST\"/></DataSet>") + dsA},
                    {input, input + QString(input).replace(QStringLiteral("stVal"), QStringLiteral("q"))},
                    {QStringLiteral("<GSE ldInst=\"LD0\" cbName=\"gcbA\">"),
                     QStringLiteral("<GSE ldInst=\"LD0\" cbName=\"gcbB\"><Address><P type=\"MAC-Address\">01-0C-CD-01-00-03"
                                    "</P><P type=\"APPID\">3003</P><P type=\"VLAN-PRIORITY\">4</P><P type=\"VLAN-ID\">001</P>"
                                    "</Address><MinTime>4</MinTime><MaxTime>1000</MaxTime></GSE>"
                                    "<GSE ldInst=\"LD0\" cbName=\"gcbA\">")}}),
           [&](TfrmSCDParser& W) {
               TfrmParserReceive& page = *W.frmReceive;
               ASSERT_EQ(page.lvIED_GSE->Items()->Count(), 2);
               // The tree shows the first sender's signals, so this leaf is stVal. The second row
               // is never selected in this test.
               TAdvTreeViewNode* first = ScdLeaf(*page.tvDataSet);
               ASSERT_NE(first, nullptr);
               // With stVal assigned, q is the only signal left without an input, so the message
               // below can only name q.
               ScdAssign(page, first, QStringLiteral("DI23"));
               W.btnSaveToBinFile->Click();
               ASSERT_EQ(fBoxes.Requests().size(), 1u);
               // The error handler closes the sentence.
               EXPECT_EQ(fBoxes.Requests()[0].Text, QStringLiteral("Сигнал не назначен на DI: q."));
           });
}

// Files whose types expand without bound, made the relay's own: the import or the build stops within a
// second with the data set and type named, and nothing reaches the board or a file.
TEST_F(KV610ScdImportWindow, FilesThatExpandWithoutBoundStopWithinASecond)
{
    const QString ied = QStringLiteral("<IED name=\"R\">");
    // The inserted identification equals the relay's, so the IED named R is treated as its own and
    // its types get expanded.
    const QString own = ied + QStringLiteral("<Private type=\"Nordvel_IED_Id\">KV610-TEST-DEV01[123456]</Private>");
    const QString report = QStringLiteral("<GSEControl name=\"g\"");
    int saves = 0;
    // Counts the file dialogs and answers each as cancelled: the comma expression raises the
    // counter and returns false. The runner is shared by all dialogs, so the previous one is kept
    // for restoring.
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog&) { return ++saves, false; });
    const struct
    {
        const char* Name;
        QString Source;
        std::vector<std::pair<QString, QString>> Changes;
        // Null means that the import succeeds and the window opens, so the limit is met only when
        // the board's data is built. The added ReportControl makes the same file fail earlier,
        // while the MMS page expands the data set.
        const char* ImportError;
    } cases[] = {
        {"a type holding itself", cTypeCycle, {{ied, own}}, "type L contains itself"},
        {"the MMS page's tree", cTypeDag, {{ied, own}, {report, QStringLiteral("<ReportControl name=\"rcb\" datSet=\"ds\"/>") + report}},
         "data set ds expands to more than 10000 items, the page holds at most 10000 (type L8)"},
        {"the board's entry", cTypeDag, {{ied, own}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QElapsedTimer clock;
        clock.start();
        TIECSCDParser parser;
        // Import is not used here because it expects a window to open, which two of the three
        // cases must prevent.
        parser.Info = fInfo.get();
        bool shown = false;
        // Only where the window opens: a pending wait would act on a later case's window.
        if (!c.ImportError) WhenModal<TfrmSCDParser>([&](TfrmSCDParser* W) {
            shown = true;
            EXPECT_EQ(W->cbbIEDName->Text(), QStringLiteral("R"));
            fBoxes.Service().Requests.clear();
            // Both buttons build the data first and so stop at the same limit of 255, one box
            // each. Neither reaches its next step, the window for sending or the file dialog.
            W->btnOk->Click();
            W->btnSaveToBinFile->Click();
            ASSERT_EQ(fBoxes.Requests().size(), 2u);
            for (const auto& box : fBoxes.Requests())
                EXPECT_EQ(box.Text.toStdString(),
                          "data set ds expands to more than 255 items, the board holds at most 255 (type L8)");
            EXPECT_EQ(parser.findChildren<TfrmBinFileToDev*>().size(), 0);
            W->btnCancel->Click();
        });
        // Stays empty when the parse does not throw, which is what the comparison below expects
        // for a null ImportError.
        QString error;
        try {
            parser.ParseSCDFile(Station(c.Changes, c.Source));
        } catch (const Exception& e) {
            error = e.Message();
        }
        EXPECT_EQ(error.toStdString(), c.ImportError ? c.ImportError : "");
        EXPECT_EQ(shown, !c.ImportError);
        // The time covers writing the altered file, the import and, where the window opens, both
        // build attempts.
        EXPECT_LT(clock.elapsed(), 1000);
        // Holds after an exception as well: a failed import leaves no window behind on the parser.
        EXPECT_TRUE(parser.findChildren<TfrmSCDParser*>().isEmpty());
    }
    EXPECT_EQ(saves, 0);
    // The ASSERT in the loop sits inside the lambda and returns from there only, so a failure in
    // it does not skip this line and leave the counting runner in place for other tests.
    TFileDialog::SetRunner(previous);
}
