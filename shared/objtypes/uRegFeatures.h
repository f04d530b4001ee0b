#pragma once

// Extra features a device database attaches to registers without changing the register map: whether
// a register is shown, how its value is rounded, its type name and whether it is an integer or a real.
// A register gets the features of the first pattern of its caption's marker that matches its name.
//
// Feature text (a tab-indented query list; "key=value" puts value one level below key):
//   <cluster name>
//   <tab><position>|<characters>          caption marker: 1-based position, 0 for the last character
//   <tab><tab><register-name pattern>     a regular expression matched anywhere in the name
//   <tab><tab><tab><feature>|<value>      Visible|0, Func|Round, Type|text, Value|Real

#include "uSimpleTypes.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QObject;
class TQueryList;

enum TRegFeature
{
    rftVisible,
    rftFunc,
    rftType,
    rftValue
};

enum TCustomFuncType
{
    cftNone,
    cftTrunc,
    cftRound
};

enum TCustomValueType
{
    cvtNone,
    cvtInteger,
    cvtReal
};

struct TRegFeatureData
{
    TRegFeature Feature = rftVisible;
    QVariant Value;

    // "name|value"; false, record unchanged, for an unknown feature name.
    bool SetValues(const QString& Line);
    bool IsVisible() const;
};

struct TRegFeatureDataArrayRec
{
    std::vector<TRegFeatureData> FeatArray; // at most one entry per kind

    void Clear() { FeatArray.clear(); }
    int IndexOf(TRegFeature Feature) const;
    TRegFeatureData* GetRegFeatureDataPtr(TRegFeature Feature);
    int AppendFeatureData(const TRegFeatureData& Data);
};

struct TMatchParams
{
    QString fPattern;
    QRegularExpression RegEx;

    bool SetValues(const QString& Pattern);
    // Compiles the pattern; false (reported to the expression error handler) when it is not valid.
    bool ApplyPattern();
    bool Matches(const QString& RegName) const;
    bool Equal(const TMatchParams& Other) const { return fPattern == Other.fPattern; }
};

struct TRegFeatureRec
{
    TMatchParams FParams;
    TRegFeatureDataArrayRec FData;
};
using TRegFeatureRecs = std::vector<TRegFeatureRec>;

struct TFindCharInfo
{
    std::uint16_t CharPos = 0; // 1-based; 0: the last character
    QString Chars;

    // "position|characters"; true when the position is a decimal number.
    bool SetValues(const QString& Line);
    // For QChar(0): whether Chars is empty.
    bool Contains(QChar Ch) const;
    bool Equal(const TFindCharInfo& Other) const { return CharPos == Other.CharPos && Chars == Other.Chars; }
    // The caption without its marker character.
    QString Correct(const QString& Caption) const;
    bool AppliesTo(const QString& Caption) const;
};
using TFindCharInfoArray = std::vector<TFindCharInfo>;

// The first marker the caption carries; -1 when none.
int GetCharInfoIndex(const TFindCharInfoArray& Infos, const QString& Caption);
int CharInfoIndex(const TFindCharInfoArray& Infos, const TFindCharInfo& Info);
int AppendCharInfo(TFindCharInfoArray& Infos, const TFindCharInfo& Info);
// The index of the marker the text describes, appended when new; -1 when the text does not parse.
int AppendNewInfo(TFindCharInfoArray& Infos, const QString& Line);
int MatchIndex(const TRegFeatureRecs& Recs, const QString& RegName);
int ParamIndex(const TRegFeatureRecs& Recs, const TMatchParams& Params);
int AppendFeatureRec(TRegFeatureRecs& Recs, const TRegFeatureRec& Rec);

class TRegFeatureCollection
{
public:
    TRegFeatureCollection() = default;
    TRegFeatureCollection(const TRegFeatureCollection&) = delete;
    TRegFeatureCollection& operator=(const TRegFeatureCollection&) = delete;

    // Merges the markers of List (level 1 items) with their patterns and features; for a pattern the
    // collection already holds the earlier import wins. False only without a list.
    bool ImportData(TQueryList* List);
    // The features of the first record of the caption's marker whose pattern matches RegName.
    bool GetRegFeatureRec(const QString& RegName, const QString& Caption, TRegFeatureDataArrayRec& Features,
                          int* PCharIndex = nullptr) const;
    // One feature; a visible rftVisible entry also takes the marker off Caption.
    bool GetRegFeature(const QString& RegName, TRegFeature Feature, QString& Caption,
                       TRegFeatureData& Data) const;

    const TFindCharInfoArray& CharInfos() const { return fCharInfos; }

private:
    TFindCharInfoArray fCharInfos;
    std::map<int, TRegFeatureRecs> fRegDic;
};

// The feature collections of a device's memory clusters.
class TClusterFeatureGroup
{
public:
    TClusterFeatureGroup() = default;
    TClusterFeatureGroup(const TClusterFeatureGroup&) = delete;
    TClusterFeatureGroup& operator=(const TClusterFeatureGroup&) = delete;

    TRegFeatureCollection* CreateFeatureCollection();
    TRegFeatureCollection* GetFeatureCollection(QObject* Cluster, bool DoCreate);
    // Every cluster item of List (only ClusterName, case-sensitive, when given) is imported into the
    // collection of the object NameFunc gives for it.
    void ParseQueryList(TQueryList* List, const TObjectByNameFunc& NameFunc, const QString& ClusterName = {});
    void ImportFromStr(const QString& Text, const TObjectByNameFunc& NameFunc,
                       const QString& ClusterName = {});

    QHash<QObject*, TRegFeatureCollection*> ColnDic; // not owning
    std::vector<std::unique_ptr<TRegFeatureCollection>> ColnList;
};
