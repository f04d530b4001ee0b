#pragma once

#include "DateUtils.h"
#include "DynArrays.h"
#include "uBaseTypes.h"

#include <QString>
#include <span>

class QObject;
class QWidget;
class TFileDialog;
class TStrings;

// Text and byte files, file dialogs and their parameters, version, size and time of files, file-name
// parts and directory listings by extension mask.
class TFileUtils
{
public:
    TFileUtils() = delete;

    // There is no version resource on Linux: the program and the project's own libraries give the
    // project's version (major in the high 16 bits, minor in the low 16 bits); other files -1.
    static int GetFileVersion(const QString& FileName);
    // No drive letters on Linux: always 0 (no type determined).
    static int GetDriveType(QChar Drive);
    // The folder dialog; true when the user chose one (Directory then holds it).
    static bool SelectDirectory(QString& Directory, int Options, int HelpCtx);
    static bool SelectDirectory(const QString& Caption, const QString& Root, QString& Directory, int Options,
                                QWidget* Parent);

    // UTF-8 text files: the number of lines; -2 for a missing file, -1 for no list.
    static int LoadTextFromFile(const QString& FileName, TStrings* Lines);
    // Writes only when there is a line or SaveEmpty; the number of lines, -1 for no list.
    static int SaveTextToFile(const QString& FileName, TStrings* Lines, bool SaveEmpty);
    static int PasteTextToFile(const QString& FileName, bool SaveEmpty);

    // From "DlgTitle", "FileHint" and "FileExt" lines; true when all three are set.
    static bool FillFileDialogParams(TFileDialogParams& Params, TStrings* List);
    // From a type text ("Binary", "DFM", "DataBase", "Excel ..."); true when the type is known.
    static bool FillFileDialogParams(TFileDialogParams& Params, const QString& FileType);
    // A new open (OpenDlg) or save dialog owned by AOwner (the caller frees it when AOwner is nullptr).
    static TFileDialog* CreateFileDialog(QObject* AOwner, const QString& DlgTitle, const QString& FileHint,
                                         const QString& FileExt, bool OpenDlg);
    static TFileDialog* CreateFileDialogByParams(const TFileDialogParams& Params, QObject* AOwner,
                                                 bool OpenDlg);
    static TFileDialog* CreateFileDialogEx(QObject* AOwner, TStrings* List, bool OpenDlg);
    static TFileDialog* CreateFileDialogEx(QObject* AOwner, const QString& FileType, bool OpenDlg);
    // Runs the dialog from its file name (or DefaultFileName when that is empty or missing); the chosen
    // name, "" when cancelled; without a dialog the start name.
    static QString GetFileNameByDialog(TFileDialog* Dlg, const QString& DefaultFileName);
    // When IgnoreDlgProp or the dialog has no file name: the dialog's folder (else the program's) plus
    // NoPathFileName becomes its file name, and the filter index moves to that extension's entry.
    static QString SetFileNameDef(TFileDialog* Dlg, const QString& NoPathFileName, bool IgnoreDlgProp);

    // Size of the first file matching the name (wildcards allowed) and its local modification time;
    // -1 when nothing matches.
    static qint64 GetFileDateSize(const QString& FileName, TDateTime* FileDate = nullptr);
    // "<size> <sBytes> <Delim> <date time>"; a missing file gives size -1 and no time.
    static QString GetFileSizeAndTimeStr(const QString& FileName, QChar Delim, const QString& sBytes);

    // Folder with its trailing delimiter, name without extension, extension with its dot.
    static void SplitFileName(const QString& FileName, QString* Path, QString* Name, QString* Ext);
    static QString JoinFileName(const QString& Path, const QString& Name, const QString& Ext);
    static QString AddPrefixToName(const QString& FileName, const QString& Prefix);
    static void GetFileNames(TStrings* List, const TStringDynArray& Source, bool DoClear);
    static QString OnlyFileName(const QString& FileName);

    // The whole file; -1 and an empty array for a missing file.
    static int ReadBytesFromFile(const QString& FileName, TBytes& Bytes);
    // Creates or replaces the file with the first Count bytes of Buffer; 0 (nothing written) for Count
    // 0 or below, -1 (nothing written) when Buffer is shorter than Count.
    static int SaveBytesToFile(const QString& FileName, std::span<const char> Buffer, int Count);
    static int WriteBytesToFile(const QString& FileName, const TBytes& Bytes);

    // Windows attribute bits the listing understands.
    static constexpr int faHidden = 0x02;
    static constexpr int faSysFile = 0x04;
    static constexpr int faDirectory = 0x10;
    static constexpr int faAnyFile = 0x3F;
    // Files whose "*.ext" is one of the ";"-separated masks (any case), or all files for "*.*";
    // FileNames (may be nullptr) gets full paths. Returns how many were counted.
    static int GetFilesInDirectory(const QString& Dir, const QString& Masks, TStrings* FileNames,
                                   int Attributes, bool Recursive, bool AddDirName, bool DoClear);
};

// AName, or "$Empty" when it is empty.
QString ReplaceEmptyName(const QString& AName);
