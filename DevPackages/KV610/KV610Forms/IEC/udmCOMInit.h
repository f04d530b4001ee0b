#pragma once

// The communication board's settings registers and its initialisation. The register names of each
// settings family (Ethernet and RS-485 ports, SNTP, virtual offsets, the 103 lists, the virtual ranges)
// are the ones the settings frames bind their controls to; their addresses, types and captions are the
// family forms database's. The initialisation puts the board to factory settings, writes the 103/104
// data, writes the model's default board settings and makes the board reload them.

#include "Classes.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

class TKV610_RootInfo;
class TdmComInit_103_104;
class Tdm;

class TdmCOMInit : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmCOMInit(QObject* AOwner = nullptr);
    ~TdmCOMInit() override;

    QPointer<TKV610_RootInfo> Info;

    // "%d" of each name is the port number.
    static QStringList Get_COM_Ether_RegNames(std::uint8_t PortNumber);
    static QStringList Get_COM_RS485_RegNames(std::uint8_t PortNumber);
    static QStringList Get_COM_Ntp_RegNames();
    static QStringList Get_Virtual_Offset_RegNames();
    static QStringList Get_COM_103_RegNames();
    static QStringList Get_Virtual_Bit_RegNames();
    static QStringList Get_Virtual_Byte_RegNames();
    static QStringList Get_COM_MMS_Settings_Byte();

    // The whole initialisation of Info's board. Everything it sends is built and checked first: an
    // error (no device, a 103/104 identification out of range, a default setting without its one row)
    // raises before anything goes to the relay. The steps after each board command run when its wait
    // window has closed; the module (dmCOMInit) is freed after the reload's wait, or at once on an error.
    static void InitDezUdivu(QObject* Owner, TKV610_RootInfo* Info);

    // The 103/104 table, device name and function type, built by Prepare.
    void Init_103_104();
    // The model's default board settings (RegData.DevUst_ComDefault = 1 with their DevUstData).
    void ComSettingsWrite();

private:
    // Builds the 103/104 data and the default-settings group; raises on any error.
    void Prepare();
    void RunAfterFactorySettings();
    void Finish();

    TdmComInit_103_104* f103 = nullptr; // owned
    Tdm* fSettings = nullptr;           // owned
};

// The module of the initialisation that runs; empty otherwise.
extern QPointer<TdmCOMInit> dmCOMInit;
