/*
 * Loads a settings text into a string list, checks that it suits the connected device, and turns
 * its values into register bytes. The first line names the device and its CPU version; the
 * following lines are name=value pairs. OpenTextFile fills the list and TranslateDataListItems
 * checks the header and renames registers of an older device. The header check stores the file's
 * variant in FVersion, which the value conversion and the register name filter use later, so it
 * has to come first. A separate function brings lines from an Excel sheet into the same form.
 */
#include "uKV24_SQZ_ImpExp.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "MessageBoxService.h"
#include "TDialogUtils.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

const QString cZNZ1 = QStringLiteral("ZNZ1");
const QString cZNZ2 = QStringLiteral("ZNZ2");

// The variant is the leading digit of a version text: "2.05" gives 2. Empty text or any other
// first character gives 0, which the header check refuses.
int VariantOf(const QString& Spec)
{
    return !Spec.isEmpty() && Spec[0].isDigit() ? Spec[0].digitValue() : 0;
}

// Accepts plain ASCII digits, so signs, spaces and digits of other scripts are refused.
bool IsDecimal(const QString& Text)
{
    return !Text.isEmpty() &&
           std::all_of(Text.begin(), Text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// ------------------------------------------------------------------ TKV24_SQZ_UstToFile

QString TKV24_SQZ_UstToFile::DataArrayToStr(const TBytes& Data) const
{
    // The "$" marks hexadecimal text: bytes 01 2C become "$012C". GetOrSetRegData passes text with
    // this mark on unchanged and treats other text as decimal.
    return u'$' + QString::fromLatin1(Data.toHex().toUpper());
}

// ------------------------------------------------------------------ TKV24_SQZ_FileToDev

TKV24_SQZ_FileToDev::TKV24_SQZ_FileToDev(QObject* AOwner) : TKV61_FileToDev(AOwner)
{
    SetDataList(&fList);
    AfterGetRegNameList = [this](QObject* Sender) { AfterGetRegNameListEvent(Sender); };
}

void TKV24_SQZ_FileToDev::InitWithInfo(TKV61Common_Info* Info)
{
    TKV61_FileToDev::InitWithInfo(Info);
    // The device's own text for the key has priority, and the program's general language text is
    // the fallback. The info object is looked up at each call, so the dialog still works without
    // one.
    DialogFunc = [this](const QString& Key, TCustomDialogType DlgType) {
        TKV61Common_Info* info = this->Info();
        if (info && !info->TransMsg(Key).isEmpty()) return info->ShowTranslateDlg(Key, DlgType);
        return TDialogUtils::ShowCustomLangDialog(
            Key, [](const QString& K) { return TDataFlow::LangText(K); }, DlgType);
    };
}

int TKV24_SQZ_FileToDev::DeviceVariant() const
{
    return VariantOf(Ver_PO_CPU.trimmed());
}

int TKV24_SQZ_FileToDev::AskQuestion(const QString& Key) const
{
    return ShowDialog(Key, dlgQuery);
}

// An empty name means the text is already in the list, which then needs a header and at least one
// more line. Otherwise FileName is the text itself or a path to a UTF-8 file. Returns -1 on
// failure, or else the number of names that could not be translated.
int TKV24_SQZ_FileToDev::OpenTextFile(const QString& FileName, const TAddrNameTransFunc& ATransFunc,
                                      bool FileNameIsText)
{
    TStrings* list = GetDataList();
    if (!list) return -1;
    if (FileName.isEmpty()) {
        if (list->Count() <= 1) return -1;
    } else if (FileNameIsText) {
        list->SetText(FileName);
    } else {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        QByteArray bytes = file.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        list->SetText(QString::fromUtf8(bytes));
    }
    return TranslateDataListItems(ATransFunc);
}

int TKV24_SQZ_FileToDev::TranslateDataListItems(const TAddrNameTransFunc& ATransFunc)
{
    TStrings* list = GetDataList();
    if (!list || list->Count() == 0) return -1;
    // CheckDevInfoStr accepts at once while this flag is set, so it is cleared to have a newly
    // loaded header checked.
    FIsChecked = false;
    if (!CheckDevInfoStr(list->Strings(0))) return -1;
    FIsChecked = true;
    int untranslated = 0;
    // FOldVersion is set by the header check above. A file that carries the current device name
    // already uses the current register names.
    if (!FOldVersion || !ATransFunc) return 0;
    for (int i = 1; i < list->Count(); ++i) {
        const QString line = list->Strings(i);
        const int eq = line.indexOf(u'=');
        // Lines without a name or without a value after "=" stay as they are and are not counted.
        if (eq <= 0 || eq == line.size() - 1) continue;
        const QString name = ATransFunc(line.left(eq));
        if (name.isEmpty())
            ++untranslated;
        else
            list->Put(i, name + line.mid(eq));
    }
    return untranslated;
}

// Splits the header at its first "_": "Name_2.05" gives the name "Name", the version "2.05" and
// variant 2. It can ask the user up to two questions, and an accepted header is not asked about
// again while FIsChecked is set.
bool TKV24_SQZ_FileToDev::CheckDevInfoStr(const QString& Line)
{
    if (FIsChecked) return true;
    if (Line.isEmpty()) return false;
    const int bar = Line.indexOf(u'_');
    const QString name = bar < 0 ? Line : Line.left(bar);
    const QString spec = bar < 0 ? QString() : Line.mid(bar + 1).trimmed();
    FVersion = VariantOf(spec);
    // A header without "_" has no version, so its variant is 0 and it is refused here too.
    if (FVersion < 1 || FVersion > 3) {
        TDialogUtils::ShowCustomLangDialog(
            QStringLiteral("MainProg\\CPUVersionErrorShort"),
            [](const QString& K) { return TDataFlow::LangText(K); }, dlgError);
        return false;
    }
    FOldVersion = false;
    if (name != DevName) {
        // An empty Old_DevName means there is no older device whose files may be taken over.
        if (Old_DevName.isEmpty() || name != Old_DevName) {
            ShowDialog(QStringLiteral("DataFlow\\SettingsFileCheck"), dlgError);
            return false;
        }
        FOldVersion = true;
    }
    if (FOldVersion && AskQuestion(QStringLiteral("DataFlow\\OldKV24DeviceCheck")) != 1) return false;
    // The whole version text is compared, not just the variant, so "2.05" against "2.06" also
    // asks.
    if (!spec.isEmpty() && spec != Ver_PO_CPU.trimmed()) {
        TKV61Common_Info* info = Info();
        int answer = info ? info->ShowTranslateDlg(QStringLiteral("CPUVersionCheck"), dlgQuery) : -1;
        // Without an info object, or after a negative answer from it, the question is put with
        // built-in text. The result is mapped to 1 for yes, as the check below expects.
        if (answer < 0)
            answer = MessageBox(
                         QStringLiteral("Файл настроек сгенерирован для устройства с другой версией ПО CPU. "
                                        "Продолжить?"),
                         QStringLiteral("Подтверждение действия"), MB_YESNO | MB_ICONWARNING) == IDYES
                         ? 1
                         : 0;
        if (answer != 1) return false;
    }
    return true;
}

// Besides what the base class accepts, a two-byte register may take a plain decimal: "65535"
// passes and "70000" does not. The limit of five digits keeps toInt within range.
bool TKV24_SQZ_FileToDev::ValidValueFor(const TMBReg* Reg, const QString& Value) const
{
    if (TKV61_FileToDev::ValidValueFor(Reg, Value)) return true;
    if (!Reg || Reg->CountInByte() != 2 || !IsDecimal(Value) || Value.size() > 5) return false;
    return Value.toInt() <= 0xFFFF;
}

// Converts the text to bytes in DataAr and, when Reg is given, writes them to the register.
// Decimal 300 becomes "$012C" first, so both notations share one path.
void TKV24_SQZ_FileToDev::GetOrSetRegData(TMBReg* Reg, const QString& Value, TBytes& DataAr, int)
{
    const QString hex =
        Value.startsWith(u'$') ? Value : QStringLiteral("$%1").arg(Value.toUInt(), 4, 16, QChar(u'0'));
    DataAr = TMBLib::HexStrToByteArray(hex, true);
    if (!Reg) return;
    const int device = DeviceVariant();
    // Variants 1 and 2 each have their own number type for these two registers, so the raw value
    // is read with the file's type and written with the device's. If the multipliers were 0.1 and
    // 0.01, raw 29 would mean 2.9 and become 290. Variant 3 on either side skips this step.
    if ((Reg->Name() == u"ZNZ1_I_Work" || Reg->Name() == u"ZNZ2_I_Work") && device >= 1 && device <= 2 &&
        FVersion >= 1 && FVersion <= 2 && MBTypeInfo()) {
        const TMBRegTypeNumbers* numbers = MBTypeInfo()->TypeNumbers();
        const TMBRegTypeNumber* d = numbers->GetItemByName(QStringLiteral("F_ZNZ_I%1").arg(device));
        const TMBRegTypeNumber* f = numbers->GetItemByName(QStringLiteral("F_ZNZ_I%1").arg(FVersion));
        if (d && f && d->Multiplier != 0) {
            double x = TMBLib::ByteArToReal(DataAr, f->IntPart, f->RealPart, 0) * f->Multiplier;
            // The type's limits are in raw units, so they are multiplied before being compared
            // with the real value.
            x = std::clamp(x, d->MinValue * d->Multiplier, d->MaxValue * d->Multiplier);
            double raw = x / d->Multiplier;
            // 0.29 / 0.01 is 28.999...: a type without fraction bytes takes the nearest raw unit.
            if (d->RealPart == 0) raw = std::round(raw);
            DataAr = TMBLib::RealToByteAr(raw, d->IntPart, d->RealPart);
        }
    }
    // Copies no more than the shorter of the two lengths; register bytes beyond the data keep
    // their values.
    for (int i = 0; i < DataAr.size() && i < Reg->CountInByte(); ++i)
        Reg->SetData(i, std::uint8_t(DataAr[i]));
}

void TKV24_SQZ_FileToDev::AfterGetRegNameListEvent(QObject*)
{
    // Names are filtered as soon as the device or the file is of variant 3. Between variants 1 and
    // 2 these registers stay in, because GetOrSetRegData converts them.
    if (DeviceVariant() <= 2 && FVersion <= 2) return;
    TfrmDataFlow* form = frmDataFlow();
    if (!form || !form->DBAutoFill) return;
    TStrings* names = form->DBAutoFill->RegNameList();
    // Runs backwards so that a deletion does not shift the entries still to be visited.
    for (int i = names->Count() - 1; i >= 0; --i)
        if (names->Strings(i).contains(cZNZ1) || names->Strings(i).contains(cZNZ2)) names->Delete(i);
}

namespace KV24 {

// Rewrites the list in place: the header gets its version if it has none, and each "$" value has
// its byte order reversed.
void ExcelLinesToModelText(TStrings* Lines, const QString& Spec)
{
    if (!Lines || Lines->Count() == 0) return;
    const QString device = Lines->Get(0);
    // CheckDevInfoStr takes the version from after the "_", so a bare device name would be
    // refused.
    if (!device.contains(u'_')) Lines->Put(0, device + u'_' + Spec);
    for (int i = 1; i < Lines->Count(); ++i) {
        const QString line = Lines->Get(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString name = line.left(eq);
        const QString value = line.mid(eq + 1).trimmed();
        // Anything but "$" and whole bytes is left for the reader to refuse.
        if (!value.startsWith(u'$') || (value.size() - 1) % 2 != 0) continue;
        QString turned = QStringLiteral("$");
        // Takes pairs of digits from the end: "$012C" yields "2C" and then "01", giving "$2C01". A
        // lone "$" passes through unchanged.
        for (qsizetype p = value.size() - 2; p >= 1; p -= 2)
            turned += value.mid(p, 2);
        Lines->Put(i, name + u'=' + turned);
    }
}

} // namespace KV24
