/*
 * Saves and loads the dialog's settings through files, with the file dialogs and message boxes
 * answered by the test. The extension of the chosen name decides the path: .cset is text with one
 * line per value or bit, .cmpt is the raw 80-byte image, and another extension changes no
 * settings. A loaded file goes into the image and the controls and then waits to be written to the
 * board, unless automatic saving is on. The COM1 address at image offset 19 is the marker: the
 * board starts with 5, so another value shows where the data came from.
 */
#include "ComCtrls.h"
#include "ComModuleSessionSupport.h"
#include "FileDialogs.h"
#include "KeyState.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "uBaseTextViewer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace ComModuleSessionSupport;

namespace {

// File dialogs answered by the test: the proposal is recorded, the answer is Name (cancel when empty).
class TScriptedFileDialogs
{
public:
    TScriptedFileDialogs()
    {
        // The runner captures this object, so it must stay at its address until the destructor has
        // put the previous runner back.
        fPrev = TFileDialog::SetRunner([this](TFileDialog& D) {
            ProposedDir = D.InitialDir();
            ProposedName = D.FileName();
            // Returning false stands for a cancelled dialog.
            if (Answer.isEmpty()) return false;
            D.SetFileName(Answer);
            return true;
        });
        // Keys is read at the moment of the query, so a test can change it after construction.
        fPrevKeys = KeyState::SetModifierSource([this] { return Keys; });
    }
    ~TScriptedFileDialogs()
    {
        TFileDialog::SetRunner(fPrev);
        KeyState::SetModifierSource(fPrevKeys);
    }

    QString Answer;
    QString ProposedDir;
    QString ProposedName;
    Qt::KeyboardModifiers Keys = Qt::NoModifier;

private:
    TFileDialog::TRunner fPrev;
    KeyState::TModifierSource fPrevKeys;
};

// A file that can't be opened gives an empty array, just like an empty file, so callers check the
// content or size first.
QByteArray FilesReadAll(const QString& Name)
{
    QFile f(Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function without a result. A failure leaves this helper but not the test
// that called it.
void FilesWriteAll(const QString& Name, const QByteArray& Bytes)
{
    QFile f(Name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

TSpinEdit* FilesAddress(TfrmComModuleSettings& Dlg)
{
    return qobject_cast<TSpinEdit*>(Dlg.FindComponent(QStringLiteral("seCOM1_Address")));
}

} // namespace

// A text settings file written, checked by an independent reader, and loaded back.
TEST(ComModuleFiles, TextFileRoundTrip)
{
    TSession s;
    TScriptedFileDialogs files;
    TfrmComModuleSettings& dlg = s.Open();
    const QString path = s.Dir.filePath(QStringLiteral("board.cset"));
    files.Answer = path;
    dlg.actSaveTo->trigger();
    EXPECT_EQ(files.ProposedName, QStringLiteral("Feeder_1.cset"));
    EXPECT_EQ(QDir(files.ProposedDir), QDir(uBaseTextViewer::UserDataFolder()));
    EXPECT_EQ(s.Storage(QStringLiteral("FileName")), path);

    const QByteArray bytes = FilesReadAll(path);
    ASSERT_FALSE(bytes.isEmpty());
    // Values are written as their image bytes in hex, in image order and not as numbers: $E803 is
    // the time-out 1000, low byte first.
    EXPECT_TRUE(bytes.startsWith("[DevInfo]\r\nIdent='KV-TEST-1'\r\n\r\n[COMSettings]\r\nCOM_Mode=$01\r\n"
                                 "COM_1RS485_Protocol=$00\r\nCOM_1RS485_Baud=$02\r\nCOM_1RS485_Address=$05\r\n"
                                 "COM_1RS485_TimeOut=$E803\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n[CRC]\r\nValue=$77CF\r\n"));
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    const auto at = [&](const char* Line) { return lines.indexOf(QString::fromLatin1(Line)); };
    // Bit fields take one line per bit with the index in brackets: COM_Flags[0]=1 and
    // COM_Flags[1]=0 come from the flag byte 01. ETH_Port=$6409 is port 2404.
    for (const char* line : {"COM_TimeSync=$01", "COM_Flags[0]=1", "COM_Flags[1]=0", "COM_Options[0]=1",
                             "COM_Options[15]=0", "ETH_IP1=$C0", "ETH_Port=$6409", "ETH_Options[0]=1", "ETH_Options[7]=0"})
        EXPECT_GE(at(line), 0) << line;
    EXPECT_LT(at("COM_1RS485_TimeOut=$E803"), at("COM_TimeSync=$01"));
    EXPECT_LT(at("COM_Options[15]=0"), at("ETH_IP1=$C0"));
    EXPECT_EQ(lines.filter(QStringLiteral("COM_Options[")).size(), 16);
    EXPECT_EQ(lines.filter(QStringLiteral("ETH_Options[")).size(), 8);
    // The MAC address is left out of the text file.
    EXPECT_TRUE(lines.filter(QStringLiteral("ETH_MAC")).isEmpty());

    // A second parser must find the same three sections. If it can't read the file, the script
    // prints no list and the comparison fails.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys\nc=configparser.ConfigParser()\n"
                                 "c.read(sys.argv[1],encoding='cp1251')\nprint(','.join(c.sections()))"),
                  path});
    ASSERT_TRUE(python.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("DevInfo,COMSettings,CRC"));

    // Changed values come back from the file, and wait to be written.
    FilesAddress(dlg)->SetValue(9);
    // The board now holds 9 while the file still holds 5. This lets the checks below tell a value
    // loaded from the file from one read from the board.
    dlg.actSaveToDev->trigger();
    files.Answer = path;
    dlg.actLoadFrom->trigger();
    EXPECT_EQ(FilesAddress(dlg)->Value(), 5);
    EXPECT_EQ(dlg.WriteFlags(), 1);
    EXPECT_TRUE(dlg.btnSave->Enabled());
    EXPECT_TRUE(dlg.DataFromFile());
    // "Read From Dev" reads the board again and forgets the file.
    dlg.actReadFromDev->trigger();
    EXPECT_FALSE(dlg.DataFromFile());
    EXPECT_EQ(FilesAddress(dlg)->Value(), 9);
    EXPECT_FALSE(dlg.btnSave->Enabled());
}

// Loads that are refused or change more than the controls.
TEST(ComModuleFiles, LoadCases)
{
    const QByteArray head = "[DevInfo]\r\nIdent='KV-TEST-1'\r\n\r\n[COMSettings]\r\nCOM_1RS485_Address=$07\r\n";
    // One load: the file's content, the reply to the identifier question (0 when no question is
    // expected), whether automatic saving is on, whether the values must arrive, and the text of
    // the question.
    struct TCase
    {
        const char* Name;
        QByteArray File;
        int Answer;
        bool AutoSave;
        bool Loaded;
        QString Box;
    };
    // The identifier is compared with regard to letter case, so 'kv-test-1' raises the question
    // for a device named 'KV-TEST-1'. A check value of zero refuses the file without a question,
    // while a file with no [CRC] section loads once the question is answered with yes.
    const TCase cases[] = {
        {"other ident, no", "[DevInfo]\r\nIdent='kv-test-1'\r\n[COMSettings]\r\nCOM_1RS485_Address=$07\r\n[CRC]\r\nValue=$1234\r\n",
         IDNO, false, false,
         QStringLiteral("Идентификатор устройства ('kv-test-1') не совпадает с текущим. Продолжить загрузку файла настроек?")},
        {"other ident, yes", "[DevInfo]\r\nIdent='kv-test-1'\r\n[COMSettings]\r\nCOM_1RS485_Address=$07\r\n", IDYES, false,
         true, QStringLiteral("Идентификатор устройства ('kv-test-1') не совпадает с текущим. Продолжить загрузку файла настроек?")},
        {"zero check value", head + "\r\n[CRC]\r\nValue=$0000\r\n", 0, false, false, {}},
        {"automatic save", head + "\r\n[CRC]\r\nValue=$1234\r\n", 0, true, true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSession s;
        TScriptedFileDialogs files;
        // Changed in the description before the dialog is opened on it.
        if (c.AutoSave) s.Description.ExecSQL(QStringLiteral("UPDATE Storage SET Value = '1' WHERE Key = 'AutoSaveData'"));
        TfrmComModuleSettings& dlg = s.Open();
        const QString path = s.Dir.filePath(QStringLiteral("in.cset"));
        FilesWriteAll(path, c.File);
        if (c.Answer) s.Boxes.Answer({c.Answer});
        files.Answer = path;
        // Taken after opening, so the reads that filled the dialog are not counted below.
        const size_t calls = s.Host.Calls.size();
        dlg.actLoadFrom->trigger();
        if (c.Box.isEmpty()) {
            EXPECT_TRUE(s.Boxes.Requests().empty());
        } else {
            ASSERT_EQ(s.Boxes.Requests().size(), 1u);
            EXPECT_EQ(s.Boxes.Requests()[0].Caption, QStringLiteral("Проверка идентификатора устройства"));
            EXPECT_EQ(s.Boxes.Requests()[0].Text, c.Box);
            // No is the default, so simply pressing Enter does not load another device's settings.
            EXPECT_EQ(s.Boxes.Requests()[0].DefaultButton(), IDNO);
        }
        EXPECT_EQ(FilesAddress(dlg)->Value(), c.Loaded ? 7 : 5);
        EXPECT_EQ(s.Storage(QStringLiteral("FileName")), c.Loaded ? path : QString());
        if (c.AutoSave) {
            // Automatic saving makes exactly one host call, option 2 for 64 bytes from address 16,
            // and the host's stored byte 19 turns to 07 without the Save button being used.
            ASSERT_EQ(s.Host.Calls.size(), calls + 1);
            EXPECT_EQ(s.Host.Calls.back(), (TMemCall{16, 64, 2, true}));
            EXPECT_EQ(s.Host.StoredImage().mid(19, 1).toHex(), "07");
        } else {
            EXPECT_EQ(s.Host.Calls.size(), calls);
            EXPECT_EQ(dlg.btnSave->Enabled(), c.Loaded);
        }
    }
}

// A bad line or a short image leaves the image and the flags as they were.
TEST(ComModuleFiles, BadFilesChangeNothing)
{
    TSession s;
    TScriptedFileDialogs files;
    TfrmComModuleSettings& dlg = s.Open();
    const QByteArray before = dlg.MemImage();

    const QString bad = s.Dir.filePath(QStringLiteral("bad.cset"));
    // Two valid lines come before the bad one, whose bit value 2 is neither 0 nor 1. The unchanged
    // image below therefore shows that a failed load is dropped as a whole and not applied up to
    // the error.
    FilesWriteAll(bad, "[DevInfo]\r\nIdent='KV-TEST-1'\r\n[COMSettings]\r\nCOM_1RS485_Address=$07\r\nCOM_Options[0]=0\r\n"
                   "COM_Options[3]=2\r\n[CRC]\r\nValue=$1234\r\n");
    files.Answer = bad;
    dlg.actLoadFrom->trigger();
    ASSERT_EQ(s.Errors.size(), 1);
    EXPECT_EQ(s.Errors[0], QStringLiteral("TfrmComModuleSettings.LoadDataFromList: Failed to get BitIndex or BitValue for "
                                          "COM_Options[3]=2"));
    EXPECT_EQ(dlg.MemImage(), before);
    EXPECT_EQ(dlg.WriteFlags(), 0);
    EXPECT_FALSE(dlg.DataFromFile());

    // Unknown names and bits beyond a control's bytes are skipped.
    QByteArray image = before;
    // The last line gives two bytes for a one-byte control: the first, 09, is stored and 08 is
    // dropped, so the neighbouring byte keeps its value. The three lines before it change nothing.
    QStringList lines{"NoSuchName=$FF", "NoSuchBits[2]=1", "COM_Flags[20]=1", "COM_1RS485_Address=$0908"};
    TStringList list;
    for (const QString& l : lines)
        list.Add(l);
    // Works on the image passed in, here a local copy, so the dialog's own image stays as it was
    // for the next part.
    dlg.LoadDataFromList(&list, image);
    QByteArray expected = before;
    expected[19] = 0x09;
    EXPECT_EQ(image, expected);

    const QString shortFile = s.Dir.filePath(QStringLiteral("short.cmpt"));
    FilesWriteAll(shortFile, TestImage().left(40));
    files.Answer = shortFile;
    // With Shift held, the dialog proposes the raw .cmpt name in place of the .cset one.
    files.Keys = Qt::ShiftModifier;
    dlg.actLoadFrom->trigger();
    EXPECT_EQ(files.ProposedName, QStringLiteral("Feeder_1.cmpt"));
    // One box in total: the bad text file was reported as an exception, the short image as a
    // message.
    ASSERT_EQ(s.Boxes.Requests().size(), 1u);
    EXPECT_EQ(s.Boxes.Requests()[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(s.Boxes.Requests()[0].Text, QStringLiteral("LoadFromFile: short.cmpt holds 40 bytes, 80 needed"));
    EXPECT_EQ(dlg.MemImage(), before);
    EXPECT_EQ(dlg.WriteFlags(), 0);
}

// The raw image file, and a name of another kind.
TEST(ComModuleFiles, RawImageAndOtherNames)
{
    TSession s;
    TScriptedFileDialogs files;
    TfrmComModuleSettings& dlg = s.Open();
    // Not written to the board, so the 07 in the file has to come from the control.
    FilesAddress(dlg)->SetValue(7);
    const QString raw = s.Dir.filePath(QStringLiteral("board.cmpt"));
    files.Answer = raw;
    dlg.actSaveTo->trigger();
    const QByteArray bytes = FilesReadAll(raw);
    ASSERT_EQ(bytes.size(), 80);
    EXPECT_EQ(bytes.mid(19, 1).toHex(), "07");
    // The raw file holds the full image, including these bytes, which are expected unchanged.
    EXPECT_EQ(bytes.mid(40, 2).toHex().toUpper(), "5A5A");
    // Saving a raw image does not store its name, unlike saving a text file; loading one does, as
    // checked further down.
    EXPECT_EQ(s.Storage(QStringLiteral("FileName")), QString());

    // Loaded back: the board's image waits to be written.
    dlg.actReadFromDev->trigger();
    // The board still has 5, so the 7 seen after the load can't be left over from the earlier
    // edit.
    EXPECT_EQ(FilesAddress(dlg)->Value(), 5);
    files.Answer = raw;
    dlg.actLoadFrom->trigger();
    EXPECT_EQ(FilesAddress(dlg)->Value(), 7);
    EXPECT_EQ(dlg.WriteFlags(), 1);
    EXPECT_EQ(s.Storage(QStringLiteral("FileName")), raw);

    const QString text = s.Dir.filePath(QStringLiteral("notes.txt"));
    // A file of another kind just has its size and name shown in the status bar; the image and the
    // stored file name remain those of the raw load before it.
    FilesWriteAll(text, "12345");
    const QByteArray image = dlg.MemImage();
    files.Answer = text;
    dlg.actLoadFrom->trigger();
    EXPECT_EQ(dlg.MemImage(), image);
    EXPECT_TRUE(dlg.sbStatus->Panel(0)->Text().startsWith(QStringLiteral("5 bytes | ")));
    EXPECT_EQ(dlg.sbStatus->Panel(1)->Text(), text);
    EXPECT_EQ(s.Storage(QStringLiteral("FileName")), raw);
}
