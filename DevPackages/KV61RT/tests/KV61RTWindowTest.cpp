// The KV61RT descriptor and device window in emulation on the "RT-Demo" test model.

#include "KV61RTWindowFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Forms/Pages/About.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/uKV61RT_Password.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "Ok_Cancel_Dlg.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uBaseTypes.h"
#include "uCustomProcs.h"
#include "uDesignTypes.h"
#include "uKVPassword.h"
#include "uRegCheck.h"
#include "uRegCommon.h"
#include "uRegCtlManager.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>

namespace {

using KV61RT::TKV61RT_MainForm;

// CRC-16/MODBUS written out bit by bit, independent of the code under test.
quint16 KV61RTWinCRC(const QByteArray& Data)
{
    // The seed is 0xFFFF, so an empty input returns 0xFFFF and not 0.
    quint16 crc = 0xFFFF;
    for (char c : Data) {
        // The cast to quint8 matters where char is signed: without it a byte such as 0xFF would
        // widen to 0xFFFF and flip the high half of the register as well.
        crc ^= quint8(c);
        // Each byte takes eight right shifts. When the bit shifted out is 1, the reflected
        // polynomial 0xA001 is mixed in.
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    // The result is a plain number. Callers that compare it with a stored word must split it low
    // byte first themselves.
    return crc;
}

QByteArray KV61RTWinImage(TKV61RT_MainForm* W, const char* Name)
{
    // An unknown cluster and a cluster without data both give an empty array, so callers that
    // index into the image rely on the cluster being loaded.
    KV61RT::TCluster* c = W->Map()->FindCluster(QString::fromLatin1(Name));
    return c && c->Data() ? QByteArray(c->Data()->Bytes()) : QByteArray();
}

QByteArray KV61RTWinEmulData(const QString& File, const char* Name)
{
    // The expected image is read straight from the model database, so a comparison with it does
    // not depend on the window's own loading. The statement is declared after the connection and
    // is therefore destroyed before it.
    TSQLiteConnection db;
    db.Open(File, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?1"));
    st.Bind(1, QString::fromLatin1(Name));
    // No row for the name gives an empty array, the same as an empty column.
    return st.Step() ? st.Column(0).toByteArray() : QByteArray();
}

TPageControl* KV61RTWinPager(TKV61RT_MainForm* W)
{
    // The cast gives null when the main control is not a TPageControl. Most callers dereference
    // the result directly.
    return qobject_cast<TPageControl*>(W->pMain());
}

// Shows a tab as a click on it does (the changing question first, then the change).
void KV61RTWinClickTab(TKV61RT_MainForm* W, int Index)
{
    // The index is set on the tab bar and not on the pager, because that is the route a user's
    // click takes and the page may refuse the change.
    KV61RTWinPager(W)->TabBar()->setCurrentIndex(Index);
}

void KV61RTWinMouseClick(QWidget* W)
{
    // The point is 4 pixels from the left edge at half height, which is where a check box draws
    // its indicator in a left-to-right layout.
    const QPointF at(4, W->height() / 2);
    const QPointF global = W->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The release names the left button as its cause but reports no button as held, as Qt does
    // after a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the effects of the click can be checked as soon as this
    // helper returns.
    QApplication::sendEvent(W, &press);
    QApplication::sendEvent(W, &release);
}

int KV61RTWinControlCount(QObject* Page)
{
    // Only direct children that are TControl are counted, so 0 stands for a page that has not been
    // filled yet.
    int n = 0;
    for (QObject* c : Page->children())
        if (qobject_cast<TControl*>(c)) ++n;
    return n;
}

// The relay's password register (EEPROM_User\PSW, high byte first) as the window holds it; false without it.
bool KV61RTWinSetPassword(TKV61RT_MainForm* W, quint8 Low)
{
    KV61RT::TCluster* user = W->Map()->FindCluster("EEPROM_User");
    if (!user || !user->Data()) return false;
    // Byte 0 is the high half and byte 1 the low half: Low = 0x07 gives 0x0007, the password 7.
    user->Data()->SetData(0, 0x00);
    user->Data()->SetData(1, Low);
    return true;
}

// A map whose construction fails, as a broken model package's would.
class KV61RTBrokenMap : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    // Q_INVOKABLE makes the constructor reachable through the meta-object, which is all that
    // SetMapClass is given.
    Q_INVOKABLE explicit KV61RTBrokenMap(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner)
    {
        // The throw comes after the base part is built, so the language destroys that part again
        // and no map object is left.
        throw Exception(QStringLiteral("no map"));
    }
    QString DevCode() const override { return QStringLiteral("0000D0E0"); }
};

// The subclass adds nothing to the fixture. It gives the tests below a suite name of their own.
class KV61RTWindow : public KV61RTWindowFixture
{};

} // namespace

// Needs no window or library, so it runs without the fixture.
TEST(KV61RTChannelVars, LinesSizesAndErrors)
{
    KV61RT::TChannelVars v;
    // Both decimal separators are accepted whatever the locale: "0.5" and "0,5" give the same
    // coefficient.
    v.Fill({"Ia=0.5", "Ib=0,5"}, 64);
    ASSERT_EQ(v.fNChannels, 2);
    EXPECT_EQ(v.fChannelNames, (std::vector<QString>{"Ia", "Ib"}));
    EXPECT_EQ(v.fScaleCoefs, (std::vector<double>{0.5, 0.5}));
    v.Create(8, 64);
    // A point is one two-byte sample per channel: 8 channels make 16 bytes. A block is 64 such
    // points, 16 * 64 = 1024 bytes.
    EXPECT_EQ(v.GetAIPointSize(), 16);
    EXPECT_EQ(v.GetAIBlockSize(), 1024);
    // Coefficients are sized at four bytes per channel, 8 * 4 = 32, although fScaleCoefs keeps
    // them as double.
    EXPECT_EQ(v.GetAICoefSize(), 32);
    KV61RT::TChannelVars empty;
    empty.Fill({}, 64);
    EXPECT_EQ(empty.fNChannels, 0);
    // Without channels the caller gets a null pointer, not a pointer to an empty table.
    EXPECT_EQ(empty.GetScaleCoefs(), nullptr);
    try {
        // The first line is valid, so the error must come from the second one. Its message names
        // the channel and quotes the text that would not convert.
        empty.Fill({"Ia=0.5", "Ic=x1"}, 64);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Failed to convert value 'x1' of Ic");
    }
}

TEST_F(KV61RTWindow, DescriptorRecognisesOnlyTheExactIdent)
{
    KV61RT::TKV61RT_InfoCreate* d = MakeDescriptor();
    ASSERT_EQ(d->DevIdentName(), "RT-DEMO-MODEL-1");
    EXPECT_EQ(d->DeviceName(), "RT-Demo");
    const struct
    {
        // The full reply is compared: the 15 characters of the ident, case-sensitive, then exactly
        // one byte 0xFF. A missing ident, a trailing 0x00 or a space before the last byte is a
        // mismatch.
        QByteArray Reply;
        bool Match;
    } cases[] = {
        {QByteArray("RT-DEMO-MODEL-1\xFF"), true},
        {QByteArray("\xFF"), false},
        {QByteArray(), false},
        {QByteArray("RT-DEMO-MODEL-1", 15) + '\0', false},
        {QByteArray("rt-demo-model-1\xFF"), false},
        {QByteArray("RT-DEMO-MODEL-1 \xFF"), false},
    };
    // The reply is printed as hex on a failure because some cases hold bytes that do not print.
    for (const auto& c : cases)
        EXPECT_EQ(d->CheckHeadReg(c.Reply), c.Match) << c.Reply.toHex().toStdString();

    TMBReg* head = d->GetHeadReg();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Name(), "KV61RT_HeadReg");
    EXPECT_EQ(head->Adress(), 0u);
    // Function 17 is the Modbus request that reports the server's identity. The zero write
    // function goes with a register that is only read.
    EXPECT_EQ(head->MBFuncRead(), 17);
    EXPECT_EQ(head->MBFuncWrite(), 0);
    EXPECT_EQ(head->BytesInOneReg(), 1);
    // The count is in single bytes here: 15 characters of the ident and the byte that follows them
    // make 16.
    EXPECT_EQ(head->Count(), 16);
    EXPECT_EQ(head->RegType(), rtStr);
}

TEST_F(KV61RTWindow, DescriptorKeepsEveryDeviceAndRefusesForeignOnes)
{
    KV61RT::TKV61RT_InfoCreate* d = MakeDescriptor();
    // The same argument is used twice on purpose: each call must make an object of its own and not
    // hand back the first one.
    QObject* first = d->CreateDevInfo(5);
    QObject* second = d->CreateDevInfo(5);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(d->DevCount(), 2);
    // The lookup is checked as a round trip, from the info object to its device and back to the
    // same info object.
    EXPECT_EQ(d->FindDevObjByDevInfo(first)->Info()->Basic(), first);
    EXPECT_EQ(d->FindDevObjByDevInfo(second)->Info()->Basic(), second);
    // A plain QObject that the descriptor never made must be answered with null, not with a cast
    // to a device info or an exception.
    QObject foreign;
    EXPECT_EQ(d->CreateDevForm(nullptr, &foreign), nullptr);
    EXPECT_EQ(d->CreateCustomForm(nullptr, &foreign, KVServiceCode), nullptr);

    // The broken class is set only after two devices exist, so the count at the end shows that a
    // failed creation adds nothing and removes nothing.
    d->SetMapClass(&KV61RTBrokenMap::staticMetaObject);
    try {
        d->CreateDevInfo(5);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // The map's own text "no map" does not reach the caller; the descriptor reports the
        // failure under its own message.
        EXPECT_EQ(e.Message(), "Error in TKV61RT_InfoCreate.CreateDevInfo: CreateDev failed");
    }
    EXPECT_EQ(d->DevCount(), 2);
}

TEST_F(KV61RTWindow, OpensInEmulationWithItsClustersCRCsAndPages)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Устройство RT-Demo - (Эмуляция)");
    // 0x32 is the 50 that the host request for the device data returns in DevID.
    EXPECT_EQ(w->GetDevID(), 0x00000032);
    EXPECT_EQ(w->DevAdres(), 0);
    EXPECT_EQ(w->DevName(), "RT-Demo");
    EXPECT_EQ(w->FormStyle(), fsMDIChild);
    EXPECT_EQ(Descriptor->Child(), w);

    // Every main cluster is its emulation image, except the CRC words, which hold the CRCs (low byte first).
    EXPECT_EQ(w->CompareFlags(), 123);
    EXPECT_EQ(w->ProgressMax(), 123);
    EXPECT_EQ(w->LoadedFlags(), 123);
    for (const char* name :
         {"MapSetingsB_UserInfo", "MapSInfo_ERInfo", "GlobalState", "MapStatic_EROtherData"})
        EXPECT_EQ(KV61RTWinImage(w, name), KV61RTWinEmulData(ModelDB(), name)) << name;
    QByteArray ust = KV61RTWinEmulData(ModelDB(), "MapSetingsB_UST");
    // The size is asserted because the CRC layout rests on it: bytes 0 to 255 are covered by the
    // first CRC, 256 and 257 hold it, and 258 to 299 are covered by the second, which is stored in
    // a separate cluster.
    ASSERT_EQ(ust.size(), 300);
    const quint16 crc0 = KV61RTWinCRC(ust.left(256));
    const quint16 crc1 = KV61RTWinCRC(ust.mid(258));
    // The expected image is patched low byte first: a CRC of 0x1234 puts 0x34 at 256 and 0x12 at
    // 257.
    ust[256] = char(crc0 & 0xFF);
    ust[257] = char(crc0 >> 8);
    EXPECT_EQ(KV61RTWinImage(w, "MapSetingsB_UST"), ust);
    QByteArray word(2, 0);
    word[0] = char(crc1 & 0xFF);
    word[1] = char(crc1 >> 8);
    EXPECT_EQ(KV61RTWinImage(w, "MapSetingsB_UstCRC16"), word);
    EXPECT_TRUE(w->CheckMemCRCValues());
    // Each value is padded to four hex digits and then upper-cased, so 0x0a3f reads $0A3F.
    EXPECT_EQ(w->Mem_CRC_ValuesText(), QStringLiteral("CRC1 = $%1\r\nCRC2 = $%2\r\n")
                                           .arg(crc0, 4, 16, QLatin1Char('0'))
                                           .arg(crc1, 4, 16, QLatin1Char('0'))
                                           .toUpper());

    // Five tabs in order, named pages known, the settings page filled and showing the number.
    TPageControl* pager = KV61RTWinPager(w);
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->Name(), "pgcMain");
    QStringList tabs;
    for (int i = 0; i < pager->PageCount(); ++i)
        tabs << pager->Pages(i)->Caption();
    // Other tests select tabs by these positions: 0 is the settings page, 1 the configuration
    // page, 3 the log page and 4 the reserve page that stays empty.
    EXPECT_EQ(tabs, QStringList({"Уставки", "Конфиг.", "Информация", "Журналы", "Резерв", "Мониторинг", "Измерения",
                                 "Осциллограммы", "Рабочие данные", "Ступени"}));
    auto* iset = w->findChild<TWinControl*>("numIset");
    ASSERT_NE(iset, nullptr);
    EXPECT_EQ(iset->property("Text").toString(), "100");
    EXPECT_TRUE(w->pnlMainPanel()->Visible());

    // Unsaved changes are shown by an asterisk after the normal caption.
    w->SetSettingChanged(true);
    EXPECT_EQ(w->Caption(), "Устройство RT-Demo - (Эмуляция) *");
}

TEST_F(KV61RTWindow, CRCRangesAndAWrittenCRCPassesTheStartCheck)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // A range has a CRC type only when it lies inside one covered area. 255+2 touches the first
    // byte of the CRC word, 257+2 starts on its last byte and 299+2 runs past the 300 bytes, so
    // all three give -1.
    const struct
    {
        int Offset, Size, Type;
    } cases[] = {{0, 256, 0}, {255, 2, -1}, {258, 42, 1}, {257, 2, -1}, {299, 2, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(w->Detect_CRC_Type(c.Offset, c.Size), c.Type) << c.Offset << "+" << c.Size;
    // The first CRC sits inside the settings area, right behind the 256 bytes it covers. The
    // second has an address outside that area.
    EXPECT_EQ(w->Get_CRC_Address(0), 0x010000 + 256);
    EXPECT_EQ(w->Get_CRC_Address(1), 0x010200);

    // A stored word of 0 counts as equal and is replaced by the computed value.
    KV61RT::TCluster* crcCluster = w->Map()->FindCluster("MapSetingsB_UstCRC16");
    const QByteArray good = KV61RTWinImage(w, "MapSetingsB_UstCRC16");
    crcCluster->Data()->SetDataAr(QByteArray(2, '\0'));
    // -1 cannot be a 16-bit word, so a value that was never filled in would show up in the
    // comparison below.
    int stored = -1;
    const int crc = w->Update_Mem_CRC_Values(1, &stored, false);
    EXPECT_EQ(stored, crc);
    EXPECT_EQ(KV61RTWinImage(w, "MapSetingsB_UstCRC16"), good);

    // Settings changed after the start: the map's CRC write agrees with the window's check.
    KV61RT::TCluster* ust = w->Map()->FindCluster("MapSetingsB_UST");
    // Offset 280 lies in the second covered range, 258 to 299, so this edit makes only the second
    // CRC stale. Writing a byte does not refresh the CRC by itself.
    ust->Data()->SetData(280, 0x5A);
    EXPECT_FALSE(w->CheckMemCRCValues());
    w->Map()->SaveCRCData(ust);
    EXPECT_TRUE(w->CheckMemCRCValues());
}

// A model whose settings area ends at its CRC word has no second CRC, and one without the CRC register has
// neither: the start check compares what is there instead of refusing the relay's settings for good.
TEST_F(KV61RTWindow, StartCheckSkipsACRCTheSettingsAreaDoesNotHold)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    KV61RT::TCluster* ust = w->Map()->FindCluster("MapSetingsB_UST");
    // The check must pass on the full area first, otherwise the later passes would prove nothing
    // about the shortened one.
    ASSERT_TRUE(w->CheckMemCRCValues());

    // 258 bytes keep the first range and its CRC word and leave not a single byte for the second
    // range.
    ust->Data()->Bytes().resize(258);
    int stored = 0;
    // -1 means that the CRC cannot be computed. It never collides with a real CRC, which is
    // between 0 and 0xFFFF.
    EXPECT_EQ(w->Calc_CRC_Value(1, &stored), -1);
    EXPECT_TRUE(w->CheckMemCRCValues());
    // The first CRC is still checked.
    ust->Data()->SetData(10, quint8(ust->Data()->Data(10) ^ 0xFF));
    EXPECT_FALSE(w->CheckMemCRCValues());

    // 200 bytes end inside the first range. Byte 10 is still altered, so the pass below shows that
    // the first comparison is skipped too.
    ust->Data()->Bytes().resize(200);
    EXPECT_EQ(w->Calc_CRC_Value(0, &stored), -1);
    EXPECT_TRUE(w->CheckMemCRCValues());
}

TEST_F(KV61RTWindow, PageTypesAndTheirClusters)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The settings and configuration pages edit the same cluster. The information page has a type
    // but no cluster, and the log page has neither.
    const struct
    {
        const char* Page;
        KV61RT::TPageType Type;
        const char* Cluster;
    } cases[] = {
        {"tsSettings", KV61RT::TPageType::pgConfig, "MapSetingsB_UST"},
        {"tsConfig", KV61RT::TPageType::pgConfig, "MapSetingsB_UST"},
        {"tsInfo", KV61RT::TPageType::pgInfo, ""},
        {"tsEvents", KV61RT::TPageType::pgNone, ""},
    };
    for (const auto& c : cases) {
        TWinControl* page = w->WellKnownPage(c.Page);
        ASSERT_NE(page, nullptr) << c.Page;
        EXPECT_EQ(w->GetPageType(page), c.Type) << c.Page;
        EXPECT_EQ(w->GetClusterNameByTabControl(page), c.Cluster) << c.Page;
    }
    EXPECT_EQ(w->GetPageType(KV61RTWinPager(w)->Pages(4)), KV61RT::TPageType::pgNone);
    // A null page is answered with an empty name.
    EXPECT_EQ(w->GetClusterNameByTabControl(nullptr), "");
}

TEST_F(KV61RTWindow, PagesFillOnFirstShowAndAnswerHostRequests)
{
    GlobalStorage("MainProg\\UseBitwiseColors", 1);
    GlobalStorage("MainProg\\BitwiseColors", "16711680|65280");
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    TWinControl* config = w->WellKnownPage("tsConfig");
    ASSERT_NE(config, nullptr);
    // Pages are filled lazily: before the first show there are no controls and no equation has
    // been requested for form 102.
    EXPECT_EQ(KV61RTWinControlCount(config), 0);
    EXPECT_EQ(w->EquationRequests("102"), 0);
    KV61RTWinClickTab(w, 1);
    auto* mode = config->findChild<TWinControl*>("cmbMode");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(w->EquationRequests("102"), 1);
    EXPECT_EQ(w->EquationRuns("102"), 1);
    // Counting the run is not enough: the width shows that the equation changed the page's real
    // control.
    EXPECT_EQ(mode->Width(), 77) << "the page's equation ran on its controls";
    KV61RTWinClickTab(w, 0);
    KV61RTWinClickTab(w, 1);
    // Leaving the page and coming back must reuse what was built, so the request count stays at 1.
    EXPECT_EQ(w->EquationRequests("102"), 1);

    // The disabled page stays empty; the log page gets the built-in frame.
    KV61RTWinClickTab(w, 4);
    EXPECT_EQ(KV61RTWinControlCount(KV61RTWinPager(w)->Pages(4)), 0);
    KV61RTWinClickTab(w, 3);
    EXPECT_NE(w->WellKnownPage("tsEvents")->findChild<QObject*>("lblEvents"), nullptr);

    TColor color = 0;
    // The stored pair is split at the bar: false takes the first colour, true the second.
    ASSERT_TRUE(GetBitwiseColor(false, color));
    EXPECT_EQ(color, 16711680);
    ASSERT_TRUE(GetBitwiseColor(true, color));
    EXPECT_EQ(color, 65280);

    // Host requests, answered from the interface databases.
    TDevInfoRec dev;
    // The request wraps the record by reference. The answers are therefore read from dev itself
    // after the event.
    TRequestRec<TDevInfoRec> devReq(dev);
    w->EditFormEvent(&devReq, 324);
    EXPECT_EQ(dev.VendID, KVLib->VendorID());
    EXPECT_EQ(dev.DevID, 50);
    EXPECT_EQ(dev.IsEmul, 1);

    TStringList lines;
    TStringObjRec text{QStringLiteral("FormKey=102"), &lines};
    TRequestRec<TStringObjRec> textReq(text);
    w->EditFormEvent(&textReq, 303);
    EXPECT_TRUE(lines.Text().contains("cmbMode: TRegCombo"));
    lines.Clear();
    // textReq is reused, since it refers to text and sees the new key. The list is cleared first
    // so that the old lines are not mixed into the answer.
    text.Str = QStringLiteral("FormKey=101");
    w->EditFormEvent(&textReq, 321);
    EXPECT_EQ(lines.ToStringList(), QStringList({"ShowButtons=1", "CaptionKey=Settings"}));

    TEqnInfoRec eqn;
    eqn.FormKey = "102";
    eqn.DoRead = true;
    TRequestRec<TEqnInfoRec> eqnReq(eqn);
    w->EditFormEvent(&eqnReq, 402);
    EXPECT_TRUE(eqn.Res.startsWith("MapSetingsB_UST"));
    // Res is emptied before the second request, so the text of the first answer cannot be taken
    // for this one. It stays empty because form 102 has no equation for this control.
    eqn.Res.clear();
    eqn.CtlHash = "51";
    w->EditFormEvent(&eqnReq, 402);
    EXPECT_EQ(eqn.Res, "");

    const struct
    {
        const char* Key;
        // In this table -1 means that the key must not be found. -2 is only a mark for "found",
        // where a positive result is expected.
        int Res;
        const char* Name;
    } images[] = {{"ImgDemo", -2, "ImgDemo"}, {"DemoL", -2, "DemoImage"}, {"Nope", -1, ""}};
    for (const auto& c : images) {
        // Each key gets a fresh stream, so the check of the picture data cannot see bytes from the
        // key before.
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        TImageDataRec img;
        img.ImageKey = c.Key;
        img.Stm = &stream;
        img.DoRead = true;
        TRequestRec<TImageDataRec> imgReq(img);
        w->EditFormEvent(&imgReq, 404);
        if (c.Res == -1) {
            EXPECT_EQ(img.Res, -1) << c.Key;
        } else {
            EXPECT_GT(img.Res, 0) << c.Key;
            EXPECT_EQ(img.ImageName, c.Name);
            // These are the first four bytes of the PNG signature. The hex escape ends at 89
            // because P is not a hex digit.
            EXPECT_TRUE(stream.data().startsWith("\x89PNG"));
        }
    }
    TChartDataRec chart;
    TStringList chartLines;
    chart.ImageKey = "DemoL";
    chart.List = &chartLines;
    chart.DoRead = true;
    TRequestRec<TChartDataRec> chartReq(chart);
    w->EditFormEvent(&chartReq, 405);
    EXPECT_EQ(chartLines.ToStringList(), QStringList({"L1", "L2"}));
    EXPECT_EQ(chart.ImageSize, QSize(100, 50));

    TDevInfoRec untouched;
    // 77 is a marker: an unknown request number must leave the record as it was.
    untouched.DevID = 77;
    TRequestRec<TDevInfoRec> other(untouched);
    w->EditFormEvent(&other, 999);
    EXPECT_EQ(untouched.DevID, 77);
}

TEST_F(KV61RTWindow, LogPagesFollowTheirHideSwitch)
{
    for (int hide : {0, 1}) {
        SCOPED_TRACE(hide);
        // The switch is stored before the window is opened, and each pass opens a new window, so
        // both settings are tested from the start.
        DevStorage("Logs\\Hide", hide);
        TKV61RT_MainForm* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        KV61RTWinClickTab(w, 3);
        EXPECT_EQ(w->WellKnownPage("tsEvents")->findChild<QObject*>("lblEvents") != nullptr, hide == 0);
        delete w;
    }
}

TEST_F(KV61RTWindow, EnglishTakesCaptionsAndTextsFromTheEnColumns)
{
    StartKVLib();
    // The language is set before the window opens, since the captions checked below are the ones
    // it has right after opening.
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(KV61RTWinPager(w)->Pages(0)->Caption(), "Settings");
    EXPECT_EQ(w->findChild<QObject*>("numIset")->property("Title").toString(), "Current setting");
}

TEST_F(KV61RTWindow, OpeningFailuresLeaveNoWindow)
{
    StartKVLib();
    {
        MakeDescriptor();
        try {
            // The form lives on the stack, so the exception from Init destroys it while unwinding.
            KV61RTDemo::TKV61RT_Demo_MainForm form;
            static_cast<TKV61RT_MainForm&>(form).Init(nullptr);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Device is not Assigned");
        }
    }
    const struct
    {
        // Each case spoils one input of the opening. The loop puts back only the channel line, not
        // the deleted row or the removed file, so the order of the cases matters and a new one
        // must not be hidden by an earlier break.
        std::function<void()> Break;
        const char* Message;
    } cases[] = {
        {[this] { DevStorage("OscilPage\\Channels", "Ic=x1"); }, "Failed to convert value 'x1' of Ic"},
        {[this] {
             ExecFile(ProgFile("DevMap/KV61RT/F_RTDemo.db"),
                      "DELETE FROM FmExtData WHERE CompName = 'tsSettings';");
         },
         "CreatePages: Failed to define Settings Page"},
        {[this] { QFile::remove(ProgFile("IntfData.db")); }, "Failed to Create and Init Intf Data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        c.Break();
        MakeDescriptor();
        QObject* info = Descriptor->CreateDevInfo(0);
        // The number of top-level widgets before the attempt is the yardstick for a half-built
        // window left behind.
        const int before = int(QApplication::topLevelWidgets().size());
        try {
            Descriptor->CreateDevForm(nullptr, info);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        // Queued events are let through before the count.
        QCoreApplication::processEvents();
        EXPECT_EQ(int(QApplication::topLevelWidgets().size()), before);
        EXPECT_EQ(Descriptor->Child(), nullptr);
        // A valid channel line is restored, otherwise the next case would stop at the conversion
        // error of the first one.
        DevStorage("OscilPage\\Channels", "Ia=0.5");
    }
}

TEST_F(KV61RTWindow, RefreshPeriodFromStorageAndInput)
{
    // The stored number carries two things: its size is the period and a negative sign means
    // switched off. -1000 gives 1000 ms and off, 500 gives 500 ms and on, and 0 is raised to 250
    // ms and on.
    const struct
    {
        int Stored, Period;
        bool Checked;
    } cases[] = {{-1000, 1000, false}, {0, 250, true}, {500, 500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        GlobalStorage("Options\\AutoRefreshPeriod", c.Stored);
        TKV61RT_MainForm* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->AutoUpdatePeriod(), c.Period);
        EXPECT_EQ(w->MenuItem("mnuEnableAutoRefresh")->Checked(), c.Checked);
        EXPECT_EQ(w->MenuItem("mnuAutoRefreshPeriod")->Caption(),
                  QStringLiteral("Период автообновления, мс : %1").arg(c.Period));
        // About a second after the start the timer follows the item.
        EXPECT_TRUE(
            SpinUntil([w, c] { return w->TimerRunning() == c.Checked && w->RefreshCount() >= 0; }, 3000));
        // The wait above can end at once for the unchecked case, because the timer is not running
        // yet. Running on for 1300 ms passes the delayed start, so the next check sees the settled
        // state.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 1300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(w->TimerRunning(), c.Checked);
        delete w;
    }
    TKV61RT_MainForm* w = OpenWindow();
    Inputs = {"100"};
    // The typed 100 is below the lower limit and becomes 250.
    w->MenuItem("mnuAutoRefreshPeriod")->Click();
    EXPECT_EQ(w->AutoUpdatePeriod(), 250);
    Inputs = {"abc"};
    w->EnableAutoUpdate(true, true, true);
    // Text that is not a number is reported in a box and leaves the period alone.
    EXPECT_EQ(w->AutoUpdatePeriod(), 250);
    // Asserted, not expected, because calling back() on an empty list is undefined.
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Text, "Не удалось преобразовать в число: abc");

    // Pausing a stopped timer and resuming leaves it stopped; a tick on the settings page does nothing.
    w->MenuItem("mnuEnableAutoRefresh")->SetChecked(false);
    // Applies the unchecked item to the timer, so the pause below meets a timer that is already
    // stopped.
    w->UpdateRefreshActivity();
    w->PauseAutoUpdate();
    w->ResumeAutoUpdate();
    EXPECT_FALSE(w->TimerRunning());
    w->LaunchAutoUpdateProc(true, nullptr);
    EXPECT_FALSE(w->IsBusy());
    EXPECT_EQ(w->RefreshCount(), 0);
}

TEST_F(KV61RTWindow, ScaleFromStorageAndTheScaleDialog)
{
    StartKVLib();
    KVLib->SetEnableScaling(true);
    // The factor is stored in hundredths of a percent: 11000 is 110 %, a scale of 1.1.
    DevStorage("Options\\ScaleFactor", 11000);
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->MenuItem("mnuScaleFactor")->Visible());
    EXPECT_EQ(w->MenuItem("mnuScaleFactor")->Caption(), "Масштаб: 110 %");
    EXPECT_DOUBLE_EQ(w->TotalScale(), 1.1);

    // Entering the factor already in force is not counted as a change, so the counter stays at 0.
    Inputs = {"110"};
    w->ShowScaleFactorDialog();
    EXPECT_EQ(w->ScaleFactorUsed(), 0);
    Inputs = {"100"};
    w->ShowScaleFactorDialog();
    Inputs = {"105"};
    w->ShowScaleFactorDialog();
    // 100 and 105 were real changes, which makes two.
    EXPECT_EQ(w->ScaleFactorUsed(), 2);
    EXPECT_DOUBLE_EQ(w->TotalScale(), 1.05);
    // From the third time on the window only offers to close.
    Boxes->Answer({IDOK});
    w->ShowScaleFactorDialog();
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_TRUE(Boxes->Requests().back().Text.contains("повторного открытия"));
    // The window goes away through the event loop, not inside the call, so the test spins until
    // the guarded pointer is null.
    EXPECT_TRUE(SpinUntil([this] { return Window.isNull(); }, 3000));
    EXPECT_EQ(DevStored("Options\\ScaleFactor"), "10500");
}

TEST_F(KV61RTWindow, StateIsRestoredAndStoredOnClose)
{
    // Eleven numbers are expected, the last four being left, top, right and bottom: 10,20,810,620
    // is a window of 800 by 600.
    DevStorage("MainForm\\FormSize", "44,0,1,-1,-1,-1,-1,10,20,810,620");
    DevStorage("MainForm\\PageIndexes", "1");
    // Each line names a component, a property and a value. A component that does not exist is
    // passed over and does not stop the opening.
    DevStorage("MainForm\\CustomPropList", "pnlMain.Color=255\r\nNope.Caption=x");
    GlobalStorage("Options\\AutoRefreshPeriod", 700);
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // QRect corners are inclusive, so a right edge of 810 and a bottom edge of 620 become 809 and
    // 619.
    EXPECT_EQ(w->BoundsRect(), QRect(QPoint(10, 20), QPoint(809, 619)));
    EXPECT_EQ(KV61RTWinPager(w)->ActivePageIndex(), 1);
    EXPECT_EQ(w->pnlMainPanel()->property("Color").toInt(), 255);
    // The restored page is filled like a clicked one, although no tab was clicked here.
    EXPECT_GT(KV61RTWinControlCount(w->WellKnownPage("tsConfig")), 0);

    w->MenuItem("mnuEnableAutoRefresh")->SetChecked(false);
    // SetBounds takes width and height while the stored text takes edges: 30 + 500 = 530 and 40 +
    // 300 = 340.
    w->SetBounds(30, 40, 500, 300);
    w->Close();
    ASSERT_TRUE(SpinUntil([this] { return Window.isNull(); }, 3000));
    EXPECT_EQ(DevStored("MainForm\\FormSize"), "44,0,1,-1,-1,-1,-1,30,40,530,340");
    EXPECT_EQ(DevStored("MainForm\\PageIndexes"), "1");
    // The period of 700 survives the switch-off as -700, so the next start knows both.
    EXPECT_EQ(GlobalStored("Options\\AutoRefreshPeriod"), "-700");

    // Ten numbers, or a first number other than 44, are ignored.
    for (const char* text : {"44,0,1,-1,-1,-1,-1,10,20,810", "40,0,1,-1,-1,-1,-1,10,20,810,620"}) {
        DevStorage("MainForm\\FormSize", text);
        TKV61RT_MainForm* again = OpenWindow();
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again->BoundsRect().topLeft(), QPoint(10, 20)) << text;
        delete again;
    }
}

TEST_F(KV61RTWindow, PendingEditsDecideAPageChange)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    auto* on = qobject_cast<TRegCheck*>(w->findChild<QObject*>("chkOn"));
    ASSERT_NE(on, nullptr);
    // Byte 2 of the settings image holds the flag of chkOn in its lowest bit. The image is fetched
    // anew on each call, so the lambda shows the present state.
    auto flags = [w] { return quint8(KV61RTWinImage(w, "MapSetingsB_UST").at(2)); };
    int asked = 0;
    int answer = 0;
    // The question is replaced by a counter with a prepared reply. answer is captured by reference
    // and can be changed between the clicks.
    w->SetSaveChangeQuestion([&] {
        ++asked;
        return answer;
    });
    // 0: the edit is cancelled and the page changes.
    KV61RTWinMouseClick(on->CheckBox());
    EXPECT_EQ(flags(), 0x01) << "direct save writes at once";
    KV61RTWinClickTab(w, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(KV61RTWinPager(w)->ActivePageIndex(), 1);
    // Cancelling puts the old byte back, although the click had already written the new one into
    // the cluster.
    EXPECT_EQ(flags(), 0x00);
    // Nothing pending: no question.
    KV61RTWinClickTab(w, 0);
    EXPECT_EQ(asked, 1);
    // 2: the page stays with its edit; 1: the edit is applied and the page changes.
    KV61RTWinMouseClick(on->CheckBox());
    answer = 2;
    KV61RTWinClickTab(w, 1);
    EXPECT_EQ(KV61RTWinPager(w)->ActivePageIndex(), 0);
    EXPECT_EQ(flags(), 0x01);
    answer = 1;
    KV61RTWinClickTab(w, 1);
    // Three questions in all: cancel, stay and apply. The click without pending edits added none.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(KV61RTWinPager(w)->ActivePageIndex(), 1);
    EXPECT_EQ(flags(), 0x01);
    // Once the edit is applied there is no old value left to return to.
    EXPECT_EQ(w->CtlManager()->RestoreCount(), 0);
}

TEST_F(KV61RTWindow, AccessAsksForThePasswordReadOnTheFirstActivation)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The password is planted before the first activation, because that is when the window reads
    // it.
    ASSERT_TRUE(KV61RTWinSetPassword(w, 0x07));
    w->FormActivate();
    EXPECT_EQ(w->DevPassword(), 7);
    KV61RTWinSetPassword(w, 0x09);
    w->FormActivate();
    EXPECT_EQ(w->DevPassword(), 7) << "read on the first activation only";

    // Without access the password form opens; the right password grants it and the access picture follows.
    QTimer answer;
    // ChangePasswordAccess blocks in a modal form. The timer keeps firing in the form's event loop
    // and fills it in from there.
    answer.setInterval(5);
    int asked = 0;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* f = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
        if (!f) return;
        ++asked;
        // The timer is stopped before the click, so a late tick cannot answer the same form twice.
        answer.stop();
        // The password 7 is entered as five digits with leading zeros.
        f->edtPassword->SetText("00007");
        f->btnOk->Click();
    });
    answer.start();
    w->ChangePasswordAccess();
    // Posted events are delivered before the checks, so that the picture of the action is up to
    // date.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w->DevObj()->Info()->pswd()->GetAccess());
    EXPECT_EQ(w->Action("actAccess")->property("ImageIndex").toInt(), 2);
}

// The access command given before the window was ever activated (a window opened in the background) asks
// for the relay's password the window holds, not for the placeholder; a password the object cannot take is
// reported in a box, and the error never leaves the command.
TEST_F(KV61RTWindow, TheAccessCommandBeforeTheFirstActivationAsksForTheRelaysPassword)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(KV61RTWinSetPassword(w, 0x07));
    QTimer answer;
    answer.setInterval(5);
    QStringList asked;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* f = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
        if (!f) return;
        // The form's own password is recorded and typed back: access is always granted, and the
        // list shows which password was asked for.
        asked << f->Password();
        f->edtPassword->SetText(f->Password());
        f->btnOk->Click();
    });
    answer.start();
    QAction* access = w->Action("actAccess");
    EXPECT_NO_THROW(access->trigger());
    EXPECT_EQ(asked, QStringList({"00007"}));
    EXPECT_TRUE(w->DevObj()->Info()->pswd()->GetAccess());
    EXPECT_TRUE(Boxes->Requests().empty());

    access->trigger(); // the access taken back
    ASSERT_FALSE(w->DevObj()->Info()->pswd()->GetAccess());
    // "123" stands in for a password the object cannot take, so the next access command fails
    // before a form opens.
    w->DevObj()->Info()->pswd()->Init("123", w);
    EXPECT_NO_THROW(access->trigger());
    // The timer is still running and would have recorded a second form, so a size of 1 shows that
    // none opened.
    EXPECT_EQ(asked.size(), 1);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_TRUE(Boxes->Requests()[0].Text.startsWith("Read password error"));
}

TEST_F(KV61RTWindow, AValueOutOfRangeKeepsThePage)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    auto* iset = w->findChild<TWinControl*>("numIset");
    ASSERT_NE(iset, nullptr);
    iset->setProperty("MinValue", 0.0);
    iset->setProperty("MaxValue", 1000.0);
    iset->setProperty("Value", 5000.0);
    // The value was set as a property and not typed, so the change is reported to the control
    // manager by hand to become a pending edit.
    w->CtlManager()->OnControlChangeEvent(iset);
    int asked = 0;
    // The reply is 1, apply and go on. Had the question been asked, the page would have changed.
    w->SetSaveChangeQuestion([&asked] { return ++asked, 1; });
    KV61RTWinClickTab(w, 1);
    EXPECT_EQ(KV61RTWinPager(w)->ActivePageIndex(), 0);
    EXPECT_EQ(asked, 0) << "the range is checked before the save question";
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Caption, "Ошибка ввода");
    EXPECT_EQ(Boxes->Requests().back().Text, "Значение должно быть в диапазоне от 0 до 1000");
}

TEST_F(KV61RTWindow, ServiceItemsShowOnlyWithCtrlHeld)
{
    for (bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl);
        // Ctrl is set before the window opens, and a new window is opened for each state.
        HoldCtrl = ctrl;
        TKV61RT_MainForm* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        for (const char* item :
             {"mnuShowCRCValue", "mnuUpdateCRCValues", "mnuShowCRCValues", "mnuShowNotEqualValues",
              "mnuSavePageToDevice", "mnuReadCustomData", "mnuTools"})
            EXPECT_EQ(w->MenuItem(item)->Visible(), ctrl) << item;
        delete w;
    }
}

TEST_F(KV61RTWindow, FatalLineErrorClearsTheWindowAndReachesNoClosedOne)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // A status text and a disabled menu imitate a window caught in the middle of a transfer; the
    // error must undo both.
    w->StatusBar()->Panel(1)->SetText("busy");
    w->EnableMainMenu(false);
    emit KVLib->RTUConnection()->fatalError("line lost");
    EXPECT_TRUE(w->MenuItem("mnuSettings")->Enabled());
    EXPECT_EQ(w->StatusBar()->Panel(1)->Text(), "");
    EXPECT_FALSE(Window.isNull());
    // The connection outlives the window. The second signal must not reach the deleted object, and
    // a crash here would be the failure.
    delete w;
    emit KVLib->RTUConnection()->fatalError("line lost again");
    SUCCEED();
}

TEST_F(KV61RTWindow, FirmwareDateAndSharedPictures)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FirmwareDateText(), "Firmware date: 15.03.2024 10:20:30");
    EXPECT_EQ(KV61RT::KV61RTBitmapCount("ImgDemo"), 1);
    delete w;
    TKV61RT_MainForm* second = OpenWindow();
    ASSERT_NE(second, nullptr);
    // The picture is shared between windows: the second one finds it and does not add another
    // copy.
    EXPECT_EQ(KV61RT::KV61RTBitmapCount("ImgDemo"), 1);

    // The rows are removed while the second window is open and before its first date request, so
    // the error shows that the lookup is made at the call.
    ExecFile(ModelDB(), "DELETE FROM tblAdresMap WHERE Name LIKE 'MapLogs%';");
    try {
        second->FirmwareDateText();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Failed to get FirmwareDateTimeRoot");
    }
}

TEST_F(KV61RTWindow, AboutPageNamesThePlatformLibraryVersion)
{
    KV61RT::TfrmKV61RT_AboutPage found;
    // The paths are joined by the compiler from adjacent literals, so VORNA_BUILD_DIR has to be a
    // string literal.
    found.SetSearchPaths({QStringLiteral(VORNA_BUILD_DIR "/lib"), QStringLiteral(VORNA_BUILD_DIR "/bin")});
    found.Init(nullptr);
    ASSERT_EQ(found.RowCount(), 1);
    EXPECT_EQ(found.RowName(0), "Series Lib");
    EXPECT_EQ(found.RowValue(0), "0.1");
    KV61RT::TfrmKV61RT_AboutPage missing;
    // This folder does not hold the library. The row is still there and says so in place of a
    // version.
    missing.SetSearchPaths({ProgFile("DevMap")});
    missing.Init(nullptr);
    EXPECT_EQ(missing.RowValue(0), "<Not found>");
}

#include "KV61RTWindowTest.moc"

TEST_F(KV61RTWindow, PackageRegistersBothDescriptorsAndFreesThemWithItsDevices)
{
    StartKVLib();
    ASSERT_TRUE(DevInfoList() && EmulInfoList());
    // The lists may already hold other descriptors, so the checks compare with the counts from
    // before loading.
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    // Loading the package registers its two descriptors under the library being loaded.
    QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/TestPlugins/libkvgKV61RT_Demo.so"));
    ASSERT_TRUE(package.load()) << package.errorString().toStdString();
    ASSERT_EQ(DevInfoList()->Count(), real + 1);
    ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
    // New descriptors are appended, so the last entry of each list is the one just registered.
    auto* realInfo = dynamic_cast<KV61RT::TKV61RT_InfoCreate*>(DevInfoList()->Last());
    auto* emulInfo = dynamic_cast<KV61RT::TKV61RT_InfoCreate*>(EmulInfoList()->Last());
    ASSERT_TRUE(realInfo && emulInfo);
    EXPECT_FALSE(realInfo->Emul());
    EXPECT_TRUE(emulInfo->Emul());
    EXPECT_EQ(emulInfo->DeviceName(), "RT-Demo");

    // Unloading removes both and frees them with their device objects.
    QPointer<QObject> device = emulInfo->CreateDevInfo(0);
    ASSERT_FALSE(device.isNull());
    // After this call realInfo and emulInfo point to freed objects and must not be used. The
    // device is held by a QPointer, which turns null when its object is destroyed.
    ASSERT_TRUE(package.unload());
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
    EXPECT_TRUE(device.isNull()) << "the device objects go with their descriptor";
}

// The demo device's settings saved as text load back whole: every value of the image is a valid one, so
// the load shows no error list (the list's question is answered with Cancel should it come, so a fault
// fails the test instead of holding it).
TEST_F(KV61RTWindow, DemoSettingsSavedAsTextLoadBack)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    TScopedRecordingMessageBoxes boxes;
    const QString file = TKVPaths::DataDir() + QStringLiteral("demo.set");
    ASSERT_TRUE(w->SaveSettingsToFile(file));
    // The flag is shared with the callback, which can outlive this scope if the dialog never
    // appears.
    auto listShown = std::make_shared<bool>(false);
    // Installed before the load, because the list would be modal and hold the test inside the
    // call.
    WhenModal<TOkCancelDlg>([listShown](TOkCancelDlg* d) {
        *listShown = true;
        d->CancelBtn->Click();
    });
    w->LoadSettingsFromNamedFile(file, false);
    EXPECT_FALSE(*listShown);
    // The errors are gathered into one text, key by key, so a failure names every value that was
    // refused.
    QStringList errors;
    for (auto it = w->ImportErrors().begin(); it != w->ImportErrors().end(); ++it)
        errors << it.key() + u':' + it.value().join(u';');
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
