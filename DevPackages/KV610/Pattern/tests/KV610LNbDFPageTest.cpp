// The KV610-LNb DF page on an emulated relay over the shipped model database: the stage bound per group
// and function, the scheme redrawn as the logic or an inversion changes, the inversion registers written
// whole, and a model without the first signal register. Beside it the breaker-control frame's scheme texts.

#include "PatternAppointFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "MessageBoxService.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_ConfigVV.h"
#include "uKV610LNb_DFSettingsChanel.h"
#include "uKV610LNb_DFSettingsPage.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"

#include <QDir>
#include <memory>

namespace {

using namespace KV610Pattern;

class KV610LNbDFPage : public TPatternRelayFixture<TKV610LNb_ModBusMap, TKV610LNb_DevInfo, TKV610LNb_Info>
{
protected:
    void TearDown() override
    {
        fHost.reset();
        TPatternRelayFixture::TearDown();
    }
    // The emulated relay and the DF function; RemoveSql runs on the model copy first.
    void StartPage(const QString& RemoveSql = {})
    {
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QStringLiteral("KV610_LNb.db")));
        const QString model = PatternModelCopy(fProg.path(), QStringLiteral("KV610_LNb.db"));
        if (!RemoveSql.isEmpty()) {
            TSQLiteConnection db;
            db.Open(model, TSQLiteConnection::TOpenMode::ReadWrite);
            TSQLiteStatement st(db, RemoveSql);
            st.Step();
        }
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(ModelLNb(), 501));
        fHost = std::make_unique<TForm>();
        fHost->SetBounds(0, 0, 1000, 640);
        fPage = new TfrmDFSettingsPage(fHost.get());
        fPage->Init(fInfo);
        fPage->KVAccess(true);
        fChanel = new TfrmDFSettingsChanel(fHost.get());
        fChanel->SetParent(fHost.get());
        fChanel->SetAlign(alClient);
        fChanel->Init(fInfo, 16, 8, QStringLiteral("ДФ !"));
        fChanel->SetfrmPage(fPage);
        fHost->show();
    }
    // Group and stage from 1, read from the relay.
    void Show(int Group, int Stage)
    {
        fChanel->pgc->SetActivePageIndex(Stage - 1);
        fChanel->SetPageIndex(Group - 1);
        fPage->SetDM(fChanel->DMOf(Group - 1, Stage - 1));
        fPage->KVUpdate();
        ASSERT_TRUE(Idle());
    }
    TKVComboBox* Inversion(int Signal) { return qobject_cast<TKVComboBox*>(fPage->LocationCntrlList().value(Signal - 1)); }
    // Input i of the drawn element: a white circle sits on its end at the element's edge.
    bool InvertedAt(int Input)
    {
        fPage->pnlSb->repaint();
        const TDFSchemeLayout& s = fPage->Layout();
        const QPoint edge(s.L.Rect.left() - 3, s.L.In.value(Input).y());
        return fPage->pnlSb->Image().pixelColor(edge) == QColor(Qt::white);
    }

    std::unique_ptr<TForm> fHost;
    TfrmDFSettingsPage* fPage = nullptr;
    TfrmDFSettingsChanel* fChanel = nullptr;
};

TEST_F(KV610LNbDFPage, GroupTwoStageThreeBindsItsRegistersAndInversionBits)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fChanel->FirstActive();
    ASSERT_NO_FATAL_FAILURE(Show(2, 3));
    QStringList signal, inversion;
    for (TControl* c : fPage->LocationCntrlList())
        if (auto* cb = qobject_cast<TKVComboBox*>(c)) inversion << cb->RegName() + u'[' + QString::number(cb->BitNumber()) + u']';
    for (TKVComboBox* cb : fPage->pnlDFSignal->findChildren<TKVComboBox*>())
        if (cb->BitNumber() < 0) signal << cb->RegName();
    ASSERT_EQ(signal.size(), 16);
    EXPECT_EQ(signal.first(), QStringLiteral("UST_GRP02_DF3_VS01"));
    EXPECT_EQ(signal.last(), QStringLiteral("UST_GRP02_DF3_VS16"));
    ASSERT_EQ(inversion.size(), 16);
    EXPECT_EQ(inversion[0], QStringLiteral("UST_GRP02_DF3_not01_06[0]"));
    EXPECT_EQ(inversion[4], QStringLiteral("UST_GRP02_DF3_not01_06[4]"));
    EXPECT_EQ(inversion[7], QStringLiteral("UST_GRP02_DF3_not01_06[7]"));
    EXPECT_EQ(inversion[8], QStringLiteral("UST_GRP02_DF3_not09_16[0]"));
    EXPECT_EQ(inversion[15], QStringLiteral("UST_GRP02_DF3_not09_16[7]"));
    EXPECT_EQ(fPage->cbbLogic->RegName(), QStringLiteral("UST_GRP02_DF3_MODE"));
    EXPECT_EQ(fPage->edtTWork->RegName(), QStringLiteral("UST_GRP02_DF3_TSRB"));
    // The timer's caption is the register's with the type's limits filled in.
    EXPECT_FALSE(fPage->TimerCaption().contains(u'@')) << fPage->TimerCaption().toStdString();
    EXPECT_FALSE(fPage->TimerCaption().isEmpty());
    EXPECT_EQ(fChanel->DictionaryList.size(), 16);
}

TEST_F(KV610LNbDFPage, TheSchemeFollowsLogicAndInversionBeforeSavingAndSavingWritesBothRegistersWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fChanel->FirstActive();
    ASSERT_NO_FATAL_FAILURE(Show(1, 1));
    ASSERT_NE(Inversion(1), nullptr);
    EXPECT_EQ(Inversion(1)->ItemIndex(), 1);
    EXPECT_EQ(fPage->Logic(), etAnd);
    EXPECT_TRUE(InvertedAt(0));
    EXPECT_FALSE(InvertedAt(9));
    // The timer editor sits inside the timer box.
    EXPECT_TRUE(fPage->Layout().D.Rect.contains(fPage->edtTWork->geometry().center()));

    fPage->cbbLogic->SetItemIndex(1);
    fPage->OnChange(fPage->cbbLogic);
    EXPECT_EQ(fPage->Logic(), etOr);
    Inversion(10)->SetItemIndex(1);
    fPage->OnChange(Inversion(10));
    EXPECT_TRUE(InvertedAt(9));
    EXPECT_TRUE(fPage->btnSave->Enabled());
    fPage->pnlSb->repaint();
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    fPage->grab().save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-lnb-df-page.png"));

    fPage->btnSaveClick();
    ASSERT_TRUE(Idle());
    TMBRegs* regs = fPage->DM()->DBLetter->Regs();
    EXPECT_EQ(regs->GetItemByName(QStringLiteral("UST_GRP01_DF1_not01_06"))->DataAr(), QByteArray::fromHex("0100"));
    EXPECT_EQ(regs->GetItemByName(QStringLiteral("UST_GRP01_DF1_not09_16"))->DataAr(), QByteArray::fromHex("0200"));
    EXPECT_EQ(regs->GetItemByName(QStringLiteral("UST_GRP01_DF1_MODE"))->DataAr(), QByteArray::fromHex("0001"));
    EXPECT_TRUE(InvertedAt(9));
}

// Without its language text the delayed label reads "Error" and the start label is empty, both still
// drawn; a label wider than the panel widens it to the label's right edge + 20 and the column to that + 5.
TEST_F(KV610LNbDFPage, OutputLabelsWithoutTextsAndWiderThanThePanel)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fChanel->FirstActive();
    ASSERT_NO_FATAL_FAILURE(Show(1, 1));
    fPage->CaptionAr = QStringList{QStringLiteral("Error")};
    fPage->Relayout();
    fPage->pnlSb->repaint();
    const TDFSchemeLayout& s = fPage->Layout();
    EXPECT_FALSE(s.Delayed.Rect.isEmpty());
    EXPECT_FALSE(s.Start.Rect.isEmpty());
    const QColor inside = fPage->pnlSb->Image().pixelColor(s.Start.Rect.center());
    EXPECT_EQ(inside, QColor(0xC0, 0xC0, 0xC0)); // the empty start box is drawn

    fPage->CaptionAr = QStringList{QString(60, u'Ш'), QStringLiteral("x")};
    fPage->Relayout();
    const TDFSchemeLayout& w = fPage->Layout();
    const int right = w.Delayed.Rect.left() + w.Delayed.Rect.width();
    EXPECT_EQ(fPage->pnlSb->Width(), right + 20);
    EXPECT_EQ(fPage->pnlSettings->Width(), fPage->pnlSb->Width() + 5);
}

TEST_F(KV610LNbDFPage, WithoutTheFirstSignalRegisterNothingIsBuiltAfterTheInputs)
{
    ASSERT_NO_FATAL_FAILURE(StartPage(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'UST_GRP01_DF1_VS01'")));
    fChanel->FirstActive();
    QString message;
    try {
        fPage->SetDM(fChanel->DMOf(0, 0));
    } catch (const Exception& e) {
        message = e.Message();
    }
    EXPECT_EQ(message, QStringLiteral("Error SignalDI control create."));
    EXPECT_TRUE(fPage->pnlSignalKLLeft->findChildren<TKVComboBox*>().isEmpty());
    EXPECT_TRUE(fPage->pnlSettings->updatesEnabled());
}

// A model without the timer register: the page is built, its timer box drawn without a caption.
TEST_F(KV610LNbDFPage, WithoutTheTimerRegisterTheTimerBoxHasNoCaption)
{
    ASSERT_NO_FATAL_FAILURE(StartPage(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'UST_GRP01_DF1_TSRB'")));
    fChanel->FirstActive();
    ASSERT_NO_FATAL_FAILURE(Show(1, 1));
    EXPECT_EQ(fPage->LocationCntrlList().size(), 16);
    EXPECT_TRUE(fPage->TimerCaption().isEmpty());
    EXPECT_FALSE(fPage->Layout().D.Rect.isEmpty());
    EXPECT_TRUE(fBoxes->Requests().empty());
}

// Without its language text the breaker scheme's texts are the one entry "Error": the first text box
// shows it, the others are drawn empty.
TEST_F(KV610LNbDFPage, TheBreakerSchemeWithoutItsTextsWritesErrorInTheFirstBoxOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    auto* frame = new TfrmConfigVV(fHost.get());
    frame->SetParent(fHost.get());
    frame->SetBounds(0, 0, 1000, 640);
    frame->Init(fInfo);
    frame->CaptionAr = QStringList{QStringLiteral("Error")};
    frame->FirstActive();
    ASSERT_TRUE(Idle());
    frame->show();
    QCoreApplication::processEvents();
    frame->Relayout();
    frame->pnlShem->repaint();
    const QImage image = frame->pnlShem->Image();
    // Wider than the frame, the scheme starts at its left edge.
    ASSERT_GT(frame->pnlMain->Width(), frame->Width());
    EXPECT_EQ(frame->pnlMain->Left(), 0);
    const QList<TVVTextBox>& texts = frame->Layout().Texts;
    ASSERT_EQ(texts.size(), 4);
    QList<int> dark;
    for (const TVVTextBox& t : texts) {
        int n = 0;
        const QRect inside = t.Box.Rect.adjusted(3, 3, -3, -3);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 90) ++n;
        dark << n;
    }
    EXPECT_GT(dark[0], 20);
    EXPECT_EQ(dark.mid(1), (QList<int>{0, 0, 0}));
}

} // namespace
