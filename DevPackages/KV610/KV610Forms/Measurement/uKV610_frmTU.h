#pragma once

// The remote-control window of the KV610 family: the KV61 relay grid and breaker buttons, five relay
// buttons a row, the relay states the model shows, and the breaker captions of the KV610 language rows.
// A relay button sends the opposite of the state last shown (on while nothing was shown).

#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"

#include <QVector>
#include <cstdint>

class TKV610_RootInfo;

class TKV610_frmTU : public TKV61_frmTU
{
    Q_OBJECT
public:
    explicit TKV610_frmTU(QObject* AOwner = nullptr);

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    void InitKV610(TKV610_RootInfo* Info);
    // Relay numbers count from 1; any other raises "KL с таким номером нет. (<n>)".
    bool GetKLStatus(int Number) override;
    void SetKLStatus(int Number, bool Value) override;
    bool EnableKLNumber(int) override { return true; }
    // Shows the breaker state, reloading the picture only when it changes.
    void ShowQStatus(TQStatus Value);
    int QImageLoads() const { return fQImageLoads; }

protected:
    void GetKLColRowCount(int& Cols, int& Rows) override;
    void SendComandKL(int Number, bool Off) override;
    void SendComandQ(int Index, bool State) override;
    // The model's commands: Value 255 switches the relay on, 0 off; State is the breaker button's.
    virtual void SendComandKL(int Number, std::uint8_t Value) { (void)Number, (void)Value; }
    virtual void SendComandQ(bool On, bool State) { (void)On, (void)State; }
    // The family's captions of an off/on button pair onto Group (none stored: the group keeps its own).
    static void LoadOffOnCaptions(TButtonGroup* Group);

private:
    void CheckKLNumber(int Number) const;
    QVector<bool> fKLStatus;
    int fQImageLoads = 0;
};
