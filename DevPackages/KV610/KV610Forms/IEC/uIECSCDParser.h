#pragma once

// Reads a substation SCD file into the SCD model: cleans its text, loads it into the XML document,
// reads sub-networks, every IED's logical devices and the data type templates, resolves the inputs and
// builds their signal trees. The file comes from outside: the document refuses DTDs, entities and
// unbounded input, and every error names the file.

#include "Forms.h"
#include "uIECSCDParserLib.h"

#include <vector>

class IDevInfo;
class TXMLDocument;
class TXMLNode;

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

    // The file's text without other makers' Private elements, the root written "<SCL>" and every line
    // trimmed. Prefixes the root declared are returned in Prefixes. Without a byte-order mark, text
    // that is valid UTF-8 is read as UTF-8, anything else as Windows-1251.
    static QString XMLNormalize(const QString& XMLFilePath, QStringList* Prefixes = nullptr);
    // Normalises and loads the file, then reads it into the model; errors name the file.
    void LoadFile(const QString& FilePath);
    void ParseDoc(const TXMLDocument& Doc);

private:
    void ParseSubNetwork(const TXMLNode& Element);
    static void ParseConnected(TConnectionAP& Connection, const TXMLNode& Element);
    void ParseIED(const TXMLNode& Element, const TXMLNode* Templates);
    void FillIEDItem(TIEDItem& Item, const TXMLNode& AccessPoint, const TXMLNode& LDevice, const TXMLNode* Templates);
    void ParseDataType(TDataSetValue& Value, const TXMLNode& AccessPoint, const TXMLNode* Templates);
    void AddDOItems(const TXMLNode& LNodeType, TCSDTypeItem& TypeItem, const TXMLNode& Templates);
    void AddDAItems(const TXMLNode& Node, TCSDTypeItem& TypeItem, const QString& ItemTag, const TXMLNode& Templates,
                    int Depth);
};
