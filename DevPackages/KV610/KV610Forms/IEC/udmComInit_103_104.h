#pragma once

// What the communication board needs for IEC 60870-5-103/104 besides its settings: the table of analog
// values it transmits (one 8-byte item per tagged measured channel of the model), the device name of
// the 103 identification and the device function type, built from the model database and written into
// the board's memory.

#include "Classes.h"
#include "DynArrays.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class TFDMemTable;
class TKV610_RootInfo;
class TMBReg;
class Tdm;

class TdmComInit_103_104 : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmComInit_103_104(QObject* AOwner = nullptr);
    ~TdmComInit_103_104() override;

    Tdm* dmDev;          // owned; registers of the model database
    Tdm* dmForms;        // owned; the board's registers of the family forms database
    TFDMemTable* tblBin; // owned; the analog table (Item, RegName, Adres, RegCaption, Tag, NormValue, Data, StrData)

    // Binds the module to a device and reads the stored name and function type; a function type
    // outside 162..175, 178..191 and 194..207 raises "103, 104 protocol device function not in range".
    void Init(TKV610_RootInfo* DevInfo);
    // Builds the analog table from the channels with a tag; a failing row stops it with the rows
    // before it filled. The current row stays.
    TFDMemTable* GetBinDataTbl();
    // The table's head and items into the board, in pieces of at most 120 bytes; nothing in emulation.
    void WriteBinDataTblToDev();
    // The name in Windows-1251, blank-padded to the register; nothing in emulation.
    void WriteDevNameToDev();
    void WriteDevFuncIdToDev();

    QString DevName() const { return fDevName; }
    // Cut to 8 characters, stored in the model's storage and kept.
    void SetDevName(const QString& Value);
    std::uint8_t DevFunction() const { return fDevFunction; }

    static constexpr int cPieceBytes = 120;
    static constexpr int cItemBytes = 8;

private:
    void ResetTable();
    TMBReg* FormsReg(const QString& Name) const;
    // Bytes 0-7 of the current row's item, with its address, normal value and texts.
    void FillRow();
    QString StoredNormValue(const QString& RegName, bool& Found) const;
    bool IsEmul() const;

    QPointer<TKV610_RootInfo> fDevInfo;
    QString fDevName;
    std::uint8_t fDevFunction = 0;
};
