#pragma once

// Shared set-up of the signal grid and frame tests: configuration lists from tab-indented text, the
// host's three value rows and an English language function.

#include "QueryList.h"
#include "uBaseTypes.h"
#include "uEtherTypes.h"
#include "uEtherVars.h"

#include <QString>
#include <memory>

namespace EtherGridSupport {

inline std::unique_ptr<TQueryList> ConfigFromText(const QString& Text)
{
    auto list = std::make_unique<TQueryList>(nullptr, true, false, nullptr);
    list->ImportFromStrWithTabs(Text, true);
    return list;
}

// "Ua" 0-150, "Ia" 0-10, "F" 45-55, all "%7.4f", as the settings dialog answers.
inline TEtherFloatParamsFunc HostValueRows()
{
    return [](int AIndex, TEtherFloatParamsAnswer& Answer) {
        struct Row
        {
            const char* Caption;
            double Min, Max;
        };
        static const Row rows[] = {{"Ua", 0, 150}, {"Ia", 0, 10}, {"F", 45, 55}};
        if (AIndex == -2) {
            for (const Row& r : rows)
                Answer.Captions << QString::fromLatin1(r.Caption);
            return true;
        }
        if (AIndex < 0 || AIndex >= 3)
            return false;
        Answer.Params.MinVal = rows[AIndex].Min;
        Answer.Params.MaxVal = rows[AIndex].Max;
        Answer.Params.FmtStr = QStringLiteral("%7.4f");
        Answer.Params.CapStr = QString::fromLatin1(rows[AIndex].Caption);
        return true;
    };
}

inline TStrStrFunc EnglishTexts()
{
    return [](const QString& Key) -> QString {
        static const QHash<QString, QString> texts{
            {"EtherGrid\\Kind", "Group"},   {"EtherGrid\\Signal", "Signal"}, {"EtherGrid\\Number", "Number"},
            {"EtherGrid\\Class", "Class"},  {"EtherGrid\\Text", "Description"}, {"EtherGrid\\Value", "Value"}};
        return texts.value(Key);
    };
}

// The value group's hints filled with the host's captions, as the settings dialog does before a layout.
inline void PrepareValueHints(TQueryList& Config)
{
    if (TStrings* hints = Config.FindItemsByPath(QStringLiteral("Ranges|AV|Hints"), QLatin1Char('|'), true))
        if (hints->Count() == 0)
            for (const char* caption : {"Ua", "Ia", "F"})
                hints->Add(QString::fromLatin1(caption));
}

// Restores the shared column numbers after a test lays out a grid.
struct EtherVarsGuard
{
    EtherVarsGuard() { InitEtherVars(); }
    ~EtherVarsGuard() { InitEtherVars(); }
};

} // namespace EtherGridSupport
