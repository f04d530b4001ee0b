/*
 * Holds an INI text in memory as an ordered list of sections, each with its ordered lines.
 * SetStrings does the parsing for the constructor and SetText, GetStrings writes the same
 * structure back, and the read and write methods work on it through FindSection and FindLine.
 * Changes reach the disk only through UpdateFile. Names match regardless of case. Comment lines
 * are dropped in parsing, so a saved file no longer has them.
 */
#include "TMemIniFile.h"

#include "SysUtils.h"
#include "TEncoding.h"
#include "TStrings.h"

#include <QFileInfo>

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Fills a destination list inside one update bracket, also when adding raises.
template <typename Fill> void RefillList(TStrings& list, Fill fill)
{
    list.BeginUpdate();
    try {
        list.Clear();
        fill();
    } catch (...) {
        list.EndUpdate();
        throw;
    }
    list.EndUpdate();
}

} // namespace

TMemIniFile::TMemIniFile(const QString& FileName, TEncoding* Encoding)
    : fFileName(FileName), fEncoding(Encoding)
{
    // A missing file is no error: the object starts empty but keeps the name, so UpdateFile can
    // write it later.
    if (FileName.isEmpty() || !QFileInfo::exists(FileName)) return;
    TStringList lines;
    lines.LoadFromFile(FileName, Encoding);
    SetStrings(lines);
}

void TMemIniFile::SetStrings(const TStrings& List)
{
    fSections.clear();
    TSection* current = nullptr;
    for (int i = 0; i < List.Count(); ++i) {
        const QString s = Trim(List.Get(i));
        if (s.isEmpty() || s.startsWith(u';')) continue;
        if (s.startsWith(u'[') && s.endsWith(u']')) {
            const QString name = Trim(s.mid(1, s.size() - 2));
            // A repeated header continues the first section of that name, so its lines are merged
            // there.
            current = FindSection(name);
            if (!current) {
                fSections.append(TSection{name, {}});
                // Taken after the append, since growing the list may move the sections.
                current = &fSections.back();
            }
            continue;
        }
        // Lines before the first header belong to no section and are dropped.
        if (!current) continue;
        // Only the first "=" splits: "a = b=c" gives name "a" and value "b=c". A line without one
        // is kept for output but is never found as a key.
        const qsizetype eq = s.indexOf(u'=');
        if (eq < 0)
            current->Lines.append(TLine{s, {}, false});
        else
            current->Lines.append(TLine{Trim(s.left(eq)), Trim(s.mid(eq + 1)), true});
    }
}

void TMemIniFile::GetStrings(TStrings& List) const
{
    RefillList(List, [&] {
        for (const TSection& section : fSections) {
            List.Add(u'[' + section.Name + u']');
            for (const TLine& line : section.Lines)
                List.Add(line.HasValue ? line.Name + u'=' + line.Value : line.Name);
            // The blank line after each section is skipped again by SetStrings, so it does not
            // pile up over repeated saves.
            List.Add(QString());
        }
    });
}

void TMemIniFile::SetText(const QString& Text)
{
    TStringList lines;
    lines.SetText(Text);
    SetStrings(lines);
}

void TMemIniFile::ReadSections(TStrings& Strings) const
{
    RefillList(Strings, [&] {
        for (const TSection& section : fSections)
            Strings.Add(section.Name);
    });
}

void TMemIniFile::ReadSection(const QString& Section, TStrings& Strings) const
{
    // The list is cleared before the lookup, so an unknown section leaves it empty.
    RefillList(Strings, [&] {
        if (const TSection* section = FindSection(Section))
            for (const TLine& line : section->Lines)
                if (line.HasValue) Strings.Add(line.Name);
    });
}

void TMemIniFile::ReadSectionValues(const QString& Section, TStrings& Strings) const
{
    RefillList(Strings, [&] {
        if (const TSection* section = FindSection(Section))
            for (const TLine& line : section->Lines)
                Strings.Add(line.HasValue ? line.Name + u'=' + line.Value : line.Name);
    });
}

bool TMemIniFile::SectionExists(const QString& Section) const
{
    return FindSection(Section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& Section, const QString& Ident) const
{
    const TSection* section = FindSection(Section);
    return section && FindLine(*section, Ident);
}

QString TMemIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    const TSection* section = FindSection(Section);
    const TLine* line = section ? FindLine(*section, Ident) : nullptr;
    return line ? line->Value : Default;
}

int TMemIniFile::ReadInteger(const QString& Section, const QString& Ident, int Default) const
{
    // A missing key reads as empty text, which is no integer, so missing, empty and malformed
    // values all give Default. The syntax is that of StrToIntDef: "$10" reads as 16.
    return StrToIntDef(ReadString(Section, Ident, QString()), Default);
}

bool TMemIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const
{
    // Any nonzero number is true; a word such as "yes" is no integer and gives Default.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    TSection* section = FindSection(Section);
    if (!section) {
        fSections.append(TSection{Section, {}});
        section = &fSections.back();
    }
    // Among duplicate keys the first is updated, the same one FindLine reads. The stored spelling
    // of the name stays.
    for (TLine& line : section->Lines) {
        if (line.HasValue && SameName(line.Name, Ident)) {
            line.Value = Value;
            return;
        }
    }
    section->Lines.append(TLine{Ident, Value, true});
}

void TMemIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TMemIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TMemIniFile::EraseSection(const QString& Section)
{
    fSections.removeIf([&](const TSection& s) { return SameName(s.Name, Section); });
}

void TMemIniFile::DeleteKey(const QString& Section, const QString& Ident)
{
    // Removes every duplicate of the key; if one remained, it would become the value that is read.
    // Lines without "=" stay.
    if (TSection* section = FindSection(Section))
        section->Lines.removeIf([&](const TLine& l) { return l.HasValue && SameName(l.Name, Ident); });
}

void TMemIniFile::UpdateFile() const
{
    TStringList lines;
    GetStrings(lines);
    // The whole file is written from memory, as UTF-8 when no encoding was given.
    lines.SaveToFile(fFileName, fEncoding ? fEncoding : TEncoding::UTF8());
}

const TMemIniFile::TSection* TMemIniFile::FindSection(const QString& name) const
{
    for (const TSection& s : fSections)
        if (SameName(s.Name, name)) return &s;
    return nullptr;
}

TMemIniFile::TSection* TMemIniFile::FindSection(const QString& name)
{
    // as_const selects the const overload; without it this function would call itself. The cast is
    // valid because this object is not const. The pointer holds only until sections are added or
    // removed.
    return const_cast<TSection*>(std::as_const(*this).FindSection(name));
}

const TMemIniFile::TLine* TMemIniFile::FindLine(const TSection& section, const QString& ident)
{
    for (const TLine& l : section.Lines)
        if (l.HasValue && SameName(l.Name, ident)) return &l;
    return nullptr;
}
