#pragma once

// Conditions that replace the display text of number registers whose name and raw bytes match, read
// from a tab-indented text: a node "Conditions" with one child per condition holding the keys "RegName"
// (comma-separated names), "Value" (comma-separated hex byte texts), "ChildOf" and "Text".

#include "TObject.h"

#include <QString>
#include <memory>
#include <vector>

class TQueryList;
class TStrings;

namespace KV61RT {

class TRegInfo;
class TRegWithData;

struct TCondition
{
    QString fChildOf;
    QString fRegName; // ",a,b,": names between commas, without spaces
    QString fValue;   // ",0001,0002,"
    QString fText;
};

// The comparer's text rules, shared with the cell comparer: spaces dropped, commas around.
QString KV61RTCommaList(const QString& Value);
// The "Conditions" children of a condition text: (ChildOf, RegName, Value, Text), compiled.
std::vector<TCondition> KV61RTCompileConditions(TQueryList& CondList);

class TRegInfoComparer : public TObject
{
public:
    TRegInfoComparer();
    ~TRegInfoComparer() override;

    void LoadConditions(const TStrings& Conditions);
    void LoadConditions(const QString& Conditions);
    void CompileConditions();
    // The text of the first condition the register matches; false when none does.
    bool UseDisplayText(const TRegWithData* Reg, QString& Text) const;
    QString TextOfRegInfo(const TRegInfo*) const { return {}; }
    int Count() const { return int(fConditions.size()); }

private:
    std::unique_ptr<TQueryList> fCondList;
    std::vector<TCondition> fConditions;
};

} // namespace KV61RT
