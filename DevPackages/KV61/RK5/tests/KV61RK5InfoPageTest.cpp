// The device information pages: the decoding of the type code by the model's rules, and the pages filling
// from the device object's full reads.

#include "RK5StagePageFixture.h"

#include "KV61/KV61Forms/Units/uKV61_TypeCodeDecode.h"
#include "uKV61_RK5_frmDevInfo.h"
#include "uKV61_RK5frmInfo.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "ValEdit.h"

#include <QTableWidget>

namespace {

QStringList Rows(const TValueListEditor& List)
{
    return List.Strings()->ToStringList();
}

} // namespace

TEST(KV61RK5SpecDecode, EachRuleLineGivesTheRowOfItsIndex)
{
    const QString rules = "[CodeNames]\n0=~Name code\n2=Rated current\n[Code2]\n5=5 A\n1=1 A\n";
    const struct
    {
        const char* What;
        QString Rules;
        QString Code;
        QStringList Before, After;
        bool Family = false;
    } cases[] = {
        {"a known character", rules, "X5", {}, {"D code=X5", "Rated current=5 A"}},
        {"an unknown character", rules, "X7", {}, {"D code=X7", "Rated current=0"}},
        {"beyond the code", rules, "X", {}, {"D code=X", "Rated current="}},
        {"a position that is no number", "[CodeNames]\n0=~Name\nabc=Whole\n", "X5", {}, {"D=X5", "Whole=X5"}},
        {"every name", "[CodeNames]\n0=~Name and ~Name\n", "X5", {}, {"D and D=X5"}},
        {"a line without equals", "[CodeNames]\n0=~Name\n2\n[Code2]\n5=5 A\n", "X5", {}, {"D=X5", "=5 A"}},
        {"an empty line uses up its row", "[CodeNames]\n0=~Name\n=\n2=Rated\n[Code2]\n5=5 A\n", "X5",
         {"a=1", "b=2", "c=3", "d=4"}, {"D=X5", "b=2", "Rated=5 A", "d=4"}},
        {"no rules", "", "X5", {"a=1"}, {"a=1"}},
        {"sections and keys in any case", "[codenames]\n0=~Name\n1=Letter\n[code1]\nx=ex\n", "X5", {}, {"D=X5", "Letter=ex"}},
        // The family's reading of the same rules.
        {"family: a bare line is skipped", "[CodeNames]\n0=~Name\n2\n1=Letter\n[Code1]\nX=ex\n", "X5", {},
         {"D=X5", "Letter=ex"}, true},
        {"family: the first name only", "[CodeNames]\n0=~Name and ~Name\n", "X5", {}, {"D and ~Name=X5"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TValueListEditor list;
        for (const QString& row : c.Before) list.Strings()->Add(row);
        TStringList specs;
        specs.SetText(c.Rules);
        if (c.Family)
            DecodeSpecList(specs, &list, c.Code, "D");
        else
            TKV61_RK5_frmDevInfo::DecodeSpecList(specs, &list, c.Code, "D");
        EXPECT_EQ(Rows(list), c.After);
    }
}

class KV61RK5InfoPage : public RK5StagePageFixture
{
protected:
    // The page as the device window sets it up; every call of its type-code callback is counted.
    template <class P> std::unique_ptr<P> Page()
    {
        auto page = std::make_unique<P>();
        page->SetOnSetSpecValue(TNotifyEvent(std::function<void(QObject*)>([this](QObject* Sender) {
            EXPECT_EQ(Sender, fInfo.get());
            ++fSpecCalls;
        })));
        page->Init(fInfo.get());
        page->show();
        return page;
    }
    bool FullRead()
    {
        const int before = fSpecCalls;
        fInfo->ReadAllRegs();
        const bool done = SpinUntil([&] { return fSpecCalls > before; }, 3000);
        QCoreApplication::processEvents();
        return done && fSpecCalls == before + 1;
    }
    static QString Caption(const char* Reg)
    {
        return KV61RK5_ModBusMap->DBCon->ExecSQLScalar("SELECT En FROM AddressMap WHERE Name = ?", {QString(Reg)})
            .toString();
    }
    int fSpecCalls = 0;
};

// A wide page that counts its decodings.
class TCountingInfoPage : public TKV61_RK5frmInfo
{
public:
    int Decodes = 0;
    void DecodeSpecification() override
    {
        ++Decodes;
        TKV61_RK5frmInfo::DecodeSpecification();
    }
};

TEST_F(KV61RK5InfoPage, EachFullReadFillsTheListsAndTellsTheWindowOnce)
{
    StartInfo();
    auto page = Page<TKV61_RK5_frmDevInfo>();
    EXPECT_STREQ(page->metaObject()->className(), "TKV61_RK5_frmDevInfo");
    EXPECT_FALSE(page->IsChange());
    page->KVActive();
    EXPECT_EQ(fSpecCalls, 1);
    EXPECT_EQ(page->grpSpec->Caption(), "Type code:");
    EXPECT_EQ(page->grpPOVersion->Caption(), "Firmware:");
    EXPECT_EQ(page->grpStationFider->Caption(), "Substation/feeder:");
    EXPECT_EQ(page->lstPoVer->Strings()->Count(), 2);
    EXPECT_EQ(page->lstStationFider->Strings()->Count(), 2);
    EXPECT_EQ(page->lstPoVer->Strings()->Names(0), Caption("INFO_VERPO"));
    EXPECT_EQ(page->lstStationFider->Strings()->Names(1), Caption("INFO_Fider"));

    ASSERT_TRUE(FullRead());
    EXPECT_EQ(Rows(*page->lstPoVer),
              QStringList({Caption("INFO_VERPO") + "=1.36", Caption("INFO_SN") + "=00000123"}));
    EXPECT_EQ(Rows(*page->lstStationFider),
              QStringList({Caption("INFO_Station") + "=Б-3", Caption("INFO_Fider") + "=Ф-12"}));
    ASSERT_FALSE(fInfo->DeviceName().isEmpty());
    EXPECT_EQ(Rows(*page->lstSpec),
              QStringList({fInfo->DeviceName() + " type code=21431120", "Rated current=5 A",
                           "Auxiliary supply=220 V AC/DC", "Digital inputs=8 inputs", "Communication=RS-485",
                           "Case=Surface mounting"}));
    // A refresh is another full read.
    const int calls = fSpecCalls;
    page->KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return fSpecCalls > calls; }, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(fSpecCalls, calls + 1);

    page->lstSpec->Table()->setCurrentCell(2, 1);
    page->HideSelection();
    EXPECT_TRUE(page->lstSpec->Table()->selectedItems().isEmpty());

    // Once the page has gone, a read reaches only the object's other handlers.
    page.reset();
    EXPECT_TRUE(fInfo->OnLetterReadAllRegs.isEmpty());
    int others = 0;
    fInfo->OnLetterReadAllRegs.append(TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { ++others; })));
    fInfo->ReadAllRegs();
    ASSERT_TRUE(SpinUntil([&] { return others == 1; }, 3000));
    EXPECT_EQ(fSpecCalls, calls + 1);
}

// On a model without the feeder register the row stays empty; the wide page decodes once more on its first
// activation, and still tells the window once per read.
TEST_F(KV61RK5InfoPage, TheWidePageDecodesTwiceAtFirstAndAMissingRegisterLeavesItsRowEmpty)
{
    Run(Model(), "DELETE FROM AddressMap WHERE Name = 'INFO_Fider'");
    StartInfo();
    auto page = std::make_unique<TCountingInfoPage>();
    page->SetOnSetSpecValue(TNotifyEvent(std::function<void(QObject*)>([this](QObject*) { ++fSpecCalls; })));
    page->Init(fInfo.get());
    page->show();
    EXPECT_EQ(page->Width(), 696);
    EXPECT_EQ(page->lstSpec->ColWidths(1), 330);
    page->KVActive();
    EXPECT_EQ(page->Decodes, 2);
    EXPECT_EQ(fSpecCalls, 1);
    EXPECT_EQ(page->grpSpec->Caption(), "Type code:");
    ASSERT_TRUE(FullRead());
    EXPECT_EQ(page->Decodes, 3);
    EXPECT_EQ(Rows(*page->lstStationFider), QStringList({Caption("INFO_Station") + "=Б-3", "="}));
    EXPECT_EQ(page->lstSpec->Strings()->Count(), 6);
}
