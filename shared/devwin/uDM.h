#pragma once

#include "Classes.h"

#include <QList>
#include <QStringList>
#include <functional>

class TDBMBRegsAutoFill;
class TFDConnection;
class TMBClient;
class TMBLetterAutoFill;
class TMBReg;
class TMBTypeInfo;

// A register group paired with the database fill that loads its registers: what pages, transfers and
// dialogs of a device window read and write through. Useless until Init binds it.
class Tdm : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Tdm(QObject* AOwner = nullptr);
    ~Tdm() override;

    TDBMBRegsAutoFill* DBAutoFill; // owned; fills DBLetter
    TMBLetterAutoFill* DBLetter;   // owned

    int IndexInList = -1; // the module's position among like modules
    int GroupIndex = -1;  // the setting or channel group it serves
    std::function<void()> Proc;
    QList<QStringList> RegGroups;
    QString RegGroupNames;

    // The fill on DBCon, the group on MBClient with its registers typed by MBTypeInfo.
    virtual void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    // The client, type container and database connection of another module.
    virtual void Init(Tdm* DM);
    // Source must be a Tdm: the fill's and the group's settings, RegGroupNames, RegGroups (when the source
    // has any) and IndexInList; GroupIndex and Proc stay.
    void Assign(QObject* Source);
    // "!" becomes GroupIndex + 1 with two digits, "%" IndexInList + 1; the register of exactly that name.
    bool RegByRegMask(const QString& RegMask, TMBReg*& Reg) const;
    // Empties the fill's name list and the group's registers.
    void ClearAll();
};
