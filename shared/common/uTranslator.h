#pragma once

// Translates captions from the source language (Russian, the first of the language list) into another
// language by looking them up, word or phrase as a whole, in a word table and a special-word table of
// a language database. Numbered titles («Уставка от 0 до 100 с шагом 1») are translated in two parts,
// the caption and the number range, so that the numbers stay as they are.
//
// Tables: the word table has ID, IsNum (the row is the caption part of a numbered title) and one
// column per language code; the special-word table has ID (the word's) and one column per language
// code holding texts in the quoted-and-numbered notation of TConvertUtils::Str2Uni.
//
// Word lookups go through an index of the case-folded texts kept beside the data sets, so a lookup
// does not scan the table. The translator's own writes keep the index current; call ResetIndex after
// changing the tables by other means.

#include "uBaseTypes.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class TDataSet;
class TStrings;
class TStringList;

class TTranslator
{
public:
    TTranslator();
    ~TTranslator();
    TTranslator(const TTranslator&) = delete;
    TTranslator& operator=(const TTranslator&) = delete;

    // Ru 1, Ua 2, En 3: the code as the string, the language number as the object.
    static std::unique_ptr<TStringList> CreateStdLangList();

    // Stores and opens both data sets (owned by the caller) and assigns the language list (not owned).
    void Init(TDataSet* Words, TDataSet* Unics, TStrings* Langs);
    void AssignLangList(TStrings* Langs);
    // Position of the code in the list + 1; 0 when absent.
    int GetLangIndex(const QString& Lang) const;

    // The translation; when there is none: with RaiseError "Failed to get translation for: <text> to
    // <code>", else the text.
    QString GetTranslation(const QString& Text, const QString& Lang, bool NumTitle = false,
                           bool RaiseError = false);
    bool TranslateStr(QString& W, const QString& Lang, bool NumTitle);
    // The text with number ranges kept; unchanged when nothing was found.
    QString GetTranslationLong(const QString& Text, const QString& Lang);

    // In the first language's column, ignoring case, with IsNum equal to NumTitle. Not found: ID gets
    // the next free key (the largest ID + 1; 1 for an empty table).
    bool FindTransWord(const QString& Word, int& ID, bool NumTitle);
    // In Lang's column: first with case, then without.
    bool FindTransWord(const QString& Word, const QString& Lang, int& ID, bool NumTitle);
    // LangIdx: 1-based position in the language list.
    bool FindUnicsWord(QString& Word, int ID, int LangIdx);
    bool FindTranslation(QString& W, int LangIdx, bool NumTitle);
    bool FindTranslationWithSplit(QString& W, int LangIdx, bool NumTitle);
    bool FindTranslationLong(QString& W, int LangIdx, bool OnlyParams);
    void TranslateNumParams(QString& Params, int LangIdx);
    // 1-based position where the number range starts (with the blanks before its opening word); 0 when
    // the title is no numbered title of that language.
    int GetRegNumTitleStart(const QString& Title, int LangNo) const;
    bool IsNumTitle(QString& Title, int LangNo) const;

    // A: one text per language, in list order. True when written. A text for a numbered title that is
    // not one in its language raises "This word should be used in RegNumber Title: <text>" with the
    // tables unchanged.
    bool AddTransWordsToDB(const TStringDynArray& A, bool NumTitle, bool Overwrite);
    void CheckTransWords(const TStringDynArray& A, bool NumTitle, int ID);

    void ResetIndex();

    TDataSet* DSWords = nullptr;
    TDataSet* DSUnics = nullptr;

private:
    struct TWordIndex;
    const TWordIndex& Index();
    // Rows (0-based) of the word table whose column holds Word without regard to case, in table order.
    const std::vector<int>* Rows(const QString& Column, const QString& Word);
    bool RowIsNum(int Row) const;
    QString RowText(int Row, const QString& Column) const;
    int RowID(int Row) const;
    int NextFreeID();
    void IndexAppendedRow(bool Edited, int ID, bool NumTitle);
    // The special-word row of ID made current; false when there is none.
    bool LocateUnics(int ID);
    // The text of the word table's current row ID in the language at LangIdx, from the special-word
    // table when it has that row.
    QString StoredTranslation(int ID, int Row, const QString& Column);
    QString LangCode(int LangIdx) const;

    TStrings* FLangs = nullptr;
    TStringDynArray FPreWords;
    std::unique_ptr<TWordIndex> FIndex;
};
