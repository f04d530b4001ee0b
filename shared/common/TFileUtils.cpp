#include "TFileUtils.h"

#include "Exception.h"
#include "FileDialogs.h"
#include "Format.h"
#include "TParseUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <dlfcn.h>

namespace {

QString ExtractFilePath(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

QString ExtractFileName(const QString& fileName)
{
    return fileName.mid(fileName.lastIndexOf(u'/') + 1);
}

// The extension with its dot: from the last "." of the name part.
QString ExtractFileExt(const QString& fileName)
{
    const QString name = ExtractFileName(fileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

QString IncludeTrailingPathDelimiter(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

// The folder of this library: the project's libraries live there.
QString OwnLibraryDir()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&TFileUtils::GetFileVersion), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
}

// Extensions an open dialog lists beside the one it writes: imports still read the legacy files of
// the Windows installations.
QString LegacyExt(const QString& ext)
{
    return ext.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0 ? QStringLiteral("xls") : QString();
}

} // namespace

// ---------------------------------------------------------------- version, drives, folders

int TFileUtils::GetFileVersion(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists()) return -1;
    const QString path = info.canonicalFilePath();
    const bool program = path == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const bool library = info.fileName().startsWith(QLatin1String("lib")) &&
                         info.fileName().contains(QLatin1String(".so")) &&
                         info.canonicalPath() == OwnLibraryDir();
    if (!program && !library) return -1;
    return (VORNA_VERSION_MAJOR << 16) | (VORNA_VERSION_MINOR & 0xFFFF);
}

int TFileUtils::GetDriveType(QChar)
{
    return 0;
}

bool TFileUtils::SelectDirectory(QString& Directory, int, int)
{
    return SelectDirectory(QString(), QString(), Directory, 0, nullptr);
}

bool TFileUtils::SelectDirectory(const QString& Caption, const QString& Root, QString& Directory, int,
                                 QWidget* Parent)
{
    const QString dir =
        QFileDialog::getExistingDirectory(Parent, Caption, Directory.isEmpty() ? Root : Directory);
    if (dir.isEmpty()) return false;
    Directory = dir;
    return true;
}

// ---------------------------------------------------------------- text files

int TFileUtils::LoadTextFromFile(const QString& FileName, TStrings* Lines)
{
    if (!QFileInfo::exists(FileName)) return -2;
    if (!Lines) return -1;
    TStringUtils::LoadFromFileUTF8(Lines, FileName);
    return Lines->Count();
}

int TFileUtils::SaveTextToFile(const QString& FileName, TStrings* Lines, bool SaveEmpty)
{
    if (!Lines) return -1;
    if (Lines->Count() > 0 || SaveEmpty) TStringUtils::SaveToFileUTF8(Lines, FileName);
    return Lines->Count();
}

int TFileUtils::PasteTextToFile(const QString& FileName, bool SaveEmpty)
{
    TStringList lines;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        lines.SetText(app->clipboard()->text());
    return SaveTextToFile(FileName, &lines, SaveEmpty);
}

// ---------------------------------------------------------------- file dialogs

bool TFileUtils::FillFileDialogParams(TFileDialogParams& Params, TStrings* List)
{
    if (!List || List->Count() < 3) return false;
    Params.DlgTitle = List->Values(QStringLiteral("DlgTitle"));
    Params.FileHint = List->Values(QStringLiteral("FileHint"));
    Params.FileExt = List->Values(QStringLiteral("FileExt"));
    return !Params.DlgTitle.isEmpty() && !Params.FileHint.isEmpty() && !Params.FileExt.isEmpty();
}

bool TFileUtils::FillFileDialogParams(TFileDialogParams& Params, const QString& FileType)
{
    static const struct
    {
        const char* type;
        const char* title;
        const char* hint;
        const char* ext;
    } types[] = {
        {"Binary", "Select file name for binary file", "Binary files", "bin"},
        {"DFM", "Select file name for DFM file", "DFM files", "dfm"},
        {"DataBase", "Select file name for binary file", "Binary files", "bin"},
        // The export grid writes Office Open XML on Linux.
        {"Excel", "Select file name for Excel file", "Excel files", "xlsx"},
    };
    Params = TFileDialogParams();
    for (const auto& t : types) {
        if (FileType.startsWith(QLatin1String(t.type))) {
            Params = TFileDialogParams::Create(QString::fromLatin1(t.title), QString::fromLatin1(t.hint),
                                               QString::fromLatin1(t.ext));
            return true;
        }
    }
    return false;
}

TFileDialog* TFileUtils::CreateFileDialog(QObject* AOwner, const QString& DlgTitle, const QString& FileHint,
                                          const QString& FileExt, bool OpenDlg)
{
    TFileDialog* dlg = OpenDlg ? static_cast<TFileDialog*>(new TOpenDialog(AOwner)) : new TSaveDialog(AOwner);
    const QString legacy = LegacyExt(FileExt);
    if (OpenDlg && !legacy.isEmpty())
        dlg->SetFilter(
            Format(QStringLiteral("%s (*.%s *.%s)|*.%s;*.%s"), {FileHint, FileExt, legacy, FileExt, legacy}));
    else
        dlg->SetFilter(Format(QStringLiteral("%s (*.%s)|*.%s"), {FileHint, FileExt, FileExt}));
    dlg->SetDefaultExt(FileExt);
    if (!DlgTitle.isEmpty()) dlg->SetTitle(DlgTitle);
    return dlg;
}

TFileDialog* TFileUtils::CreateFileDialogByParams(const TFileDialogParams& Params, QObject* AOwner,
                                                  bool OpenDlg)
{
    if (Params.FileExt.isEmpty()) return nullptr;
    return CreateFileDialog(AOwner, Params.DlgTitle, Params.FileHint, Params.FileExt, OpenDlg);
}

TFileDialog* TFileUtils::CreateFileDialogEx(QObject* AOwner, TStrings* List, bool OpenDlg)
{
    TFileDialogParams params;
    return FillFileDialogParams(params, List) ? CreateFileDialogByParams(params, AOwner, OpenDlg) : nullptr;
}

TFileDialog* TFileUtils::CreateFileDialogEx(QObject* AOwner, const QString& FileType, bool OpenDlg)
{
    TFileDialogParams params;
    return FillFileDialogParams(params, FileType) ? CreateFileDialogByParams(params, AOwner, OpenDlg)
                                                  : nullptr;
}

QString TFileUtils::GetFileNameByDialog(TFileDialog* Dlg, const QString& DefaultFileName)
{
    QString name = Dlg ? Dlg->FileName() : QString();
    if (name.isEmpty() || !QFileInfo::exists(name)) name = DefaultFileName;
    if (!Dlg) return name;
    Dlg->SetInitialDir(ExtractFilePath(name));
    Dlg->SetFileName(name);
    return Dlg->Execute() ? Dlg->FileName() : QString();
}

QString TFileUtils::SetFileNameDef(TFileDialog* Dlg, const QString& NoPathFileName, bool IgnoreDlgProp)
{
    if (!Dlg) return {};
    if (IgnoreDlgProp || Dlg->FileName().isEmpty()) {
        const QString folder = Dlg->FileName().isEmpty()
                                   ? IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath())
                                   : ExtractFilePath(Dlg->FileName());
        Dlg->SetFileName(folder + NoPathFileName);
        const int index = TParseUtils::IndexOfFileExt(Dlg->Filter(), ExtractFileExt(NoPathFileName).mid(1));
        if (index > 0) Dlg->SetFilterIndex(index);
    }
    return Dlg->FileName();
}

// ---------------------------------------------------------------- size and time

qint64 TFileUtils::GetFileDateSize(const QString& FileName, TDateTime* FileDate)
{
    QFileInfo found(FileName);
    const QString pattern = ExtractFileName(FileName);
    if (pattern.contains(u'*') || pattern.contains(u'?')) {
        const QString folder = ExtractFilePath(FileName);
        const QFileInfoList matches =
            QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                .entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        if (matches.isEmpty()) return -1;
        found = matches.first();
    } else if (!found.isFile()) {
        return -1;
    }
    if (FileDate) *FileDate = QDateTimeToDateTime(found.lastModified().toLocalTime());
    return found.size();
}

QString TFileUtils::GetFileSizeAndTimeStr(const QString& FileName, QChar Delim, const QString& sBytes)
{
    TDateTime stamp = 0;
    const qint64 size = GetFileDateSize(FileName, &stamp);
    QString time;
    if (size >= 0) {
        const QString pattern = QStringLiteral("dd%1MM%1yyyy hh%2mm%2ss")
                                    .arg(FormatSettings.DateSeparator)
                                    .arg(FormatSettings.TimeSeparator);
        time = DateTimeToQDateTime(stamp).toString(pattern);
    }
    return Format(QStringLiteral("%d %s %s %s"), {size, sBytes, Delim, time});
}

// ---------------------------------------------------------------- names

void TFileUtils::SplitFileName(const QString& FileName, QString* Path, QString* Name, QString* Ext)
{
    const QString ext = ExtractFileExt(FileName);
    const QString name = ExtractFileName(FileName);
    if (Path) *Path = ExtractFilePath(FileName);
    if (Name) *Name = name.left(name.size() - ext.size());
    if (Ext) *Ext = ext;
}

QString TFileUtils::JoinFileName(const QString& Path, const QString& Name, const QString& Ext)
{
    QString result = IncludeTrailingPathDelimiter(Path) + Name;
    if (!Ext.isEmpty()) result += Ext.startsWith(u'.') ? Ext : u'.' + Ext;
    return result;
}

QString TFileUtils::AddPrefixToName(const QString& FileName, const QString& Prefix)
{
    return ExtractFilePath(FileName) + Prefix + ExtractFileName(FileName);
}

void TFileUtils::GetFileNames(TStrings* List, const TStringDynArray& Source, bool DoClear)
{
    if (!List) return;
    List->BeginUpdate();
    try {
        if (DoClear) List->Clear();
        for (const QString& s : Source)
            List->Add(ExtractFileName(s));
    } catch (...) {
        List->EndUpdate();
        throw;
    }
    List->EndUpdate();
}

QString TFileUtils::OnlyFileName(const QString& FileName)
{
    QString name;
    SplitFileName(FileName, nullptr, &name, nullptr);
    return name;
}

// ---------------------------------------------------------------- bytes

int TFileUtils::ReadBytesFromFile(const QString& FileName, TBytes& Bytes)
{
    Bytes.clear();
    if (!QFileInfo(FileName).isFile()) return -1;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()),
                        ExceptionKind::File);
    Bytes = file.readAll();
    return int(Bytes.size());
}

int TFileUtils::SaveBytesToFile(const QString& FileName, std::span<const char> Buffer, int Count)
{
    if (Count <= 0) return 0;
    if (size_t(Count) > Buffer.size()) return -1;
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Buffer.data(), Count) != Count)
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()),
                        ExceptionKind::File);
    return Count;
}

int TFileUtils::WriteBytesToFile(const QString& FileName, const TBytes& Bytes)
{
    return SaveBytesToFile(FileName, std::span<const char>(Bytes.constData(), size_t(Bytes.size())),
                           int(Bytes.size()));
}

// ---------------------------------------------------------------- directory listing

namespace {

struct TListing
{
    QStringList masks;
    bool all = false;
    TStrings* names = nullptr;
    QDir::Filters filters;
    bool recursive = false;
    bool addDirName = false;
    int count = 0;

    bool Takes(const QString& fileName) const
    {
        if (all) return true;
        const QString mask = u'*' + ExtractFileExt(fileName);
        for (const QString& m : masks)
            if (m.compare(mask, Qt::CaseInsensitive) == 0) return true;
        return false;
    }

    void Visit(const QString& dir)
    {
        const QString path = IncludeTrailingPathDelimiter(dir);
        if (addDirName) {
            ++count;
            if (names) names->Add(path);
        }
        const QFileInfoList entries = QDir(path).entryInfoList(filters, QDir::Name);
        for (const QFileInfo& e : entries) {
            if (e.isDir()) {
                if (recursive) Visit(path + e.fileName());
            } else if (Takes(e.fileName())) {
                ++count;
                if (names) names->Add(path + e.fileName());
            }
        }
    }
};

} // namespace

int TFileUtils::GetFilesInDirectory(const QString& Dir, const QString& Masks, TStrings* FileNames,
                                    int Attributes, bool Recursive, bool AddDirName, bool DoClear)
{
    TListing listing;
    listing.masks = Masks.split(u';');
    listing.all = Masks == QLatin1String("*.*");
    listing.names = FileNames;
    listing.recursive = Recursive;
    listing.addDirName = AddDirName;
    // Folders come back only when the mask asks for them, hidden and system files likewise.
    listing.filters = QDir::Files | QDir::NoDotAndDotDot;
    if (Attributes & faDirectory) listing.filters |= QDir::Dirs;
    if (Attributes & faHidden) listing.filters |= QDir::Hidden;
    if (Attributes & faSysFile) listing.filters |= QDir::System;
    if (FileNames && DoClear) FileNames->Clear();
    listing.Visit(Dir);
    return listing.count;
}

QString ReplaceEmptyName(const QString& AName)
{
    return AName.isEmpty() ? QStringLiteral("$Empty") : AName;
}
