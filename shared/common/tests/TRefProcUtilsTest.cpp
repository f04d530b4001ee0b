#include "TRefProcUtils.h"
#include "Exception.h"
#include "QueryList.h"
#include "TMemIniFile.h"
#include "TStrings.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records its own destruction, so a test sees when and in which order a list frees what it owns.
class TTracer : public TObject
{
public:
    TTracer(QStringList& log, QString name) : fLog(log), fName(std::move(name)) {}
    ~TTracer() override { fLog << fName; }

private:
    QStringList& fLog;
    QString fName;
};

void Own(TStringList* list, QStringList& log, const QString& name)
{
    list->SetOwnsObjects(true);
    list->AddObject(name, new TTracer(log, name));
}

} // namespace

TEST(TRefProcUtils, TemporaryListsAreFreedAlsoWhenTheProcedureRaises)
{
    QStringList freed;
    EXPECT_THROW(TRefProcUtils::ProcessListWithProc([&](TStringList* list) {
                     Own(list, freed, "list");
                     throw Exception("stop");
                 }),
                 Exception);
    EXPECT_EQ(freed, QStringList({"list"}));

    freed.clear();
    TRefProcUtils::ProcessObjProcWithList3([&](TStringList* a, TStringList* b, TStringList* c) {
        Own(a, freed, "first");
        Own(b, freed, "second");
        Own(c, freed, "third");
    });
    EXPECT_EQ(freed, QStringList({"third", "second", "first"}));

    TRefProcUtils::ProcessSortedListWithProc([](TStringList* list) { EXPECT_TRUE(list->Sorted()); });
    TRefProcUtils::ProcessProcWithStream([](QBuffer* stream) {
        EXPECT_TRUE(stream->isWritable());
        EXPECT_EQ(stream->size(), 0);
    });

    TStringList outer;
    int updates = -1;
    TRefProcUtils::TryProcessListWithProc(&outer, [&](TStrings* list) { updates = list->UpdateCount(); });
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(outer.UpdateCount(), 0);

    bool called = false;
    TRefProcUtils::ProcessProcWithQueryList([&](TQueryGroupList* list) { called = list != nullptr; });
    EXPECT_TRUE(called);
}

TEST(TRefProcUtils, IniSectionsInOrder)
{
    QStringList calls;
    const auto record = [&](const QString& name, int index, TObject* obj) {
        auto* lines = dynamic_cast<TStrings*>(obj);
        calls << QStringLiteral("%1:%2:%3")
                     .arg(name)
                     .arg(index)
                     .arg(lines ? lines->ToStringList().join(u',') : "-");
    };
    TStringList text;
    text.SetText("just=text\n");
    TRefProcUtils::ProcessIniListSections(text, record);
    EXPECT_EQ(calls, QStringList({":-1:-"}));

    calls.clear();
    text.SetText("[B]\nx=1\n[A]\ny = 2\nz=3\n");
    TRefProcUtils::ProcessIniListSections(text, record);
    EXPECT_EQ(calls, QStringList({"B:0:x=1", "A:1:y=2,z=3"}));
}

TEST(TRefProcUtils, LinesWithFileName)
{
    QTemporaryDir dir;
    QString name = dir.filePath("never.txt");
    int calls = 0;
    EXPECT_FALSE(TRefProcUtils::ProcessLinesWithFileName(
        name,
        [&](TStrings*, QString&, bool) {
            ++calls;
            return false;
        },
        false));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(QFile::exists(name));

    // Saving: the file a dialog picked is created or emptied before the second call writes it.
    name = dir.filePath("old.txt");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous contents\n");
    }
    QString chosen = dir.filePath("first.txt");
    QFile::copy(name, chosen);
    qint64 sizeAtSecondCall = -1;
    EXPECT_TRUE(TRefProcUtils::ProcessLinesWithFileName(
        name,
        [&](TStrings* lines, QString& fileName, bool) {
            if (!lines) {
                fileName = chosen;
                return true;
            }
            sizeAtSecondCall = QFileInfo(fileName).size();
            return true;
        },
        false));
    EXPECT_EQ(name, chosen);
    EXPECT_EQ(sizeAtSecondCall, 0);

    // Opening: the second call gets the file's lines.
    QStringList got;
    TRefProcUtils::ProcessLinesWithFileName(
        name,
        [&](TStrings* lines, QString&, bool doOpen) {
            EXPECT_TRUE(doOpen);
            if (lines) got = lines->ToStringList();
            return true;
        },
        true);
    EXPECT_TRUE(got.isEmpty());
}
