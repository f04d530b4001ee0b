#pragma once

// An assignment object for tests: functions on the inputs and outputs given, every answer coming later from
// the event loop. The answers to what was asked together come in the order asked, except the indexes of
// AnswerFirst, which come first in their order; answers for input Stray are sent besides the asked ones.
#include "TStrings.h"
#include "uKVDevInfo.h"

#include <QList>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <memory>

class TTestAppointment : public IAppointment
{
public:
    QSet<int> DI, KL;
    QList<int> AnswerFirst;
    int Stray = 0;
    int Asked = 0;

    ~TTestAppointment() { *fAlive = false; }

    void GetGlobalDIAppoint(const TAppointProc& Proc) override { QTimer::singleShot(1, Proc); }
    void GetDIAppoint(std::uint8_t Index, const TAppointIndexProc& Proc) override
    {
        ++Asked;
        Answer(DI.contains(Index), Index, Proc);
        if (Stray && Index == 1) Answer(true, std::uint8_t(Stray), Proc);
    }
    void GetGlobalKLAppoint(const TAppointProc& Proc) override { QTimer::singleShot(1, Proc); }
    void GetKLAppointPhis(std::uint8_t Index, const TAppointIndexProc& Proc) override
    {
        ++Asked;
        Answer(KL.contains(Index), Index, Proc);
    }
    void GetKLAppointLogic(std::uint8_t, const TAppointIndexProc&) override {}
    void GetVDAppoint(std::uint8_t, const TAppointIndexProc&) override {}
    void GetVDAppointPhis(std::uint8_t, const TAppointIndexProc&) override {}

private:
    struct TAnswer
    {
        bool Assigned;
        std::uint8_t Index;
        TAppointIndexProc Proc;
    };

    void Answer(bool Assigned, std::uint8_t Index, const TAppointIndexProc& Proc)
    {
        fPending.append({Assigned, Index, Proc});
        if (fFlushPlanned) return;
        fFlushPlanned = true;
        QTimer::singleShot(1, [this, alive = fAlive] {
            if (*alive) Flush();
        });
    }
    int Rank(std::uint8_t Index) const
    {
        const qsizetype at = AnswerFirst.indexOf(Index);
        return int(at >= 0 ? at : AnswerFirst.size());
    }
    void Flush()
    {
        fFlushPlanned = false;
        QList<TAnswer> answers = std::move(fPending);
        fPending.clear();
        std::stable_sort(answers.begin(), answers.end(),
                         [this](const TAnswer& A, const TAnswer& B) { return Rank(A.Index) < Rank(B.Index); });
        // An answer may ask the next round; that round is answered by a later flush.
        for (const TAnswer& a : answers) {
            TStringList functions;
            if (a.Assigned) functions.Add(QStringLiteral("MTZ1"));
            a.Proc(a.Index, &functions);
        }
    }

    QList<TAnswer> fPending;
    bool fFlushPlanned = false;
    std::shared_ptr<bool> fAlive = std::make_shared<bool>(true);
};
