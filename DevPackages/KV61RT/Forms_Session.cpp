// Edit sessions with the relay: it takes new settings only inside a session it grants. The window keeps
// no session flag of its own; it asks the relay's edit status before each step, through the named
// requests of the model's command list.

#include "KV61RT/MainForm.h"

#include "ComCtrls.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/NamedReply.h"
#include "MBSensitiveReads.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "ModbusClient.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "uDevModBusProxyExt.h"
#include "uModBusDict.h"
#include "uModBusQueue.h"
#include "uRegCtlManager.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace KV61RT {

namespace Forms_Session_impl {

const QString cShowEditStatus = QStringLiteral("ShowEditStatus");
const QString cStartEdit = QStringLiteral("StartEditSettings");
const QString cCompleteEdit = QStringLiteral("CompleteEditSettings");
const QString cCancelEdit = QStringLiteral("CancelEditEditSettings");

// Replies of the requests as the relay sends them, function code included.
constexpr int cStatusReply = 6;
constexpr int cCommandReply = 5;
constexpr int cTimerReply = 7;
constexpr int cIdentReply = 18;

bool NoSessionOpen(int Status)
{
    return Status >= 5 && Status <= 10;
}

} // namespace Forms_Session_impl

QString TKV61RT_MainForm::EditStatusName(int Status)
{
    static const char* const names[] = {"StartEditByCOM", "StartEditByUSB", "CancelEdit",   "CompleteEdit",
                                        "DisabledEdit",   "RestoreComplete", "ApplyComplete", "NoAnyChange",
                                        "CRCError",       "SaveError",       "EmptyError"};
    return Status >= 0 && Status <= 10 ? QString::fromLatin1(names[Status]) : QString();
}

void TKV61RT_MainForm::RunNamed(const QString& Name, const std::function<void(const TNamedReply&)>& OnReply,
                                const TBytes& Extra)
{
    if (!fModBusDict || !fModBusDict->Contains(Name)) {
        // A model without the request cannot take part in a session: said as a reply that never came.
        OnReply(TNamedReply(0, {}));
        return;
    }
    const TBytes stored = fModBusDict->Command(Name).Request;
    const quint8 func = stored.isEmpty() ? 0 : quint8(stored.at(0));
    QPointer<TKV61RT_MainForm> self(this);
    fModBusDict->PrepareAndExecRequestWithProc(
        Name,
        [Extra](TModBusCommandRec& Rec) {
            if (!Extra.isEmpty()) Rec.Request.append(Extra);
        },
        [self, func, OnReply](const TBytes& Data, int) {
            if (self) OnReply(TNamedReply(func, Data));
        },
        false);
}

void TKV61RT_MainForm::EnterSessionSensitiveWrite()
{
    // The session start carries the device password: the monitor masks its data bytes.
    if (fSessionWriteEntered || !fModBusDict || !fModBusDict->Contains(Forms_Session_impl::cStartEdit)) return;
    const TBytes request = fModBusDict->Command(Forms_Session_impl::cStartEdit).Request;
    if (request.size() < 4 || !fMap || !fMap->ModBus() || !fMap->ModBus()->MBClient()) return;
    fSessionWrite = {quint8(fMap->ModBus()->MBClient()->ServerAddress()), quint8(request[0]),
                     (quint32(quint8(request[1])) << 16) | (quint32(quint8(request[2])) << 8) | quint8(request[3]),
                     2};
    AddSensitiveRead(fSessionWrite);
    fSessionWriteEntered = true;
    // The queue's request log shows the session start without its data bytes.
    const TMBSensitiveRead entry = fSessionWrite;
    if (TDevModBusProxyExt* proxy = fMap->DevExt())
        proxy->ModBusQueue()->LogRequestText = [entry](quint8 Func, const TBytes& Request) {
            if (Func != entry.Func || Request.size() < 4) return QString();
            const quint32 address = (quint32(quint8(Request[0])) << 16) | (quint32(quint8(Request[1])) << 8) |
                                    quint8(Request[2]);
            if (address != entry.Address) return QString();
            QStringList parts;
            for (qsizetype i = 0; i < Request.size(); ++i)
                parts << (i < 4 ? QStringLiteral("%1").arg(quint8(Request[i]), 2, 16, QChar(u'0')).toUpper()
                                : QStringLiteral("**"));
            return parts.join(u' ');
        };
}

void TKV61RT_MainForm::RemoveSessionSensitiveWrite()
{
    if (!fSessionWriteEntered) return;
    RemoveSensitiveRead(fSessionWrite);
    fSessionWriteEntered = false;
}

// --- the safe start ---

void TKV61RT_MainForm::StartEditSettingsSafe(const std::function<void()>& FollowUp)
{
    using namespace Forms_Session_impl;
    SetEditStatus(10);
    RunNamed(cShowEditStatus, [this, FollowUp](const TNamedReply& R) {
        const int status = R.Length() == cStatusReply ? R.Byte(5) : 11;
        if (status <= 10) SetEditStatus(status);
        if (status == 0 || status == 1) {
            ShowInfoDialog(QStringLiteral("Start Edit Settings Safe"), QStringLiteral("Edit period increased again"));
            fCloseAfterWrite = false;
            ResumeAutoUpdate();
            return;
        }
        if (status == 4) {
            ShowStartEditDisabledWarning();
            return;
        }
        if (!NoSessionOpen(status)) {
            ShowStartEditWarning();
            return;
        }
        const int psw = qMax(0, fDevPassword);
        TBytes password(2, '\0');
        password[0] = char((psw >> 8) & 0xFF);
        password[1] = char(psw & 0xFF);
        RunNamed(
            cStartEdit,
            [this, FollowUp](const TNamedReply& Started) {
                if (Started.Length() != cCommandReply) {
                    fCloseAfterWrite = false;
                    ResumeAutoUpdate();
                    return;
                }
                RunNamed(cShowEditStatus, [this, FollowUp](const TNamedReply& Now) {
                    if (Now.Length() != cStatusReply) {
                        fCloseAfterWrite = false;
                        ResumeAutoUpdate();
                        return;
                    }
                    const int st = Now.Byte(5);
                    SetEditStatus(st);
                    if (st > 1) {
                        ShowStartEditWarning();
                        return;
                    }
                    if (FollowUp)
                        FollowUp();
                    else
                        ShowInfoDialog(QStringLiteral("Start Edit Settings Safe"),
                                       QStringLiteral("Settings can be modified in safe mode"));
                });
            },
            password);
    });
}

void TKV61RT_MainForm::ShowStartEditWarning()
{
    fCloseAfterWrite = false;
    ShowCustomMessageDlg(QStringLiteral("MainProg\\StartEditWarning"), {}, dlgWarning);
    ResumeAutoUpdate();
}

void TKV61RT_MainForm::ShowStartEditDisabledWarning()
{
    fCloseAfterWrite = false;
    ShowCustomMessageDlg(QStringLiteral("MainProg\\StartEditDisabled"), {}, dlgWarning);
    ResumeAutoUpdate();
}

// --- the safe completion ---

void TKV61RT_MainForm::CompleteEditSettingsSafe(bool CheckStatus)
{
    using namespace Forms_Session_impl;
    SetEditStatus(10);
    RunNamed(cShowEditStatus, [this, CheckStatus](const TNamedReply& R) {
        if (R.Length() != cStatusReply || R.Byte(5) > 10) {
            ShowCompleteEditWarning(-1, 0);
            return;
        }
        const int status = R.Byte(5);
        SetEditStatus(status);
        if (status != 0 && status != 1) {
            ShowCompleteEditWarning(status, 1);
            return;
        }
        RunNamed(cCompleteEdit, [this, CheckStatus](const TNamedReply& Done) {
            if (Done.Length() != cCommandReply) {
                ShowCompleteEditWarning(-2, 0);
                return;
            }
            RunNamed(cShowEditStatus, [this, CheckStatus](const TNamedReply& Final) {
                if (Final.Length() != cStatusReply) return;
                FinalStatusReply(Final.Byte(5), CheckStatus);
            });
        });
    });
}

void TKV61RT_MainForm::FinalStatusReply(int Status, bool CheckStatus)
{
    if (Status > 10) {
        ShowCompleteEditWarning(-1, 0);
        return;
    }
    SetEditStatus(Status);
    // A relay that rejected the settings (8-10) has not taken them, whoever asks: the unsaved state stays.
    const bool rejected = Status >= 8;
    if (rejected || (CheckStatus && Status != 6 && Status != 7)) {
        ShowCompleteEditWarning(Status, 2);
        return;
    }
    CompleteEditSettingsEx();
}

void TKV61RT_MainForm::ShowCompleteEditWarning(int Code, int Key)
{
    const QString text = Code < 0 ? QStringLiteral("Uknown Error: %1").arg(Code)
                                  : QStringLiteral("Edit Status: %1 , Key: %2").arg(EditStatusName(Code)).arg(Key);
    ShowErrorDialog(QStringLiteral("Complete Edit Error"), text);
    // A write that did not end closes nothing later on its own.
    fCloseAfterWrite = false;
    ResumeAutoUpdate();
}

// --- the window's side of a finished session ---

void TKV61RT_MainForm::CompleteEditSettingsEx()
{
    fNotSaveCount = 0;
    fRegNotSavedCount = 0;
    fUnconfirmedGrids.clear();
    ++fCompletedWrites;
    if (fAllowClose == 2 || fCloseAfterWrite) {
        fCloseAfterWrite = false;
        ScheduleCloseAfterSave();
        return;
    }
    ShowSaveSettingsMessage();
    ResumeAutoUpdate();
}

void TKV61RT_MainForm::ScheduleCloseAfterSave()
{
    QPointer<TKV61RT_MainForm> self(this);
    QTimer::singleShot(10, this, [self] {
        if (!self) return;
        if (self->fCloseByMainForm)
            self->TryCloseMainForm();
        else
            self->Close();
    });
}

void TKV61RT_MainForm::ShowSaveSettingsMessage()
{
    SetSettingChanged(false);
    fNeedFullWrite = true;
    fCtlManager->ClearRootList();
    for (int i : {1, 2})
        if (TStatusPanel* p = sbStatus->Panel(i)) p->SetText(QString());
    // "Caption|Text" or "Caption|Text|Status": the last part also goes to the status bar.
    const QString key = IsEmul() ? QStringLiteral("SaveEmulSettingsMessage") : QStringLiteral("SaveDevSettingsMessage");
    const QStringList parts = GetLangStrValue(QStringLiteral("MainProg"), key).split(u'|');
    ShowInfoDialog(parts.value(0), parts.value(1, parts.value(0)));
    if (TStatusPanel* p = sbStatus->Panel(2)) p->SetText(parts.last());
}

// --- cancellation and the service displays ---

void TKV61RT_MainForm::CancelEditEditSettings()
{
    RunNamed(Forms_Session_impl::cCancelEdit, [](const TNamedReply& R) {
        if (R.Length() == Forms_Session_impl::cCommandReply)
            ShowInfoDialog(QStringLiteral("Cancel Edit Settings"), QStringLiteral("Settings restored inside device %1").arg(QString()));
        else
            ShowErrorDialog(QStringLiteral("Cancel Edit Settings"), QStringLiteral("Failed to Cancel Edit Settings"));
    });
}

void TKV61RT_MainForm::ShowEditStatus()
{
    RunNamed(Forms_Session_impl::cShowEditStatus, [](const TNamedReply& R) {
        if (R.Length() == Forms_Session_impl::cStatusReply && R.Byte(5) <= 10)
            ShowInfoDialog(QStringLiteral("Current Edit Status"), EditStatusName(R.Byte(5)));
        else
            ShowErrorDialog(QStringLiteral("Current Edit Status"), QStringLiteral("Failed to show Edit Status"));
    });
}

void TKV61RT_MainForm::ShowMBTimerValue()
{
    QPointer<TKV61RT_MainForm> self(this);
    RunNamed(QStringLiteral("ShowMBTimerValue"), [self](const TNamedReply& R) {
        if (R.Length() != Forms_Session_impl::cTimerReply) {
            ShowErrorDialog(QStringLiteral("Modbus Timer Value"), QStringLiteral("Failed to show Modbus Timer Value"));
            return;
        }
        if (self) self->ShowMBTimerValueEx((R.Byte(5) << 8) | R.Byte(6));
    });
}

void TKV61RT_MainForm::ShowMBTimerValueEx(int Counter)
{
    // The relay's timer counts down from FFFF in steps of 5 ms.
    const double elapsed = (65535 - Counter) * 0.005;
    ShowInfoDialog(QStringLiteral("Modbus Timer Value"), QString::asprintf("Elapsed Time: %6.2f s", elapsed));
}

void TKV61RT_MainForm::ShowDeviceIdent()
{
    RunNamed(QStringLiteral("ShowDeviceIdent"), [](const TNamedReply& R) {
        if (R.Length() != Forms_Session_impl::cIdentReply) {
            ShowErrorDialog(QStringLiteral("Show Device Ident"), QStringLiteral("Failed to show Device Ident"));
            return;
        }
        ShowInfoDialog(QStringLiteral("Show Device Ident"), u'\'' + QString::fromLatin1(R.Range(2, 16)) + u'\'');
    });
}

// --- the device password ---

void TKV61RT_MainForm::ReadDevPassword()
{
    // On a relay the password register comes from the relay itself; the emulation data has it already.
    if (IsEmul() || !fMap || !fMap->DevExt() || !Cluster(QStringLiteral("EEPROM_User"))) return;
    QPointer<TKV61RT_MainForm> self(this);
    LoadSaveClusterDataByDevProxy({QStringLiteral("EEPROM_User")}, false, [self] {
        if (self) self->InitPasswordValue();
    });
}

} // namespace KV61RT
