// The KV61-VS5 information page: the model's decoding of the type code (only the first "~Name" is the
// device, a bare rule line is a row, surplus rows of an earlier decoding stay), the rules' key per
// language, and the dashes the version and station lists show before the first read.

#include "VS5Fixture.h"

#include "uKV61_VS5_frmDevInfo.h"

#include "TStrings.h"
#include "ValEdit.h"

namespace {

class KV61VS5InfoPage : public VS5Program
{
protected:
    static QStringList Rows(TValueListEditor* List)
    {
        QStringList rows;
        for (int i = 0; i < List->Strings()->Count(); ++i)
            rows << List->Strings()->Strings(i);
        return rows;
    }
    static void Decode(TValueListEditor* Editor, const QString& Rules, const QString& Spec)
    {
        TStringList specs;
        specs.SetText(Rules);
        TKV61_VS5frmInfo::DecodeSpecList(specs, Editor, Spec, QStringLiteral("KV61-VS5"));
    }
};

} // namespace

TEST_F(KV61VS5InfoPage, DecodesBySectionsAndKeepsTheRowsOfAnEarlierDecoding)
{
    TValueListEditor editor;
    const QString rules = QStringLiteral("[CodeNames]\n0=~Name specification (~Name)\n2=Inputs\n3=Outputs\n"
                                         "Case\n7=Option\n[Code2]\n1=8 inputs\n[Code3]\n1=4 relays\n");
    Decode(&editor, rules, QStringLiteral("341120"));
    // A bare line is a row without caption; its position is no number, so it shows the whole code.
    EXPECT_EQ(Rows(&editor), (QStringList{"KV61-VS5 specification (~Name)=341120", "Inputs=0", "Outputs=4 relays",
                                          "=341120", "Option="}));

    // Fewer rules: their rows are written again, the others stay as they were.
    Decode(&editor, QStringLiteral("[CodeNames]\n0=Code\n2=Inputs\n[Code2]\n4=16 inputs\n"), QStringLiteral("34"));
    EXPECT_EQ(Rows(&editor), (QStringList{"Code=34", "Inputs=16 inputs", "Outputs=4 relays", "=341120", "Option="}));

    // No rules: nothing changes.
    Decode(&editor, QString(), QStringLiteral("1"));
    EXPECT_EQ(Rows(&editor).size(), 5);
}

TEST_F(KV61VS5InfoPage, TheRulesKeyKeepsFifteenCharacters)
{
    EXPECT_EQ(TKV61_VS5frmInfo::RulesKey(QStringLiteral("Ru")), QStringLiteral("Decode\\Spec.Ru"));
    EXPECT_EQ(TKV61_VS5frmInfo::RulesKey(QStringLiteral("Enus")), QStringLiteral("Decode\\Spec.Enu"));
}

TEST_F(KV61VS5InfoPage, BeforeAnyReadTheListsShowDashes)
{
    StartProgram();
    TKV61_VS5frmInfo page;
    page.FirstActive();
    EXPECT_EQ(Rows(page.lstPoVer), (QStringList{"-=-", "-=-"}));
    EXPECT_EQ(Rows(page.lstStationFider), (QStringList{"-=-", "-=-"}));
}
