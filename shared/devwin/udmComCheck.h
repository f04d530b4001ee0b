#pragma once

// The communication board of a relay: whether one is fitted and which protocols it speaks, as the
// relay's type code says, and the board's firmware, serial and boot-loader versions read from its
// memory. The board's registers are described in the family forms database; the device's client reads them.

#include "uDM.h"

#include <QFlags>
#include <QString>
#include <functional>

class TMBLetter;

enum TDezUdivuInDev
{
    cpidUnknown,
    cpidNo,
    cpidYes
};

enum TDezUdivuSupportProtocol
{
    cpspModBusRTU = 0x1,
    cpsp103 = 0x2,
    cpsp104 = 0x4,
    cpspGoose = 0x8
};
Q_DECLARE_FLAGS(TSetDezUdivuSupportProtocol, TDezUdivuSupportProtocol)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSetDezUdivuSupportProtocol)

class TdmComCheck : public Tdm
{
    Q_OBJECT
public:
    using TAfterResponse = std::function<void(TdmComCheck* Sender)>;

    Q_INVOKABLE explicit TdmComCheck(QObject* AOwner = nullptr);

    TDezUdivuInDev DezUdivuInDev() const { return fDezUdivuInDev; }
    TSetDezUdivuSupportProtocol SupportProtocol() const { return fSupportProtocol; }
    QString Version() const { return fVersion; }
    QString SerialNumber() const { return fSerialNumber; }
    QString VerPOBootLoad() const { return fVerPOBootLoad; }

    using Tdm::Init;
    // Binds the group to the board's registers of DBCon and decides from DevSpec whether a board is
    // fitted. A fifth or sixth character that is no digit raises the integer conversion error.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, const QString& DevSpec);
    // With a board: reads its registers and calls AfterResponse once they have come; without one calls
    // it at once.
    void SendRequest(const TAfterResponse& AfterResponse);

protected:
    // The read has completed: the texts of the three registers; AfterResponse runs whatever happens.
    virtual void DBLetterReadAllRegs(TMBLetter* Sender);
    // The error text of a board register missing from the group after a read.
    virtual QString MissingRegText(const QString& Name) const;

private:
    void DecodeSpec(const QString& DevSpec);
    void TakeValues();

    TDezUdivuInDev fDezUdivuInDev = cpidUnknown;
    TSetDezUdivuSupportProtocol fSupportProtocol;
    QString fVersion = QStringLiteral("-");
    QString fSerialNumber;
    QString fVerPOBootLoad;
    bool fEnable = false;
    TAfterResponse fAfterResponse;
};
