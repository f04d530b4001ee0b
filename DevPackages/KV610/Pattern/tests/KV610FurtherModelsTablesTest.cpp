// The input, LED, DF and list tables of models GHT, JR, LNa, VS6, VS5, GYD and Y5 built by the pattern
// units: counts and pinned rows with no relay, every box's names expanded; over a small model database the
// firmware-dependent oscillograph lists, the LED bits of the shared registers, the reset dialogs, the
// one-register DF page (emulated and over a line to the relay simulator) and a picture of each model's lists.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestImages.h"
#include "TestWait.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "relays/uKV610LNb_VDLedScheme.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_CustomNameLst.h"
#include "uKV610LNb_DFSettingsChanel.h"
#include "uKV610LNb_DFSettingsPage.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_JournalMaskLsts.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_OscillConfLst.h"
#include "uKV610LNb_VD.h"
#include "uKV610LNb_VDConfig.h"
#include "uKV610LNb_VDFunctionLst.h"
#include "uKV610LNb_VDMode.h"
#include "uKV610LNb_VDReset.h"
#include "uKV610LNb_VDResetPage.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

using namespace KV610Pattern;

// Every text of the family table reads "#id", so a caption shows which text it took.
const char* cNumberedTexts =
    "INSERT OR REPLACE INTO LanguageStrings (id, Ru, En, Ua) WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL "
    "SELECT k + 1 FROM n WHERE k < 5000) SELECT k, '#' || k, '#' || k, '#' || k FROM n";

// Holds one program instance with a temporary model database, an optional device object and the
// widgets under test. A test calls StartProgram first, then either builds lists straight from a
// model's tables or opens them on the device object. Writes and message boxes are recorded for
// later checks.
class KV610FurtherModels : public FormsOnKVLib
{
protected:
    void TearDown() override
    {
        // The order matters: widgets bound to the device object go first, then the object, then
        // the descriptor that was given the map's raw pointer, and the map last. The device number
        // goes back to 0 so the next test does not start with the one CreateRelay set.
        fWidgets.clear();
        fObject.reset();
        fDescriptor.reset();
        fMap.reset();
        fBoxes.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The program with the family texts numbered; with a model, its map and device object over a copy of
    // the small model database (under the GHT package's library, the name it is looked up by).
    void StartProgram(const TKV610PatternModel* Model = nullptr, bool Emul = true)
    {
        // The recorder is in place before the program starts, so message boxes raised by the tests
        // land in Requests() and can be checked there.
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        ASSERT_TRUE(QDir(fProg.path()).mkpath(QStringLiteral("DevMap/KV610")));
        fModelDb = fProg.filePath(QStringLiteral("DevMap/KV610/KV610_GHT.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_FURTHER_MODELS_DB), fModelDb));
        // QFile::copy carries the source's permissions over, and a read-only source would give a
        // copy that the tests cannot update or save to.
        QFile::setPermissions(fModelDb, QFile::ReadOwner | QFile::WriteOwner);
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The block ends the connection's life before Start() runs, so the numbered texts are
            // written and the file is released before the program uses it.
            TFDConnection con;
            con.Params().Add(QStringLiteral("Database=") + forms);
            con.Open();
            // The recursive query counts k from 1 to 5000 and replaces each of those rows, giving
            // the three languages the same text. Text 1782 reads "#1782" whichever language is
            // chosen, so expected captions do not depend on the language setting.
            con.ExecSQL(QString::fromLatin1(cNumberedTexts));
        }
        Start();
        TDB_KV610Forms::Create_DB_KV610Forms();
        if (Model) CreateRelay(*Model, Emul);
    }
    // The model's map and device object over the small database, in place of the ones before.
    void CreateRelay(const TKV610PatternModel& Model, bool Emul = true)
    {
        // Same order as in TearDown: the object goes before its descriptor and map. fInfo points
        // into fObject without owning it, so it is cleared at once; should a later step fail,
        // Idle() then sees no device instead of a stale pointer.
        fObject.reset();
        fInfo = nullptr;
        fDescriptor.reset();
        fMap.reset();
        SetDeviceID(561);
        fMap = std::make_unique<TKV610Pattern_ModBusMap>(Model);
        fDescriptor = std::make_unique<TKV610Pattern_DevInfo>(fMap.get(), Emul);
        // Address 5 for the non-emulated case has to match the simulator's SlaveAddress in the
        // line test, whose frames begin with 05.
        fObject.reset(fDescriptor->CreateDevInfo(Emul ? 1 : 5));
        fInfo = qobject_cast<TKV610Pattern_Info*>(fObject.get());
        ASSERT_NE(fInfo, nullptr);
        fInfo->CreateKVPasword();
        // Only the start address of a write is recorded, one entry per write. The written data has
        // to be checked separately, through Emul() or the simulator's log.
        fInfo->Client->OnWrite = [this](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start,
                                        const TBytes&, TLetterOwner) { fWrites << int(Start); };
    }
    // True at once when there is no device object, otherwise the result of waiting for the
    // client's queue to empty. Tests wrap it in ASSERT_TRUE wherever they go on to look at values
    // that a read or write must have delivered first.
    bool Idle()
    {
        return !fInfo || SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    // The widget gets no parent, so fWidgets is its single owner and TearDown destroys it. A test
    // must not delete it or hand it to a parent that would delete it too.
    template <class W> W* Make()
    {
        auto* w = new W;
        fWidgets.emplace_back(w);
        w->resize(1000, 600);
        return w;
    }
    // A list of the model's table, built with no device object.
    template <class L> L* BuildList(const TKV610PatternModel& Model)
    {
        L* list = Make<L>();
        // The address of the model's own table is passed, so the model must outlive the list; the
        // Model functions return references, not temporaries. With no Init call there is no client
        // behind the list, and nothing needs waiting for.
        list->SetTables(&Model.Tables);
        list->KVAccess(true);
        list->FirstActive();
        return list;
    }
    // The list bound to the device object as the configuration window binds it, and activated.
    template <class L> L* OpenList()
    {
        L* list = Make<L>();
        list->Init(fInfo);
        list->KVAccess(true);
        list->KVActive();
        // Activation can queue reads, so the list is handed back after the queue has been given
        // time to drain. The result is not checked here; callers that need certainty assert Idle()
        // themselves.
        Idle();
        return list;
    }
    static QStringList Captions(TlstFrame* List)
    {
        QStringList out;
        for (int i = 0; i < List->lst->Items()->Count(); ++i)
            out << List->lst->Items()->Get(i);
        return out;
    }
    // Returns the register masks as stored, before expansion: for input 7,
    // "UST_DI!_LogUse_blocking_MTZ%|1|2" stands for UST_DI07_LogUse_blocking_MTZ1 and MTZ2, with
    // "!" the channel and "%" the index running over the range after the bar. A null module gives
    // an empty list.
    static QStringList Regs(Tdm* DM)
    {
        return DM ? DM->DBAutoFill->RegNameList()->ToStringList() : QStringList();
    }
    static QStringList Combos(QWidget* Box)
    {
        QList<TKVComboBox*> all = Box->findChildren<TKVComboBox*>();
        // findChildren returns children in object order, which need not be the order on screen.
        // Sorting by Top makes the result read from top to bottom, so it can be compared with the
        // order of names in a box.
        std::sort(all.begin(), all.end(), [](TKVComboBox* a, TKVComboBox* b) { return a->Top() < b->Top(); });
        QStringList out;
        for (TKVComboBox* c : all)
            out << QStringLiteral("%1[%2]").arg(c->RegName()).arg(c->BitNumber());
        return out;
    }
    // Gives the stored emulation bytes as hex, low byte first. Bit 1 of a word therefore reads
    // "0200", bit 4 reads "1000" and bit 9 reads "0002".
    QByteArray Emul(const QString& RegName)
    {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"), {RegName})
            .toByteArray()
            .toHex();
    }
    // Looks the address up in the model database by register name, so that expected write
    // addresses follow the database instead of being repeated as numbers in the tests.
    int Address(const char* RegName)
    {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT Address FROM AddressMap WHERE Name = ?"),
                            {QString::fromLatin1(RegName)})
            .toInt();
    }
    // Checks that the widget painted something and that the picture could be saved. It does not
    // compare the picture with a reference, so a change of layout alone does not fail here.
    void Grab(QWidget* W, const char* Name)
    {
        QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
        const QImage image = W->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(image)) << Name;
        EXPECT_TRUE(image.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/") + QLatin1String(Name)));
    }

    std::unique_ptr<TScopedRecordingMessageBoxes> fBoxes;
    QString fModelDb;
    // Declared in the order of dependence: the map, the descriptor built on it, then the object
    // the descriptor creates. Members are destroyed in reverse, so the order holds even without
    // the explicit resets.
    std::unique_ptr<TKV610Pattern_ModBusMap> fMap;
    std::unique_ptr<TKV610Pattern_DevInfo> fDescriptor;
    std::unique_ptr<QObject> fObject;
    // A typed view of fObject, not an owner; null until CreateRelay succeeds, and null for tests
    // that build lists from tables alone.
    TKV610Pattern_Info* fInfo = nullptr;
    std::vector<std::unique_ptr<QWidget>> fWidgets;
    // Start addresses in the order written. Tests clear it just before saving, so earlier writes
    // do not count.
    QList<int> fWrites;
};

// Gives a braced list of boxes a definite type inside EXPECT_EQ. The parentheses of the call also
// keep the commas of the list from being taken as separators of macro arguments.
QList<QStringList> Groups(std::initializer_list<QStringList> List)
{
    return QList<QStringList>(List);
}
// Both ends are included: bits 0 to 3 give four names, and equal ends give one, as in
// "UST_VD_VD07_ON_REL[2]". A first bit above the last gives an empty list.
QStringList Bits(const char* Reg, int First, int Last)
{
    QStringList out;
    for (int b = First; b <= Last; ++b)
        out << QStringLiteral("%1[%2]").arg(QLatin1String(Reg)).arg(b);
    return out;
}

struct TModelCounts
{
    const char* Name;
    const TKV610PatternModel& (*Model)();
    // Inputs and Leds are channel counts, while InputItems and LedItems count the list rows
    // offered for one channel. NameMasks counts register masks, and may differ from Names because
    // one row can hold several masks or share them.
    int Inputs, InputItems, Leds, LedItems, Events, Alarms, Names, NameMasks;
};

// Counts of every model's lists, and in every built item each box's names fully expanded: no index, channel
// or range mark left, an LED's names on its own number, the item's registers those of its boxes.
TEST_F(KV610FurtherModels, EachModelsTablesBuildTheirItemsWithEveryNameExpanded)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const TModelCounts cases[] = {
        {"KV610-GHT", ModelGHT, 44, 12, 14, 20, 21, 17, 17, 17},
        {"KV61-JR", ModelJR, 44, 9, 16, 14, 17, 12, 14, 15},
        {"KV610-LNa", ModelLNa, 44, 7, 16, 11, 14, 9, 12, 13},
        {"KV610-VS6", ModelVS6, 44, 10, 16, 12, 12, 9, 11, 12},
        {"KV610-VS5", ModelVS5, 44, 10, 16, 12, 12, 9, 11, 12},
        {"KV610-GYD", ModelGYD, 44, 12, 14, 18, 21, 14, 20, 20},
        {"KV610-Y5", ModelY5, 44, 7, 16, 9, 10, 8, 10, 10},
    };
    // These characters belong to the unexpanded masks: "%" for the index, "!" for the channel and
    // "|" for the range. Finding one in a built name means that part of the mask was not replaced.
    const QRegularExpression marks(QStringLiteral("[%!|]"));
    for (const TModelCounts& c : cases) {
        SCOPED_TRACE(c.Name);
        const TKV610PatternModel& m = c.Model();
        EXPECT_EQ(m.Name, QLatin1String(c.Name));
        EXPECT_EQ(m.Appoint.DIChannels, c.Inputs);
        EXPECT_EQ(m.Tables.LedCount, c.Leds);
        EXPECT_EQ(int(m.Tables.NameMasks.size()), c.NameMasks);

        auto* di = Make<TfrmDIFunctionLst>();
        di->Tables = &m.Tables;
        di->ChanelID = 7;
        di->Init(nullptr, nullptr, nullptr);
        // A model with no input table of its own is expected to show seven rows, and one with no
        // LED table twelve. The counts in the cases table apply only where the model has its own
        // table.
        EXPECT_EQ(di->Count(), m.Tables.InputItems.empty() ? 7 : c.InputItems);
        auto* vd = Make<TfrmVDFunctionLst>();
        vd->Tables = &m.Tables;
        vd->ChanelID = 9;
        vd->Init(nullptr, nullptr, nullptr);
        EXPECT_EQ(vd->Count(), m.Tables.LedItems.empty() ? 12 : c.LedItems);
        for (TlstFrame* list : {static_cast<TlstFrame*>(di), static_cast<TlstFrame*>(vd)}) {
            // The name checks below apply to rows from the model's own table, so a list built
            // without one is passed over.
            if (list == di && m.Tables.InputItems.empty()) continue;
            if (list == vd && m.Tables.LedItems.empty()) continue;
            for (int i = 0; i < list->Count(); ++i) {
                Tdm* dm = list->GetItemDM(i);
                // Captions of the boxes are joined by "|", so two boxes need one bar. An item
                // without boxes still has one, possibly empty, caption part, hence the lower limit
                // of 1.
                EXPECT_EQ(dm->RegGroupNames.count(u'|') + 1, std::max<qsizetype>(1, dm->RegGroups.size()))
                    << i;
                for (const QStringList& box : dm->RegGroups) {
                    EXPECT_FALSE(box.isEmpty()) << i;
                    for (const QString& n : box) {
                        // Cuts off the caption mask: "UST_VD_VD03_ON_APV[0]{@BitStr}" is checked
                        // as "UST_VD_VD03_ON_APV[0]".
                        const QString name = n.section(u'{', 0, 0);
                        EXPECT_FALSE(name.contains(marks)) << n.toStdString();
                        // The channel must appear with two digits, 07 for the input and 09 for the
                        // LED. The UST_VDs_OnBy registers are exempt because the LEDs share them:
                        // there the LED number is in the bit, not in the name.
                        EXPECT_TRUE(
                            name.contains(list == di ? QStringLiteral("_DI07_") : QStringLiteral("_VD09_")) ||
                            name.startsWith(QLatin1String("UST_VDs_OnBy")))
                            << n.toStdString();
                        const QStringList regs = Regs(dm);
                        // Ties each name to a register the item reads. The mask
                        // "UST_DI!_LogUse_blocking_MTZ%|1|2" becomes
                        // "UST_DI07_LogUse_blocking_MTZ" after the channel is put in and the index
                        // part cut off, and that must begin the name
                        // "UST_DI07_LogUse_blocking_MTZ1". A box bit whose register is not loaded
                        // fails here.
                        EXPECT_TRUE(std::any_of(regs.begin(), regs.end(), [&](const QString& r) {
                            return name.startsWith(
                                QString(r)
                                    .replace(QStringLiteral("!"),
                                             list == di ? QStringLiteral("07") : QStringLiteral("09"))
                                    .section(u'%', 0, 0));
                        })) << n.toStdString();
                    }
                }
            }
        }

        auto* ev = BuildList<TfrmLogEventLst>(m);
        auto* al = BuildList<TfrmLogAlarm>(m);
        auto* names = BuildList<TfrmCustomNameLst>(m);
        // The remaining counts hold for models with their own journal tables. For the others the
        // three lists are still built above, which at least proves that building them works.
        if (m.Tables.Event.empty()) continue;
        EXPECT_EQ(ev->Count(), c.Events);
        EXPECT_EQ(al->Count(), c.Alarms);
        EXPECT_EQ(names->Count(), c.Names);
        for (TlstFrame* list : {static_cast<TlstFrame*>(ev), static_cast<TlstFrame*>(al)})
            for (int i = 0; i < list->Count(); ++i)
                for (const QStringList& box : list->GetItemDM(i)->RegGroups) {
                    EXPECT_FALSE(box.isEmpty());
                    for (const QString& n : box) {
                        // Journal names carry no channel or index mask, so after removing "[n]"
                        // the register must be in the item's list exactly, not just by prefix.
                        EXPECT_TRUE(Regs(list->GetItemDM(i)).contains(n.section(u'[', 0, 0)))
                            << n.toStdString();
                        EXPECT_TRUE(
                            QRegularExpression(QStringLiteral("^UST_\\w+\\[\\d+\\]$")).match(n).hasMatch())
                            << n.toStdString();
                    }
                }
        // The "DI" items: four boxes of eleven inputs; "KL": four of ten relays.
        EXPECT_EQ(names->GetItemDM(names->lst->Items()->IndexOf(QStringLiteral("DI")))->RegGroups,
                  Groups({IndexedNames(QStringLiteral("UseNameAlg_DI%.2d"), 1, 11),
                          IndexedNames(QStringLiteral("UseNameAlg_DI%.2d"), 12, 22),
                          IndexedNames(QStringLiteral("UseNameAlg_DI%.2d"), 23, 33),
                          IndexedNames(QStringLiteral("UseNameAlg_DI%.2d"), 34, 44)}));
        EXPECT_EQ(names->GetItemDM(names->lst->Items()->IndexOf(QStringLiteral("KL")))->RegGroups.value(3),
                  IndexedNames(QStringLiteral("UseNameAlg_KL%.2d"), 31, 40));
    }
}

// Covers the two sources of a caption. JR's are literals and come out unchanged even though the
// language table is numbered, while GHT's and GYD's are text ids and come out as "#id". The
// registers of an item split into boxes by mask, one box for each.
TEST_F(KV610FurtherModels, InputItemsTakeTheirCaptionsByNumberOrAsLiteralsAndOneBoxPerMask)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    auto* jr = Make<TfrmDIFunctionLst>();
    jr->Tables = &ModelJR().Tables;
    jr->ChanelID = 7;
    jr->Init(nullptr, nullptr, nullptr);
    EXPECT_EQ(Captions(jr), (QStringList{"ОЗ", "ЗНЗ", "МТЗ", "ЗЧ", "ОБР", "ЗН", "УРОВ", "АПВ", "ТУ"}));
    Tdm* mtz = jr->GetItemDM(2);
    EXPECT_EQ(mtz->RegGroupNames, QStringLiteral("Блокировка МТЗ|Ускорение МТЗ"));
    // Two masks with range 1 to 2 give two boxes of two names each, in the order of the masks that
    // Regs returns just below.
    EXPECT_EQ(mtz->RegGroups, Groups({{"UST_DI07_LogUse_blocking_MTZ1", "UST_DI07_LogUse_blocking_MTZ2"},
                                      {"UST_DI07_LogUse_AcceP_MTZ1", "UST_DI07_LogUse_AcceP_MTZ2"}}));
    EXPECT_EQ(Regs(mtz), (QStringList{"UST_DI!_LogUse_blocking_MTZ%|1|2", "UST_DI!_LogUse_AcceP_MTZ%|1|2"}));
    EXPECT_EQ(jr->GetItemDM(3)->RegGroups.value(1),
              (QStringList{"UST_DI07_LogUse_AcceP_retZC1", "UST_DI07_LogUse_AcceP_retZC2"}));

    auto* ght = Make<TfrmDIFunctionLst>();
    ght->Tables = &ModelGHT().Tables;
    ght->ChanelID = 12;
    ght->Init(nullptr, nullptr, nullptr);
    EXPECT_EQ(Captions(ght).mid(0, 3), (QStringList{"#1782", "#1784", "#1786"}));
    EXPECT_EQ(Captions(ght).mid(9), (QStringList{"#17", "#636", "#29"}));
    // The bar with nothing after it means a second box with an empty caption, not a single box.
    EXPECT_EQ(ght->GetItemDM(0)->RegGroupNames, QStringLiteral("#1802|"));
    // Index 7 is the eighth name of the second box, and channel 12 is filled in. value() yields an
    // empty string when the box or name is absent, so a short list fails the comparison instead of
    // stopping the run.
    EXPECT_EQ(ght->GetItemDM(0)->RegGroups.value(1).value(7), QStringLiteral("UST_DI12_LogUse_AcceP_DZMTZ8"));
    EXPECT_EQ(ght->GetItemDM(11)->RegGroups, Groups({{"UST_DI12_BLTU"}}));

    auto* gyd = Make<TfrmDIFunctionLst>();
    gyd->Tables = &ModelGYD().Tables;
    gyd->ChanelID = 1;
    gyd->Init(nullptr, nullptr, nullptr);
    EXPECT_EQ(Captions(gyd).mid(0, 2), (QStringList{"#29", "#618"}));
    EXPECT_EQ(gyd->GetItemDM(2)->RegGroups,
              Groups({{"UST_DI01_LogUse_BLK_ZSNTP1", "UST_DI01_LogUse_BLK_ZSNTP2"},
                      {"UST_DI01_LogUse_BLK_ZSNTO1", "UST_DI01_LogUse_BLK_ZSNTO2"}}));
    // The assignment masks the input mode frame copies.
    EXPECT_EQ(ModelGHT().Appoint.DI.size(), 13);
    // The counts fix how many masks are copied from channel to channel. Where a model is meant to
    // share a list with another one, the lists themselves are compared, so a change to one of the
    // pair shows up.
    EXPECT_EQ(ModelJR().Appoint.DI.size(), 15);
    EXPECT_EQ(ModelLNa().Appoint.DI, ModelLNb().Appoint.DI);
    EXPECT_EQ(ModelGYD().Appoint.DI.size(), 15);
    EXPECT_EQ(ModelY5().Appoint.DI.size(), 7);
    EXPECT_EQ(ModelGHT().Appoint.VDToOn.size(), 17);
    EXPECT_EQ(ModelVS6().Appoint.VDToOn.size(), 17);
    EXPECT_EQ(ModelGYD().Appoint.VDToOn.size(), 8);
    EXPECT_EQ(ModelY5().Appoint.VDToOn.size(), 14);
    // Two masks carry "!" and are separate for each LED; UST_VDs_OffKVT has no channel mark
    // because it is one register with a bit for each LED.
    EXPECT_EQ(ModelY5().Appoint.VDReset,
              (QStringList{"UST_VDs_VD!_OFF_DI", "UST_VDs_VD!_OFF_PuskDF", "UST_VDs_OffKVT"}));
    EXPECT_EQ(ModelJR().Appoint.VDToOn, ModelLNb().Appoint.VDToOn);
    EXPECT_EQ(ModelGYD().Appoint.VDReset, ModelGHT().Appoint.VDReset);
}

// GYD's lists compose their captions of several texts as written (each text reads "#id" here), and the
// items the model's vocabulary singles out hold their own bits.
TEST_F(KV610FurtherModels, GYDListsComposeTheirCaptionsAndHoldTheirBits)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const TKV610PatternModel& m = ModelGYD();
    auto* vd = Make<TfrmVDFunctionLst>();
    vd->Tables = &m.Tables;
    vd->ChanelID = 7;
    vd->Init(nullptr, nullptr, nullptr);
    ASSERT_EQ(vd->Count(), 18);
    EXPECT_EQ(vd->GetItemDM(0)->RegGroupNames, QStringLiteral("DI 1-11|DI 12-22|DI 23-33|DI 34-44"));
    EXPECT_EQ(vd->GetItemDM(1)->RegGroupNames, QStringLiteral("#7 #2470|#7 #2471"));
    EXPECT_EQ(vd->GetItemDM(5)->RegGroupNames, QStringLiteral("#9 #2470|#9 #2471"));
    EXPECT_EQ(vd->GetItemDM(14)->RegGroupNames, QStringLiteral("#166 #1800"));
    // The leading space belongs to the expected caption and must not be trimmed.
    EXPECT_EQ(vd->GetItemDM(17)->RegGroupNames, QStringLiteral(" #2516"));
    // Looks at the first box only and drops the caption masks, leaving register and bit for
    // comparison.
    const auto names = [](Tdm* DM) {
        QStringList out;
        for (const QString& n : DM->RegGroups.value(0)) out << n.section(u'{', 0, 0);
        return out;
    };
    // The two items share UST_VD_VD07_ON_REL without overlapping: the first takes bit 2, after the
    // sixteen bits of the VV register, and the second takes bits 0 to 1 and 3 to 11. Together they
    // use bits 0 to 11 once each.
    EXPECT_EQ(names(vd->GetItemDM(15)), Bits("UST_VD_VD07_ON_VV", 0, 15) + Bits("UST_VD_VD07_ON_REL", 2, 2));
    EXPECT_EQ(names(vd->GetItemDM(16)), Bits("UST_VD_VD07_ON_REL", 0, 1) + Bits("UST_VD_VD07_ON_REL", 3, 11));

    auto* al = BuildList<TfrmLogAlarm>(m);
    ASSERT_EQ(al->Count(), 14);
    EXPECT_EQ(al->GetItemDM(1)->RegGroupNames, QStringLiteral("#166 #2488|#166 #2489"));
    // The bits of all alarm items are gathered first, so the check that 19 to 21 are absent covers
    // the whole list and not one row.
    QStringList alarmBits;
    for (int i = 0; i < al->Count(); ++i)
        for (const QStringList& box : al->GetItemDM(i)->RegGroups) alarmBits += box;
    for (int b = 19; b <= 21; ++b)
        EXPECT_FALSE(alarmBits.contains(QStringLiteral("UST_LogFL_WAlg_PRs_Bs[%1]").arg(b))) << b;
    auto* ev = BuildList<TfrmLogEventLst>(m);
    ASSERT_EQ(ev->Count(), 21);
    // The same gap as in the LED list: bit 2 of the REL register is left out of this row.
    EXPECT_EQ(ev->GetItemDM(18)->RegGroups.value(0), Bits("UST_LogEV_REL", 0, 1) + Bits("UST_LogEV_REL", 3, 11));
    EXPECT_EQ(ev->GetItemDM(20)->RegGroupNames, QStringLiteral("#2505 #2506"));
    auto* names20 = BuildList<TfrmCustomNameLst>(m);
    ASSERT_EQ(names20->Count(), 20);
    EXPECT_EQ(names20->GetItemDM(2)->RegGroupNames, QStringLiteral("#8 1-8"));
    EXPECT_EQ(names20->GetItemDM(5)->RegGroups.value(0),
              (QStringList{"UseNameAlg_ZSNTP1", "UseNameAlg_ZSNTP2"}));
    EXPECT_EQ(Captions(names20).mid(17), (QStringList{"#1800", "#2456", "#2458"}));
}

// Every item of GYD's seven lists by its title and its boxes' captions, in the model's vocabulary (each text
// reads "#id"; "|" between boxes).
TEST_F(KV610FurtherModels, GYDListsTitleEveryItemAndBoxInTheModelsVocabulary)
{
    // The model is passed so that a device object exists: ModelRelayList below takes its rows from
    // fInfo, unlike the lists built straight from tables.
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelGYD()));
    // The order is significant, since the lists name these functions in this sequence and the
    // comparison is row by row.
    const QStringList nine{"#9", "#11", "#2445", "#638", "#2448", "#2450", "#636", "#17", "#15"};
    // The nine protection functions' items: their titles, and each one's boxes from a pattern ("%t" the title).
    const auto functions = [&](QStringList& Titles, QStringList& Boxes, const QString& Pattern, int Count = 9) {
        // Adds a title and its box pattern in step, so the two lists stay the same length. For
        // "#9" the pattern "%t #2470|%t #2471" gives "#9 #2470|#9 #2471". A count of 8 leaves out
        // the last function, "#15".
        for (int i = 0; i < Count; ++i) {
            Titles << nine[i];
            Boxes << QString(Pattern).replace(QStringLiteral("%t"), nine[i]);
        }
    };
    const QString di = QStringLiteral("DI 1-11|DI 12-22|DI 23-33|DI 34-44");
    const QString kl = QStringLiteral("KL 1-10|KL 11-20|KL 21-30|KL 31-40");
    // arg() replaces both occurrences of %1, so "#7" gives two boxes, "#7 #2470|#7 #2471".
    const auto startWork = [](const char* Text) { return QStringLiteral("%1 #2470|%1 #2471").arg(QLatin1String(Text)); };
    struct TExpected
    {
        const char* List;
        QStringList Titles, Boxes;
    };
    // Results are matched with these entries by position, so the seven must stay in the order in
    // which the built lists are appended further down.
    std::vector<TExpected> expected(7);

    expected[0].List = "relay functions";
    expected[0].Titles = QStringList{"DI", "#7", "#2473", "#2474", "#2476", "#2477", "#2233"};
    expected[0].Boxes = QStringList{"#2469 1-11|#2469 12-22|#2469 23-33|#2469 34-44", startWork("#7"), startWork("#2472"),
                                    startWork("#2472"), startWork("#2475"), startWork("#2475"), startWork("#2233")};
    functions(expected[0].Titles, expected[0].Boxes, QStringLiteral("%t #2470|%t #2471"));
    expected[0].Titles << "#1800" << "#2478" << "#29" << "#2481";
    expected[0].Boxes << "#1800" << "#2478 #2479|#2478 #2480" << "#29" << "#2481";

    expected[1].List = "logic outputs";
    expected[1].Titles = QStringList{"#2482", "#2484", "#2485", "#2486", "#2233"};
    // Runs while Titles holds just the first five rows. The call after it appends eight more
    // titles together with their boxes, so swapping the two steps would give those eight a second
    // set of boxes.
    for (const QString& t : expected[1].Titles) expected[1].Boxes << t + QStringLiteral(" #2483");
    functions(expected[1].Titles, expected[1].Boxes, QStringLiteral("%t #2483"), 8);

    expected[2].List = "LEDs";
    expected[2].Titles = QStringList{"DI", "#7", "#2472", "#2475", "#2233"};
    expected[2].Boxes = QStringList{di, startWork("#7"), startWork("#2472"), startWork("#2475"), startWork("#2233")};
    functions(expected[2].Titles, expected[2].Boxes, QStringLiteral("%t #2470|%t #2471"));
    expected[2].Titles << "#1800" << "#2514" << "#2515" << "#2516";
    expected[2].Boxes << "#166 #1800" << "#2514" << "#2515" << " #2516";

    expected[3].List = "alarm journal";
    expected[3].Titles = QStringList{"#7", "#618", "#2490", "#2233"};
    expected[3].Boxes = QStringList{"#1831", "#166 #2488|#166 #2489", "#166 #2488|#166 #2489", "#166 #2233"};
    functions(expected[3].Titles, expected[3].Boxes, QStringLiteral("#166 %t"));
    expected[3].Titles << "#2491";
    expected[3].Boxes << " #2491";

    expected[4].List = "event journal";
    expected[4].Titles = QStringList{"DI", "KL", "#29", "#7", "#2472", "#2475", "#2492"};
    expected[4].Boxes = QStringList{di, kl, kl, startWork("#7"), startWork("#2472"), startWork("#2475"), startWork("#2492")};
    // Nine consecutive ids, 2493 to 2501, with two boxes each: the journal has its own texts for
    // the protection functions instead of those in the shared list of nine.
    for (int id = 2493; id <= 2501; ++id) {
        expected[4].Titles << QStringLiteral("#%1").arg(id);
        expected[4].Boxes << QStringLiteral("#%1 #2470|#%1 #2471").arg(id);
    }
    expected[4].Titles << "#2502" << "#2503" << "#2504" << "#2491" << "#2506";
    expected[4].Boxes << " #2502" << " #2503" << "#2504" << " #2491" << "#2505 #2506";

    expected[5].List = "oscillograph";
    expected[5].Titles = QStringList{"DI", "KL", "#7", "#2472", "#2475", "#2233"};
    expected[5].Boxes = QStringList{di, kl, startWork("#7"), startWork("#2472"), startWork("#2475"), startWork("#2233")};
    functions(expected[5].Titles, expected[5].Boxes, QStringLiteral("%t #2470|%t #2471"));
    expected[5].Titles << "#1800" << "#29";
    expected[5].Boxes << "#166 #1800" << "#459";

    expected[6].List = "user names";
    expected[6].Titles = QStringList{"DI", "KL", "#7", "#2434", "#2436", "#2438", "#2440", "#2233"} + nine +
                         QStringList{"#1800", "#2456", "#2458"};
    expected[6].Boxes = QStringList{di, kl, "#8 1-8", "#2435 1-2", "#2437 1-2", "#2439 1-2", "#2441 1-2", "#2442 1-2",
                                    "#2443", "#2444", "#2446", "#2447", "#2449", "#2451", "#2452", "#2453", "#2454",
                                    "#2455", "#2457", "#2459"};

    // What the program builds.
    std::vector<std::pair<QStringList, QStringList>> built;
    // False gives the relay functions and true the logic outputs, matching the first two expected
    // entries.
    for (const bool logicOut : {false, true}) {
        QString title;
        QStringList captions;
        QList<TRelayListItem> items;
        QHash<QString, QString> groups;
        ASSERT_TRUE(ModelRelayList(fInfo, logicOut, title, captions, items, groups));
        QStringList boxes;
        // A row refers to its box captions by key. A key missing from the hash yields an empty
        // string, which then differs from the expected text.
        for (const TRelayListItem& i : items) boxes << groups.value(i.GroupKey);
        built.emplace_back(captions, boxes);
    }
    const auto fromList = [](TlstFrame* List) {
        QStringList boxes;
        for (int i = 0; i < List->Count(); ++i) boxes << List->GetItemDM(i)->RegGroupNames;
        return std::pair{Captions(List), boxes};
    };
    auto* vd = Make<TfrmVDFunctionLst>();
    vd->Tables = &ModelGYD().Tables;
    vd->ChanelID = 7;
    vd->Init(nullptr, nullptr, nullptr);
    built.push_back(fromList(vd));
    built.push_back(fromList(BuildList<TfrmLogAlarm>(ModelGYD())));
    built.push_back(fromList(BuildList<TfrmLogEventLst>(ModelGYD())));
    auto* osc = BuildList<TfrmOscillConfLst>(ModelGYD());
    built.push_back(fromList(osc));
    auto* names = BuildList<TfrmCustomNameLst>(ModelGYD());
    built.push_back(fromList(names));
    for (std::size_t l = 0; l < expected.size(); ++l) {
        SCOPED_TRACE(expected[l].List);
        // Rows are joined with line breaks and compared as plain strings, so a failure shows which
        // rows differ instead of two long lists.
        EXPECT_EQ(built[l].first.join(u'\n').toStdString(), expected[l].Titles.join(u'\n').toStdString());
        EXPECT_EQ(built[l].second.join(u'\n').toStdString(), expected[l].Boxes.join(u'\n').toStdString());
    }
    EXPECT_EQ(names->btnOffAll->Caption(), QStringLiteral("Очистить все"));
    // Every oscillograph item edits the recording time too; the last names the time and the resolution bit,
    // and the breaker's emergency-trip start is in no item.
    for (int i = 0; i < osc->Count(); ++i) {
        const QStringList regs = Regs(osc->GetItemDM(i));
        // Checked on each row because the recording time is one setting edited from several items;
        // an item without the register could not load or save it.
        EXPECT_TRUE(regs.contains(QStringLiteral("UST_OSC_TZAP"))) << i;
        EXPECT_FALSE(regs.join(u' ').contains(QStringLiteral("UST_OSC_StOnVV_AvOFF"))) << i;
    }
    QStringList last = Regs(osc->GetItemDM(osc->Count() - 1));
    // Sorted because this check is about which registers the item loads, not about their order.
    last.sort();
    EXPECT_EQ(last, (QStringList{"UST_OSC_TZAP", "UST_ResolutionTC[1]"}));
}

// Pins the exact register bits of chosen LED rows, including boxes that draw on several registers
// and names that carry a caption mask. A list is built for one LED, so the LED's two-digit number
// must appear in the names.
TEST_F(KV610FurtherModels, LedItemsListTheirBitsBoxByBoxWithTheModelsCaptionMask)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const auto built = [&](const TKV610PatternModel& M, int Led) {
        auto* l = Make<TfrmVDFunctionLst>();
        l->Tables = &M.Tables;
        l->ChanelID = Led;
        l->Init(nullptr, nullptr, nullptr);
        return l;
    };
    auto* ght = built(ModelGHT(), 3);
    Tdm* apv = ght->GetItemDM(10);
    EXPECT_EQ(ght->lst->Items()->Get(10), QStringLiteral("#636"));
    EXPECT_EQ(apv->RegGroups.size(), 1);
    // One box joins bits of two registers: bit 24 of the working register, then bits 0 to 4 of the
    // APV register. The register list checked next keeps "!" in place of the LED number and names
    // each register once.
    EXPECT_EQ(apv->RegGroups.value(0),
              (QStringList{"UST_VD_VD03_ON_Working_PRs_Bs[24]{@BitStr}", "UST_VD_VD03_ON_APV[0]{@BitStr}",
                           "UST_VD_VD03_ON_APV[1]{@BitStr}", "UST_VD_VD03_ON_APV[2]{@BitStr}",
                           "UST_VD_VD03_ON_APV[3]{@BitStr}", "UST_VD_VD03_ON_APV[4]{@BitStr}"}));
    EXPECT_EQ(Regs(apv), (QStringList{"UST_VD_VD!_ON_Working_PRs_Bs", "UST_VD_VD!_ON_APV"}));
    Tdm* di = ght->GetItemDM(15);
    EXPECT_EQ(ght->lst->Items()->Get(15), QStringLiteral("DI"));
    // Forty-four inputs in boxes of eleven: bits 0 to 10 open the first box and bits 33 to 43
    // close the fourth. These names have no caption mask, unlike the APV row above.
    ASSERT_EQ(di->RegGroups.size(), 4);
    EXPECT_EQ(di->RegGroups[0].first(), QStringLiteral("UST_VD_VD03_ON_DIs_Bs[0]"));
    EXPECT_EQ(di->RegGroups[0].last(), QStringLiteral("UST_VD_VD03_ON_DIs_Bs[10]"));
    EXPECT_EQ(di->RegGroups[3].first(), QStringLiteral("UST_VD_VD03_ON_DIs_Bs[33]"));
    EXPECT_EQ(di->RegGroups[3].last(), QStringLiteral("UST_VD_VD03_ON_DIs_Bs[43]"));

    auto* vs6 = built(ModelVS6(), 5);
    Tdm* inputs = vs6->GetItemDM(8);
    ASSERT_EQ(inputs->RegGroups.size(), 5);
    // Four bars for five boxes: the first has a caption and the rest are blank.
    EXPECT_EQ(inputs->RegGroupNames, QStringLiteral("#684||||"));
    EXPECT_EQ(inputs->RegGroups[2].size(), 11);
    // The inputs are spread over registers of eight bits here. The third box covers inputs 23 to
    // 33, which are bits 22 to 32, and bit 32 is 4 * 8 + 0, the first bit of B5. In the same way
    // B6[4] is bit 5 * 8 + 4 = 44, the one after the last input.
    EXPECT_EQ(inputs->RegGroups[2].last(), QStringLiteral("UST_VDs_VD05_ON_DIs_B5[0]"));
    EXPECT_EQ(inputs->RegGroups[4], (QStringList{"UST_VDs_VD05_ON_DIs_B6[4]"}));

    auto* y5 = built(ModelY5(), 2);
    // The caption mask differs by model: Y5 asks for the register text and the bit text, where the
    // GHT row above asks for the bit text alone.
    EXPECT_EQ(y5->GetItemDM(0)->RegGroups.value(0).first(),
              QStringLiteral("UST_VDs_VD02_ON_Pusk_PRs_B1[0]{@RegStr @BitStr}"));
    EXPECT_EQ(y5->GetItemDM(8)->RegGroups.value(0).first(), QStringLiteral("UST_VDs_VD02_ON_DIs_B1[0]"));
    auto* jr = built(ModelJR(), 1);
    // The fifth name comes from an input register, so a box may mix the breaker's own bits with
    // one from elsewhere.
    EXPECT_EQ(jr->GetItemDM(12)->RegGroups.value(0),
              (QStringList{"UST_VDs_VD01_ON_VV[0]{@BitStr}", "UST_VDs_VD01_ON_VV[1]{@BitStr}",
                           "UST_VDs_VD01_ON_VV[2]{@BitStr}", "UST_VDs_VD01_ON_VV[3]{@BitStr}",
                           "UST_VDs_VD01_ON_DIs_B6[4]{@BitStr}"}));
    EXPECT_EQ(jr->GetItemDM(2)->RegGroupNames, QStringLiteral("Пуск МТЗ|Работа МТЗ|Работа МТЗ с ускр."));
}

// LED n edits bit n - 1 of the two registers all LEDs share, as it does in the mode and colour registers.
TEST_F(KV610FurtherModels, TheReclosingItemOfVS6EditsTheLedsBitOfTheSharedRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelVS6()));
    // The two ends of the range: LED 16 on bit 15, the last of a 16-bit register, and LED 1 on bit
    // 0. An offset of one in either direction would show at one of them.
    for (const auto& [led, bit] : {std::pair{16, 15}, std::pair{1, 0}}) {
        auto* l = Make<TfrmVDFunctionLst>();
        l->Tables = &ModelVS6().Tables;
        l->ChanelID = led;
        // Here the list gets a real client, type information and database, because combo boxes on
        // the function page are created only when an item is selected and has its registers
        // described.
        l->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        l->KVAccess(true);
        l->SetSelectIndex(11);
        ASSERT_TRUE(Idle());
        QList<QStringList> boxes;
        for (TGroupBox* b : l->frmFunctionPage()->GroupBoxes)
            boxes << Combos(b);
        EXPECT_EQ(boxes, Groups({{QStringLiteral("UST_VDs_OnByAPV[%1]").arg(bit)},
                                 {QStringLiteral("UST_VDs_OnByReadiAPV[%1]").arg(bit)}}))
            << led;
    }
    // A bit that did not fit its register would have raised a message while the boxes were built,
    // so an empty record confirms that both LEDs were accepted.
    EXPECT_TRUE(fBoxes->Requests().empty());
}

// A table bit past its register's size is refused when its box is built, nothing read past the data.
TEST_F(KV610FurtherModels, ABitPastItsRegisterIsRefusedWhenItsBoxIsBuilt)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelVS6()));
    auto* l = Make<TfrmVDFunctionLst>();
    l->Tables = &ModelVS6().Tables;
    // LED 17 asks for bit 16, the first one beyond a 16-bit register, so it is the smallest number
    // that must be refused.
    l->ChanelID = 17;
    l->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    l->KVAccess(true);
    l->SetSelectIndex(11);
    ASSERT_TRUE(Idle());
    QStringList texts;
    for (const TMessageBoxRequest& r : fBoxes->Requests())
        texts << r.Text;
    // The texts are joined before searching, so the refusal is found wherever it stands among the
    // recorded messages.
    EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral("BitNum error")))
        << texts.join(u'\n').toStdString();
    // Whatever combos the page still holds must lie inside the register, so the refused bit must
    // not be left bound to a control.
    for (TKVComboBox* c : l->frmFunctionPage()->findChildren<TKVComboBox*>())
        EXPECT_LT(c->BitNumber(), 16);
}

// Pins rows where the models differ although the captions look alike, and rows whose order does
// not follow the order of bits. Sorting a table by register or copying a row from a sister model
// would break one of these checks.
TEST_F(KV610FurtherModels, JournalRowsKeepTheirOwnBitsAndOrder)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    auto* jr = BuildList<TfrmLogEventLst>(ModelJR());
    EXPECT_EQ(jr->lst->Items()->Get(10), QStringLiteral("БНН"));
    // JR has bit 6 alone under this caption, while LNa below has bits 6 and 7 under the same one,
    // so the row cannot be shared between them.
    EXPECT_EQ(jr->GetItemDM(10)->RegGroups, Groups({{"UST_LogEvent_MaskPAlg_PRs_B3[6]"}}));
    auto* lna = BuildList<TfrmLogEventLst>(ModelLNa());
    EXPECT_EQ(lna->lst->Items()->Get(8), QStringLiteral("БНН"));
    EXPECT_EQ(lna->GetItemDM(8)->RegGroups, Groups({Bits("UST_LogEvent_MaskPAlg_PRs_B3", 6, 7)}));

    auto* vs6 = BuildList<TfrmLogEventLst>(ModelVS6());
    Tdm* di = vs6->GetItemDM(0);
    EXPECT_EQ(vs6->lst->Items()->Get(0), QStringLiteral("#657"));
    EXPECT_EQ(di->RegGroupNames, QStringLiteral("#658||||"));
    // Forty-seven bits in one register: four boxes of eleven for bits 0 to 43, then a fifth with
    // the remaining 44 to 46. The item therefore loads a single register, as the next check shows.
    EXPECT_EQ(di->RegGroups, Groups({Bits("UST_LogEvent_MaskDI", 0, 10), Bits("UST_LogEvent_MaskDI", 11, 21),
                                     Bits("UST_LogEvent_MaskDI", 22, 32), Bits("UST_LogEvent_MaskDI", 33, 43),
                                     Bits("UST_LogEvent_MaskDI", 44, 46)}));
    EXPECT_EQ(Regs(di), (QStringList{"UST_LogEvent_MaskDI"}));
    EXPECT_EQ(vs6->GetItemDM(1)->RegGroupNames, QStringLiteral("KL1-10|KL11-20|KL21-30|KL31-40"));
    // One box over two registers, seven bits of B1 followed by four of B2, so the item must load
    // both.
    EXPECT_EQ(vs6->GetItemDM(11)->RegGroups,
              Groups({Bits("UST_MaskAIInfo_B1", 0, 6) + Bits("UST_MaskAIInfo_B2", 0, 3)}));
    EXPECT_EQ(Regs(vs6->GetItemDM(11)), (QStringList{"UST_MaskAIInfo_B1", "UST_MaskAIInfo_B2"}));
    auto* vs5 = BuildList<TfrmLogEventLst>(ModelVS5());
    // VS5 leaves out bits 1, 4 and 6 of B1, which VS6 has, and keeps the same four bits of B2.
    // That makes eight names against eleven.
    EXPECT_EQ(vs5->GetItemDM(11)->RegGroups,
              Groups({QStringList{"UST_MaskAIInfo_B1[0]", "UST_MaskAIInfo_B1[2]", "UST_MaskAIInfo_B1[3]",
                                  "UST_MaskAIInfo_B1[5]"} +
                      Bits("UST_MaskAIInfo_B2", 0, 3)}));
    EXPECT_EQ(vs5->GetItemDM(0)->RegGroups, di->RegGroups);

    auto* ght = BuildList<TfrmLogEventLst>(ModelGHT());
    // Three boxes over two registers: the first and third come from PAlg and the second from WAlg.
    // The register list must still hold PAlg once, or the item would load it twice.
    EXPECT_EQ(ght->GetItemDM(6)->RegGroups,
              Groups({Bits("UST_LogEV_PAlg_PRs_Bs", 12, 13), Bits("UST_LogEV_WAlg_PRs_Bs", 12, 13),
                      Bits("UST_LogEV_PAlg_PRs_Bs", 22, 23)}));
    EXPECT_EQ(Regs(ght->GetItemDM(6)), (QStringList{"UST_LogEV_PAlg_PRs_Bs", "UST_LogEV_WAlg_PRs_Bs"}));
    EXPECT_EQ(ght->GetItemDM(2)->RegGroupNames, QStringLiteral("#1844|||"));
    auto* alarm = BuildList<TfrmLogAlarm>(ModelGHT());
    EXPECT_EQ(Captions(alarm).mid(10, 3), (QStringList{"#1800", "#636", "#21"}));
    // The rows stand in the order 22, 24, 23, so neighbouring rows must not be assumed to have
    // neighbouring bits.
    for (const auto& [item, bit] : {std::pair{10, 22}, std::pair{11, 24}, std::pair{12, 23}})
        EXPECT_EQ(alarm->GetItemDM(item)->RegGroups, Groups({Bits("UST_LogFL_WAlg_PRs_Bs", bit, bit)}));
    auto* y5 = BuildList<TfrmLogEventLst>(ModelY5());
    EXPECT_EQ(Captions(y5).mid(2), (QStringList{"#9", "#11", "#19", "#13", "#21", "#15", "#17", "#7"}));
    // Row 4 uses the register B3 and row 5 goes back to B2, another case where the list order is
    // not the register order.
    EXPECT_EQ(y5->GetItemDM(4)->RegGroups, Groups({Bits("UST_LogEvent_MaskAlg_PRs_B3", 4, 5)}));
    EXPECT_EQ(y5->GetItemDM(5)->RegGroups, Groups({Bits("UST_LogEvent_MaskAlg_PRs_B2", 0, 3)}));
}

// Checks that the name rows expand their masks to the right registers, and that the station and
// feeder registers are loaded only by models whose table has a row for them.
TEST_F(KV610FurtherModels, UserNamesHoldTheModelsMasksAndTheStationOnlyWhereTheTableNamesIt)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    auto* jr = BuildList<TfrmCustomNameLst>(ModelJR());
    EXPECT_EQ(Captions(jr).mid(0, 2), (QStringList{"М. установки", "DI"}));
    EXPECT_EQ(jr->GetItemDM(0)->RegGroups, Groups({{"SET_LINK", "SET_STATION"}}));
    EXPECT_EQ(jr->GetItemDM(6)->RegGroups, Groups({{"UseNameAlg_MTZ1", "UseNameAlg_MTZ2"}}));
    // A single mask with its range covers both names: "UseNameAlg_MTZ%|1|2" expands to MTZ1 and
    // MTZ2 in the box above.
    EXPECT_EQ(Regs(jr->GetItemDM(6)), (QStringList{"UseNameAlg_MTZ%|1|2"}));
    auto* vs6 = BuildList<TfrmCustomNameLst>(ModelVS6());
    EXPECT_EQ(vs6->GetItemDM(0)->RegGroupNames, QStringLiteral("#617"));
    EXPECT_EQ(vs6->GetItemDM(4)->RegGroups.value(0).size(), 6);
    // GHT and Y5 name no station or feeder: their reads leave the device object's names alone.
    for (const TKV610PatternModel* m : {&ModelGHT(), &ModelY5()}) {
        auto* names = BuildList<TfrmCustomNameLst>(*m);
        // Goes through each row's registers, because a station register in any one of them would
        // be enough to have it read along with that row.
        for (int i = 0; i < names->Count(); ++i)
            for (const QString& r : Regs(names->GetItemDM(i)))
                EXPECT_FALSE(r.startsWith(QLatin1String("SET_"))) << r.toStdString();
    }
    auto* ght = BuildList<TfrmCustomNameLst>(ModelGHT());
    // A name without an index stays as it is and fills its box alone, while the mask of row 16
    // gives two numbered names.
    EXPECT_EQ(ght->GetItemDM(7)->RegGroups, Groups({{"UseNameAlg_LZSh"}}));
    EXPECT_EQ(ght->GetItemDM(16)->RegGroups, Groups({{"UseNameAlg_CAPV1", "UseNameAlg_CAPV2"}}));
}

struct TOscillCase
{
    const char* Name;
    const TKV610PatternModel& (*Model)();
    // Low is the last firmware number that still gives the shorter list, with Items rows; Low + 1
    // must give one row more.
    int Low, Items;
    const char* LastCaption;
};

// The last oscillograph item needs the firmware that gives the assignment object its full count; JR
// refuses an unread version and builds its list again at the next activation once the version is read.
TEST_F(KV610FurtherModels, OscillographListsFollowTheFirmwareAndJRsIsBuiltOnceTheVersionIsKnown)
{
    const TOscillCase cases[] = {{"KV61-JR", ModelJR, 103, 15, "ТУ"},
                                 {"KV610-VS6", ModelVS6, 100, 10, "#29"},
                                 {"KV610-VS5", ModelVS5, 100, 10, "#29"},
                                 {"KV610-Y5", ModelY5, 100, 9, "#29"}};
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    for (const TOscillCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(CreateRelay(c.Model()));
        // Tests both sides of the limit. For JR, version 103 gives 15 rows and 104 gives 16; for
        // VS6, 100 gives 10 and 101 gives 11.
        for (int cpu : {c.Low, c.Low + 1}) {
            // The version is set by hand, and before the list is opened, because the number of
            // rows is decided when the list is built.
            fInfo->POVer.Status = poSetValue;
            fInfo->POVer.CPU = std::uint16_t(cpu);
            auto* l = OpenList<TfrmOscillConfLst>();
            ASSERT_EQ(l->Count(), cpu == c.Low ? c.Items : c.Items + 1) << cpu;
            EXPECT_EQ(Regs(l->GetItemDM(1)).last(), QStringLiteral("UST_OSC_TZAP"));
            // The extra row does not exist at the lower version, and its index, equal to Items,
            // would be past the end.
            if (cpu == c.Low) continue;
            EXPECT_EQ(l->lst->Items()->Get(c.Items), QString::fromUtf8(c.LastCaption));
            // The extra row edits one bit, yet it loads the recording time register as well, as
            // the other rows do.
            EXPECT_EQ(Regs(l->GetItemDM(c.Items)), (QStringList{"UST_OSC_TZAP", "UST_ResolutionTC[1]"}));
            EXPECT_EQ(l->GetItemDM(c.Items)->RegGroups, Groups({{"UST_ResolutionTC[1]"}}));
        }
    }
    // A fresh device object has not had its version read, which is the starting state this part
    // needs; the loop above left its own with a version already set.
    ASSERT_NO_FATAL_FAILURE(CreateRelay(ModelJR()));
    auto* l = OpenList<TfrmOscillConfLst>();
    EXPECT_EQ(l->Count(), 0);
    fInfo->POVer.Status = poSetValue;
    fInfo->POVer.CPU = 104;
    // The same list object is activated a second time, without a new Init. It must fill itself
    // now, so the refusal at the first activation may not be remembered as a finished build.
    l->KVActive();
    ASSERT_EQ(l->Count(), 16);
    EXPECT_EQ(l->GetItemDM(9)->RegGroups, Groups({Bits("UST_OSC_StOnPAlg_PRs_B3", 6, 7)}));
    // Bits 44 to 46 follow the 44 inputs in the same register, so this row must not overlap the
    // rows for inputs, which end at bit 43.
    EXPECT_EQ(l->GetItemDM(14)->RegGroups, Groups({Bits("UST_OSC_StOnDI", 44, 46)}));
}

// Item 12 of VS6's and VS5's event lists holds bits of two registers in one box, eleven and eight of them;
// saving writes both, each once.
TEST_F(KV610FurtherModels, SavingTheInformationItemWritesBothRegistersWhole)
{
    const struct
    {
        const TKV610PatternModel& (*Model)();
        QStringList Combos;
    } cases[] = {
        {ModelVS6, Bits("UST_MaskAIInfo_B1", 0, 6) + Bits("UST_MaskAIInfo_B2", 0, 3)},
        {ModelVS5, QStringList{"UST_MaskAIInfo_B1[0]", "UST_MaskAIInfo_B1[2]", "UST_MaskAIInfo_B1[3]",
                               "UST_MaskAIInfo_B1[5]"} +
                       Bits("UST_MaskAIInfo_B2", 0, 3)},
    };
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Model().Name.toStdString());
        ASSERT_NO_FATAL_FAILURE(CreateRelay(c.Model()));
        // Clears the register first, so the value read at the end comes from the edit alone. It
        // has to happen before the list is opened and selected, since that is when the values are
        // loaded.
        fInfo->GetDevDBCon()->ExecSQL(
            QStringLiteral("UPDATE RegData SET EmulData = X'0000' WHERE RegName = 'UST_MaskAIInfo_B2'"));
        auto* l = OpenList<TfrmLogEventLst>();
        ASSERT_EQ(l->Count(), 12);
        EXPECT_EQ(l->lst->Items()->Get(11), QStringLiteral("#668"));
        l->SetSelectIndex(11);
        ASSERT_TRUE(Idle());
        ASSERT_EQ(l->frmFunctionPage()->GroupBoxes.size(), 1);
        EXPECT_EQ(l->frmFunctionPage()->GroupBoxes[0]->Caption(), QStringLiteral("#669"));
        // Compared in order from top to bottom, so the check covers the sequence of the combos as
        // well as their bits, across the two registers.
        EXPECT_EQ(Combos(l->frmFunctionPage()->GroupBoxes[0]), c.Combos);
        TKVComboBox* b2 = nullptr;
        // Both registers have a bit 1 in VS6, so the combo is picked by register name and bit
        // together.
        for (TKVComboBox* box : l->frmFunctionPage()->findChildren<TKVComboBox*>())
            if (box->RegName() == u"UST_MaskAIInfo_B2" && box->BitNumber() == 1) b2 = box;
        ASSERT_NE(b2, nullptr);
        b2->SetItemIndex(1);
        fWrites.clear();
        l->frmFunctionPage()->SaveChange();
        ASSERT_TRUE(Idle());
        // The order of the two writes is left open, so the addresses are sorted. Duplicates stay
        // in the list, so writing a register twice would still fail.
        std::sort(fWrites.begin(), fWrites.end());
        EXPECT_EQ(fWrites, (QList<int>{Address("UST_MaskAIInfo_B1"), Address("UST_MaskAIInfo_B2")}));
        // Setting bit 1 of the cleared word gives 0x0002, stored low byte first as 02 00.
        EXPECT_EQ(Emul(QStringLiteral("UST_MaskAIInfo_B2")), QByteArray("0200"));
    }
}

// VS6 writes each shared reset register by its control when it changed; one changed bit, one write.
TEST_F(KV610FurtherModels, VS6sResetDialogWritesOnlyTheChangedSharedRegister)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelVS6()));
    auto* vd = Make<TfrmVD>();
    vd->Init(fInfo);
    vd->KVAccess(true);
    vd->FirstActive();
    // Index 4 is LED 5, which is why VD05 and bit 4 appear in the checks below.
    vd->SetSelectIndex(4);
    ASSERT_TRUE(Idle());
    // Set at the very end of the callback. An assertion that fails inside the lambda leaves only
    // the lambda, so without this flag a dialog that never opened, or was left early, could pass
    // unnoticed.
    bool checked = false;
    // The callback is registered before ShowVDReset, because the dialog is modal and the checks
    // have to run while it is open.
    WhenModal<TfrmVDReset>([&](TfrmVDReset* d) {
        ASSERT_TRUE(Idle());
        TfrmVDResetPage* page = d->frmVDResetPage;
        EXPECT_TRUE(page->SharedByControl);
        TKVComboBox* kvt = nullptr;
        for (TKVComboBox* c : page->pnlMain->findChildren<TKVComboBox*>())
            if (c->RegName() == u"UST_VDs_OffByOnVV") kvt = c;
        ASSERT_NE(kvt, nullptr);
        EXPECT_EQ(kvt->BitNumber(), 4);
        kvt->SetItemIndex(1);
        fWrites.clear();
        page->SaveChange();
        ASSERT_TRUE(Idle());
        // Two addresses in this order: the LED's own register for the DF starts, then the shared
        // register whose bit was changed. The shared registers left unchanged must not appear.
        EXPECT_EQ(fWrites, (QList<int>{Address("UST_VDs_VD05_OFF_PuskDF"), Address("UST_VDs_OffByOnVV")}));
        checked = true;
        // Cancel merely closes the dialog here. The save has already been done and waited for, so
        // the value checked after the dialog is the written one.
        d->SetModalResult(mrCancel);
    });
    ShowVDReset(vd, fInfo, vd->GetItemDM(4), true);
    EXPECT_TRUE(checked);
    // Bit 4 is 0x0010, stored low byte first as 10 00. It also shows that no other LED's bit in
    // the shared register is set.
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_OffByOnVV")), QByteArray("1000"));
}

// Y5 has one shared reset register: the main panel holds the input and that bit, grp the eight DFs.
TEST_F(KV610FurtherModels, Y5sResetDialogOffersOneSharedResetBit)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelY5()));
    auto* vd = Make<TfrmVD>();
    vd->Init(fInfo);
    vd->KVAccess(true);
    vd->FirstActive();
    EXPECT_EQ(vd->Count(), 16);
    // Three registers against GHT's five: mode, colour and the single shared reset register.
    EXPECT_EQ(Regs(vd->GetItemDM(4)), (QStringList{"UST_VDs_ModeVD", "UST_VDs_ColorVD", "UST_VDs_OffKVT"}));
    QStringList main, grp;
    WhenModal<TfrmVDReset>([&](TfrmVDReset* d) {
        // Direct children only, so that combos nested in a container inside the panel are not
        // counted with the panel's own; the group's combos are collected separately.
        for (TKVComboBox* c :
             d->frmVDResetPage->pnlMain->findChildren<TKVComboBox*>(Qt::FindDirectChildrenOnly))
            main << QStringLiteral("%1[%2]").arg(c->RegName()).arg(c->BitNumber());
        grp = Combos(d->frmVDResetPage->grp);
        d->SetModalResult(mrCancel);
    });
    ShowVDReset(vd, fInfo, vd->GetItemDM(4), true);
    // Sorted because children come back in object order, while the check is about which controls
    // exist.
    std::sort(main.begin(), main.end());
    // Bit 4 belongs to LED 5 in the shared register. The input selector is bound to a whole
    // register of its own and so reports -1.
    EXPECT_EQ(main, (QStringList{"UST_VDs_OffKVT[4]", "UST_VDs_VD05_OFF_DI[-1]"}));
    EXPECT_EQ(grp, Bits("UST_VDs_VD05_OFF_PuskDF", 0, 7));
}

// GHT: 14 LEDs on its own shared registers; the mode combo of VD3 edits bit 2 of UST_VD_Modes.
TEST_F(KV610FurtherModels, GHTsLedsAreFourteenOnTheirOwnModeRegister)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelGHT()));
    auto* vd = Make<TfrmVD>();
    vd->Init(fInfo);
    vd->KVAccess(true);
    vd->FirstActive();
    ASSERT_EQ(vd->Count(), 14);
    EXPECT_EQ(vd->lst->Items()->Get(13), QStringLiteral("VD14"));
    EXPECT_EQ(Regs(vd->GetItemDM(0)), (QStringList{"UST_VD_Modes", "UST_VD_Colors", "UST_VD_OffKVT",
                                                   "UST_VD_OffByOnVV", "UST_VD_OffByOffVV"}));
    vd->SetSelectIndex(2);
    ASSERT_TRUE(Idle());
    // Index 2 is VD3, and its bit is one less than its number. The register name has to be GHT's
    // own, not the UST_VDs_ModeVD used by Y5.
    EXPECT_EQ(vd->frmVDMode->cbbMode->RegName(), QStringLiteral("UST_VD_Modes"));
    EXPECT_EQ(vd->frmVDMode->cbbMode->BitNumber(), 2);
}

// JR and LNa caption both function buttons with their literal and the LED's number, the copy label by
// text 85.
TEST_F(KV610FurtherModels, JRsLedFunctionButtonsAreLiteralsWithTheLedsNumber)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelJR()));
    auto* vd = Make<TfrmVD>();
    vd->Init(fInfo);
    vd->KVAccess(true);
    vd->FirstActive();
    vd->SetSelectIndex(4);
    ASSERT_TRUE(Idle());
    // Each block scheme has its own function button, so the loop catches a caption that was set on
    // one of them only. Index 4 gives the number 5 in the text.
    for (TVDLedScheme* s : vd->frmVDMode->frmVDConfig->BlockSchemes())
        EXPECT_EQ(s->btnVDFunction->Caption(), QStringLiteral("Назначение на VD5"));
    EXPECT_EQ(vd->frmVDMode->CopyMask, QStringLiteral("#85"));
}

// GHT's DF page: signals 1-16, one inversion word (bits 0-3, 4-7, 8-15), the logic on mask 17 and the
// timer on mask 18; saving writes the inversion word once, whole.
TEST_F(KV610FurtherModels, GHTsDFPageBindsTheBitsOfOneInversionRegisterAndSavesItWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelGHT()));
    // The host lives on the stack and owns the page and the channel frame. It is destroyed when
    // the test body ends, before TearDown destroys the device object they were bound to.
    TForm host;
    host.SetBounds(0, 0, 1000, 640);
    auto* page = new TfrmDFSettingsPage(&host);
    page->Init(fInfo);
    page->KVAccess(true);
    auto* chanel = new TfrmDFSettingsChanel(&host);
    chanel->SetParent(&host);
    chanel->SetAlign(alClient);
    chanel->InitByModel(fInfo);
    // The channel frame gets the page after both have been initialised by the same device object;
    // the steps below then choose a stage and hand its data module to the page.
    chanel->SetfrmPage(page);
    host.show();
    chanel->FirstActive();
    EXPECT_EQ(chanel->pgc->PageCount(), 8);
    chanel->pgc->SetActivePageIndex(0);
    chanel->SetPageIndex(1);
    // Both indexes count from 0: group 1 and stage 0 are the registers of UST_GRP02_DF1. Without
    // SetDM the page would have no stage to load when KVUpdate runs.
    page->SetDM(chanel->DMOf(1, 0));
    page->KVUpdate();
    ASSERT_TRUE(Idle());
    QStringList inversion;
    // The control list also holds controls that are not combo boxes, and those are skipped. The
    // rest must follow the order of the signals, so that position n is bound to bit n.
    for (TControl* c : page->LocationCntrlList())
        if (auto* cb = qobject_cast<TKVComboBox*>(c))
            inversion << QStringLiteral("%1[%2]").arg(cb->RegName()).arg(cb->BitNumber());
    EXPECT_EQ(inversion, Bits("UST_GRP02_DF1_InvVS", 0, 15));
    EXPECT_EQ(page->cbbLogic->RegName(), QStringLiteral("UST_GRP02_DF1_MODE"));
    EXPECT_EQ(page->edtTWork->RegName(), QStringLiteral("UST_GRP02_DF1_TSRB"));
    EXPECT_EQ(page->pnlSignalDILeft->findChild<TKVComboBox*>()->Width(), 60);
    EXPECT_EQ(page->pnlSignalPropLeft->findChild<TKVComboBox*>()->Width(), 80);
    EXPECT_EQ(page->pnlSignalKLRight->findChild<TKVComboBox*>()->Width(), 50);
    // Position 9 is signal 10, bound to bit 9 of the inversion word.
    auto* ten = qobject_cast<TKVComboBox*>(page->LocationCntrlList().value(9));
    ASSERT_NE(ten, nullptr);
    ten->SetItemIndex(1);
    page->OnChange(ten);
    fWrites.clear();
    page->btnSaveClick();
    ASSERT_TRUE(Idle());
    // The inversion word has index 16 among the masks of a stage, and this stage starts at 0x1000,
    // so its address is 0x1000 + 16 = 0x1010. One entry means that the sixteen combos sharing the
    // register caused a single write.
    EXPECT_EQ(fWrites, (QList<int>{0x1010}));
    // Bit 9 is 0x0200, stored low byte first as 00 02.
    EXPECT_EQ(Emul(QStringLiteral("UST_GRP02_DF1_InvVS")), QByteArray("0002"));
}

// JR and LNa: literal tab captions and output labels, the channel in their own groups.
TEST_F(KV610FurtherModels, DFChannelsTakeTheModelsGroupsAndCaptions)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    EXPECT_EQ(ModelJR().Tables.DF.Groups, 4);
    // The "!" stays in the literal at this point; the table holds the pattern, not a finished
    // caption.
    EXPECT_EQ(QString::fromUtf8(ModelJR().Tables.DF.TabCaption.Literal), QStringLiteral("Д.Ф. !"));
    EXPECT_EQ(ModelLNa().Tables.DF.Groups, 16);
    EXPECT_EQ(ModelGYD().Tables.DF.Groups, 4);
    EXPECT_TRUE(ModelGYD().Tables.DF.InvVS);
    EXPECT_TRUE(std::all_of(std::begin(ModelGYD().Tables.DF.Widths), std::end(ModelGYD().Tables.DF.Widths),
                            [](int w) { return w == 80; }));
    // Nineteen masks: sixteen signals at 0 to 15, the inversion word at 16, then the logic and the
    // timer. Code that addresses them by index depends on this order.
    EXPECT_EQ(TfrmDFSettingsChanel::RegsName(true).size(), 19);
    EXPECT_EQ(TfrmDFSettingsChanel::RegsName(true)[16], QStringLiteral("UST_GRP!_DF%_InvVS"));
    for (const TKV610PatternModel* m : {&ModelVS6(), &ModelVS5(), &ModelY5(), &ModelGHT()}) {
        EXPECT_EQ(m->Tables.DF.Groups, 2);
        EXPECT_EQ(m->Tables.DF.TabCaption.Id, 162);
    }
    const TKV610SettingsFunc jr = DFSettingsFunc(ModelJR().Tables);
    EXPECT_EQ(jr.Stages, 8);
    EXPECT_EQ(QString::fromUtf8(jr.TabCaptionLiteral), QStringLiteral("Д.Ф. !"));
    EXPECT_EQ(jr.Masks, TfrmDFSettingsChanel::RegsName());
    const TKV610SettingsFunc gyd = DFSettingsFunc(ModelGYD().Tables);
    EXPECT_EQ(gyd.TabCaptionId, 162);
    // A caption comes either from a text id or from a literal. When the id is used the literal
    // must be null, so that the two cases can be told apart.
    EXPECT_EQ(gyd.TabCaptionLiteral, nullptr);
    EXPECT_EQ(gyd.Masks, TfrmDFSettingsChanel::RegsName(true));
    TfrmDFSettingsPage page;
    // The table is set before Init, because Init fills the captions that are compared next. No
    // device object is needed for that.
    page.Table = &ModelLNa().Tables.DF;
    page.Init(nullptr);
    EXPECT_EQ(page.CaptionAr, (QStringList{"Работа", "Д.Ф.", "Пуск", "Д.Ф."}));
}

// The models with the W4 DF page name its two output labels as W4 does: text 166 over text 7, text 167
// over text 7.
TEST_F(KV610FurtherModels, TheDFOutputLabelsAreTheW4PagesTexts)
{
    StartProgram();
    for (const TKV610PatternModel* m : {&ModelW4(), &ModelGHT(), &ModelVS6(), &ModelVS5()}) {
        TfrmDFSettingsPage page;
        // The table decides the captions, so it has to be in place before Init runs. Each model
        // gets a new page, and nothing carries over from the previous one.
        page.Table = &m->Tables.DF;
        page.Init(nullptr);
        EXPECT_EQ(page.CaptionAr, (QStringList{"#166", "#7", "#167", "#7"})) << m->Name.toStdString();
    }
}

// Each model's lists over the small database, side by side, for the record.
TEST_F(KV610FurtherModels, EachModelsListsArePictured)
{
    const std::pair<const char*, const TKV610PatternModel& (*)()> models[] = {
        {"ght", ModelGHT}, {"jr", ModelJR},   {"lna", ModelLNa}, {"vs6", ModelVS6},
        {"vs5", ModelVS5}, {"gyd", ModelGYD}, {"y5", ModelY5}};
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    for (const auto& [name, model] : models) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(CreateRelay(model()));
        fInfo->POVer.Status = poSetValue;
        fInfo->POVer.CPU = 104;
        auto* host = Make<TForm>();
        host->resize(1400, 520);
        // The input functions, or for a model without its own input table its LED functions.
        TfrmFunctionLst* inputs = nullptr;
        // Models with an empty input table show their LED functions instead, so each picture has a
        // filled list on the left.
        if (model().Tables.InputItems.empty()) {
            auto* leds = new TfrmVDFunctionLst(host);
            leds->Tables = &model().Tables;
            inputs = leds;
        } else {
            auto* di = new TfrmDIFunctionLst(host);
            di->SetInfo(fInfo);
            inputs = di;
        }
        inputs->SetParent(host);
        // The channel number goes into the register names when the items are built, so it must be
        // set before Init.
        inputs->ChanelID = 1;
        inputs->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        inputs->SetBounds(0, 0, 450, 520);
        // Stays null for a model without an event table of its own; the count check further down
        // is then left out and the picture shows the left list alone.
        TKV610LNb_MaskList* list = nullptr;
        if (!model().Tables.Event.empty()) {
            auto* right = new TPanel(host);
            right->SetParent(host);
            right->SetBounds(460, 0, 940, 520);
            // The list is a child of the panel and the panel of the host, so the whole tree is
            // destroyed with the host, which is the one object in fWidgets.
            list = new TfrmLogEventLst(right);
            list->SetParent(right);
            list->SetAlign(alClient);
            list->Init(fInfo);
            list->KVAccess(true);
            list->KVActive();
            ASSERT_TRUE(Idle());
        }
        host->show();
        EXPECT_GT(inputs->Count(), 0);
        // Compared with the model's table itself, so a row added to the table needs no change
        // here.
        if (list) EXPECT_EQ(list->Count(), int(model().Tables.Event.size()));
        Grab(host, (std::string("kv610-tables-") + name + ".png").c_str());
        // Destroys the host and its lists now, because the next round replaces the device object
        // they are bound to.
        fWidgets.clear();
    }
}

// Adds a real serial line to the fixture: a simulated relay on a pseudo terminal and the RTU
// connection to it. The program side must be started as not emulated, or the requests would not
// reach the line.
class KV610FurtherModelsOnTheLine : public KV610FurtherModels
{
protected:
    void TearDown() override
    {
        // The device object goes first, while the connection its client uses still exists; then
        // the port is closed and the simulator stopped. The base class does the rest. Relying on
        // destructors would reverse this, since members of a derived class are destroyed before
        // those of its base.
        fObject.reset();
        fRtu.Close();
        fLine.Stop();
        KV610FurtherModels::TearDown();
    }
    qsizetype At(const char* Hex, qsizetype From = 0) const
    {
        // Finds a run of bytes in the simulator's log, with a space on both sides so that it
        // matches whole bytes. Returns the position in the joined log or -1, and From allows a
        // search after an earlier frame, which is how the order of frames is checked.
        return fLine.RelaySimLog().join('\n').indexOf(QStringLiteral(" %1 ").arg(QLatin1String(Hex)), From);
    }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
};

// The DF page of group 2, stage 1 reads its 19 registers in one request; inverting signal 10 and saving
// writes the inversion word alone, reads the stage again and applies.
TEST_F(KV610FurtherModelsOnTheLine, GHTsDFStageIsReadInvertedAndAppliedOverTheLine)
{
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    // A missing simulator counts as a failure and not as a skipped test, so it cannot go
    // unnoticed.
    if (!why.isEmpty()) FAIL() << why.toStdString();
    ASSERT_NO_FATAL_FAILURE(StartProgram(&ModelGHT(), false));
    // The simulator works on its own copy of the database. What the page shows after saving must
    // therefore have come back over the line and not from the program's copy.
    const QString copy = fSim.filePath(QStringLiteral("FurtherModels.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_FURTHER_MODELS_DB), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, {});
    options.SlaveAddress = 5;
    ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
    // The speed, parity, data and stop bits are 115200, none, 8 and 1. The path is known only once
    // the simulator has started, so Start has to come before this.
    fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    fRtu.Open();
    // The client gets the open connection before the page asks for anything, so the first read
    // already goes over the line.
    fInfo->Client->Connection()->SetRTU(&fRtu);

    TForm host;
    host.SetBounds(0, 0, 1000, 640);
    auto* page = new TfrmDFSettingsPage(&host);
    page->Init(fInfo);
    page->KVAccess(true);
    auto* chanel = new TfrmDFSettingsChanel(&host);
    chanel->SetParent(&host);
    chanel->SetAlign(alClient);
    chanel->InitByModel(fInfo);
    chanel->SetfrmPage(page);
    host.show();
    chanel->FirstActive();
    chanel->pgc->SetActivePageIndex(0);
    chanel->SetPageIndex(1);
    page->SetDM(chanel->DMOf(1, 0));
    page->KVUpdate();
    // A Modbus read: device 05, function 03, start 0x1000, count 0x0013 = 19 registers, then the
    // checksum. One frame with the full count shows that the stage is not read in pieces.
    ASSERT_TRUE(SpinUntil([&] { return At("05 03 10 00 00 13 01 43") >= 0; }, 10000))
        << fLine.RelaySimLog().join('\n').toStdString();
    // Seeing the request in the log does not mean that its answer has been processed, so the queue
    // must empty before the combo's value is checked.
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000));
    auto* ten = qobject_cast<TKVComboBox*>(page->LocationCntrlList().value(9));
    ASSERT_NE(ten, nullptr);
    // The starting state matters: had the signal been inverted already, choosing index 1 would
    // change nothing and no write would follow.
    EXPECT_EQ(ten->ItemIndex(), 0);
    ten->SetItemIndex(1);
    page->OnChange(ten);
    page->btnSaveClick();
    // Waits for the last frame of the save, so the searches below look at a log that already holds
    // the write and the second read.
    ASSERT_TRUE(SpinUntil([&] { return At("05 67 02 fe ff 00 14 3e") >= 0; }, 10000))
        << fLine.RelaySimLog().join('\n').toStdString();
    // A Modbus write of several registers: device 05, function 10 hex, start 0x1010, one register,
    // two data bytes 00 02. The data is low byte first, so it is 0x0200, bit 9, which is signal
    // 10. The count of one shows that the neighbouring registers were not sent.
    const qsizetype write = At("05 10 10 10 00 01 02 00 02 06 00");
    ASSERT_GE(write, 0) << fLine.RelaySimLog().join('\n').toStdString();
    // The same request was already sent when the page was loaded, so the search starts at the
    // write to find the second one.
    const qsizetype reread = At("05 03 10 00 00 13 01 43", write);
    ASSERT_GE(reread, 0);
    // This search starts from the beginning of the log and finds the first such frame. Its
    // position after the second read proves both the order and that no earlier one was sent.
    EXPECT_GT(At("05 67 02 fe ff 00 14 3e"), reread);
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000));
    // After the second read the combo still shows the inverted state, so the value survived the
    // round trip, and the page reports nothing left to save.
    EXPECT_EQ(ten->ItemIndex(), 1);
    EXPECT_FALSE(page->IsChange());
}

// KV61-JR's four lists as the configuration window builds them, item by item against the relay's own
// list of items: caption, group names, every group's bits or names, and the item's registers.
struct TJRListItem
{
    const char* Caption;
    QString GroupNames;
    QList<QStringList> Groups;
    // Compared in order and without expansion, so an entry here may be a mask with a range, such
    // as "UseNameAlg_DF%|1|8".
    QStringList Regs;
};

// Both ends are included and numbers are padded with zeros to Width: the prefix "UseNameAlg_DI"
// with 1, 11 and width 2 gives DI01 to DI11, while the default width gives DF1 to DF8.
QStringList Numbered(const char* Prefix, int First, int Last, int Width = 1)
{
    QStringList out;
    for (int n = First; n <= Last; ++n)
        out << QLatin1String(Prefix) + QStringLiteral("%1").arg(n, Width, 10, QLatin1Char('0'));
    return out;
}

void ExpectItems(TfrmFunctionLst* List, const std::vector<TJRListItem>& Items)
{
    // The count is asserted first, since the loop indexes the list by the expected rows and would
    // run past its end if it were shorter. The assertion leaves only this helper, so the test goes
    // on to the other lists.
    ASSERT_EQ(List->Count(), int(Items.size()));
    for (int i = 0; i < int(Items.size()); ++i) {
        const TJRListItem& e = Items[size_t(i)];
        // Names the row in each failure message below, so a mismatch can be found by caption as
        // well as by index.
        SCOPED_TRACE(QString::fromUtf8(e.Caption).toStdString());
        EXPECT_EQ(List->lst->Items()->Get(i), QString::fromUtf8(e.Caption)) << i;
        Tdm* dm = List->GetItemDM(i);
        ASSERT_NE(dm, nullptr);
        EXPECT_EQ(dm->RegGroupNames, e.GroupNames);
        EXPECT_EQ(dm->RegGroups, e.Groups);
        EXPECT_EQ(dm->DBAutoFill->RegNameList()->ToStringList(), e.Regs);
    }
}

TEST_F(KV610FurtherModels, JRsListsHoldTheRelaysItemsOneByOne)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(CreateRelay(ModelJR()));
    fInfo->POVer.Status = poSetValue;
    // One above JR's limit of 103, so the oscillograph list has its last row, the sixteenth, and
    // the expected table below includes it.
    fInfo->POVer.CPU = 104;

    const char* di = "DI1-11|DI12-22|DI23-33|DI34-44";
    const char* kl = "KL1-10|KL11-20|KL21-30|KL31-40";
    // Oscillograph start: bits of one start word and of its operation word, the recording time last.
    const auto pw = [&](const char* Caption, const char* Word, int First, int Last) {
        const QByteArray p = "UST_OSC_StOnPAlg_" + QByteArray(Word), w = "UST_OSC_StOnWAlg_" + QByteArray(Word);
        return TJRListItem{Caption,
                           QStringLiteral("Пуск %1|Работа %1").arg(QString::fromUtf8(Caption)),
                           {Bits(p.constData(), First, Last), Bits(w.constData(), First, Last)},
                           {QString::fromLatin1(p), QString::fromLatin1(w), QStringLiteral("UST_OSC_TZAP")}};
    };
    // Rows written out in full are those that do not fit the helper: one box instead of two, or
    // the inputs. Two of them show the halves of the same bits: 6 and 7 of B3 are a start in one
    // row and an operation in the next.
    const std::vector<TJRListItem> oscill = {
        {"DI", di,
         {Bits("UST_OSC_StOnDI", 0, 10), Bits("UST_OSC_StOnDI", 11, 21), Bits("UST_OSC_StOnDI", 22, 32),
          Bits("UST_OSC_StOnDI", 33, 43)},
         {"UST_OSC_StOnDI", "UST_OSC_TZAP"}},
        pw("ОЗ", "PRs_B1", 0, 7),   pw("ЗНЗ", "PRs_B2", 0, 3), pw("МТЗ", "PRs_B2", 4, 5),
        pw("ЗЧ", "PRs_B2", 6, 7),   pw("ОБР", "PRs_B3", 0, 1), pw("ЗН", "PRs_B3", 2, 3),
        pw("Д.Ф.", "DFs", 0, 7),    pw("УРОВ", "PRs_B3", 4, 5),
        {"БНН", "Пуск БНН", {Bits("UST_OSC_StOnPAlg_PRs_B3", 6, 7)}, {"UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_TZAP"}},
        {"АЧР", "Работа АЧР", {Bits("UST_OSC_StOnWAlg_PRs_B3", 6, 7)}, {"UST_OSC_StOnWAlg_PRs_B3", "UST_OSC_TZAP"}},
        {"АПВ", "Работа АПВ", {Bits("UST_OSC_StOnWAlg_PRs_B4", 0, 1)}, {"UST_OSC_StOnWAlg_PRs_B4", "UST_OSC_TZAP"}},
        {"ЧАПВ", "Работа ЧАПВ", {Bits("UST_OSC_StOnWAlg_PRs_B4", 2, 3)}, {"UST_OSC_StOnWAlg_PRs_B4", "UST_OSC_TZAP"}},
        {"КС", "Работа КС", {Bits("UST_OSC_StOnWAlg_PRs_B4", 4, 5)}, {"UST_OSC_StOnWAlg_PRs_B4", "UST_OSC_TZAP"}},
        {"ВВ", "ВВ", {Bits("UST_OSC_StOnDI", 44, 46)}, {"UST_OSC_StOnDI", "UST_OSC_TZAP"}},
        {"ТУ", "ТУ", {{"UST_ResolutionTC[1]"}}, {"UST_OSC_TZAP", "UST_ResolutionTC[1]"}},
    };
    {
        SCOPED_TRACE("oscillograph");
        // Opened on the device object, because the number of rows depends on the firmware version.
        // The other three lists are built from the tables alone.
        ExpectItems(OpenList<TfrmOscillConfLst>(), oscill);
    }

    // The journal's counterpart of pw, with two differences: the words are MaskPAlg and MaskAlg,
    // and no recording time is loaded.
    const auto ev = [](const char* Caption, const char* Word, int First, int Last) {
        const QByteArray p = "UST_LogEvent_MaskPAlg_" + QByteArray(Word), w = "UST_LogEvent_MaskAlg_" + QByteArray(Word);
        return TJRListItem{Caption, QStringLiteral("Пуск %1|Работа %1").arg(QString::fromUtf8(Caption)),
                           {Bits(p.constData(), First, Last), Bits(w.constData(), First, Last)},
                           {QString::fromLatin1(p), QString::fromLatin1(w)}};
    };
    // For rows with one box over one register. The box caption is given in full because it does
    // not always follow from the row's title, as with "Блок.". Equal ends give a single bit, as
    // for bit 6 of the "БНН" row.
    const auto one = [](const char* Caption, const char* Group, const char* Reg, int First, int Last) {
        return TJRListItem{Caption, QString::fromUtf8(Group), {Bits(Reg, First, Last)}, {QString::fromLatin1(Reg)}};
    };
    const std::vector<TJRListItem> event = {
        {"DI", di,
         {Bits("UST_LogEvent_MaskDI", 0, 10), Bits("UST_LogEvent_MaskDI", 11, 21), Bits("UST_LogEvent_MaskDI", 22, 32),
          Bits("UST_LogEvent_MaskDI", 33, 43)},
         {"UST_LogEvent_MaskDI"}},
        {"KL", kl,
         {Bits("UST_LogEvent_MaskKL", 0, 9), Bits("UST_LogEvent_MaskKL", 10, 19), Bits("UST_LogEvent_MaskKL", 20, 29),
          Bits("UST_LogEvent_MaskKL", 30, 39)},
         {"UST_LogEvent_MaskKL"}},
        ev("ОЗ", "PRs_B1", 0, 7),
        ev("ЗНЗ", "PRs_B2", 0, 3),
        ev("МТЗ", "PRs_B2", 4, 5),
        ev("ЗЧ", "PRs_B2", 6, 7),
        ev("ОБР", "PRs_B3", 0, 1),
        ev("ЗН", "PRs_B3", 2, 3),
        ev("Д.Ф.", "DFs", 0, 7),
        ev("УРОВ", "PRs_B3", 4, 5),
        one("БНН", "Пуск БНН", "UST_LogEvent_MaskPAlg_PRs_B3", 6, 6),
        one("АЧР", "Работа АЧР", "UST_LogEvent_MaskAlg_PRs_B3", 6, 7),
        one("АПВ", "Работа АПВ", "UST_LogEvent_MaskAlg_PRs_B4", 0, 1),
        one("ЧАПВ", "Работа ЧАПВ", "UST_LogEvent_MaskAlg_PRs_B4", 2, 3),
        one("КС", "Работа КС", "UST_LogEvent_MaskAlg_PRs_B4", 4, 5),
        one("Блок.", "Срабатывание блокировок", "UST_LogEvent_MaskAIInfo_B1", 0, 5),
        one("ВВ", "ВВ", "UST_LogEvent_MaskDI", 44, 46),
    };
    {
        SCOPED_TRACE("event journal");
        ExpectItems(BuildList<TfrmLogEventLst>(ModelJR()), event);
    }

    // "КС" stands sixth from the end of the table although its bits belong to the B4 word used by
    // the last rows: the list keeps its own order, and these rows must not be sorted by register.
    const std::vector<TJRListItem> alarm = {
        one("ОЗ", "Работа ОЗ", "UST_LogFl_MaskAlg_PRs_B1", 0, 7),
        one("ЗНЗ", "Работа ЗНЗ", "UST_LogFl_MaskAlg_PRs_B2", 0, 3),
        one("МТЗ", "Работа МТЗ", "UST_LogFl_MaskAlg_PRs_B2", 4, 5),
        one("ЗЧ", "Работа ЗЧ", "UST_LogFl_MaskAlg_PRs_B2", 6, 7),
        one("ОБР", "Работа ОБР", "UST_LogFl_MaskAlg_PRs_B3", 0, 1),
        one("ЗН", "Работа ЗН", "UST_LogFl_MaskAlg_PRs_B3", 2, 3),
        one("КС", "Работа КС", "UST_LogFl_MaskAlg_PRs_B4", 4, 5),
        one("Д.Ф.", "Работа Д.Ф.", "UST_LogFl_MaskAlg_DFs", 0, 7),
        one("УРОВ", "Работа УРОВ", "UST_LogFl_MaskAlg_PRs_B3", 4, 5),
        one("АЧР", "Работа АЧР", "UST_LogFl_MaskAlg_PRs_B3", 6, 7),
        one("АПВ", "Работа АПВ", "UST_LogFl_MaskAlg_PRs_B4", 0, 1),
        one("ЧАПВ", "Работа ЧАПВ", "UST_LogFl_MaskAlg_PRs_B4", 2, 3),
    };
    {
        SCOPED_TRACE("alarm journal");
        ExpectItems(BuildList<TfrmLogAlarm>(ModelJR()), alarm);
    }

    // Last has to agree with the end of the range inside Mask: "UseNameAlg_DF%|1|8" goes with 8.
    // The mask is compared with what the item loads and the numbered names with what its box
    // shows.
    const auto names = [](const char* Caption, const char* Group, const char* Mask, const char* Prefix, int Last) {
        return TJRListItem{Caption, QString::fromUtf8(Group), {Numbered(Prefix, 1, Last)}, {QString::fromLatin1(Mask)}};
    };
    // The DI and KL masks end in a further field, 2, and their names have two digits, so the
    // expected names use width 2. The remaining masks lack that field and number from 1 without
    // padding.
    const std::vector<TJRListItem> custom = {
        {"М. установки", "Место установки", {{"SET_LINK", "SET_STATION"}}, {"SET_LINK", "SET_STATION"}},
        {"DI", di,
         {Numbered("UseNameAlg_DI", 1, 11, 2), Numbered("UseNameAlg_DI", 12, 22, 2), Numbered("UseNameAlg_DI", 23, 33, 2),
          Numbered("UseNameAlg_DI", 34, 44, 2)},
         {"UseNameAlg_DI%|1|44|2"}},
        {"KL", kl,
         {Numbered("UseNameAlg_KL", 1, 10, 2), Numbered("UseNameAlg_KL", 11, 20, 2), Numbered("UseNameAlg_KL", 21, 30, 2),
          Numbered("UseNameAlg_KL", 31, 40, 2)},
         {"UseNameAlg_KL%|1|40|2"}},
        names("Д.Ф.", "Имена Д.Ф.", "UseNameAlg_DF%|1|8", "UseNameAlg_DF", 8),
        names("ОЗ", "Имена ОЗ", "UseNameAlg_OZ%|1|8", "UseNameAlg_OZ", 8),
        names("ЗНЗ", "Имена ЗНЗ", "UseNameAlg_ZNZ%|1|4", "UseNameAlg_ZNZ", 4),
        names("МТЗ", "Имена МТЗ", "UseNameAlg_MTZ%|1|2", "UseNameAlg_MTZ", 2),
        names("ЗЧ", "Имена ЗЧ", "UseNameAlg_ZC%|1|2", "UseNameAlg_ZC", 2),
        names("ОБР", "Имена ОБР", "UseNameAlg_OBR%|1|2", "UseNameAlg_OBR", 2),
        names("ЗН", "Имена ЗН", "UseNameAlg_ZN%|1|2", "UseNameAlg_ZN", 2),
        names("УРОВ", "Имена УРОВ", "UseNameAlg_UROV%|1|2", "UseNameAlg_UROV", 2),
        names("АЧР", "Имена АЧР", "UseNameAlg_ACHR%|1|2", "UseNameAlg_ACHR", 2),
        names("АПВ", "Имена АПВ", "UseNameAlg_APV%|1|2", "UseNameAlg_APV", 2),
        names("ЧАПВ", "Имена ЧАПВ", "UseNameAlg_CAPV%|1|2", "UseNameAlg_CAPV", 2),
    };
    {
        SCOPED_TRACE("user names");
        ExpectItems(BuildList<TfrmCustomNameLst>(ModelJR()), custom);
    }
}

} // namespace
