#include "uKV61Y7_frmDIStatus.h"

#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"

namespace KV61Y7 {

namespace {

// The register's integer value when it is there; else Absent.
int ValueOf(const TRegByName& Regs, const char* Name, int Absent = -1)
{
    TMBReg* reg = Regs ? Regs(QString::fromLatin1(Name)) : nullptr;
    return reg ? reg->DataToValue().Int : Absent;
}

QString CaptionOf(const TRegByName& Regs, const char* Name)
{
    TMBReg* reg = Regs ? Regs(QString::fromLatin1(Name)) : nullptr;
    return reg ? reg->Caption() : QString();
}

} // namespace

TDIShown DIShown(const TRegByName& Regs, const QString& EmptyText)
{
    TDIShown shown;
    if (ValueOf(Regs, "CONFIG_TimeSet") == 1) shown.DI05 << CaptionOf(Regs, "CONFIG_TimeSet");
    if (ValueOf(Regs, "CONFIG_CntrlChanel") == 4) shown.DI05 << CaptionOf(Regs, "CONFIG_CntrlChanel");
    if (shown.DI05.isEmpty()) shown.DI05 << EmptyText;
    shown.DI67BitNames = ValueOf(Regs, "CONFIG_DI6DI7Work") == 1;
    shown.DI08 = ValueOf(Regs, "CONFIG_RPNMode") == 2 ? CaptionOf(Regs, "CONFIG_RPNMode") : EmptyText;
    shown.DI09 = ValueOf(Regs, "CONFIG_DIKvit") == 1 ? CaptionOf(Regs, "CONFIG_DIKvit") : EmptyText;
    return shown;
}

QString BCDPosition(const std::array<bool, 6>& Lit)
{
    static constexpr int cWeights[6] = {1, 2, 4, 8, 10, 20};
    int sum = 0;
    for (std::size_t i = 0; i < Lit.size(); ++i)
        if (Lit[i]) sum += cWeights[i];
    return sum == 0 ? QStringLiteral("-") : QString::number(sum);
}

QStringList ConditionList(TMBReg* Reg)
{
    if (!Reg || Reg->RegType() != rtBin || !Reg->TypeInfo()) return {};
    const TMBRegTypeBin* type = Reg->TypeInfo()->TypeBins()->GetItemByName(Reg->RegTypeName());
    if (!type) return {};
    QStringList names;
    for (const QString& name : type->TrueBitNameAr(Reg->DataAr()))
        if (!name.isEmpty()) names << name;
    return names;
}

} // namespace KV61Y7
