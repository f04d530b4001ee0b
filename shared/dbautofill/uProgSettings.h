#pragma once

#include "Classes.h"
#include "TFDConnection.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <limits>
#include <vector>

class QWidget;
class TFont;

// The current language: its ident names the text column every language table is read in.
struct TLangInfo
{
    QString Ident;
    QString Caption;
};

extern TLangInfo ProgLanguage;

// A program variable: a text, an integer, or both.
struct TVariable
{
    // The integer that says "no integer stored".
    static constexpr int NoNumber = std::numeric_limits<int>::min();

    QString Str;
    int Number = NoNumber;
};

struct TNamedVar
{
    QString Name;
    TVariable Value;
};

// The program's small persistent values, kept in the Variables table of the settings database and
// addressed by (DevName, FormName, Name); also the offered languages and the chosen one.
//
// The operations taking a connection work on any connection; the others use DBConnection. Saving and
// reading on a connection that is missing or not open do nothing or give the defaults; the list and
// delete operations need an open connection and raise the database layer's errors.
class TProgSettings : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(TFDConnection* DBConnection READ DBConnection WRITE SetDBConnection)
public:
    Q_INVOKABLE explicit TProgSettings(QObject* AOwner = nullptr);
    // Frees the connection it was given (unless that is already gone).
    ~TProgSettings() override;

    TFDConnection* DBConnection() const { return fCon; }
    // Takes the connection over; nothing else happens.
    void SetDBConnection(TFDConnection* Value) { fCon = Value; }
    // The folder of the running executable, with a trailing "/".
    QString MainDir() const { return fMainDir; }

    // Creates AllowLang, Language and Variables on the assigned connection.
    void DBStructurCreate();

    static void VariableSave(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                             const QString& Name, const QString& Value);
    static void VariableSave(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                             const QString& Name, int Value);
    void VariableSave(const QString& DevName, const QString& FormName, const QString& Name,
                      const QString& Value);
    void VariableSave(const QString& DevName, const QString& FormName, const QString& Name, int Value);

    static void VariableWrite(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                              const QString& Name, const TVariable& Value);
    void VariableWrite(const QString& DevName, const QString& FormName, const QString& Name,
                       const TVariable& Value);

    // A stored row gives its text ("" for none) and its integer (NoNumber for none, whatever DefInt
    // is); a missing row gives DefStr and DefInt.
    static TVariable VariableRead(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                                  const QString& Name, int DefInt, const QString& DefStr);
    TVariable VariableRead(const QString& DevName, const QString& FormName, const QString& Name, int DefInt,
                           const QString& DefStr);

    static bool VariableExists(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                               const QString& Name);
    bool VariableExists(const QString& DevName, const QString& FormName, const QString& Name);

    // Rows in database order; a NULL text reads "" and a NULL integer 0.
    std::vector<TNamedVar> ReadListByFormName(const QString& DevName, const QString& FormName);
    std::vector<TVariable> ReadListByName(const QString& DevName, const QString& FormName,
                                          const QString& Name);
    void DelVarByFormName(const QString& DevName, const QString& FormName);
    void DelVarByName(const QString& DevName, const QString& FormName, const QString& Name);

    // Window geometry under (DevName, the window's object name). "WindowState" is 0 normal,
    // 1 minimized, 2 maximized; the size is stored only in the normal state, so a maximized window
    // keeps its last normal size. A value never stored leaves the window's own.
    static void WinSizeSave(TFDConnection* DBCon, const QString& DevName, QWidget* Form);
    static void WinSizeRead(TFDConnection* DBCon, const QString& DevName, QWidget* Form);
    static void WinPositionSave(TFDConnection* DBCon, const QString& DevName, QWidget* Form);
    static void WinPositionRead(TFDConnection* DBCon, const QString& DevName, QWidget* Form, int DefLeft,
                                int DefTop);
    void WinSizeSave(const QString& DevName, QWidget* Form);
    void WinSizeRead(const QString& DevName, QWidget* Form);
    void WinPositionSave(const QString& DevName, QWidget* Form);
    void WinPositionRead(const QString& DevName, QWidget* Form, int DefLeft = TVariable::NoNumber,
                         int DefTop = TVariable::NoNumber);

    // "FontName", "FontColor" (the colour number), "FontCharset", "FontSize" and "FontStyle"
    // (bold 1, italic 2, underline 4, strike-out 8).
    void FontSave(const QString& DevName, const QString& FormName, const TFont* Font);
    void FontRead(const QString& DevName, const QString& FormName, TFont* Font);

    // Sets a published integer or floating-point property; any other property is left alone.
    static void SetCompProp(QObject* Component, const QString& PropName, const QVariant& Value);

    // The offered languages in ID order, idents cut to three characters; empty without an open
    // connection.
    static std::vector<TLangInfo> GetAllowLangList(TFDConnection* DBCon);
    std::vector<TLangInfo> GetAllowLangList();
    // The caption of the offered language with exactly this ident; "" when there is none.
    QString GetLangNameByIdent(const QString& Ident);
    // True when Ident is a plain column name (one to three Latin letters) and an offered language.
    static bool IsAllowLangIdent(TFDConnection* DBCon, const QString& Ident);

    // The stored choice ("-", "Lang", "Language") becomes ProgLanguage when it is an offered
    // language; otherwise ProgLanguage stays as it is.
    void LoadUseLang();
    void SaveUseLang();

private:
    TFDConnection& OpenConnection() const;

    QPointer<TFDConnection> fCon;
    QString fMainDir;
};
