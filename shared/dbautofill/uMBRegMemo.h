#pragma once

#include "uMBAutoFillIntf.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

class TFDConnection;

// A read-only text that binds like a register-bound control and writes a description of every register
// handed to it. Bound to a register database fill it asks for the first 250 registers of the database by
// address; bound to a register group it logs every register that changes.
class TMBRegMemo : public QPlainTextEdit, public IMBAutoFill
{
    Q_OBJECT
    Q_INTERFACES(IMBAutoFill)
    Q_PROPERTY(QString RegName READ RegName WRITE SetRegName)

public:
    static constexpr int MaxRegNames = 250;

    explicit TMBRegMemo(QWidget* AParent = nullptr);
    ~TMBRegMemo() override;

    // Kept for stored forms; the memo does not use it.
    const QString& RegName() const { return fRegName; }
    void SetRegName(const QString& Value) { fRegName = Value; }
    // Not owned.
    TFDConnection* DBConnection() const;
    void SetDBConnection(TFDConnection* Value);

    // The names of the first registers by address, joined with ","; empty without a connected database.
    QString MBRegNames() const override;
    void SetRegNames(const QString& Value) override;
    void SetRegTypeInfo(const TMBReg& Reg) override;
    void SetRegValue(const TMBReg& Reg) override;

    // The lines SetRegValue appends for Reg.
    static QStringList RegDescription(const TMBReg& Reg);

private:
    QString fRegName;
    QPointer<TFDConnection> fDBConnection;
    // The group asks for the names at every register change; the model does not change under a
    // running program, so the list is read once per connection.
    mutable QString fNames;
};
