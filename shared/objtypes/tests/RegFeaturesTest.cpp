#include "uRegExpUtils.h"
#include "uRegFeatures.h"

#include <QObject>
#include <gtest/gtest.h>

namespace RegFeaturesTest_impl {

// One cluster object per name the text may use.
struct Clusters
{
    QObject main, other;
    TObjectByNameFunc Func()
    {
        return [this](const QString& n) -> QObject* {
            if (n == QLatin1String("Main")) return &main;
            if (n == QLatin1String("Other")) return &other;
            return nullptr;
        };
    }
};

QString Text(const char* visible)
{
    return QStringLiteral("Main\n\t0|*\n\t\t^T=Visible|%1\n")
        .arg(QLatin1String(visible)); // "=" opens the next level
}

} // namespace RegFeaturesTest_impl

TEST(RegFeatures, VisibilityByMarkerAndPattern)
{
    using namespace RegFeaturesTest_impl;
    Clusters c;
    TClusterFeatureGroup group;
    group.ImportFromStr(Text("0"), c.Func());
    const TRegFeatureCollection* coll = group.GetFeatureCollection(&c.main, false);
    ASSERT_NE(coll, nullptr);
    EXPECT_EQ(group.GetFeatureCollection(&c.other, false), nullptr);

    TRegFeatureDataArrayRec features;
    ASSERT_TRUE(coll->GetRegFeatureRec("T12", "Current*", features));
    ASSERT_EQ(features.FeatArray.size(), 1u);
    EXPECT_FALSE(features.FeatArray[0].IsVisible());
    EXPECT_FALSE(coll->GetRegFeatureRec("T12", "Current", features)); // no marker, no features
    EXPECT_FALSE(coll->GetRegFeatureRec("U1", "Current*", features)); // no matching pattern

    TClusterFeatureGroup shown;
    shown.ImportFromStr(Text("1"), c.Func());
    QString caption = QStringLiteral("Current*");
    TRegFeatureData data;
    EXPECT_TRUE(shown.GetFeatureCollection(&c.main, false)->GetRegFeature("T12", rftVisible, caption, data));
    EXPECT_TRUE(data.IsVisible());
    EXPECT_EQ(caption, QStringLiteral("Current"));
    caption = QStringLiteral("Current*");
    EXPECT_FALSE(shown.GetFeatureCollection(&c.main, false)->GetRegFeature("T12", rftFunc, caption, data));
    EXPECT_EQ(caption, QStringLiteral("Current*"));
}

TEST(RegFeatures, MarkerPositionsAndFeatureLines)
{
    TFindCharInfo second;
    ASSERT_TRUE(second.SetValues(" 2 | # "));
    EXPECT_FALSE(TFindCharInfo().SetValues("x|#"));
    const TFindCharInfoArray infos{second};
    EXPECT_EQ(GetCharInfoIndex(infos, "U#1"), 0);
    EXPECT_EQ(second.Correct("U#1"), QStringLiteral("U1"));
    EXPECT_EQ(GetCharInfoIndex(infos, "#"), -1); // one character: no second one to carry it
    TFindCharInfo none;
    none.SetValues("0|");
    EXPECT_EQ(GetCharInfoIndex({none}, ""), 0); // an empty marker set matches an empty caption only
    EXPECT_EQ(GetCharInfoIndex({none}, "A"), -1);

    TClusterFeatureGroup group;
    QObject cl;
    group.ImportFromStr(
        "C\n\t0|*\n\t\t^A\n\t\t\tFunc|Trunc\n\t\t\tFunc|Round\n\t\t\tValue|Complex\n\t\t\tColour|Red\n"
        "\t\t\ttype|Amps\n",
        [&](const QString&) { return &cl; });
    TRegFeatureDataArrayRec f;
    ASSERT_TRUE(group.GetFeatureCollection(&cl, false)->GetRegFeatureRec("A1", "x*", f));
    ASSERT_EQ(f.FeatArray.size(), 3u); // the unknown feature name is skipped
    EXPECT_EQ(f.GetRegFeatureDataPtr(rftFunc)->Value.toInt(), int(cftTrunc)); // the first line of a kind wins
    EXPECT_EQ(f.GetRegFeatureDataPtr(rftValue)->Value.toInt(), int(cvtNone));
    EXPECT_EQ(f.GetRegFeatureDataPtr(rftType)->Value.toString(), QStringLiteral("Amps"));
}

TEST(RegFeatures, ClusterSelectionMergingAndBadPatterns)
{
    using namespace RegFeaturesTest_impl;
    Clusters c;
    TClusterFeatureGroup none;
    none.ParseQueryList(nullptr, c.Func());
    none.ImportFromStr(Text("0"), c.Func(), "Missing");
    EXPECT_TRUE(none.ColnList.empty());

    // Shared database first, device database second: the shared features of ^T stay.
    TClusterFeatureGroup group;
    group.ImportFromStr(Text("0"), c.Func());
    group.ImportFromStr("Main\n\t0|*\n\t\t^T=Visible|1\n\t\t^U=Visible|1\n", c.Func());
    const TRegFeatureCollection* coll = group.GetFeatureCollection(&c.main, false);
    TRegFeatureDataArrayRec f;
    ASSERT_TRUE(coll->GetRegFeatureRec("T1", "a*", f));
    EXPECT_FALSE(f.FeatArray[0].IsVisible());
    ASSERT_TRUE(coll->GetRegFeatureRec("U1", "a*", f));
    EXPECT_TRUE(f.FeatArray[0].IsVisible());
    EXPECT_EQ(group.ColnList.size(), 1u);

    QStringList lines;
    SetRegExErrorHandler([&](const QString& l) { lines << l; });
    TClusterFeatureGroup bad;
    bad.ImportFromStr("Main\n\t0|*\n\t\t^(T=Visible|1\n\t\t^U=Visible|1\n", c.Func());
    SetRegExErrorHandler({});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("^(T"))) << lines[0].toStdString();
    EXPECT_TRUE(bad.GetFeatureCollection(&c.main, false)->GetRegFeatureRec("U2", "a*", f));
    EXPECT_FALSE(bad.GetFeatureCollection(&c.main, false)->GetRegFeatureRec("T2", "a*", f));
}
