/*
 * Shows one device state register as a two-column table of parameters and texts, decoded by rules
 * text taken from the model storage. Init loads the rules and names the register, and KVUpdate
 * only requests a read. The table changes later, when the letter reports the read and the
 * register's bytes go through StateRegValue, DecodeCtrlStates and AddParamAndValue. The two
 * windows at the end host one such table or two, give each its rules name and register, and pass
 * KVUpdate on.
 */
#include "uKV24SOLK_CtrlStatus.h"

#include "ComCtrls.h"
#include "uKV24SOLK_frmStatus.h"
#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

namespace KV24 {

std::uint32_t StateRegValue(const TBytes& Data)
{
    std::uint32_t value = 0;
    // The cast through uint8_t keeps a byte of 0x80 or more from being sign-extended over the
    // higher bytes where char is signed. Bytes 34 12 give 0x1234.
    for (int i = 0; i < 4 && i < Data.size(); ++i)
        value |= std::uint32_t(std::uint8_t(Data[i])) << (8 * i);
    return value;
}

int StateBit(std::uint32_t Value, int Bit)
{
    // The range is tested before the shift, because shifting a 32-bit value by 32 or more, or by a
    // negative count, is undefined.
    return Bit >= 0 && Bit < 32 ? int((Value >> Bit) & 1U) : 0;
}

namespace uKV24SOLK_CtrlStatus_impl {

// The value of one parameter: its single bit, or the bits its key lists, the first one lowest.
std::uint32_t ParamValue(const QString& Key, std::uint32_t Value, bool SingleBit)
{
    // The whole key has to be one number here; a list such as "3,4" raises the conversion error.
    if (SingleBit) return std::uint32_t(StateBit(Value, StrToInt(Key.trimmed())));
    const QStringList bits = Key.split(u',');
    std::uint32_t v = 0;
    // Key "4,5" with Value 0x20 reads bit 4 as 0 and bit 5 as 1, which gives 2. The limit on j
    // keeps the shift defined; entries after the 32nd are ignored.
    for (int j = 0; j < bits.size() && j < 32; ++j)
        v |= std::uint32_t(StateBit(Value, StrToInt(bits[j].trimmed()))) << j;
    return v;
}

} // namespace uKV24SOLK_CtrlStatus_impl

using namespace uKV24SOLK_CtrlStatus_impl;

void DecodeCtrlStates(TQueryList& Rules, std::uint32_t Value,
                      const std::function<void(const QString& Name, const QString& Value, int Index)>& AddRow)
{
    TStrings* options = Rules.GetItemStrings(QStringLiteral("Options"));
    if (!options) return;
    const QStringList ranges = options->Values(QStringLiteral("Ranges")).split(u',', Qt::SkipEmptyParts);
    // Counts rows across the groups and is not reset per group, so it matches the row position in
    // the whole table. A skipped group uses up no index.
    int k = 0;
    for (const QString& range : ranges) {
        const QString group = range.trimmed();
        TStrings* bits = Rules.GetItemStrings(QStringLiteral("BitValues_") + group);
        TStrings* names = Rules.GetItemStrings(QStringLiteral("ErrorNames_") + group);
        if (!bits || !names) continue;
        // The number of texts, not the form of the keys, picks the mode. For a key with one bit
        // both modes give the same value, but a key listing several bits needs a group whose text
        // count is not two.
        const bool singleBit = names->Count() == 2;
        for (int i = 0; i < bits->Count(); ++i) {
            const QString line = bits->Get(i);
            // Only the first '=' splits the line, so a parameter name may contain '=' itself. A
            // line without one is taken as a key with an empty name.
            const qsizetype eq = line.indexOf(u'=');
            const QString key = eq < 0 ? line : line.left(eq);
            const QString param = eq < 0 ? QString() : line.mid(eq + 1);
            const std::uint32_t v = ParamValue(key, Value, singleBit);
            // The texts are looked up by the value in decimal: two listed bits that are both set
            // give 3 and find the line "3=...".
            AddRow(param, names->Values(QString::number(v)), k++);
        }
    }
}

} // namespace KV24

// ---------------------------------------------------------------------------------------------------
// TKV24SOLK_CtrlStatus

TKV24SOLK_CtrlStatus::TKV24SOLK_CtrlStatus(QObject* AOwner) : TFrame(AOwner), fStateList(std::make_unique<TQueryList>())
{
    SetName(QStringLiteral("KV24SOLK_CtrlStatus"));
    SetBounds(0, 0, 418, 238);
    // These are the brackets around the section names in the rules text, so they are set before
    // Init imports it.
    fStateList->SetLeftAndRightChars(QStringLiteral("["), QStringLiteral("]"));
    vleStates = new TValueListEditor(this);
    vleStates->SetName(QStringLiteral("vleStates"));
    vleStates->SetParent(this);
    vleStates->SetAlign(alClient);
    vleStates->TitleCaptions()->SetText(QStringLiteral("Параметр\nЗначение"));
    vleStates->SetColWidths(0, 200);
    vleStates->SetColWidths(1, 200);
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

TKV24SOLK_CtrlStatus::~TKV24SOLK_CtrlStatus()
{
    // The letter is created with this frame as its owner and can outlast the members destroyed
    // here. Without the handler a late read report cannot reach a half-destroyed frame.
    DBLetter->OnReadAllRegs = nullptr;
}

void TKV24SOLK_CtrlStatus::Init(TKV61Common_Info* Info, const QString& ADBKeyName, const QString& AStateRegName)
{
    // Stored first, because LoadStringsFromDBStorage reads through fInfo.
    fInfo = Info;
    TStringList text;
    LoadStringsFromDBStorage(ADBKeyName + u'.' + ProgLanguage.Caption, QStringLiteral("Strings"), QChar(0), text);
    fStateList->ImportFromStrings(text, QString(), true);
    fStateRegName = AStateRegName;
    if (fStateList->Count() > 0) {
        // Clearing keeps the list at one name when Init runs again with another register.
        DBAutoFill->RegNameList()->Clear();
        DBAutoFill->RegNameList()->Add(fStateRegName);
        KV61::InitAutoFillObjects(Info, DBAutoFill, DBLetter, std::uint8_t(-1), true);
    }
    vleStates->SetAlign(alClient);
    LoadColumnCaptions();
}

void TKV24SOLK_CtrlStatus::LoadStringsFromDBStorage(const QString& Section, const QString& Key, QChar Separator,
                                                    TStrings& List)
{
    // fInfo is a QPointer and turns null when the info object is destroyed. The text is then
    // empty, and List is emptied rather than left with its old lines.
    QString text = fInfo ? fInfo->GetStorageStrValue(Section + u'\\' + Key) : QString();
    if (Separator != QChar(0)) text.replace(Separator, u'\n');
    List.SetText(text);
}

void TKV24SOLK_CtrlStatus::LoadColumnCaptions()
{
    // Without a language table the captions set in the constructor stay.
    if (!KVLib || !KVLib->Lang()) return;
    const QString text = KVLib->Lang()->LangReadStr(QStringLiteral("KV61Forms"), QStringLiteral("CtrlStatus"),
                                                    QStringLiteral("ColumnsName"), QStringLiteral("Grid"),
                                                    QStringLiteral("Параметр|Значение"));
    KV61::SetCustomGridColumnCaptions(vleStates, text, u'|');
}

void TKV24SOLK_CtrlStatus::KVUpdate()
{
    // With no rules, Init registers no name, so the count check saves a pointless request. The
    // result arrives through OnReadAllRegs, not on return from here.
    if (DBLetter->Client() && DBLetter->Regs()->Count() > 0) DBLetter->ReadAllRegs();
}

void TKV24SOLK_CtrlStatus::DBLetterReadAllRegs(TMBLetter*)
{
    // A faulty rule makes the decoding throw; Guarded keeps that exception out of the letter that
    // is calling.
    Guarded([this] { ShowRegBitsAndNames(); });
}

void TKV24SOLK_CtrlStatus::ShowRegBitsAndNames()
{
    // When the register is not in the group, the rows keep what they last showed.
    if (const TMBReg* reg = DBLetter->Regs()->GetItemByName(fStateRegName))
        DecodeRegValue(KV24::StateRegValue(reg->DataAr()));
}

void TKV24SOLK_CtrlStatus::DecodeRegValue(std::uint32_t Value)
{
    TStrings* rows = vleStates->Strings();
    rows->BeginUpdate();
    // The rows decoded before a faulty rule stay when the error goes on to the error dialog.
    struct TEnd
    {
        TStrings* Rows;
        // Being in a destructor, this balances BeginUpdate also when DecodeCtrlStates throws.
        ~TEnd() { Rows->EndUpdate(); }
    } end{rows};
    KV24::DecodeCtrlStates(*fStateList, Value, [this](const QString& Name, const QString& Text, int Index) {
        AddParamAndValue(Name, Text, Index);
    });
}

void TKV24SOLK_CtrlStatus::AddParamAndValue(const QString& Name, const QString& Value, int Index)
{
    // Index only tells whether the row exists; the row to change is found by Name. With three
    // parameters the first read appends rows 0, 1 and 2, and the next one finds a count of 3 and
    // replaces the values. Rows are not removed here.
    if (Index < vleStates->Strings()->Count())
        vleStates->SetValues(Name, Value);
    else
        vleStates->InsertRow(Name, Value, true);
}

// ---------------------------------------------------------------------------------------------------
// The two windows

TKV24_SOLK_QuitStatus::TKV24_SOLK_QuitStatus(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("KV24_SOLK_QuitStatus"));
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("Квитирование"));
    SetHint(QStringLiteral("События для квитирования"));
    SetClientWidth(420);
    SetClientHeight(200);
    grpStates = new TGroupBox(this);
    grpStates->SetName(QStringLiteral("grpStates"));
    grpStates->SetParent(this);
    grpStates->SetAlign(alClient);
    grpStates->SetCaption(QStringLiteral("События для квитирования"));
    frmCtrlStatus = new TKV24SOLK_CtrlStatus(this);
    frmCtrlStatus->SetParent(grpStates);
    frmCtrlStatus->SetAlign(alClient);
}

void TKV24_SOLK_QuitStatus::Init(TKV61Common_Info* Info)
{
    KV24::LoadSOLKFormCaptions(this, QStringLiteral("QuitStatus"));
    // The table's own Init comes before KVUpdate below, which has no register to read until then.
    frmCtrlStatus->Init(Info, QStringLiteral("EventKvit_Names"), QStringLiteral("INFO_EventKvit"));
    KV24::BindFormStorage(frmStorage, Info);
    KVUpdate();
}

void TKV24_SOLK_QuitStatus::KVUpdate()
{
    frmCtrlStatus->KVUpdate();
}

TKV24_SOLK_AVR_Status::TKV24_SOLK_AVR_Status(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("KV24_SOLK_AVR_Status"));
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("Статус АВР"));
    SetHint(QStringLiteral("Статус АВР"));
    SetClientWidth(420);
    SetClientHeight(260);
    pgc = new TPageControl(this);
    pgc->SetName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    const auto page = [this](const char* Name, const QString& Caption) {
        auto* sheet = new TTabSheet(this);
        sheet->SetName(QString::fromLatin1(Name));
        sheet->SetPageControl(pgc);
        sheet->SetCaption(Caption);
        return sheet;
    };
    tsCommon = page("tsCommon", QStringLiteral("АВР Общий"));
    tsSimple = page("tsSimple", QStringLiteral("АВР"));
    const auto view = [this](const char* Name, TTabSheet* Sheet) {
        auto* frame = new TKV24SOLK_CtrlStatus(this);
        // The frame's constructor gives both tables the same name, so each gets its own here,
        // under the one form that owns them.
        frame->SetName(QString::fromLatin1(Name));
        frame->SetParent(Sheet);
        frame->SetAlign(alClient);
        return frame;
    };
    frm_AVR_Common = view("frm_AVR_Common", tsCommon);
    frm_AVR_Simple = view("frm_AVR_Simple", tsSimple);
    pgc->SetActivePage(tsCommon);
}

void TKV24_SOLK_AVR_Status::Init(TKV61Common_Info* Info)
{
    KV24::LoadSOLKFormCaptions(this, QStringLiteral("AVRStatus"));
    frm_AVR_Common->Init(Info, QStringLiteral("AVR_Common_Names"), QStringLiteral("STATE_AVR_Basic"));
    frm_AVR_Simple->Init(Info, QStringLiteral("AVR_Simple_Names"), QStringLiteral("STATE_AVR"));
    KV24::BindFormStorage(frmStorage, Info);
    KVUpdate();
}

void TKV24_SOLK_AVR_Status::KVUpdate()
{
    // Both tables are read whichever page is active, so switching pages needs no new read.
    frm_AVR_Common->KVUpdate();
    frm_AVR_Simple->KVUpdate();
}
