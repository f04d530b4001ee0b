#pragma once

// Form text of pages as an editable tree of objects and properties, and the string literals of form
// text ('text'#1078'more', long values over lines joined by " +").

#include "uDetectUtils.h"

#include "uBaseTypes.h"

#include <QPointer>
#include <QString>

#include <functional>

class TDataSet;
class TQueryList;
class TStrings;
struct TDBCaptionInfo;

namespace IntfDesign {

// -- string literals
// Appends the literal of W as one or more lines, each starting with Prefix.
void WriteStr2Uni(const QString& W, TStrings* Dst, const QString& Prefix);
// WriteStr2Uni of every line of Src; Dst is not cleared.
void SaveToUni(const TStrings* Src, TStrings* Dst, const QString& Prefix);
// The literal as one text, the line joints " +" kept.
QString Str2Uni(const QString& s);
// The plain text of a literal (read across " +" joints); anything not starting with a quote or "#"
// comes back unchanged. Raises "ConvertAsUnicode: Invalid String" for a broken quoted run.
QString Uni2Str(const QString& s, bool UseQuotes);
// Dst cleared, then Uni2Str(line, true) of every line of Src.
void LoadFromUni(const TStrings* Src, TStrings* Dst);

// -- form text as a tree
// Progress gets minus the line count first, then each line's 1-based number from the first object on.
using TDFMTreeProgress = std::function<void(int Position)>;

// Builds the tree of the form-text lines Src into Dst (cleared first): a key per object holding
// "@Type", "@Props" (property name -> value, strings in plain quoted form, string lists under
// "@Strings") and its nested objects. A value over several lines (a string after "Name =", list items
// joined by " +") is read as one. A binary ("{") or collection ("<") value, which the tree cannot hold,
// is passed over; the first one is named in Unsupported ("...multi-line value of <name> at line <n>
// is not supported") when given. Raises "ParseDFMList: Parent is nil" on an unmatched "end"; Dst then
// keeps what was read.
void ParseDFMList(TStrings* Src, TQueryList* Dst, const TDFMTreeProgress& ProgressEvent,
                  QString* Unsupported = nullptr);
// Dst cleared, then the tree written as form text indented by 2 * Level blanks.
void ExportAsDFMList(TQueryList* Src, TStrings* Dst, int Level);
// The same without clearing Dst.
void ExportAsDFMNested(TQueryList* Src, TStrings* Dst, int Level);

// -- language items of page texts
// Describes a template's caption (and, asked with UseItems, its item list or bit states).
using TBitListHandler = std::function<void(TDBCaptionInfo& Info)>;
void SetBitListHandler(const TBitListHandler& Event);

// Number-format detection shared with the translation runs.
extern const TStringDynArray cPreWords;
extern TDetectLangParams DetLangParams;
extern TDetectNumParams DetNumParams;

// The page-item lines (component, class, link ID, template, type name, kind, index, key, text) of the
// page text DFMList into LangItems. FormKeys gathers target keys over every page collected with it; a
// key met twice raises "ExportLangItemsNested: Duplicate Target Key: <key>".
void CollectLangItems(TStrings* DFMList, TStrings* LangItems, TStrings* FormKeys);

// -- translation dictionaries
// A dictionary request (Option: the dictionary); the caption-dataset answer ("@GetDS") rides in DataSet.
struct TDicRequestRec : TOptionKeyRec
{
    QPointer<TDataSet> DataSet;
};
using TStrValueHandler = std::function<void(TDicRequestRec& Rec)>;
using TStrIndexFunc = std::function<int(const QString& S)>;
using TFormKeyHandler = std::function<void(TDicRequestRec& Rec)>;

enum : int
{
    optQuotes = 0,
    optBrackets = 1,
    optNumber = 2,
    optPercent = 3
};

void SetStrValueHandler(const TStrValueHandler& Event);
void SetStrIndexFunc(const TStrIndexFunc& Func);
void SetFormKeyHandler(const TFormKeyHandler& Event);
void SetVendorDevice(const QString& Value);

// One request; the answered Key (-1 without a handler), the answered Str into PRes when given.
int GetSetStrValue(const QString& Value, int Index, int DicType, QString* PRes = nullptr);
int GetSetFormKey(QString& FormKey, int Index);

int EndsWithToken(const QString& s, const QString& Token);
quint16 GetOptionsByStr(const QString& s);
QString ApplyOptionsToStr(const QString& s, quint16 Options);
bool IsDBCaptionKey(const QString& s);

void EncodeBeforeTranslation(TStrings* Src, TStrings* Dst);
void DecodeAfterTranslation(TStrings* Src, TStrings* Dst);
void CompressList(TStrings* Src, TStrings* Dst, bool DoSort);

void OpenFileList(const QString& FileListName);
void AddFileNameToList(const QString& FileName);
void SaveFileList();
const TStrings& FileList();
void SaveDicToFile(const QString& FileName, int DicType);
void SaveAllDicFiles();
void SaveDBCaptionsToList(TStrings* Dst);
void LoadDBCaptionsFromList(TStrings* Src, const QString& Lang);

} // namespace IntfDesign
