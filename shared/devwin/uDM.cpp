/*
 * Wires a database fill to the register group it fills and hands both their connection, client and
 * type container. The pair is created with the module as owner, and the module's fill always
 * points at its own group, even after Assign. The one-argument Init goes through the virtual
 * three-argument one, so a derived class sees both ways of binding.
 */
#include "uDM.h"

#include "Exception.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"

Tdm::Tdm(QObject* AOwner)
    : TDataModule(AOwner), DBAutoFill(new TDBMBRegsAutoFill(this)), DBLetter(new TMBLetterAutoFill(this))
{
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    DBLetter->SetMaxHole(0);
    DBLetter->SetChanelID(0);
}

Tdm::~Tdm() = default;

void Tdm::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    DBAutoFill->SetDBConnection(DBCon);
    DBLetter->SetClient(MBClient);
    DBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
}

void Tdm::Init(Tdm* DM)
{
    // A null module leaves the present binding as it is.
    if (!DM) return;
    Init(DM->DBLetter->Client(), DM->DBLetter->Regs()->MBTypeInfo(), DM->DBAutoFill->DBConnection());
}

void Tdm::Assign(QObject* Source)
{
    // The cast gives null both for a null Source and for another class; the message tells the two
    // apart.
    auto* source = qobject_cast<Tdm*>(Source);
    if (!source)
        throw Exception(QStringLiteral("Cannot assign a %1 to a %2")
                            .arg(Source ? QString::fromLatin1(Source->metaObject()->className())
                                        : QStringLiteral("nil"),
                                 QString::fromLatin1(metaObject()->className())));
    DBAutoFill->Assign(source->DBAutoFill);
    // The fill's copy brings the source's group along; this module's fill keeps filling its own group.
    DBAutoFill->SetMBLetter(DBLetter);
    DBLetter->Assign(source->DBLetter);
    RegGroupNames = source->RegGroupNames;
    if (!source->RegGroups.isEmpty()) RegGroups = source->RegGroups;
    IndexInList = source->IndexInList;
}

bool Tdm::RegByRegMask(const QString& RegMask, TMBReg*& Reg) const
{
    QString name = RegMask;
    // With GroupIndex 0 and IndexInList 2, "R!_%" becomes "R01_3"; an index still at -1 yields
    // "00" or "0".
    name.replace(QLatin1Char('!'), QStringLiteral("%1").arg(GroupIndex + 1, 2, 10, QLatin1Char('0')));
    name.replace(QLatin1Char('%'), QString::number(IndexInList + 1));
    Reg = TKVControlsLib::RegByExactName(DBLetter, name);
    return Reg != nullptr;
}

void Tdm::ClearAll()
{
    DBAutoFill->RegNameList()->Clear();
    DBLetter->Regs()->Clear();
}
