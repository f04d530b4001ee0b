#include "uMBRegMemo.h"

#include "TDataSet.h"
#include "TFDConnection.h"
#include "TField.h"
#include "TMBReg.h"

#include <array>
#include <memory>

namespace {

QString RegTypeText(TRegType Type)
{
    static const std::array<const char*, 7> names = {"rtNone", "rtList",     "rtBin",       "rtNum",
                                                     "rtStr",  "rtStructur", "rtCollection"};
    return std::size_t(Type) < names.size() ? QString::fromLatin1(names[Type]) : QString::number(int(Type));
}

} // namespace

TMBRegMemo::TMBRegMemo(QWidget* AParent) : QPlainTextEdit(AParent)
{
    setReadOnly(true);
}

TMBRegMemo::~TMBRegMemo() = default;

TFDConnection* TMBRegMemo::DBConnection() const
{
    return fDBConnection.data();
}

void TMBRegMemo::SetDBConnection(TFDConnection* Value)
{
    fDBConnection = Value;
    fNames.clear();
}

QString TMBRegMemo::MBRegNames() const
{
    if (!fDBConnection || !fDBConnection->Connected()) {
        fNames.clear();
        return {};
    }
    if (!fNames.isEmpty()) return fNames;
    std::unique_ptr<TDataSet> rows;
    fDBConnection->ExecSQL(QStringLiteral("SELECT Name FROM AddressMap ORDER BY Address LIMIT ?;"),
                           {MaxRegNames}, rows);
    QStringList names;
    if (rows)
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->Fields(0)->AsString();
    fNames = names.join(u',');
    return fNames;
}

void TMBRegMemo::SetRegNames(const QString&) {}

void TMBRegMemo::SetRegTypeInfo(const TMBReg&) {}

QStringList TMBRegMemo::RegDescription(const TMBReg& Reg)
{
    QStringList lines;
    lines << QStringLiteral("______ RegName=") + Reg.Name();
    lines << QStringLiteral("RegAdres=%1(%2)")
                 .arg(QString::number(Reg.Adress(), 16).toUpper().rightJustified(8, u'0'))
                 .arg(Reg.Adress());
    lines << QStringLiteral("TypeName=") + Reg.RegTypeName();
    lines << QStringLiteral("Type=") + RegTypeText(Reg.RegType());
    switch (Reg.RegType()) {
    case rtList:
    case rtBin:
        lines << QStringLiteral("Value=") + Reg.ValueStr() + QStringLiteral(" (") +
                     QString::number(Reg.ValueInt()) + u')';
        break;
    case rtNum:
    case rtStr:
        lines << QStringLiteral("Value=") + Reg.ValueStr() + QStringLiteral(" (") + Reg.DataToStr() + u')';
        break;
    default:
        break;
    }
    lines << QString();
    return lines;
}

void TMBRegMemo::SetRegValue(const TMBReg& Reg)
{
    for (const QString& line : RegDescription(Reg))
        appendPlainText(line);
}
