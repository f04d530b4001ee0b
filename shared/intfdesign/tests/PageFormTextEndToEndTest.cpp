/*
 * Loads a whole page from form text, lets one control steer three others, and checks what reaches
 * the settings buffer. Choosing a stage in the combo box changes the label, the panel caption and
 * the address from which the number field reads. The order matters: classes are registered, the
 * page gets its buffer, the text is read, the controls are collected, and only then are changes
 * enabled. The same edits are saved from a copy, saved in direct mode, or cancelled.
 */
#include "Classes.h"
#include "FormStreaming.h"
#include "uRegCommon.h"
#include "uRegCheck.h"
#include "uRegCombo.h"
#include "uRegCtlManager.h"
#include "uRegEdit.h"
#include "uRegForm.h"
#include "uRegLabel.h"
#include "uRegNumber.h"
#include "uRegPageControls.h"
#include "uRegPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

#include <vector>

namespace PageFormTextEndToEndTest_impl {

// A text as form text writes characters outside ASCII: #<code> runs.
QString Literal(const QString& s)
{
    QString res, run;
    for (const QChar ch : s) {
        // An apostrophe would end the quoted run, so it is written as a code too. The caption mask
        // in PageText becomes seven # codes followed by the quoted rest ' %d'.
        if (ch.unicode() < 128 && ch != u'\'') {
            run += ch;
            continue;
        }
        if (!run.isEmpty()) res += u'\'' + run + u'\'';
        run.clear();
        res += QStringLiteral("#%1").arg(ch.unicode());
    }
    if (!run.isEmpty()) res += u'\'' + run + u'\'';
    return res;
}

// Controls are linked by ID: cmbStage has LinkID $00000010, and the panel, number and label name
// it as DataSenderID. The panel names it before the combo box appears in the text, and even
// contains that combo box. ApplyDataType decides what a receiver does with the choice: the panel
// fills its caption mask, and the number replaces its Stg token.
QString PageText()
{
    const QStringList lines = {
        "object Page: TRegForm",
        "  Width = 480",
        "  Height = 260",
        "  object pnlStage: TRegPanel",
        "    Left = 8",
        "    Top = 8",
        "    Width = 460",
        "    Height = 240",
        "    LinkID = '$00000011'",
        "    CaptionMask = " + Literal(QStringLiteral("Ступень %d")),
        "    ApplyDataType = adCaption",
        "    TokenStr = 'Stg=0'",
        "    DataSenderID = '$00000010'",
        "    ShowCaption = True",
        "    object cmbStage: TRegCombo",
        "      Left = 300",
        "      Top = 10",
        "      Width = 140",
        "      Height = 21",
        "      LinkID = '$00000010'",
        "      Template = 'MapSetingsB_UST\\Stage'",
        "      DataOffset = 0",
        "      DataSize = 1",
        "      Title = 'Stage'",
        "      ItemIndex = 0",
        "      Items.Strings = ('1' '2' '3' '4')",
        "      ValueList.Strings = ('0' '1' '2' '3')",
        "    end",
        "    object chkStart: TRegCheck",
        "      Left = 300",
        "      Top = 40",
        "      Height = 17",
        "      LinkID = '$00000012'",
        "      Template = 'MapSetingsB_UST\\Flags'",
        "      DataOffset = 1",
        "      DataSize = 1",
        "      BitIndex = 2",
        "      Title = 'Start'",
        "    end",
        "    object numSet: TRegNumber",
        "      Left = 300",
        "      Top = 70",
        "      Width = 100",
        "      Height = 21",
        "      LinkID = '$00000013'",
        "      Template = 'MapSetingsB_UST\\Stg%\\I'",
        "      TokenSizeStr = 'Stg=8'",
        "      TokenValueStr = '0'",
        "      DataOffset = 8",
        "      DataSize = 2",
        "      FracSize = 1",
        "      ValueType = vtFloat",
        "      Decimal = 2",
        "      MaxValue = 100.000000000000000000",
        "      ApplyDataType = adToken",
        "      DataSenderID = '$00000010'",
        "      Title = 'Set point'",
        "    end",
        "    object lblStage: TRegLabel",
        "      Left = 20",
        "      Top = 100",
        "      Width = 120",
        "      Height = 17",
        "      LinkID = '$00000014'",
        "      DataSenderID = '$00000010'",
        "      Items.Strings = ('one' 'two' 'three' 'four')",
        "    end",
        "    object edtName: TRegEdit",
        "      Left = 300",
        "      Top = 130",
        "      Width = 100",
        "      Height = 21",
        "      LinkID = '$00000015'",
        "      Template = 'MapSetingsB_UST\\Name'",
        "      DataOffset = 48",
        "      DataSize = 4",
        "      Title = 'Name'",
        "    end",
        "  end",
        "end",
    };
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Stage s has its number at 8 + s * 8, so stage 0 is at 8 and stage 3 at 32. The two hold
// different values, which makes a number field that failed to move visible. As FracSize is 1, the
// second byte counts 256ths: 0x40 is 0.25.
std::vector<std::uint8_t> Initial()
{
    std::vector<std::uint8_t> b(64, 0);
    b[8] = 5; // stage 0: 5.5
    b[9] = 0x80;
    b[32] = 7; // stage 3: 7.25
    b[33] = 0x40;
    b[48] = 'A';
    b[49] = 'B';
    b[50] = 'C';
    b[51] = 'D';
    return b;
}

// A control of another type gives null, so the ASSERT_TRUE after loading checks both the names and
// the classes in the text.
template <class T> T* Find(QObject* page, const char* name)
{
    return qobject_cast<T*>(FindOwnedComponent(page, QString::fromLatin1(name)));
}

} // namespace PageFormTextEndToEndTest_impl

TEST(PageFormTextEndToEnd, LoadChooseStageEditSaveOrCancel)
{
    using namespace PageFormTextEndToEndTest_impl;
    // The reader creates objects from the class names in the text, so the classes must be
    // registered before the page is read.
    RegisterPageValueControls();
    RegisterClass<TRegForm>();
    enum TRun
    {
        SaveCopy,
        SaveDirect,
        CancelCopy
    };
    for (const TRun run : {SaveCopy, SaveDirect, CancelCopy}) {
        // Declared before the page so that it is destroyed after it: the page works on this memory
        // through the pointer in rec.
        std::vector<std::uint8_t> buf = Initial();
        TRegForm page;
        TDataSizeRec rec;
        rec.FName = DefaultTemplate;
        rec.FData = buf.data();
        rec.FSize = int(buf.size());
        rec.DirectSave = run == SaveDirect;
        page.InitCtlManager(rec);
        ReadComponentFromText(&page, PageText());
        auto* combo = Find<TRegCombo>(&page, "cmbStage");
        auto* check = Find<TRegCheck>(&page, "chkStart");
        auto* number = Find<TRegNumber>(&page, "numSet");
        auto* label = Find<TRegLabel>(&page, "lblStage");
        auto* edit = Find<TRegEdit>(&page, "edtName");
        auto* panel = Find<TRegPanel>(&page, "pnlStage");
        ASSERT_TRUE(combo && check && number && label && edit && panel);
        EXPECT_EQ(number->ApplyDataType(), adToken);
        EXPECT_EQ(panel->ApplyDataType(), adCaption);

        page.CollectRegControls();
        TRegCtlManager& mgr = *page.CtlManager();
        // Changes are enabled only after the controls show their loaded values, and the change
        // list is still empty afterwards. Loading must not count as editing.
        mgr.SetEnableChanges(true);

        EXPECT_EQ(combo->ItemIndex(), 0);
        EXPECT_FALSE(check->Checked());
        EXPECT_DOUBLE_EQ(number->Value(), 5.5);
        EXPECT_EQ(edit->Text(), "ABCD");
        EXPECT_EQ(label->Caption(), "one");
        EXPECT_EQ(mgr.ChangeListCount(), 0);

        // Acting on the inner Qt combo box sends the change along the same signal path as a user's
        // choice.
        combo->ComboBox()->setCurrentIndex(3); // the user picks stage 4
        EXPECT_EQ(label->Caption(), "four");
        EXPECT_EQ(panel->Caption(), QStringLiteral("Ступень 4"));
        EXPECT_DOUBLE_EQ(number->Value(), 7.25) << "the number moved to offset 8 + 3 * 8";

        // The edit belongs to stage 3, so it must land in bytes 32 and 33, while stage 0 at byte 8
        // keeps 5.5.
        number->SetValue(9.5);
        check->CheckBox()->click();
        // Only produces a picture of the page with stage 4 chosen; no check depends on it.
        if (run == SaveCopy) {
            page.SetBounds(0, 0, 480, 260);
            QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
            page.grab().save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/reg-page-stage4.png"));
        }
        std::vector<std::uint8_t> expected = Initial();
        // Cancelling also resets the controls, not just the pending data. The remaining lines
        // describe saved bytes, so this run ends here.
        if (run == CancelCopy) {
            mgr.CancelChangedData();
            EXPECT_EQ(buf, expected) << "cancelled edits leave the buffer as loaded";
            EXPECT_FALSE(check->Checked());
            continue;
        }
        mgr.SaveChangedData();
        // The combo box stores its ValueList entry, 3, not the shown text 4. Bit 2 of the flags
        // byte is mask 0x04, and 9.5 is stored as 9 and 0x80.
        expected[0] = 3;
        expected[1] = 0x04;
        expected[32] = 9;
        expected[33] = 0x80;
        EXPECT_EQ(buf, expected) << int(run);
    }
}
