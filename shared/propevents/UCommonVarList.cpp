#include "UCommonVarList.h"

#include "Exception.h"

#include <memory>

namespace UCommonVarList_impl {

// The object slot of a name: the address of its value, and the value itself when the table owns it.
class TVarCell : public TObject
{
public:
    explicit TVarCell(double* external) : Ptr(external) {}
    TVarCell() : Owned(std::make_unique<double>(0)), Ptr(Owned.get()) {}

    std::unique_ptr<double> Owned;
    double* Ptr;
};

} // namespace UCommonVarList_impl

using UCommonVarList_impl::TVarCell;

// The list owns the cell holders in either mode; a holder frees its value only when it made it.
TCommonVarList::TCommonVarList(TCommonVarList* AExtVarList, bool AOwnsPointers)
    : TUpCaseStringList(true), FOwnsPointers(AOwnsPointers), FExtVarList(AExtVarList)
{}

double* TCommonVarList::OwnVar(const QString& VarName) const
{
    const auto* cell = dynamic_cast<const TVarCell*>(GetObject(VarName));
    return cell ? cell->Ptr : nullptr;
}

double* TCommonVarList::FindVar(const QString& VarName) const
{
    if (double* p = OwnVar(VarName)) return p;
    return FExtVarList ? FExtVarList->FindVar(VarName) : nullptr;
}

double* TCommonVarList::FindExtVar(const QString& VarName) const
{
    return FExtVarList ? FExtVarList->FindVar(VarName) : nullptr;
}

double TCommonVarList::GetValue(const QString& VarName, double DefValue) const
{
    const double* p = FindVar(VarName);
    return p ? *p : DefValue;
}

double* TCommonVarList::AddVar(const QString& VarName, double Value)
{
    double* p = FindVar(VarName);
    if (!p) {
        if (!FOwnsPointers) throw Exception(QStringLiteral("AddVar is not valid if FOwnsPointers = False"));
        auto* cell = new TVarCell;
        AddObject(VarName, cell);
        p = cell->Ptr;
    }
    *p = Value;
    return p;
}

double* TCommonVarList::AddExtVar(const QString& VarName, double Value)
{
    return FExtVarList ? FExtVarList->AddVar(VarName, Value) : nullptr;
}

double* TCommonVarList::AddVarPtr(const QString& VarName, double* PValue)
{
    int index;
    if (FOwnsPointers) {
        double* p = OwnVar(VarName);
        if (!p) {
            auto* cell = new TVarCell;
            AddObject(VarName, cell);
            p = cell->Ptr;
        }
        if (PValue) *p = *PValue;
        return p;
    }
    if (Find(VarName, index)) {
        std::unique_ptr<TObject> old(Objects(index)); // replacing a slot does not free its object
        SetObject(index, new TVarCell(PValue));
    } else
        AddObject(VarName, new TVarCell(PValue));
    return PValue;
}
