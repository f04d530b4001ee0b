#pragma once

// A design host's dictionaries as the design tools reach them: one list per dictionary, entries in
// storing order, a text stored again keeps its first number, "read" i answers the i-th entry and
// "save" writes the entries to the file.

#include "uDFMTreeBuilder.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"

#include <QFile>
#include <QPointer>
#include <QString>
#include <QVector>

#include <algorithm>
#include <array>
#include <utility>

class TDataSet;

struct TTestDicHost
{
    std::array<QVector<std::pair<QString, int>>, 10> Dics;
    QPointer<TDataSet> CaptionDataSet;

    int Find(int dic, const QString& s) const
    {
        for (const auto& e : Dics.at(size_t(dic)))
            if (e.first == s) return e.second;
        return 0;
    }

    void Handle(IntfDesign::TDicRequestRec& r)
    {
        if (r.Option < 0 || r.Option >= int(Dics.size())) return;
        auto& d = Dics[size_t(r.Option)];
        if (r.Str == QLatin1String("@GetDS")) {
            if (r.Option == dicCaps) r.DataSet = CaptionDataSet;
            return;
        }
        if (r.Key == 2147483647) {
            int last = 0;
            for (const auto& e : d)
                last = std::max(last, e.second);
            r.Key = last; // the highest number in use
        } else if (r.Key == 0) {
            r.Key = Find(r.Option, r.Str);
        } else if (r.Key == -1) {
            QFile f(r.Str);
            if (f.open(QIODevice::WriteOnly))
                for (const auto& e : d)
                    f.write((e.first + u'\t' + QString::number(e.second) + u'\n').toUtf8());
        } else if (r.Str.isEmpty()) {
            const int i = r.Key - 1;
            r.Str = i >= 0 && i < d.size() ? d.at(i).first : QString();
            r.Key = i >= 0 && i < d.size() ? d.at(i).second : 0;
        } else {
            const int had = Find(r.Option, r.Str);
            if (had)
                r.Key = had;
            else
                d.append({r.Str, r.Key});
        }
    }

    void Install()
    {
        IntfDesign::SetStrValueHandler([this](IntfDesign::TDicRequestRec& r) { Handle(r); });
    }
};

// A design host's language answers: 346 the system's languages ("Ru=…" entries joined by TAB), 345 the
// current language. Installed for its lifetime, as the design tools' host (design mode).
struct TTestLangHost
{
    QString Languages = QStringLiteral("Ru=Русский\tUa=Українська\tEn=English");
    TStringKeyRec Current{QStringLiteral("En"), 3};

    bool WasDesignMode = GetSetModeValue(-1, false);

    TTestLangHost()
    {
        GetSetModeValue(1, false);
        SetDefEditIntfEvent([this](TObject* Instance, int Code) {
            auto* rec = RequestRecOf<TStringKeyRec>(Instance);
            if (!rec) return;
            if (Code == 346) rec->Str = Languages;
            if (Code == 345) *rec = Current;
        });
    }
    ~TTestLangHost()
    {
        SetDefEditIntfEvent({});
        GetSetModeValue(WasDesignMode ? 1 : 0, false);
    }
    TTestLangHost(const TTestLangHost&) = delete;
    TTestLangHost& operator=(const TTestLangHost&) = delete;
};
