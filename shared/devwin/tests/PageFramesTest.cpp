#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "MessageBoxService.h"
#include "uBasicLib.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uJumpAllow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Answers the next save question with ModalResult and counts how many were asked.
struct JumpAnswer
{
    explicit JumpAnswer(int ModalResult)
    {
        fTimer.setInterval(5);
        QObject::connect(&fTimer, &QTimer::timeout, [this, ModalResult] {
            if (auto* f = qobject_cast<TfrmJumpAllow*>(QApplication::activeModalWidget())) {
                ++Asked;
                Text = f->lbl ? f->lbl->Caption() : QString();
                f->SetModalResult(ModalResult);
            }
        });
        fTimer.start();
    }
    int Asked = 0;
    QString Text;
    QTimer fTimer;
};

bool WaitPages(const std::function<bool()>& Done, int TimeoutMs = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!Done()) {
        if (t.elapsed() > TimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// A page that records what was asked of it.
class TTestPage : public TfrmPage
{
    Q_OBJECT
public:
    explicit TTestPage(QObject* AOwner = nullptr) : TfrmPage(AOwner) {}
    bool Changed = false;
    int FirstActives = 0, Updates = 0, Actives = 0, DeActives = 0, Saves = 0;
    QStringList* Log = nullptr;
    void FirstActive() override { ++FirstActives; }
    void KVUpdate() override
    {
        ++Updates;
        if (Log) Log->append(Name() + ".update");
    }
    bool IsChange() override { return Changed; }
    void SaveChange() override
    {
        ++Saves;
        Changed = false;
    }
    void KVActive() override
    {
        TfrmPage::KVActive();
        ++Actives;
        if (Log) Log->append(Name() + ".active");
    }
    void KVDeActive() override { ++DeActives; }
};

class TNeedReadPage : public TTestPage, public INeedReadAware
{
    Q_OBJECT
    Q_INTERFACES(IKVFrame IKVActive INeedReadAware)
public:
    bool NeedRead = false;
    void SetNeedRead(bool Value) override { NeedRead = Value; }
    bool GetNeedRead() override { return NeedRead; }
};

} // namespace

TEST(BasicLibText, StringAndLayoutHelpers)
{
    struct Case
    {
        QString got, expected;
    };
    const Case cases[] = {
        {TBasicLib::CutBetween("a[x]b", "[", "]", scmLeave), "a[]b"},
        {TBasicLib::CutBetween("a[x]b", "[", "]", scmDel), "ab"},
        {TBasicLib::CutBetween("a[xb", "[", "]", scmDel), "a[xb"},
        {TBasicLib::GetBetween("a[x]b", "[", "]", scmLeave), "[x]"},
        {TBasicLib::GetBetween("a[x]b", "[", "]", scmDel), "x"},
        {TBasicLib::GetBetween("ax]b", "[", "]", scmDel), ""},
        {TBasicLib::FirstChrUpperCase("ступень"), "Ступень"},
        {TBasicLib::JoinStringArrays({"a"}, {}, true).join(","), "a"},
        {TBasicLib::JoinStringArrays({"a"}, {"b", "c"}, true).join(","), "b,c,a"},
        {TBasicLib::JoinStringArrays({"a"}, {"b", "c"}, false).join(","), "a,b,c"},
        {TBasicLib::ListToStrDynArrayByRange({"a", "b", "c"}, 1, 2).join(","), "b,c"},
        {TBasicLib::ListToStrDynArrayByRange({"a", "b", "c"}, 2, 1).join(","), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_TRUE(TBasicLib::IsOnlyNumber(""));
    EXPECT_TRUE(TBasicLib::IsOnlyNumber("0123"));
    EXPECT_FALSE(TBasicLib::IsOnlyNumber("12a"));

    TPanel box;
    box.SetBounds(0, 0, 301, 50);
    TPanel* kids[3];
    for (auto*& k : kids) {
        k = new TPanel(&box);
        k->SetParent(&box);
        k->SetWidth(10);
    }
    kids[1]->SetLeft(100);
    kids[2]->SetLeft(200);
    TBasicLib::ControlEquallyWidth(&box);
    EXPECT_EQ(kids[0]->Width(), 100);
    EXPECT_EQ(kids[1]->Width(), 100);
    EXPECT_EQ(kids[2]->Width(), 101);

    kids[1]->SetHeight(10);
    kids[2]->SetHeight(10);
    kids[0]->SetBounds(0, 0, 101, 20);
    TBasicLib::ControlToCenter(kids[0], TKVCenter{true, true});
    EXPECT_EQ(kids[0]->Left(), 100);
    EXPECT_EQ(kids[0]->Top(), 15);
    EXPECT_EQ(TBasicLib::AutoHigth(&box), 35);

    TJvStringGrid grid;
    grid.SetColCount(3);
    grid.SetWidth(300);
    TBasicLib::GridColAutoWidth(&grid);
    EXPECT_EQ(grid.ColWidths(0), 100);
    EXPECT_EQ(grid.ColWidths(1), 100);
    EXPECT_EQ(grid.ColWidths(2), 95);
}

TEST(BasicLibConfirm, SaveQuestionAnswers)
{
    struct Case
    {
        int modal;
        bool result;
        int saves;
    };
    const Case cases[] = {{5, true, 0}, {1, true, 1}, {2, false, 0}};
    for (const Case& c : cases) {
        TTestPage page;
        page.Changed = true;
        JumpAnswer answer(c.modal);
        EXPECT_EQ(TBasicLib::KVChangeConfirm(static_cast<IKVFrame*>(&page), QString()), c.result) << c.modal;
        EXPECT_EQ(page.Saves, c.saves) << c.modal;
        EXPECT_EQ(answer.Asked, 1);
        EXPECT_EQ(answer.Text, "   Вкладка содержит несохраненные данные. Сохранить?");
    }
    {
        TTestPage page;
        page.Changed = true;
        JumpAnswer answer(3);
        try {
            TBasicLib::KVChangeConfirm(static_cast<IKVFrame*>(&page), QStringLiteral("Сохранить?"));
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Not allow answer!");
        }
        EXPECT_EQ(answer.Text, "Сохранить?");
    }
    // Unchanged pages, nil and controls that are no pages ask nothing.
    {
        JumpAnswer none(2);
        TTestPage page;
        TPanel plain;
        EXPECT_TRUE(TBasicLib::KVChangeConfirm(static_cast<IKVFrame*>(&page), QString()));
        EXPECT_TRUE(TBasicLib::KVChangeConfirm(static_cast<QObject*>(nullptr), QString()));
        EXPECT_TRUE(TBasicLib::KVChangeConfirm(&plain, QString()));
        EXPECT_EQ(none.Asked, 0);
    }

    TNeedReadPage aware;
    aware.Changed = true;
    JumpAnswer save(1);
    EXPECT_TRUE(TBasicLib::KVChangeConfirmWithNeedRead(&aware, QString(), true));
    EXPECT_TRUE(aware.NeedRead);
    EXPECT_EQ(aware.Saves, 1);
}

TEST(PageFrames, InterfacesAndFirstActivation)
{
    TTestPage page;
    EXPECT_NE(qobject_cast<IKVFrame*>(&page), nullptr);
    EXPECT_NE(qobject_cast<IKVActive*>(&page), nullptr);
    EXPECT_EQ(page.PageIndex(), -1);
    EXPECT_FALSE(page.Access());
    EXPECT_TRUE(page.IsFirstActive());
    TfrmPageControl pc;
    EXPECT_NE(qobject_cast<INeedReadAware*>(&pc), nullptr);
    EXPECT_STREQ(IKVFrame_iid, "{0F162575-A3D3-4E0B-8FAA-EBFA657CD154}");
    EXPECT_STREQ(IKVActive_iid, "{E3A14A16-E23F-432F-969E-EB8BB1DB170B}");
    EXPECT_STREQ(INeedReadAware_iid, "{E3BE8484-EFE2-4F5C-8C4D-BF7155FC1202}");
    EXPECT_STREQ(IMDIMeasurment_iid, "{CE89521D-A8FF-440B-A1D4-0BEC6038CF56}");

    // Pages of one kind live side by side under one owner.
    TPanel owner;
    EXPECT_NO_THROW({
        new TPnlFrame(&owner);
        new TPnlFrame(&owner);
    });

    auto* inner = new TTestPage(&page);
    inner->SetParent(&page);
    page.KVAccess(true);
    page.KVActive();
    page.KVActive();
    EXPECT_EQ(page.FirstActives, 1);
    EXPECT_FALSE(page.IsFirstActive());
    EXPECT_TRUE(inner->Access()); // the first activation hands the access to every page inside
}

namespace {

// A page control with three sheets: two pages and an empty sheet.
struct PgcFixture
{
    PgcFixture()
    {
        pc.SetBounds(0, 0, 400, 300);
        for (int i = 0; i < 3; ++i) {
            sheets[i] = new TTabSheet(&pc);
            sheets[i]->SetPageControl(pc.pgc);
            sheets[i]->SetCaption(QString::number(i));
        }
        for (int i = 0; i < 2; ++i) {
            pages[i] = new TTestPage(&pc);
            pages[i]->SetName(QStringLiteral("p%1").arg(i));
            pages[i]->SetParent(sheets[i]);
            pages[i]->Log = &log;
        }
        pc.pgc->SetActivePage(sheets[0]);
    }
    // Switches as a click on the tab does.
    void Click(int index) { pc.pgc->TabBar()->setCurrentIndex(index); }

    TfrmPageControl pc;
    TTabSheet* sheets[3];
    TTestPage* pages[2];
    QStringList log;
};

} // namespace

TEST(PageFrames, PageControlAsksBeforeLeavingAChangedPage)
{
    PgcFixture f;
    // The first refresh after loading has its own test; on a loaded machine its 50 ms would run out in
    // the middle of the clicks here and add a change of its own.
    f.pc.tmrLoad->stop();
    int changes = 0;
    f.pc.OnPgcChange.append(TNotifyEvent(std::function<void(QObject*)>([&](QObject*) {
        ++changes;
        f.log.append("listener");
    })));
    f.pages[0]->Changed = true;
    {
        JumpAnswer cancel(2);
        f.Click(1);
        EXPECT_EQ(cancel.Asked, 1);
    }
    EXPECT_EQ(f.pc.pgc->ActivePage(), f.sheets[0]);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.pages[0]->DeActives, 0);
    {
        JumpAnswer noSave(5);
        f.Click(1);
    }
    EXPECT_EQ(f.pc.pgc->ActivePage(), f.sheets[1]);
    EXPECT_EQ(f.pages[0]->Saves, 0);
    EXPECT_EQ(f.pages[0]->DeActives, 1);
    EXPECT_EQ(f.log, QStringList({"listener", "p1.active", "p1.update"}));

    // A listener may refuse.
    f.pc.OnPgcChanging.append([](QObject*, bool& Allow) { Allow = false; });
    f.Click(0);
    EXPECT_EQ(f.pc.pgc->ActivePage(), f.sheets[1]);
    f.pc.OnPgcChanging.clear();

    f.pages[1]->Changed = true;
    {
        JumpAnswer save(1);
        f.Click(2);
    }
    EXPECT_EQ(f.pages[1]->Saves, 1);
    EXPECT_EQ(f.pc.pgc->ActivePage(), f.sheets[2]);
    // A sheet without a page can always be left.
    JumpAnswer none(2);
    f.Click(0);
    EXPECT_EQ(none.Asked, 0);
    EXPECT_EQ(f.pc.pgc->ActivePage(), f.sheets[0]);
}

TEST(PageFrames, PageControlRefreshesItsFirstPageAfterLoading)
{
    PgcFixture f;
    int loaded = 0;
    f.pc.OnAfterLoad = TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { ++loaded; }));
    ASSERT_TRUE(WaitPages([&] { return loaded == 1; }));
    EXPECT_EQ(f.pages[0]->Updates, 2);
    EXPECT_EQ(f.pages[0]->FirstActives, 1);
    WaitPages([] { return false; }, 100);
    EXPECT_EQ(loaded, 1);

    // The page control hands its save on, with its need-read flag.
    TNeedReadPage* aware = new TNeedReadPage;
    aware->SetParent(f.sheets[2]);
    f.pc.pgc->SetActivePage(f.sheets[2]);
    aware->Changed = true;
    EXPECT_TRUE(f.pc.IsChange());
    f.pc.SetNeedRead(true);
    f.pc.SaveChange();
    EXPECT_TRUE(aware->NeedRead);
    EXPECT_EQ(aware->Saves, 1);
}

TEST(PageFrames, MainPageControlHasTheSevenTabs)
{
    TfrmMainPgc pc;
    const QStringList expected = {"Измерения и контроль", "Конфигурация",      "Уставки",   "Журналы",
                                  "Осциллограмма",        "Схема подключения", "Информация"};
    ASSERT_EQ(pc.pgc->PageCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(pc.pgc->Pages(i)->Caption(), expected[i]);
        EXPECT_EQ(pc.pgc->Pages(i)->ImageIndex(), i);
    }
    EXPECT_EQ(pc.tsSetting->PageIndex(), 2);

    pc.LoadPgcImage();
    ASSERT_EQ(pc.ilPgc.size(), 7);
    for (const QImage& img : pc.ilPgc)
        EXPECT_EQ(img.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(pc.ilPgc[0].pixel(0, 0)), 0); // white is transparent
    EXPECT_FALSE(pc.pgc->TabBar()->tabIcon(6).isNull());
}

#include "PageFramesTest.moc"
