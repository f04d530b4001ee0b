#include "uComComands.h"

#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"

#include <QPointer>
#include <memory>

namespace {

// What a command changes while its wait window is up, kept from before the first of overlapping
// commands and given back when the last of their windows has gone.
struct TWaitSession
{
    int Windows = 0;
    QPointer<TModbusConnection> Line;
    quint8 Retries = 0;
    QPointer<TMBClient> Client;
    TClientExceptEvent NoneAnswer;
};

TWaitSession& Session()
{
    static TWaitSession session;
    return session;
}

void Begin(TMBClient* Client)
{
    TWaitSession& s = Session();
    if (s.Windows++ > 0) return;
    s.Client = Client;
    s.NoneAnswer = Client->OnNoneAnswer;
    s.Line = Client->Connection() ? Client->Connection()->RTU() : nullptr;
    s.Retries = s.Line ? s.Line->MaxRetries() : 0;
}

void End()
{
    TWaitSession& s = Session();
    if (s.Windows <= 0 || --s.Windows > 0) return;
    if (s.Line) s.Line->SetMaxRetries(s.Retries);
    if (s.Client) s.Client->OnNoneAnswer = s.NoneAnswer;
    s = TWaitSession();
}

// The marker and a command code (a brace list would make a QByteArray of Marker bytes of the code).
TBytes BoardCommand(std::uint8_t Code)
{
    TBytes data;
    data.append(char(TComComands::cBoardMarker));
    data.append(char(Code));
    return data;
}

} // namespace

void TComComands::Reload(TMBClient* Client, QObject* Owner, const TProc& After)
{
    SendComComand(Client, Owner, cFuncBoard, BoardCommand(0x11), 14, After);
}

void TComComands::ComDefaultSettings(TMBClient* Client, QObject* Owner, const TProc& After)
{
    SendComComand(Client, Owner, cFuncBoard, BoardCommand(0x12), 20, After);
}

void TComComands::EraseGooseTable(TMBClient* Client, QObject* Owner, const TProc& After)
{
    SendComComand(Client, Owner, cFuncBoard, BoardCommand(0x02), 4, After);
}

void TComComands::EraseGooseLog(TMBClient* Client, QObject* Owner, const TProc& After)
{
    SendComComand(Client, Owner, cFuncBoard, BoardCommand(0x0D), 4, After);
}

void TComComands::SendComComand(TMBClient* Client, QObject* Owner, std::uint8_t Adres, const TBytes& Comand,
                                std::uint8_t WaitTime, const TProc& After)
{
    if (!Client || Client->Adres() == 0) return;
    Begin(Client);
    try {
        if (TModbusConnection* line = Client->Connection() ? Client->Connection()->RTU() : nullptr)
            line->SetMaxRetries(1);
        Client->OnNoneAnswer = nullptr;
        // An emulated relay is sent nothing; the wait is shown all the same.
        Client->InitCustomTransaction(Adres, Comand, Owner);
        // The line comes back when the window closes by itself, or when it goes with its owner.
        auto ended = std::make_shared<bool>(false);
        const auto end = [ended] {
            if (*ended) return;
            *ended = true;
            End();
        };
        TfrmIECWaitForm* form = TfrmIECWaitForm::ShowWaitForm(Owner, WaitTime, [end, After] {
            end();
            if (After) After();
        });
        QObject::connect(form, &QObject::destroyed, end);
    } catch (...) {
        End();
        throw;
    }
}
