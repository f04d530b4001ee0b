// A settings grid's captions from start to end: numbered captions compressed into one mask, the mask
// expanded back, every caption translated through the language database, and the registers the
// device database marks invisible left out.

#include "TFDConnection.h"
#include "TFDTable.h"
#include "TRegExUtils.h"
#include "TStrings.h"
#include "uExpandStrings.h"
#include "uRegFeatures.h"
#include "uTranslator.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(GridCaptionsEndToEnd, CompressExpandTranslateAndHide)
{
    TStringList captions;
    for (const char* c : {"Ступень1", "Ступень2", "Ступень3", "Всего"})
        captions.Add(QString::fromUtf8(c));
    // Captions that differ only in a number running from 1 to 3 collapse into one mask. The one
    // without a number stays as it is, so four entries become two.
    TRegExUtils::CompressListWithIntPatternSmart(&captions);
    ASSERT_EQ(captions.Count(), 2);
    EXPECT_EQ(captions[0], QStringLiteral("Ступень{3}"));
    EXPECT_EQ(captions[1], QStringLiteral("Всего"));

    TStringList columns;
    // The mask gives the three numbered captions back; adding the total after them restores the
    // original order.
    ExpandParentsToList(captions[0], &columns);
    columns.Add(captions[1]);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TESTLANG_DB), path));
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=") + path);
    con.Open();
    TFDTable words, unics;
    words.SetConnection(&con);
    words.SetTableName(QStringLiteral("tblWords"));
    unics.SetConnection(&con);
    unics.SetTableName(QStringLiteral("tblUnics"));
    // The translator gets only a raw pointer to this list, so the variable keeps ownership and has
    // to outlive the calls on tr.
    const auto langs = TTranslator::CreateStdLangList();
    TTranslator tr;
    tr.Init(&words, &unics, langs.get());
    QStringList english;
    for (int i = 0; i < columns.Count(); ++i) {
        QString w = columns[i];
        // The text is replaced in place. The database word is found apart from its number, which
        // is put back, so Ступень2 becomes Stage2.
        EXPECT_TRUE(tr.FindTranslationWithSplit(w, tr.GetLangIndex(QStringLiteral("En")), false))
            << w.toStdString();
        english << w;
    }
    EXPECT_EQ(english, QStringList({"Stage1", "Stage2", "Stage3", "Total"}));

    // Registers whose caption carries the marker "*" and whose name starts with T are hidden.
    QObject cluster;
    TClusterFeatureGroup features;
    // The callback turns the group name in the text into the object that the rules belong to; an
    // unknown name gets null.
    features.ImportFromStr(QStringLiteral("Settings\n\t0|*\n\t\t^T=Visible|0\n"), [&](const QString& name) {
        return name == QLatin1String("Settings") ? &cluster : nullptr;
    });
    const TRegFeatureCollection* coll = features.GetFeatureCollection(&cluster, false);
    ASSERT_NE(coll, nullptr);
    const QList<QPair<QString, QString>> registers = {
        {"T1", "Ступень1*"}, {"T2", "Ступень2"}, {"T3", "Ступень3*"}, {"U1", "Всего*"}};
    QStringList shown;
    for (const auto& [name, caption] : registers) {
        QString c = caption;
        TRegFeatureData data;
        // A register is shown if no rule matches it or the rule says visible. T1 and T3 have both
        // the marker and the T and drop out; T2 lacks the marker, and U1 has it but fails the name
        // pattern.
        if (!coll->GetRegFeature(name, rftVisible, c, data) || data.IsVisible()) shown << name;
    }
    EXPECT_EQ(shown, QStringList({"T2", "U1"}));
}
