#pragma once

// Fills an SCL document loaded from the stored template: the device's identity and history, the IED
// and network names, the addresses, one logical node per kind of discrete input and output in "LD0",
// the received-signal template, their logical node types and, for an IID, the data sets and GOOSE
// control blocks the user defined.

#include "Classes.h"
#include "XMLDocument.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

class IDevInfo;
class TEthernetSettings;
class TICDDataSetList;
class TICDGSEList;
class TIECIOAppointment;
class TKV_ModBusMap;

class TGenerateICD : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TGenerateICD(QObject* AOwner = nullptr);
    ~TGenerateICD() override;

    TXMLDocument XMLDoc;
    QPointer<TEthernetSettings> EthernetSettings; // not owned
    QPointer<TIECIOAppointment> IOAppointment;    // not owned
    TICDDataSetList* ICDDataSetList;              // owned
    TICDGSEList* ICDGSEList;                      // owned
    IDevInfo* Info = nullptr;

    bool UseAllDI = false;
    bool UseAllKL = false;
    bool InputsTemplateGen = false;
    bool MeasChanelInfoGen = false;

    // The four flags under "TGenerateICD\…"; nothing without a storage.
    void RestorValues(TKV_ModBusMap* Storage);
    void SaveValues(TKV_ModBusMap* Storage) const;
    void ClearData();
    void ClearGSE();
    void ClearDataSet();

    // Raise "EthernetSettings not assigned" without settings and "ICD template has no Header element"
    // for a template without its Header, Text and History.
    void AddValuesToXML();
    void AddIIDValuesToXML();
    // The measurement node; no sequence calls it.
    void AddMeasInfo();

    QString TrimDevName() const;
    QString TrimSerial() const;
    QString TrimSpec() const;
    // The program's file name without extension, "_", the product version with "_" for ".".
    static QString ToolName();

private:
    void Run(bool IID);
    TXMLNode* Root() const { return XMLDoc.DocumentElement(); }
    TXMLNode* First(const QString& Name) const;
    QString DevKey() const { return TrimDevName() + TrimSerial(); }
    QList<int> SelectedDI() const;
    QList<int> SelectedKL() const;
    void AddHeader();
    void AddDescription();
    void AddHistory();
    void AddIEDNameToXML(const QString& IEDName);
    void AddSubNetworkNameToXML(const QString& SubNetName);
    void AddEthernetSettingsToXML();
    void AddDIsToXML();
    void AddKLsToXML();
    void AddGSEControl();
    TXMLNode* NodeIOClassCreate(TXMLNode* LDevice, const QString& Prefix, const QString& LnType, const QString& Desc);
    void AddLNodeType(const QString& Id, const QString& Desc, const QList<int>& Numbers);
};
