#pragma once

// The device display character coding of the KV61 family's text registers. The coding number is the
// register map's: 0 plain Windows-1251 text, 1 Windows-1251 capitals and small letters (the program's
// own code page is Windows-1251, so it changes nothing), 2 the relays' display character set.

#include "DynArrays.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class TDataSet;
class TFDConnection;
class TFDQuery;
class TFDTable;
class TSaveDialog;
class TStringList;
class TTranslator;

namespace KV61 {

// Bytes := Text in Windows-1251, then put into the display coding.
void EncodeString(TBytes& Bytes, const QString& Text, int Encoding);
// The readable text of bytes in the display coding; empty bytes give "".
QString DecodeString(const TBytes& Bytes, int Encoding);
// The first Count bytes of Buf converted in place (a Count beyond Buf stops at its end).
void EncodeSymbols(TBytes& Buf, int Count, int Encoding);
void DecodeSymbols(TBytes& Buf, int Count, int Encoding);
// The display text of the first Count codes: a code of the display set gives its text (up to three
// characters), any other byte its Windows-1251 character.
QString DecodeArray(const TBytes& Buf, int Count, int Encoding);

// The family's one service object over the forms database installed beside the program: settings by
// "Section\Key", translation of captions into the program language, chart-image file names and the
// family's file-dialog texts. Without the forms database it stays unconnected and translates nothing.
class TKV61_Lib
{
public:
    TKV61_Lib();
    ~TKV61_Lib();
    TKV61_Lib(const TKV61_Lib&) = delete;
    TKV61_Lib& operator=(const TKV61_Lib&) = delete;

    // The program folder, with "/".
    const QString& MainDir() const { return fMainDir; }
    // Opens the forms database read-write with the family's connection settings and its Storage table.
    void InitDB(const QString& Path);

    // The instance exists and its database is open.
    static bool DBConnected();
    // This library's database is open (a model library deriving from this one has its own instance).
    bool Connected() const;
    // The program's current language ("Ru", "En", "Ua"); "" without the program's service object.
    static QString LangIdent();

    // The stored value of Section\Key, Default when there is none.
    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    // The stored value of a full "Section\Key", "" when there is none.
    QString ReadStr(const QString& SectionKey) const;

    // PropValue translated into the program language for the property names "-", "Caption" and "Hint";
    // any other property, or no translator, gives PropValue itself.
    QString GetLangPropValue(const QString& PropName, const QString& PropValue) const;
    QString GetLangPropValue(const QString& PropValue) const;
    // The same with the long-text translation (the text and its numbered parameters apart).
    QString GetLangPropValueLong(const QString& PropName, const QString& PropValue) const;

    // The storage rows of the section Filter (every row for ""), ordered by key and subkey; nullptr when
    // there are none. The dataset stays the library's.
    TDataSet* GetGroupDataSet(const QString& Filter);

    // Sets properties of AOwner ("Self") and of the components it owns from the storage rows of the section
    // Filter: the component, property and value of each row come from the fields CompField, PropField and
    // ValueField; TypeField, when the rows have it, converts the value ("i" integer, "s" text). Rows naming
    // no component or property of it are skipped; a nil owner (the library has none) sets nothing.
    void InitPropValues(QObject* AOwner, const QString& Filter, const QString& CompField, const QString& PropField,
                        const QString& ValueField, const QString& TypeField);
    // Each component's Caption from the family database's language rows (DevName, FormName, the
    // component's name, "Caption") in the program language, where there is a text.
    void ReadLocalizedCaptions(const QString& DevName, const QString& FormName,
                               const QList<QObject*>& Components) const;

    // The text of the family database's language row (DevName, FormName, ElementName, Name) in the program
    // language; Default when there is none or the database is not open.
    QString LangReadStr(const QString& DevName, const QString& FormName, const QString& ElementName,
                        const QString& Name, const QString& Default) const;

    // The title of protection characteristic ID of device section DevName in the program language
    // (the family database's language rows, form "CharNames", element "Char<ID>"); "" when absent.
    QString GetDevCharTitle(const QString& DevName, int ID) const;
    QString GetCharTitle(int ID) const;

    // "<DevName> - <Caption> - <Title>", the title without its trailing blanks.
    static QString GetChartImageFileName(const QString& DevName, const QString& Caption, const QString& Title);
    // Asks where to save a picture of the chart and saves it there: the program service object's saver
    // (TKVLibRoutines::SaveChartImageToFile), with its texts and errors.
    static QString SaveChartImageToFile(QObject* Chart, const QString& FileName,
                                        const std::function<void(TSaveDialog*)>& UpdateProc = {});
    // Fills the family's six file-dialog texts in the program language.
    void LoadSetConVarValues() const;

private:
    static bool IsTranslatedProp(const QString& PropName);
    // The translator over the program's language data, made on the first translation: a start builds no
    // word index for a family whose windows stay closed. nullptr without the forms database or the
    // program's service object.
    TTranslator* Translator() const;

    QString fMainDir;
    std::unique_ptr<TFDConnection> fDBCon;
    std::unique_ptr<TFDTable> fTable;
    std::unique_ptr<TFDQuery> fStorageQuery;
    bool fTranslates = false; // the forms database opened with the program's service object there
    mutable std::unique_ptr<TStringList> fLangList;
    mutable std::unique_ptr<TTranslator> fTranslator;
};

// The instance; nullptr before CreateKV61_Lib and after DestroyKV61_Lib.
extern TKV61_Lib* KV61_Lib;
// Creates the instance unless it exists.
void CreateKV61_Lib();
// Frees the instance; the family's file-dialog texts are emptied.
void DestroyKV61_Lib();

} // namespace KV61
