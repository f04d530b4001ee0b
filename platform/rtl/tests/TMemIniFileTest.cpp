#include "TMemIniFile.h"
#include "TStrings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const cText = "; settings of the port\n"
                          "orphan=skipped\n"
                          "[Port]\n"
                          "  Name = COM3 \n"
                          "Parity='N'\n"
                          "[Timing]\n"
                          "Timeout=200\n"
                          "just a line\n"
                          "[port]\n"
                          "Baud=9600\n";

} // namespace

TEST(TMemIniFile, SectionsInFileOrderNamesWithoutCaseValuesUnquoted)
{
    TMemIniFile ini;
    ini.SetText(QString::fromLatin1(cText));
    TStringList sections;
    ini.ReadSections(sections);
    // A repeated section header continues the section it names.
    EXPECT_EQ(sections.ToStringList(), QStringList({"Port", "Timing"}));

    EXPECT_EQ(ini.ReadString("PORT", "name", "-"), "COM3");
    EXPECT_EQ(ini.ReadString("Port", "Parity", "-"), "'N'");
    EXPECT_EQ(ini.ReadInteger("Port", "Baud", 0), 9600);
    EXPECT_EQ(ini.ReadInteger("timing", "TIMEOUT", 0), 200);
    EXPECT_EQ(ini.ReadString("Port", "orphan", "-"), "-");
    EXPECT_FALSE(ini.SectionExists("Other"));

    TStringList values;
    values.Add("stale");
    ini.ReadSectionValues("Timing", values);
    EXPECT_EQ(values.ToStringList(), QStringList({"Timeout=200", "just a line"}));
    ini.ReadSection("Timing", values);
    EXPECT_EQ(values.ToStringList(), QStringList({"Timeout"}));
}

TEST(TMemIniFile, WritesChangeMemoryAndUpdateFileSavesThem)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.ini");
    {
        TMemIniFile ini(file);
        ini.WriteString("Main", "Key", "v1");
        ini.WriteInteger("main", "KEY", 7); // same key, other case
        ini.WriteBool("Main", "On", true);
        ini.WriteString("Gone", "x", "1");
        ini.EraseSection("GONE");
        ini.DeleteKey("Main", "missing");
        EXPECT_FALSE(QFile::exists(file));
        ini.UpdateFile();
    }
    TMemIniFile again(file);
    EXPECT_EQ(again.ReadInteger("Main", "Key", 0), 7);
    EXPECT_TRUE(again.ReadBool("Main", "On", false));
    EXPECT_FALSE(again.SectionExists("Gone"));
    again.DeleteKey("Main", "key");
    EXPECT_FALSE(again.ValueExists("Main", "Key"));
}
