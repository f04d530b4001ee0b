#include "TFileUtils.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "TStreamUtils.h"
#include "TStrings.h"
#include "uExtraUtils.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Touch(const QString& path, const QByteArray& bytes = {})
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

} // namespace

TEST(TFileUtils, FileDialogsByType)
{
    QObject owner;
    std::unique_ptr<TFileDialog> none(TFileUtils::CreateFileDialogEx(&owner, QStringLiteral("Text"), false));
    EXPECT_EQ(none, nullptr);

    TFileDialog* save = TFileUtils::CreateFileDialogEx(&owner, QStringLiteral("Excel 2024"), false);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->IsSaveDialog());
    EXPECT_EQ(save->parent(), &owner);
    EXPECT_EQ(save->DefaultExt(), QStringLiteral("xlsx"));
    EXPECT_EQ(save->Filter(), QStringLiteral("Excel files (*.xlsx)|*.xlsx"));
    EXPECT_EQ(save->Title(), QStringLiteral("Select file name for Excel file"));

    TFileDialog* open = TFileUtils::CreateFileDialogEx(&owner, QStringLiteral("Excel 2024"), true);
    EXPECT_FALSE(open->IsSaveDialog());
    EXPECT_EQ(open->Filter(), QStringLiteral("Excel files (*.xlsx *.xls)|*.xlsx;*.xls"));
    EXPECT_EQ(TFileDialog::QtNameFilters(open->Filter()), QStringList({"Excel files (*.xlsx *.xls)"}));

    TStringList params;
    params.AddStrings(QStringList{"DlgTitle=T", "FileExt=bin"});
    TFileDialogParams p;
    EXPECT_FALSE(TFileUtils::FillFileDialogParams(p, &params));
    params.Add(QStringLiteral("FileHint=Binary files"));
    TFileDialog* fromList = TFileUtils::CreateFileDialogEx(&owner, &params, false);
    ASSERT_NE(fromList, nullptr);
    EXPECT_EQ(fromList->Filter(), QStringLiteral("Binary files (*.bin)|*.bin"));
}

TEST(TFileUtils, GetFileNameByDialogStartsFromAnExistingName)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("a.bin"));
    Touch(existing);
    QObject owner;
    TFileDialog* dlg = TFileUtils::CreateFileDialog(&owner, QString(), QStringLiteral("Binary files"),
                                                    QStringLiteral("bin"), true);
    QString seen;
    bool accept = true;
    auto old = TFileDialog::SetRunner([&](TFileDialog& d) {
        seen = d.InitialDir() + u'|' + d.FileName();
        if (accept) d.SetFileName(d.InitialDir() + QStringLiteral("chosen.bin"));
        return accept;
    });
    dlg->SetFileName(dir.filePath(QStringLiteral("missing.bin")));
    EXPECT_EQ(TFileUtils::GetFileNameByDialog(dlg, existing), dir.filePath(QStringLiteral("chosen.bin")));
    EXPECT_EQ(seen, dir.path() + QStringLiteral("/|") + existing);
    accept = false;
    EXPECT_EQ(TFileUtils::GetFileNameByDialog(dlg, existing), QString());
    EXPECT_EQ(TFileUtils::GetFileNameByDialog(nullptr, existing), existing);
    TFileDialog::SetRunner(old);
}

TEST(TFileUtils, FileNameParts)
{
    struct Case
    {
        const char *path, *name, *ext, *joined;
    } cases[] = {
        {"/data", "a", ".txt", "/data/a.txt"},
        {"/data/", "a", "txt", "/data/a.txt"},
        {"/data", "a", "", "/data/a"},
        {"", "a", "txt", "/a.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFileUtils::JoinFileName(QString::fromUtf8(c.path), QString::fromUtf8(c.name),
                                           QString::fromUtf8(c.ext)),
                  QString::fromUtf8(c.joined));
    EXPECT_EQ(TFileUtils::AddPrefixToName(QStringLiteral("/data/a.txt"), QStringLiteral("old_")),
              QStringLiteral("/data/old_a.txt"));
    QString path, name, ext;
    TFileUtils::SplitFileName(QStringLiteral("/data/arc.tar.gz"), &path, &name, &ext);
    EXPECT_EQ(path + u'|' + name + u'|' + ext, QStringLiteral("/data/|arc.tar|.gz"));
    EXPECT_EQ(TFileUtils::OnlyFileName(QStringLiteral("/x/y.dfm")), QStringLiteral("y"));
    EXPECT_EQ(ReplaceEmptyName(QString()), QStringLiteral("$Empty"));
    EXPECT_EQ(ReplaceEmptyName(QStringLiteral("a")), QStringLiteral("a"));
}

TEST(TFileUtils, DirectoryListingByExtensionMasks)
{
    QTemporaryDir dir;
    for (const char* name : {"x.BIN", "y.dat", "z.bin.bak", "sub/w.bin", ".hidden.bin"}) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(QString::fromUtf8(name))).path());
        Touch(dir.filePath(QString::fromUtf8(name)));
    }
    TStringList found;
    EXPECT_EQ(TFileUtils::GetFilesInDirectory(dir.path(), QStringLiteral("*.bin;*.DAT"), &found, 0, false,
                                              false, true),
              2);
    EXPECT_EQ(found.ToStringList(), QStringList({dir.filePath("x.BIN"), dir.filePath("y.dat")}));
    // Folders are visited only when the attributes ask for them; hidden files likewise.
    EXPECT_EQ(TFileUtils::GetFilesInDirectory(dir.path(), QStringLiteral("*.bin"), nullptr,
                                              TFileUtils::faDirectory, true, false, true),
              2);
    EXPECT_EQ(TFileUtils::GetFilesInDirectory(dir.path(), QStringLiteral("*.bin"), &found,
                                              TFileUtils::faDirectory | TFileUtils::faHidden, true, true,
                                              true),
              5);
    EXPECT_EQ(found[0], dir.path() + u'/');
    EXPECT_EQ(
        TFileUtils::GetFilesInDirectory(dir.path(), QStringLiteral("*.*"), nullptr, 0, false, false, true),
        3);
}

TEST(TFileUtils, TextAndByteFiles)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("t.txt"));
    TStringList lines;
    EXPECT_EQ(TFileUtils::SaveTextToFile(text, &lines, false), 0);
    EXPECT_FALSE(QFileInfo::exists(text));
    EXPECT_EQ(TFileUtils::LoadTextFromFile(text, &lines), -2);
    EXPECT_EQ(TFileUtils::SaveTextToFile(text, nullptr, true), -1);
    lines.AddStrings(QStringList{"один", "two"});
    EXPECT_EQ(TFileUtils::SaveTextToFile(text, &lines, false), 2);
    TStringList back;
    EXPECT_EQ(TFileUtils::LoadTextFromFile(text, &back), 2);
    EXPECT_EQ(back.ToStringList(), lines.ToStringList());

    TBytes bytes("stale");
    EXPECT_EQ(TFileUtils::ReadBytesFromFile(dir.filePath(QStringLiteral("none")), bytes), -1);
    EXPECT_TRUE(bytes.isEmpty());
    const QString bin = dir.filePath(QStringLiteral("b.bin"));
    const char data[] = {1, 2, 3};
    EXPECT_EQ(TFileUtils::SaveBytesToFile(bin, data, 4), -1);
    EXPECT_FALSE(QFileInfo::exists(bin));
    EXPECT_EQ(TFileUtils::SaveBytesToFile(bin, data, 0), 0);
    EXPECT_EQ(TFileUtils::WriteBytesToFile(bin, TBytes(data, 3)), 3);
    EXPECT_EQ(TFileUtils::ReadBytesFromFile(bin, bytes), 3);
    EXPECT_EQ(bytes, TBytes(data, 3));

    TDateTime stamp = 0;
    EXPECT_EQ(TFileUtils::GetFileDateSize(dir.filePath(QStringLiteral("*.bin")), &stamp), 3);
    EXPECT_GT(stamp, 40000);
    EXPECT_EQ(GetFileDateSize(dir.filePath(QStringLiteral("*.none"))), -1);
    EXPECT_TRUE(TFileUtils::GetFileSizeAndTimeStr(bin, u'|', QStringLiteral("bytes"))
                    .startsWith(QStringLiteral("3 bytes | ")));
    EXPECT_EQ(TFileUtils::GetFileVersion(bin), -1);
    EXPECT_EQ(TFileUtils::GetDriveType(u'C'), 0);
}

TEST(TFileUtils, StreamsWithAFileNameChosenFirst)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    Touch(first, "first");
    Touch(other, "other");
    QString name = first;
    QByteArray read;
    const bool ok = ProcessStreamWithFileName(
        name,
        [&](QIODevice* s, QString& fileName, bool) {
            if (!s)
                fileName = other;
            else
                read = s->readAll();
            return true;
        },
        true);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read, QByteArray("other"));

    const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
    name = fresh;
    EXPECT_FALSE(ProcessStreamWithFileName(
        name, [](QIODevice*, QString&, bool) { return false; }, false));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_TRUE(ProcessStreamWithFileName(
        name, [](QIODevice* s, QString&, bool) { return !s || s->write("x") == 1; }, false));
    EXPECT_EQ(QFileInfo(fresh).size(), 1);
}

TEST(TStreamUtils, ListsTextsAndBytesThroughStreams)
{
    TStringList list;
    list.AddStrings(QStringList{"α", "b"});
    auto stream = TStreamUtils::CreateStreamFromList(&list);
    EXPECT_EQ(stream->pos(), stream->size());
    stream->seek(0);
    auto back = TStreamUtils::CreateListFromStream(stream.get());
    EXPECT_EQ(back->ToStringList(), list.ToStringList());
    EXPECT_EQ(TStreamUtils::CreateListFromStream(nullptr), nullptr);

    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    TStreamUtils::LoadStreamFromStr(&buf, QStringLiteral("текст"));
    buf.seek(0);
    EXPECT_EQ(TStreamUtils::SaveStreamToStr(&buf), QStringLiteral("текст"));

    EXPECT_EQ(TStreamUtils::SetStreamBytes(&buf, TBytes()), 0);
    EXPECT_EQ(TStreamUtils::GetStreamBytes(&buf), QStringLiteral("текст").toUtf8());
    EXPECT_EQ(TStreamUtils::SetStreamBytes(&buf, TBytes("abc")), 3);
    EXPECT_EQ(TStreamUtils::GetStreamBytes(&buf), TBytes("abc"));
    char out[2];
    EXPECT_EQ(TStreamUtils::SaveStreamToBuffer(&buf, out, 10), 2);
    EXPECT_EQ(TStreamUtils::LoadStreamFromBuffer(&buf, std::span<const char>("xy", 2), 3), -1);
    EXPECT_EQ(TStreamUtils::LoadStreamFromBuffer(&buf, std::span<const char>("xy", 2), 2), 2);
    EXPECT_EQ(buf.data(), QByteArray("xy"));
}
