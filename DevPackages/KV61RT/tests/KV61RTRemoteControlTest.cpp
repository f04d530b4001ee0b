// The remote-control page, the oscillograph start and the switching resource on the demo model: the
// page built from the model's layout text in emulation (end to end with a grab), and the commands, state
// reads and error replies over a pty line to the relay simulator with their exact frames.

#include "TestImages.h"
#include "KV61RTWindowFixture.h"

#include "ButtonGroup.h"
#include "ExtCtrls.h"
#include "ImgList.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/RemoteControl.h"
#include "KV61RT/uRemoteControl.h"
#include "KV61RT/uSwitchRes.h"
#include "StdCtrls.h"
#include "TestWait.h"
#include "uBaseInputQuery.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QEvent>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Layout text with deliberate traps. The tests expect 0x6010 for KLs and 0x6020 for SW_VV, so the
// XSEG line and the malformed xVD addresses must have no effect.
const char* const RemContPM = "DSEG DIs 6000\r\nDSEG KLs 6010\r\nDSEG xVD zz\r\nDSEG xVD ?\r\n"
                              "DSEG SW_VV 6020\r\nDSEG DIs 7000\r\nXSEG KLs 7010";

// Copies a piece of the GlobalState bytes. A missing cluster or one without data gives an empty
// array, which then fails the comparison in the test.
QByteArray RemContImage(KV61RT::TKV61RT_Dev_Map* Map, int Offset, int Size)
{
    KV61RT::TCluster* c = nullptr;
    return Map->TryGetCluster(QStringLiteral("GlobalState"), c) && c && c->Data()
               ? c->Data()->Bytes().mid(Offset, Size)
               : QByteArray();
}

QStringList RemContBoxes(const TScopedRecordingMessageBoxes& Boxes)
{
    QStringList boxes;
    for (const TMessageBoxRequest& r : Boxes.Requests())
        boxes << r.Caption + " / " + r.Text;
    return boxes;
}

TPanel* RemContRelay(KV61RT::TfrmRemCont* Page, int Index)
{
    return qobject_cast<TPanel*>(Page->KLGrid()->GetControl(Index));
}

// Both marks are needed, lime colour and bold font, because a colour alone could come from the
// layout.
bool RemContFlashing(TControl* Button)
{
    return Button->Color() == clLime && Button->Font()->Style().testFlag(fsBold);
}

} // namespace

// --- in emulation, on the window of the demo model ---

class KV61RTRemoteControl : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        // Deleting the page stores its state image through the map, so it has to happen while the
        // window and its map still exist, before the base TearDown.
        delete Page.data();
        delete Host.data();
        KV61RTWindowFixture::TearDown();
    }
    KV61RT::TKV61RT_MainForm* Open()
    {
        // The layout text and the caption row are written before the window opens, so that they
        // are in place when it and its pages read them.
        DevStorage("DevInfo\\PhysMap", QString::fromLatin1(RemContPM));
        // The switch group's caption comes from the control-caption table of the platform database.
        ExecFile(GlobalDB(), "INSERT INTO CtlCaptions (Key, Item, Ru, En, Ua) VALUES "
                             "('RC', 'gbxSwitch', 'Выключатель', 'Switch', 'Вимикач');");
        return OpenWindow();
    }
    // The page in a shown host, as the window's tab shows it.
    KV61RT::TfrmRemCont* NewPage(KV61RT::TKV61RT_Dev_Map* Map)
    {
        // The old page is closed first, while the host form is kept for the next one. Init comes
        // last, when the page already has its parent and size.
        delete Page.data();
        if (!Host) {
            Host = new TForm(nullptr);
            Host->SetBounds(0, 0, 440, 330);
            Host->show();
        }
        Page = new KV61RT::TfrmRemCont(Host);
        Page->SetParent(Host);
        Page->SetAlign(alClient);
        Page->Init(Map);
        return Page;
    }
    // Guarded pointers: the page is a child of the host, and either may already be gone when
    // TearDown deletes them.
    QPointer<TForm> Host;
    QPointer<KV61RT::TfrmRemCont> Page;
};

TEST_F(KV61RTRemoteControl, EndToEndThePageFollowsTheLayoutTextAndShowsTheSwitch)
{
    KV61RT::TKV61RT_MainForm* w = Open();
    ASSERT_NE(w, nullptr);
    KV61RT::TfrmRemCont* p = NewPage(w->Map());
    QApplication::processEvents();

    // These two numbers reappear in the command frames: 106 is the leading 6A and 256 is the
    // closing "01 00", as in "6A 01 20 01 00".
    EXPECT_EQ(p->CmdInfo().FunNum, 106);
    EXPECT_EQ(p->CmdInfo().Command, 256);
    EXPECT_TRUE(p->SaveCluster());
    ASSERT_EQ(p->RCA().size(), 9u) << "every entry counts, \"@\" entries included";
    EXPECT_EQ(p->RCA()[5].Cnt, nullptr) << "Nope has no group box";
    EXPECT_EQ(p->gbxAckn->Caption(), "Квитирование");
    EXPECT_EQ(p->btnAckn->Caption(), "Квит.");
    EXPECT_EQ(p->gbxAckn->Hint(), "Квитирование сигнализации");
    EXPECT_EQ(p->PropDic("gbxAckn.RdyKey"), "Квитирование|Сигнализация сброшена");
    // The key is the decimal error code, and 131 is 0x83, the code that the line test sends back
    // to get the message about the key.
    EXPECT_EQ(p->ErrorDic("gbxAckn.131"), "BlockKey");
    EXPECT_EQ(p->btnReset->Caption(), "Сброс");
    EXPECT_EQ(p->btnReset->Tag(), 7);
    EXPECT_EQ(p->pnlGrid->Tag(), 9);
    EXPECT_TRUE(p->gbxSwitch->Visible());
    EXPECT_EQ(p->gbxSwitch->Caption(), "Выключатель");
    ASSERT_EQ(p->btgSwitch->Count(), 2);
    EXPECT_EQ(p->btgSwitch->Item(0)->Caption(), "Откл");
    EXPECT_EQ(p->btgSwitch->Item(1)->Caption(), "Вкл");
    EXPECT_EQ(p->btgSwitch->Images(), p->Images);
    EXPECT_EQ(p->Images->Count(), 2);
    EXPECT_EQ(p->lbl_Oscil_Time->Caption(), "1500 мс");
    EXPECT_EQ(p->lblStartEnabled->Caption(), "Разрешен");
    EXPECT_EQ(p->KLState().Addr, 0x6010);
    // Offset 4 is where the relay block lies in the GlobalState bytes; the tests read it there
    // after a command. The switch state is read at offset 8.
    EXPECT_EQ(p->KLState().Offset, 4);
    EXPECT_EQ(p->SWState().Addr, 0x6020);
    EXPECT_EQ(p->SWIndex(0), 0);
    EXPECT_EQ(p->SWIndex(1), 1);

    // Seven relay buttons in three columns; the group box takes the grid's size, not the stored width.
    ASSERT_EQ(p->KLGrid()->CellCount(), 7);
    // Cells are 44 by 28 with a margin of 4. Index 4 is column 1 of row 1: 4 + 44 = 48 and 4 + 28
    // = 32. Seven buttons need three rows, so the panel measures 140 by 92.
    const QPoint cells[] = {{4, 4}, {48, 4}, {92, 4}, {4, 32}, {48, 32}, {92, 32}, {4, 60}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(p->KLGrid()->Cell(i).Location, cells[i]) << i;
        EXPECT_EQ(RemContRelay(p, i)->Caption(), QStringLiteral("KL%1").arg(i + 1));
    }
    EXPECT_EQ(p->pnlGrid->Width(), 3 * 44 + 8);
    EXPECT_EQ(p->pnlGrid->Height(), 3 * 28 + 8);
    // The layout's stored width of 999 must lose against the size of the grid.
    EXPECT_NE(p->gbxKLCont->Width(), 999);

    EXPECT_TRUE(p->btgSwitch->ClickButton(1));
    EXPECT_EQ(p->btgSwitch->Item(1)->ImageIndex(), 1) << "the \"on\" picture";
    EXPECT_EQ(p->btgSwitch->Item(0)->ImageIndex(), 0);
    // Pending paint and layout events are handled before the picture is taken.
    QApplication::processEvents();

    const QImage shot = Host->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-remote.png"));
    EXPECT_TRUE(ImageNotBlank(shot)) << "the page's grab is blank";
}

TEST_F(KV61RTRemoteControl, StoredDelayIsClampedAHiddenGroupSendsNothingAndAMapWithoutRelaysFails)
{
    KV61RT::TKV61RT_MainForm* w = Open();
    ASSERT_NE(w, nullptr);
    KV61RT::TKV61RT_Dev_DB* db = w->Map()->GetDevDB();
    // The delay is kept between 800 and 3000: 100 is raised to 800, 5000 is cut to 3000 and 1000
    // passes unchanged. A text that is not a number ends at the lower limit.
    const std::pair<const char*, int> delays[] = {{"100", 800}, {"5000", 3000}, {"1000", 1000}, {"x", 800}};
    for (const auto& [stored, used] : delays) {
        db->SetStorageStrValue("RemoteControl\\KLButtonDelay", stored);
        // A new page is needed for each value, since the delay is checked on a page that was built
        // after the value was stored.
        EXPECT_EQ(NewPage(w->Map())->KLButtonDelay(), used) << stored;
    }
    // A group at address -1 is hidden and sends nothing (in emulation its button would show a message).
    const QString layout = w->Map()->GetStorageStrValue("ExtFunctions\\RemoteControl_Ru");
    // Address 289 is 0x0121, the reset command, so this changes the reset group and leaves the
    // acknowledge group visible.
    db->SetStorageStrValue("ExtFunctions\\RemoteControl_Ru",
                           QString(layout).replace("Address=289", "Address=-1"));
    KV61RT::TfrmRemCont* p = NewPage(w->Map());
    EXPECT_FALSE(p->gbxReset->isVisibleTo(p));
    EXPECT_TRUE(p->gbxAckn->isVisibleTo(p));
    // Click works on a hidden button too, so the silence comes from the address and not from the
    // hiding.
    p->btnReset->Click();
    EXPECT_TRUE(Boxes->Requests().empty());

    // KLs is present here, but in an XSEG line, which does not count as the output-relay block.
    db->SetStorageStrValue("DevInfo\\PhysMap", "DSEG SW_VV 6020\r\nXSEG KLs 7010");
    try {
        NewPage(w->Map());
        ADD_FAILURE() << "a map without an output-relay block builds no page";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "FillKLStateAddr: Failed to get KLStatePtr");
    }
}

TEST_F(KV61RTRemoteControl, EmulatedCommandsActOnTheImageAndItIsStoredAtClose)
{
    KV61RT::TKV61RT_MainForm* w = Open();
    ASSERT_NE(w, nullptr);
    KV61RT::TfrmRemCont* p = NewPage(w->Map());

    // Panel buttons and relay buttons take the layout's colours under the mouse.
    for (TControl* button :
         {static_cast<TControl*>(p->btnAckn), static_cast<TControl*>(RemContRelay(p, 0))}) {
        // The events are sent straight to the control, so the real mouse position plays no part.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(button, &enter);
        EXPECT_EQ(button->Color(), 16511461) << button->Caption().toStdString();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        EXPECT_EQ(button->Color(), 14803425) << button->Caption().toStdString();
    }

    p->btnAckn->Click();
    EXPECT_TRUE(Boxes->Requests().empty()) << "the layout says <NoMsg>";
    p->btnReset->Click();
    EXPECT_EQ(RemContBoxes(*Boxes), QStringList{"Телеуправление / Команда выполнена"});

    // Byte 8 of the state image holds the switch bits. Button 1 flips bit 1 (02) and button 0
    // flips bit 0 (01). In emulation a second click flips the bit back.
    EXPECT_TRUE(p->btgSwitch->ClickButton(1));
    EXPECT_EQ(RemContImage(w->Map(), 8, 1), QByteArray::fromHex("02")) << "RPV toggled";
    EXPECT_EQ(p->btgSwitch->Item(1)->ImageIndex(), 1);
    EXPECT_TRUE(p->btgSwitch->ClickButton(1));
    EXPECT_EQ(RemContImage(w->Map(), 8, 1), QByteArray::fromHex("00"));
    EXPECT_EQ(p->btgSwitch->Item(1)->ImageIndex(), 0);
    EXPECT_TRUE(p->btgSwitch->ClickButton(0));
    EXPECT_EQ(RemContImage(w->Map(), 8, 1), QByteArray::fromHex("01")) << "RPO toggled";

    TPanel* kl4 = RemContRelay(p, 3);
    // The colour is kept so that the end of the flash can be checked against it, not against a
    // fixed value.
    const TColor before = kl4->Color();
    kl4->Click();
    EXPECT_TRUE(RemContFlashing(kl4));
    EXPECT_EQ(kl4->BevelOuter(), bvRaised) << "relay buttons keep their bevel";
    ASSERT_TRUE(SpinUntil([&] { return !RemContFlashing(kl4); }, 2000));
    EXPECT_EQ(kl4->Color(), before);
    // Still the one box from the reset: switch and relay commands in emulation report through
    // pictures and colours.
    EXPECT_EQ(Boxes->Requests().size(), 1u);

    // Closing the page stores the state image as the emulation data.
    delete Page.data();
    KV61RT::TCluster* gs = nullptr;
    ASSERT_TRUE(w->Map()->TryGetCluster("GlobalState", gs));
    // The bytes are cleared before loading, so the 01 found afterwards must come from what the
    // closing page stored.
    gs->Data()->Bytes().fill('\0');
    w->Map()->LoadClusterDataFromDevDB_Emul(gs);
    EXPECT_EQ(RemContImage(w->Map(), 8, 1), QByteArray::fromHex("01"));
}

TEST_F(KV61RTRemoteControl, EmulationRefusesTheOscillographStartAndStoresTheSwitchResource)
{
    KV61RT::TKV61RT_MainForm* w = Open();
    ASSERT_NE(w, nullptr);
    KV61RT::TfrmKV61RT_RemoteControl osc;
    osc.Init(w->Map());
    EXPECT_EQ(osc.lbl_Oscil_Time->Caption(), "1500 мс");
    osc.OscilStart();
    // The start is refused before a transaction is set up, so the box appears at once and no event
    // handler stays behind on the proxy.
    EXPECT_EQ(RemContBoxes(*Boxes), QStringList{"Старт осциллографа / Недоступно в режиме эмуляции"});
    EXPECT_FALSE(w->Map()->GetModBusProxyExt()->TransactionEvent);

    KV61RT::TfrmSwitchRes res;
    res.Init(w->Map(), w->Map()->GetModBusProxyExt(), [](bool) { return true; });
    EXPECT_EQ(res.lbeSwitchRes->Text(), "75.5");
    EXPECT_EQ(res.lbeSwitchRes->EditLabel()->Caption(), "Значение, %");
    // Answers the input box in advance, as SetSwitchResClick asks for the value while it runs.
    Inputs = {"80"};
    res.SetSwitchResClick();
    EXPECT_EQ(res.lbeSwitchRes->Text(), "80.0");
    KV61RT::TCluster* ui = nullptr;
    ASSERT_TRUE(w->Map()->TryGetCluster("MapSetingsB_UserInfo", ui));
    ui->Data()->Bytes().fill('\0');
    w->Map()->LoadClusterDataFromDevDB_Emul(ui);
    // The value sits at offset 70 (0x46) as a whole part, then a fraction: 80 is 50 00. On the
    // line the same place has the address 0x011046.
    EXPECT_EQ(ui->Data()->Bytes().mid(70, 2), QByteArray::fromHex("5000")) << "stored as the emulation data";
}

// --- over a pty line: the demo model at address 1 of the relay simulator ---

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RTLineMap.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Works without the main window: StartLine builds a device object, its map and the proxy directly
// and joins them to the simulator. A test calls StartLine first, and may call it again for another
// scenario.
class KV61RTRemContLine : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        StartKVLib();
        DevStorage("DevInfo\\PhysMap", QString::fromLatin1(RemContPM));
        // The map is created from its meta-object, so the database paths are handed over through
        // static members. They must be set before StartLine creates it.
        KV61RTLineMap::GlobalPath = GlobalDB();
        KV61RTLineMap::DevPath = ModelDB();
    }
    void TearDown() override
    {
        // The line goes down first, because closing the page still uses the device's map and the
        // databases behind it.
        StopLine();
        KV61RTWindowFixture::TearDown();
    }
    // The relay's state blocks, and what the scenario adds.
    void StartLine(const QString& Extra = {})
    {
        StopLine();
        // Seven bytes at 0x6010 with bit 3 set, which is KL4, and 02 at 0x6020 for a switch that
        // is on. The echo entry makes function 106 (6A) come back as it was sent.
        QJsonObject scenario{{"memory", QJsonObject{{"0x6010", "08 00 00 00 00 00 00"}, {"0x6020", "02"}}},
                             {"echo", QJsonArray{106}}};
        QJsonParseError parsed{};
        // Extra holds the members of a JSON object without its braces, so an empty text is a valid
        // addition of nothing. A parse error stops the start with the text in the message.
        const QJsonObject extra = QJsonDocument::fromJson(("{" + Extra + "}").toUtf8(), &parsed).object();
        ASSERT_EQ(parsed.error, QJsonParseError::NoError) << Extra.toStdString();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            scenario.insert(it.key(), it.value());
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({ModelDB()}, scenario, Dir.path())) << Line->Error().toStdString();
        Connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*Connection, *Line);

        Dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, &LineDescriptor);
        // The order matters here: the map and the info exist before Init, the client gets its
        // connection and address next, and the clusters are loaded before CreateDevExt.
        Dev->CreateMap(&KV61RTLineMap::staticMetaObject, DemoLibID);
        Dev->CreateInfo(1);
        Dev->Init();
        Dev->Map()->ModBus()->MBClient()->SetConnection(Connection.get());
        Dev->Map()->ModBus()->MBClient()->SetServerAddress(1);
        for (const char* name : {"GlobalState", "MapSetingsB_UST", "MapSetingsB_UserInfo"}) {
            KV61RT::TCluster* c = Dev->Map()->LoadClusterInfoFromDevDB(QString::fromLatin1(name));
            ASSERT_NE(c, nullptr) << name;
            // Fills the clusters from the database, so a page can be built without sending a
            // request.
            Dev->Map()->LoadClusterDataFromDevDB(c);
        }
        Dev->Map()->CreateDevExt();
    }
    void StopLine()
    {
        // Goes from the user to the used: page and host, then the device with its client already
        // detached, then the connection, then the simulator. StartLine runs this too, so it must
        // cope with members that are still empty.
        delete Page.data();
        delete Host.data();
        if (Dev) Dev->Map()->ModBus()->MBClient()->SetConnection(nullptr);
        Dev.reset();
        if (Connection) Connection->Close();
        Connection.reset();
        if (Line) Line->Stop();
        Line.reset();
    }
    KV61RT::TfrmRemCont* NewPage()
    {
        Host = new TForm(nullptr);
        Host->SetBounds(0, 0, 440, 330);
        Host->show();
        Page = new KV61RT::TfrmRemCont(Host);
        Page->SetParent(Host);
        Page->SetAlign(alClient);
        Page->Init(Dev->Map());
        return Page;
    }
    // Request PDUs in the order the simulator got them.
    QStringList Frames() const
    {
        return Line->RelaySimRequests(true);
    }
    QByteArray Image(int Offset, int Size) const { return RemContImage(Dev->Map(), Offset, Size); }
    bool QueueIdle() const
    {
        // Asks the proxy's queue, not the clusters, because remote commands run as queued
        // transactions there.
        TDevModBusProxyExt* ext = Dev->Map()->GetModBusProxyExt();
        return !ext->ModBusQueue()->Running();
    }

    QTemporaryDir Dir;
    // Declared before Dev, which keeps a pointer to it, and therefore destroyed after it.
    KV61RTLineDescriptor LineDescriptor;
    std::unique_ptr<KV61RT::TKV61RT_Dev> Dev;
    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
    QPointer<TForm> Host;
    QPointer<KV61RT::TfrmRemCont> Page;
};

TEST_F(KV61RTRemContLine, CommandsGoOutUnconfirmedAndTheStatesComeBack)
{
    StartLine();
    KV61RT::TfrmRemCont* p = NewPage();
    EXPECT_TRUE(Frames().isEmpty()) << "building the page reads nothing";

    // Acknowledge and reset flash their button on the echo; nothing is asked first.
    struct Flash
    {
        TPanel* Button;
        const char* Frame;
    };
    // 0x0120 is 288, the acknowledge address, and 0x0121 is 289, the reset address.
    for (const Flash& f : {Flash{p->btnAckn, "6A 01 20 01 00"}, Flash{p->btnReset, "6A 01 21 01 00"}}) {
        const qsizetype sent = Frames().size();
        const TColor before = f.Button->Color();
        f.Button->Click();
        ASSERT_TRUE(SpinUntil([&] { return RemContFlashing(f.Button); }, 5000)) << f.Frame;
        // Panel buttons are pressed in while they flash, whereas relay buttons keep their raised
        // bevel.
        EXPECT_EQ(f.Button->BevelOuter(), bvLowered);
        EXPECT_EQ(Frames().mid(sent), QStringList{f.Frame});
        ASSERT_TRUE(SpinUntil([&] { return !RemContFlashing(f.Button); }, 3000))
            << "held for the stored 1000 ms";
        EXPECT_EQ(f.Button->BevelOuter(), bvRaised);
        EXPECT_EQ(f.Button->Color(), before);
    }
    // On the line the flash is the whole answer. In emulation the same reset button reports with a
    // box.
    EXPECT_TRUE(Boxes->Requests().empty());

    // KL4 (grid position 3): its command, then the relay block read back; the relay's bit lands.
    TPanel* kl4 = RemContRelay(p, 3);
    kl4->Click();
    ASSERT_TRUE(SpinUntil([&] { return RemContFlashing(kl4); }, 5000)) << Frames().join(" | ").toStdString();
    // The command address is 0x0200 plus the grid position, here 3. The read that follows fetches
    // the seven bytes at 0x6010, and the first two frames are skipped as those of acknowledge and
    // reset.
    EXPECT_EQ(Frames().mid(2), QStringList({"6A 02 03 01 00", "44 00 60 10 07"}));
    EXPECT_EQ(Image(4, 2), QByteArray::fromHex("0800"));

    // The switch: 1 - index in the third byte, then its state block; 02 there means on.
    struct Sw
    {
        int Button;
        const char* Frame;
    };
    for (const Sw& s : {Sw{0, "6A 01 01 01 00"}, Sw{1, "6A 01 00 01 00"}}) {
        // The queue must be empty before the frames are counted, or a late frame of the previous
        // command would fall into this slice.
        ASSERT_TRUE(SpinUntil([&] { return QueueIdle(); }, 5000));
        const qsizetype sent = Frames().size(), boxes = qsizetype(Boxes->Requests().size());
        EXPECT_TRUE(p->btgSwitch->ClickButton(s.Button));
        ASSERT_TRUE(SpinUntil([&] { return qsizetype(Boxes->Requests().size()) > boxes; }, 5000)) << s.Frame;
        EXPECT_EQ(Frames().mid(sent), QStringList({s.Frame, "44 00 60 20 01"}));
        EXPECT_EQ(RemContBoxes(*Boxes).last(), "Телеуправление / Команда выполнена");
        EXPECT_EQ(p->btgSwitch->Item(0)->ImageIndex(), 0);
        // The relay's state byte stays 02 in this scenario, so the "on" picture is shown after the
        // off command as well. The picture follows the state that was read and not the button
        // pressed.
        EXPECT_EQ(p->btgSwitch->Item(1)->ImageIndex(), 1);
    }
    EXPECT_EQ(Image(8, 1), QByteArray::fromHex("02"));
}

TEST_F(KV61RTRemContLine, ErrorRepliesShowTheirMessagesAndShortRepliesWriteNothing)
{
    // The keys are beginnings of requests, the values the complete answers. The last byte of the
    // first three is the error code: 83 has a text in the layout, 81 a general one, and 85 is
    // unknown.
    StartLine(R"("replies": {"6A 01 20": "6A 01 20 00 83", "6A 01 21": "6A 01 21 00 81",
                 "6A 01 00": "6A 01 00 00 85", "6A 02 03": "6A 02", "44 00 60 10": "44 00 60 10 07 08"})");
    KV61RT::TfrmRemCont* p = NewPage();
    struct Row
    {
        std::function<void()> Press;
        QStringList Frames;
        const char* Box;
    };
    // Each row presses one control and expects the distinct frames and exactly one box. The rows
    // share one page, so they run in order on the same queue.
    const Row rows[] = {
        {[&] { p->btnAckn->Click(); },
         {"6A 01 20 01 00"},
         "Квитирование / Квитирование заблокировано ключом"},
        {[&] { p->btnReset->Click(); },
         {"6A 01 21 01 00"},
         "Ошибка телеуправления / Команда не поддерживается устройством"},
        {[&] { p->btgSwitch->ClickButton(1); },
         {"6A 01 00 01 00"},
         "Ошибка телеуправления / Неизвестная ошибка"},
        // Shorter than the request: a failed transfer (retried by the proxy), no state read.
        {[&] { RemContRelay(p, 3)->Click(); }, {"6A 02 03 01 00"}, "Ошибка / Ошибка в работе с устройством"},
        // The command passes, the state reply brings one data byte of seven: no bit is written.
        {[&] { RemContRelay(p, 0)->Click(); },
         {"6A 02 00 01 00", "44 00 60 10 07"},
         "Ошибка / Ошибка в работе с устройством"},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(SpinUntil([&] { return QueueIdle(); }, 10000));
        const qsizetype sent = Frames().size(), boxes = qsizetype(Boxes->Requests().size());
        r.Press();
        // The box is the last visible step of a failed command, so the frames are read after it,
        // retries included.
        ASSERT_TRUE(SpinUntil([&] { return qsizetype(Boxes->Requests().size()) > boxes; }, 10000)) << r.Box;
        QStringList frames = Frames().mid(sent);
        frames.removeDuplicates(); // the proxy's retries
        EXPECT_EQ(frames, r.Frames) << r.Box;
        EXPECT_EQ(RemContBoxes(*Boxes).mid(boxes), QStringList{QString::fromUtf8(r.Box)});
    }
    // The short state reply did carry an 08, so zeros here prove that incomplete data is dropped
    // as a whole.
    EXPECT_EQ(Image(4, 2), QByteArray::fromHex("0000"));
    EXPECT_FALSE(RemContFlashing(RemContRelay(p, 0)));
}

TEST_F(KV61RTRemContLine, OscillographStartJudgesTheEchoAndAlwaysDropsItsEvent)
{
    struct Row
    {
        const char* Replies;
        const char* Box;
    };
    // The last two bytes of the reply decide: 00 00 means started, 00 01 blocked and 01 00 not
    // confirmed. The first row adds nothing to the scenario and relies on the simulator's normal
    // reply.
    const Row rows[] = {
        {"", "Старт осциллографа / Осциллограф запущен"},
        {R"("replies": {"42": "42 00 00 00 01"})", "Старт осциллографа / Запуск заблокирован"},
        {R"("replies": {"42": "42 00 00 01 00"})", "Старт осциллографа / Устройство не подтвердило запуск"},
    };
    for (const Row& r : rows) {
        // A fresh line for each row empties the frame log, so the whole list can be compared. The
        // form lives inside the loop and is gone before the next StartLine removes its map.
        StartLine(QString::fromLatin1(r.Replies));
        const qsizetype boxes = qsizetype(Boxes->Requests().size());
        KV61RT::TfrmKV61RT_RemoteControl osc;
        osc.Init(Dev->Map());
        osc.OscilStart();
        ASSERT_TRUE(SpinUntil([&] { return qsizetype(Boxes->Requests().size()) > boxes; }, 5000)) << r.Box;
        EXPECT_EQ(RemContBoxes(*Boxes).mid(boxes), QStringList{QString::fromUtf8(r.Box)});
        EXPECT_EQ(Frames(), QStringList{"42 00 00 00 00"});
        EXPECT_FALSE(Dev->Map()->GetModBusProxyExt()->TransactionEvent);
    }

    const qsizetype boxes = qsizetype(Boxes->Requests().size());
    // With the connection closed the start fails at once, so the box is checked without waiting,
    // and the event handler must be released on this path too.
    Connection->Close();
    KV61RT::TfrmKV61RT_RemoteControl osc;
    osc.Init(Dev->Map());
    osc.OscilStart();
    EXPECT_EQ(RemContBoxes(*Boxes).mid(boxes),
              QStringList{"Ошибка в работе программы / Нет связи с устройством"});
    EXPECT_FALSE(Dev->Map()->GetModBusProxyExt()->TransactionEvent);
}

TEST_F(KV61RTRemContLine, SwitchResourceIsReadCheckedAndWritten)
{
    StartLine();
    // The form asks through this reference, so setting it to true later acts like a connection
    // that comes up.
    bool connected = false;
    KV61RT::TfrmSwitchRes res;
    res.Init(Dev->Map(), Dev->Map()->GetModBusProxyExt(), [&](bool) { return connected; });
    EXPECT_TRUE(Frames().isEmpty()) << "nothing is read without a connection";
    connected = true;
    // Now that the callback gives true, the refresh sends the read that Init left out.
    res.UpdateControls();
    ASSERT_TRUE(SpinUntil([&] { return res.lbeSwitchRes->Text() == "75.5"; }, 5000));
    EXPECT_EQ(Frames(), QStringList{"44 01 10 46 02"});

    // The box asks with the language texts, the shown value as its default.
    struct QueryWatch : QObject
    {
        QStringList Seen;
        bool eventFilter(QObject* Watched, QEvent* Event) override
        {
            // Notes the texts when the box is shown, before an answer changes them. Returning
            // false lets the event go on to the dialog.
            if (auto* q = qobject_cast<TfmBaseInputQuery*>(Watched); q && Event->type() == QEvent::Show)
                Seen << q->Caption() + " / " + q->lbeValue->EditLabel()->Caption() + " / " +
                            q->lbeValue->Text();
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    Inputs = {"100"};
    res.SetSwitchResClick();
    // Removed right after this query, so the later ones add nothing to the list and the
    // application keeps no pointer to a local object.
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.Seen, QStringList{"Ввод данных / Значение / 75.5"});
    ASSERT_TRUE(SpinUntil([&] { return res.lbeSwitchRes->Text() == "100.0"; }, 5000));
    // 100 is 64 hex as the whole part and 00 as the fraction, written to the two bytes at
    // 0x011046.
    EXPECT_EQ(Frames().mid(1), QStringList{"66 01 10 46 02 64 00"}) << "the maximum is allowed";

    // Out of range: a message; not a number, empty, cancelled: nothing at all.
    for (const char* input : std::initializer_list<const char*>{"101", "abc", "", nullptr}) {
        Inputs.clear();
        // A null input leaves the list empty, which stands for a cancelled box, while "" queues an
        // empty answer.
        if (input) Inputs = {QString::fromUtf8(input)};
        res.SetSwitchResClick();
    }
    SpinUntil([] { return false; }, 200);
    // Still the first read and the one write. The single box belongs to 101; the other three
    // inputs end silently and the shown value stays.
    EXPECT_EQ(Frames().size(), 2);
    EXPECT_EQ(RemContBoxes(*Boxes), QStringList{"Ресурс выключателя / Значение вне диапазона"});
    EXPECT_EQ(res.lbeSwitchRes->Text(), "100.0");

    // The list of inputs is empty at this point, so a query would count as cancelled and send
    // nothing. The third frame can therefore come from the reread alone.
    HoldCtrl = true;
    res.SetSwitchResClick();
    ASSERT_TRUE(SpinUntil([&] { return Frames().size() == 3; }, 5000));
    EXPECT_EQ(Frames().last(), "44 01 10 46 02") << "Ctrl rereads instead of asking";
}

#include "KV61RTRemoteControlTest.moc"
