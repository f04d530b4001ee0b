// The window's side of the log pages: erasing a log in the relay and reading its page again, erasing
// several logs one after the other, re-reading the shown log page, and the log pages' service commands.

#include "KV61RT/MainForm.h"

#include "Exception.h"
#include "KV610Command.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/LogPageHooks.h"
#include "KV61RT/UserInfo.h"
#include "Menus.h"
#include "uLibTypes.h"

#include <QWidget>
#include <array>
#include <functional>
#include <utility>

namespace KV61RT {

namespace Forms_Logs_impl {

// The log types by flag: the type number is the bit number of its flag.
constexpr int cLogTypeOscil = 1;
constexpr int cLogTypeFails = 3;
constexpr int cLogTypeEvents = 4;
// The order pending logs are erased in: failures, oscillograms, events.
constexpr std::array<int, 3> cLogActionFlags = {1 << cLogTypeFails, 1 << cLogTypeOscil, 1 << cLogTypeEvents};
constexpr int cAllLogFlags = (1 << cLogTypeFails) | (1 << cLogTypeOscil) | (1 << cLogTypeEvents);
constexpr quint8 cEraseLogFunction = 0x67;

QString LogClearedMessage(int Type)
{
    switch (Type) {
    case cLogTypeOscil:
        return CommonLangValue(QStringLiteral("Осциллограммы очищены"));
    case cLogTypeFails:
        return CommonLangValue(QStringLiteral("Журнал аварий очищен"));
    case cLogTypeEvents:
        return CommonLangValue(QStringLiteral("Журнал событий очищен"));
    default:
        return {};
    }
}

int TypeOfFlag(int Flag)
{
    int type = 0;
    while (Flag > 1) {
        Flag >>= 1;
        ++type;
    }
    return type;
}

// The first child of Parent, at any depth, that answers T.
template <class T> T* FindPageIn(QObject* Parent)
{
    if (!Parent) return nullptr;
    for (QObject* child : Parent->children()) {
        if (auto* page = dynamic_cast<T*>(child)) return page;
    }
    for (QObject* child : Parent->children()) {
        if (T* page = FindPageIn<T>(child)) return page;
    }
    return nullptr;
}

} // namespace Forms_Logs_impl

void TKV61RT_MainForm::CreateLogMenus()
{
    // The items come from the window's menu table; here they get their commands.
    const std::pair<const char*, std::function<void()>> items[] = {
        {"mnuClearFailsLogs", [this] { mnuClearFailsLogsClick(); }},
        {"mnuClearEventLogs", [this] { mnuClearEventLogsClick(); }},
        {"mnuClearOscilLogs", [this] { mnuClearOscilLogsClick(); }},
        {"mnuClearAllLogs", [this] { Clear_All_Logs(); }},
        {"mnuShowLogExtraButtons", [this] { ShowLogExtraButtons(); }},
        {"mnuCheckRequestState", [this] { CheckRequestState(); }},
        {"mnuSaveAIBuffer", [this] { SaveAIBuffer(); }},
    };
    for (const auto& [name, proc] : items)
        if (TMenuItem* item = fMenus.value(QString::fromLatin1(name)))
            item->SetOnClick(TNotifyEvent([proc = proc](QObject*) { proc(); }));
}

void TKV61RT_MainForm::mnuClearFailsLogsClick()
{
    fClear_All_Logs = false;
    ClearLogActionByFlags(1 << Forms_Logs_impl::cLogTypeFails, true);
}

void TKV61RT_MainForm::mnuClearEventLogsClick()
{
    fClear_All_Logs = false;
    ClearLogActionByFlags(1 << Forms_Logs_impl::cLogTypeEvents, true);
}

void TKV61RT_MainForm::mnuClearOscilLogsClick()
{
    fClear_All_Logs = false;
    ClearLogActionByFlags(1 << Forms_Logs_impl::cLogTypeOscil, true);
}

void TKV61RT_MainForm::Clear_All_Logs()
{
    fClear_All_Logs = true;
    CustomMessage = CommonLangValue(QStringLiteral("Все журналы очищены"));
    ClearLogActionByFlags(Forms_Logs_impl::cAllLogFlags, false);
}

void TKV61RT_MainForm::ClearLogActionByFlags(int Flags, bool WithMessage)
{
    if (OperationDisabled(true)) {
        // Nothing runs: a later command must not find a half-started run.
        fClear_All_Logs = false;
        CustomMessage.clear();
        return;
    }
    if (!UserInfoList) UserInfoList = std::make_shared<TUserInfoList>();
    UserInfoList->Clear();
    LogActionByFlags = Flags;
    ClearLogAction(GetNextLogActionIndex(), WithMessage);
}

int TKV61RT_MainForm::GetNextLogActionIndex() const
{
    for (int flag : Forms_Logs_impl::cLogActionFlags)
        if (LogActionByFlags & flag) return Forms_Logs_impl::TypeOfFlag(flag);
    return -1;
}

bool TKV61RT_MainForm::RemoveOption(int Type)
{
    if (Type < 0 || Type > 30) return false;
    const int flag = 1 << Type;
    const bool wasSet = (LogActionByFlags & flag) != 0;
    LogActionByFlags &= ~flag;
    return wasSet;
}

TWinControl* TKV61RT_MainForm::GetLogPageParent(int Type) const
{
    using namespace Forms_Logs_impl;
    QString name;
    if (Type == cLogTypeOscil)
        name = QStringLiteral("tsOscil");
    else if (Type == cLogTypeFails)
        name = QStringLiteral("tsLogFails");
    else if (Type == cLogTypeEvents)
        name = QStringLiteral("tsEvents");
    else
        return nullptr;
    if (TWinControl* page = WellKnownPage(name)) return page;
    return findChild<TWinControl*>(name);
}

bool TKV61RT_MainForm::GetNextOptionAndLogParent(int& Type, TWinControl*& Parent)
{
    Parent = nullptr;
    while (Type > 0) {
        TWinControl* parent = GetLogPageParent(Type);
        if (parent && Forms_Logs_impl::FindPageIn<ILogFrame>(parent)) {
            Parent = parent;
            return true;
        }
        // The log is hidden in this model: skipped without a message.
        RemoveOption(Type);
        Type = GetNextLogActionIndex();
    }
    return false;
}

void TKV61RT_MainForm::ClearLogAction(int Type, bool WithMessage)
{
    if (Type < 0) return;
    if (WithMessage) CustomMessage = Forms_Logs_impl::LogClearedMessage(Type);
    TWinControl* parent = nullptr;
    if (!GetNextOptionAndLogParent(Type, parent)) {
        NextRefreshEvent(this);
        return;
    }
    if (!UserInfoList) UserInfoList = std::make_shared<TUserInfoList>();
    TUserInfoItem* item = UserInfoList->AddItem(Type, 0, parent);
    if (IsEmul()) {
        LogMessageEvent(item);
        return;
    }
    // A failed erase never reaches the page's reading: no page may keep the run's follow-up, or a later
    // manual refresh would carry the stopped run on.
    ClearAllNextEvents();
    TBytes request;
    request.append(char(Type));
    request.append(KV610CommandGuard());
    QPointer<TKV61RT_MainForm> self(this);
    fMap->ExecCustomTransaction(0, Forms_Logs_impl::cEraseLogFunction, request,
                                TTransferDest(std::make_shared<TBytes>(), 0, -1, this),
                                [self, item](TObject*) {
                                    if (self) self->LogMessageEvent(item);
                                });
}

void TKV61RT_MainForm::LogMessageEvent(TObject* Sender)
{
    auto* item = dynamic_cast<TUserInfoItem*>(Sender);
    // The item must be one this run made: anything else is a programming error.
    if (!item || !UserInfoList || !UserInfoList->Contains(item))
        throw Exception(QStringLiteral("Invalid Log Message Sender"));
    // The page may have gone while the relay erased its log; it is found again by its type.
    TWinControl* parent = GetLogPageParent(item->Key);
    if (!parent || parent != item->Data) return;
    RemoveOption(item->Key);
    RefreshCurrentLogPage(parent);
}

void TKV61RT_MainForm::RefreshCurrentLogPage(TWinControl* Parent)
{
    WorkLogPage = Parent;
    ILogFrame* frame = Forms_Logs_impl::FindPageIn<ILogFrame>(Parent);
    if (!frame) return;
    if (auto* queued = dynamic_cast<IQueueItem*>(frame))
        queued->SetNextEvent(TNotifyEvent(this, &TKV61RT_MainForm::NextRefreshEvent));
    frame->RefreshItems();
}

void TKV61RT_MainForm::NextRefreshEvent(QObject*)
{
    if (fClear_All_Logs) {
        const int next = GetNextLogActionIndex();
        if (next >= 0) {
            ClearLogAction(next, false);
            return;
        }
        ClearAllNextEvents();
        const QString message = std::exchange(CustomMessage, QString());
        fClear_All_Logs = false;
        if (LogActionByFlags == 0 && !message.isEmpty()) ShowInfoDialog(Caption(), message);
        return;
    }
    if (LogActionByFlags == 0 && !CustomMessage.isEmpty()) {
        const QString message = std::exchange(CustomMessage, QString());
        // Later readings of the page (a manual refresh) show nothing.
        ClearAllNextEvents();
        ShowInfoDialog(Caption(), message);
    }
}

void TKV61RT_MainForm::ClearAllNextEvents()
{
    for (int flag : Forms_Logs_impl::cLogActionFlags) {
        TWinControl* parent = GetLogPageParent(Forms_Logs_impl::TypeOfFlag(flag));
        if (auto* queued = Forms_Logs_impl::FindPageIn<IQueueItem>(parent)) queued->SetNextEvent({});
    }
}

void TKV61RT_MainForm::LoadCurrentLogFromDevice(TWinControl* Control)
{
    if (!Control) return;
    // For the logs holder the page shown inside it is the one to read.
    QObject* where = Control;
    TWinControl* active = ActivePage();
    for (QObject* p = active; p; p = p->parent()) {
        if (p == Control) {
            where = active;
            break;
        }
    }
    ILogFrame* frame = Forms_Logs_impl::FindPageIn<ILogFrame>(where);
    if (!frame && where != Control) frame = Forms_Logs_impl::FindPageIn<ILogFrame>(Control);
    if (frame) frame->RefreshItems();
}

void TKV61RT_MainForm::ShowLogExtraButtons()
{
    TWinControl* page = ActivePage();
    if (auto* hook = Forms_Logs_impl::FindPageIn<IKV61RTLogExtraButtons>(page)) {
        hook->ShowExtraButtons();
        return;
    }
    ShowErrorDialog(QStringLiteral("ShowLogExtraButtons"),
                    QStringLiteral("Instance of TKV61RT_LogPage is not found in page ") +
                        (page ? page->objectName() : QString()));
}

void TKV61RT_MainForm::SaveAIBuffer()
{
    if (auto* hook = Forms_Logs_impl::FindPageIn<IKV61RTAIBufferSaver>(
            GetLogPageParent(Forms_Logs_impl::cLogTypeOscil)))
        hook->SaveAIBuffer();
}

void TKV61RT_MainForm::CheckRequestState()
{
    if (RequestIsRunning())
        ShowErrorDialog(QStringLiteral("Current Request State"), QStringLiteral("Request is running"));
    else
        ShowInfoDialog(QStringLiteral("Current Request State"), QStringLiteral("Request is not running"));
}

} // namespace KV61RT
