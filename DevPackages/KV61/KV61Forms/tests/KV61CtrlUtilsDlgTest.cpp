// Menu items of the device windows, held modifier keys and the dialogs whose texts come from the
// language tables.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"
#include "Forms.h"
#include "KeyState.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uBaseInputQuery.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>

using namespace KV61;

namespace {

// A window whose published handler counts the clicks and remembers on which object it ran.
class TClickHost : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    int Clicks = 0;
    Q_INVOKABLE void ItemClick(QObject*)
    {
        ++Clicks;
    }
};

TNotifyEvent ClickOf(TClickHost* host)
{
    return TNotifyEvent(host, &TClickHost::ItemClick);
}

// What the next input dialog showed; it is then confirmed with Typed, or cancelled without Typed.
struct TInputSeen
{
    QString Caption, Prompt, Initial;
};

void AnswerInput(TInputSeen& Seen, const QString& Typed)
{
    WhenModal<TfmBaseInputQuery>([&Seen, Typed](TfmBaseInputQuery* f) {
        Seen = {f->Caption(), f->lbeValue->EditLabel()->Caption(), f->lbeValue->Text()};
        if (Typed.isNull()) {
            f->CancelBtn->PushButton()->click();
            return;
        }
        f->lbeValue->SetText(Typed);
        f->OKBtn->PushButton()->click();
    });
}

class KV61CtrlUtilsDlg : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        Exec("INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES "
             "('MainProg', '-', 'MainProg', 'TestMsg', 'string', 'Заголовок|Строка\\nвторая %s', 'x', 'x'),"
             "('MainProg', '-', 'MainProg', 'ThreeMsg', 'string', 'a|b|c', 'x', 'x'),"
             "('MainProg', '-', 'MainProg', 'ErrCaption', 'string', 'Ошибка', 'x', 'x'),"
             "('MainProg', '-', 'MainProg', 'ErrText', 'string', 'Код %d', 'x', 'x')");
        Start();
    }
};

} // namespace

TEST(KV61CtrlUtilsMenu, CopiedAndCreatedItemsRunTheirCodeOnTheOwner)
{
    TClickHost source(nullptr), dest(nullptr);
    auto* srcRoot = new TMenuItem(&source);
    auto* withClick = new TMenuItem(&source);
    withClick->SetName("miRun");
    withClick->SetCaption("Запуск");
    withClick->SetOnClick(ClickOf(&dest)); // the handler's own object does not matter
    auto* without = new TMenuItem(&source);
    without->SetName("miIdle");
    srcRoot->Add(withClick);
    srcRoot->Add(without);
    auto* destRoot = new TMenuItem(&dest);

    EXPECT_EQ(CopyCustomMenuItem(srcRoot, destRoot, "miIdle", "miCopy", ""), nullptr);
    EXPECT_EQ(CopyCustomMenuItem(srcRoot, destRoot, "miNone", "miCopy", ""), nullptr);
    TMenuItem* copy = CopyCustomMenuItem(srcRoot, destRoot, "miRun", "miCopy", "");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "miCopy");
    EXPECT_EQ(copy->Caption(), "Запуск");
    EXPECT_EQ(AsComponent(copy)->Owner(), &dest);
    copy->OnClick()(copy);
    EXPECT_EQ(source.Clicks, 1); // bound to the source menu's owner
    EXPECT_EQ(dest.Clicks, 0);

    TMenuItem* made = CreateCustomMenuItem(destRoot, "miMade", "Один", true, ClickOf(&source));
    EXPECT_EQ(CreateCustomMenuItem(destRoot, "miMade", "Два", false, {}), made); // reused
    EXPECT_EQ(made->Caption(), "Два");
    EXPECT_FALSE(made->AutoCheck());
    EXPECT_FALSE(made->OnClick().Assigned()); // an event without code clears it
    CreateCustomMenuItem(destRoot, "miMade", "Два", true, ClickOf(&source));
    made->OnClick()(made);
    EXPECT_EQ(dest.Clicks, 1);
    EXPECT_EQ(destRoot->Count(), 2);
}

TEST(KV61CtrlUtilsMenu, SpecItemWithoutADeviceAsksNothing)
{
    TScopedRecordingMessageBoxes boxes;
    TClickHost host(nullptr);
    auto* root = new TMenuItem(&host);
    TMenuItem* item = CreateMenuForSpecValueAssignment(root, "miSpec", "Исполнение", nullptr, {});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Tag(), 0);
    EXPECT_TRUE(item->OnClick().Assigned());
    EXPECT_EQ(AssignSpecValueFunc(item), -2);
    EXPECT_EQ(AssignSpecValueFunc(nullptr), -2);
    item->OnClick()(item);
    EXPECT_TRUE(boxes.Requests().empty());

    TMenuItem* custom = CreateMenuForSpecValueAssignment(root, "miSpec2", "Своя", nullptr, ClickOf(&host));
    custom->OnClick()(custom);
    EXPECT_EQ(host.Clicks, 1); // the given event unchanged, its own object
}

TEST(KV61CtrlUtilsMenu, PopupOnARightClickWithCtrlWhenAsked)
{
    TPanel panel(nullptr);
    TPopupMenu menu(nullptr);
    int shown = 0;
    menu.SetOnPopup(TNotifyEvent([&shown](QObject*) { ++shown; }));
    const struct { Qt::MouseButton button; Qt::KeyboardModifiers shift; bool useCtrl, opens; } cases[] = {
        {Qt::RightButton, Qt::NoModifier, false, true},
        {Qt::LeftButton, Qt::NoModifier, false, false},
        {Qt::RightButton, Qt::NoModifier, true, false},
        {Qt::RightButton, Qt::ControlModifier, true, true},
        {Qt::LeftButton, Qt::ControlModifier, true, false},
    };
    int opened = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(InvokePopupMenu(&panel, &menu, c.button, c.shift, 5, 5, c.useCtrl), c.opens);
        opened += c.opens;
        EXPECT_EQ(shown, opened);
    }
    EXPECT_FALSE(InvokePopupMenu(&panel, nullptr, Qt::RightButton, Qt::NoModifier, 5, 5, false));
}

TEST(KV61CtrlUtilsMenu, ModifiersFollowTheKeyState)
{
    Qt::KeyboardModifiers held;
    auto previous = KeyState::SetModifierSource([&] { return held; });
    const struct { Qt::KeyboardModifiers held; bool ctrl, shift; } cases[] = {
        {Qt::NoModifier, false, false},
        {Qt::ControlModifier, true, false},
        {Qt::ShiftModifier, false, true},
        {Qt::ControlModifier | Qt::ShiftModifier, true, true},
    };
    for (const auto& c : cases) {
        held = c.held;
        EXPECT_EQ(Ctrl_Is_Down(), c.ctrl);
        EXPECT_EQ(Shift_Is_Down(), c.shift);
    }
    KeyState::SetModifierSource(previous);
}

TEST_F(KV61CtrlUtilsDlg, MessagesFromLanguageTexts)
{
    TScopedRecordingMessageBoxes boxes;
    ShowCustomMessageDlg("MainProg\\TestMsg", "7", MB_OK | MB_ICONINFORMATION);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Заголовок");
    EXPECT_EQ(boxes.Requests()[0].Text, "Строка\nвторая 7");
    EXPECT_EQ(boxes.Requests()[0].Icon(), MB_ICONINFORMATION);

    ShowCustomMessageDlg("MainProg\\ThreeMsg", "7", MB_OK);
    ShowCustomMessageDlg("MainProg\\Missing", "", MB_OK);
    EXPECT_EQ(boxes.Requests().size(), 1u);

    ShowLangErrorDialog("MainProg", "ErrText", "ErrCaption", {12});
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, "Ошибка");
    EXPECT_EQ(boxes.Requests()[1].Text, "Код 12");
    EXPECT_EQ(boxes.Requests()[1].Icon(), MB_ICONERROR);

    boxes.Answer({IDYES});
    ShowLangCustomDialog("MainProg", "ErrText", "ErrCaption", {3}, MB_YESNO);
    ASSERT_EQ(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests()[2].Buttons(), MB_YESNO);
    EXPECT_EQ(boxes.Requests()[2].Text, "Код 3");

    EXPECT_EQ(ShowCustomLangDlg("MainProg\\TestMsg", dlgInfo), -1);
    EXPECT_EQ(boxes.Requests().size(), 4u);
    boxes.Answer({IDNO});
    EXPECT_EQ(ShowCustomInfoDialogFast("Вопрос", "Да?", dlgQuery), 0);
    EXPECT_EQ(boxes.Requests().back().Caption, "Вопрос");
}

TEST_F(KV61CtrlUtilsDlg, InputQueryTakesCaptionAndPromptFromTheLanguageText)
{
    TInputSeen seen;
    QString value = "12 4";
    AnswerInput(seen, "12A4");
    EXPECT_EQ(ShowCustomInputQueryDlg("AssignSpecValue", value), 1);
    EXPECT_EQ(seen.Caption, "Код исполнения");
    EXPECT_EQ(seen.Prompt, "Введите код исполнения");
    EXPECT_EQ(seen.Initial, "12 4");
    EXPECT_EQ(value, "12A4");

    AnswerInput(seen, QString());
    EXPECT_EQ(ShowCustomInputQueryDlg("AssignSpecValue", value), 0);
    EXPECT_EQ(value, "12A4"); // cancelled: unchanged

    seen = {};
    EXPECT_LT(ShowCustomInputQueryDlg("MainProg\\ThreeMsg", value), 0); // not a caption and a prompt
    EXPECT_LT(ShowCustomInputQueryDlg("MainProg\\Missing", value), 0);
    EXPECT_EQ(value, "12A4");
}

#include "KV61CtrlUtilsDlgTest.moc"
