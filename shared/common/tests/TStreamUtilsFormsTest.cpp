#include "Exception.h"
#include "FormText.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TStreamUtils.h"
#include "TStrings.h"

#include "TestStrings.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

} // namespace

TEST(TStreamUtilsForms, FormTextToTheBinaryFormAndBack)
{
    TStringList text;
    Fill(text, {"object Form1: TForm", "  Caption = 'Ток'", "  object Label1: TLabel", "  end", "end"});
    QBuffer binary;
    const int size = TStreamUtils::SaveListToBinaryStream(&text, &binary);
    EXPECT_EQ(size, binary.size());
    EXPECT_EQ(binary.pos(), 0);
    EXPECT_TRUE(IsFormBinary(binary.data()));

    binary.seek(size / 2); // read from the start, wherever the stream stands
    TStringList back;
    back.Add("replaced");
    EXPECT_EQ(TStreamUtils::LoadListFromBinaryStream(&binary, &back), 5);
    EXPECT_EQ(back.Get(1), "  Caption = #1058#1086#1082");

    Fill(text, {"object Form1: TForm", "  Caption = 'open", "end"});
    EXPECT_THROW(TStreamUtils::SaveListToBinaryStream(&text, &binary), Exception);
}

TEST(TStreamUtilsForms, ComponentsToAndFromLists)
{
    RegisterClass<TLabel>();
    TForm form;
    auto* label = new TLabel(&form);
    label->SetName("Label1");
    label->SetParent(&form);
    label->SetCaption("Ia");
    TStringList text;
    const int lines = TStreamUtils::WriteComponentToList(&form, &text);
    EXPECT_EQ(lines, text.Count());
    EXPECT_GE(lines, 5);
    EXPECT_EQ(text.Get(text.Count() - 1), "end");

    TForm copy;
    const int size = TStreamUtils::ReadComponentFromList(&copy, &text);
    QBuffer binary;
    EXPECT_EQ(size, TStreamUtils::SaveListToBinaryStream(&text, &binary));
    auto* read = qobject_cast<TLabel*>(copy.FindComponent("Label1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Caption(), "Ia");

    TStringList empty;
    EXPECT_EQ(TStreamUtils::ReadComponentFromList(&copy, &empty), 0);
    Fill(text, {"object Form1: TForm", "  object X: TUnknownClass", "  end", "end"});
    EXPECT_THROW(TStreamUtils::ReadComponentFromList(&copy, &text), Exception);
}
