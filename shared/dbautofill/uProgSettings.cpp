#include "uProgSettings.h"
#include "uDBValues.h"

#include "Exception.h"
#include "Graphics.h"
#include "TDataSet.h"
#include "TField.h"
#include "TypInfo.h"
#include "uLangIdent.h"
#include "uProgVariables.h"

#include <QCoreApplication>
#include <QWidget>

TLangInfo ProgLanguage{QStringLiteral("Ru"), QStringLiteral("Русский")};

namespace {

const QString TripleWhere =
    QStringLiteral(" WHERE (DevName = :DevName) AND (FormName = :FormName) AND (Name = :Name);");

// NULL and values that are no 32-bit integer read as "no integer".
int NumberOf(const QVariant& Value)
{
    if (Value.isNull() || Value.typeId() != QMetaType::LongLong) return TVariable::NoNumber;
    const qint64 N = Value.toLongLong();
    if (N < std::numeric_limits<int>::min() || N > std::numeric_limits<int>::max())
        return TVariable::NoNumber;
    return int(N);
}

int ReadInt(TFDConnection* DBCon, const QString& DevName, const QString& FormName, const QString& Name,
            int DefInt = TVariable::NoNumber)
{
    return TProgSettings::VariableRead(DBCon, DevName, FormName, Name, DefInt, QString()).Number;
}

int StoredWindowState(const QWidget* Form)
{
    const Qt::WindowStates S = Form->windowState();
    if (S & Qt::WindowMinimized) return 1;
    if (S & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

} // namespace

TProgSettings::TProgSettings(QObject* AOwner) : TComponent(AOwner)
{
    if (QCoreApplication::instance()) fMainDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

TProgSettings::~TProgSettings()
{
    delete fCon.data();
}

TFDConnection& TProgSettings::OpenConnection() const
{
    if (!fCon) throw Exception(QStringLiteral("%1: no database connection").arg(Name()));
    return *fCon;
}

void TProgSettings::DBStructurCreate()
{
    if (!fCon) return;
    const QStringList Lines{
        QStringLiteral("CREATE TABLE AllowLang (Lang_Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "Caption STRING (100) NOT NULL);"),
        QStringLiteral("CREATE TABLE Language (Lang_Id INTEGER NOT NULL DEFAULT (0) "
                       "REFERENCES AllowLang (Lang_Id), DevName STRING (50), FormName STRING (30) NOT NULL, "
                       "ElementName STRING (30) NOT NULL, Name STRING (30) NOT NULL, "
                       "Type STRING (15) NOT NULL, Description STRING (100), Value STRING (100) NOT NULL);"),
        QStringLiteral("CREATE TABLE Variables (DevName STRING (50) NOT NULL, FormName STRING (50) NOT NULL, "
                       "Name STRING (50) NOT NULL, SValue STRING (150), IValue INTEGER);"),
    };
    fCon->Database().ExecScript(Lines.join(QStringLiteral("\r\n")));
}

void TProgSettings::VariableSave(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                                 const QString& Name, const QString& Value)
{
    ::VariableSaveColumn(DBCon, DevName, FormName, Name, QStringLiteral("SValue"), Value);
}

void TProgSettings::VariableSave(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                                 const QString& Name, int Value)
{
    ::VariableSaveColumn(DBCon, DevName, FormName, Name, QStringLiteral("IValue"), Value);
}

void TProgSettings::VariableSave(const QString& DevName, const QString& FormName, const QString& Name,
                                 const QString& Value)
{
    VariableSave(fCon, DevName, FormName, Name, Value);
}

void TProgSettings::VariableSave(const QString& DevName, const QString& FormName, const QString& Name,
                                 int Value)
{
    VariableSave(fCon, DevName, FormName, Name, Value);
}

void TProgSettings::VariableWrite(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                                  const QString& Name, const TVariable& Value)
{
    if (!IsOpen(DBCon)) return;
    if (VariableExists(DBCon, DevName, FormName, Name))
        DBCon->ExecSQL(QStringLiteral("UPDATE Variables SET IValue = :IValue, SValue = :SValue") +
                           TripleWhere,
                       {Value.Number, Value.Str, DevName, FormName, Name});
    else
        DBCon->ExecSQL(QStringLiteral("INSERT INTO Variables (DevName, FormName, Name, IValue, SValue) "
                                      "VALUES (:DevName, :FormName, :Name, :IValue, :SValue);"),
                       {DevName, FormName, Name, Value.Number, Value.Str});
}

void TProgSettings::VariableWrite(const QString& DevName, const QString& FormName, const QString& Name,
                                  const TVariable& Value)
{
    VariableWrite(fCon, DevName, FormName, Name, Value);
}

TVariable TProgSettings::VariableRead(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                                      const QString& Name, int DefInt, const QString& DefStr)
{
    TVariable Result{DefStr, DefInt};
    if (!IsOpen(DBCon)) return Result;
    std::unique_ptr<TDataSet> Rows;
    DBCon->ExecSQL(QStringLiteral("SELECT SValue, IValue FROM Variables") + TripleWhere.chopped(1) +
                       QStringLiteral(" LIMIT 1;"),
                   {DevName, FormName, Name}, Rows);
    if (Rows && !Rows->IsEmpty()) {
        Rows->First();
        Result.Str = TextOf(Rows->Fields(0)->Value());
        Result.Number = NumberOf(Rows->Fields(1)->Value());
    }
    return Result;
}

TVariable TProgSettings::VariableRead(const QString& DevName, const QString& FormName, const QString& Name,
                                      int DefInt, const QString& DefStr)
{
    return VariableRead(fCon, DevName, FormName, Name, DefInt, DefStr);
}

bool TProgSettings::VariableExists(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                                   const QString& Name)
{
    return ::VariableExists(DBCon, DevName, FormName, Name);
}

bool TProgSettings::VariableExists(const QString& DevName, const QString& FormName, const QString& Name)
{
    return VariableExists(fCon, DevName, FormName, Name);
}

std::vector<TNamedVar> TProgSettings::ReadListByFormName(const QString& DevName, const QString& FormName)
{
    std::unique_ptr<TDataSet> Rows;
    OpenConnection().ExecSQL(QStringLiteral("SELECT Name, SValue, IValue FROM Variables "
                                            "WHERE (DevName = :DevName) AND (FormName = :FormName);"),
                             {DevName, FormName}, Rows);
    std::vector<TNamedVar> Result;
    for (Rows->First(); !Rows->Eof(); Rows->Next()) {
        const QVariant I = Rows->Fields(2)->Value();
        Result.push_back({TextOf(Rows->Fields(0)->Value()),
                          {TextOf(Rows->Fields(1)->Value()), I.isNull() ? 0 : NumberOf(I)}});
    }
    return Result;
}

std::vector<TVariable> TProgSettings::ReadListByName(const QString& DevName, const QString& FormName,
                                                     const QString& Name)
{
    std::unique_ptr<TDataSet> Rows;
    OpenConnection().ExecSQL(QStringLiteral("SELECT SValue, IValue FROM Variables") + TripleWhere,
                             {DevName, FormName, Name}, Rows);
    std::vector<TVariable> Result;
    for (Rows->First(); !Rows->Eof(); Rows->Next()) {
        const QVariant I = Rows->Fields(1)->Value();
        Result.push_back({TextOf(Rows->Fields(0)->Value()), I.isNull() ? 0 : NumberOf(I)});
    }
    return Result;
}

void TProgSettings::DelVarByFormName(const QString& DevName, const QString& FormName)
{
    OpenConnection().ExecSQL(
        QStringLiteral("DELETE FROM Variables WHERE (DevName = :DevName) AND (FormName = :FormName);"),
        {DevName, FormName});
}

void TProgSettings::DelVarByName(const QString& DevName, const QString& FormName, const QString& Name)
{
    OpenConnection().ExecSQL(QStringLiteral("DELETE FROM Variables") + TripleWhere,
                             {DevName, FormName, Name});
}

void TProgSettings::WinSizeSave(TFDConnection* DBCon, const QString& DevName, QWidget* Form)
{
    if (!Form) return;
    const QString FormName = Form->objectName();
    const int State = StoredWindowState(Form);
    if (State == 0) {
        VariableSave(DBCon, DevName, FormName, QStringLiteral("Width"), Form->width());
        VariableSave(DBCon, DevName, FormName, QStringLiteral("Height"), Form->height());
    }
    VariableSave(DBCon, DevName, FormName, QStringLiteral("WindowState"), State);
}

void TProgSettings::WinSizeRead(TFDConnection* DBCon, const QString& DevName, QWidget* Form)
{
    if (!Form) return;
    const QString FormName = Form->objectName();
    const int W = ReadInt(DBCon, DevName, FormName, QStringLiteral("Width"));
    const int H = ReadInt(DBCon, DevName, FormName, QStringLiteral("Height"));
    const int State = ReadInt(DBCon, DevName, FormName, QStringLiteral("WindowState"));
    if (W != TVariable::NoNumber || H != TVariable::NoNumber)
        Form->resize(W != TVariable::NoNumber ? W : Form->width(),
                     H != TVariable::NoNumber ? H : Form->height());
    if (State == TVariable::NoNumber) return;
    Qt::WindowStates S =
        Form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    switch (State & 0xFF) {
    case 1:
        S |= Qt::WindowMinimized;
        break;
    case 2:
        S |= Qt::WindowMaximized;
        break;
    default:
        break;
    }
    Form->setWindowState(S);
}

void TProgSettings::WinPositionSave(TFDConnection* DBCon, const QString& DevName, QWidget* Form)
{
    if (!Form) return;
    VariableSave(DBCon, DevName, Form->objectName(), QStringLiteral("Left"), Form->x());
    VariableSave(DBCon, DevName, Form->objectName(), QStringLiteral("Top"), Form->y());
}

void TProgSettings::WinPositionRead(TFDConnection* DBCon, const QString& DevName, QWidget* Form, int DefLeft,
                                    int DefTop)
{
    if (!Form) return;
    const int L = ReadInt(DBCon, DevName, Form->objectName(), QStringLiteral("Left"), DefLeft);
    const int T = ReadInt(DBCon, DevName, Form->objectName(), QStringLiteral("Top"), DefTop);
    if (L == TVariable::NoNumber && T == TVariable::NoNumber) return;
    // Moving a maximized window drops its state; the position read belongs to its normal geometry.
    const Qt::WindowStates State = Form->windowState();
    Form->move(L != TVariable::NoNumber ? L : Form->x(), T != TVariable::NoNumber ? T : Form->y());
    if (Form->windowState() != State) Form->setWindowState(State);
}

void TProgSettings::WinSizeSave(const QString& DevName, QWidget* Form)
{
    WinSizeSave(fCon, DevName, Form);
}

void TProgSettings::WinSizeRead(const QString& DevName, QWidget* Form)
{
    WinSizeRead(fCon, DevName, Form);
}

void TProgSettings::WinPositionSave(const QString& DevName, QWidget* Form)
{
    WinPositionSave(fCon, DevName, Form);
}

void TProgSettings::WinPositionRead(const QString& DevName, QWidget* Form, int DefLeft, int DefTop)
{
    WinPositionRead(fCon, DevName, Form, DefLeft, DefTop);
}

void TProgSettings::FontSave(const QString& DevName, const QString& FormName, const TFont* Font)
{
    if (!Font) return;
    VariableSave(DevName, FormName, QStringLiteral("FontName"), Font->Name());
    VariableSave(DevName, FormName, QStringLiteral("FontColor"), int(Font->Color()));
    VariableSave(DevName, FormName, QStringLiteral("FontCharset"), Font->Charset() & 0xFF);
    VariableSave(DevName, FormName, QStringLiteral("FontSize"), Font->Size());
    VariableSave(DevName, FormName, QStringLiteral("FontStyle"), int(Font->Style()) & 0xFF);
}

void TProgSettings::FontRead(const QString& DevName, const QString& FormName, TFont* Font)
{
    if (!Font) return;
    Font->SetName(
        VariableRead(DevName, FormName, QStringLiteral("FontName"), TVariable::NoNumber, QString()).Str);
    Font->SetColor(TColor(ReadInt(fCon, DevName, FormName, QStringLiteral("FontColor"))));
    Font->SetCharset(ReadInt(fCon, DevName, FormName, QStringLiteral("FontCharset")) & 0xFF);
    Font->SetSize(ReadInt(fCon, DevName, FormName, QStringLiteral("FontSize")));
    Font->SetStyle(TFontStyles(ReadInt(fCon, DevName, FormName, QStringLiteral("FontStyle")) & 0x0F));
}

void TProgSettings::SetCompProp(QObject* Component, const QString& PropName, const QVariant& Value)
{
    if (!Component) return;
    const PPropInfo Prop = GetPropInfo(Component, PropName);
    switch (PropKind(Prop)) {
    case tkInteger:
    case tkInt64:
    case tkFloat:
        SetPropValue(Component, Prop, Value);
        break;
    default:
        break;
    }
}

std::vector<TLangInfo> TProgSettings::GetAllowLangList(TFDConnection* DBCon)
{
    std::vector<TLangInfo> Result;
    if (!IsOpen(DBCon)) return Result;
    std::unique_ptr<TDataSet> Rows;
    DBCon->ExecSQL(QStringLiteral("SELECT Ident, Caption FROM AllowLang ORDER BY ID;"), Rows);
    for (Rows->First(); !Rows->Eof(); Rows->Next())
        Result.push_back({TextOf(Rows->Fields(0)->Value()).left(3), TextOf(Rows->Fields(1)->Value())});
    return Result;
}

std::vector<TLangInfo> TProgSettings::GetAllowLangList()
{
    return GetAllowLangList(fCon);
}

QString TProgSettings::GetLangNameByIdent(const QString& Ident)
{
    if (!IsOpen(fCon) || Ident.isEmpty()) return QString();
    const QVariant Caption =
        fCon->ExecSQLScalar(QStringLiteral("SELECT Caption FROM AllowLang WHERE Ident = :Ident;"), {Ident});
    return Caption.typeId() == QMetaType::QString ? Caption.toString() : QString();
}

bool TProgSettings::IsAllowLangIdent(TFDConnection* DBCon, const QString& Ident)
{
    if (!LangIdent::IsWellFormed(Ident)) return false;
    for (const TLangInfo& Lang : GetAllowLangList(DBCon))
        if (Lang.Ident == Ident) return true;
    return false;
}

void TProgSettings::LoadUseLang()
{
    // The ident becomes a column name in every language lookup, so only an offered language is
    // taken; anything else keeps the current one rather than leave the program without captions.
    const QString Ident = VariableRead(QStringLiteral("-"), QStringLiteral("Lang"),
                                       QStringLiteral("Language"), TVariable::NoNumber, QString())
                              .Str.left(3);
    if (!LangIdent::IsWellFormed(Ident)) return;
    for (const TLangInfo& Lang : GetAllowLangList()) {
        if (Lang.Ident != Ident) continue;
        // The list's caption also serves an offered ident stored longer than the three characters kept.
        const QString Caption = GetLangNameByIdent(Ident);
        ProgLanguage = {Ident, Caption.isEmpty() ? Lang.Caption : Caption};
        return;
    }
}

void TProgSettings::SaveUseLang()
{
    VariableSave(QStringLiteral("-"), QStringLiteral("Lang"), QStringLiteral("Language"), ProgLanguage.Ident);
}
