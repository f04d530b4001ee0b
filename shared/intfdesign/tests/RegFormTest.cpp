/*
 * Runs whole register pages against a demo host: pages are created from text, bound to the host's
 * byte buffer, shown in modal windows, nested and destroyed. The host answers numbered requests
 * for page text and extended properties, and a created page registers its controls with its own
 * manager, which loads from and saves to the buffer. Many tests click or edit a control and then
 * compare buffer bytes, counters and the options reported to a restore listener. Modal tests queue
 * their steps on a timer beforehand, because the show call does not return until the window
 * closes.
 */
#include "Exception.h"
#include "ExtCtrls.h"
#include "FormStreaming.h"
#include "ManagerProbes.h"
#include "MessageBoxService.h"
#include "PageDemoHost.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TestControls.h"
#include "uRegCheck.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uRegForm.h"
#include "uRegNumber.h"
#include "uRegVars.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QAction>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace RegFormTest_impl {

// A user's click: a press and a release of the left button inside the widget.
void MouseClick(QWidget* w)
{
    // The point is near the left edge, where a check box draws its indicator, so the click hits
    // even in a wide widget.
    const QPointF at(4, w->height() / 2);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the click's direct effects are complete when the
    // function returns.
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

class RegFormPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pages are created from text that names control classes, so the classes have to be
        // registered before a test builds one.
        RegisterControls();
        RegisterClass<TRegForm>();
    }
    TPageDemoHost host;
    // A reference to the host's own bytes, so whatever a page writes is visible here at once; host
    // is declared first because the members below draw on it.
    std::vector<std::uint8_t>& buf = host.Settings;
    TDataSizeRec rec = host.SettingsRec();
    TCompListHolder& holder = host.Holder;
};

} // namespace RegFormTest_impl

using RegFormTest_impl::RegFormPage;

TEST_F(RegFormPage, DemoPageBindsRecordsAndSavesIntoTheBuffer)
{
    using RegFormTest_impl::MouseClick;
    QList<int> heard; // outlives the page: destroying the page reports a final save
    TWinControl parent;
    const std::vector<std::uint8_t> image = buf;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Demo", "", &holder, rec, {});
    ASSERT_NE(page, nullptr);
    // The host is asked for the page text (303), then the extended properties (321); 402 follows
    // because controls were registered, and is absent for a page without any.
    EXPECT_EQ(host.Codes, (QList<int>{303, 321, 402}));
    EXPECT_EQ(page->Parent(), &parent);
    EXPECT_EQ(page->FormKey(), "Demo");
    TRegCtlManager* mgr = page->CtlManager();
    EXPECT_EQ(mgr->RegListCount(), 3);
    auto* chk = qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkRun"));
    ASSERT_NE(chk, nullptr);
    EXPECT_TRUE(chk->CheckBox()->isChecked());

    page->SetRestoreEvent([&](QObject*, int o) { heard << o; });
    // Bit 3 of byte 10 is set on load, so the click should turn 0x08 into 0x00, but not before the
    // page is applied.
    MouseClick(chk->CheckBox());
    EXPECT_EQ(heard, QList<int>{0});
    EXPECT_EQ(page->NotSavedCount(), 1);
    EXPECT_EQ(page->GetRestoreCount(), 1);
    EXPECT_EQ(buf[10], 0x08);

    // Apply writes the byte and empties the restore list, while the control stays counted until
    // the full save below.
    page->RestoreProc(&host, 1);
    EXPECT_EQ(buf[10], 0x00);
    EXPECT_EQ(page->NotSavedCount(), 1) << "Apply keeps the control as not sent";
    EXPECT_EQ(page->GetRestoreCount(), 0);

    mgr->SaveChangedData();
    EXPECT_TRUE(mgr->RootWasChanged("mapsetingsb_ust"));
    EXPECT_FALSE(mgr->RootWasChanged("GlobalState"));
    EXPECT_EQ(page->NotSavedCount(), 0);
    std::vector<std::uint8_t> expected = image;
    expected[10] = 0x00;
    EXPECT_EQ(buf, expected) << "only the check box's byte changed";

    QObject* vars = nullptr;
    EXPECT_TRUE(page->GetCompByHash(-1, vars));
    EXPECT_EQ(vars, holder.RegVars()) << "shares the register variables of the given holder";
    EXPECT_TRUE(page->GetCompByHash(0x21, vars));
    EXPECT_EQ(vars, chk);
    // Hash 0x21 now means the parent in the shared holder and a check box on each of the two
    // pages. The second page must answer with its own box, not with the first page's or the
    // holder's entry.
    holder.Add(0x21, &parent);
    TRegForm* second = CreateRegFormFast(&parent, "FormKey=Demo", "", &holder, rec, {});
    QObject* other = nullptr;
    EXPECT_TRUE(second->GetCompByHash(0x21, other));
    EXPECT_NE(other, chk);
    EXPECT_NE(other, &parent);
    EXPECT_EQ(GetDefCompByHashFunc()(0x21), &parent) << "the host answers from the holder it hands out";
}

TEST_F(RegFormPage, DirectSaveWritesAtOnceAndCancelRestores)
{
    TWinControl parent;
    rec.DirectSave = true;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Demo", "", &holder, rec, {});
    page->SetRestoreEvent([](QObject*, int) {}); // a window listens: Cancel needs the restore list
    RegFormTest_impl::MouseClick(qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkRun"))->CheckBox());
    EXPECT_EQ(buf[10], 0x00) << "written at once";
    // Cancel also undoes the write in the buffer: 0x08 became 0x00 with the click and is 0x08
    // again.
    page->RestoreProc(&host, -1);
    EXPECT_EQ(buf[10], 0x08) << "Cancel restores the loaded value";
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
        RegFormTest_impl::MouseClick(
            qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkRun"))->CheckBox());
        EXPECT_EQ(page->NotSavedCount(), ignore ? 0 : 1);
        // The parent owns the page, so this destroys it and triggers the final save; heard has to
        // be alive at this point, as the listener refers to it.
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

    for (const char* key : {"FormKey=Missing", "FormKey=NoSource"}) {
        host.Codes.clear();
        TRegForm* empty = CreateRegFormFast(&parent, key, "", &holder, rec, {});
        EXPECT_EQ(empty->CtlManager()->RegListCount(), 0) << key;
        EXPECT_EQ(host.Codes, (QList<int>{303, 321})) << key << ": no equations without registered controls";
        EXPECT_FALSE(empty->CtlManager()->EnableChanges()) << key;
    }
    // The pages under this parent are numbered as they are made: the failed Orphan page is
    // RegForm1, Missing is RegForm2 and NoSource is RegForm3.
    EXPECT_NE(FindOwnedComponent(&parent, "RegForm3")->findChild<QObject*>("edtFree"), nullptr)
        << "the controls are there, bound to nothing";
}

// The text splits at the @ sign into tokens and parameters, and blanks around both halves go: "
// Grp=1|Stg=2 @ Caption=Stage 3" gives "Grp=1|Stg=2" and "Caption=Stage 3". Without an @ the whole
// text is tokens.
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
    // The key text passed in is not kept: the pure page starts with no key and no controls.
    EXPECT_EQ(page->FormKey(), "");
    EXPECT_EQ(page->Parent(), &owner);
    EXPECT_EQ(page->CtlManager()->RegListCount(), 0);
}

namespace RegFormTest_impl {

// Null while no modal window of this type is active, so the queued steps test the result before
// using it.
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
    const std::vector<std::uint8_t> image = buf;
    bool checked = false;
    // Queued before ShowRegForm, which blocks in its own event loop; the steps run inside that
    // loop and end by closing the window. The checked flag turns true only after the steps have
    // got past their early returns.
    QTimer::singleShot(0, [&] {
        TRegSmpForm* w = ModalWindow();
        if (!w) return;
        EXPECT_EQ(w->Caption(), "Stage 3");
        EXPECT_TRUE(w->btnSave->Visible());
        EXPECT_FALSE(w->btnSave->Enabled());
        auto* number = w->findChild<TRegNumber*>("numValue");
        if (!number) return;
        // Stg=2 counts from zero, so it means the third stage: 32 + 2 * 12 = 56.
        EXPECT_EQ(number->DataOffset(), 32 + 2 * 12) << "bound to stage 3";
        // 300 does not fit one byte, so bytes 56 and 57 are both part of the value and are left
        // out of the comparison below.
        number->SetValue(300);
        EXPECT_TRUE(w->btnSave->Enabled());
        EXPECT_TRUE(w->btnCancel->Enabled());
        w->btnSave->Click();
        EXPECT_FALSE(w->btnSave->Enabled());
        EXPECT_FALSE(w->btnCancel->Enabled());
        checked = true;
        w->Close();
    });
    int n = -1;
    ShowRegForm(n, "FormKey=Stage", "Stg=2@Caption=Stage 3", &holder, rec, {}, false, true);
    EXPECT_TRUE(checked);
    EXPECT_EQ(n, 1) << "Apply keeps the control on the change list";
    for (int i = 0; i < int(buf.size()); ++i)
        if (i != 56 && i != 57) EXPECT_EQ(buf[size_t(i)], image[size_t(i)]) << "byte " << i;
    EXPECT_TRUE(buf[56] != 0 || buf[57] != 0) << "the stage's value was written";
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
        // The answers are used in order: No for the first close, Yes for the second.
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
        // Caption and question share one text, split at the bar. It is used when a language
        // function is passed; without one the English defaults appear.
        host.Texts["MainProg\\QuitWithNoChanges"] = "Beenden|Ohne Speichern beenden?";
        const TStrStrFunc lang = k.withLang ? host.Lang() : TStrStrFunc();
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
    // 100 is below the minimum width, so 182 stays; the height is the 300 asked for plus the 49 of
    // the bare window, 349.
    w.SetParentSize(100, 300);
    EXPECT_EQ(w.ClientWidth(), 182);
    EXPECT_EQ(w.ClientHeight(), 349);
    UpdateCaptionAndSize(w.btnSave, QStringLiteral("Сохранить|90"));
    EXPECT_EQ(w.btnSave->Caption(), QStringLiteral("Сохранить"));
    EXPECT_EQ(w.btnSave->Width(), 90);
    // The part after the bar is a width; x is no number, so the button keeps its 90.
    UpdateCaptionAndSize(w.btnSave, "Save|x");
    EXPECT_EQ(w.btnSave->Width(), 90);

    int n = -1;
    // With the last argument false the window is not shown, but n is still set, here from -1 to 0.
    ShowRegForm(n, "FormKey=Demo", "", &holder, rec, {}, false, false);
    EXPECT_EQ(n, 0);

    n = -1;
    // The exception must reach the caller, yet n is set and the hourglass cursor is removed on the
    // way out.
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
    // An empty key leaves nothing to ask for, so the host is not called at all.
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

    // The list sits two levels down in the frame, so finding it takes a search through nested
    // children.
    TFrame deep;
    auto* holder = new TWinControl(&deep);
    holder->SetParent(&deep);
    auto* nested = new TLinkListProbe(&deep);
    nested->SetParent(holder);
    nested->Page = &tab;

    TFrame emptyFrame;
    emptyFrame.SetAlign(alClient);
    (new TWinControl(&emptyFrame))->SetParent(&emptyFrame);

    // The returned panel has no owner; the caller takes it into a unique_ptr. Alignment is the
    // sole difference among the four, and it decides the result: none, top and left count as a
    // page themselves, client does not.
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
        // Started at null for each row, so a list found for one row cannot pass for the next.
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
    // Starts as true so that the later false proves that the load hook ran.
    bool eventDuringLoad = true;
    probe->OnLoad = [&] { eventDuringLoad = bool(page->CtlManager()->RestoreEvent()); };
    buf[10] = 0x00;
    buf[30] = 0x55;
    page->LoadComponents();
    EXPECT_FALSE(eventDuringLoad) << "no restore event while reloading";
    EXPECT_TRUE(bool(page->CtlManager()->RestoreEvent())) << "back afterwards";
    EXPECT_EQ(probe->Value, 0x55);
    EXPECT_FALSE(qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkRun"))->CheckBox()->isChecked());

    // The event is taken away during a reload; this failing load checks that it comes back on the
    // error path too, or later edits would go unreported.
    probe->OnLoad = [] { throw Exception("load failed"); };
    EXPECT_THROW(page->LoadComponents(), Exception);
    EXPECT_TRUE(bool(page->CtlManager()->RestoreEvent())) << "back also after a failed reload";
    EXPECT_TRUE(page->CtlManager()->EnableChanges());
    EXPECT_TRUE(heard.isEmpty());
}

TEST(RegFormWindow, FitsThePageAListShowsAndRefitsWhenItChangesPages)
{
    TRegSmpForm w;
    w.SetBounds(40, 30, 800, 600);
    auto* frame = new TFrame(&w);
    frame->SetParent(w.pnlControls);
    frame->SetBounds(0, 0, 200, 100);
    auto* list = new TFitListProbe(frame);
    list->SetParent(frame);
    list->SetBounds(0, 0, 50, 50);
    auto* page = new TWinControl(frame);
    page->SetParent(frame);
    page->SetBounds(60, 0, 100, 100);
    auto* wide = new TWinControl(page);
    wide->SetParent(page);
    wide->SetBounds(0, 0, 300, 150);
    list->Page = page;

    // The lambda reads the window's current size at each call. Both sides are compared in global
    // coordinates because page and window have different origins.
    const auto clientCorner = [&w] { return w.ClientOrigin() + QPoint(w.ClientWidth(), w.ClientHeight()); };
    w.AdjustSize(nullptr);
    // The control named wide reaches 300 by 150 inside the page, and the margin of 10 makes 310 by
    // 160.
    EXPECT_EQ(clientCorner(), page->mapToGlobal(QPoint(310, 160)))
        << "the page's controls and a margin of 10";

    list->ItemHeight = 20;
    list->ItemCount = 12;
    wide->SetWidth(400);
    ASSERT_TRUE(list->UpdateEvent.Assigned());
    // Called as a list would do after changing pages; the window's first fit installed this
    // handler.
    list->UpdateEvent(list);
    // Twelve items of 20 make 240, more than the 150 of wide, so the height becomes 250 with the
    // margin; the width is 400 + 10.
    EXPECT_EQ(clientCorner(), page->mapToGlobal(QPoint(410, 250))) << "at least as high as the list's items";
    w.AdjustSize(nullptr);
    EXPECT_EQ(list->UpdateEventsGiven, 1) << "the list gets the window's refit once";

    // With two controls in pnlControls there is no single page to measure, so the size has to
    // stay.
    auto* second = new TPanel(&w);
    second->SetParent(w.pnlControls);
    const QSize before(w.ClientWidth(), w.ClientHeight());
    w.AdjustSize(nullptr);
    EXPECT_EQ(QSize(w.ClientWidth(), w.ClientHeight()), before) << "no single page: nothing to fit";
}

TEST_F(RegFormPage, EmbedsServerLinksAndClickablesOfABuiltPage)
{
    TWinControl parent;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Demo", "", &holder, rec, {});
    auto* embed = new TEmbedProbe(page);
    page->AEmbeds = {embed, new TLabel(page)};
    page->ShowEmbeddedForms();
    EXPECT_EQ(embed->FirstShows, 1);

    auto* edit = qobject_cast<TControl*>(FindOwnedComponent(page, "edtName"));
    ASSERT_NE(edit, nullptr);
    // 0x22 is the hash of edtName on this page; 0x99 belongs to no control, so that server is left
    // without a client.
    TServerProbe server, unknown;
    server.ClientLinkHash = 0x22;
    unknown.ClientLinkHash = 0x99;
    page->ResolveServerLinks({&server, edit, &unknown});
    EXPECT_EQ(server.Client, edit) << "the control whose hash is the client link";
    EXPECT_EQ(server.Link, 0x22);
    EXPECT_EQ(server.Key, 1);
    EXPECT_EQ(unknown.Client, nullptr);

    TClickProbe click;
    click.CtrlClick = TNotifyEvent([](QObject*) {});
    page->AssignClickableEvents(&click);
    EXPECT_FALSE(click.DisableClicks);
    EXPECT_FALSE(click.CtrlClick.Assigned());
}

TEST_F(RegFormPage, FrameFromSuppliedLinesBindsAndReloadsForATemplate)
{
    TWinControl parent;
    TStringList children;
    // These lines take the place of the host's page text. Bit 3 of byte 10 is set in the buffer,
    // so the box starts checked, and LinkID $00000021 is the key 0x21 looked up in the holder.
    children.SetText("  object chkRun: TRegCheck\n"
                     "    LinkID = '$00000021'\n"
                     "    Template = 'MapSetingsB_UST\\Flags'\n"
                     "    DataOffset = 10\n"
                     "    DataSize = 1\n"
                     "    BitIndex = 3\n"
                     "  end\n");
    TRegFrame* frame = ShowRegFrameInsideParent(&parent, &holder, &children, "Stg=2", rec);
    EXPECT_EQ(frame->Name(), "RegForm");
    EXPECT_EQ(frame->Parent(), &parent);
    EXPECT_EQ(frame->Align(), alClient);
    EXPECT_EQ(frame->CtlManager()->RegListCount(), 1);
    EXPECT_TRUE(frame->CtlManager()->EnableChanges());
    auto* chk = frame->findChild<TRegCheck*>("chkRun");
    ASSERT_NE(chk, nullptr);
    EXPECT_TRUE(chk->CheckBox()->isChecked());
    QObject* found = nullptr;
    EXPECT_TRUE(holder.TryGetValue(0x21, found) && found == chk) << "registered in the lent holder";

    buf[10] = 0x00;
    // Even a default record makes the frame load again, which is how the cleared byte reaches the
    // box.
    frame->AcceptTemplateRec(TTemplateRec());
    EXPECT_FALSE(chk->CheckBox()->isChecked()) << "reloaded";
    EXPECT_TRUE(frame->CtlManager()->EnableChanges());
}

TEST_F(RegFormPage, NestedPageWithUnsavedChangesDiesInEitherOrder)
{
    using RegFormTest_impl::MouseClick;
    const std::vector<std::uint8_t> image = buf;
    // The order of destruction: the nested page by itself first, everything through the parent, or
    // the listener before the pages.
    enum TOrder
    {
        NestedFirst,
        OuterOnly,
        ListenerFirst
    };
    for (const TOrder order : {NestedFirst, OuterOnly, ListenerFirst}) {
        buf = image;
        auto parent = std::make_unique<TWinControl>();
        TRegForm* outer = CreateRegFormFast(parent.get(), "FormKey=Demo", "", &holder, rec, {});
        auto* panel = new TWinControl(outer);
        panel->SetParent(outer);
        outer->GetEmbedShowEvent()(panel, "FormKey=Demo", "");
        // QPointer turns null when the nested page dies, including along with the outer one, so no
        // dangling pointer is left.
        QPointer<TRegForm> nested = panel->findChild<TRegForm*>();
        ASSERT_NE(nested, nullptr);
        auto listener = std::make_unique<QObject>();
        QList<int> heard;
        outer->SetRestoreEvent([&heard](QObject*, int o) { heard << o; }, listener.get());
        MouseClick(qobject_cast<TRegCheck*>(FindOwnedComponent(nested, "chkRun"))->CheckBox());
        EXPECT_EQ(heard, QList<int>{0}) << order << ": the nested change reaches the outer listener";
        EXPECT_EQ(buf[10], 0x08) << order;

        if (order == NestedFirst) {
            delete nested.data();
            EXPECT_EQ(buf[10], 0x00) << "the nested page saves its change";
            EXPECT_TRUE(heard.contains(1)) << "and reports it to the live listener";
        }
        if (order == ListenerFirst) listener.reset();
        // Holds the events heard so far, so that a report after the listener's death would show as
        // a difference.
        const QList<int> before = heard;
        parent.reset();
        EXPECT_EQ(buf[10], 0x00) << order << ": the change is saved whichever page goes first";
        if (order == ListenerFirst)
            EXPECT_EQ(heard, before) << "a listener that is gone hears nothing";
        else
            EXPECT_TRUE(heard.contains(1)) << order;
    }
}

TEST_F(RegFormPage, DfmListEntryShowsThePagesOwnText)
{
    for (const bool inWindow : {true, false}) {
        TForm window;
        TWinControl bare;
        TWinControl* parent = inWindow ? static_cast<TWinControl*>(&window) : &bare;
        TRegForm* page = CreateRegFormFast(parent, "FormKey=Demo", "", &holder, rec, {});
        page->SetCaption("Demo page");
        auto* sibling = new TLabel(parent);
        sibling->SetName("lblOutside");
        sibling->SetParent(parent);
        QAction* entry = nullptr;
        for (QAction* a : page->actions())
            if (a->text() == "DFM List") entry = a;
        ASSERT_NE(entry, nullptr);

        QString caption, text;
        int tries = 0;
        // The viewer may not be up at the first try, so the function queues itself again every 10
        // ms and gives up after about a second. It is a std::function because the closure has to
        // refer to itself.
        std::function<void()> closeViewer = [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) {
                if (++tries < 100) QTimer::singleShot(10, closeViewer);
                return;
            }
            // Later lines override earlier ones, so an error box ends up as "error: ..." and a
            // failure tells its cause.
            caption = w->windowTitle();
            if (auto* f = qobject_cast<TForm*>(w)) caption = f->Caption();
            if (auto* m = qobject_cast<QMessageBox*>(w)) caption = "error: " + m->text();
            if (auto* memo = w->findChild<QPlainTextEdit*>()) text = memo->toPlainText();
            w->close();
        };
        QTimer::singleShot(0, closeViewer);
        entry->trigger();
        EXPECT_EQ(caption.toStdString(), "DFM List: Demo page") << inWindow;
        EXPECT_TRUE(text.contains("object chkRun: TRegCheck")) << text.toStdString();
        EXPECT_TRUE(text.contains("object edtName: TRegEdit"));
        EXPECT_FALSE(text.contains("lblOutside")) << "only the page's own text";
    }
}

// With no extended properties the buttons show. As soon as there is a property line, they show for
// exactly "ShowButtons=1"; "true", " 1" with a blank, or an unrelated property alone hide them. A
// CaptionKey overrides the Caption parameter: with a language function its translation appears,
// without one the window keeps its default caption.
TEST_F(RegFormPage, ModalButtonsAndCaptionFollowTheExtendedProperties)
{
    host.Texts["MainProg\\Settings"] = "Einstellungen";
    struct
    {
        QStringList ext;
        bool withLang;
        const char* tokens;
        bool buttons;
        const char* caption;
    } const cases[] = {
        {{}, false, "", true, "RegSmpForm"},
        {{"ShowButtons=1"}, false, "@Caption=Stage 3", true, "Stage 3"},
        {{"ShowButtons=0"}, false, "", false, "RegSmpForm"},
        {{"ShowButtons=true"}, false, "", false, "RegSmpForm"},
        {{"ShowButtons= 1"}, false, "", false, "RegSmpForm"},
        {{"Hint=x"}, false, "", false, "RegSmpForm"},
        {{"ShowButtons=1", "CaptionKey=Settings"}, true, "@Caption=X", true, "Einstellungen"},
        {{"ShowButtons=1", "CaptionKey=Settings"}, false, "@Caption=X", true, "RegSmpForm"},
    };
    for (const auto& k : cases) {
        // Replaced for each row, since the answer refers to that row.
        host.Answers[321] = [&k](TObject* i) {
            if (auto* rec = RequestRecOf<TStringObjRec>(i))
                for (const QString& line : k.ext)
                    dynamic_cast<TStrings*>(rec->Obj)->Add(line);
        };
        // Starts as the opposite of the expected value, so the check fails if the queued steps did
        // not run.
        bool buttons = !k.buttons;
        QString caption;
        QTimer::singleShot(0, [&] {
            TRegSmpForm* w = RegFormTest_impl::ModalWindow();
            if (!w) return;
            buttons = w->btnSave->Visible() && w->btnCancel->Visible();
            caption = w->Caption();
            w->Close();
        });
        int n = -1;
        ShowRegForm(n, "FormKey=Demo", k.tokens, &holder, rec, k.withLang ? host.Lang() : TStrStrFunc(), false,
                    true);
        const QString what = k.ext.join(';') + " " + k.tokens + (k.withLang ? " lang" : "");
        EXPECT_EQ(buttons, k.buttons) << what.toStdString();
        EXPECT_EQ(caption.toStdString(), k.caption) << what.toStdString();
    }
}

TEST_F(RegFormPage, ScaleFactorNeverSetCountsAsOneAndTallWindowsStayOnScreen)
{
    TWinControl parent;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Demo", "", &holder, rec, {});
    auto* chk = qobject_cast<TControl*>(FindOwnedComponent(page, "chkRun"));
    ASSERT_NE(chk, nullptr);
    EXPECT_EQ(GetScaleFactor(), 0) << "a fresh device entry";
    const QRect before = chk->BoundsRect();
    // A factor of 0 means unset. Multiplying by it would shrink the controls to nothing, so it has
    // to act as 1.
    GetAndApplyScaleFactor(page);
    EXPECT_EQ(chk->BoundsRect(), before) << "not scaled to nothing";

    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int screenH = screen->availableGeometry().height();
    TRegSmpForm w;
    w.SetBounds(0, 0, 300, screenH + 200);
    w.AdjustPosition();
    // The window is too tall for the screen: it moves to 10 and is cut so that its bottom edge
    // lies 90 above the end of the available height, which leaves screenH - 100 for the window.
    EXPECT_EQ(w.Top(), 10);
    EXPECT_EQ(w.Top() + w.Height(), screenH - 90);
    w.SetBounds(0, 20, 300, 100);
    w.AdjustPosition();
    EXPECT_EQ(w.Top(), 20) << "a window that fits stays";
}

TEST_F(RegFormPage, ASaveThatRaisesIsShownAndTheWindowStaysOpen)
{
    TScopedRecordingMessageBoxes boxes;
    // OK answers the error message, Yes the question asked by the later close.
    boxes.Answer({IDOK, IDYES});
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        TRegSmpForm* w = RegFormTest_impl::ModalWindow();
        if (!w) return;
        // The probe is added to the page while the window is open, so its edit is the one change
        // that Save has to write.
        auto* page = w->findChild<TRegForm*>();
        auto* probe = new TMgrProbe(page);
        probe->fTemplate = "MapSetingsB_UST\\Probe";
        probe->fOffset = 40;
        page->CtlManager()->UpdateControl(probe, 200, 0);
        probe->OnSave = [] { throw Exception("cannot save"); };
        probe->Edit(5);
        w->btnSave->PushButton()->click(); // the user's click
        stayedOpen = w->isVisible();
        // The failing hook is removed before closing, so that no further save can raise.
        probe->OnSave = nullptr;
        w->Close(); // asks, Yes cancels
    });
    int n = -1;
    ShowRegForm(n, "FormKey=Demo", "", &holder, rec, {}, false, true);
    EXPECT_TRUE(stayedOpen);
    ASSERT_GE(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("cannot save")) << boxes.Requests()[0].Text.toStdString();
    EXPECT_EQ(buf[40], 0) << "nothing written";
}
