/*
 * Runs the save question window modally and checks which modal result each button or key gives,
 * then how its texts are chosen. RunModal() queues the user's action before entering the modal
 * loop, because ShowModal() does not return until the window is answered. The texts are checked
 * both without the service object and with it started in English.
 */
#include "FormsOnKVLib.h"
#include "StdCtrls.h"
#include "uJumpAllow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Shows the window modally and does Act once it runs; the modal result.
int RunModal(TfrmJumpAllow& form, const std::function<void()>& Act)
{
    QTimer::singleShot(0, &form, Act);
    // Ends the modal loop after five seconds if the action did not, so a failure shows up as a
    // wrong result instead of a hang. The form is the timer's context, so the timer dies with it.
    QTimer::singleShot(5000, &form, [&] { form.SetModalResult(mrAbort); });
    return form.ShowModal();
}

} // namespace

TEST(JumpAllow, ButtonsAnswerIgnoreOkCancelAndEnterCancels)
{
    struct Case
    {
        const char* what;
        std::function<void(TfrmJumpAllow&)> act;
        int result;
    };
    const Case cases[] = {
        {"do not save", [](TfrmJumpAllow& f) { f.btnNoSave->Click(); }, 5},
        {"save", [](TfrmJumpAllow& f) { f.btnSave->Click(); }, 1},
        {"cancel", [](TfrmJumpAllow& f) { f.btnCancel->Click(); }, 2},
        {"enter",
         [](TfrmJumpAllow& f) {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(f.btnCancel->PushButton(), &enter);
         },
         2},
        {"enter on the form",
         [](TfrmJumpAllow& f) {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
             QApplication::sendEvent(&f, &enter);
         },
         2},
    };
    for (const Case& c : cases) {
        // Each case gets a new form, so no modal result carries over from the case before.
        TfrmJumpAllow form;
        EXPECT_EQ(RunModal(form, [&] { c.act(form); }), c.result) << c.what;
    }
}

TEST(JumpAllow, OnlyANonEmptyMessageReplacesTheQuestion)
{
    TfrmJumpAllow form;
    const QString question = form.lbl->Caption();
    EXPECT_EQ(question, QStringLiteral("   Вкладка содержит несохраненные данные. Сохранить?"));
    form.SetMessageText(QString());
    EXPECT_EQ(form.lbl->Caption(), question);
    form.SetMessageText(QStringLiteral("Сохранить уставки?"));
    EXPECT_EQ(form.lbl->Caption(), QStringLiteral("Сохранить уставки?"));
}

using JumpAllowOnKVLib = FormsOnKVLib;

TEST_F(JumpAllowOnKVLib, TakesItsTextsInTheProgramLanguage)
{
    Start();
    // The language is set before the form is constructed, and the captions are read straight
    // afterwards; the fixture puts Russian back.
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    TfrmJumpAllow form;
    EXPECT_EQ(form.Caption(), QStringLiteral("Attention"));
    EXPECT_EQ(form.btnNoSave->Caption(), QStringLiteral("Don't save"));
    EXPECT_EQ(form.btnSave->Caption(), QStringLiteral("Save"));
    EXPECT_EQ(form.btnCancel->Caption(), QStringLiteral("Cancel"));
}
