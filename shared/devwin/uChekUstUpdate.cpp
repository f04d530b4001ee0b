/*
 * Reads one register on a timer and raises OnUstChange when the counter object reports its first
 * byte as a change. Each tick starts a read by name through the data module's letter, and the
 * reply arrives in OnReadAllRegs. The client's write replies reach the same counter through
 * OnWrite. Init supplies the register name and the client, so it has to run before the timer is
 * started.
 */
#include "uChekUstUpdate.h"

#include "ExceptionGuard.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"

#include <QTimer>

namespace {

// The relays change the counter at most once a second.
constexpr int cDefaultInterval = 1000;

} // namespace

TChekUstUpdate::TChekUstUpdate(QObject* AOwner)
    : TComponent(AOwner), DM(new Tdm(this)), fTimer(new QTimer(this))
{
    DM->DBLetter->OnReadAllRegs = [this](TMBLetter* Letter) { OnReadAllRegs(Letter); };
    fTimer->setInterval(cDefaultInterval);
    connect(fTimer, &QTimer::timeout, this, GuardedSlot([this] { OnTimer(); }));
}

TChekUstUpdate::~TChekUstUpdate()
{
    fTimer->stop();
    // fClient turns null when the client is destroyed first; a client that is still alive must
    // drop the listener, which captures this object.
    if (fClient) fClient->OnWriteList.Remove(this);
}

void TChekUstUpdate::Init(const QString& ARegName, const TNotifyEvent& OnUstChangeEvent, TMBClient* MBClient,
                          TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, int Interval)
{
    RegName = ARegName;
    fTimer->setInterval(Interval);
    OnUstChange = OnUstChangeEvent;
    DM->Init(MBClient, MBTypeInfo, DBCon);
    // On a repeated Init with another client the old one is left first, or its writes would still
    // reach the counter.
    if (fClient && fClient != MBClient) fClient->OnWriteList.Remove(this);
    fClient = MBClient;
    if (MBClient)
        MBClient->OnWriteList.Add(this,
                                  [this](TMBClient* Sender, TServerReply Reply, std::uint8_t Func,
                                         std::uint32_t Start, const TBytes& Values, TLetterOwner Owner) {
                                      OnWrite(Sender, Reply, Func, Start, Values, Owner);
                                  });
    // Clearing first leaves just the current name in the list when Init runs again.
    DM->DBAutoFill->RegNameList()->Clear();
    DM->DBAutoFill->RegNameList()->Add(RegName);
    DM->DBAutoFill->FillRegs();
}

void TChekUstUpdate::OnWrite(TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&,
                             TLetterOwner)
{
    fCounter.Written();
}

bool TChekUstUpdate::Enabel() const
{
    return fTimer->isActive();
}

void TChekUstUpdate::SetEnabel(bool Value)
{
    // Enabling a running watcher returns here, so it does not restart the interval already under
    // way.
    if (BlockEnableChange || fTimer->isActive() == Value) return;
    if (Value)
        fTimer->start();
    else
        fTimer->stop();
}

int TChekUstUpdate::Interval() const
{
    return fTimer->interval();
}

void TChekUstUpdate::SetInterval(int Value)
{
    fTimer->setInterval(Value);
}

void TChekUstUpdate::OnTimer()
{
    DM->DBLetter->ReadRegsByName({RegName});
}

void TChekUstUpdate::OnReadAllRegs(TMBLetter* Letter)
{
    TMBReg* reg = Letter->Regs()->GetItemByName(RegName);
    // The empty check must come before the index. A reply without the register or its data leaves
    // the counter untouched.
    if (!reg || reg->DataAr().isEmpty()) return;
    // Read stands first in the condition so that the counter takes in the byte even when no
    // handler is assigned.
    if (fCounter.Read(std::uint8_t(reg->DataAr()[0])) && OnUstChange.Assigned()) OnUstChange(this);
}
