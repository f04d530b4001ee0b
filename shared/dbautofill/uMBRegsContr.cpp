#include "uMBRegsContr.h"

#include "Exception.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TMBReg.h"
#include "uCommonObj.h"

#include <algorithm>
#include <limits>

namespace {

// Every member row with its address and, as Name, the register whose type is the collection type.
const QStringList CollectionSQL = {
    QStringLiteral("SELECT tcol.TypeName, tcol.RegName, amap.Address, acol.Name"),
    QStringLiteral("FROM TypeCollection tcol"),
    QStringLiteral("LEFT JOIN AddressMap amap ON (amap.Name = tcol.RegName)"),
    QStringLiteral("LEFT JOIN AddressMap acol ON (acol.TypeName = tcol.TypeName)"),
    QStringLiteral("ORDER BY amap.Address;"),
};

// A main's run is stored in its list slot: first line in the low half, last line in the high half.
static_assert(sizeof(std::intptr_t) >= 8, "runs need two 32-bit halves");

std::intptr_t PackRun(int First, int Last)
{
    return std::intptr_t((std::uint64_t(std::uint32_t(Last)) << 32) | std::uint32_t(First));
}

std::pair<int, int> UnpackRun(std::intptr_t Run)
{
    const auto bits = std::uint64_t(Run);
    return {int(std::uint32_t(bits)), int(std::uint32_t(bits >> 32))};
}

int SaturatedOffset(std::int64_t Value)
{
    if (Value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (Value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(Value);
}

void Report(const TMBProgressProc& Progress, int Value)
{
    if (Progress) Progress(Value);
}

} // namespace

TMBRegsContainer::TMBRegsContainer(TFDConnection* AConnection, TRegByNameFunc AFunc)
    : fQuery(std::make_unique<TFDQuery>()), fFunc(std::move(AFunc)), fConnection(AConnection),
      fBackRegList(std::make_unique<TSortedStringList>()), fMainRegList(std::make_unique<TSortedStringList>())
{
    fQuery->SetConnection(AConnection);
    fQuery->SQL().AddStrings(CollectionSQL);
}

TMBRegsContainer::~TMBRegsContainer()
{
    fQuery->Close();
}

std::unique_ptr<TMBRegsContainer> TMBRegsContainer::CreateContainer(TFDConnection* AConnection,
                                                                    TRegByNameFunc AFunc)
{
    if (!TableExists(AConnection, QStringLiteral("TypeCollection")) ||
        !TableExists(AConnection, QStringLiteral("AddressMap")))
        return nullptr;
    return std::make_unique<TMBRegsContainer>(AConnection, std::move(AFunc));
}

bool TMBRegsContainer::TableExists(TFDConnection* Connection, const QString& Name)
{
    if (Name.isEmpty() || !Connection || !Connection->Connected()) return false;
    try {
        return !Connection
                    ->ExecSQLScalar(
                        QStringLiteral("SELECT name FROM sqlite_master WHERE (type = ?) and (name = ?)"),
                        {QStringLiteral("table"), Name})
                    .isNull();
    } catch (const Exception&) {
        return false;
    }
}

void TMBRegsContainer::Clear()
{
    TStringList::Clear();
    // The base destructor may clear before the lists exist any more.
    if (fBackRegList) fBackRegList->Clear();
    if (fMainRegList) fMainRegList->Clear();
}

int TMBRegsContainer::FindMainIndex(const QString& Name) const
{
    int index;
    return fMainRegList->Find(Name, index) ? index : -1;
}

int TMBRegsContainer::MainCount() const
{
    return fMainRegList->Count();
}

QString TMBRegsContainer::MainName(int MainIndex) const
{
    return fMainRegList->Strings(MainIndex);
}

std::pair<int, int> TMBRegsContainer::MainRun(int MainIndex) const
{
    return UnpackRun(fMainRegList->IntObjects(MainIndex));
}

QString TMBRegsContainer::MainNameOf(const QString& LinkName) const
{
    int index;
    if (!fBackRegList->Find(LinkName, index)) return {};
    return fMainRegList->Strings(int(fBackRegList->IntObjects(index)));
}

void TMBRegsContainer::AddToRun(const QString& MainName, int Index)
{
    int m;
    if (fMainRegList->Find(MainName, m)) {
        const auto [first, last] = MainRun(m);
        fMainRegList->SetIntObject(m, PackRun(std::min(first, Index), std::max(last, Index)));
    } else {
        fMainRegList->InsertItem(m, MainName, TListSlot(PackRun(Index, Index)));
    }
}

void TMBRegsContainer::ProcessQuery()
{
    if (fIsReady) return;
    Clear();
    struct CloseOnExit
    {
        TFDQuery* q;
        ~CloseOnExit() { q->Close(); }
    } closer{fQuery.get()};
    fQuery->Open();
    TField* address = fQuery->FieldByName(QStringLiteral("Address"));
    TField* mainName = fQuery->FieldByName(QStringLiteral("Name"));
    TField* linkName = fQuery->FieldByName(QStringLiteral("RegName"));
    for (fQuery->First(); !fQuery->Eof(); fQuery->Next()) {
        if (address->IsNull())
            throw Exception::ConvertError(
                QStringLiteral("Collection member '%1' has no address in AddressMap")
                    .arg(linkName->AsString()));
        const int i = AddIntObject(linkName->AsString(), std::intptr_t(address->AsLargeInt()));
        AddToRun(mainName->AsString(), i);
    }
    FillBackList();
    fIsReady = true;
}

void TMBRegsContainer::FillBackList()
{
    fBackRegList->Clear();
    // Mains come in name order and the list ignores duplicates, so a member listed under several mains
    // keeps the first.
    EnumerateNames([this](const QString& LinkName, const QString&, int MainIndex, int) {
        fBackRegList->AddIntObject(LinkName, MainIndex);
    });
}

void TMBRegsContainer::EnumerateNames(const TEnumerateNamesProc& Proc) const
{
    for (int m = 0; m < fMainRegList->Count(); ++m) {
        const auto [first, last] = MainRun(m);
        for (int k = first; k <= last; ++k)
            Proc(Strings(k), fMainRegList->Strings(m), m, k);
    }
}

void TMBRegsContainer::ProcessRegNames(TStrings* RegNames, const TMBProgressProc& Progress)
{
    if (!RegNames) return;
    TSortedStringList mains;
    const int count = RegNames->Count();
    Report(Progress, -count);
    for (int i = 0; i < count; ++i) {
        int index;
        if (fBackRegList->Find(RegNames->Strings(i), index))
            mains.Add(fMainRegList->Strings(int(fBackRegList->IntObjects(index))));
        Report(Progress, i + 1);
    }
    RegNames->AddStrings(mains);
}

void TMBRegsContainer::EnumerateRegs(const TEnumerateRegsProc& Proc, const TMBProgressProc& Progress) const
{
    const int mainCount = fMainRegList->Count();
    Report(Progress, -mainCount);
    for (int m = 0; m < mainCount; ++m) {
        const QString mainName = fMainRegList->Strings(m);
        TMBReg* mainReg = nullptr;
        if (fFunc && fFunc(mainName, mainReg) && mainReg && mainReg->Name() == mainName) {
            const auto [first, last] = MainRun(m);
            const std::int64_t base = LinkAdress(first);
            for (int k = first; k <= last; ++k) {
                const QString linkName = Strings(k);
                TMBReg* linkReg = nullptr;
                if (fFunc(linkName, linkReg) && linkReg && linkReg->Name() == linkName)
                    Proc(mainReg, linkReg, SaturatedOffset(LinkAdress(k) - base), k - first);
            }
        }
        Report(Progress, m + 1);
    }
}

void TMBRegsContainer::UpdateLinkRegs(const TMBProgressProc& Progress) const
{
    const TMBReg* snapshotOf = nullptr;
    TBytes mainData;
    EnumerateRegs(
        [&](TMBReg* MainReg, TMBReg* LinkReg, int Offset, int) {
            if (MainReg != snapshotOf) {
                snapshotOf = MainReg;
                mainData = MainReg->DataAr();
            }
            // Addresses that do not sort as numbers give offsets outside the main's data.
            if (Offset < 0 || Offset >= mainData.size()) return;
            LinkReg->SetDataAr(mainData.mid(Offset, LinkReg->CountInByte()));
        },
        Progress);
}

void TMBRegsContainer::UpdateMainRegs(const TMBProgressProc& Progress) const
{
    EnumerateRegs(
        [](TMBReg* MainReg, TMBReg* LinkReg, int Offset, int) {
            const TBytes& linkData = LinkReg->DataAr();
            TBytes mainData = MainReg->DataAr();
            if (Offset < 0 || std::int64_t(Offset) + linkData.size() > mainData.size()) return;
            mainData.replace(Offset, linkData.size(), linkData);
            MainReg->SetDataAr(mainData);
        },
        Progress);
}
