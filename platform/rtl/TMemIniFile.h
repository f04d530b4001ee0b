#pragma once

#include "TObject.h"

#include <QList>
#include <QString>

class TEncoding;
class TStrings;

// INI text held in memory: sections in file order, "name=value" lines. Section and key names are
// compared without regard to case; blanks around names and values are dropped, nothing else of a
// value is changed (no dequoting). Lines before the first section and lines starting with ";" are
// skipped. Nothing is written to disk unless UpdateFile is called.
class TMemIniFile : public TObject
{
public:
    // Reads FileName when it exists (encoding by byte-order mark, else the one given or the default).
    explicit TMemIniFile(const QString& FileName = {}, TEncoding* Encoding = nullptr);

    const QString& FileName() const { return fFileName; }
    void Clear() { fSections.clear(); }
    void SetStrings(const TStrings& List);
    void GetStrings(TStrings& List) const;
    void SetText(const QString& Text);

    // The Read* lists clear Strings first.
    void ReadSections(TStrings& Strings) const;
    void ReadSection(const QString& Section, TStrings& Strings) const;       // key names
    void ReadSectionValues(const QString& Section, TStrings& Strings) const; // "name=value" lines
    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    void WriteBool(const QString& Section, const QString& Ident, bool Value);
    void EraseSection(const QString& Section);
    void DeleteKey(const QString& Section, const QString& Ident);

    // Writes the text to FileName (UTF-8); the file errors of the string list pass on.
    void UpdateFile() const;

private:
    struct TLine
    {
        QString Name;
        QString Value;
        bool HasValue = false; // a line without "=" is kept as it is, in Name
    };
    struct TSection
    {
        QString Name;
        QList<TLine> Lines;
    };

    const TSection* FindSection(const QString& name) const;
    TSection* FindSection(const QString& name);
    static const TLine* FindLine(const TSection& section, const QString& ident);

    QString fFileName;
    TEncoding* fEncoding = nullptr;
    QList<TSection> fSections;
};
