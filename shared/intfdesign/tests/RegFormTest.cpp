#include "Exception.h"
#include "FormStreaming.h"
#include "MessageBoxService.h"
#include "TStrings.h"
#include "TestControls.h"
#include "uRegCheck.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uRegForm.h"
#include "StdCtrls.h"
#include "ManagerProbes.h"
#include "StdCtrls.h"
#include "uRegVars.h"

#include <QCheckBox>
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace RegFormTest_impl {

// Page texts by key and extended properties; records every request code.
struct TPageHost
{
    std::map<QString, QStringList> Forms, ExtProps;
    QString Equations;
    QList<int> Codes;
    void operator()(TObject* instance, int code)
    {
        Codes << code;
        if (auto* rec = RequestRecOf<TStringObjRec>(instance)) {
            const QString key = FormKeyValue(rec->Str);
            auto* list = dynamic_cast<TStrings*>(rec->Obj);
            if (!list) return;
            const auto& table = code == 303 ? Forms : ExtProps;
            auto it = table.find(key);
            if (it != table.end() && (code == 303 || code == 321))
                for (const QString& line : it->second)
                    list->Add(line);
        }
        if (auto* eqn = RequestRecOf<TEqnInfoRec>(instance)) eqn->Res = Equations;
    }
};

QStringList DemoPage()
{
    return {
        "object RegForm: TRegForm",
        "  Width = 400",
        "  Height = 200",
        "  object chkRun: TRegCheck",
        "    Left = 8",
        "    Top = 8",
        "    Height = 17",
        "    LinkID = '$00000021'",
        "    Template = 'MapSetingsB_UST\\Flags'",
        "    DataOffset = 10",
        "    DataSize = 1",
        "    BitIndex = 3",
        "    Title = 'Run'",
        "  end",
        "  object edtName: TRegEdit",
        "    Left = 8",
        "    Top = 40",
        "    Width = 100",
        "    Height = 21",
        "    LinkID = '$00000022'",
        "    Template = 'MapSetingsB_UST\\Name'",
        "    DataOffset = 20",
        "    DataSize = 8",
        "    Title = 'Name'",
        "  end",
        "  object lblPlain: TLabel",
        "    Left = 8",
        "    Top = 80",
        "    Caption = 'plain'",
        "  end",
        "end",
    };
}

QStringList OrphanPage()
{
    return {
        "object RegForm: TRegForm",
        "  object edtOrphan: TRegEdit",
        "    LinkID = '$00000031'",
        "    Template = 'MapUnknown\\Name'",
        "    DataOffset = 0",
        "    DataSize = 4",
        "  end",
        "end",
    };
}

class RegFormPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterControls();
        RegisterClass<TRegForm>();
        host.Forms["Demo"] = DemoPage();
        host.Forms["Orphan"] = OrphanPage();
        host.ExtProps["Demo"] = {"ShowButtons=1"};
        host.Equations = "x";
        SetDesignOwner(&window);
        SetDefEditIntfEvent([this](TObject* i, int c) { host(i, c); });
        buf.assign(64, 0);
        buf[10] = 0x08;
        rec.FName = "MapSetingsB_UST";
        rec.FData = buf.data();
        rec.FSize = int(buf.size());
    }
    void TearDown() override
    {
        SetDefEditIntfEvent({});
        RemoveDesignOwner(&window);
        SetDesignOwner(nullptr);
    }
    TTestDeviceWindow window{0x00090007};
    TPageHost host;
    std::vector<std::uint8_t> buf;
    TDataSizeRec rec;
    TCompListHolder holder{nullptr, nullptr};
};

} // namespace RegFormTest_impl

using RegFormTest_impl::RegFormPage;

TEST_F(RegFormPage, DemoPageBindsRecordsAndSavesIntoTheBuffer)
{
    QList<int> heard; // outlives the page: destroying the page reports a final save
    TWinControl parent;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Demo", "", &holder, rec, {});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(host.Codes, (QList<int>{303, 321, 402}));
    EXPECT_EQ(page->Parent(), &parent);
    EXPECT_EQ(page->FormKey(), "Demo");
    EXPECT_TRUE(page->EqnsReady());
    TRegCtlManager* mgr = page->CtlManager();
    EXPECT_EQ(mgr->RegListCount(), 2);
    auto* chk = qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkRun"));
    ASSERT_NE(chk, nullptr);
    EXPECT_TRUE(chk->CheckBox()->isChecked());

    page->SetRestoreEvent([&](QObject*, int o) { heard << o; });
    chk->CheckBox()->click();
    EXPECT_EQ(heard, QList<int>{0});
    EXPECT_EQ(page->NotSavedCount(), 1);
    EXPECT_EQ(page->GetRestoreCount(), 1);
    EXPECT_EQ(buf[10], 0x08);

    page->RestoreProc(nullptr, 1);
    EXPECT_EQ(buf[10], 0x00);
    EXPECT_EQ(page->NotSavedCount(), 1) << "Apply keeps the control as not sent";
    EXPECT_EQ(page->GetRestoreCount(), 0);

    mgr->SaveChangedData();
    EXPECT_TRUE(mgr->RootWasChanged("mapsetingsb_ust"));
    EXPECT_FALSE(mgr->RootWasChanged("GlobalState"));
    EXPECT_EQ(page->NotSavedCount(), 0);
    std::vector<std::uint8_t> expected(64, 0);
    EXPECT_EQ(buf, expected);

    QObject* vars = nullptr;
    EXPECT_TRUE(page->GetCompByHash(-1, vars));
    EXPECT_EQ(vars, holder.RegVars()) << "shares the register variables of the given holder";
    EXPECT_TRUE(page->GetCompByHash(0x21, vars));
    EXPECT_EQ(vars, chk);
    holder.Add(0x21, &parent);
    TRegForm* second = CreateRegFormFast(&parent, "FormKey=Demo", "", &holder, rec, {});
    QObject* other = nullptr;
    EXPECT_TRUE(second->GetCompByHash(0x21, other));
    EXPECT_NE(other, chk);
    EXPECT_NE(other, &parent);
}

TEST_F(RegFormPage, DestructionSavesUnlessChangesAreIgnored)
{
    for (const bool ignore : {false, true}) {
        buf[10] = 0x08;
        auto parent = std::make_unique<TWinControl>();
        TRegForm* page = CreateRegFormFast(parent.get(), "FormKey=Demo", "", &holder, rec, {});
        page->SetChangedDataMode(ignore);
        QList<int> heard;
        page->SetRestoreEvent([&](QObject*, int o) { heard << o; });
        qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkRun"))->CheckBox()->click();
        EXPECT_EQ(page->NotSavedCount(), ignore ? 0 : 1);
        parent.reset();
        EXPECT_EQ(buf[10], ignore ? 0x08 : 0x00) << ignore;
        EXPECT_EQ(heard.contains(1), !ignore) << ignore;
    }
}

TEST_F(RegFormPage, OrphanRaisesAndEmptyTextRegistersNothing)
{
    TWinControl parent;
    try {
        CreateRegFormFast(&parent, "FormKey=Orphan", "", &holder, rec, {});
        FAIL() << "an unknown template root raises";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "GetSourceAndSize: Template 'MapUnknown' is not found for edtOrphan");
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    EXPECT_NE(qobject_cast<TRegForm*>(FindOwnedComponent(&parent, "RegForm1")), nullptr)
        << "the partly built page stays with the parent";

    host.Codes.clear();
    TRegForm* empty = CreateRegFormFast(&parent, "FormKey=Missing", "", &holder, rec, {});
    EXPECT_EQ(empty->CtlManager()->RegListCount(), 0);
    EXPECT_EQ(host.Codes, (QList<int>{303, 321})) << "no equations without registered controls";
    EXPECT_FALSE(empty->CtlManager()->EnableChanges());
}

TEST(RegFormText, TokenTextAndLocatorSplit)
{
    struct
    {
        const char* text;
        const char* tokens;
        const char* params;
    } const cases[] = {
        {"Stg=2", "Stg=2", ""},
        {"@Caption=X", "", "Caption=X"},
        {" Grp=1|Stg=2 @ Caption=Stage 3", "Grp=1|Stg=2", "Caption=Stage 3"},
    };
    for (const auto& k : cases) {
        QString tokens, params;
        SplitTokenText(k.text, tokens, params);
        EXPECT_EQ(tokens, k.tokens) << k.text;
        EXPECT_EQ(params, k.params) << k.text;
    }
    EXPECT_EQ(FormKeyValue("FormKey= Demo "), "Demo");
    EXPECT_EQ(FormKeyValue("Demo"), "");
}

TEST(RegFormText, PurePageIsEmptyAndParented)
{
    TWinControl owner;
    TRegForm* page = CreateRegFormPure(&owner, "FormKey=Demo", nullptr);
    EXPECT_EQ(page->FormKey(), "");
    EXPECT_EQ(page->Parent(), &owner);
    EXPECT_EQ(page->CtlManager()->RegListCount(), 0);
}

namespace RegFormTest_impl {

TRegSmpForm* ModalWindow()
{
    return qobject_cast<TRegSmpForm*>(QApplication::activeModalWidget());
}

TRegCheck* CheckOf(TRegSmpForm* w)
{
    return w->findChild<TRegCheck*>("chkRun");
}

} // namespace RegFormTest_impl

TEST_F(RegFormPage, ModalPageSavesOnlyItsChangeAndKeepsItCounted)
{
    using namespace RegFormTest_impl;
    host.ExtProps["Demo"] = {"ShowButtons=1"};
    bool checked = false;
    QTimer::singleShot(0, [&] {
        TRegSmpForm* w = ModalWindow();
        if (!w) return;
        EXPECT_EQ(w->Caption(), "Stage 3");
        EXPECT_TRUE(w->btnSave->Visible());
        TRegCheck* chk = w->findChild<TRegCheck*>();
        if (chk) chk->CheckBox()->click();
        EXPECT_TRUE(w->btnSave->Enabled());
        EXPECT_TRUE(w->btnCancel->Enabled());
        w->btnSave->Click();
        EXPECT_FALSE(w->btnSave->Enabled());
        EXPECT_EQ(buf[10], 0x00);
        checked = true;
        w->Close();
    });
    int n = -1;
    ShowRegForm(n, "FormKey=Demo", "@Caption=Stage 3", &holder, rec, {}, false, true);
    EXPECT_TRUE(checked);
    EXPECT_EQ(n, 1) << "Apply keeps the control on the change list";
}

TEST_F(RegFormPage, ClosingWithAnUnsavedChangeAsksOnce)
{
    using namespace RegFormTest_impl;
    struct
    {
        bool withLang;
        const char* caption;
        const char* question;
    } const cases[] = {
        {false, "Confirm Quit", "Quit without saving changes?"},
        {true, "Beenden", "Ohne Speichern beenden?"},
    };
    for (const auto& k : cases) {
        buf[10] = 0x08;
        TScopedRecordingMessageBoxes boxes;
        boxes.Answer({IDNO, IDYES});
        bool stayedOpen = false;
        QTimer::singleShot(0, [&] {
            TRegSmpForm* w = ModalWindow();
            if (!w) return;
            w->findChild<TRegCheck*>()->CheckBox()->click();
            w->Close();
            stayedOpen = w->isVisible();
            w->Close();
        });
        TStrStrFunc lang;
        if (k.withLang)
            lang = [](const QString& key) {
                return key == "MainProg\\QuitWithNoChanges" ? QString("Beenden|Ohne Speichern beenden?") : QString();
            };
        int n = -1;
        ShowRegForm(n, "FormKey=Demo", "", &holder, rec, lang, false, true);
        EXPECT_TRUE(stayedOpen) << "No keeps the window open";
        ASSERT_EQ(boxes.Requests().size(), 2u);
        EXPECT_EQ(boxes.Requests()[0].Caption, k.caption);
        EXPECT_EQ(boxes.Requests()[0].Text, k.question);
        EXPECT_EQ(buf[10], 0x08) << "Yes cancels";
        EXPECT_EQ(n, 0);
    }
}

TEST_F(RegFormPage, ModalWindowSizesAndNotShownPage)
{
    TRegSmpForm w;
    EXPECT_EQ(w.MinClientWidth(), 182);
    EXPECT_EQ(w.MinClientHeight(), 49);
    w.SetParentSize(100, 300);
    EXPECT_EQ(w.ClientWidth(), 182);
    EXPECT_EQ(w.ClientHeight(), 349);
    UpdateCaptionAndSize(w.btnSave, QStringLiteral("Сохранить|90"));
    EXPECT_EQ(w.btnSave->Caption(), QStringLiteral("Сохранить"));
    EXPECT_EQ(w.btnSave->Width(), 90);
    UpdateCaptionAndSize(w.btnSave, "Save|x");
    EXPECT_EQ(w.btnSave->Width(), 90);

    int n = -1;
    ShowRegForm(n, "FormKey=Demo", "", &holder, rec, {}, false, false);
    EXPECT_EQ(n, 0);

    n = -1;
    EXPECT_THROW(ShowRegForm(n, "FormKey=Orphan", "", &holder, rec, {}, false, true), Exception);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}


TEST(RegFormText, NestedRunnerAsksForTheTextOnlyWithAKey)
{
    QList<int> codes;
    QStringList keys;
    TRegNestedRunner runner(
        [&](TObject* i, int c) {
            codes << c;
            if (auto* r = RequestRecOf<TStringObjRec>(i)) keys << r->Str;
        },
        nullptr, nullptr);
    runner.ShowEmbeddedForm(nullptr, "", "Stg=1");
    EXPECT_TRUE(codes.isEmpty());
    runner.ShowEmbeddedForm(nullptr, "FormKey=Stage", "Stg=1");
    EXPECT_EQ(codes, QList<int>{303});
    EXPECT_EQ(keys, QStringList{"FormKey=Stage"});
}

TEST(RegFormText, DetectLinkPageFindsThePageAndItsList)
{
    TLinkTabProbe tab;
    auto* label = new TLabel(&tab);
    label->SetParent(&tab);
    TLinkListProbe list;
    list.Page = &tab;

    TFrame deep;
    auto* holder = new TWinControl(&deep);
    holder->SetParent(&deep);
    auto* nested = new TLinkListProbe(&deep);
    nested->SetParent(holder);
    nested->Page = &tab;

    TFrame emptyFrame;
    emptyFrame.SetAlign(alClient);
    (new TWinControl(&emptyFrame))->SetParent(&emptyFrame);

    auto panelWith = [](TAlign align) {
        auto* p = new TWinControl();
        p->SetAlign(align);
        (new TWinControl(p))->SetParent(p);
        return p;
    };
    std::unique_ptr<TWinControl> pNone(panelWith(alNone)), pTop(panelWith(alTop)), pLeft(panelWith(alLeft)),
        pClient(panelWith(alClient));

    struct
    {
        const char* name;
        QObject* comp;
        TControl* page;
        TControl* list;
    } const cases[] = {
        {"tab", &tab, &tab, nullptr},
        {"list", &list, &tab, &list},
        {"frame holding a list", &deep, &tab, nested},
        {"client frame without", &emptyFrame, nullptr, nullptr},
        {"label on a tab", label, &tab, nullptr},
        {"panel none", pNone.get(), pNone.get(), nullptr},
        {"panel top", pTop.get(), pTop.get(), nullptr},
        {"panel left", pLeft.get(), pLeft.get(), nullptr},
        {"panel client", pClient.get(), nullptr, nullptr},
    };
    for (const auto& k : cases) {
        TControl* listCtl = nullptr;
        EXPECT_EQ(DetectLinkPage(k.comp, &listCtl), k.page) << k.name;
        EXPECT_EQ(listCtl, k.list) << k.name;
    }
}

TEST_F(RegFormPage, ReloadShowsNewBytesWithoutTheRestoreEvent)
{
    QList<int> heard;
    TWinControl parent;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Demo", "", &holder, rec, {});
    page->SetRestoreEvent([&](QObject*, int o) { heard << o; });
    auto* probe = new TMgrProbe(page);
    probe->fTemplate = "MapSetingsB_UST\\Probe";
    probe->fOffset = 30;
    ASSERT_GE(page->CtlManager()->UpdateControl(probe, 200, 0), 0);
    bool eventDuringLoad = true;
    probe->OnLoad = [&] { eventDuringLoad = bool(page->CtlManager()->RestoreEvent()); };
    buf[10] = 0x00;
    buf[30] = 0x55;
    page->LoadComponents();
    EXPECT_FALSE(eventDuringLoad) << "no restore event while reloading";
    EXPECT_TRUE(bool(page->CtlManager()->RestoreEvent())) << "back afterwards";
    EXPECT_EQ(probe->Value, 0x55);
    EXPECT_FALSE(qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkRun"))->CheckBox()->isChecked());

    probe->OnLoad = [] { throw Exception("load failed"); };
    EXPECT_THROW(page->LoadComponents(), Exception);
    EXPECT_TRUE(bool(page->CtlManager()->RestoreEvent())) << "back also after a failed reload";
    EXPECT_TRUE(page->CtlManager()->EnableChanges());
    EXPECT_TRUE(heard.isEmpty());
}
