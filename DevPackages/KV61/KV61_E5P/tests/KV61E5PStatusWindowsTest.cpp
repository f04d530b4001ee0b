// The KV61-E5P input, output and LED windows in a work area on a device object of the model: the tiles a
// layout builds, the errors of a first activation, the registers the windows read and the LEDs a relay
// switches on.

#include "E5PFixture.h"
#include "TestImages.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"
#include "Measurement/uKV61_E5P_MeasIOForm.h"
#include "QueryList.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uMBLetters.h"
#include "uKV61_E5P_DevInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <memory>

namespace {

// Builds a nested list from text in which ">" stands for a tab, so the depth can be seen in the
// literals: ">>DI" is a value two levels down. The text itself therefore can't contain a ">". The
// replacement works on a copy, as it changes the string in place.
std::unique_ptr<TQueryList> StatusList(const QString& Text)
{
    auto list = std::make_unique<TQueryList>();
    list->ImportFromStrWithTabs(QString(Text).replace(u'>', u'\t'), false);
    return list;
}

// DI has 15 tiles in 3 rows, which makes 5 columns. VD has 16 tiles plus 2 extra ones, whose bits
// come from HV_State starting at bit 0, so tile 17 reads HV_State[0] and tile 18 HV_State[1]. KL
// has no ExtCount, which gives it a different error for an index past its last tile.
const char* const cLayouts =
    "DI\n>Target\n>>DI\n>BitRegName\n>>MEAS_DI\n>PnlWidth\n>>160\n>PnlHeight\n>>90\n>PnlCount\n>>15\n>RowCount\n>>3\n"
    ">ImageClass\n>>TKVRegDI\n>Title\n>>Font\n>>>Size\n>>>>9\n>Memo\n>>Font\n>>>Size\n>>>>8\n"
    "KL\n>Target\n>>KL\n>BitRegName\n>>MEAS_KL\n>PnlWidth\n>>160\n>PnlHeight\n>>90\n>PnlCount\n>>8\n>ImageClass\n>>TKVRegKL\n"
    "VD\n>Target\n>>VD\n>BitRegName\n>>MEAS_VD\n>PnlWidth\n>>160\n>PnlHeight\n>>90\n>PnlCount\n>>16\n>ExtCount\n>>2\n"
    ">ExtraBits\n>>Name\n>>>HV_State\n>>Start\n>>>0\n>ImageClass\n>>TKVRegVD\n";
// The DI block links inputs 1-15 to the registers of stages 1-3. For stage 1 the name MTZ! becomes
// MTZ1, the mask #_1_BlockDI becomes MTZ1_1_BlockDI and the text becomes "Блокировка MTZ1". Offset
// -1 turns the input number into a bit number, so input 3 is bit 2. StrNo is the text of a tile to
// which nothing is assigned.
const char* const cAssignments =
    "DI\n>Common\n>>StrNo\n>>>Ru\n>>>>Нет назначений\n>Block\n>>SrcKey\n>>>1-15\n>>SrcMask\n>>>DI!\n>>DstName\n>>>MTZ!\n"
    ">>DstKey\n>>>1-3\n>>DstMask\n>>>#_1_BlockDI\n>>Offset\n>>>-1\n>>BackAnswer\n>>>1\n>>DefaultYes\n>>>Ru\n"
    ">>>>Блокировка #\n"
    "KL\n>Common\n>>StrNo\n>>>Ru\n>>>>-\n"
    "VD\n>Common\n>>StrNo\n>>>Ru\n>>>>-\n";

// The status and assignment registers the windows bind, in the model copy of the work area, in place of
// the shipped ones.
const char* const cRegisters =
    "DELETE FROM AddressMap WHERE Name IN ('MEAS_DI', 'MEAS_KL', 'MEAS_VD', 'HV_State', 'VD_Colors', 'VD_Status',"
    " 'MTZ1_1_BlockDI', 'MTZ2_1_BlockDI', 'MTZ3_1_BlockDI');"
    "DELETE FROM TypeList WHERE ListName IN ('DI_Assign', 'KL_Assign', 'VD_Assign');"
    "WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n < 15) "
    "INSERT INTO TypeBinary SELECT 'IO_Bits', n, 'BIT_WORDS', 'Бит ' || n, 'Bit ' || n, 'Біт ' || n FROM i;"
    "INSERT INTO AddressMap (Name, Address, Size, Count, ValueType, TypeName, Ru) VALUES"
    " ('MEAS_DI', 1400, 2, 1, 'bit', 'IO_Bits', 'DI'), ('MEAS_KL', 1401, 2, 1, 'bit', 'IO_Bits', 'KL'),"
    " ('MEAS_VD', 1402, 2, 1, 'bit', 'IO_Bits', 'VD'), ('HV_State', 1403, 2, 1, 'bit', 'IO_Bits', 'HV'),"
    " ('VD_Colors', 1404, 2, 1, 'bit', 'IO_Bits', 'C'), ('VD_Status', 1405, 2, 1, 'bit', 'IO_Bits', 'S'),"
    " ('MTZ1_1_BlockDI', 300, 2, 1, 'bit', 'IO_Bits', 'B1'), ('MTZ2_1_BlockDI', 301, 2, 1, 'bit', 'IO_Bits', 'B2'),"
    " ('MTZ3_1_BlockDI', 302, 2, 1, 'bit', 'IO_Bits', 'B3'), ('VD1_Mode', 303, 2, 1, 'bit', 'IO_Bits', 'M1');"
    // The LEDs' tile values: a register reference for LED 1, fixed texts for the breaker's two tiles.
    "INSERT INTO TypeList VALUES ('VD_Assign', 1, '@VD!_Mode|0|0', '@VD!_Mode|0|0', '@VD!_Mode|0|0'),"
    " ('VD_Assign', 17, 'Выключатель включен', 'Breaker closed', 'Вимикач увімкнений'),"
    " ('VD_Assign', 18, 'Выключатель отключен', 'Breaker open', 'Вимикач вимкнений');";

// Windows are built here on a device object without a loaded plug-in: the fixture makes the map,
// assigns it to the device object and provides a parent widget for the windows. Layouts and
// assignments come from the literals above, so a test can alter one detail of them, and the
// registers they name are put into the model database first.
class KV61E5PStatusWindows : public E5PProgram
{
protected:
    void SetUp() override
    {
        E5PProgram::SetUp();
        // The registers have to be in the database before the program starts and the map is
        // created from it.
        Run(ProgFile("DevMap/KV61/KV61_E5P.db"), QString::fromUtf8(cRegisters));
        StartProgram();
        // The first call gives the factory for this map class, the second one creates the map.
        fMap = KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>()();
        fInfo = std::make_unique<TKV61_E5P_Info>();
        // The device object gets a plain pointer; the fixture stays the owner of the map and must
        // keep it longer than the device object.
        fInfo->AssignModBusMap(fMap.get());
        fArea = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // Users go before what they use: the area takes its child windows along, then the device
        // object they were given goes, then the map assigned to it.
        fArea.reset();
        fInfo.reset();
        fMap.reset();
        E5PProgram::TearDown();
    }
    template <class TWindow> TWindow* Make(const QString& Layouts = QString::fromLatin1(cLayouts),
                                           const QString& Asgn = QString::fromUtf8(cAssignments))
    {
        // The window belongs to fArea, so a test may make several of them and deletes none.
        auto* w = new TWindow(fArea.get());
        const auto layouts = StatusList(Layouts);
        const auto asgn = StatusList(Asgn);
        // Both lists are freed when Make returns, while the tests go on using the window, so a
        // window must not hold on to them after Init.
        w->Init(fInfo.get(), nullptr, layouts.get(), asgn.get());
        return w;
    }
    template <class TWindow> QString InitError(const QString& Layouts, const QString& Asgn, bool NoLayouts = false,
                                               bool NoAsgn = false)
    {
        // The window stays a child of fArea even if Init throws, and is deleted with it.
        auto* w = new TWindow(fArea.get());
        const auto layouts = StatusList(Layouts);
        const auto asgn = StatusList(Asgn);
        try {
            w->Init(fInfo.get(), nullptr, NoLayouts ? nullptr : layouts.get(), NoAsgn ? nullptr : asgn.get());
        } catch (const Exception& E) {
            // Returns the message of the error that ended the activation; an empty string means
            // that Init went through.
            return E.Message();
        }
        return QString();
    }

    // Members are destroyed in reverse order of declaration, so this order also frees the area
    // first and the map last.
    std::unique_ptr<TKV61_ModBusMap> fMap;
    std::unique_ptr<TKV61_E5P_Info> fInfo;
    std::unique_ptr<QWidget> fArea;
};

} // namespace

TEST_F(KV61E5PStatusWindows, TheLayoutBuildsTheTilesAndTheirLamps)
{
    auto* di = Make<TKV61_E5P_DI_MeasIOForm>();
    ASSERT_EQ(di->PanelCount(), 15);
    for (int n = 1; n <= 15; ++n) {
        // Tile() counts from 1, like the captions, while GetPanel() counts from 0.
        TKV61_frmMeasIO* tile = di->Tile(n);
        ASSERT_NE(tile, nullptr) << n;
        EXPECT_EQ(tile->lbl_VDTitle->Caption(), QStringLiteral("DI%1").arg(n));
        EXPECT_EQ(di->GetPanel(n - 1)->Width(), 160);
        EXPECT_EQ(di->GetPanel(n - 1)->Height(), 90);
        ASSERT_NE(tile->VD_Image, nullptr);
        EXPECT_STREQ(tile->VD_Image->metaObject()->className(), "TKVRegDI");
        // The lamp of "MEAS_DI[n - 1]": the register and its bit.
        EXPECT_EQ(tile->VD_Image->RegName(), "MEAS_DI");
        EXPECT_EQ(tile->VD_Image->IOIndex(), n - 1);
        EXPECT_EQ(tile->GetTitleFont()->Size(), 9);
        EXPECT_EQ(tile->GetMemoFont()->Size(), 8);
    }
    // Fifteen tiles in three rows give five columns: 5 * 160 + 6 = 806 wide and 3 * 90 + 6 = 276
    // high.
    EXPECT_EQ(di->ClientWidth(), 5 * 160 + 6);
    EXPECT_EQ(di->ClientHeight(), 3 * 90 + 6);

    auto* vd = Make<TKV61_E5P_VD_MeasIOForm>();
    // PnlCount 16 plus ExtCount 2.
    ASSERT_EQ(vd->PanelCount(), 18);
    EXPECT_EQ(vd->GetBitRegName(17), "HV_State[0]");
    EXPECT_EQ(vd->GetBitRegName(18), "HV_State[1]");
    EXPECT_EQ(vd->Tile(17)->VD_Image->RegName(), "HV_State");
    EXPECT_EQ(vd->Tile(18)->VD_Image->IOIndex(), 1);
    // Gives the message of the exception for a bad index, or an empty string if the index was
    // accepted.
    const auto error = [](TKV61_E5P_MeasIOForm* W, int Index) {
        try {
            W->GetBitRegName(Index);
        } catch (const Exception& E) {
            return E.Message();
        }
        return QString();
    };
    // Index 19 is past the 16 + 2 tiles of a layout with extra tiles. Index 9 is past the 8
    // outputs of a layout without them, so the missing ExtCount is reported instead.
    EXPECT_EQ(error(vd, 19), "GetBitRegName: ExtraBits Index is out of range");
    EXPECT_EQ(error(Make<TKV61_E5P_KL_MeasIOForm>(), 9), "GetBitRegName: Zero ExtCount is unacceptable");

    // Without a tile size the window's default: four tiles of 100 x 200.
    auto* plain = Make<TKV61_E5P_KL_MeasIOForm>(QStringLiteral("KL\n>Target\n>>KL\n>BitRegName\n>>MEAS_KL\n>ImageClass\n>>TKVRegKL\n"));
    ASSERT_EQ(plain->PanelCount(), 4);
    EXPECT_EQ(plain->GetPanel(0)->Width(), 100);
    EXPECT_EQ(plain->GetPanel(0)->Height(), 200);
}

TEST_F(KV61E5PStatusWindows, AFirstActivationEndsOnWhatTheDescriptionsLack)
{
    const QString layouts = QString::fromLatin1(cLayouts);
    const QString asgn = QString::fromUtf8(cAssignments);
    const struct
    {
        // Each failing row spoils one thing in otherwise good descriptions, so the message can be
        // tied to it. The last row is intact and expects the empty message, which shows that the
        // failures come from the changes.
        QString Layouts, Asgn;
        bool NoLayouts, NoAsgn;
        const char* Error;
    } cases[] = {
        {layouts, asgn, true, false, "Failed to initialize MeasIOForm"},
        {QString(layouts).replace("TKVRegDI", "TKVRegXX"), asgn, false, false, "ImageClass not found: TKVRegXX"},
        {QString(layouts).replace("TKVRegDI", "TKVSpinEdit"), asgn, false, false, "ImageClass not found: TKVSpinEdit"},
        {layouts, asgn, false, true, "Failed to initialize Assignments List"},
        {layouts, QString(asgn).replace("1-15", "x"), false, false,
         "GetRegNamesFromAsgnList: Failed to get SrcBounds for DI"},
        {layouts, asgn, false, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InitError<TKV61_E5P_DI_MeasIOForm>(c.Layouts, c.Asgn, c.NoLayouts, c.NoAsgn), QString::fromLatin1(c.Error))
            << c.Error;
}

TEST_F(KV61E5PStatusWindows, TheWindowsReadTheAssignmentRegistersAndTheLEDRegisters)
{
    // All 15 inputs refer to the same three registers, yet each register must be in the read list
    // once, or it would be requested again for every tile.
    const QStringList di = Make<TKV61_E5P_DI_MeasIOForm>()->ReadList();
    for (const char* name : {"MTZ1_1_BlockDI", "MTZ2_1_BlockDI", "MTZ3_1_BlockDI"})
        EXPECT_EQ(di.count(QString::fromLatin1(name)), 1) << name;
    const QStringList vd = Make<TKV61_E5P_VD_MeasIOForm>()->ReadList();
    EXPECT_TRUE(vd.contains("VD_Colors"));
    EXPECT_TRUE(vd.contains("VD_Status"));
    // This name is written nowhere in the layout: it comes from the LED 1 entry "@VD!_Mode|0|0",
    // with "!" replaced by the tile number.
    EXPECT_TRUE(vd.contains("VD1_Mode"));
    auto* leds = Make<TKV61_E5P_VD_MeasIOForm>();
    leds->FillTargetsFromTypeList();
    EXPECT_EQ(leds->Tile(17)->meTargets->Lines()->Text().trimmed(), "Выключатель включен");
    EXPECT_EQ(leds->Tile(18)->meTargets->Lines()->Text().trimmed(), "Выключатель отключен");
    // LED 2 has no entry in the type list, so it falls back on the StrNo text of the VD
    // assignments.
    EXPECT_EQ(leds->Tile(2)->meTargets->Lines()->Text().trimmed(), "-");
    // Input 3 blocks the first and the third stage (bit 2, in the bytes as the letter keeps them): its tile
    // says so, the others that nothing is assigned.
    auto* window = Make<TKV61_E5P_DI_MeasIOForm>();
    const auto set = [window](const char* Name, const char* Hex) {
        // Writes straight into the window's own register, as if a reply had arrived. The assertion
        // leaves just this lambda, not the whole test.
        TMBReg* reg = window->DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        ASSERT_NE(reg, nullptr) << Name;
        reg->SetDataAr(TBytes::fromHex(Hex));
    };
    set("MTZ1_1_BlockDI", "0400");
    set("MTZ2_1_BlockDI", "0000");
    set("MTZ3_1_BlockDI", "0400");
    window->FillTargetsFromTypeList();
    const auto memo = [window](int Key) { return window->Tile(Key)->meTargets->Lines()->Text().trimmed(); };
    // The second stage is zero and adds no line, not even an empty one; the others follow in stage
    // order, separated by CR LF.
    EXPECT_EQ(memo(3), "Блокировка MTZ1\r\nБлокировка MTZ3");
    EXPECT_EQ(memo(1), "Нет назначений");
    set("MTZ3_1_BlockDI", "0000");
    // Filling again must replace the earlier text, so the line of the third stage disappears once
    // its bit is cleared.
    window->FillTargetsFromTypeList();
    EXPECT_EQ(memo(3), "Блокировка MTZ1");
}

TEST_F(KV61E5PStatusWindows, LEDsAreOnOnlyWhereTheRelaySwitchesThemOn)
{
    auto* vd = Make<TKV61_E5P_VD_MeasIOForm>();
    // 0x0005 has bits 0 and 2 set, and LED n follows bit n - 1.
    vd->VDStatus = 0x0005; // LEDs 1 and 3
    vd->FillTargetsFromTypeList();
    const struct
    {
        // LEDs 8, 17 and 18 are enabled although the status word has no bit set for them, while
        // LEDs 2 and 16 stay disabled for lack of theirs. LED 8 has red as its on colour where the
        // other ordinary LEDs checked here have green. The breaker's tiles have LedOff for both on
        // and off, so they light up just in the middle state.
        int Key;
        bool Enabled;
        const char* On;
    } cases[] = {{1, true, "LedGreen"}, {2, false, "LedGreen"}, {3, true, "LedGreen"}, {8, true, "LedRed"},
                 {17, true, "LedOff"},  {18, true, "LedOff"},    {16, false, "LedGreen"}};
    for (const auto& c : cases) {
        TKVRegImage* lamp = vd->Tile(c.Key)->VD_Image;
        ASSERT_NE(lamp, nullptr) << c.Key;
        EXPECT_EQ(lamp->IOEnable(), c.Enabled) << c.Key;
        EXPECT_EQ(lamp->OnResourceName(), QString::fromLatin1(c.On)) << c.Key;
        EXPECT_EQ(lamp->OffResourceName(), "LedOff") << c.Key;
    }
    // The middle picture is the LED's other colour: red for LED 1, green for LED 8, whose on
    // colour is red. Of the breaker's tiles, 17 turns red and 18 green.
    EXPECT_EQ(vd->Tile(1)->VD_Image->MidResourceName(), "LedRed");
    EXPECT_EQ(vd->Tile(8)->VD_Image->MidResourceName(), "LedGreen");
    EXPECT_EQ(vd->Tile(17)->VD_Image->MidResourceName(), "LedRed");
    EXPECT_EQ(vd->Tile(18)->VD_Image->MidResourceName(), "LedGreen");

    // When each LED shows its other colour: LED p + 1 by bit p of the colour word, LED 8 by the breaker
    // word's second byte, the breaker's LEDs by its bits 1 and 0 (bytes as the letter keeps them).
    const struct
    {
        // In these words the first byte is the low one. Colours "0100" set bit 0, so LED 1 changes
        // and LED 2 doesn't; "0001" sets bit 8, which is LED 9. Breaker "0002" has its 2 in the
        // second byte and changes LED 8, while "0200" has it in the first byte as bit 1 and
        // changes LED 17, and "0100" is bit 0 for LED 18. The row with "FFFF" shows that LED 8
        // ignores the colour word, although its bit 7 is set there.
        const char* Colors;
        const char* Breaker;
        int Key;
        bool Mid;
    } rules[] = {{"0100", "0000", 1, true},   {"0100", "0000", 2, false}, {"0001", "0000", 9, true},
                 {"0000", "0000", 9, false},  {"0000", "0002", 8, true},  {"0000", "0200", 8, false},
                 {"0000", "0200", 17, true},  {"0000", "0100", 17, false}, {"0000", "0100", 18, true},
                 {"0000", "0200", 18, false}, {"FFFF", "0000", 8, false}};
    for (const auto& r : rules) {
        SCOPED_TRACE(testing::Message() << r.Colors << " " << r.Breaker << " LED " << r.Key);
        // Both words are written for every row, because the registers keep their contents and a
        // value left from the row before would change the answer.
        vd->DBLetter->Regs()->GetItemByName(QStringLiteral("VD_Colors"))->SetDataAr(TBytes::fromHex(r.Colors));
        vd->DBLetter->Regs()->GetItemByName(QStringLiteral("HV_State"))->SetDataAr(TBytes::fromHex(r.Breaker));
        TKVRegImage* lamp = vd->Tile(r.Key)->VD_Image;
        ASSERT_TRUE(lamp->UseMidState());
        // The function is checked before it is called, so a lamp without one ends the test with a
        // clear failure.
        ASSERT_TRUE(bool(lamp->MidStateFunc));
        // The tiles were filled once, before these rows, so the function has to look at the
        // registers at the moment it is called, not at values kept from the filling.
        EXPECT_EQ(lamp->MidStateFunc(lamp), r.Mid);
    }

    // A layout of eight LEDs: only the tiles that exist are set.
    auto* eight = Make<TKV61_E5P_VD_MeasIOForm>(QString::fromLatin1(cLayouts).replace(">PnlCount\n>>16\n>ExtCount\n>>2\n",
                                                                                      ">PnlCount\n>>8\n>ExtCount\n>>0\n"));
    // Also guards the text replacement above: if the literal no longer matched, the window would
    // still have 18 tiles.
    ASSERT_EQ(eight->PanelCount(), 8);
    eight->FillTargetsFromTypeList();
    EXPECT_EQ(eight->Tile(8)->VD_Image->OnResourceName(), "LedRed");
    // Tiles 9 to 18 don't exist here and Tile() gives null for them, so filling must skip them
    // instead of assuming the full set.
    EXPECT_EQ(eight->Tile(9), nullptr);
}

// The shipped model: the windows built from the measurement page's stored layouts and assignments.
class KV61E5PInstalledStatusWindows : public E5PProgram
{
protected:
    // Unlike the fixture above, no registers are replaced: the map reads the model database as
    // delivered. The page text is fetched through the device object, so the map has to be assigned
    // first.
    void SetUp() override
    {
        E5PProgram::SetUp();
        StartProgram();
        fMap = KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>()();
        fInfo = std::make_unique<TKV61_E5P_Info>();
        fInfo->AssignModBusMap(fMap.get());
        fArea = std::make_unique<QWidget>();
        fPage = std::make_unique<TQueryList>();
        // The stored text already has real tabs, so it is imported without the ">" replacement.
        fPage->ImportFromStrWithTabs(fInfo->GetStorageStrValue(QStringLiteral("tsMeasurements\\frmMeasurement")), false);
    }
    void TearDown() override
    {
        // The windows go first, as they were given the device object and lists out of fPage. The
        // page itself is freed later, together with the fixture object.
        fArea.reset();
        fInfo.reset();
        fMap.reset();
        E5PProgram::TearDown();
    }
    template <class TWindow> TWindow* Make()
    {
        auto* w = new TWindow(fArea.get());
        // Both lists are parts of fPage, which stays alive for the whole test, so nothing is freed
        // here.
        w->Init(fInfo.get(), nullptr, fPage->FindItemList(QStringLiteral("Layouts"), false),
                fPage->FindItemList(QStringLiteral("Assignments"), false));
        return w;
    }
    // The register's bytes as the relay sends them.
    static void Set(TKV61_E5P_MeasIOForm* W, const char* Name, const char* Hex)
    {
        TMBReg* reg = W->DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        // A missing register ends just this helper; the test records the failure and goes on.
        ASSERT_NE(reg, nullptr) << Name;
        reg->SetDataAr(TBytes::fromHex(Hex));
    }
    static QString Memo(TKV61_E5P_MeasIOForm* W, int Key) { return W->Tile(Key)->meTargets->Lines()->Text().trimmed(); }

    std::unique_ptr<TKV61_ModBusMap> fMap;
    std::unique_ptr<TKV61_E5P_Info> fInfo;
    std::unique_ptr<QWidget> fArea;
    std::unique_ptr<TQueryList> fPage;
};

TEST_F(KV61E5PInstalledStatusWindows, TheShippedDescriptionsShowTheBackAssignmentOfEachTile)
{
    auto* di = Make<TKV61_E5P_DI_MeasIOForm>();
    ASSERT_EQ(di->PanelCount(), 15);
    const QStringList read = di->ReadList();
    // As with the test registers, the shared registers are to be read once, here with the names
    // coming from the stored assignments.
    for (const char* name : {"MTZ1_1_BlockDI", "MTZ2_1_BlockDI", "MTZ3_1_BlockDI"})
        EXPECT_EQ(read.count(QString::fromLatin1(name)), 1) << name;
    // Input 3 is again bit 2, but with the shipped registers the 4 stands in the second byte,
    // where the test registers of the other fixture have it in the first. The resulting texts are
    // the same.
    Set(di, "MTZ1_1_BlockDI", "0004");
    Set(di, "MTZ2_1_BlockDI", "0000");
    Set(di, "MTZ3_1_BlockDI", "0004");
    di->FillTargetsFromTypeList();
    EXPECT_EQ(Memo(di, 3), "Блокировка MTZ1\r\nБлокировка MTZ3");
    EXPECT_EQ(Memo(di, 1), "Нет назначений");
    di->show();
    // Lets the pending show, layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage grab = di->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    // QImage::save does not create folders, so the path is made first.
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/e5p-di.png")));

    auto* kl = Make<TKV61_E5P_KL_MeasIOForm>();
    ASSERT_EQ(kl->PanelCount(), 8);
    // Three bits are set in this word and three lines are expected: two stages and the mode.
    Set(kl, "KL3_Signal", "0103");
    kl->FillTargetsFromTypeList();
    EXPECT_EQ(Memo(kl, 3), "МТЗ-1\r\nМТЗ-2\r\nРежим: с фиксацией");

    auto* vd = Make<TKV61_E5P_VD_MeasIOForm>();
    ASSERT_EQ(vd->PanelCount(), 18);
    vd->FillTargetsFromTypeList();
    // The texts of the breaker's tiles are fixed ones from the type list, so they appear without
    // any register having been set.
    EXPECT_EQ(Memo(vd, 17), "Выключатель включен");
    EXPECT_EQ(Memo(vd, 18), "Выключатель отключен");
    EXPECT_TRUE(vd->ReadList().contains("VD_Status"));
}
