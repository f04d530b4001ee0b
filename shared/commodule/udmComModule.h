#pragma once

#include "Classes.h"
#include "TStrings.h"
#include "uBaseTypes.h"
#include "uLibTypes.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QIODevice;
class QImage;
class TDataSet;
class TFDConnection;
class TFDQuery;
class TStrings;

// Control -> the label that shows its caption (owned by the settings dialog).
using TCtlLabelDic = QHash<const QObject*, QObject*>;
// Control -> where its bytes lie in the board's memory image (owned by the settings dialog).
using TCtlBaseDic = QHash<const QObject*, TBaseInfoChangeRec>;

// The description database of the communication board ("ComModule.db"): where each named setting
// lies in the board's memory image, its kind, limits, list entries, bit names and captions in the
// current language, the checksum groups, the module name of a hardware version, and the texts and
// blobs stored under a section and key. Read only; every lookup answers an empty text, 0 or false
// when nothing is found, also before Init succeeded.
class TdmComModule : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmComModule(QObject* AOwner = nullptr);
    ~TdmComModule() override;

    // False for a missing file or a connection that cannot be opened.
    bool Init(const QString& DBFile, const QString& LangName);
    bool Active() const;

    QString LangName() const { return fLangName; }
    void SetLangName(const QString& value) { fLangName = value; }
    TCtlLabelDic* CtlLabelDic() const { return fCtlLabelDic; }
    void SetCtlLabelDic(TCtlLabelDic* value) { fCtlLabelDic = value; }
    TCtlBaseDic* CtlBaseDic() const { return fCtlBaseDic; }
    void SetCtlBaseDic(TCtlBaseDic* value) { fCtlBaseDic = value; }

    // --- stored texts and blobs ---
    QString GetDBStorageStr(const QString& Section, const QString& Key);
    // "Section\Key", split at the first backslash.
    QString GetDBStorageStr(const QString& SectionKey);
    QString Get_HW_InitParams();
    QString Get_Ether104_Params();
    QString Get_Hint_List();
    QString Get_Config_List();
    QString GetVisibilityStr();
    QString GetDezUdivuObjectsStr();
    QString GetDezUdivuTypesStr();
    QString GetDezUdivuTypesStrEx(const QString& ATypeName);
    // The blob "Value" of the row of KeyTable whose Section and Key are given as "Section|Key",
    // appended to Dest; the byte count, 0 or less when nothing was read.
    int LoadCustomData(QIODevice* Dest, const QString& KeyTable, const QString& KeyValues);
    // The stored bitmap "CellNode\<Key>" loaded into Bitmap; the byte count read.
    int LoadIconGlyph(QImage& Bitmap, const QString& Key);

    // --- settings ---
    bool GetKeyInfo(const QString& KeyValue, int& Offset, int& Size);
    // Configures Control after the description of the setting KeyValue; see the source.
    int ReadPropValuesFromDB(QObject* Control, const QString& KeyValue, bool AsCheckBox,
                             const QString& CustomTypeName = {});
    void SetBinParams(int ABinStart, int ABinCount);
    // The captions of DSBin's rows whose column IndexName n lies in the bit window, each with n as its
    // object; the number of names. A BinCount of 0 takes the number of rows.
    static int GetBitNamesEx(TStrings* List, TDataSet* DSBin, const QString& IndexName, const QString& Lang,
                             int BinStart, int BinCount);
    int GetBitNumber(const QString& ListName, const QString& LangRegName);
    QString GetBitCaption(const QString& ListName, int BitNum);
    void SetLinkControlCaption(QObject* Control);

    // The state of the setting located last.
    QString CurTypeName() const { return fCurTypeName; }
    QString CurCaption() const { return fCurCaption; }
    int CurOffset() const { return fCurOffset; }
    int CurSize() const { return fCurSize; }
    int CurCount() const { return fCurCount; }
    bool IsCheck() const { return fIsCheck; }
    bool GetNumParamsRec(TNumParamsRec& Rec);
    TStrings* OnOffList() const;

    // --- checksum groups, captions, module names ---
    int Process_CRC_Groups(const TDataSetEnableFunc& Func);
    bool Find_CRC_Range(const TBaseInfoRec& Rec, int& Address, int& ByteCount);
    int Process_Captions(const TDataSetEnableFunc& Func);
    void GetCaptionData(QString& ParentName, QString& ControlName, QString& Value);
    // A null AParent or AControl matches a null column.
    bool FindCaptionValue(const QVariant& AParent, const QVariant& AControl, QString& Value);
    QString Get_Module_Name(const QString& HW_Version);
    int Get_Mod_Names_and_Versions(TStrings* List, QChar Delim = u'|');

    // Kept for the dialog's calls; they have no effect.
    int InitEtherData() { return 0; }
    int ReadStrValue() { return 0; }
    int ReadDefValue() { return 0; }
    QString FindControlCaption() { return {}; }
    TStrings* GetListItemsCollector() { return nullptr; }

    TFDConnection* Connection() const { return fConnection; }

private:
    // "Table"."Lang" when the table has a column of the current language, else empty.
    QString LangColumn(const QString& Table) const;
    int ReadListItems(TStrings* List);
    int GetBitNames();
    QString StorageValue(const QString& Table, const QString& Section, const QString& Key);
    TFDQuery* Lookup(TFDQuery* Query, const QString& Sql, const QVariantList& Values);

    TFDConnection* fConnection;
    TFDQuery* fdqMap;
    TFDQuery* fdqBinary;
    TFDQuery* fdqList;
    TFDQuery* fdqNumber;
    TFDQuery* fdqStorage;
    TFDQuery* fdqCRC_Groups;
    TFDQuery* fdqVis_Groups;
    TFDQuery* fdqCaptions;
    std::unique_ptr<TStringList> fItems;
    std::unique_ptr<TStringList> fOnOffList;
    TCtlLabelDic* fCtlLabelDic = nullptr;
    TCtlBaseDic* fCtlBaseDic = nullptr;
    QString fLangName;
    QString fCurTypeName;
    QString fCurCaption;
    QString fCurValueType;
    int fCurOffset = 0;
    int fCurSize = 0;
    int fCurCount = 0;
    int fBinStart = 0;
    int fBinCount = 0;
    bool fIsCheck = false;
};
