/*
 * Reads and writes the registers of a group through a shared TMBClient and puts the replies back
 * into the group. Reading sorts registers by address, joins neighbours into blocks and sends each
 * block; replies reach ReadReply and WriteReply, which find the registers again by function and
 * address. fWaitCount holds the open requests per function, and the group reports the end of a run
 * once all are zero. fRunPending and fWritesInFlight record which registers still await an answer.
 * Handlers may free the group, so code that goes on after firing one watches a QPointer to itself.
 */
#include "uMBLetters.h"

#include "Exception.h"
#include "MBExceptions.h"
#include "ModbusErrors.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TStrings.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr std::uint8_t FuncWriteCoil = 5;
constexpr std::uint8_t FuncWriteWord = 6;
constexpr std::uint8_t FuncWriteWords = 0x10;
// Functions 0x65 and 0x66 address bytes: a register of 4 bytes at 100 is followed by the next one
// at 104.
constexpr std::uint8_t FuncWriteBytes65 = 0x65;
constexpr std::uint8_t FuncWriteBytes66 = 0x66;
// Sent like function 6, one word per request.
constexpr std::uint8_t FuncWriteWord6C = 0x6C;
constexpr std::uint8_t FuncRead21 = 0x21;
// A merged block of 0x65/0x66 writes stays below this many bytes.
constexpr int MergedWriteLimit = 128;

// Decides the unit of a block's addresses. A register with Count 2 and 2 bytes per unit at address
// 10 spans 10 to 11 for function 3, but 10 to 13 for 0x43.
bool CountsRegisters(std::uint8_t Func)
{
    return Func == 1 || Func == 2 || Func == 3 || Func == 4 || Func == FuncRead21;
}

// In emulation ReadRegs skips registers with any other read function: nothing is sent or counted
// for them.
bool IsEmulatedRead(std::uint8_t Func)
{
    return Func == 1 || Func == 3 || Func == 4 || Func == FuncRead21 || Func == 0x43 || Func == 0x44;
}

// Units a block of Func may span: the Modbus limit of 125 holding or input registers, else 128.
std::int64_t MaxBlockUnits(std::uint8_t Func)
{
    return Func == 3 || Func == 4 ? 125 : 128;
}

// A register's size in the units of Func's blocks: registers, or bytes for the byte-addressed functions.
std::int64_t UnitsOf(const TMBReg& Reg, std::uint8_t Func)
{
    return CountsRegisters(Func) ? Reg.Count() : Reg.CountInByte();
}

[[noreturn]] void NoClient()
{
    throw Exception(QStringLiteral("MBClient not assigned"));
}

// Calls a copy of the handler: it may free the group, and with it the handler being run.
template <class TEvent, class... TArgs> void Fire(const TEvent& Event, TArgs... Args)
{
    if (!Event) return;
    const TEvent handler = Event;
    handler(Args...);
}

// A single register agrees with itself; an empty list has no answer and raises instead of
// returning true.
template <class TKey> bool AllAgree(const TMBRegList& List, TKey key)
{
    if (List.isEmpty()) throw TEmptyArgException(QStringLiteral("Empty array"));
    const auto first = key(*List.first());
    return std::all_of(List.begin(), List.end(), [&](const TMBReg* r) { return key(*r) == first; });
}

// The value itself does not matter. Its initializer runs at program start and registers the class.
const bool gTMBLetterRegistered = [] {
    RegisterClass<TMBLetter>();
    return true;
}();

} // namespace

// One block of a read function: registers [Begin, End) of the function's address-sorted registers,
// spanning addresses [Lo, Hi) in the function's units.
struct TMBLetter::TBlockPlan
{
    // Begin and End index the list, not addresses. Registers of size 0 lying between two joined
    // ones fall inside the index range although they add no units.
    int Begin;
    int End;
    // 64 bits, because a 32-bit address plus a size could wrap around.
    std::int64_t Lo;
    std::int64_t Hi;
};

// Compared rather than subtracted: the difference of two unsigned addresses would wrap.
int TMBRegAdressComparer::Compare(const TMBReg* Left, const TMBReg* Right)
{
    return Left->Adress() < Right->Adress() ? -1 : (Left->Adress() > Right->Adress() ? 1 : 0);
}

// ---------------------------------------------------------------- life cycle

// The registers of a large group ordered by address, rebuilt when the group's layout has changed.
struct TMBLetter::TAddressIndex
{
    quint64 Version = 0;
    // Needed besides Version so that the first use builds the index even if the group's layout
    // version is still 0.
    bool Built = false;
    std::vector<std::pair<std::uint32_t, int>> ByAddress; // (address, index in the group)
    std::vector<int> NoUnitSize;                          // any offset may fit these
};

TMBLetter::TMBLetter(QObject* AOwner)
    : TComponent(AOwner), fRegs(std::make_unique<TMBRegs>(this)), fAddressIndex(std::make_unique<TAddressIndex>())
{}

TMBLetter::~TMBLetter()
{
    // The handlers registered with the client capture this object, so they must be gone before it
    // is.
    Unlisten(fClient);
    fClient = nullptr;
}

TMBClient* TMBLetter::Client() const
{
    return fClient.data();
}

void TMBLetter::SetClient(TMBClient* Value)
{
    // Setting the same client again must not register the handlers a second time.
    if (fClient == Value) return;
    Unlisten(fClient);
    fClient = Value;
    Listen(Value);
}

void TMBLetter::Listen(TMBClient* c)
{
    if (!c) return;
    // A client carries a thousand letters on a large window: each reply calls only the letter that asked.
    c->OnReadList.AddForOwnReplies(this, [this](TMBClient*, TServerReply reply, std::uint8_t func,
                                                std::uint32_t start, const TBytes& values, TLetterOwner owner) {
        // The owner is the tag this group passes as last argument of each Read and Write;
        // comparing it keeps replies to other groups out.
        if (owner == static_cast<const void*>(this)) ReadReply(reply, func, start, values);
    });
    c->OnWriteList.AddForOwnReplies(this, [this](TMBClient*, TServerReply reply, std::uint8_t func,
                                                 std::uint32_t start, const TBytes& values, TLetterOwner owner) {
        if (owner == static_cast<const void*>(this)) WriteReply(reply, func, start, values);
    });
    c->OnClearWaitQueue.Add(this, [this](QObject*) { ClearWaitQueue(); });
}

void TMBLetter::Unlisten(TMBClient* c)
{
    if (!c) return;
    c->OnReadList.Remove(this);
    c->OnWriteList.Remove(this);
    c->OnClearWaitQueue.Remove(this);
}

void TMBLetter::SetRegs(const TMBRegs& Value)
{
    fRegs->Assign(Value);
}

// Copies the client, the hole setting and the registers. Open requests are not taken over:
// counters and pending records stay those of this group.
void TMBLetter::Assign(QObject* Source)
{
    auto* source = qobject_cast<TMBLetter*>(Source);
    if (!source)
        throw Exception(
            QStringLiteral("Cannot assign a %1 to a TMBLetter")
                .arg(Source ? QString::fromLatin1(Source->metaObject()->className()) : QStringLiteral("nil")),
            ExceptionKind::InvalidCast);
    SetClient(source->Client());
    fMaxHole = source->fMaxHole;
    fRegs->Assign(*source->fRegs);
}

void TMBLetter::CheckClient() const
{
    if (!fClient) NoClient();
}

// In emulation requests go out register by register and replies carry each register's own address,
// so several methods take another path when this is true.
bool TMBLetter::IsEmul() const
{
    return fClient && fClient->Connection() && fClient->Connection()->ConnectionType() == mbEmul;
}

// ---------------------------------------------------------------- counters and the run record

bool TMBLetter::AllCountersZero() const
{
    return std::all_of(fWaitCount.begin(), fWaitCount.end(), [](std::uint32_t c) { return c == 0; });
}

bool TMBLetter::ChekAllRegsResive() const
{
    // The end is exclusive, so this covers functions 1 to 0x66, whereas AllCountersZero looks at
    // the whole array.
    return std::all_of(fWaitCount.begin() + 1, fWaitCount.begin() + 0x67,
                       [](std::uint32_t c) { return c == 0; });
}

void TMBLetter::ClearWaitQueue()
{
    // Requests dropped on the way never come back: the run they belonged to did not complete.
    if (!AllCountersZero()) fRunAllNormal = false;
    // All three records go together: a write left in fWritesInFlight would make later read replies
    // skip its register. fRunPending stays, so RunNotRefreshed still names what the dropped
    // requests owed.
    fWaitCount.fill(0);
    fBitRequests.clear();
    fWritesInFlight.clear();
}

// Count is the number of requests the client says it sent; zero or less opens no wait. The first
// request after a quiet state begins a new run and wipes the old record. Callers must therefore
// call Expect after Sent, or the registers just noted would be cleared again.
void TMBLetter::Sent(std::uint8_t Func, int Count)
{
    if (Count <= 0) return;
    if (AllCountersZero()) {
        fRunAllNormal = true;
        fRunPending.clear();
    }
    fWaitCount[Func] += std::uint32_t(Count);
}

void TMBLetter::Expect(const TMBReg* Reg)
{
    // A register of another list stands for its namesake here, which is what the replies fill.
    const TMBReg* own = Reg->Collection() == fRegs.get() ? Reg : fRegs->GetItemByName(Reg->Name());
    // IDs are kept instead of pointers, so a register deleted before its reply leaves nothing
    // dangling.
    if (own) fRunPending.insert(own->ID());
}

// Coil replies come in whole bytes, so the number asked for has to be kept: 10 coils arrive in 2
// bytes, and the last 6 bits are padding.
void TMBLetter::RememberBits(std::uint8_t Func, std::uint32_t Start, std::uint32_t Quantity)
{
    if (Func == 1 || Func == 2) fBitRequests.emplace(std::make_pair(Func, Start), Quantity);
}

std::int64_t TMBLetter::TakeBits(std::uint8_t Func, std::uint32_t Start, std::int64_t ReplyBytes)
{
    const auto it = fBitRequests.find(std::make_pair(Func, Start));
    // A reply to a request this group no longer remembers (the queue was cleared) is taken as it stands.
    if (it == fBitRequests.end()) return 8 * ReplyBytes;
    const std::int64_t quantity = it->second;
    fBitRequests.erase(it);
    // The smaller of request and reply: 10 coils asked and 2 bytes received give 10, while a reply
    // of 1 byte gives 8.
    return std::min(quantity, 8 * ReplyBytes);
}

void TMBLetter::Settle(const TMBReg* Reg)
{
    fRunPending.remove(Reg->ID());
}

// Start is where the request began, which for a register in the middle of a joint write is not its
// own address. The caller raises fWriteRequests once per request, so registers written together
// share a number.
void TMBLetter::RememberWrite(const TMBReg* Reg, std::uint32_t Start, const TBytes& Bytes)
{
    const TMBReg* own = Reg->Collection() == fRegs.get() ? Reg : fRegs->GetItemByName(Reg->Name());
    if (own) fWritesInFlight.push_back(TWriteInFlight{fWriteRequests, own->ID(), Start, Bytes});
}

bool TMBLetter::WriteInFlight(const TMBReg* Reg) const
{
    return std::any_of(fWritesInFlight.begin(), fWritesInFlight.end(),
                       [Reg](const TWriteInFlight& w) { return w.RegID == Reg->ID(); });
}

// Closes the oldest remembered write that began at Start and, when confirmed, copies the bytes
// sent into its registers. Returns false when a handler has freed the group; the caller must then
// leave at once.
bool TMBLetter::EndWrites(std::uint32_t Start, bool Confirmed)
{
    // Replies come in the order the requests went: the oldest request at that address is the one answered.
    const auto first = std::find_if(fWritesInFlight.begin(), fWritesInFlight.end(),
                                    [Start](const TWriteInFlight& w) { return w.Start == Start; });
    if (first == fWritesInFlight.end()) return true;
    // Copied out because the erase below invalidates the iterator.
    const std::uint64_t request = first->Request;
    // The entries leave the queue before any handler runs, so a handler may send new writes
    // without disturbing this loop, and the registers no longer count as being written.
    std::vector<TWriteInFlight> ended;
    std::erase_if(fWritesInFlight, [&](const TWriteInFlight& w) {
        if (w.Request != request) return false;
        ended.push_back(w);
        return true;
    });
    // An unconfirmed write leaves the register, and so its editors, as they were: the value stays
    // marked changed.
    if (!Confirmed) return true;
    for (const TWriteInFlight& w : ended) {
        TMBReg* reg = nullptr;
        // Searched by ID each time, since a handler for an earlier register may have deleted this
        // one.
        for (int i = 0; !reg && i < fRegs->Count(); ++i)
            if (fRegs->Items(i)->ID() == w.RegID) reg = fRegs->Items(i);
        // The register has gone or changed size since the request; the sent bytes no longer fit
        // it.
        if (!reg || w.Bytes.size() != reg->CountInByte()) continue;
        bool alive = true;
        CallModbusHandler("TMBLetter write confirmed", [&] {
            for (int i = 0; i < w.Bytes.size(); ++i)
                reg->SetData(i, std::uint8_t(w.Bytes[i]));
            alive = Refreshed(reg);
        });
        if (!alive) return false;
    }
    return true;
}

QList<TMBReg*> TMBLetter::RunNotRefreshed() const
{
    QList<TMBReg*> regs;
    if (fRunPending.isEmpty()) return regs;
    // Walking the group gives its own order and leaves out IDs of registers deleted in the
    // meantime.
    for (const auto& reg : *fRegs)
        if (fRunPending.contains(reg->ID())) regs.append(reg.get());
    return regs;
}

// ---------------------------------------------------------------- block building

std::vector<TMBLetter::TBlockPlan> TMBLetter::PlanBlocks(const TMBRegList& OfFunc, std::uint8_t Func)
{
    // One pass over a list that must be sorted by address: each register either extends the last
    // block or opens a new one. With function 3 and single-unit registers at 10, 11 and 13, the
    // second extends [10, 11) to [10, 12), and 13 lies beyond 12 and starts another block.
    std::vector<TBlockPlan> plans;
    const bool registers = CountsRegisters(Func);
    const std::int64_t maxUnits = MaxBlockUnits(Func);
    // Taken from the register that opened the block; for byte-addressed functions a unit is one
    // byte.
    std::int64_t bytesPerUnit = 1;
    for (int i = 0; i < OfFunc.size(); ++i) {
        const TMBReg& reg = *OfFunc[i];
        const std::int64_t size = UnitsOf(reg, Func);
        if (size <= 0) continue; // nothing to read
        const std::int64_t lo = reg.Adress();
        const std::int64_t hi = lo + size;
        if (!plans.empty()) {
            TBlockPlan& block = plans.back();
            // The maximum matters when a register lies inside the block already, as with
            // overlapping or equal addresses: the block must not shrink.
            const std::int64_t span = std::max(block.Hi, hi) - block.Lo;
            // A register that touches or overlaps the block joins it, a gap of even one address
            // does not. For functions that count registers, an address divisible by 256 also
            // forces a new block. The limits are tested only when joining, so a single register
            // above them still gets a block of its own.
            const bool startsNew = lo > block.Hi || span > maxUnits ||
                                   (registers && span * bytesPerUnit > MaxBlockBytes) ||
                                   (registers && (lo & 0xFF) == 0);
            if (!startsNew) {
                block.End = i + 1;
                block.Hi = std::max(block.Hi, hi);
                continue;
            }
        }
        plans.push_back(TBlockPlan{i, i + 1, lo, hi});
        bytesPerUnit = registers ? std::max<std::int64_t>(reg.BytesInOneReg(), 1) : 1;
    }
    return plans;
}

// Builds a free-standing register that covers the planned span, with the other fields copied from
// the first register in it. The group's own registers stay unchanged.
std::unique_ptr<TMBReg> TMBLetter::MakeBlock(const TBlockPlan& Plan, const TMBRegList& OfFunc)
{
    auto block = std::make_unique<TMBReg>();
    const TMBReg& first = *OfFunc[Plan.Begin];
    block->Assign(first);
    const int size = int(Plan.Hi - Plan.Lo);
    if (CountsRegisters(first.MBFuncRead())) {
        block->SetCount(size);
    } else {
        // The count is lowered first because a register refuses more than 250 bytes: an old count
        // of 10 with a unit size of 128 would ask for 1280. Afterwards the block is one unit of
        // size bytes.
        block->SetCount(1);
        block->SetBytesInOneReg(std::uint8_t(size));
    }
    return block;
}

// The list must already be in address order, as CreateOptimizedRegList provides. Null means there
// is nothing to read.
std::unique_ptr<TMBRegBlockList> TMBLetter::MBRegsOptimize(const TMBRegList& List, std::uint8_t,
                                                           std::uint8_t Func)
{
    const std::unique_ptr<TMBRegList> ofFunc = ListByFunc(&List, Func, false);
    if (!ofFunc) return nullptr;
    const std::vector<TBlockPlan> plans = PlanBlocks(*ofFunc, Func);
    if (plans.empty()) return nullptr;
    auto blocks = std::make_unique<TMBRegBlockList>();
    blocks->reserve(plans.size());
    for (const TBlockPlan& plan : plans)
        blocks->push_back(MakeBlock(plan, *ofFunc));
    return blocks;
}

// Joins writes that follow each other without gap or overlap, since the data is simply appended.
// 100 bytes at address 0 and 27 at 100 make one block of 127; with 28 the sum reaches 128 and a
// second block starts.
std::unique_ptr<TMBRegBlockList> TMBLetter::RegsToWriteF66F65Optimize(const TMBRegList& List,
                                                                      std::uint8_t Func)
{
    std::unique_ptr<TMBRegList> ofFunc = ListByFunc(&List, Func, true);
    if (!ofFunc) return nullptr;
    // The filtered list is a new one, so the caller's order is not touched.
    SortMBRegs(*ofFunc);
    auto blocks = std::make_unique<TMBRegBlockList>();
    for (const TMBReg* reg : *ofFunc) {
        TMBReg* block = blocks->empty() ? nullptr : blocks->back().get();
        if (block && std::int64_t(block->Adress()) + block->CountInByte() == reg->Adress() &&
            block->CountInByte() + reg->CountInByte() < MergedWriteLimit) {
            block->SetDataAr(block->DataAr() + reg->DataAr());
            continue;
        }
        auto copy = std::make_unique<TMBReg>();
        // A copy, because merging lengthens its data; the group's register keeps its own bytes.
        copy->Assign(*reg);
        blocks->push_back(std::move(copy));
    }
    return blocks;
}

std::unique_ptr<TMBRegBlockList> TMBLetter::CreateOptimizedRegList(const QStringList& Names,
                                                                   std::uint8_t Func) const
{
    TMBRegList regs;
    for (const QString& name : Names)
        if (TMBReg* reg = fRegs->GetItemByName(name)) regs.append(reg);
    if (regs.isEmpty()) return nullptr;
    SortMBRegs(regs);
    return MBRegsOptimize(regs, fMaxHole, Func);
}

// ---------------------------------------------------------------- list operations

void TMBLetter::SortMBRegs(TMBRegList& List)
{
    // Stable, so registers at one address keep their order, and with it the choice of the register
    // that lends a block its unit size.
    std::stable_sort(List.begin(), List.end(), TMBRegAdressComparer());
}

// The result points at the caller's registers and keeps their order. No match gives null instead
// of an empty list.
std::unique_ptr<TMBRegList> TMBLetter::ListByFunc(const TMBRegList* List, std::uint8_t Func, bool IsWriteFunc)
{
    if (!List || List->isEmpty()) return nullptr;
    auto result = std::make_unique<TMBRegList>();
    for (TMBReg* reg : *List)
        if ((IsWriteFunc ? reg->MBFuncWrite() : reg->MBFuncRead()) == Func) result->append(reg);
    if (result->isEmpty()) return nullptr;
    return result;
}

bool TMBLetter::ChekSameMBFuncRead(const TMBRegList& List)
{
    return AllAgree(List, [](const TMBReg& r) { return r.MBFuncRead(); });
}

bool TMBLetter::ChekSameMBFuncRead(const TMBRegs& List)
{
    TMBRegList regs;
    for (const auto& reg : List)
        regs.append(reg.get());
    return ChekSameMBFuncRead(regs);
}

bool TMBLetter::ChekSameMBFuncWrite(const TMBRegList& List)
{
    return AllAgree(List, [](const TMBReg& r) { return r.MBFuncWrite(); });
}

bool TMBLetter::ChekSameRegType(const TMBRegList& List)
{
    return AllAgree(List, [](const TMBReg& r) { return r.RegType(); });
}

bool TMBLetter::ChekSameSize(const TMBRegList& List)
{
    return AllAgree(List, [](const TMBReg& r) { return r.BytesInOneReg(); });
}

// Compares name and layout, not the data bytes.
bool TMBLetter::SameReg(const TMBReg& Reg1, const TMBReg& Reg2)
{
    return Reg1.Name() == Reg2.Name() && Reg1.Adress() == Reg2.Adress() && Reg1.Count() == Reg2.Count() &&
           Reg1.BytesInOneReg() == Reg2.BytesInOneReg();
}

// Leaves only what both sides share: names without a register go first, then registers without a
// name. Both loops run backwards because deleting shifts the later indexes.
void TMBLetter::RemoveNotFoundRegNames(TStrings* List)
{
    if (!List) return;
    for (int i = List->Count() - 1; i >= 0; --i)
        if (!fRegs->GetItemByName(List->Get(i))) List->Delete(i);
    for (int i = fRegs->Count() - 1; i >= 0; --i)
        if (List->IndexOf(fRegs->Items(i)->Name()) < 0) fRegs->Delete(i);
}

// Returns the number of registers copied, or -1 when Source is not a TMBLetter.
int TMBLetter::CopyRegValues(QObject* Source, const QStringList& Names)
{
    auto* source = qobject_cast<TMBLetter*>(Source);
    if (!source) return -1;
    int copied = 0;
    for (const QString& name : Names) {
        const TMBReg* from = source->fRegs->GetItemByName(name);
        // Both registers must have the same address and byte length, so bytes of another layout
        // are not taken over under a matching name.
        TMBReg* to = fRegs->GetItemByName(name);
        if (!from || !to || from->Adress() != to->Adress() || from->CountInByte() != to->CountInByte())
            continue;
        to->SetDataAr(from->DataAr());
        // Decoded here because setting the bytes alone leaves the old value; this group's
        // OnRegDataChange is not fired by this method.
        to->DataToValue();
        ++copied;
    }
    return copied;
}

// ---------------------------------------------------------------- reading

void TMBLetter::ReadAllRegs(const TMBRegProc& OnReg)
{
    std::unique_ptr<TMBRegList> regs = fRegs->RegList();
    if (regs) ReadRegs(*regs, OnReg);
}

void TMBLetter::ReadRegsByName(const QStringList& Names)
{
    TMBRegList regs;
    for (const QString& name : Names)
        if (TMBReg* reg = fRegs->GetItemByName(name)) regs.append(reg);
    ReadRegs(regs);
}

// Taken by value because ReadRegs sorts its argument; the caller's list keeps its order.
void TMBLetter::ReadRegsByArray(TMBRegList Regs)
{
    ReadRegs(Regs);
}

void TMBLetter::ReadRegsByItem(const QList<int>& Indexes)
{
    TMBRegList regs;
    for (int i : Indexes)
        regs.append(fRegs->Items(i));
    ReadRegs(regs);
}

// Sorts RegList in place. OnReg gets each register in emulation, but otherwise the temporary
// block, which is freed right after the call and must not be kept.
void TMBLetter::ReadRegs(TMBRegList& RegList, const TMBRegProc& OnReg)
{
    if (RegList.isEmpty()) return;
    CheckClient();
    SortMBRegs(RegList);
    if (IsEmul()) {
        // Emulation asks for each register by itself, without blocks.
        for (TMBReg* reg : std::as_const(RegList)) {
            if (!IsEmulatedRead(reg->MBFuncRead())) continue;
            fClient->ReadEmul(reg, this);
            // Counted after the request went out. A reply delivered from inside the call would
            // find the counter at 0 and leave it one too high, so replies have to arrive later.
            Sent(reg->MBFuncRead(), 1);
            RememberBits(reg->MBFuncRead(), reg->Adress(), std::uint32_t(reg->Count()));
            Expect(reg);
            if (OnReg) OnReg(reg);
        }
        return;
    }
    // Blocks are made per function, since a request carries one function number.
    for (std::uint8_t func : ReadFunctions) {
        const std::unique_ptr<TMBRegList> ofFunc = ListByFunc(&RegList, func, false);
        if (!ofFunc) continue;
        for (const TBlockPlan& plan : PlanBlocks(*ofFunc, func)) {
            const std::unique_ptr<TMBReg> block = MakeBlock(plan, *ofFunc);
            if (block->Count() == 0 && func != FuncRead21) continue;
            // The length is given in bytes: three registers of 2 bytes ask for 6.
            const int sent = fClient->Read(func, block->Adress(), std::uint16_t(block->CountInByte()), this);
            // Nothing went out, so no reply will come; counting it would keep the run from ever
            // finishing.
            if (sent <= 0) continue;
            Sent(func, sent);
            RememberBits(func, block->Adress(), std::uint32_t(block->CountInByte()));
            for (int i = plan.Begin; i < plan.End; ++i)
                Expect((*ofFunc)[i]);
            if (OnReg) OnReg(block.get());
        }
    }
}

// Sends blocks prepared earlier. A block does not know which registers it was made from, so those
// are found again by address in [lo, hi).
void TMBLetter::ReadOptimizeRegs(const TMBRegBlockList& Blocks, std::uint8_t Func, const TMBRegProc& OnReg)
{
    CheckClient();
    for (const auto& block : Blocks) {
        if (!block || block->MBFuncRead() != Func || (block->Count() == 0 && Func != FuncRead21)) continue;
        const int sent = fClient->Read(Func, block->Adress(), std::uint16_t(block->CountInByte()), this);
        if (sent <= 0) continue;
        Sent(Func, sent);
        RememberBits(Func, block->Adress(), std::uint32_t(block->CountInByte()));
        const std::int64_t lo = block->Adress();
        const std::int64_t hi = lo + UnitsOf(*block, Func);
        for (const auto& reg : *fRegs)
            if (reg->MBFuncRead() == Func && reg->Adress() >= lo && reg->Adress() < hi) Expect(reg.get());
        if (OnReg) OnReg(block.get());
    }
}

bool TMBLetter::CheckReply(TServerReply Reply, std::uint8_t Func)
{
    if (Reply == srNormalReply) return true;
    // Set before the handlers fire, so they already see the run as not normal.
    fRunAllNormal = false;
    if (Reply == srNone) {
        Fire(OnNoneAnswer, this, Func);
    } else if (Reply >= srInvalidFrame && Reply <= srExceptionReply) {
        Fire(OnExeptionAnswer, this, Func);
    }
    return false;
}

namespace {

// Whether a reply of function Func from StartReg with N bytes (Bits of them asked for, for coils and
// inputs) holds every byte of Reg. Cheap enough to ask of every register of a group for every reply.
bool ReplyCovers(const TMBReg* Reg, std::uint8_t Func, std::uint32_t StartReg, std::int64_t N, std::int64_t Bits)
{
    if (Reg->Adress() < StartReg) return false;
    const std::int64_t offset = std::int64_t(Reg->Adress()) - StartReg;
    const int length = Reg->CountInByte();
    switch (Func) {
    case 1:
    case 2:
        // Coils and inputs come packed: the register's bit must be one of those asked for, not the
        // padding of the last byte.
        return offset < Bits && offset < 8 * N;
    // Offsets are turned into bytes by the register's unit size. For a reply from 100 with 6 bytes
    // and 2-byte registers, 102 needs bytes 4 to 5 and is covered; 103 would need bytes 6 to 7 and
    // is not.
    case 3:
    case 4:
    case FuncRead21:
        return offset * Reg->BytesInOneReg() + length <= N;
    case 0x43:
    case 0x44:
        return offset + length <= N;
    default:
        return false;
    }
}

} // namespace

bool TMBLetter::FillFromRead(TMBReg* Reg, std::uint8_t Func, std::uint32_t StartReg, const TBytes& Values,
                             std::int64_t Bits)
{
    // Asked again here although callers have filtered: the byte accesses below rely on it to stay
    // inside Values. On false the register is unchanged.
    if (!ReplyCovers(Reg, Func, StartReg, Values.size(), Bits)) return false;
    const std::int64_t offset = std::int64_t(Reg->Adress()) - StartReg;
    const int length = Reg->CountInByte();
    const auto value = [&Values](std::int64_t i) { return std::uint8_t(Values[qsizetype(i)]); };
    switch (Func) {
    // Offset 10 is bit 2 of byte 1. Each byte of the register receives that same 0 or 1.
    case 1:
    case 2: {
        // Least significant bit first.
        const std::uint8_t bit = (value(offset / 8) >> (offset % 8)) & 1;
        for (int i = 0; i < length; ++i)
            Reg->SetData(i, bit);
        return true;
    }
    case 0x43:
    case 0x44:
        for (int i = 0; i < length; ++i)
            Reg->SetData(i, value(offset + i));
        return true;
    default: {
        const std::int64_t first = offset * Reg->BytesInOneReg();
        for (int i = 0; i < length; ++i)
            Reg->SetData(i, value(first + i));
        return true;
    }
    }
}

// Decodes the new bytes and tells the listeners, in that order, so they see the new value. False
// means a listener freed the group, and the caller must not touch a member any more.
bool TMBLetter::Refreshed(TMBReg* Reg)
{
    QPointer<TMBLetter> self(this);
    Reg->DataToValue();
    RegDataChange(Reg);
    if (self) Fire(OnRegDataChange, this, Reg);
    return bool(self);
}

// Does nothing here; called once the value is decoded and before OnRegDataChange fires.
void TMBLetter::RegDataChange(TMBReg*) {}

// Does nothing here; called with true for a confirmed write and with false for a refused or
// unanswered one.
void TMBLetter::WriteAnswered(TMBReg*, bool) {}

// Returns ascending group indexes of the registers a reply might reach. It may name too many but
// must not miss one; ReplyCovers makes the exact choice.
QVarLengthArray<int, 8> TMBLetter::ReplyCandidates(std::uint32_t StartReg, std::int64_t N)
{
    QVarLengthArray<int, 8> found;
    // A small group is simply looked through.
    constexpr int cIndexedFrom = 64;
    if (fRegs->Count() < cIndexedFrom) {
        for (int i = 0; i < fRegs->Count(); ++i)
            found.append(i);
        return found;
    }
    TAddressIndex& index = *fAddressIndex;
    // Rebuilt on demand: the stored indexes are valid only for the layout they were taken from.
    if (!index.Built || index.Version != fRegs->LayoutVersion()) {
        index.ByAddress.clear();
        index.NoUnitSize.clear();
        int i = 0;
        for (const auto& reg : *fRegs) {
            index.ByAddress.emplace_back(reg->Adress(), i);
            if (reg->BytesInOneReg() == 0) index.NoUnitSize.push_back(i);
            ++i;
        }
        std::sort(index.ByAddress.begin(), index.ByAddress.end());
        index.Version = fRegs->LayoutVersion();
        index.Built = true;
    }
    // Every register a reply reaches starts at most 8 * N units after its start (N bytes of packed bits;
    // fewer for words and bytes), unless it has no unit size.
    const std::int64_t last = std::int64_t(StartReg) + 8 * std::max<std::int64_t>(N, 0);
    // The smallest int as second part puts the search before every entry at StartReg, so all
    // registers sharing that address are found.
    for (auto it = std::lower_bound(index.ByAddress.begin(), index.ByAddress.end(),
                                    std::pair<std::uint32_t, int>(StartReg, std::numeric_limits<int>::min()));
         it != index.ByAddress.end() && std::int64_t(it->first) <= last; ++it)
        found.append(it->second);
    // With unit size 0 the byte offset is 0 at any distance, so the address window cannot be used
    // to rule these out.
    for (int i : index.NoUnitSize)
        found.append(i);
    // A register without unit size may have been found twice. ReadReply needs each index once and
    // in ascending order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void TMBLetter::ReadReply(TServerReply Reply, std::uint8_t Func, std::uint32_t StartReg, const TBytes& Values)
{
    QPointer<TMBLetter> self(this);
    // After ClearWaitQueue a late reply meets a counter of 0; subtracting from it would wrap the
    // unsigned value to 4294967295.
    if (fWaitCount[Func] > 0) --fWaitCount[Func];
    // Taken before the reply kind is checked, so a failed request does not leave its entry behind
    // for a later one.
    const std::int64_t bits = Func == 1 || Func == 2 ? TakeBits(Func, StartReg, Values.size()) : 0;
    if (CheckReply(Reply, Func) && self) {
        // The registers the reply reaches, found in one pass before any handler runs: an emulated group
        // is answered one register at a time, so most replies reach one register of many.
        QVarLengthArray<std::pair<int, TMBReg*>, 8> reached;
        for (int index : ReplyCandidates(StartReg, Values.size())) {
            TMBReg* reg = fRegs->Items(index);
            if (reg->MBFuncRead() == Func && !WriteInFlight(reg)
                && ReplyCovers(reg, Func, StartReg, Values.size(), bits))
                reached.append({index, reg});
        }
        // A register that fails to decode, or whose handler raises, must not keep the others from their
        // data or the group from reporting.
        // A read answered while a write of the register is on its way predates that write.
        const auto take = [&](TMBReg* reg) {
            // Checked again because a handler for an earlier register may have changed this one or
            // started writing it.
            if (reg->MBFuncRead() != Func || WriteInFlight(reg)
                || !ReplyCovers(reg, Func, StartReg, Values.size(), bits))
                return;
            CallModbusHandler("TMBLetter read reply", [&] {
                if (!FillFromRead(reg, Func, StartReg, Values, bits)) return;
                // Settled before the listeners run, so RunNotRefreshed no longer lists this
                // register when they ask.
                Settle(reg);
                Refreshed(reg);
            });
        };
        int next = 0;
        for (const auto& [i, reg] : reached) {
            if (!self) break;
            // Compares position and pointer without looking into the register, which a handler may
            // have deleted.
            if (i < fRegs->Count() && fRegs->Items(i) == reg) {
                take(reg);
                // Marks where the fallback resumes. If the handler for index 3 deletes register 5,
                // the entry found at 7 no longer matches, and all registers from 4 on are examined
                // afresh.
                next = i + 1;
                continue;
            }
            // A handler changed the group: the rest of it is looked at as it stands now.
            for (int k = next; self && k < fRegs->Count(); ++k)
                take(fRegs->Items(k));
            break;
        }
    }
    // Waits for the counters of all functions, writes included, and fires after failed replies
    // too; fRunAllNormal tells whether the run went well.
    if (self && AllCountersZero()) Fire(OnReadAllRegs, this);
}

// ---------------------------------------------------------------- writing

int TMBLetter::SendWrite(TMBReg* Reg, std::uint32_t AdressOffset, const TBytes& Value)
{
    // Sends one register's value and counts the requests; the result is how many went out.
    // Expecting a reply for the register is left to the caller.
    const std::uint8_t func = Reg->MBFuncWrite();
    if (IsEmul()) {
        fClient->WriteEmul(Reg, Value, this);
        Sent(func, 1);
        return 1;
    }
    int sent = 0;
    // These functions carry one word per request. Count 3 at address 50 becomes three writes to
    // 50, 51 and 52 with bytes 0-1, 2-3 and 4-5.
    if (func == FuncWriteWord || func == FuncWriteWord6C) {
        const int words = Reg->Count();
        // Tested before the first word is sent, so a value that is too short writes nothing
        // instead of half the register.
        if (Value.size() < 2 * qsizetype(words))
            throw Exception(QStringLiteral("WriteReg: value too short for register ") + Reg->Name());
        for (int i = 0; i < words; ++i) {
            const int n = fClient->Write(func, AdressOffset + Reg->Adress() + std::uint32_t(i),
                                         Value.mid(2 * i, 2), this);
            // Counted one at a time, so requests already sent stay counted if a later one raises.
            Sent(func, n);
            sent += n;
        }
    } else {
        sent = fClient->Write(func, AdressOffset + Reg->Adress(), Value, this);
        Sent(func, sent);
    }
    return sent;
}

// Returns the number of requests sent; a null register or an empty value sends nothing and needs
// no client.
int TMBLetter::WriteReg(TMBReg* Reg, std::uint32_t AdressOffset, const TBytes& Value)
{
    if (!Reg || Value.isEmpty()) return 0;
    CheckClient();
    const int sent = SendWrite(Reg, AdressOffset, Value);
    // Writes to a shifted address confirm no register of this group; only their reply kinds count.
    if (sent <= 0 || AdressOffset != 0) return sent;
    Expect(Reg);
    // The reply to function 0x10 names a quantity but no data, so the bytes are kept until it
    // arrives. Until then the register holds its old bytes, and read replies for it are ignored.
    if (Reg->MBFuncWrite() == FuncWriteWords && !IsEmul()) {
        ++fWriteRequests;
        RememberWrite(Reg, Reg->Adress(), Value);
    }
    return sent;
}

void TMBLetter::WriteRegByName(const QString& Name, std::uint32_t AdressOffset, const TBytes& Value)
{
    if (TMBReg* reg = fRegs->GetItemByName(Name)) WriteReg(reg, AdressOffset, Value);
}

void TMBLetter::WriteAllRegs()
{
    std::unique_ptr<TMBRegList> all = fRegs->RegList();
    if (!all) return;
    // Only the block-written registers go through the merging pass: in emulation it writes every
    // register it is given, and the others are written below.
    TMBRegList blockWritten;
    for (TMBReg* reg : std::as_const(*all))
        if (reg->MBFuncWrite() == FuncWriteBytes66 || reg->MBFuncWrite() == FuncWriteBytes65)
            blockWritten.append(reg);
    // Merged writes go out first, the single ones after them.
    if (!blockWritten.isEmpty()) WriteAllF66F65(&blockWritten);
    for (TMBReg* reg : std::as_const(*all))
        if (reg->MBFuncWrite() != FuncWriteBytes66 && reg->MBFuncWrite() != FuncWriteBytes65)
            WriteReg(reg, 0, reg->DataAr());
}

void TMBLetter::WriteAllF66F65()
{
    std::unique_ptr<TMBRegList> all = fRegs->RegList();
    WriteAllF66F65(all.get());
}

void TMBLetter::WriteAllF66F65(const TMBRegList* RegList)
{
    if (!RegList) return;
    CheckClient();
    if (IsEmul()) {
        // Emulation writes each register on its own, whatever its write function; that is why
        // WriteAllRegs filters the list first.
        for (TMBReg* reg : *RegList)
            WriteReg(reg, 0, reg->DataAr());
        return;
    }
    // The two functions are merged separately, and the 0x66 blocks are sent first.
    for (std::uint8_t func : {FuncWriteBytes66, FuncWriteBytes65}) {
        const std::unique_ptr<TMBRegBlockList> blocks = RegsToWriteF66F65Optimize(*RegList, func);
        if (!blocks) continue;
        for (const auto& block : *blocks) {
            if (block->DataAr().isEmpty() || SendWrite(block.get(), 0, block->DataAr()) <= 0) continue;
            const std::int64_t lo = block->Adress();
            const std::int64_t hi = lo + block->CountInByte();
            // The block is a copy, so the registers it stands for are found by address in the list
            // that was passed in.
            for (TMBReg* reg : *RegList)
                if (reg->MBFuncWrite() == func && reg->Adress() >= lo && reg->Adress() < hi) Expect(reg);
        }
    }
}

// Writes several neighbouring one-word registers in a single 0x10 request. All checks raise before
// anything is sent, so a bad name or gap leaves the device untouched.
void TMBLetter::WriteRegsF10(const QStringList& Names)
{
    if (Names.isEmpty()) return;
    TMBRegList regs;
    for (const QString& name : Names) {
        TMBReg* reg = fRegs->GetItemByName(name);
        if (!reg)
            throw Exception(QStringLiteral("Regs with name ") + name + QStringLiteral(" not in regs list"));
        regs.append(reg);
    }
    for (const TMBReg* reg : std::as_const(regs))
        if (reg->MBFuncWrite() != FuncWriteWords)
            throw Exception(QStringLiteral("Not all regs have write function $10"));
    SortMBRegs(regs);
    // Each address must be exactly one above the previous, so a register named twice is refused as
    // well.
    for (int i = 1; i < regs.size(); ++i)
        if (std::int64_t(regs[i]->Adress()) != std::int64_t(regs[i - 1]->Adress()) + 1)
            throw Exception(QStringLiteral("Max hole between regs must be 0"));
    // Lends the request its function and start address; the group's first register is not altered.
    TMBReg temp;
    temp.Assign(*regs.first());
    TBytes data;
    data.reserve(2 * regs.size());
    for (const TMBReg* reg : std::as_const(regs)) {
        // Two bytes are taken from each register; one with fewer makes GetData raise.
        data.append(char(reg->GetData(0)));
        data.append(char(reg->GetData(1)));
    }
    temp.SetDataAr(data);
    CheckClient();
    if (SendWrite(&temp, 0, data) <= 0) return;
    // One number for the whole request, so its single reply ends the writes of all these registers
    // together.
    ++fWriteRequests;
    for (int i = 0; i < regs.size(); ++i) {
        Expect(regs[i]);
        // Each register keeps its own slice but the common start address: with the request at 100,
        // the register at 101 remembers bytes 2 to 3.
        if (!IsEmul()) RememberWrite(regs[i], temp.Adress(), data.mid(2 * i, 2));
    }
}

// Which written registers a normal reply confirms. Emulated replies carry the register's own address.
void TMBLetter::ConfirmWrites(std::uint8_t Func, std::uint32_t StartReg, const TBytes& Values)
{
    std::int64_t lo = StartReg;
    // For functions other than 0x10 only the start address is confirmed.
    std::int64_t hi = lo + 1;
    if (Func == FuncWriteWords) {
        // A real reply echoes the quantity written; an emulated one carries the bytes.
        const std::int64_t words = IsEmul() ? Values.size() / 2
                                   : Values.size() >= 2
                                       ? (std::uint8_t(Values[0]) << 8 | std::uint8_t(Values[1]))
                                       : 0;
        // An echo of 00 03 from address 100 confirms 100 to 102. Without a usable quantity the
        // start address still counts as written.
        hi = lo + std::max<std::int64_t>(words, 1);
    }
    QPointer<TMBLetter> self(this);
    for (int i = 0; self && i < fRegs->Count(); ++i) {
        TMBReg* reg = fRegs->Items(i);
        if (reg->MBFuncWrite() != Func || reg->Adress() < lo || reg->Adress() >= hi) continue;
        // Settled before the notification, which may free the group; the loop then stops without
        // touching it.
        Settle(reg);
        WriteAnswered(reg, true);
    }
}

bool TMBLetter::CopyWriteEcho(TMBReg* Reg, std::uint32_t StartReg, const TBytes& Values)
{
    // With 2-byte units and a start of 100, the register at 101 takes bytes 2 to 3. If the echo is
    // too short or starts after the register, the result is false and the register keeps its
    // bytes.
    const std::int64_t offset = std::int64_t(Reg->Adress()) - StartReg;
    const std::int64_t first = offset * Reg->BytesInOneReg();
    const int length = Reg->CountInByte();
    if (offset < 0 || first + length > Values.size()) return false;
    for (int i = 0; i < length; ++i)
        Reg->SetData(i, std::uint8_t(Values[qsizetype(first + i)]));
    return true;
}

// A refused or unanswered write names only where it started: the registers written from there.
void TMBLetter::RefusedWrite(std::uint8_t Func, std::uint32_t StartReg)
{
    QPointer<TMBLetter> self(this);
    for (int i = 0; self && i < fRegs->Count(); ++i) {
        TMBReg* reg = fRegs->Items(i);
        if (reg->MBFuncWrite() == Func && reg->Adress() == StartReg) WriteAnswered(reg, false);
    }
}

// Order matters: the counter first, then the reply kind, then the remembered bytes, and only then
// the walk over the registers. After each step that may run a handler, self is tested before going
// on.
void TMBLetter::WriteReply(TServerReply Reply, std::uint8_t Func, std::uint32_t StartReg,
                           const TBytes& Values)
{
    QPointer<TMBLetter> self(this);
    if (fWaitCount[Func] > 0) --fWaitCount[Func];
    const bool normal = CheckReply(Reply, Func);
    // Called for failed replies as well, because the entry must leave the queue; otherwise read
    // replies would go on skipping the register. False means the group is gone.
    if (self && Func == FuncWriteWords && !EndWrites(StartReg, normal)) return;
    if (!normal && self) RefusedWrite(Func, StartReg);
    if (normal && self) {
        const bool blockWrite = Func == FuncWriteBytes65 || Func == FuncWriteBytes66;
        // Real replies to 0x65 and 0x66 are handled by the walk over the written range below
        // instead.
        if (Func == FuncWriteWords || IsEmul() || !blockWrite) ConfirmWrites(Func, StartReg, Values);
        if (blockWrite) {
            // Every register inside the written range is confirmed; the walk ends once the registers
            // found account for all bytes written.
            const std::int64_t end = std::int64_t(StartReg) + Values.size();
            // Six bytes written from 100 cover a register of 4 bytes at 100 and one of 2 at 104:
            // left goes from 6 to 2 to 0, and the rest of the group is not visited.
            std::int64_t left = Values.size();
            for (int i = 0; self && i < fRegs->Count() && left > 0; ++i) {
                TMBReg* reg = fRegs->Items(i);
                // A register must lie wholly inside the range; one that is partly written is not
                // confirmed.
                if (reg->MBFuncWrite() != Func || reg->Adress() < StartReg ||
                    end < std::int64_t(reg->Adress()) + reg->CountInByte())
                    continue;
                Settle(reg);
                left -= reg->CountInByte();
                WriteAnswered(reg, true);
                if (self) Fire(OnWriteReg, this, reg);
            }
        } else if (Func != FuncWriteWords) {
            for (int i = 0; self && i < fRegs->Count(); ++i) {
                TMBReg* reg = fRegs->Items(i);
                if (reg->MBFuncWrite() != Func || reg->Adress() < StartReg) continue;
                // A coil write answers for the written coil only.
                if (Func == FuncWriteCoil && reg->Adress() != StartReg) continue;
                // The echo ends before this register does.
                if (std::int64_t(StartReg) + Values.size() < std::int64_t(reg->Adress()) + reg->CountInByte())
                    continue;
                bool done = false;
                CallModbusHandler("TMBLetter write reply", [&] {
                    if (!CopyWriteEcho(reg, StartReg, Values)) return;
                    // Set before decoding and listeners, so the search for the coil ends here even
                    // if one of them raises.
                    done = true;
                    reg->DataToValue();
                    RegDataChange(reg);
                    if (self) WriteAnswered(reg, true);
                    // The group may have been freed by the call before, so each further event is
                    // fired only after another look at self.
                    if (self) Fire(OnWriteReg, this, reg);
                    if (self) Fire(OnRegDataChange, this, reg);
                });
                if (done && Func == FuncWriteCoil) break;
            }
        }
    }
    // Fires once no request of any function is open, reads included, and also when the last write
    // was refused.
    if (self && AllCountersZero()) Fire(OnWriteAllRegs, this);
}
