#include "ExternalTools.h"
#include "KV61GWindowFixture.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "DateUtils.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "JvPageList.h"
#include "KV61G/Forms/Pages/LogEvents.h"
#include "KV61G/Forms/Pages/LogFails.h"
#include "KV61G/Forms/Pages/LogLoads.h"
#include "KV61G/Forms/Pages/LogOscil.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/TreeGrid.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "ModalDriver.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "RelaySimOscil.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "TestWait.h"
#include "TreeView.h"
#include "uBaseInputQuery.h"
#include "uKVPaths.h"
#include "ufrmExcelExportBase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The library row's name of the device, as a test sets it.
class KV61GLogNamedDescriptor : public KV61GDemo::TKV61G_Test_InfoCreate
{
public:
    QString Name = QStringLiteral("KV61G-TEST");
    QString DeviceName() const override { return Name; }
};

class KV61GLogEventsExport : public KV61G::TKV61G_LogEventsPage
{
    Q_OBJECT
public:
    using TKV61G_LogEventsPage::TKV61G_LogEventsPage;
    bool Prepare(TfrmExcelExportBase* Form) { return PrepareXLSExport(Form); }
    TfrmExcelExportBase* NewForm() { return CreateExportForm(); }
};

// A model's failure page: one branch of the record tree, the record's common fields.
class KV61GLogFailsPage : public KV61G::TKV61G_LogFailsPage
{
    Q_OBJECT
public:
    using TKV61G_LogFailsPage::TKV61G_LogFailsPage;

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override
    {
        if (!TKV61G_LogFailsPage::GetConfigStrings(Rec, Name, Option)) return false;
        Rec.NodeCaption = Name;
        return true;
    }
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Items, const QString& Key,
                                  const QString&) override
    {
        if (Key != u"FLCommon") return;
        KV61RT::TTreeInfoRec rec;
        KV61RT::ChangeConfigInfo(rec, QStringLiteral("$Common|Код|0"));
        rec.ADesc = rec.ACaption;
        Items.append(rec);
    }
};

// A model's oscillogram page: four channels, 10 points per AI block.
class KV61GLogOscilPage : public KV61G::TKV61G_LogOscilPage
{
    Q_OBJECT
public:
    using TKV61G_LogOscilPage::TKV61G_LogOscilPage;
    KV61RT::TChannelVars Channels;

protected:
    KV61RT::TChannelVars* GetChannelVars() override
    {
        Channels.Create(4, 10);
        const char* names[] = {"Ia", "Ib", "Ic", "Ua"};
        for (int i = 0; i < 4; ++i)
            Channels.SetCoefAndName(i, 1.0, QString::fromLatin1(names[i]));
        return &Channels;
    }
};

// Offsets in the test model's log area: the failure ring, and the CPU point ring of 4-byte points.
constexpr int KV61GLogFailRecords = 144;
constexpr int KV61GLogFailRecSize = 32;
constexpr int KV61GLogOscPointSize = 4;

class KV61GLogPages : public KV61GWindowFixture
{
protected:
    void SetUp() override
    {
        KV61GWindowFixture::SetUp();
        // The KV61RT test model's log area serves as the KV61G model's.
        QFile::remove(ModelDB());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV61G_LOGS_DB), ModelDB()));
        QFile::setPermissions(ModelDB(), QFile::permissions(ModelDB()) | QFileDevice::WriteOwner);
    }
    void TearDown() override
    {
        delete Host.data();
        KV61GWindowFixture::TearDown();
    }
    void MakeDevice(const QString& Name = QStringLiteral("KV61G-TEST"), bool Emul = true)
    {
        StartKVLib();
        auto d = std::make_unique<KV61GLogNamedDescriptor>();
        d->Name = Name;
        d->SetEmul(Emul);
        Descriptor = std::move(d);
        Dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(Emul ? 0 : 1));
        ASSERT_NE(Dev, nullptr);
        // As the window does before it makes its log pages: the pages read the area, never define it.
        if (!Dev->Map()->FindCluster("MapLogs")) Dev->Map()->LoadClusterInfoFromDevDB("MapLogs");
        Dev->Map()->UpdateStylesAndFeatures("MapLogs");
    }
    template <class T> T* NewPage()
    {
        delete Host.data();
        Host = new TForm();
        Host->SetBounds(0, 0, 900, 520);
        auto* page = new T(Host);
        page->SetParent(Host);
        page->SetAlign(alClient);
        page->Init(Dev, QStringLiteral("MapLogs"), {}, {});
        return page;
    }
    static void Read(KV61RT::TKV61RT_LogPage* Page)
    {
        Page->btnReadRecords->Click();
        QApplication::processEvents();
    }
    // Changes bytes of an area's emulation image.
    void PatchArea(const QString& Area, int Offset, const QByteArray& Bytes)
    {
        TSQLiteConnection db;
        db.Open(ModelDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        QByteArray image;
        {
            TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?1"));
            st.Bind(1, Area);
            ASSERT_TRUE(st.Step());
            image = st.Column(0).toByteArray();
        }
        ASSERT_LE(Offset + Bytes.size(), image.size());
        image.replace(Offset, Bytes.size(), Bytes);
        TSQLiteStatement up(db, QStringLiteral("UPDATE tblAdresMap SET EmulData = ?1 WHERE Name = ?2"));
        up.Bind(1, QVariant(image));
        up.Bind(2, Area);
        up.Step();
    }
    static QStringList Column(KV61RT::TKV61RT_LogPage* Page, int Col)
    {
        QStringList r;
        for (int i = 0; i < Page->lvRecList->rowCount(); ++i)
            r << (Page->lvRecList->item(i, Col) ? Page->lvRecList->item(i, Col)->text() : QString());
        return r;
    }

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    QPointer<TForm> Host;
};

} // namespace

// The default file names start with the device's name; nothing in the name can lead out of the data
// folder.
TEST_F(KV61GLogPages, DefaultFileNamesFollowTheDeviceName)
{
    struct NameCase
    {
        QString Device;
        QString Events, Fails, Loads, Oscil;
    };
    const std::vector<NameCase> cases = {
        {"Relay 1.2", "Relay_1_2_LogEvents.bin", "Relay_1_2_LogFails.bin", "Relay_1_2_LogLoads.bin",
         "Relay_1_2_Oscil.cfg"},
        {"A/B", "A_B_LogEvents.bin", "A_B_LogFails.bin", "A_B_LogLoads.bin", "A_B_Oscil.cfg"},
        {"..\\x:y", "___x_y_LogEvents.bin", "___x_y_LogFails.bin", "___x_y_LogLoads.bin", "___x_y_Oscil.cfg"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Device.toStdString());
        MakeDevice(c.Device);
        const QString dir = TKVPaths::DataDir();
        EXPECT_EQ(NewPage<KV61G::TKV61G_LogEventsPage>()->GetDefaultFileName("bin"), dir + c.Events);
        EXPECT_EQ(NewPage<KV61G::TKV61G_LogFailsPage>()->GetDefaultFileName("bin"), dir + c.Fails);
        EXPECT_EQ(NewPage<KV61G::TKV61G_LogLoadsPage>()->GetDefaultFileName("bin"), dir + c.Loads);
        auto* oscil = NewPage<KV61GLogOscilPage>();
        EXPECT_EQ(static_cast<KV61RT::TKV61RT_LogPage*>(oscil)->GetDefaultFileName("cfg"), dir + c.Oscil);
        delete Host.data();
    }
}

// The failure page reads the emulated ring with the fixed texts and three status panels; a newest record
// without its group mark is reported after the tree is built, the list and the tree still shown.
TEST_F(KV61GLogPages, FailurePageFixedTextsAndIncompleteNewestGroup)
{
    MakeDevice();
    auto* page = NewPage<KV61GLogFailsPage>();
    ASSERT_NE(page->sbStatus->Panel(2), nullptr);
    EXPECT_EQ(page->sbStatus->Panel(3), nullptr);
    EXPECT_EQ(page->sbStatus->Panel(0)->Width(), 160);
    EXPECT_EQ(page->sbStatus->Panel(1)->Width(), 250);
    EXPECT_EQ(page->sbStatus->Panel(2)->Width(), 400);
    EXPECT_EQ(page->gbxRecList->Caption(), "Записей: 0");
    Read(page);
    EXPECT_EQ(page->gbxRecList->Caption(), "Записей: 5");
    EXPECT_TRUE(QRegularExpression("^Время чтения: \\d+\\.\\d\\d с$")
                    .match(page->sbStatus->Panel(1)->Text())
                    .hasMatch())
        << page->sbStatus->Panel(1)->Text().toStdString();
    EXPECT_EQ(page->BadItemIndex(), -1);
    EXPECT_TRUE(Boxes->Requests().empty());

    // The newest record (number 1) loses its mark: its group cannot be completed.
    PatchArea("MapLogs", KV61GLogFailRecords + 1 * KV61GLogFailRecSize, QByteArray(1, char(0x05)));
    page = NewPage<KV61GLogFailsPage>();
    Read(page);
    EXPECT_EQ(page->BadItemIndex(), 1);
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Caption, "Ошибка преобразования данных");
    EXPECT_EQ(Boxes->Requests().back().Text, "Не удалось расшифровать код аварии для записи #2");
    EXPECT_EQ(page->lvRecList->rowCount(), 5);
    EXPECT_NE(page->TreeBig()->tv->Items()->GetFirstNode(), nullptr);
    // The incomplete newest record stays as read.
    EXPECT_EQ(page->GetRecHeaderPtr(1)[0], 0x05);
}

// The top-left cell asks for a row with the fixed texts; a number outside the list is refused.
TEST_F(KV61GLogPages, TopLeftCellSelectsARow)
{
    MakeDevice();
    auto* page = NewPage<KV61G::TKV61G_LogFailsPage>();
    Read(page);
    ASSERT_EQ(page->lvRecList->rowCount(), 5);
    QString caption, prompt;
    WhenModal<TfmBaseInputQuery>([&](TfmBaseInputQuery* f) {
        caption = f->Caption();
        prompt = f->lbeValue->EditLabel()->Caption();
        f->lbeValue->SetText("4");
        f->OKBtn->PushButton()->click();
    });
    emit page->lvRecList->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(caption, "Выбор строки таблицы");
    EXPECT_EQ(prompt, "1..5");
    EXPECT_EQ(page->lvRecList->currentRow(), 3);

    const size_t before = Boxes->Requests().size();
    WhenModal<TfmBaseInputQuery>([&](TfmBaseInputQuery* f) {
        f->lbeValue->SetText("9");
        f->OKBtn->PushButton()->click();
    });
    emit page->lvRecList->horizontalHeader()->sectionClicked(0);
    ASSERT_GT(Boxes->Requests().size(), before);
    EXPECT_EQ(Boxes->Requests().back().Text, "Ошибка выбора строки");
    EXPECT_EQ(page->lvRecList->currentRow(), 3);
}

// An empty log posts no next event; Close takes the page off the log area named at Init.
TEST_F(KV61GLogPages, EmptyListPostsNothingAndCloseDetaches)
{
    PatchArea("MapLogs", 12, QByteArray::fromHex("0000"));
    MakeDevice();
    auto* page = NewPage<KV61G::TKV61G_LogFailsPage>();
    int next = 0;
    page->SetNextEvent(TNotifyEvent([&next](QObject*) { ++next; }));
    Read(page);
    QApplication::processEvents();
    EXPECT_EQ(page->lvRecList->rowCount(), 0);
    EXPECT_EQ(page->gbxRecList->Caption(), "Записей: 0");
    EXPECT_EQ(next, 0);

    int posted = 0;
    struct TCounter : QObject
    {
        int* N;
        explicit TCounter(int* n) : N(n) {}
        bool eventFilter(QObject*, QEvent* E) override
        {
            if (E->type() == QEvent::Type(KV61RT::TKV61RT_LogPage::WM_UpdateClusterData)) ++*N;
            return false;
        }
    } counter(&posted);
    page->installEventFilter(&counter);
    KV61RT::TCluster* area = Dev->Map()->FindCluster("MapLogs");
    ASSERT_NE(area, nullptr);
    area->DoOnAfterGetData();
    QApplication::processEvents();
    EXPECT_EQ(posted, 1);
    page->Close();
    area->DoOnAfterGetData();
    QApplication::processEvents();
    EXPECT_EQ(posted, 1);
    page->removeEventFilter(&counter);
}

// The event page shows the selected record's old and new states in the additional-data form, hides it
// when cleared and shows it again on the next selection; the stored codes reach the form as hidden ones.
TEST_F(KV61GLogPages, EventPageAdditionalDataForm)
{
    MakeDevice();
    Dev->Map()->DBDev()->SetStorageStrValue("LogEventsPage\\HideNewState", "4, 7");
    auto* page = NewPage<KV61G::TKV61G_LogEventsPage>();
    EXPECT_EQ(page->HiddenStateCodes(), QList<quint8>({4, 7}));
    Host->show();
    Read(page);
    ASSERT_EQ(page->lvRecList->rowCount(), 3);
    EXPECT_EQ(page->gbxRecList->Caption(), "Записей: 3");
    // Newest first: record 2 with event code 2, whose states are the inputs.
    page->RecListSelectRow(0);
    auto* form = page->findChild<KV61G::TfrmKV61G_AddData*>("frmKV61G_AddData");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), page->pnlExtra);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->SrcCode(), 2);
    ASSERT_NE(form->GetExtDataTreeNodes(false), nullptr);
    ASSERT_NE(form->GetExtDataTreeNodes(false)->GetFirstNode(), nullptr);
    EXPECT_EQ(form->GetExtDataTreeNodes(false)->GetFirstNode()->Text(), "Входы");
    EXPECT_FALSE(page->frm_TreeBig->isVisible());
    EXPECT_TRUE(page->btnExport->isEnabled());

    page->ClearFrameList(false);
    EXPECT_FALSE(form->isVisible());
    page->RecListSelectRow(1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->SrcCode(), 3);
    EXPECT_TRUE(Boxes->Requests().empty());
}

// The Excel table: the global database's device block, then each record's list cells and, for an event
// with additional data, its states old and new side by side.
TEST_F(KV61GLogPages, EventExportWritesOldAndNewSideBySide)
{
    MakeDevice("Relay 1.2");
    auto* page = NewPage<KV61GLogEventsExport>();
    Read(page);
    ASSERT_EQ(page->lvRecList->rowCount(), 3);
    std::unique_ptr<TfrmExcelExportBase> grid(page->NewForm());
    TfrmExcelExportBase& form = *grid;
    ASSERT_TRUE(page->Prepare(&form));
    int cols = 0, rows = 0;
    form.GetTableSize(cols, rows);
    QStringList cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (!form.ExportStr(c, r).isEmpty()) cells << form.ExportStr(c, r);
    const QString all = cells.join(u'|');
    EXPECT_TRUE(all.contains("Устройство")) << all.toStdString();
    EXPECT_TRUE(all.contains("Relay 1.2")) << all.toStdString();
    EXPECT_FALSE(all.contains("$DevName")) << all.toStdString();
    EXPECT_TRUE(all.contains("Присоединение")) << all.toStdString();
    EXPECT_TRUE(all.contains("Входы")) << all.toStdString();
    EXPECT_TRUE(all.contains("Ст. знач.")) << all.toStdString();
    EXPECT_TRUE(all.contains("Нов. знач.")) << all.toStdString();
    // Records without additional data give their list cells only.
    EXPECT_TRUE(all.contains("Пуск МТЗ")) << all.toStdString();
    EXPECT_FALSE(page->InExportMode());
}

// In emulation a reading first runs the tag-data reading, which finds each header's tag in its first CPU
// point, and then lists the oscillograms with their tag texts.
TEST_F(KV61GLogPages, EmulatedOscillogramsReadTheirTagsFirst)
{
    // The tags 1, 2, 3 in the first bytes of CPU points 0, 60 and 150.
    PatchArea("MapOscPoints", 0, QByteArray(1, char(1)));
    PatchArea("MapOscPoints", 60 * KV61GLogOscPointSize, QByteArray(1, char(2)));
    PatchArea("MapOscPoints", 150 * KV61GLogOscPointSize, QByteArray(1, char(3)));
    MakeDevice();
    auto* page = NewPage<KV61GLogOscilPage>();
    Read(page);
    ASSERT_EQ(page->OscTempTags().size(), 3u);
    ASSERT_EQ(page->lvRecList->rowCount(), 3);
    EXPECT_EQ(page->CpuOscStr, "[3]: 001,002,003");
    EXPECT_EQ(page->AIFiltStr, "[0]: ");
    EXPECT_EQ(page->AIOscStr, "[3]: 001,002,003");
    EXPECT_EQ(page->AITagStr, "[3]: 01,02,03");
    EXPECT_TRUE(Boxes->Requests().empty());

    // The log table of oscillograms is not made: a warning, and no file.
    const QString file = DataPath("oscil.xlsx");
    EXPECT_FALSE(page->ExportLogToExcel(file));
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Экспорт журнала в формате XLS");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Экспорт журнала в формате XLS еще не реализован");
    EXPECT_FALSE(QFile::exists(file));
}

// A tag the point does not confirm keeps its header out of the list.
TEST_F(KV61GLogPages, UnconfirmedTagIsNotListed)
{
    PatchArea("MapOscPoints", 0, QByteArray(1, char(1)));
    PatchArea("MapOscPoints", 60 * KV61GLogOscPointSize, QByteArray(1, char(9)));
    PatchArea("MapOscPoints", 150 * KV61GLogOscPointSize, QByteArray(1, char(3)));
    MakeDevice();
    auto* page = NewPage<KV61GLogOscilPage>();
    Read(page);
    EXPECT_EQ(page->lvRecList->rowCount(), 2);
    EXPECT_EQ(page->CpuOscStr, "[2]: 001,003");
}

TEST(KV61GLogOscilKeys, AdjustRecIndexesRotatesOrRaises)
{
    using Page = KV61G::TKV61G_LogOscilPage;
    EXPECT_EQ(Page::AdjustRecIndexes({2, 1, 0, 7, 6}, 2), (std::vector<quint16>{2, 1, 0, 7, 6}));
    EXPECT_EQ(Page::AdjustRecIndexes({7, 6, 2, 1, 0}, 2), (std::vector<quint16>{2, 1, 0, 7, 6}));
    try {
        Page::AdjustRecIndexes({2, 1}, 5);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "AdjustRecIndexes: Failed to find index 5");
    }
    EXPECT_EQ(Page::TagListStr(QByteArray::fromHex("010203"), 3), "[3]: 001,002,003");
    EXPECT_EQ(Page::TagListStr({}, 3), "[0]: ");
}

namespace {

// A model window whose log factories give the platform's log pages.
class KV61GLogWindow : public KV61GDemo::TKV61G_TestForm
{
    Q_OBJECT
public:
    using TKV61G_TestForm::TKV61G_TestForm;
    KV61RT::TKV61RT_LogPage* Page(int Kind) const
    {
        QObject* pages[] = {frmEvents, frmFails, frmLoads, frmOscil};
        return qobject_cast<KV61RT::TKV61RT_LogPage*>(pages[Kind]);
    }

protected:
    void CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override
    {
        PlaceLogPage(frmEvents, new KV61G::TKV61G_LogEventsPage(this), Parent, OnChange, false);
    }
    void CreateAlarmLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override
    {
        PlaceLogPage(frmFails, new KV61GLogFailsPage(this), Parent, OnChange, true);
    }
    void CreateOscilLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override
    {
        PlaceLogPage(frmOscil, new KV61GLogOscilPage(this), Parent, OnChange, true);
    }
    void CreateLoadLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override
    {
        PlaceLogPage(frmLoads, new KV61G::TKV61G_LogLoadsPage(this), Parent, OnChange, true);
    }
};

class KV61GLogWindowDescriptor : public KV61GDemo::TKV61G_Test_InfoCreate
{
protected:
    KV61G::TKV61G_MainForm* CreateKV61GMainForm(QObject* AOwner) override
    {
        return new KV61GLogWindow(AOwner);
    }
};

// The KV61G test model with the log area, event states and oscillogram points of the KV61RT test model:
// its rows join the model's where the model has none of the kind.
class KV61GLogWindowTest : public KV61GWindowFixture
{
protected:
    void SetUp() override
    {
        KV61GWindowFixture::SetUp();
        ExecModel(QStringLiteral(
                      "ATTACH DATABASE '%1' AS rt;"
                      "DELETE FROM tblAdresMap WHERE Name = 'MapLogs';"
                      "INSERT INTO tblAdresMap SELECT * FROM rt.tblAdresMap "
                      "  WHERE Name IN ('MapLogs', 'EvStates', 'MapOscPoints')"
                      "  AND Name NOT IN (SELECT Name FROM main.tblAdresMap);"
                      "INSERT INTO tblStructure SELECT * FROM rt.tblStructure r "
                      "  WHERE (r.ParentType = 'MapLogs' OR r.ParentType NOT IN (SELECT ParentType FROM "
                      "main.tblStructure))"
                      "  AND NOT EXISTS (SELECT 1 FROM main.tblStructure s WHERE s.ParentType = r.ParentType "
                      "AND s.Name = r.Name);"
                      "INSERT INTO tblTypeList SELECT * FROM rt.tblTypeList r WHERE r.Name NOT IN (SELECT "
                      "Name FROM main.tblTypeList);"
                      "INSERT INTO tblTypeBinary SELECT * FROM rt.tblTypeBinary r "
                      "  WHERE r.Name NOT IN (SELECT Name FROM main.tblTypeBinary);"
                      "INSERT INTO tblTypeNumber SELECT * FROM rt.tblTypeNumber r "
                      "  WHERE r.Name NOT IN (SELECT Name FROM main.tblTypeNumber);"
                      "INSERT INTO tblCaptions SELECT * FROM rt.tblCaptions r WHERE r.Name NOT IN (SELECT "
                      "Name FROM main.tblCaptions);"
                      "INSERT INTO tblStorage SELECT * FROM rt.tblStorage r WHERE r.Section IN ('EventPage', "
                      "'LogEventsPage', "
                      "  'LogLoadsPage', 'LogFailsPage') AND NOT EXISTS (SELECT 1 FROM main.tblStorage s "
                      "  WHERE s.Section = r.Section AND s.Key = r.Key);")
                      .arg(QStringLiteral(KV61G_LOGS_DB)));
        // The tags 1, 2, 3 in the first bytes of CPU points 0, 60 and 150.
        QByteArray points(800, '\0');
        points[0] = 1;
        points[60 * KV61GLogOscPointSize] = 2;
        points[150 * KV61GLogOscPointSize] = 3;
        TSQLiteConnection db;
        db.Open(ModelDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement up(
            db, QStringLiteral("UPDATE tblAdresMap SET EmulData = ?1 WHERE Name = 'MapOscPoints'"));
        up.Bind(1, QVariant(points));
        up.Step();
        StartKVLib();
        Descriptor = std::make_unique<KV61GLogWindowDescriptor>();
        Descriptor->SetEmul(true);
    }
    static int ReadRows(KV61RT::TKV61RT_LogPage* Page)
    {
        Page->btnReadRecords->Click();
        QApplication::processEvents();
        return Page->lvRecList->rowCount();
    }
};

} // namespace

// The log tabs of an emulated KV61G window hold the platform's pages: three events, five failures and three
// loads; the oscillogram tab reads its tags and lists three.
TEST_F(KV61GLogWindowTest, LogTabsListTheEmulatedLogs)
{
    auto* w = qobject_cast<KV61GLogWindow*>(OpenWindow());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    for (int kind = 0; kind < 4; ++kind)
        ASSERT_NE(w->Page(kind), nullptr) << kind;
    EXPECT_EQ(w->Page(0)->parentWidget(), w->pEventLog);
    EXPECT_EQ(w->Page(1)->parentWidget(), w->pAlarmLog);
    EXPECT_EQ(w->Page(2)->parentWidget(), w->pLoadLog);
    EXPECT_EQ(w->Page(3)->parentWidget(), w->pOscil);
    EXPECT_EQ(ReadRows(w->Page(0)), 3);
    EXPECT_EQ(ReadRows(w->Page(1)), 5);
    EXPECT_EQ(ReadRows(w->Page(2)), 3);
    EXPECT_EQ(ReadRows(w->Page(3)), 3);
    EXPECT_TRUE(Boxes->Requests().empty());

    w->pgcMain->SetActivePage(w->pLog);
    w->pgcLogPager->SetActivePage(w->pAlarmLog);
    w->resize(900, 600);
    w->show();
    QCoreApplication::processEvents();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage grab = w->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(VORNA_BUILD_DIR "/artefacts/kv61g-logs.png"));
}

// Closing the window takes the event and failure pages off the log area.
TEST_F(KV61GLogWindowTest, SavingOnCloseDetachesTheEventAndFailurePages)
{
    auto* w = qobject_cast<KV61GLogWindow*>(OpenWindow());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    struct TCounter : QObject
    {
        int Posted = 0;
        bool eventFilter(QObject*, QEvent* E) override
        {
            // The pages read the log information or the records again, as their kind does.
            const int type = int(E->type());
            if (type == KV61RT::TKV61RT_LogPage::WM_UpdateClusterData ||
                type == KV61RT::TKV61RT_LogPage::WM_UpdateClusterHeader)
                ++Posted;
            return false;
        }
    } counters[2];
    for (int kind = 0; kind < 2; ++kind) {
        ASSERT_GT(ReadRows(w->Page(kind)), 0) << kind;
        w->Page(kind)->installEventFilter(&counters[kind]);
    }
    KV61RT::TCluster* area = w->Map()->FindCluster("MapLogs");
    ASSERT_NE(area, nullptr);
    // Both follow the log area until the window saves on closing, then neither does.
    for (bool closed : {false, true}) {
        if (closed) w->SaveOnClose();
        area->DoOnAfterGetData();
        QApplication::processEvents();
        EXPECT_EQ(counters[0].Posted, 1) << "event page, closed " << closed;
        EXPECT_EQ(counters[1].Posted, 1) << "failure page, closed " << closed;
    }
    for (int kind = 0; kind < 2; ++kind)
        w->Page(kind)->removeEventFilter(&counters[kind]);
}

namespace {

// The oscillogram page against the relay simulator over the test model: block 0 of oscillogram 1 as the
// test gives it, the 30 blocks of oscillograms 2 and 3 (pre-fault buffer full) and a ring of numbered CPU
// points.
class KV61GLogOscilOnLine : public KV61GLogPages
{
protected:
    void SetUp() override
    {
        KV61GLogPages::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    }
    void TearDown() override
    {
        delete Host.data();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        KV61GLogPages::TearDown();
    }
    void Start(const QString& Block1, const QStringList& Blocks45 = {})
    {
        QJsonObject scenario = RelaySimOscil::Scenario(Block1, QString(32, u'C'));
        scenario.insert("blocks45", QJsonArray::fromStringList(Blocks45));
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({ModelDB(), GlobalDB()}, scenario, fScenarioDir.path()))
            << Line->Error().toStdString();
        MakeDevice(QStringLiteral("KV61G-TEST"), false);
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
        Page = NewPage<KV61GLogOscilPage>();
    }
    bool ReadList(int Rows)
    {
        Page->btnReadRecords->Click();
        return SpinUntil([&] { return Page->lvRecList->rowCount() == Rows && Page->ReadingEnabled(); }, 8000);
    }

    KV61GLogOscilPage* Page = nullptr;
    QTemporaryDir fScenarioDir;
    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
};

} // namespace

// An oscillogram whose first AI block the relay holds as all 0xFF has lost its analog data: not listed.
TEST_F(KV61GLogOscilOnLine, HeaderWithAnEmptyFirstBlockIsNotListed)
{
    Start(QString(160, u'F'));
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    EXPECT_EQ(Page->sbStatus->Panel(1)->Text(), "Чтение данных...");
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 2 && Page->ReadingEnabled(); }, 8000))
        << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Page->OscTags(), QByteArray::fromHex("FF0203FFFFFFFFFF"));
    EXPECT_EQ(Page->CpuOscStr, "[2]: 002,003");
    EXPECT_TRUE(Boxes->Requests().empty());
}

// The 10:00 record (IndPre 60, IndOsn 80, IndCur 120) assembles as on the other platform: the pre-fault size
// reaches the request proxy, so 60 empty points lead the 300 read ones; the status texts are the fixed ones.
TEST_F(KV61GLogOscilOnLine, TenOClockRecordKeepsItsPreFaultPoints)
{
    Start("01" + QString(158, u'0'));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ReadList(3)) << Line->RelaySimLog().join('\n').toStdString();
    QByteArray samples;
    Page->OnOscSamples = [&](const QByteArray& S, const QByteArray&) { samples = S; };
    Page->lvRecList->setCurrentCell(1, 0);
    // The save button first asks where the oscillogram's files go.
    QTemporaryDir folder;
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(folder.filePath(QStringLiteral("osc.cfg")));
        return true;
    });
    Page->btnSaveAIPoints->Click();
    const bool read = SpinUntil([&] { return !samples.isEmpty(); }, 15000);
    TFileDialog::SetRunner(previous);
    ASSERT_TRUE(read) << Line->RelaySimLog().join('\n').toStdString();
    ASSERT_EQ(samples.size(), 360 * 8);
    EXPECT_EQ(Page->FirstEmptyCount(), 60);
    EXPECT_EQ(samples.left(60 * 8), QByteArray(60 * 8, char(0xFF)));
    EXPECT_EQ(samples.mid(60 * 8), RelaySimOscil::AIPoints(0, 300, 2));
    const QRegularExpression cpu("^Чтение точек CPU: \\d+\\.\\d\\d с$"),
        ai("^Запись точек AI: \\d+\\.\\d\\d с$");
    EXPECT_TRUE(cpu.match(Page->sbStatus->Panel(1)->Text()).hasMatch())
        << Page->sbStatus->Panel(1)->Text().toStdString();
    EXPECT_TRUE(ai.match(Page->sbStatus->Panel(2)->Text()).hasMatch())
        << Page->sbStatus->Panel(2)->Text().toStdString();
}

// On a device the tag-data reading asks for the first byte of each tagged header's first CPU point, then
// for the AI board's debug block in five steps; the tags that block names (free records 0xFF left out)
// filter the next list: oscillogram 2, whose analog data the board no longer names, is not listed.
TEST_F(KV61GLogOscilOnLine, TagReadingAsksForTheFirstPointOfEachHeaderAndTheDebugBlock)
{
    QByteArray debug(1060, char(0xFF));
    const std::pair<int, quint8> records[] = {{0, 3}, {2, 1}, {7, 254}, {52, 0xFF}};
    for (const auto& [record, tag] : records)
        debug[record * 20] = char(tag);
    debug[1] = char(2); // not a record's first byte
    QStringList steps;
    for (int k = 0; k < 5; ++k)
        steps << QString::fromLatin1(debug.mid(k * 212, 212).toHex());
    Start("01" + QString(158, u'0'), steps);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ReadList(3)) << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Page->AIFiltStr, "[0]: ");
    const int before = int(Line->RelaySimRequests(true).size());
    bool done = false;
    Page->ReadOscilDataTags([&] { done = true; });
    ASSERT_TRUE(SpinUntil([&] { return done; }, 8000)) << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Line->RelaySimRequests(true).mid(before),
              QStringList({"44 06 00 00 01", "44 06 00 F0 01", "44 06 02 58 01", "45 03 02 00 01",
                           "45 03 02 01 01", "45 03 02 02 01", "45 03 02 03 01", "45 03 02 04 01"}));
    // The ring's points start with the high byte of their number: 0 for all three.
    ASSERT_EQ(Page->OscTempTags().size(), 3u);
    for (const auto& tag : Page->OscTempTags())
        EXPECT_EQ(tag.Tag, 0) << tag.Index;
    EXPECT_EQ(Page->OscTempTags()[1].Offset, 240);
    EXPECT_EQ(Page->AIOscTags(), QByteArray::fromHex("0103FE"));

    ASSERT_TRUE(ReadList(2)) << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Page->CpuOscStr, "[3]: 001,002,003");
    EXPECT_EQ(Page->AIFiltStr, "[3]: 001,003,254");
    EXPECT_EQ(Page->AIOscStr, "[2]: 001,003");
    EXPECT_TRUE(Boxes->Requests().empty());
}

// A relay that refuses the debug block still gives the reading its tag table; the AI tags stay empty.
TEST_F(KV61GLogOscilOnLine, RefusedDebugBlockKeepsTheTagTable)
{
    Start("01" + QString(158, u'0'));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ReadList(3)) << Line->RelaySimLog().join('\n').toStdString();
    QCoreApplication::postEvent(Page, new QEvent(QEvent::Type(KV61RT::TKV61RT_LogOscilPage::WM_ReadOscTags)));
    ASSERT_TRUE(SpinUntil([&] { return Page->OscTempTags().size() == 3 && Page->ReadingEnabled(); }, 8000))
        << Line->RelaySimLog().join('\n').toStdString();
    ASSERT_TRUE(SpinUntil([&] { return Line->RelaySimRequests(true).contains("45 03 02 00 01"); }, 8000));
    QApplication::processEvents();
    EXPECT_TRUE(Page->AIOscTags().isEmpty());
    ASSERT_TRUE(ReadList(3)) << Line->RelaySimLog().join('\n').toStdString();
}

namespace {

// The KV61G-JR6 model's oscillogram channels: three currents (scale 0.5) and a voltage (0.1).
class KV61GJR6OscilPage : public KV61G::TKV61G_LogOscilPage
{
    Q_OBJECT
public:
    using TKV61G_LogOscilPage::TKV61G_LogOscilPage;
    KV61RT::TChannelVars Channels;

protected:
    KV61RT::TChannelVars* GetChannelVars() override
    {
        Channels.Create(4, 10);
        const char* names[] = {"Ia", "Ib", "Ic", "Ua"};
        const double scales[] = {0.5, 0.5, 0.5, 0.1};
        for (int i = 0; i < 4; ++i)
            Channels.SetCoefAndName(i, scales[i], QString::fromLatin1(names[i]));
        return &Channels;
    }
};

// The KV61G page over the shipped model database of key 71EBA52C (its COMTRADE template, digital tree and
// transformer ratios), for a device named as the model.
class KV61GModelComTrade : public KV61GLogPages
{
protected:
    void SetUp() override
    {
        KV61GLogPages::SetUp();
        QFile::remove(ModelDB());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV61G_BIN_DIR "/DevMap/KV61RT/71EBA52C.db"), ModelDB()));
        QFile::setPermissions(ModelDB(), QFile::permissions(ModelDB()) | QFileDevice::WriteOwner);
    }
    KV61GJR6OscilPage* Open()
    {
        MakeDevice(QStringLiteral("KV61G-JR6"));
        if (HasFatalFailure()) return nullptr;
        return NewPage<KV61GJR6OscilPage>();
    }
    // An assembled oscillogram: P 6, 100 CPU points, every word 0x8000, CPU points [0, k, 0x0F, 0]; gain
    // words 1000, offset words 32767 (currents) and 32768 (voltage); 20 points before 15/03/2024 10:00.
    static void Fill(KV61RT::TKV61RT_LogOscilPage* Page)
    {
        KV61RT::TKV61RT_ComTradeSamples& s = Page->ComTrade();
        s = KV61RT::TKV61RT_ComTradeSamples();
        s.PointCoef = 6;
        s.CPUPointsCount = 100;
        s.PointSize = 8;
        s.CPUPointSize = 4;
        s.Buffer = QByteArray("\x80\x00", 2).repeated(2400);
        for (int k = 0; k < 100; ++k)
            s.CPUPoints += QByteArray(1, char(0)) + char(k) + char(0x0F) + char(0);
        s.AICoefs = QByteArray::fromHex("03E803E803E803E87FFF7FFF7FFF8000");
        s.IndOsnCor = 20;
        s.TriggerDT.AcceptDateTime(EncodeDateTime(2024, 3, 15, 10, 0, 0, 0));
        // As the window leaves it: the settings read, the ratios among them.
        Page->Map()->LoadClusterFromDevDB("MapSetingsB_UST");
    }
    static QStringList FileLines(const QString& FileName)
    {
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString text = TEncoding::OEM866()->GetString(f.readAll());
        if (!text.endsWith(QLatin1String("\r\n"))) return {QStringLiteral("(no CR LF at the end)")};
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
};

} // namespace

// The model's pair: station and serial of the device, the ratios 100 of the model's settings on the current
// lines, the twelve digital channels of the model's tree, the KV61G saving-time text.
TEST_F(KV61GModelComTrade, ModelDatabaseGivesTheConfigurationLines)
{
    KV61GJR6OscilPage* page = Open();
    ASSERT_NE(page, nullptr);
    Fill(page);
    QTemporaryDir dir;
    page->SaveComTradeFiles(dir.filePath("jr6.cfg"));
    QStringList expected{
        "Station,KV61G-JR6 00012345,1999",         "16, 4A, 12D",
        "1,Ia,A,,A,0.05,0,0,-32767,32767,100,1,P", "2,Ib,B,,A,0.05,0,0,-32767,32767,100,1,P",
        "3,Ic,C,,A,0.05,0,0,-32767,32767,100,1,P", "4,Ua,A,,kV,0.01,-0.01,0,-32767,32767,1,1,P"};
    for (int i = 1; i <= 8; ++i)
        expected << QStringLiteral("%1,pOSC_Points_Point1_DIs_DI%1=DI%1;,,DI,0").arg(i);
    for (int i = 1; i <= 4; ++i)
        expected << QStringLiteral("%1,pOSC_Points_Point1_KLs_KL%2=KL%2;,,KL,0").arg(8 + i).arg(i);
    expected << "50"
             << "1"
             << "1200,600"
             << "15/03/2024,09:59:59.900"
             << "15/03/2024,10:00:00.000"
             << "ASCII"
             << "1.0";
    EXPECT_EQ(FileLines(dir.filePath("jr6.cfg")).join('\n').toStdString(), expected.join('\n').toStdString());
    const QStringList data = FileLines(dir.filePath("jr6.dat"));
    ASSERT_EQ(data.size(), 600);
    EXPECT_EQ(data[0], "00000001, 00000000, 1, 1, 1, 1,0,0,0,0,0,0,0,0,1,1,1,1");
    EXPECT_EQ(data[599], "00000600, 00499167, 1, 1, 1, 1,1,1,0,0,0,1,1,0,1,1,1,1");
    TestTools::CheckComtradePair(dir.filePath("jr6.cfg"));
    // The fixed text, even where the language tables have one of their own.
    EXPECT_TRUE(QRegularExpression("^Время записи: \\d+\\.\\d\\d с$")
                    .match(page->sbStatus->Panel(1)->Text())
                    .hasMatch())
        << page->sbStatus->Panel(1)->Text().toStdString();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Text,
              "Точки осциллограммы сохранены в " + dir.filePath("jr6") + "(*.cfg;*.dat)");
}

// The user names are read under their plain key only; the raw-data setting gives multiplier 1, offset 0.
TEST_F(KV61GModelComTrade, PlainUserNamesKeyAndRawData)
{
    DevStorage("OscilPage\\UserNames", "pOSC_Points_Point1_DIs_DI1=Вход 1");
    DevStorage("OscilPage\\UserNames.Ru", "pOSC_Points_Point1_DIs_DI1=Не тот");
    DevStorage("OscilPage\\UseRawData", "1");
    KV61GJR6OscilPage* page = Open();
    ASSERT_NE(page, nullptr);
    Fill(page);
    QTemporaryDir dir;
    page->SaveComTradeFiles(dir.filePath("raw.cfg"));
    const QStringList lines = FileLines(dir.filePath("raw.cfg"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[2], "1,Ia,A,,A,1,0,0,-32767,32767,100,1,P");
    EXPECT_EQ(lines[6], "1,Вход 1,,DI,0");
    QFile f(dir.filePath("raw.cfg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(QByteArray::fromHex("312C82E5AEA420312C2C44492C300D0A")));
}

// The file choice proposes the device's own name; a cancel clears the page's name and leaves the stored one.
TEST_F(KV61GModelComTrade, FileChoiceProposesTheDeviceName)
{
    KV61GJR6OscilPage* page = Open();
    ASSERT_NE(page, nullptr);
    QTemporaryDir dir;
    QStringList seen;
    bool accept = true;
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        seen << D.FileName();
        D.SetFileName(dir.filePath("chosen.cfg"));
        return accept;
    });
    EXPECT_TRUE(page->DoSaveAIPoints());
    EXPECT_EQ(seen.value(0), TKVPaths::DataDir() + "KV61G-JR6_Oscil.cfg");
    EXPECT_EQ(page->CTFileName(), dir.filePath("chosen.cfg"));
    QFile(dir.filePath("chosen.cfg")).open(QIODevice::WriteOnly);
    accept = false;
    EXPECT_FALSE(page->DoSaveAIPoints());
    TFileDialog::SetRunner(previous);
    EXPECT_EQ(seen.value(1), dir.filePath("chosen.cfg"));
    EXPECT_TRUE(page->CTFileName().isEmpty());
    EXPECT_EQ(Dev->Map()->GetStorageStrValue("OscilPage\\CTFileName"), dir.filePath("chosen.cfg"));
}

#include "KV61GLogPagesTest.moc"
