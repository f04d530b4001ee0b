/*
 * Converts text to and from the bytes of device registers, and serves settings, translated texts
 * and component properties out of the forms database. The constructor opens one connection, which
 * the Storage table, the group query and the language-row lookups share; while it is closed the
 * lookups give defaults or empty results. Translation takes another path: a translator is built at
 * the first request from the data sets of the program's service object KVLib. The global pointer
 * KV61_Lib holds the shared instance, and a static object at the end creates it at load time if
 * KVLib is already there.
 */
#include "uKV61_Lib.h"

#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "TEncoding.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "Classes.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uKVStorageRows.h"
#include "uLanguage.h"
#include "uLibObjects.h"
#include "uProgSettings.h"
#include "uPropUtils.h"
#include "uTranslator.h"

#include <QFileInfo>

namespace KV61 {

namespace {

// Coding 1 maps the Cyrillic letters of Windows-1251 onto the letters of the system code page; both
// are Windows-1251 here, so its tables would be the identity.
constexpr int DisplayCoding = 2;

QString AnsiText(const TBytes& Bytes)
{
    // The cast to unsigned char matters where char is signed: byte 0xC0 would otherwise reach the
    // table as -64 instead of 192.
    QString s;
    for (char b : Bytes)
        s += QChar(Cp1251ToUnicode(static_cast<unsigned char>(b)));
    return s;
}

} // namespace

void EncodeString(TBytes& Bytes, const QString& Text, int Encoding)
{
    // Whatever Bytes held is dropped. One byte is then written per UTF-16 unit, so a text of two
    // Cyrillic letters gives two bytes before the display coding is applied.
    Bytes.clear();
    for (QChar c : Text)
        Bytes.append(char(UnicodeToCp1251(c.unicode())));
    if (Encoding != 0 && !Text.isEmpty()) EncodeSymbols(Bytes, int(Bytes.size()), Encoding);
}

QString DecodeString(const TBytes& Bytes, int Encoding)
{
    if (Bytes.isEmpty()) return {};
    // Coding 2 needs its own branch because one display code can stand for several characters,
    // which an in-place byte conversion could not hold.
    if (Encoding == DisplayCoding) return DecodeArray(Bytes, int(Bytes.size()), Encoding);
    // The caller's bytes are const and DecodeSymbols takes a buffer it may change, so the
    // conversion works on a copy.
    TBytes copy = Bytes;
    DecodeSymbols(copy, int(copy.size()), Encoding);
    return AnsiText(copy);
}

void EncodeSymbols(TBytes& Buf, int Count, int Encoding)
{
    // The leading :: names the global two-argument function, not this one. For codings other than
    // 2 the buffer stays as it is, in plain Windows-1251.
    if (Encoding == DisplayCoding) ::EncodeSymbols(Buf, Count);
}

// No coding changes bytes in place when decoding: codings 0 and 1 read as Windows-1251, coding 2
// decodes to text (DecodeArray).
void DecodeSymbols(TBytes&, int, int) {}

QString DecodeArray(const TBytes& Buf, int Count, int)
{
    // The coding number is ignored and the bytes are read as display codes whatever it says, so a
    // caller has to check for coding 2 first, as DecodeString does.
    return ::DecodeSymbols(Buf, Count);
}

// --- the family library -------------------------------------------------------------------------

TKV61_Lib* KV61_Lib = nullptr;

TKV61_Lib::TKV61_Lib() : fMainDir(TKVPaths::ProgramDir())
{
    // Adds the slash only when it is missing, so file names can be appended directly; an empty
    // folder stays empty and does not turn into the root "/".
    if (!fMainDir.isEmpty() && !fMainDir.endsWith(u'/')) fMainDir += u'/';
    // The forms database of the current vendor; a stored name that leaves the program folder opens nothing.
    const QString name = KVLib ? KVLib->GetCommonDBName(1) : QStringLiteral("KV610Forms.db");
    const QString path = TKVPaths::ProgramFilePath(name);
    // Leaving here keeps fDBCon null and fTranslates false. Connected() then answers false, and
    // the translating methods hand their text back unchanged.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    InitDB(path);
    // Reached only after the database file was found and InitDB returned, so KVLib alone is not
    // enough to switch translation on.
    fTranslates = KVLib != nullptr;
}

// Builds the translator once and keeps it, which is why both members are mutable in a const
// method. KVLib is tested again here because the translator needs its data sets now, perhaps long
// after construction. While the conditions fail nothing is stored, so a later call tries again.
TTranslator* TKV61_Lib::Translator() const
{
    if (!fTranslator && fTranslates && KVLib) {
        // The translator gets this list as a raw pointer, so the list is a member and must live as
        // long as the translator.
        fLangList = TTranslator::CreateStdLangList();
        fTranslator = std::make_unique<TTranslator>();
        fTranslator->Init(KVLib->GetLangDataSet(lngWords), KVLib->GetLangDataSet(lngUnics), fLangList.get());
    }
    return fTranslator.get();
}

TKV61_Lib::~TKV61_Lib()
{
    // The order counts: the translator goes before the language list it was given, and the query
    // and the table are closed before the connection they work on.
    fTranslator.reset();
    if (fStorageQuery) fStorageQuery->Close();
    if (fTable) fTable->Close();
    if (fDBCon) fDBCon->Close();
}

// Can be called again with another path: the connection and table objects are reused, and the
// table is bound to its connection and name only when first made.
void TKV61_Lib::InitDB(const QString& Path)
{
    if (!fDBCon) fDBCon = std::make_unique<TFDConnection>();
    KV61::InitConnection(fDBCon.get(), Path);
    if (!fTable) {
        fTable = std::make_unique<TFDTable>();
        fTable->SetConnection(fDBCon.get());
        fTable->SetTableName(QStringLiteral("Storage"));
    }
    fTable->Open();
}

bool TKV61_Lib::DBConnected()
{
    // Asks the global instance, not the object at hand, so it can be called before the library
    // exists and then answers false.
    return KV61_Lib && KV61_Lib->Connected();
}

bool TKV61_Lib::Connected() const
{
    return fDBCon && fDBCon->Connected();
}

QString TKV61_Lib::LangIdent()
{
    return KVLib ? KVLib->LangIdent() : QString();
}

QString TKV61_Lib::ReadString(const QString& Section, const QString& Key, const QString& Default) const
{
    // Section and key are joined with one backslash: "Forms" and "Color" look up "Forms\Color".
    // ReadStr expects that joined form from its caller.
    return KVStorageRows::Read(fTable.get(), Section + u'\\' + Key, Default);
}

QString TKV61_Lib::ReadStr(const QString& SectionKey) const
{
    return KVStorageRows::Read(fTable.get(), SectionKey, QString());
}

bool TKV61_Lib::IsTranslatedProp(const QString& PropName)
{
    // "-" is the name that the one-argument GetLangPropValue passes for a text that belongs to no
    // property.
    return PropName == u"-" || PropName == u"Caption" || PropName == u"Hint";
}

QString TKV61_Lib::GetLangPropValue(const QString& PropName, const QString& PropValue) const
{
    if (!IsTranslatedProp(PropName)) return PropValue;
    TTranslator* translator = Translator();
    // The language is asked for at each call, so a change of program language takes effect without
    // rebuilding the translator.
    return translator ? translator->GetTranslation(PropValue, LangIdent()) : PropValue;
}

QString TKV61_Lib::GetLangPropValue(const QString& PropValue) const
{
    return GetLangPropValue(QStringLiteral("-"), PropValue);
}

QString TKV61_Lib::GetLangPropValueLong(const QString& PropName, const QString& PropValue) const
{
    if (!IsTranslatedProp(PropName)) return PropValue;
    TTranslator* translator = Translator();
    return translator ? translator->GetTranslationLong(PropValue, LangIdent()) : PropValue;
}

// Runs the group query and lends out the library's single query object. A second call closes and
// refills that same object, so a caller must finish with one group before asking for the next.
TDataSet* TKV61_Lib::GetGroupDataSet(const QString& Filter)
{
    if (!fDBCon || !fDBCon->Connected()) return nullptr;
    if (!fStorageQuery) {
        fStorageQuery = std::make_unique<TFDQuery>();
        fStorageQuery->SetConnection(fDBCon.get());
    }
    fStorageQuery->Close();
    // The filter is bound twice, once for each question mark. With "" the first test is true for
    // every row; with "Main" only rows whose Section equals "Main" pass.
    fStorageQuery->Open(QStringLiteral("SELECT Section, [Key], SubKey, Value, Comments FROM Storage st "
                                       "WHERE ((? = '') OR (? = st.Section)) ORDER BY st.[Key], st.SubKey"),
                        {Filter, Filter});
    return fStorageQuery->IsEmpty() ? nullptr : fStorageQuery.get();
}

void TKV61_Lib::InitPropValues(QObject* AOwner, const QString& Filter, const QString& CompField,
                               const QString& PropField, const QString& ValueField, const QString& TypeField)
{
    if (!AOwner) return;
    TDataSet* rows = GetGroupDataSet(Filter);
    if (!rows) return;
    TField* comp = rows->FindField(CompField);
    TField* prop = rows->FindField(PropField);
    TField* value = rows->FindField(ValueField);
    TField* type = rows->FindField(TypeField);
    // The type field is not required: without it each value is set as the field delivers it.
    if (!comp || !prop || !value) return;
    // An owner that is not a TComponentBase leaves this null; its "Self" rows are still applied,
    // while rows naming other components are skipped.
    const auto* owner = dynamic_cast<const TComponentBase*>(AOwner);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString name = comp->AsString();
        QObject* target = name == u"Self" ? AOwner : owner ? owner->FindComponent(name) : nullptr;
        if (!target || prop->AsString().isEmpty()) continue;
        const QString kind = type ? type->AsString() : QString();
        // "i" and "s" force an integer or a text; any other kind, the empty one included, passes
        // the stored value on unconverted.
        QVariant v = kind == u"i" ? QVariant(value->AsInteger())
                     : kind == u"s" ? QVariant(value->AsString())
                                    : value->Value();
        PPropInfo info;
        GetSetPropValue(target, prop->AsString(), v, info, voSet);
    }
}

void TKV61_Lib::ReadLocalizedCaptions(const QString& DevName, const QString& FormName,
                                      const QList<QObject*>& Components) const
{
    if (!fDBCon || !fDBCon->Connected()) return;
    for (QObject* c : Components) {
        if (!c) continue;
        const auto* base = dynamic_cast<const TComponentBase*>(c);
        // Objects outside the TComponentBase family are looked up by their Qt object name.
        const QString name = base ? base->Name() : c->objectName();
        QVariant text = TLang::LangReadStr(DevName, FormName, name, QStringLiteral("Caption"), ProgLanguage,
                                           fDBCon.get(), true, QString());
        // The default passed above is empty, so a missing row and an empty text look the same
        // here, and both leave the present caption in place.
        if (text.toString().isEmpty()) continue;
        PPropInfo info;
        GetSetPropValue(c, QStringLiteral("Caption"), text, info, voSet);
    }
}

QString TKV61_Lib::LangReadStr(const QString& DevName, const QString& FormName, const QString& ElementName,
                               const QString& Name, const QString& Default) const
{
    if (!fDBCon || !fDBCon->Connected()) return Default;
    return TLang::LangReadStr(DevName, FormName, ElementName, Name, ProgLanguage, fDBCon.get(), true, Default);
}

QString TKV61_Lib::GetDevCharTitle(const QString& DevName, int ID) const
{
    if (!fDBCon || !fDBCon->Connected()) return {};
    // The ID serves twice: for ID 5 the row sought has element "Char5" and name "5".
    return TLang::LangReadStr(DevName, QStringLiteral("CharNames"), QStringLiteral("Char") + QString::number(ID),
                              QString::number(ID), ProgLanguage, fDBCon.get(), true, QString());
}

QString TKV61_Lib::GetCharTitle(int ID) const
{
    return GetDevCharTitle(QStringLiteral("KV61Forms"), ID);
}

QString TKV61_Lib::GetChartImageFileName(const QString& DevName, const QString& Caption, const QString& Title)
{
    // Only blanks at the end are cut: "Trip  " becomes "Trip", while inner and leading blanks
    // stay. A title of blanks alone leaves the name ending in " - ".
    QString title = Title;
    while (!title.isEmpty() && title.back() == u' ')
        title.chop(1);
    return DevName + QStringLiteral(" - ") + Caption + QStringLiteral(" - ") + title;
}

QString TKV61_Lib::SaveChartImageToFile(QObject* Chart, const QString& FileName,
                                        const std::function<void(TSaveDialog*)>& UpdateProc)
{
    return TKVLib::SaveChartImageToFile(Chart, FileName, UpdateProc);
}

void TKV61_Lib::LoadSetConVarValues() const
{
    // The Russian text is the lookup key and also what remains when there is no translator. The
    // dots and the file masks are appended after translation, so they are not part of the key. The
    // results go to six shared variables, so this has to run again after a language change.
    setTitleSave = GetLangPropValue(QStringLiteral("Сохранить уставки как")) + QStringLiteral(" ...");
    setTitleOpen = GetLangPropValue(QStringLiteral("Открыть уставки из файла")) + QStringLiteral(" ...");
    setFilter = GetLangPropValue(QStringLiteral("Уставки")) + QStringLiteral(" (*.set)|*.set");
    conTitleSave = GetLangPropValue(QStringLiteral("Сохранить конфигурацию как")) + QStringLiteral(" ...");
    conTitleOpen = GetLangPropValue(QStringLiteral("Открыть конфигурацию из файла")) + QStringLiteral(" ...");
    conFilter = GetLangPropValue(QStringLiteral("Конфигурации")) + QStringLiteral(" (*.con)|*.con");
}

void CreateKV61_Lib()
{
    if (!KV61_Lib) KV61_Lib = new TKV61_Lib();
}

void DestroyKV61_Lib()
{
    // Deleting a null pointer does nothing, so a call without an instance only empties the texts.
    // The pointer is reset so that CreateKV61_Lib can make a new instance later.
    delete KV61_Lib;
    KV61_Lib = nullptr;
    for (QString* text : {&setTitleSave, &setTitleOpen, &setFilter, &conTitleSave, &conTitleOpen, &conFilter})
        text->clear();
}

namespace {

// A package loaded by the program finds the program's service object and creates the family library;
// tests and the package registration create it themselves. It goes when the library unloads.
struct TKV61_LibLifetime
{
    TKV61_LibLifetime()
    {
        if (KVLib) CreateKV61_Lib();
    }
    // The dialog texts of the constants unit empty themselves: they may be gone already.
    ~TKV61_LibLifetime()
    {
        // Does nothing if DestroyKV61_Lib ran earlier, since that resets the pointer.
        delete KV61_Lib;
        KV61_Lib = nullptr;
    }
} KV61_LibLifetime;

} // namespace

} // namespace KV61
