// The relay page's two dialogs of the models whose items are the model's own, over each shipped database:
// every switch-on and logic-output mask of the relay is in an item, every item names registers the map
// has and captions each of its boxes, and a box ticked in the dialog is written to the relay and read back.

#include "PatternAppointFixture.h"

#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "relays/uKV610LNb_KLFunction.h"
#include "relays/uKV610LNb_KLFunctionLst.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "relays/uKV610LNb_LogicOut.h"
#include "relays/uKV610LNb_LogicOutLst.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DevInfo.h"

#include "SQLite.h"

#include <QRegularExpression>
#include <QSet>
#include <memory>

using namespace KV610Pattern;

namespace {

// A caption that reads as the register's name rather than words: an identifier joined by "_", a generated
// "…: Mode", a numbered "Бит n"/"Флаг n" in any language, or the register's own last name part standing
// alone or after the function's name ("ДЗ/МТЗ 1: Fsz"). A numbered object's name ("DI5", "KL12") is how
// an engineer names that input or relay, and a measured value is named by its symbol ("Ua", "Uab").
bool ReadsAsRegisterName(const QString& Name, const QString& Text)
{
    static const QRegularExpression raw(
        QStringLiteral(R"((\b[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*)|(: Mode\b)|(\b(Бит|Біт|Bit|Флаг|Прапор|Flag) \d))"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression numbered(QStringLiteral(R"(^[A-Z]+\d+$)"));
    if (Text.trimmed().isEmpty() || raw.match(Text).hasMatch()) return true;
    const QStringList parts = Name.split(QRegularExpression(QStringLiteral(R"([_\[\]])")), Qt::SkipEmptyParts);
    const QString tail = parts.isEmpty() ? QString() : parts.last();
    if (tail.size() < 3 || numbered.match(tail).hasMatch()) return false;
    return Text.endsWith(QStringLiteral(": ") + tail) || (Text.trimmed() == tail && !Name.startsWith(QLatin1String("MEAS_")));
}

// A box to tick in one dialog: the item, the register of relay 1 and its bit (-1: a list register).
struct TTick
{
    int Item;
    const char* Reg;
    int Bit;
    const char* After; // the register's bytes after the tick, in hex
};

struct TDialogModel
{
    const char* Name;
    int LibID;
    const TKV610PatternModel& (*Model)();
    const char* DB;
    int FunctionItems;
    int LogicOutItems;
    TTick Function;
    TTick LogicOut;
    const char* FirstGroups; // the group captions of the first function item
};

const TDialogModel cModels[] = {
    {"GHT", 561, ModelGHT, "KV610_GHT.db", 23, 1, {0, "UST_KL01_OnKL_AcceWP_DZMTZ8", -1, "0001"},
     {0, "UST_KL01_LogUse_AcceP_Bs", 7, "8000"}, "Пуск|Работа|Ускорение"},
    // The MTZ and frequency stages come after the family's 29 masks.
    {"JR", 562, ModelJR, "KV61_JR.db", 17, 11, {4, "UST_KL01_OnKL_PskProt_MTZ2", -1, "0001"},
     {3, "UST_KL01_LogUse_blocking_B2", 6, "4000"}, "Пуск|Работа|Ускорение"},
    {"VS6", 571, ModelVS6, "KV610_VS6.db", 14, 9, {3, "UST_KL1_OnKL_AcceWP_MTZ6", -1, "0001"},
     {8, "UST_KL1_LogUse_blockingB3", 0, "0100"}, "Пуск|Работа"},
};

class KV610RelayDialogItems
    : public TPatternRelayFixture<TKV610Pattern_ModBusMap, TKV610Pattern_DevInfo, TKV610Pattern_Info>,
      public ::testing::WithParamInterface<const TDialogModel*>
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        const TDialogModel& m = *GetParam();
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QLatin1String(m.DB)));
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(m.Model(), m.LibID));
        ASSERT_TRUE(fMap->DBCon && fMap->DBCon->Connected());
        fInfo->CreateKVPasword();
    }
    QStringList Expand(const QString& Mask) const
    {
        return TMBLib::RegNameDecode(Mask, QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"), 1,
                                     GetParam()->Model().Appoint.KLChannelMask);
    }
    bool InMap(const QString& Name) const
    {
        return fMap->DBCon
                   ->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name = ?"),
                                   {TMBLib::DeleteBitFromRegName(Name)})
                   .toInt() == 1;
    }
    // Opens the dialog for relay 1, ticks the box of Tick in its page and saves; or, with Read, gives the
    // box's choice as the dialog read it.
    int Tick(bool Logic, const TTick& T, bool Read)
    {
        Tdm relay;
        relay.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        relay.DBAutoFill->SetChanelID(1);
        int shown = -2;
        WhenModal<TForm>([&](TForm* d) {
            auto* list = d->findChild<TfrmFunctionLst*>();
            if (!list) return d->SetModalResult(mrCancel);
            list->SetSelectIndex(T.Item);
            Idle();
            TfrmFunctionPage* page = list->frmFunctionPage();
            TKVComboBox* box = nullptr;
            for (TKVComboBox* c : page ? page->findChildren<TKVComboBox*>() : QList<TKVComboBox*>())
                if (c->RegName() == QLatin1String(T.Reg) && (T.Bit < 0 || c->BitNumber() == T.Bit)) box = c;
            if (box && Read) shown = box->ItemIndex();
            if (box && !Read) {
                box->SetItemIndex(1);
                page->OnCntrlChange(box);
                page->btnSave->Click();
                Idle();
                shown = box->ItemIndex();
            }
            d->SetModalResult(mrOk);
        });
        if (Logic)
            ShowLogicOut(nullptr, fInfo, &relay, true);
        else
            ShowKLFunction(nullptr, fInfo, &relay, true);
        return shown;
    }
};

// Every mask of the relay in an item, every register of an item in the map, a caption for every item and
// a group caption part for every box.
TEST_P(KV610RelayDialogItems, EveryMaskOfTheRelayIsInAnItemWithItsCaptions)
{
    const TDialogModel& m = *GetParam();
    for (bool logic : {false, true}) {
        SCOPED_TRACE(logic ? "logic outputs" : "functions");
        QString title;
        QStringList captions;
        QList<TRelayListItem> items;
        QHash<QString, QString> groups;
        ASSERT_TRUE(ModelRelayList(fInfo, logic, title, captions, items, groups));
        EXPECT_TRUE(title.contains(u'!')) << title.toStdString();
        EXPECT_EQ(items.size(), logic ? m.LogicOutItems : m.FunctionItems);
        // The model's own texts, not another model's under the same number.
        if (!logic && !items.isEmpty()) EXPECT_EQ(groups.value(items[0].GroupKey), QString::fromUtf8(m.FirstGroups));
        QSet<QString> offered;
        for (int i = 0; i < items.size(); ++i) {
            EXPECT_FALSE(captions.value(i).isEmpty()) << i;
            const QStringList parts = groups.value(items[i].GroupKey).split(u'|');
            EXPECT_EQ(parts.size(), items[i].Boxes.size()) << captions.value(i).toStdString();
            for (const QString& part : parts) EXPECT_FALSE(part.trimmed().isEmpty()) << captions.value(i).toStdString();
            for (const QStringList& box : items[i].Boxes)
                for (const QString& mask : box)
                    for (const QString& name : Expand(mask)) {
                        EXPECT_TRUE(InMap(name)) << name.toStdString();
                        offered << TMBLib::DeleteBitFromRegName(name);
                    }
        }
        const QStringList& masks = logic ? m.Model().Appoint.KLLogicOut : m.Model().Appoint.KLToOn;
        for (const QString& mask : masks)
            for (const QString& name : Expand(mask))
                EXPECT_TRUE(offered.contains(TMBLib::DeleteBitFromRegName(name))) << name.toStdString();
    }
}

// What the relay page and its dialogs show of a relay reads as words: no caption of a relay's register, or
// of a bit of its types, or of a protection's test-mode bit is a register name, "…: Mode", "Бит n" or
// "Флаг n", in any language. The same for the group settings every protection has: its mode, pick-up
// current and voltage, operate and reset times, start sources and flags.
TEST_P(KV610RelayDialogItems, TheRelaysRegistersAndBitsHaveCaptionsAnEngineerReads)
{
    const QString shown = QStringLiteral("(Name LIKE 'UST\\_KL%' ESCAPE '\\' OR Name LIKE '%\\_TestMode' ESCAPE '\\')");
    QStringList tails;
    for (const char* t : {"Mode", "MODE", "Modes", "Ton", "Toff", "Tsr", "T\\_Sr", "T\\_SrAU", "T\\_SrOU", "T\\_VAU",
                          "Isrb", "Usrb", "FL", "PuskZ\\_DFs", "PuskZ\\_PRs"})
        tails << QStringLiteral("Name LIKE 'UST\\_GRP%\\_") + QLatin1String(t) + QStringLiteral("' ESCAPE '\\'");
    const QString settings = u'(' + tails.join(QLatin1String(" OR ")) + u')';
    const QStringList sql = {
        QStringLiteral("SELECT Name, Ru, En, Ua FROM AddressMap WHERE ") + shown + QStringLiteral(" OR ") + settings,
        QStringLiteral("SELECT BinName || '[' || Count || ']', Ru, En, Ua FROM TypeBinary WHERE BinName IN "
                       "(SELECT TypeName FROM AddressMap WHERE ValueType = 'bit' AND ") + shown + u')'};
    QStringList unread;
    int rows = 0;
    TSQLiteConnection db;
    db.Open(PatternModelCopy(fProg.path(), QLatin1String(GetParam()->DB)), TSQLiteConnection::TOpenMode::ReadOnly);
    for (const QString& q : sql) {
        TSQLiteStatement st(db, q);
        for (; st.Step(); ++rows)
            for (int c = 1; c <= 3; ++c) {
                const QString text = st.Column(c).toString();
                if (ReadsAsRegisterName(st.Column(0).toString(), text))
                    unread << st.Column(0).toString() + u' ' + QString::number(c) + u' ' + text;
            }
    }
    EXPECT_GT(rows, 40 * 50);
    EXPECT_TRUE(unread.isEmpty()) << unread.size() << '\n' << unread.mid(0, 20).join(u'\n').toStdString();
}

// A box ticked in each dialog is written to the emulated relay and the dialog opened again reads it.
TEST_P(KV610RelayDialogItems, ATickedBoxIsWrittenAndReadBack)
{
    const TDialogModel& m = *GetParam();
    for (bool logic : {false, true}) {
        const TTick& t = logic ? m.LogicOut : m.Function;
        SCOPED_TRACE(t.Reg);
        SetEmul(QLatin1String(t.Reg), "0000");
        EXPECT_EQ(Tick(logic, t, false), 1);
        EXPECT_EQ(Emul(QLatin1String(t.Reg)), QByteArray(t.After));
        EXPECT_EQ(Tick(logic, t, true), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, KV610RelayDialogItems,
                         ::testing::Values(&cModels[0], &cModels[1], &cModels[2]),
                         [](const ::testing::TestParamInfo<const TDialogModel*>& p) { return p.param->Name; });

TEST(KV610CaptionRule, ARegisterNameOrAGeneratedCaptionIsCaught)
{
    struct TCase
    {
        const char* Name;
        const char* Text;
        bool Caught;
    };
    const TCase cases[] = {
        {"UST_RzedObx_OnDI", "RzedObx_OnDI", true},
        {"UST_KL01_OnKL_PskProt_DZMTZ1", "PskProt_ДЗ/МТЗ 1", true},
        {"UST_GRP01_ToAI_DZMTZ1_Mode", "ДЗ/МТЗ 1: Mode", true},
        {"UST_GRP01_ToAI_DZMTZ1_Fsz", "ДЗ/МТЗ 1: Fsz", true},
        {"UST_VD_OffKVT", "OffKVT", true},
        {"bfSetBits11", "Бит 3", true},
        {"bfFlags", "Прапор 0", true},
        {"UST_GRP01_ToAI_DZMTZ1_Fsz", "", true},
        {"UST_GRP01_ToAI_DZMTZ1_Mode", "Distance/overcurrent 1: Operating mode", false},
        {"UST_KL01_OnKL_DI05", "KL1: DI05", false},
        {"MEAS_Uab", "Uab", false},
        {"UST_GRP01_ToAI_Common_Po2g", "Общие: Порог 2 гармоники", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadsAsRegisterName(QLatin1String(c.Name), QString::fromUtf8(c.Text)), c.Caught) << c.Name << ' ' << c.Text;
}

// Every register of a shipped model database, every bit of its bit registers' types and every value of its
// list registers' lists: what the settings, configuration and measurement pages show as captions, in
// Russian, English and Ukrainian.
class KV610ModelCaptions : public ::testing::TestWithParam<const char*>
{
};

TEST_P(KV610ModelCaptions, EveryShownCaptionReadsAsWords)
{
    const QStringList sql = {
        QStringLiteral("SELECT Name, Name, Ru, En, Ua FROM AddressMap"),
        QStringLiteral("SELECT BinName || '[' || Count || ']', BinName, Ru, En, Ua FROM TypeBinary WHERE BinName IN "
                       "(SELECT TypeName FROM AddressMap WHERE ValueType = 'bit')"),
        QStringLiteral("SELECT ListName || '=' || Value, ListName, Ru, En, Ua FROM TypeList WHERE ListName IN "
                       "(SELECT TypeName FROM AddressMap WHERE ValueType = 'list')")};
    TSQLiteConnection db;
    db.Open(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/") + QLatin1String(GetParam()),
            TSQLiteConnection::TOpenMode::ReadOnly);
    QStringList unread;
    int rows = 0;
    for (const QString& q : sql) {
        TSQLiteStatement st(db, q);
        for (; st.Step(); ++rows)
            for (int c = 2; c <= 4; ++c)
                if (ReadsAsRegisterName(st.Column(1).toString(), st.Column(c).toString()))
                    unread << st.Column(0).toString() + u' ' + QString::number(c - 1) + u' ' + st.Column(c).toString();
    }
    EXPECT_GT(rows, 100);
    EXPECT_TRUE(unread.isEmpty()) << unread.size() << '\n' << unread.mid(0, 20).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, KV610ModelCaptions,
                         ::testing::Values("KV610_LNb.db", "KV610_LNa.db", "KV610_W4.db", "KV610_W5.db", "KV610_GHT.db",
                                           "KV61_JR.db", "KV610_VS6.db", "KV610_VS6_Old.db", "KV610_VS5.db",
                                           "KV610_VS5_Old.db", "KV610_Y5.db", "KV61_Y7.db", "KV610_GYD.db"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return QString::fromLatin1(p.param).section(u'.', 0, 0).toStdString();
                         });

} // namespace
