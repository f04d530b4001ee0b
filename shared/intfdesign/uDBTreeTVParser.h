#pragma once

// The register tree of one cluster shown in a multi-column tree view, with the reading of each node's
// type (bits, list values, number limits) and the editing of captions and number parameters, written
// straight into the map database. The table map, type queries and description formats are those of
// uDBTreeParser. Main thread only.

#include "uDBTreeParser.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"

#include <QString>
#include <QStringList>

class TAdvTreeViewData;
class TAdvTreeViewNode;
class TFDConnection;
class TQueryList;
class TStrings;

// The caption language of the register tree view's caption queries: "Ru" (the Value column) until set.
QString GetLangName();
void SetLangName(const QString& Value);

// The 0-based column of each item field in the tree view, -1 when the view has none.
struct TOrderRec
{
    int NPos = -1, TPos = -1, DPos = -1, CPos = -1, APos = -1, OPos = -1, SPos = -1, QPos = -1;
    // Each field's column is the position of its letter (N, T, D, C, A, O, S, Q) in ColOrder.
    void Init(const QString& ColOrder);
};

class TDBTreeTVParser : public TDBRootParser
{
public:
    void Init(QObject* AOwner, TFDConnection* DBCon, TAdvTreeViewData* tvTree, const QString& Lang,
              const TOrderRec& OrderRec);
    TAdvTreeViewData* TV = nullptr;
    TOrderRec FOrderRec;

    // --- building ---
    using TDBRootParser::CreateRoot;
    // One node per item of QList under Root (top level for none), recursing into child lists. Each
    // node's data object is its item's child list, which stays owned by the query-list tree.
    void ParseQueryList(TQueryList* QList, TAdvTreeViewNode* Root);
    void ExportQueryList(TQueryList*, TAdvTreeViewData*) {}
    // The names from the top-level ancestor down to Node.
    QStringList GetStepDownArray(TAdvTreeViewNode* Node) const;

    // --- reading types ---
    // List cleared, then the long description of the type a "bin", "lst" or "num" node has in the
    // database (numbers without their unit), found by walking the node's path.
    void GetListItemsForNode(TAdvTreeViewNode* Node, TStrings* List);
    // The description of the type named by the node's type-name and data-type columns. Info, when
    // given, receives "TypeName=<type name>" and "ListType=".
    void GetDescArrayForNode(TAdvTreeViewNode* Node, QStringList& Dst, bool ShortDesc, bool BinTypeAsList,
                             bool ShowBitNames, QStringList* Info = nullptr);
    void GetDescListForNode(TAdvTreeViewNode* Node, TStrings* List, bool ShortDesc, bool BinTypeAsList,
                            bool ShowBitNames);
    void GetDescArrayForNodeByRec(const TTreeItemRec& Rec, QStringList& Dst, bool ShortDesc, bool BinTypeAsList,
                                  bool ShowBitNames, QStringList* Info = nullptr);
    static void GetDescArrayForNodeByRecEx(const TTreeItemRec& Rec, TFDConnection* FDCon, QStringList& Dst,
                                           bool ShortDesc, bool BinTypeAsList, bool ShowBitNames,
                                           QStringList* Info = nullptr);
    void FillTypeDescription(const QString& TypeName, const QString& DataType, QStringList& Dst, bool ShowBitNames,
                             bool ShortDesc, bool BinTypeAsList, QStringList* Info = nullptr);
    void FillTypeDescriptionFast(const QString& TypeName, const QString& DataType, QStringList& Dst);
    static QStringList GetBinIndexListFull(const TTreeItemRec& Rec, TFDConnection* FDCon, const QString& Delim);
    static QString GetBinIndexList(const TTreeItemRec& Rec, TFDConnection* FDCon, const QString& Delim);
    // "BitNumber=ListName" per bit of the type, in bit order; their number, -1 without a result.
    int GetBinaryListNames(const QString& TypeName, QStringList& Dst);
    bool GetIntParams(const QString& TypeName, int& IntPart, int& RealPart);
    // Raises the conversion error when the address, offset or size column is empty or not shown.
    void FillSelectionRec(TAdvTreeViewNode* Node, TSelectionRec& Rec, bool ShortDesc, bool BinTypeAsList,
                          bool ShowBitNames);
    static TRegNumSelParams GetNumSelParams(const QStringList& DescArray);

    // --- writing to the map database: true when written ---
    bool SetNormalNodeCaption(TAdvTreeViewNode* Node, const QString& Lang, const QString& ACaption);
    bool SetBinaryCaption(TAdvTreeViewNode* Node, int BitNumber, const QString& ACaption, const QString& Lang);
    bool SetLstItemCaption(TAdvTreeViewNode* Node, int AIndex, const QString& ACaption, const QString& Lang);
    // Items: exactly the texts of the bit's states 0 and 1.
    bool SetBinaryListItems(TAdvTreeViewNode* Node, int BitNumber, const QStringList& Items, const QString& Lang);
    QString FindBinItemListName(TAdvTreeViewNode* Node, int BitNumber);
    // FieldName must be a column of the node type's table.
    bool SetNumberFieldValue(TAdvTreeViewNode* Node, const QString& FieldName, const QString& FieldValue);

    // --- list and text helpers of the register tree ---
    static int SumSizes(TQueryList* List) { return TDBTreeParser::SumSizes(List); }
    static int CalcNextOffset(TQueryList* List, int Index, int OwnerOffset)
    {
        return TDBTreeParser::CalcNextOffset(List, Index, OwnerOffset);
    }
    static QString GetKeyValue(const QString& S, QChar Key) { return TDBTreeParser::GetKeyValue(S, Key); }
    static void SplitStrWithDelim(const QString& S, const QString& Delim, QString& S1, QString& S2)
    {
        TDBTreeParser::SplitStrWithDelim(S, Delim, S1, S2);
    }
    static void LoadListFromArray(TStrings* List, const QStringList& Source, bool DoClear)
    {
        TDBTreeParser::LoadListFromArray(List, Source, DoClear);
    }
    // Another length: List := Source, Source's length; else each differing line replaced, their number.
    static int LoadListFromArrayWithCheck(TStrings* List, const QStringList& Source);

private:
    struct TNodeType
    {
        QString ParentType, TypeName, DataType, CaptionName;
    };
    // The type of a node found by walking its path through the database; false for a top-level node
    // or a step without a row.
    bool NodeTypeByPath(TAdvTreeViewNode* Node, TNodeType& Type) const;
    TAdvTreeViewNode* ParseStrForChildNode(TAdvTreeViewNode* Parent, const QString& Text);
    QString Column(TAdvTreeViewNode* Node, int Pos) const;
    // Writes ACaption into the caption named CaptionName in the language's place.
    bool WriteCaption(const QString& CaptionName, const QString& Lang, const QString& ACaption);
    // The CaptionName of the list type's row of Value.
    QString ListCaptionName(const QString& ListName, int Value) const;
};
