#pragma once

// The device window that page tests build pages for. It becomes the design owner, answers its device
// ID, installs the request hook and the component-by-hash function, and answers the page requests
// from the page demo databases (VORNA_PAGEDEMO_DIR) with bound parameters:
//   303 the page text (FormData.DFM by FormKey), 321 the page's extended properties
//   (FmExtData.ExtProps), 402 the page equations (FmEqnData.EqnData).
// Every request code is recorded in order. A test (or a later page kind) answers more codes, or
// answers one differently, by putting a handler into Answers. It also offers a language function
// answering from Texts and a show procedure recording what it was asked to show.
//
// Only one host at a time: it owns the process-wide page hooks while it lives.

#include "Classes.h"
#include "Exception.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uBaseTypes.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegCtlTypes.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TPageDemoHost : public TComponent, public IDevIDAware, public IShowProcExposable
{
    Q_OBJECT
    Q_INTERFACES(IDevIDAware IShowProcExposable)
public:
    // The device of the demo pages (FormData.DevID).
    static constexpr int DemoDevID = 0x00090007;
    // The settings buffer the demo pages are written for.
    static constexpr int SettingsSize = 64;

    using TAnswer = std::function<void(TObject* Instance)>;

    explicit TPageDemoHost(QObject* AOwner = nullptr) : TComponent(AOwner), Settings(SettingsSize, 0)
    {
        Settings[10] = 0x08;
        OpenReadOnly(PageData, QStringLiteral(VORNA_PAGEDEMO_DIR "/F_PageDemo.db"));
        OpenReadOnly(IntfData, QStringLiteral(VORNA_PAGEDEMO_DIR "/IntfData.db"));
        if (SetFrameHeadersWithFDCon(&IntfData, QStringLiteral("tblCommon")) != 3)
            throw Exception(QStringLiteral("The page demo has no frame headers"));

        Answers[303] = [this](TObject* i) {
            AnswerLines(i, QStringLiteral("SELECT DFM FROM FormData "
                                          "WHERE DevID = ?1 AND FormKey = ?2"));
        };
        Answers[321] = [this](TObject* i) {
            AnswerLines(
                i, QStringLiteral("SELECT E.ExtProps FROM FmExtData E JOIN FormData F ON F.DevID = E.DevID "
                                  "AND F.TreeID = E.TreeID AND F.ID = E.ID "
                                  "WHERE F.DevID = ?1 AND F.FormKey = ?2"));
        };
        Answers[402] = [this](TObject* i) {
            if (auto* rec = RequestRecOf<TEqnInfoRec>(i); rec && rec->DoRead)
                rec->Res = Value(PageData, QStringLiteral("SELECT EqnData FROM FmEqnData WHERE FormKey = ?1"),
                                 {rec->FormKey})
                               .toString();
        };

        Answers[404] = [this](TObject* i) {
            auto* rec = RequestRecOf<TImageDataRec>(i);
            if (!rec || !rec->DoRead || !rec->Stm) return;
            const QVariant data = ImageValue(rec->ImageKey, "ImageData");
            if (data.isNull()) return;
            rec->Stm->write(data.toByteArray());
            rec->ImageName = ImageValue(rec->ImageKey, "ImageName").toString();
            rec->Res = 1;
        };
        Answers[405] = [this](TObject* i) {
            auto* rec = RequestRecOf<TChartDataRec>(i);
            if (!rec || !rec->DoRead || !rec->List) return;
            const QString text = ImageValue(rec->ImageKey, "ChartData").toString();
            if (text.isEmpty()) return;
            for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
                rec->List->Add(line);
            rec->ImageSize = QSize(ImageValue(rec->ImageKey, "ChartWidth").toInt(),
                                   ImageValue(rec->ImageKey, "ChartHeight").toInt());
            rec->Res = 1;
        };

        SetDesignOwner(this);
        SetDefEditIntfEvent([this](TObject* Instance, int Code) { Request(Instance, Code); });
        SetDefCompByHashFunc([this](int Hash) {
            QObject* comp = nullptr;
            return Holder.TryGetValue(Hash, comp) ? comp : nullptr;
        });
    }

    ~TPageDemoHost() override
    {
        SetDefEditIntfEvent({});
        SetDefCompByHashFunc({});
        RemoveDesignOwner(this);
        SetDesignOwner(nullptr);
    }

    // IDevIDAware
    int GetDevID() override { return DemoDevID; }

    // IShowProcExposable: records the key and tokens, then runs OnShow when a test set one.
    TShowDesignFormProc GetShowProc() override
    {
        return [this](const QString& Key, const QString& Tokens) {
            Shown << qMakePair(Key, Tokens);
            if (OnShow) OnShow(Key, Tokens);
        };
    }

    // The language function: the text stored for a key, empty for others.
    TStrStrFunc Lang()
    {
        return [this](const QString& Key) { return Texts.value(Key); };
    }

    // The settings buffer as the window hands it to a page.
    TDataSizeRec SettingsRec()
    {
        TDataSizeRec rec;
        rec.FName = QStringLiteral("MapSetingsB_UST");
        rec.FData = Settings.data();
        rec.FSize = int(Settings.size());
        return rec;
    }

    // The request hook: records the code and runs its answer; codes without one stay unanswered.
    void Request(TObject* Instance, int Code)
    {
        Codes << Code;
        const auto it = Answers.find(Code);
        if (it != Answers.end() && it->second) it->second(Instance);
    }

    // The first column of the first row, a null QVariant without a row.
    static QVariant Value(TFDConnection& Con, const QString& Sql, const QVariantList& Params)
    {
        TSQLiteStatement st(Con.Database(), Sql);
        for (int i = 0; i < Params.size(); ++i)
            st.Bind(i + 1, Params[i]);
        return st.Step() ? st.Column(0) : QVariant();
    }

    // A column of the picture row of Key: the device's FmImages for a key ending in "L", else tblImages.
    QVariant ImageValue(const QString& Key, const char* Column)
    {
        const bool own = Key.endsWith(u'L');
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ImageKey = ?1")
                                .arg(QLatin1String(Column), own ? QStringLiteral("FmImages") : QStringLiteral("tblImages"));
        return Value(own ? PageData : IntfData, sql, {own ? Key.chopped(1) : Key});
    }

    // Fills the list of a TStringObjRec request with the lines of a text selected by device and the
    // value of the request's "FormKey=..." locator.
    void AnswerLines(TObject* Instance, const QString& Sql)
    {
        auto* rec = RequestRecOf<TStringObjRec>(Instance);
        auto* list = rec ? dynamic_cast<TStrings*>(rec->Obj) : nullptr;
        if (!list) return;
        const qsizetype eq = rec->Str.indexOf(u'=');
        if (eq < 0 || rec->Str.left(eq).trimmed() != QLatin1String("FormKey")) return;
        const QString text = Value(PageData, Sql, {DemoDevID, rec->Str.mid(eq + 1).trimmed()}).toString();
        if (text.isEmpty()) return;
        QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        if (lines.last().isEmpty()) lines.removeLast();
        for (const QString& line : lines)
            list->Add(line);
    }

    TFDConnection PageData; // F_PageDemo.db
    TFDConnection IntfData; // IntfData.db
    std::map<int, TAnswer> Answers;
    QList<int> Codes;
    QHash<QString, QString> Texts;
    QList<QPair<QString, QString>> Shown;
    TShowDesignFormProc OnShow;
    // The holder pages are given; the component-by-hash function answers from it.
    TCompListHolder Holder{nullptr, nullptr};
    // 64 bytes, byte 10 = 08 (the demo check box's bit set).
    std::vector<std::uint8_t> Settings;

private:
    static void OpenReadOnly(TFDConnection& Con, const QString& Path)
    {
        Con.SetDriverName(QStringLiteral("SQLite"));
        Con.Params().SetValue(QStringLiteral("Database"), Path);
        Con.Params().SetValue(QStringLiteral("OpenMode"), QStringLiteral("ReadOnly"));
        Con.Open();
    }
};
