/*
 * Checks the conversion of component texts between forms, frames, single objects and bare
 * children, and the hooks that read and write components through it. The frame and form headers
 * come from rows of a database table, and the kind of a text is told from its first line. Headers,
 * standard types, standard classes and hooks are set through free functions and outlive a single
 * test, so the fixture sets them again before each one. The later tests build live frames and
 * forms from such texts and write one back.
 */
#include "DesignStandIns.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uAdvProcs.h"

#include <QFile>
#include <memory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using enum TConvertToFrameType;

std::unique_ptr<TStringList> Text(const QStringList& lines)
{
    auto list = std::make_unique<TStringList>();
    list->AddStrings(lines);
    return list;
}

// The raised message is returned as text, so a comparison shows the wrong message, or that nothing
// was raised, instead of just failing.
QString RaisedText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "<nothing raised>";
}

// A private copy of tests/pages.sql's database with the headers loaded and the hooks at their start values.
struct FramesFixture : ::testing::Test
{
    void SetUp() override
    {
        RegisterDesignStandIns();
        const QString path = dir.filePath("pages.db");
        // One test deletes rows, so each works on its own copy of the database.
        QFile::copy(VORNA_TEST_DB_DIR "/pages.db", path);
        // QFile::copy carries the permissions over, so the copy of a read-only file would refuse
        // those changes.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(InitConnection(&con, path));
        ASSERT_EQ(SetFrameHeadersWithFDCon(&con, "Storage"), 3);
        SetStdFrameTypes(cftFrame, cftFrame);
        SetStdFrameClasses(nullptr, nullptr);
        SetUseOwnerAsParent(false);
        SetReadCompFunc(nullptr);
        SetWriteCompFunc(nullptr);
    }

    // Declared before the connection and so destroyed after it: the connection is gone before the
    // directory is removed.
    QTemporaryDir dir;
    TFDConnection con;
};

// A form text of 40 lines: ClientWidth 500 and ClientHeight 300 among its properties, then a panel with
// five labels.
std::unique_ptr<TStringList> FortyLineForm()
{
    // The count is 8 lines up to the panel's Left, 5 labels of 6 lines each, and 2 closing ends:
    // 40.
    QStringList lines{"object DesignForm1: TDesignForm", "  Left = 0",    "  Top = 0",
                      "  Caption = 'Page'",              "  ClientWidth = 500", "  ClientHeight = 300",
                      "  object Panel1: TPanel",         "    Left = 4"};
    for (int i = 1; i <= 5; ++i)
        lines << QString("    object Label%1: TLabel").arg(i) << QString("      Left = %1").arg(i)
              << QString("      Top = %1").arg(10 * i) << "      Width = 60" << QString("      Caption = 'L%1'").arg(i)
              << "    end";
    lines << "  end" << "end";
    return Text(lines);
}

} // namespace

TEST_F(FramesFixture, HeadersComeFromTheStorageRows)
{
    // The result is the number of headers loaded, or -1 if the table cannot be read. Frames and
    // forms are still told apart after these two calls.
    EXPECT_EQ(SetFrameHeadersWithFDCon(&con, "FormHeaderOnly"), 1);
    EXPECT_EQ(SetFrameHeadersWithFDCon(&con, "NoSuchTable"), -1);
    EXPECT_EQ(GetConvertType("object F: TDesignFrame", true), cftFrame);
    // With true the argument is a whole object line, whose indentation and letter case do not
    // matter. With false it is a bare class name, and an ordinary class then gives cftNone instead
    // of cftObject.
    EXPECT_EQ(GetConvertType("  object F: tdesignform", true), cftForm);
    EXPECT_EQ(GetConvertType("object P: TPanel", true), cftObject);
    EXPECT_EQ(GetConvertType("  Left = 0", true), cftNone);
    EXPECT_EQ(GetConvertType("TDesignFrame", false), cftFrame);
    EXPECT_EQ(GetConvertType("TPanel", false), cftNone);
}

TEST_F(FramesFixture, AFrameTextToAFrameComesBackUnchanged)
{
    auto frame = Text({"object F: TDesignFrame", "  Width = 1", "end"});
    TStringList dst;
    TStrings* result = nullptr;
    // The source already has the wanted kind, so the result points to the source itself. A caller
    // has to use that pointer and not assume that dst was filled.
    EXPECT_EQ(ConvertToFrame(frame.get(), &dst, nullptr, &result, cftFrame), cftFrame);
    EXPECT_EQ(result, frame.get());
    EXPECT_EQ(AdvConvertToFrame(frame.get(), &dst, cftFrame), frame.get());
    // Without a result pointer the caller could not learn this, so the lines are copied into dst.
    EXPECT_EQ(ConvertToFrame(frame.get(), &dst, nullptr, nullptr, cftFrame), cftFrame);
    EXPECT_TRUE(dst.Equals(*frame));
    auto oneLine = Text({"object F: TDesignForm"});
    // One line is too short to be a component text, and there is no result.
    EXPECT_EQ(AdvConvertToFrame(oneLine.get(), &dst, cftFrame), nullptr);
}

TEST_F(FramesFixture, AFormTextBecomesTheFrameHeaderWithItsSizeAndChildren)
{
    auto form = FortyLineForm();
    ASSERT_EQ(form->Count(), 40);
    TStringList dst;
    TStrings* result = AdvConvertToFrame(form.get(), &dst, cftFrame);
    ASSERT_EQ(result, &dst);
    const QStringList out = dst.ToStringList();
    const int firstChild = form->ToStringList().indexOf("  object Panel1: TPanel");
    // Name and class come from the stored frame header. ClientWidth 500 and ClientHeight 300
    // become Width and Height, replacing the header's own size, and the form's Caption is dropped.
    EXPECT_EQ(out.mid(0, 5),
              QStringList({"object DesignFrame: TDesignFrame", "  Left = 0", "  Top = 0", "  Width = 500", "  Height = 300"}));
    // The panel starts at index 6 and the form's own end is index 39, so the 33 lines between them
    // must arrive unchanged after the five header lines.
    EXPECT_EQ(out.mid(5, out.size() - 6), form->ToStringList().mid(firstChild, 39 - firstChild));
    EXPECT_EQ(out.last(), "end");
    EXPECT_EQ(out.size(), 5 + 39 - firstChild + 1);
}

TEST_F(FramesFixture, AMissingSizeLineIsAddedLikeTheLastHeaderLine)
{
    // This header is passed in place of the stored one. It has a Width to overwrite but no Height,
    // and it is indented by four blanks, which the added Height line must follow.
    auto header = Text({"object F: TDesignFrame", "    Left = 0", "    Width = 10", "end"});
    auto form = Text({"object D: TDesignForm", "  ClientWidth = 500", "  ClientHeight = 300",
                             "  object L: TLabel", "  end", "end"});
    TStringList dst;
    // The return value is the kind of the source, here a form, not the kind that was produced.
    EXPECT_EQ(ConvertToFrame(form.get(), &dst, header.get(), nullptr, cftNone), cftForm);
    EXPECT_EQ(dst.ToStringList(), QStringList({"object F: TDesignFrame", "    Left = 0", "    Width = 500",
                                               "    Height = 300", "  object L: TLabel", "  end", "end"}));
}

TEST_F(FramesFixture, ASingleObjectBecomesAChildAndChildrenComeAlone)
{
    const QStringList panel{"object Panel1: TPanel", "  Left = 1", "  object Label1: TLabel", "  end", "end"};
    auto single = Text(panel);
    TStringList dst;
    ASSERT_EQ(AdvConvertToFrame(single.get(), &dst, cftFrame), &dst);
    // A single object has no client size to hand over, so the stored header's 320 by 240 stays.
    // The panel's Left remains a property of the panel.
    QStringList expected{"object DesignFrame: TDesignFrame", "  Left = 0", "  Top = 0", "  Width = 320", "  Height = 240"};
    for (const QString& l : panel) expected << "  " + l;
    expected << "end";
    EXPECT_EQ(dst.ToStringList(), expected);

    auto nested = Text({"object F: TDesignFrame", "  Width = 9", "    object P: TPanel", "      Top = 2",
                               "    end", "end"});
    ASSERT_EQ(AdvConvertToFrame(nested.get(), &dst, cftChildren), &dst);
    // The frame's header, its properties and its end are gone. The children move back to an
    // indentation of two blanks and keep their inner steps.
    EXPECT_EQ(dst.ToStringList(), QStringList({"  object P: TPanel", "    Top = 2", "  end"}));

    // Without a destination the source itself is rewritten.
    EXPECT_EQ(AdvConvertToFrame(nested.get(), nullptr, cftChildren), nested.get());
    EXPECT_EQ(nested->ToStringList(), QStringList({"  object P: TPanel", "    Top = 2", "  end"}));
}

TEST_F(FramesFixture, StandardHooksNeedTheirHeaderAndClasses)
{
    // The fixture leaves both types at frame and both classes empty, so the reading side, which is
    // checked first, fails.
    EXPECT_EQ(RaisedText(SetStdReadWriteCompFuncs), "SetStdReadWriteCompFuncs: StdFrameClass is not assigned for reading");
    EXPECT_TRUE(GetReadCompFunc()); // set before the error

    SetStdFrameClasses(&TDesignFrame::staticMetaObject, nullptr);
    // cftNone for writing leaves the write hook empty, and no class is asked for on that side.
    SetStdFrameTypes(cftFrame, cftNone);
    SetStdReadWriteCompFuncs();
    EXPECT_TRUE(GetReadCompFunc());
    EXPECT_FALSE(GetWriteCompFunc());
    SetStdFrameTypes(cftForm, cftFrame);
    EXPECT_EQ(RaisedText(SetStdReadWriteCompFuncs), "SetStdReadWriteCompFuncs: StdFormClass is not assigned for reading");

    // Reading goes back to frames; otherwise the missing form class would raise first and the
    // empty header would never be reached.
    SetStdFrameTypes(cftFrame, cftNone);
    // An empty frame-header row empties the header loaded before.
    con.ExecSQL("DELETE FROM Storage");
    con.ExecSQL("INSERT INTO Storage VALUES ('IntfDesigner', 'FrameHeader', '')");
    EXPECT_EQ(SetFrameHeadersWithFDCon(&con, "Storage"), 0);
    EXPECT_EQ(RaisedText(SetStdReadWriteCompFuncs),
              "SetStdReadWriteCompFuncs: FrameHeader or FrameClass not found or empty");
}

TEST_F(FramesFixture, ReadAndWriteHooksMakeUniquelyNamedFramesAndCountLines)
{
    SetStdFrameClasses(&TDesignFrame::staticMetaObject, &TDesignForm::staticMetaObject);
    TForm owner;
    auto* host = new TPanel(&owner);
    host->SetParent(&owner);
    auto page = Text({"object Panel1: TPanel", "  object Label1: TLabel", "    Caption = 'a'", "  end", "end"});
    // Each call makes one new frame under the host and returns 1. The second frame has to avoid
    // the first one's name, as both have the same owner.
    EXPECT_EQ(ReadFrameFromList(&owner, host, page.get()), 1);
    EXPECT_EQ(ReadFrameFromList(&owner, host, page.get()), 1);
    ASSERT_EQ(host->ControlCount(), 2);
    auto* first = qobject_cast<TDesignFrame*>(host->Controls(0));
    auto* second = qobject_cast<TDesignFrame*>(host->Controls(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Name(), "DesignFrame1");
    EXPECT_EQ(second->Name(), "DesignFrame2");
    // The page is only a panel, so the width comes from the stored frame header.
    EXPECT_EQ(first->Width(), 320);
    EXPECT_EQ(qobject_cast<TLabel*>(qobject_cast<TPanel*>(first->Controls(0))->Controls(0))->Caption(), "a");

    auto none = Text({"x"});
    // A line that is no object gives -1.
    EXPECT_EQ(ReadFrameFromList(&owner, host, none.get()), -1);

    TDesignForm designForm;
    designForm.SetName("DesignForm1");
    auto* label = new TLabel(&designForm);
    label->SetName("Label9");
    label->SetParent(&designForm);
    TStringList written;
    // A form is written out as a frame text, and the result is the number of lines written.
    const int lines = WriteFrameToList(&designForm, &written, nullptr);
    EXPECT_EQ(lines, written.Count());
    EXPECT_EQ(GetConvertType(written.Get(0), true), cftFrame);
    EXPECT_TRUE(written.ToStringList().contains("  object Label9: TLabel"));
}

TEST_F(FramesFixture, ChildrenAloneArePastedIntoANewForm)
{
    SetStdFrameClasses(nullptr, &TDesignForm::staticMetaObject);
    SetStdFrameTypes(cftChildren, cftNone);
    SetStdReadWriteCompFuncs();
    TForm owner;
    auto frameText = Text({"object F: TDesignFrame", "  Width = 9", "  object P1: TPanel", "  end",
                           "  object P2: TPanel", "  end", "end"});
    // Without a parent the hook makes a form of its own to hold the children. It returns the
    // number of children, 2, not the number of forms made.
    EXPECT_EQ(GetReadCompFunc()(&owner, nullptr, frameText.get()), 2);
    // A new design form owned by the owner, holding the two panels.
    TDesignForm* made = nullptr;
    // The hook returns only a count, so the new form is searched for among the open forms. The
    // owner test keeps out design forms that belong to others.
    for (TForm* f : ScreenForms())
        if (auto* d = qobject_cast<TDesignForm*>(f); d && OwnerOf(d) == &owner) made = d;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "DesignForm1");
    EXPECT_EQ(made->ControlCount(), 2);
    SetStdFrameTypes(cftFrame, cftFrame);
}

