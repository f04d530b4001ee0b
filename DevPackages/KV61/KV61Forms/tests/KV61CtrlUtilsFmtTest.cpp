// Assignment and target entries shown with translated names, in a list or styled in a rich edit.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "RichEdit.h"
#include "TStrings.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace KV61;

namespace {

QString Same(const QString& s)
{
    return s;
}

QStringList Shown(const QStringList& source, const TEntryStyleFunc& style = {}, TRichEdit* rich = nullptr)
{
    TStringList src, dest;
    src.AddStrings(source);
    AddStringsWithFormat(rich, &src, &dest, QString(), style, Same);
    return StringsToArrayOfStr(&dest);
}

} // namespace

TEST(KV61CtrlUtilsFmt, EntriesWithTranslatedNames)
{
    const struct { QString entry; QString shown; } cases[] = {
        {"DI@Блок@3", "DI3 Блок"},     {"DI@Блок@0", "Блок"},
        {"KL@Пуск@0;доп", "KL Пуск доп"}, {"[DI@Блок@3]", "[DI3 Блок]"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown({c.entry}), QStringList({c.shown})) << c.entry.toStdString();

    TStringList src, dest;
    src.Add("[DI@Блок@3]");
    AddStringsWithFormat(nullptr, &src, &dest, QString(), {}, {}); // without translation: as it is
    EXPECT_EQ(dest.Strings(0), "[DI@Блок@3]");
}

TEST(KV61CtrlUtilsFmt, StylesGoToTheRichEdit)
{
    TRichEdit rich(nullptr);
    QStringList asked;
    auto style = [&](const QString& key) {
        asked << key;
        return key == "Блок|3" ? 1 : key == "Пуск|0" ? 0 : -1;
    };
    const QStringList dest = Shown({"DI@Блок@3", "KL@Пуск@0", "DI@Вход@1"}, style, &rich);
    EXPECT_EQ(asked, QStringList({"Блок|3", "Пуск|0", "Вход|1"}));
    EXPECT_EQ(dest, QStringList({"", "", "DI1 Вход"}));

    QTextDocument* doc = rich.Editor()->document();
    ASSERT_EQ(doc->toPlainText(), "DI3 БлокKL Пуск");
    QTextCursor at(doc);
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(at.charFormat().fontItalic());
    at.setPosition(12);
    EXPECT_TRUE(at.charFormat().fontItalic());
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
}
