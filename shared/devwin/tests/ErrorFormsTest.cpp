/*
 * Checks three kinds of error window, each opened through a static call and found again through a
 * function that gives the open window or null. One caps its text and puts later errors into the
 * same window, one ignores a new message while a hidden window still exists, and one appends
 * messages up to a line limit. These windows outlive the call that shows them, so the fixtures
 * delete whatever a test leaves behind. The last test needs the service object started first,
 * since its default texts come from the language text.
 */
#include "FormsOnKVLib.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uAppErrorForm.h"
#include "uErrorForm.h"
#include "uMBErrorForm.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Lets deferred deletions (a closed window frees itself) happen.
void Settle()
{
    // processEvents() alone can leave a deferred delete pending when no outer event loop is
    // running, so these events are sent by type first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Both ends are included, and no line break follows the last line.
QString Lines(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

class ErrorWindows : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Deleting null does nothing, so a test that already closed its window needs no special
        // case here.
        delete frmAppError();
        delete frmError();
        delete frmMBError();
    }
};

} // namespace

TEST_F(ErrorWindows, AppErrorKeepsTheLastLinesAndTakesBuiltInTextsWithoutLanguageText)
{
    TfrmAppError::AddError(Lines(1, 600));
    TfrmAppError* form = frmAppError();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(form->mm->Lines()->Count(), 500);
    EXPECT_EQ(form->mm->Lines()->Strings(0), QStringLiteral("line 101"));
    EXPECT_EQ(form->mm->Lines()->Strings(499), QStringLiteral("line 600"));
    EXPECT_EQ(form->Caption(), QStringLiteral("Error"));
    EXPECT_EQ(form->lblCaption->Caption(), QStringLiteral("An error occurred in the program"));

    // The same window takes the next error; a given title and caption replace the defaults.
    QObject* updated = nullptr;
    // The title goes to the label inside the window and the caption to the window itself; the
    // callback gets the form as its sender.
    TfrmAppError::AddError(QStringLiteral("short"), QStringLiteral("Title"), QStringLiteral("Caption"),
                           TNotifyEvent([&](QObject* sender) { updated = sender; }));
    EXPECT_EQ(frmAppError(), form);
    EXPECT_EQ(updated, form);
    EXPECT_EQ(form->mm->Text(), QStringLiteral("short"));
    EXPECT_EQ(form->Caption(), QStringLiteral("Caption"));
    EXPECT_EQ(form->lblCaption->Caption(), QStringLiteral("Title"));

    form->Close();
    Settle();
    EXPECT_EQ(frmAppError(), nullptr);
}

TEST_F(ErrorWindows, SingleErrorWindowBlocksOthersWhileHiddenAndNotOnceClosed)
{
    TfrmError::ShowError(QStringLiteral("First"), QStringLiteral("first message"), dobkHide);
    // A QPointer turns null when its window is destroyed, which lets the checks tell a hidden
    // window from a freed one.
    QPointer<TfrmError> first = frmError();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->mm->Text(), QStringLiteral("first message"));
    first->btn->Click();
    EXPECT_FALSE(first->isVisible());

    // The hidden window still holds the single place, so this message is dropped: nothing is shown
    // and the first caption stays.
    TfrmError::ShowError(QStringLiteral("Second"), QStringLiteral("second message"), dobkClose);
    EXPECT_EQ(frmError(), first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->Caption(), QStringLiteral("First"));

    delete first.data();
    TfrmError::ShowError(QStringLiteral("Third"), QStringLiteral("third message"), dobkClose);
    QPointer<TfrmError> third = frmError();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->isVisible());
    // With dobkClose the button ends the window's life instead of hiding it, so after Settle() the
    // place is free for the fourth message.
    third->btn->Click();
    Settle();
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(frmError(), nullptr);

    TfrmError::ShowError(QStringLiteral("Fourth"), QStringLiteral("fourth message"), dobkClose);
    ASSERT_NE(frmError(), nullptr);
    EXPECT_TRUE(frmError()->isVisible());
    EXPECT_EQ(frmError()->Caption(), QStringLiteral("Fourth"));
}

TEST_F(ErrorWindows, ReplyErrorsAreAppendedToTheOpenWindow)
{
    TfrmMBError::ShowErrorForm(QStringLiteral("Ответ отсутствует. Команда: $03 Адрес регистра: $0100"));
    TfrmMBError* form = frmMBError();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    TfrmMBError::ShowErrorForm(QStringLiteral("Ошибочный ответ"));
    EXPECT_EQ(frmMBError(), form);
    ASSERT_EQ(form->mm->Lines()->Count(), 2);
    EXPECT_EQ(form->mm->Lines()->Strings(0),
              QStringLiteral("Ответ отсутствует. Команда: $03 Адрес регистра: $0100"));
    EXPECT_EQ(form->mm->Lines()->Strings(1), QStringLiteral("Ошибочный ответ"));

    form->Close();
    Settle();
    EXPECT_EQ(frmMBError(), nullptr);
    // A window opened after a close starts empty, so the count is 1 and not 3.
    TfrmMBError::ShowErrorForm(QStringLiteral("again"));
    ASSERT_NE(frmMBError(), nullptr);
    EXPECT_EQ(frmMBError()->mm->Lines()->Count(), 1);
}

// A device that stays silent adds a line per poll for as long as it is polled.
TEST_F(ErrorWindows, ReplyErrorWindowKeepsOnlyTheLatestLines)
{
    // The 20 extra messages push out numbers 1 to 20, so 21 comes first whatever MaxLines is.
    const int total = TfrmMBError::MaxLines + 20;
    for (int i = 1; i <= total; ++i)
        TfrmMBError::ShowErrorForm(QString::number(i));
    TStrings* lines = frmMBError()->mm->Lines();
    ASSERT_EQ(lines->Count(), TfrmMBError::MaxLines);
    EXPECT_EQ(lines->Strings(0), QString::number(21));
    EXPECT_EQ(lines->Strings(lines->Count() - 1), QString::number(total));
}

class AppErrorOnKVLib : public FormsOnKVLib
{
protected:
    void TearDown() override
    {
        // The window is deleted while the service object still exists. The base TearDown() has to
        // be called explicitly, because this override replaces it and the environment would
        // otherwise stay changed for later tests.
        delete frmAppError();
        FormsOnKVLib::TearDown();
    }
};

TEST_F(AppErrorOnKVLib, DefaultsComeFromTheLanguageText)
{
    Start();
    // The text holds two parts separated by a bar, and the second is the label's default. An empty
    // title leaves that default in force, while the given caption is used as it is.
    const QStringList parts = KVLib->LangStrFunc(QStringLiteral("AppErrorMsg")).split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 2);
    TfrmAppError::AddError(QStringLiteral("text"), QString(), QStringLiteral("Own caption"));
    ASSERT_NE(frmAppError(), nullptr);
    EXPECT_EQ(frmAppError()->Caption(), QStringLiteral("Own caption"));
    EXPECT_EQ(frmAppError()->lblCaption->Caption(), parts[1]);
}
