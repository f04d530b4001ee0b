#pragma once

// Reads a substation SCD file into the SCD model: cleans its text, loads it into the XML document,
// reads sub-networks, every IED's logical devices and the data type templates, resolves the inputs and
// builds their signal trees. The file comes from outside: the document refuses DTDs, entities and
// unbounded input, and every error names the file.

#include "DynArrays.h"
#include "Forms.h"
#include "uIECSCDParserLib.h"

#include <QPointer>
#include <tuple>
#include <vector>

class IDevInfo;
class TFDMemTable;
class TSaveDialog;
class TXMLDocument;
class TXMLNode;
class TfrmSCDParser;

// What the import window has chosen: the device's IED item and, per page (GOOSE send, receive, MMS
// send), the sub-network. A page whose list is filled must have one selected; an empty list gives an
// empty sub-network.
struct TScdChoice
{
    struct TPage
    {
        bool Listed = false;
        const TSubNetwork* SubNetwork = nullptr;
    };
    TIEDItem* IEDItem = nullptr;
    TPage GOOSESend;
    TPage Receive;
    TPage MMSSend;
};

class TIECSCDParser : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TIECSCDParser(QObject* AOwner = nullptr);
    ~TIECSCDParser() override;

    IDevInfo* Info = nullptr;
    std::vector<TSubNetwork> SubNetworks;
    TIEDList* IEDList;
    TCSDTypeList* TypeList;
    // Detail, Name, TypeName, DataType, Alies; open and empty (the import puts no rows into it).
    TFDMemTable* tblDataType;
    TSaveDialog* dlgSave;
    // The import window while it is open.
    QPointer<TfrmSCDParser> frmSCDParser;

    QString WaitFormCaption() const { return ffrmIECWaitFormCaption; }

    // The whole import: the file is read into the model while the wait window shows, then the import
    // window shows modally; returns when it closes. Errors name the file and leave neither window behind.
    void ParseSCDFile(const QString& FilePath);

    // The file's text without other makers' Private elements, the root written "<SCL>" and every line
    // trimmed. Prefixes the root declared are returned in Prefixes. Without a byte-order mark, text
    // that is valid UTF-8 is read as UTF-8, anything else as Windows-1251.
    static QString XMLNormalize(const QString& XMLFilePath, QStringList* Prefixes = nullptr);
    // Normalises and loads the file, then reads it into the model; errors name the file.
    void LoadFile(const QString& FilePath);
    void ParseDoc(const TXMLDocument& Doc);

    // Asks for a file name and writes the bytes as the whole file; nothing on cancel.
    void SaveBinFile(const TBytes& BinFile);
    // The configuration binary for the choice; empty (after the box "Устройство не выбрано") without an
    // IED item or after the builder's warning. "Sub network not selected" for a listed page without one.
    TBytes BuildBin(const TScdChoice& Choice);
    // The binary written into the board by the write window (shown modally), or saved.
    void WriteDataToDev(const TScdChoice& Choice);
    void WriteDataToFile(const TScdChoice& Choice);
    // The import window's buttons: the choice made in the window, then as above.
    void WriteDataToDev(QObject* Sender);
    void WriteDataToFile(QObject* Sender);

private:
    void LoadDocument(const QString& FilePath, TXMLDocument& Doc);
    void ParseUnderWaitForm(const TXMLDocument& Doc);
    // What the import window has chosen; the sub-networks are copied into Store.
    TScdChoice WindowChoice(std::vector<TSubNetwork>& Store) const;
    void ParseSubNetwork(const TXMLNode& Element);
    static void ParseConnected(TConnectionAP& Connection, const TXMLNode& Element);
    // An access point's logical nodes by logical device, instance, class and prefix (the four names a data
    // set entry gives), the first in document order for each: a station's access point has thousands of
    // entries, each of which would otherwise search the whole access point.
    struct TLnKey
    {
        QString ldInst, inst, lnClass, prefix;
        bool operator<(const TLnKey& Other) const
        {
            return std::tie(ldInst, inst, lnClass, prefix) < std::tie(Other.ldInst, Other.inst, Other.lnClass, Other.prefix);
        }
    };
    using TLnIndex = std::map<TLnKey, const TXMLNode*>;
    static TLnIndex IndexLogicalNodes(const std::vector<TXMLNode*>& Devices);
    void ParseIED(const TXMLNode& Element, const TXMLNode* Templates);
    void FillIEDItem(TIEDItem& Item, const TLnIndex& Nodes, const TXMLNode& LDevice, const TXMLNode* Templates);
    void ParseDataType(TDataSetValue& Value, const TLnIndex& Nodes, const TXMLNode* Templates);
    void AddDOItems(const TXMLNode& LNodeType, TCSDTypeItem& TypeItem, const TXMLNode& Templates);
    void AddDAItems(const TXMLNode& Node, TCSDTypeItem& TypeItem, const QString& ItemTag, const TXMLNode& Templates,
                    int Depth);

    QString ffrmIECWaitFormCaption;
};
