#pragma once

// Form text in string lists: lines, levels and property editing; components and forms to and from
// form text; pasting groups of components with new names and renewed link identifiers.
//
// The lines are the platform's form text (platform/vcl FormText.h): "object Name: TClass" blocks,
// nested by two blanks per level, closed by "end". Names, keywords and properties compare with case
// unless a routine says otherwise. Index arguments are used as given: an index beyond a list raises
// the list's index error.

#include "Classes.h"
#include "DateUtils.h"
#include "TypInfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TControl;
class TForm;
class TQueryList;
class TStringList;
class TStrings;
class TWinControl;

// --- lines ---

enum TDfmLineType
{
    dfmNone,
    dfmObject,
    dfmInherited,
    dfmProperty,
    dfmString,
    dfmEndObj,
    dfmEndProp,
    dfmList
};

enum TDfmInfoType
{
    infObject,
    infProperty,
    infString
};

struct TDfmCommonInfo
{
    QString c1;
    QString c2;
};

// The parsed content of a line; c1/c2 read as object name and class, property name and value, or
// two strings, as the kind says.
struct TDfmUnionInfo
{
    TDfmCommonInfo inf;
    void* ptr = nullptr; // always cleared by the parser
    TDfmLineType typ = dfmNone;

    const QString& ObjName() const { return inf.c1; }
    const QString& ObjType() const { return inf.c2; }
    const QString& PropName() const { return inf.c1; }
    const QString& PropValue() const { return inf.c2; }
    const QString& s1() const { return inf.c1; }
    const QString& s2() const { return inf.c2; }
};

struct TDfmLineInfo
{
    QString Prefix; // the leading blanks
    int Level = 0;  // Length(Prefix) div 2
    TDfmUnionInfo Info;
};

// (current object name, parsed line, line index)
using TDFMLineHandler = std::function<void(const QString& ObjName, const TDfmLineInfo& Info, int Index)>;
// (current object name, parsed line, collected list items or nullptr, item count, line index)
using TDFMLineHandlerEx = std::function<void(const QString& ObjName, const TDfmLineInfo& Info,
                                             TStrings* Items, int Count, int Index)>;
// (raw line, line index, line code: 0 the component's object line, 1 another object line, 2 any other
// line, 3 the end of a nested object, 4 the end that closes the component)
using TStringHandler = std::function<void(const QString& Line, int Index, int Code)>;
// Receives a property's raw value, may change it, and its line index.
using TDFMValueHandler = std::function<void(QString& Value, int Index)>;
// Negative: minus the line count or index of a line before the first object; positive: lines done.
using TDFMProgressProc = std::function<void(int Position)>;
// A reported line and its count of required or target values (negative for target values).
using TDFMDestProc = std::function<void(const QString& Line, int Count)>;

// Indentation and level of one line.
int GetPrefixLen(const QString& S);
QString GetPrefixStr(const QString& S);
int GetLevelValue(const QString& S);
int GetLevelByPrefix(const QString& Prefix);
QString GetLevelStr(int Level);
// OldLevel < 0: taken from the line. Shift: NewLevel is added to OldLevel. With an explicit OldLevel
// exactly 2 * OldLevel characters are replaced, whatever they are.
QString SetLevelTo(const QString& S, int OldLevel, int NewLevel, bool Shift);
QString IndentStr(const QString& S);
// 1-based position of the first character that is not C; 0 when there is none.
int FirstNoChar(const QString& S, QChar C);
// Moves Pos (0-based) over at most Max characters while (character in Chars) equals InSet; characters
// above code 255 count as not in Chars. Returns how many were passed.
int GoNextToken(const QString& S, qsizetype& Pos, const QString& Chars, bool InSet, int Max);
QString MultiChars(QChar C, int Count);

bool SplitDFMLine(const QString& S, TDfmLineInfo& Info);
QString GetObjectLine(const TDfmLineInfo& Info);
QString GetPropLine(const TDfmLineInfo& Info, bool UseEquals);
bool ReplacePropValue(const TDfmLineInfo& Info, const QString& PropName, const QString& NewValue,
                      QString& Line);

// Walking a whole list.
void ParseDFMListWithProc(TStrings* List, const TDFMLineHandler& Handler);
void ParseDFMListWithProcEx(TStrings* List, const TDFMLineHandlerEx& Handler);
void SaveDFMPropLinesToQueryList(TStrings* List, TQueryList* Dst, const TDFMProgressProc& Progress = nullptr);
void SaveDFMPropsToList(TStrings* List, TStrings* Dst, const QStringList& PropNames,
                        const QStringList& Required, const QStringList& Target, QChar Delim,
                        const TDFMDestProc& DestProc = nullptr, const TDFMProgressProc& Progress = nullptr);
void CollectCompNames(TStrings* List, TStrings* Names);

// Finding and changing objects and properties.
bool DetectObjectBounds(TStrings* List, const QString& ObjName, int& First, int& Last);
bool DetectPropBounds(TStrings* List, const QString& PropName, int& First, int& Last);
int UpdatePropItemsFast(TStrings* List, TStrings* Items, int First, int Last);
int UpdatePropItems(TStrings* List, TStrings* Items, const QString& PropName, int First, int Last);
bool GetPropValueInDFMList(TStrings* List, const QString& ObjName, const QString& PropName, QString& Value,
                           int* Index = nullptr);
QString FindObjNameByPropValue(TStrings* List, const QString& PropName, const QString& Value,
                               int* Index = nullptr);
bool ReplacePropValueInDFMList(TStrings* List, const QString& ObjName, const QString& PropName,
                               const TDFMValueHandler& Handler);
bool SetPropValueInDFMListEx(TStrings* List, const QString& PropName, const QString& Value, int First,
                             int Last);
bool SetPropValueInDFMList(TStrings* List, const QString& ObjName, const QString& PropNames,
                           const QString& Value, int First, int Last);

// Cutting out children.
bool ExtractChildren(TStrings* List, TStrings* Dst);
bool ExtractChildrenFast(TStrings* List);
void ExtractChildItemsWithFunc(TStrings* List, const QObject* Component, bool OnlyChildren,
                               const TStringHandler& Handler, bool RemoveEvents);
bool ExtractChildItemsEx(TStrings* List, TStrings* Dst, const QObject* Component, bool RemoveEvents,
                         bool OnlyChildren);
bool ExtractChildItemsFast(TStrings* List, const QObject* Component, bool OnlyChildren, bool RemoveEvents);
void ExtractChildRange(TStrings* List, const QObject* Component, bool OnlyChildren, bool RemoveEvents,
                       int& First, int& Last);
void RemoveComponentsWithEmptyName(TStrings* List);

// List utilities.
std::unique_ptr<TStringList> ExtractItemsFromList(TStrings* List, int First, int Last);
void RemoveItemsFromList(TStrings* List, int First, int Last);
void InsertItemsIntoList(TStrings* Items, TStrings* List, int First, int Last);
void AddStringsWithPrefix(TStrings* Src, TStrings* Dst, const QString& Prefix, int Index);
void PackDFMLines(TStrings* List);
void InsertDFMLines(TStrings* Src, TStrings* Dst, int Start);
void FreeChildren(TWinControl* Control);
int IndexOfText(const QString& Text, const QStringList& Values, bool CaseSensitive);
// Variant type code by name, without regard to case: Empty 0 ... Int64 20, String 256, Any 257; -1.
int TextAsVarType(const QString& TypeName);
QString GetNormalDateStr(TDateTime Date); // dd.mm.yyyy whatever the locale

// --- components and forms ---

using TBooleanCompFunc = std::function<bool(QObject* Component)>;

// The state of one object while CreateChildrenForParent builds children line by line.
struct TCompRec
{
    TClass FClass = nullptr;
    QObject* FComp = nullptr;
    int BegIdx = -1;
    int EndIdx = 0;
    int PrefixLen = 0;

    void Clear();
    bool Init(TClass AClass, int FirstLine, int Indent);
    bool Exists() const { return FComp != nullptr; }
    bool Finish(int LastLine);
    // 0: parent not windowed or owner not a component; 1: made already or nothing to read; 3: made.
    int CreateComp(TStrings* Lines, int LastLine, QObject* Owner, QObject* Parent);
};

void ReadComponentFromDFM(QObject* Component, TStrings* Lines);
void ReadComponentFromDFM(QObject* Component, QIODevice* Stream); // UTF-8 text from the current position
void ReadComponentFromList(QObject* Component, TStrings* List);
void WriteComponentToList(const QObject* Component, TStrings* List, bool RemoveUnnamed);
void WriteComponentToText(const QObject* Component, QIODevice* Stream); // UTF-8 at the current position
void WriteComponentToText(const QObject* Component, TStrings* List);
void ConvertTextToBinary(TStrings* List, QIODevice* Output);
void ConvertBinaryToText(QIODevice* Input, TStrings* List); // from the current position
// With Binary, reads the component from a file of the binary form; without it does nothing.
void ReadComponentFromFile(QObject* Component, const QString& FileName, bool Binary);
void WriteComponentToFile(const QObject* Component, const QString& FileName, bool Binary, bool WriteMethods,
                          TStrings* List = nullptr);
void WriteMethodsToList(const QObject* Component, TStrings* Dst, bool Clear);
std::vector<PPropInfo> CreatePropInfo(const QObject* Instance, const std::vector<TTypeKind>& Kinds,
                                      bool InSet);
QString GetMethodValue(const QObject* Instance, const PPropInfo& Prop, const QString& DefaultName);

bool WriteComponentByForm(QObject* Form, TStrings* Dst, QObject* Component, bool RemoveEvents,
                          bool OnlyChildren);
int WriteComponentsFromForm(QObject* OwnerForm, TStrings* Dst, const std::vector<QObject*>& Components,
                            bool RemoveEvents, bool OnlyChildren);
// Shows WriteComponentByForm's text of the component in the read-only text viewer under the caption.
void ShowDFMList(QObject* Form, QObject* Component, const QString& ACaption, bool RemoveEvents, bool OnlyChildren);
void WriteFormToList(QObject* Form, TStrings* Dst, bool OnlyChildren);
void WriteChildrenToList(TWinControl* Parent, QObject* Owner, TStrings* Dst, int Level, bool Clear,
                         const TBooleanCompFunc& Test = nullptr, int MaxLevel = -1);
void WriteWinControlToList(TWinControl* Control, TStrings* Dst);
void WriteComponentToListEx(QObject* Component, TStrings* Dst);
void WriteFormChildren(TForm* Form, TStrings* Dst, const TBooleanCompFunc& Test = nullptr);

int ReadParentChildren(TWinControl* Parent, TStrings* Children,
                       const std::function<void(TStrings*)>& Proc = nullptr);
int ReadFormChildren(TForm* Form, TStrings* Children);
int AddComponentsToListHolder(QObject* Form, QObject* Owner, int Start = 0, int Count = -1);
// A new form (the caller owns it) at the designed position with font size 10.
std::unique_ptr<TForm> CreateFormForDFMList(TStrings* Children, int ClientWidth, int ClientHeight);
std::unique_ptr<TForm> CreateFormForControl(TControl* Control, TForm* Form, bool ClientAlign);
void CreateChildrenForParent(TWinControl* Parent, QObject* Owner, TStrings* Lines,
                             const std::function<void(QObject*)>& OnAddChild = nullptr, bool Clear = false);
int ReplaceFormClassName(TStrings* Lines, const QString& ClassName, const QString& FormName = QString());
void AdjustTitleOfControl(QObject* Control);
// The 19 controls of form text; done once when the library is loaded.
void RegisterBuiltInClasses();

// 0: no form or no text; 1: the text could not be read (the error is caught); 2: read.
int ReadFormFromDFM(TForm* Form, TStrings* Text);
int ReadFormFromDFM(TForm* Form, QIODevice* Text);
std::unique_ptr<TForm> CreateFormByDFM(TStrings* Text);
std::unique_ptr<TForm> CreateFormByDFM(QIODevice* Text);
// A dialog from a sectioned text: "Options" names Result, Prompt and DataType, "DFM" holds the form.
QString GetResultFromDynaForm(const QString& Text, const QString& Input, const QString& Prompt,
                              const QString& Default, const QString& Brackets, TQueryList* QList = nullptr,
                              const std::function<void(TForm*)>& UpdateProc = nullptr);

// --- pasting ---

// Where new names are checked: an owner component, a list of names, or (neither) the application's
// global components.
struct TNameOwner
{
    QObject* Component = nullptr;
    TStrings* Names = nullptr;
};

using TNewObjectNameFunc = std::function<QString(const QString& ClassNameWithoutFirstChar)>;
using TObjectNameProc = std::function<void(const QString& NewName)>;
using TParentHandler = std::function<void(QObject* Parent, TStrings* Paste)>;
using TCompListHandler = std::function<void(QObject* Parent, TStrings* Paste)>;

// 1 for a component, 2 for a list of names, 0 otherwise.
int GetFindOption(const TNameOwner& Owner);
// Whether the name is taken: option 0 among the global components, 1 among the owner's, 2 in the list.
bool FindObjPtrByName(const TNameOwner& Owner, const QString& Name, int Option);
QString GetUniqueName(const TNameOwner& Owner, const QString& BaseName, const QString& CurName);
void SetNewObjectName(const TNameOwner& Owner, TDfmLineInfo& Info,
                      const TNewObjectNameFunc& NameFunc = nullptr);
QString GetNewObjectLine(const TNameOwner& Owner, TDfmLineInfo& Info,
                         const TNewObjectNameFunc& NameFunc = nullptr);
void SetNewObjectLines(const TNameOwner& Owner, TStrings* Paste, const TObjectNameProc& NameProc = nullptr,
                       const TNewObjectNameFunc& NameFunc = nullptr);
void CollectOwnerCompNames(QObject* Owner, TStrings* Names);
// LinkNames: "identifier property;reference property".
void ReplaceLinkNames(TStrings* Lines, const QString& LinkNames);
int PrepareParentForPaste(QObject* Owner, QObject* Parent, TStrings* FormLines);
void PrepareParentsForPaste(QObject* Owner, const std::vector<QObject*>& Parents, TStrings* FormLines,
                            std::vector<int>& Indexes, bool Clear);
// The paste routines return the number of paste lines or a code: -2 not on a form, -3 fewer than 2
// lines, -4 no lines (fewer than 2 when pasting into form text), -5 no parent or no place, -10 an
// error while pasting.
int PasteComponent(TWinControl* Parent, TStrings* Paste, const QString& LinkNames);
int PasteComponentToForm(QObject* Owner, QObject* Parent, TStrings* Paste, TStrings* FormLines,
                         const QString& LinkNames, bool OnlyChildren);
int PurePasteLines(QObject* Owner, QObject* Parent, TStrings* Paste, TStrings* FormLines, bool OnlyChildren);
int PasteComponentsToFormEx(QObject* Form, const std::vector<QObject*>& Parents, TStrings* Paste,
                            TStrings* FormLines, const QString& LinkNames, bool Clear, bool OnlyChildren,
                            const TParentHandler& Handler = nullptr);
int PasteManyComponentsToFormEx(QObject* Form, QObject* Parent, TStrings* Paste, TStrings* FormLines,
                                int Count, bool OnlyChildren, const TCompListHandler& Handler = nullptr);
// With Flag: a renamed copy of the paste lines goes just before the closing end of Dest's block.
// Without Flag: False and nothing changes.
bool PasteCompLines(TStrings* FormLines, QObject* Dest, TStrings* Paste, const QString& LinkNames, bool Flag);
