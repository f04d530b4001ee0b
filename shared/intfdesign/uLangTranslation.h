#pragma once

// Translation runs of a model's page texts and captions: a translator fills in a translation file
// (one line per source text, one column per language) outside the program from the page items a
// design host exported; a run fills the word dictionary, builds the translation list, translates every
// page-item line and reports what it could not translate. Files are UTF-8 with TAB-separated fields.

#include "uBaseTypes.h"
#include "uCheckTV.h"
#include "uDesignTypes.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TDataSet;
class TQueryList;
class TStrings;
class TStringList;
class TTranslator;

namespace IntfDesign {

// The actions of a run, in the order they run; the number is the action's bit in TTranslateActions.
enum TTranslateAction : std::uint8_t
{
    taNone,
    taAddWordsToDB,
    taPasteWordsToDB,
    taBuildTransList,
    taGetTransLines,
    taGetTransCaps,
    taCollectComps,
    taUpdateProps,
    taUpdateItems,
    taUpdateDFM,
    taUpdateCaps,
    taApplyFiles,
    taSynchroDFM
};
using TTranslateActions = std::uint16_t;

constexpr TTranslateActions ActionBit(TTranslateAction A)
{
    return TTranslateActions(1u << unsigned(A));
}
TTranslateActions MakeActions(std::initializer_list<TTranslateAction> Actions);
inline bool HasAction(TTranslateActions Set, TTranslateAction A)
{
    return (Set & ActionBit(A)) != 0;
}

// The companions of a translation file, named "<word>_<VnDev>.txt" with the words of LangFileWord.
enum TLangFileType : std::uint8_t
{
    lfFmts,
    lfIndx,
    lfWords,
    lfCaps,
    lfCompr,
    lfCust,
    lfLinks,
    lfNums,
    lfConv,
    lfLang,
    lfTrans
};
constexpr int cLangFileTypeCount = lfTrans + 1;
QString LangFileWord(TLangFileType T);

// How a page-item line opens or closes an item list or a bit list.
enum TCompListKind : std::uint8_t
{
    clkNone,
    clkItemList,
    clkBitList,
    clkItemListEnd,
    clkBitListEnd,
    clkLabelItems
};
TCompListKind GetCompListKind(const QString& Line);

struct TLangParams
{
    QString TransFile;
    TStringKeyRec LangInfo;
    QString Form_Key;
    QString IDVals;
    QString SelectedProps;
    int VendID = 0, DevID = 0, TreeID = 0, ID = 0;
    TTranslateActions Actions = 0;
    // Called first with the negated number of steps, then with the steps done.
    std::function<void(int Steps)> ProgressEvent;
    // Called after each step with the step counter; a negative counter stops the loop.
    std::function<void(int& Step)> StopEvent;
    // Asked per page; false skips it.
    std::function<bool(const TFormIDRec& Rec)> EnableFunc;
    double UpdatePart = 0.0; // 0 (or from 1.001 on): every line
    bool ThisFormOnly = false, NeedConfirm = false, NeedShowDlg = false, BackSearch = false;
};

// Numbered titles ("Уставка тока от 0 до 100 с шагом 1") with the fixed opening words of the design
// tools' languages (1 "от", 2 "від", 3 "from"). The position is 1-based, 0 when Title is none.
int GetRegNumTitleStart(const QString& Title, int LangID);
// LangID 0: whether Title ends with "#" (removed). Else Title becomes its title part when it is one.
bool IsNumTitle(QString& Title, int LangID);

// Line ranges: Lo the first line, Hi the last (0 when not known or a single line).
struct TLineRange
{
    int Lo = 0, Hi = 0;
};

// A component of a page text.
struct TDfmCompData
{
    int LinkID = 0;
    int BitIndex = -1;
    TLineRange Range; // the "object" line and the "end" line
    QString Template, CompName;
};
using TDfmCompDic = QMap<QString, TDfmCompData>;

// A component of the page-items file.
struct TSrcRangeData
{
    int LinkID = 0;
    int BitIndex = -1;
    TLineRange Range;
    QString Template;
};

struct TCompRangeData
{
    int LinkID = 0;
    TLineRange Range;
    QString CompName;
};

// The template followed by "[BitIndex]" when the component has a bit index.
QString TemplateText(const QString& Template, int BitIndex);

class TLangTranslation
{
public:
    TLangTranslation();
    ~TLangTranslation();
    TLangTranslation(const TLangTranslation&) = delete;
    TLangTranslation& operator=(const TLangTranslation&) = delete;

    // The caption table of the model and the two word tables; 6 when all three opened.
    int CreateDataSets();
    // The host's languages (request 346); each numbered by its position among LangNames from Start on
    // (its own position when LangNames is empty), plus 1: 0 marks a language the names lack.
    void LoadLangIDList(const QStringList& LangNames, int Start);
    // For word lookups only: the result of CreateDataSets.
    int AcceptParams(const TLangParams& Params, const QStringList& LangNames, int Start);
    // -2 when the file set is incomplete; else the result of the header check after running the actions.
    int Translate(const TLangParams& Params);

    // LangIdx: 1-based position in the language list, 0 for the current language. A wording of the
    // special-word table is used exactly as stored.
    bool FindTranslation(QString& W, int LangIdx, bool UseNumTitle);
    bool FindTranslationWithSplit(QString& W, int LangIdx, bool UseNumTitle);
    bool FindTranslationWithSplitEx(QString& W, int LangIdx, bool UseNumTitle, const QString& Pattern,
                                    bool CheckForMismatch);

    // -- the actions (run by Translate in this order)
    int AddTranslatedWordsToDB();
    int PasteTranslatedWordsToDB();
    void BuildTransList(bool DoShow);
    void GetTranslatedLines(TStrings* Lines, bool DoShow);
    // Result: the translated text ("#" ends a numbered title's title part); TransIdx: the translation
    // file's line that was used, or -1. False when the line went to NFList untranslated.
    bool TranslateLine(const QString& Line, int SourceIdx, QString& Result, int& TransIdx);

    void CollectComponents();
    void UpdateDFMs();
    void UpdateCaps();
    // Carries the compared properties of the source-language page texts into the current language's
    // variants, as the user ticks them in a check tree.
    void SynchroDFMs();
    // Every component of Text; Proc hears of each new entry. A name met twice raises.
    static void CollectDfmRanges(TStrings* Text, TDfmCompDic& Dic,
                                 const std::function<void(TDfmCompData& Data)>& Proc = {});

    // -- state, for the design host and the tests
    const TLangParams& Params() const { return FParams; }
    TStrings* LangIDList() const;
    int LangIdx() const { return FLangIdx; }
    int StartLine() const { return FStartLine; }
    int KeyIdx() const { return FKeyIdx; }
    int MaxFormIdx() const { return FMaxFormIdx; }
    QString Folder() const { return FFolder; }
    QString VnDev() const { return FVnDev; }
    TStrings* FileList(TLangFileType T) const;
    TStrings* TrList() const;
    TStrings* TrLines() const;
    TStrings* NFList() const;
    TStrings* CmpList() const;
    TStrings* Bounds() const;
    const std::vector<TFormIDRec>& FormIDRecArray() const { return FFormIDRecArray; }
    TTranslator* Translator() const { return FTranslator.get(); }
    bool UpdateDFMStopped() const { return FUpdateDFMStopped; }
    TQueryList* CompList() const { return FCompList.get(); }
    TQueryList* NotFoundList() const { return FNotFoundList.get(); }
    int CompNotFoundCount() const { return FCompNotFoundCount; }
    int PropChangeCount() const { return FPropChangeCount; }
    const QMap<QString, TCompRangeData>& CmpRangeDic() const { return FCmpRangeDic; }
    // "<folder><Word>_<VnDev>.txt"
    QString FileName(const QString& Word) const;

private:
    int Prepare(const TLangParams& Params);
    int LoadFiles();
    int ExecuteActions();
    int CheckHeader();
    bool DetectFormKeys();
    void RunAction(TTranslateAction A, bool DoShow);
    void SaveReports();
    // The page-items file: named by the file list when that names an existing file inside the folder.
    QString PageItemsFileName() const;

    // Data lines from StartLine: the columns from FirstCol on of the trimmed line; Handler gets them
    // with the line index. Progress is reported by the usual conventions.
    void ForEachDataLine(int FirstCol, const std::function<void(QStringList& A, int Line)>& Handler);
    void Progress(int Steps) const;

    int GetIndexInTransList(const QString& S, bool UseNumTitle) const;
    bool GetStrFromTransList(QString& S, int Index, int LangIdx) const;
    bool GetLineFromTransList(QString& S, int LangIdx, bool UseNumTitle) const;
    void InitTranslator();

    // -- writing
    // Writes the translations of page-items lines k1 up to kEnd (exclusive); a list begun there runs on
    // to its closing line, not past kLimit. CompName, when given, stands for the lines' component name;
    // Search finds each component's lines in the page text (else the caller has set them).
    void WriteLines(int k1, int kEnd, int kLimit, const QString& CompName, bool UseEvents, bool Search);
    void UpdateDFMList(int k1, int k2);
    void UpdateDFMsWithBackSearch();
    void UpdateDFMWithBackSearch();
    void UpdateCtlTitle(const TLangItemRec& Rec, const QString& Title);
    void UpdateNumTitle(const TLangItemRec& Rec, const QString& Title);
    void UpdateItems(const TLangItemRec& Rec);
    void DetectCtlBoundsInDFM(const TLangItemRec& Rec);
    void SaveDfmList(const TFormIDRec& Rec);
    void AddNotWritten(const TLangItemRec& Rec, const QString& Suffix = {});
    int PageItemsEnd() const;

    // -- synchronising
    int SynchroPass(bool Update);
    int ComparePage(int ID, const QString& Alias, QStringList& Tree, QStringList& NotFound);
    int UpdatePage(TQueryList* PageNode);
    QStringList SynchroPageIDs() const;

    TLangParams FParams;
    QString FFolder, FVnDev;
    std::vector<std::unique_ptr<TStringList>> FFiles;
    std::unique_ptr<TStringList> FTemp, FLangIDList, FBounds, FTrList, FTrLines, FNFList, FCmpList;
    std::vector<TFormIDRec> FFormIDRecArray;
    int FLangIdx = 0, FStartLine = 0, FKeyIdx = 1, FMaxFormIdx = 0;
    bool FTransCaps = false, FUpdateDFMStopped = false;
    int FBegIdx = -1, FEndIdx = -1, FSrcIdx = 0;
    QString FSrcStr;
    std::unique_ptr<TStringList> FItems;
    QMap<QString, TSrcRangeData> FSrcRangeDic;
    QMap<QString, TCompRangeData> FCmpRangeDic;
    TDfmCompDic FDfmCompDic, FRDfmCompDic;
    std::unique_ptr<TStringList> FRTemp;
    std::unique_ptr<TQueryList> FCompList, FNotFoundList;
    QStringList FCheckPropNames, FSelPropNames;
    int FCompNotFoundCount = 0, FPropNotFoundCount = 0, FPropChangeCount = 0;
    TNodeDataDictionary FDataDir;
    std::unique_ptr<TDataSet> FCaptions, FWords, FUnics;
    std::unique_ptr<TTranslator> FTranslator;
};

} // namespace IntfDesign
