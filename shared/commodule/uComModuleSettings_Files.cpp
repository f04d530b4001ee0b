// The board's settings in files: a text file of named values with the device identifier and a check
// value (".cset"), and a raw copy of the memory image (".cmpt"). The last file used is remembered in
// the device's settings storage.

#include "uComModuleSettings.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "KeyState.h"
#include "MessageBoxService.h"
#include "QuotedStrings.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TMemIniFile.h"
#include "TStrings.h"
#include "uBaseTextViewer.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace uComModuleSettings_Files_impl {

// Settings key of the remembered file path. PrepareDialog reads it to propose a name; saving a
// ".cset" and loading either kind write it, while saving a raw ".cmpt" leaves it as it was.
const QString cFileNameKey = QStringLiteral("IEC60870\\FileName");

// Digits follow the order of the bytes in the image, with no swap for multi-byte numbers: bytes 01
// 0A become "010A". ParseHexPairs reverses this.
QString HexBytes(const QByteArray& Bytes)
{
    return QString::fromLatin1(Bytes.toHex().toUpper());
}

// Hexadecimal digit pairs after "$": a single last digit is dropped, and the first pair that is no
// number ends the bytes (the rest stay 0).
QByteArray ParseHexPairs(const QString& Digits)
{
    QByteArray bytes((Digits.size()) / 2, '\0');
    for (qsizetype i = 0; i + 1 < Digits.size(); i += 2) {
        bool ok = false;
        const int v = Digits.mid(i, 2).toInt(&ok, 16);
        // The array keeps its full length after a bad pair: "12ZZ34" gives 12 00 00, and a caller
        // copying the result writes those zeros too.
        if (!ok) break;
        bytes[i / 2] = char(v);
    }
    return bytes;
}

// "N[k]" -> N and k; false for a value line.
bool SplitBitName(const QString& Name, QString& MapName, QString& BitText)
{
    // "Flags[10]" gives MapName "Flags" and BitText "10". The bit text is not checked for being a
    // number here. With no brackets or with empty ones, as in "Flags[]", the outputs stay
    // untouched and the line counts as a value line under its full name.
    const qsizetype open = Name.indexOf(u'[');
    if (open < 0) return false;
    const qsizetype close = Name.indexOf(u']', open + 1);
    if (close < 0 || close == open + 1) return false;
    MapName = Name.left(open).trimmed();
    BitText = Name.mid(open + 1, close - open - 1);
    return true;
}

// One line of the settings section, taken apart. MapName is the key to look the control up by: the
// part before "[" for a bit line, the same as Name for a value line. Line keeps the original text
// for error messages.
struct TValueLine
{
    QString Line;
    QString Name;
    QString Value;
    QString MapName;
    QString BitText;
    bool IsBit = false;
};

// A line without "=" gets an empty Value, which LoadDataFromList skips for a value line and
// rejects with an exception for a bit line.
TValueLine ParseValueLine(const QString& Line)
{
    TValueLine r;
    r.Line = Line;
    const qsizetype eq = Line.indexOf(u'=');
    r.Name = (eq < 0 ? Line : Line.left(eq)).trimmed();
    r.Value = eq < 0 ? QString() : Line.mid(eq + 1).trimmed();
    // Text from "|" on is cut before the brackets are looked for, so "Mode[3]|x=1" is bit 3 of
    // Mode, but "Mode|x[3]=1" is a value line for Mode.
    const qsizetype bar = r.Name.indexOf(u'|');
    if (bar >= 0) r.Name = r.Name.left(bar).trimmed();
    r.IsBit = SplitBitName(r.Name, r.MapName, r.BitText);
    if (!r.IsBit) r.MapName = r.Name;
    return r;
}

QByteArray ReadWholeFile(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, f.errorString()));
    return f.readAll();
}

// QSaveFile writes to a temporary file and replaces the target at commit(), so a failure at any of
// the three steps throws and leaves an existing file with its old contents.
void WriteWholeFile(const QString& FileName, const QByteArray& Bytes)
{
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size() || !f.commit())
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, f.errorString()));
}

} // namespace uComModuleSettings_Files_impl

// --- commands and dialogs ---

void TfrmComModuleSettings::actLoadFromExecute()
{
    // With Ctrl held the command is about the communication table's text file, which belongs to
    // the table.
    if (IsKeyDown(VK_CONTROL)) return;
    // Shift selects the raw ".cmpt" image, otherwise the text ".cset" is proposed.
    LoadFromFile(IsKeyDown(VK_SHIFT));
}

void TfrmComModuleSettings::actSaveToExecute()
{
    if (IsKeyDown(VK_CONTROL)) return;
    SaveToFile(IsKeyDown(VK_SHIFT));
}

// Ext may come with or without its dot. The name is appended to the folder with no separator:
// device "My Dev" and "cset" give the folder text followed by "My_Dev.cset".
QString TfrmComModuleSettings::SelectFileNameDef(const QString& DevName, const QString& Ext) const
{
    const QString ext = Ext.startsWith(u'.') ? Ext.mid(1) : Ext;
    return uBaseTextViewer::UserDataFolder() + QString(DevName).replace(u' ', u'_') + u'.' + ext;
}

// DoSave matters only when Dialog is null: it then picks between the form's own two dialogs.
void TfrmComModuleSettings::PrepareDialog(TOpenDialog* Dialog, bool DoSave, const QString& Ext)
{
    using namespace uComModuleSettings_Files_impl;
    TOpenDialog* dialog = Dialog ? Dialog : (DoSave ? dlgSave : dlgOpen);
    if (!dialog) return;
    const QString remembered = GetDevStorageStr(cFileNameKey);
    QString name;
    if (remembered.isEmpty()) {
        name = SelectFileNameDef(fDevName, Ext);
    } else {
        const QFileInfo fi(remembered);
        // Only the last suffix is replaced, so a remembered "/d/unit.v2.cset" is proposed as
        // "/d/unit.v2.cmpt" for a raw file. Ext must come without a dot here.
        name = fi.path() + u'/' + fi.completeBaseName() + u'.' + Ext;
    }
    dialog->SetFileName(name);
}

// Proc runs only after the dialog is accepted. The status line is updated after it even if Proc
// gave up quietly, but not if Proc threw.
void TfrmComModuleSettings::ProcessFileWithDlg(TOpenDialog* Dialog, const std::function<void(const QString&)>& Proc)
{
    if (!Dialog) {
        MessageBox(QStringLiteral("File dialog is not created"), QStringLiteral("Error"), MB_OK | MB_ICONERROR);
        return;
    }
    const QFileInfo proposed(Dialog->FileName());
    QString ext = proposed.suffix();
    if (ext.isEmpty()) ext = Dialog->DefaultExt();
    // The filter alternates descriptions and patterns, so patterns sit at odd positions and the
    // index counts from 1. With "Text|*.cset|Raw|*.cmpt" and "cmpt" the match is at i = 3, giving
    // 3 / 2 + 1 = 2. A pattern must match as a whole; otherwise the first filter stays selected.
    const QStringList parts = Dialog->Filter().split(u'|');
    int index = 1;
    for (int i = 1; i < parts.size(); i += 2)
        if (parts[i].compare(QStringLiteral("*.") + ext, Qt::CaseInsensitive) == 0) {
            index = i / 2 + 1;
            break;
        }
    Dialog->SetFilterIndex(index);
    if (!Dialog->FileName().isEmpty()) {
        Dialog->SetInitialDir(proposed.path());
        Dialog->SetFileName(proposed.fileName());
    }
    if (!Dialog->Execute()) return;
    QString chosen = Dialog->FileName();
    // A bare name from the dialog would otherwise resolve against the process's working directory.
    if (QFileInfo(chosen).isRelative() && !Dialog->InitialDir().isEmpty())
        chosen = Dialog->InitialDir() + u'/' + chosen;
    if (Proc) Proc(chosen);
    ShowFileSizeAndTime(chosen);
}

void TfrmComModuleSettings::ShowFileSizeAndTime(const QString& FileName)
{
    SetStatusText(0, uBaseTextViewer::FileSizeAndTimeText(FileName));
    SetStatusText(1, FileName);
}

// --- saving ---

void TfrmComModuleSettings::SaveToFile(bool UseRawData)
{
    using namespace uComModuleSettings_Files_impl;
    PrepareDialog(dlgSave, true, UseRawData ? QStringLiteral("cmpt") : QStringLiteral("cset"));
    ProcessFileWithDlg(dlgSave, [this](const QString& Name) {
        // The extension of the chosen name decides the format, not UseRawData, which only shapes
        // the proposal. Any other extension writes nothing.
        const QString ext = QFileInfo(Name).suffix().toLower();
        if (ext == u"cmpt") {
            WriteDataToStream(true);
            WriteWholeFile(Name, fMemStream->buffer());
        } else if (ext == u"cset") {
            WriteDataToStream(false);
            WriteStreamToTextFile(Name);
            SetDevStorageStr(cFileNameKey, Name);
        }
    });
}

// Builds the lines in the order of fIntCtlSorter. Controls without a map name, or whose bytes do
// not lie wholly inside the image, are left out.
QStringList TfrmComModuleSettings::SaveDataToList()
{
    using namespace uComModuleSettings_Files_impl;
    QStringList lines;
    const QByteArray& image = fMemStream->buffer();
    for (const auto& [offset, control] : fIntCtlSorter) {
        if (!control) continue;
        const QString name = fCtlMapNameDic.value(control);
        if (name.isEmpty()) continue;
        const TBaseInfoRec rec = fCtlBaseDic.value(control).BaseRec;
        // The sum is taken in 64 bits so that a large offset cannot overflow and slip past the
        // check.
        if (rec.Offset < 0 || rec.Size <= 0 || qint64(rec.Offset) + rec.Size > image.size()) continue;
        if (rec.TypeIdent == tiBin) {
            // Without a list of its own bits, a control gets one line for each bit it spans: Size
            // 2 gives 0 to 15.
            QList<quint16> bits = GetBitNumbers(rec.Offset);
            if (bits.isEmpty())
                for (int k = 0; k < 8 * rec.Size; ++k)
                    bits << quint16(k);
            for (quint16 k : bits) {
                if (k / 8 >= rec.Size) continue;
                // Bits count from the lowest bit of the first byte: k = 10 is bit 2 of the second
                // byte. LoadDataFromList must use the same numbering.
                const auto byte = std::uint8_t(image[rec.Offset + k / 8]);
                lines << QStringLiteral("%1[%2]=%3").arg(name).arg(k).arg((byte >> (k % 8)) & 1);
            }
        } else {
            lines << name + QStringLiteral("=$") + HexBytes(image.mid(rec.Offset, rec.Size));
        }
    }
    return lines;
}

// The identifier is written in quoted form, and ReadStreamFromTextFile compares it in that form,
// so both sides must keep using QuotedStr.
void TfrmComModuleSettings::WriteStreamToTextFile(const QString& FileName)
{
    using namespace uComModuleSettings_Files_impl;
    QStringList lines;
    lines << QStringLiteral("[DevInfo]") << QStringLiteral("Ident=") + QuotedStr(fDevIdent) << QString()
          << QStringLiteral("[COMSettings]");
    lines << SaveDataToList();
    // The value covers the whole image, not just the listed controls. It is written low byte
    // first: 0x12AB becomes "$AB12".
    const std::uint16_t crc = GetMemStreamCRCValue();
    lines << QString() << QStringLiteral("[CRC]")
          << QStringLiteral("Value=$") + QStringLiteral("%1%2")
                                                 .arg(crc & 0xFF, 2, 16, QChar(u'0'))
                                                 .arg(crc >> 8, 2, 16, QChar(u'0'))
                                                 .toUpper();
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    // The encoding must match the one ReadStreamFromTextFile opens the file with, or names and the
    // identifier with non-ASCII letters would no longer match.
    WriteWholeFile(FileName, TEncoding::ANSI()->GetBytes(text));
}

// --- loading ---

void TfrmComModuleSettings::LoadFromFile(bool UseRawData)
{
    using namespace uComModuleSettings_Files_impl;
    PrepareDialog(dlgOpen, false, UseRawData ? QStringLiteral("cmpt") : QStringLiteral("cset"));
    ProcessFileWithDlg(dlgOpen, [this](const QString& Name) {
        const QString ext = QFileInfo(Name).suffix().toLower();
        if (ext == u"cmpt") {
            const QByteArray bytes = ReadWholeFile(Name);
            // A short image would leave bytes the controls and the next save read past.
            if (bytes.size() < FMax) {
                MessageBox(QStringLiteral("LoadFromFile: %1 holds %2 bytes, %3 needed")
                               .arg(QFileInfo(Name).fileName())
                               .arg(bytes.size())
                               .arg(FMax),
                           QStringLiteral("Error"), MB_OK | MB_ICONERROR);
                return;
            }
            fMemStream->buffer() = bytes;
            fMemStream->seek(0);
            // The options must be set before ApplyMemStream, which may save at once. Completing
            // the load makes the new image the baseline, so CommonDataChanged() then sees no
            // difference, and option 1 is what makes SaveData write the image.
            AddWriteOption(-1, false);
            AddWriteOption(1, true);
            ApplyMemStream(fAutoSaveData);
            SetDevStorageStr(cFileNameKey, Name);
        } else if (ext == u"cset") {
            // A refused file leaves the image and the remembered name as they were.
            if (!ReadStreamFromTextFile(Name)) return;
            AddWriteOption(-1, false);
            AddWriteOption(1, true);
            ApplyMemStream(fAutoSaveData);
            SetDevStorageStr(cFileNameKey, Name);
        }
    });
}

// Returns false when the file is refused or the user declines. A malformed bit line throws out of
// LoadDataFromList instead, before the image is assigned.
bool TfrmComModuleSettings::ReadStreamFromTextFile(const QString& FileName)
{
    const TMemIniFile ini(FileName, TEncoding::ANSI());
    TStringList sections, lines, values;
    ini.ReadSections(sections);
    QString ident;
    bool haveIdent = false;
    QByteArray check;
    for (int s = 0; s < sections.Count(); ++s) {
        const QString section = sections.Strings(s);
        if (section == u"DevInfo") {
            ini.ReadSectionValues(section, lines);
            // The first "Ident" wins. Its name is matched without regard to case, unlike the
            // section names above.
            for (int i = 0; i < lines.Count() && !haveIdent; ++i) {
                const QString line = lines.Strings(i);
                const qsizetype eq = line.indexOf(u'=');
                if (eq < 0 || line.left(eq).trimmed().compare(QStringLiteral("Ident"), Qt::CaseInsensitive) != 0)
                    continue;
                ident = line.mid(eq + 1).trimmed();
                haveIdent = true;
            }
        } else if (section == u"COMSettings") {
            ini.ReadSectionValues(section, values);
        } else if (section == u"CRC") {
            QString v = ini.ReadString(section, QStringLiteral("Value"), QString()).trimmed();
            if (v.startsWith(u'$')) v = v.mid(1);
            check = uComModuleSettings_Files_impl::ParseHexPairs(v).left(2);
        }
    }
    // A file with no identifier also lands in the else branch, where the question defaults to No
    // and shows an empty identifier.
    if (ident == QuotedStr(fDevIdent)) {
        const bool checked = std::any_of(check.cbegin(), check.cend(), [](char c) { return c != 0; });
        if (values.Count() == 0 || !checked) return false;
    } else {
        const QString text = QStringLiteral("Идентификатор устройства (%1) не совпадает с текущим.").arg(ident) +
                             QStringLiteral(" Продолжить загрузку файла настроек?");
        if (MessageBox(text, QStringLiteral("Проверка идентификатора устройства"),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return false;
    }
    // The file goes into a copy first: the image changes only when every line loaded.
    QByteArray image = fMemStream->buffer();
    LoadDataFromList(&values, image);
    fMemStream->buffer() = image;
    fMemStream->seek(0);
    return true;
}

// Changes only the bytes and bits the lines name; the rest of Image keeps its values. Later lines
// override earlier ones for the same place.
void TfrmComModuleSettings::LoadDataFromList(TStrings* List, QByteArray& Image)
{
    using namespace uComModuleSettings_Files_impl;
    if (!List) return;
    for (int i = 0; i < List->Count(); ++i) {
        const TValueLine line = ParseValueLine(List->Strings(i));
        QObject* control = fNameCtlDic.value(line.MapName);
        // An unknown name leaves control null, so placed is false and the record's fields are not
        // looked at.
        const TBaseInfoRec rec = control ? fCtlBaseDic.value(control).BaseRec : TBaseInfoRec();
        const bool placed = control && rec.Offset >= 0 && rec.Size > 0 && qint64(rec.Offset) + rec.Size <= Image.size();
        if (!line.IsBit) {
            if (!placed || line.Value.size() < 2 || !line.Value.startsWith(u'$')) continue;
            const QByteArray bytes = ParseHexPairs(line.Value.mid(1));
            // A short value replaces just the leading bytes, and surplus ones are dropped so that
            // they cannot run into the next control: "$0102" for a four-byte control changes its
            // first two.
            const qsizetype n = std::min<qsizetype>(bytes.size(), rec.Size);
            for (qsizetype b = 0; b < n; ++b)
                Image[rec.Offset + b] = bytes[b];
            continue;
        }
        int bit = -1;
        // This test comes before the placement test, so a malformed bit line stops the load even
        // when its name is unknown.
        if ((line.Value != u"0" && line.Value != u"1") || !TryStrToInt(line.BitText, bit) || bit < 0)
            throw Exception(QStringLiteral("TfrmComModuleSettings.LoadDataFromList: Failed to get BitIndex or BitValue for ") +
                            line.Line);
        // A bit of an unknown name or beyond its control's bytes has no place: skipped.
        if (!placed || bit / 8 >= rec.Size) continue;
        const qsizetype at = rec.Offset + bit / 8;
        // Bit 10 goes to the second byte with mask 0x04; the neighbouring bits are kept.
        const auto mask = std::uint8_t(1u << (bit % 8));
        auto byte = std::uint8_t(Image[at]);
        byte = line.Value == u"1" ? std::uint8_t(byte | mask) : std::uint8_t(byte & ~mask);
        Image[at] = char(byte);
    }
}

// Takes the image already in fMemStream through the same completion path as a device read, which
// fills the controls and throws if the image is shorter than FMax.
void TfrmComModuleSettings::ApplyMemStream(bool SaveToDev)
{
    fIgnoreEthernet = false;
    // Keeps a later LoadData from reading the device over the loaded file; ReadFromDev clears the
    // flag.
    fIgnoreDataFunc = true;
    // Filling the controls must not count as user edits; CompleteLoadingData turns tracking on
    // again.
    fTrackChanges = false;
    OnLoadDataComplete(this);
    // SaveData recomputes the group sums before writing, and must follow the completed load.
    if (SaveToDev) SaveData(true);
    else UpdateSaveStatus();
}
