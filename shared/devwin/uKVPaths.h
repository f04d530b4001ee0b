#pragma once

#include <QString>

class TFDConnection;

// The two folders of the program and the rule every file name taken from a database follows.
//
// The program folder (the executable's) holds what was installed and is read-only: packages, DevMap/,
// the shipped ProgSet.db. Everything the program writes lives in the data folder
// (QStandardPaths::AppDataLocation): the working ProgSet.db, ProgData.db, logs, and copies of model
// databases the program writes into, kept under the same relative path as the shipped file.
//
// Names from the program database sit in a user-writable file, so a stored name is only ever used when it
// is relative and stays below its folder; anything else resolves to "" and the caller reports the file as
// not found.
class TKVPaths
{
public:
    // The folders with a trailing "/". Tests may point the program folder elsewhere.
    static QString ProgramDir();
    static void SetProgramDir(const QString& Dir); // "" restores the executable's folder
    static QString DataDir();                      // created when missing

    // A text from a relay or a user as part of a file name: separators, control characters and the
    // characters no file system takes become "_".
    static QString SafeFileNamePart(const QString& Text);
    // "\" turned into "/"; "" for an empty, absolute or drive-qualified name or one with a ".." part.
    static QString SafeRelativePath(const QString& Stored);
    // Dir + the safe form of Relative, or "" when Relative is not safe.
    static QString ResolveBelow(const QString& Dir, const QString& Relative);

    // A file below the program folder: the data folder's copy when the program has written one, else the
    // installed file. "" when the name is not safe.
    static QString ProgramFilePath(const QString& Relative);
    // The relative part of a path below the program or data folder; "" for any other path.
    static QString RelativeToFolders(const QString& Path);

    // Before the first write into a model database: when Con is open on a file below the program folder,
    // the file is copied to the same relative path below the data folder (unless a copy is there) and Con
    // is reopened on the copy. True when Con is now on a file in the data folder. Files elsewhere (a test's
    // or the user's own) are left where they are and answer true.
    static bool MakeWritable(TFDConnection* Con);
};
