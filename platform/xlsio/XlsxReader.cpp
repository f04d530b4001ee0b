/*
 * Unpacks the parts of an .xlsx archive into memory and turns their XML into sheets of texts. The
 * shared strings are loaded first, because cells refer to them by index; then the workbook part
 * and its relations lead to the path of each wanted sheet, and ReadSheetXml builds the table from
 * that part. The single-sheet and all-sheets readers share these steps and differ in how they find
 * the paths. Damage met on the way is raised through Fail as a file error, so no partly read sheet
 * is returned.
 */
#include "XlsIO.h"

#include <map>

#include "Exception.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <unzip.h>

namespace xlsio {
namespace xlsxreader_impl {

// No part of a workbook we read may unpack to more than this: a small file must not fill memory.
constexpr qint64 cMaxPartBytes = 256LL * 1024 * 1024;

[[noreturn]] void Fail(const QString& FileName, const QString& Why)
{
    throw Exception(QStringLiteral("Cannot read \"%1\": %2").arg(FileName, Why), ExceptionKind::File);
}

// Owns the archive handle from construction to destruction, hence no copying: a second owner would
// close it again. The handle has one current entry at a time, and Read opens and closes its entry
// within the call.
class TZip
{
public:
    explicit TZip(const QString& FileName) : fName(FileName)
    {
        const QByteArray path = QFile::encodeName(FileName);
        fZip = unzOpen64(path.constData());
        // Throwing here skips the destructor, which is right because no handle was opened.
        if (!fZip) Fail(FileName, QStringLiteral("not a zip archive"));
    }
    ~TZip() { unzClose(fZip); }
    TZip(const TZip&) = delete;
    TZip& operator=(const TZip&) = delete;

    // The part's bytes; a missing part gives false.
    bool Read(const QString& Part, QByteArray& Data)
    {
        // The 1 asks for a case-sensitive match of the part name.
        if (unzLocateFile(fZip, Part.toUtf8().constData(), 1) != UNZ_OK) return false;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(fZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            Fail(fName, QStringLiteral("damaged entry %1").arg(Part));
        // The declared size is refused before anything is unpacked. It is only the archive's own
        // claim, so the loop below counts the real bytes as well.
        if (info.uncompressed_size > quint64(cMaxPartBytes))
            Fail(fName, QStringLiteral("entry %1 is too large").arg(Part));
        if (unzOpenCurrentFile(fZip) != UNZ_OK) Fail(fName, QStringLiteral("damaged entry %1").arg(Part));
        Data.clear();
        char buf[65536];
        int n;
        while ((n = unzReadCurrentFile(fZip, buf, sizeof buf)) > 0) {
            // Leaves with n still positive and the block not appended; the test after the loop
            // adds n again and so sees the overrun. With 268400000 bytes held, a block of 65536
            // would pass the limit of 268435456.
            if (Data.size() + n > cMaxPartBytes) break;
            Data.append(buf, n);
        }
        const int closed = unzCloseCurrentFile(fZip); // checks the CRC of what was read
        // At a normal end n is 0 and only the size already held counts; a negative n is a read or
        // unpacking error.
        if (n < 0 || closed != UNZ_OK || Data.size() + (n > 0 ? n : 0) > cMaxPartBytes)
            Fail(fName, QStringLiteral("damaged entry %1").arg(Part));
        return true;
    }

private:
    QString fName;
    unzFile fZip = nullptr;
};

void CheckXml(const QXmlStreamReader& Xml, const QString& FileName)
{
    // A parse error also makes atEnd true, so the reading loops end quietly on bad XML. Calling
    // this after a loop tells a damaged part from a finished one.
    if (Xml.hasError()) Fail(FileName, QStringLiteral("bad XML: %1").arg(Xml.errorString()));
}

// Text of a shared or inline string: its runs joined.
QString ReadStringItem(QXmlStreamReader& Xml)
{
    const QStringView end = Xml.name();
    // Copied because the view from name() is not valid once the reader moves on. The name is that
    // of the element the caller stands on, "si" or "is", so one loop serves both.
    const QString endName = end.toString();
    QString text;
    while (!Xml.atEnd()) {
        Xml.readNext();
        if (Xml.isEndElement() && Xml.name() == endName) break;
        // Runs of rich text each hold their own "t": "ab" and "c" come back as "abc".
        if (Xml.isStartElement() && Xml.name() == QLatin1String("t"))
            text += Xml.readElementText();
        else if (Xml.isStartElement() && Xml.name() == QLatin1String("rPh"))
            Xml.skipCurrentElement(); // phonetic hints are not part of the text
    }
    return text;
}

QStringList SharedStrings(TZip& Zip, const QString& FileName)
{
    QByteArray data;
    QStringList strings;
    // A workbook without this part is accepted and gives an empty list.
    if (!Zip.Read(QStringLiteral("xl/sharedStrings.xml"), data)) return strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        // Every item is appended, even an empty one, since cells address the strings by position.
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) strings.append(ReadStringItem(xml));
    }
    CheckXml(xml, FileName);
    return strings;
}

// The path of the workbook's first sheet, from the workbook and its relations.
QString FirstSheetPath(TZip& Zip, const QString& FileName)
{
    QByteArray data;
    QString relId;
    if (Zip.Read(QStringLiteral("xl/workbook.xml"), data)) {
        QXmlStreamReader xml(data);
        // Stops at the first sheet element that carries an id. Attributes are compared by local
        // name, so the namespace prefix the file uses for the id does not matter.
        while (!xml.atEnd() && relId.isEmpty()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == QLatin1String("id")) relId = a.value().toString();
        }
        CheckXml(xml, FileName);
    }
    if (!relId.isEmpty() && Zip.Read(QStringLiteral("xl/_rels/workbook.xml.rels"), data)) {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship") &&
                xml.attributes().value(QLatin1String("Id")) == relId) {
                QString target = xml.attributes().value(QLatin1String("Target")).toString();
                // A leading slash means a path from the archive root, and entry names carry no
                // such slash. Other targets are relative to the xl folder: "worksheets/sheet2.xml"
                // becomes "xl/worksheets/sheet2.xml".
                if (target.startsWith(u'/')) return target.mid(1);
                return QStringLiteral("xl/") + target;
            }
        }
        CheckXml(xml, FileName);
    }
    // The usual name, tried when the workbook gives no id or no relation matches it.
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// "BC12" -> column 54, row 11 (from 0); false for anything else.
bool ParseCellRef(QStringView Ref, int& Row, int& Col)
{
    qsizetype i = 0;
    int col = 0;
    while (i < Ref.size() && Ref[i] >= u'A' && Ref[i] <= u'Z') {
        // Letters count from 1 to 26, so "BC" is 2 * 26 + 3 = 55, column 54 from 0. The limit is
        // tested at each letter, which also keeps a long run of letters from overflowing.
        col = col * 26 + (Ref[i].unicode() - u'A' + 1);
        if (col > 16384) return false;
        ++i;
    }
    bool ok = false;
    const int row = Ref.mid(i).toInt(&ok);
    // A reference without letters or without a number is refused. Row and Col are written only
    // after all tests pass.
    if (i == 0 || !ok || row < 1 || row > 1048576) return false;
    Row = row - 1;
    Col = col - 1;
    return true;
}

QString CellText(const QString& Type, const QString& Value, const QString& Inline, const QStringList& Shared)
{
    // For type "s" the value is an index into the shared strings; one outside the list gives empty
    // text, and the caller then stores nothing.
    if (Type == QLatin1String("s")) {
        bool ok = false;
        const int i = Value.toInt(&ok);
        return ok && i >= 0 && i < Shared.size() ? Shared[i] : QString();
    }
    if (Type == QLatin1String("inlineStr")) return Inline;
    if (Type == QLatin1String("b"))
        return Value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (Type == QLatin1String("str") || Type == QLatin1String("e")) return Value;
    // Other types, including none, are taken as numbers and normalised: "4.50" becomes "4.5". A
    // value that does not parse is kept as it stands.
    bool ok = false;
    const double d = Value.toDouble(&ok);
    return ok ? NumberText(d) : Value;
}

} // namespace xlsxreader_impl

namespace xlsxreader_impl {

TSheetData ReadSheetXml(const QByteArray& data, const QStringList& shared, const QString& FileName,
                        const TProgressProc& Progress)
{
    TSheetData sheet;
    QXmlStreamReader xml(data);
    // The place of the next cell, used when a row or cell carries no reference of its own. After a
    // cell at C3, one without a reference lands in D3.
    int nextRow = 0;
    int nextCol = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            nextRow = ok && r >= 1 && r <= 1048576 ? r - 1 : nextRow + (nextCol > 0 ? 1 : 0);
            nextCol = 0;
            // The row total is given as 0, as the number of rows is not known while the part is
            // still being read.
            if (Progress) Progress(1, 1, nextRow + 1, 0);
        } else if (xml.name() == QLatin1String("c")) {
            int row = nextRow, col = nextCol;
            const QStringView ref = xml.attributes().value(QLatin1String("r"));
            if (!ref.isEmpty() && !ParseCellRef(ref, row, col))
                Fail(FileName, QStringLiteral("bad cell reference %1").arg(ref.toString()));
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            QString value, inlineText;
            // Consumes the cell up to its end tag, keeping just its value and inline string; a
            // formula's source is passed over.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c")) break;
                if (xml.isStartElement() && xml.name() == QLatin1String("v"))
                    value = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("is"))
                    inlineText = ReadStringItem(xml);
            }
            const QString text = CellText(type, value, inlineText, shared);
            // Empty cells do not enlarge the sheet, yet they still move the position on for the
            // cell after them.
            if (!text.isEmpty()) sheet.Set(row, col, text);
            nextRow = row;
            nextCol = col + 1;
        }
    }
    CheckXml(xml, FileName);
    return sheet;
}

// Every sheet's name and part path, in workbook order.
std::vector<std::pair<QString, QString>> SheetPaths(TZip& Zip, const QString& FileName)
{
    std::vector<std::pair<QString, QString>> named; // name, relation id
    QByteArray data;
    if (Zip.Read(QStringLiteral("xl/workbook.xml"), data)) {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("sheet")) continue;
            QString name, id;
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                if (a.name() == QLatin1String("name")) name = a.value().toString();
                if (a.name() == QLatin1String("id")) id = a.value().toString();
            }
            named.emplace_back(name, id);
        }
        CheckXml(xml, FileName);
    }
    // Relations may come in any order, so they are collected first and then looked up in the order
    // of the workbook's sheets.
    std::map<QString, QString> targets;
    if (Zip.Read(QStringLiteral("xl/_rels/workbook.xml.rels"), data)) {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship")) continue;
            QString target = xml.attributes().value(QLatin1String("Target")).toString();
            target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            targets[xml.attributes().value(QLatin1String("Id")).toString()] = target;
        }
        CheckXml(xml, FileName);
    }
    std::vector<std::pair<QString, QString>> out;
    for (const auto& [name, id] : named) {
        const auto it = targets.find(id);
        // A sheet whose id has no relation is left out of the result.
        if (it != targets.end()) out.emplace_back(name, it->second);
    }
    return out;
}

} // namespace xlsxreader_impl

TSheetData ReadXlsx(const QString& FileName, const TProgressProc& Progress)
{
    using namespace xlsxreader_impl;
    TZip zip(FileName);
    const QStringList shared = SharedStrings(zip, FileName);
    QByteArray data;
    if (!zip.Read(FirstSheetPath(zip, FileName), data))
        Fail(FileName, QStringLiteral("the workbook holds no sheet"));
    return ReadSheetXml(data, shared, FileName, Progress);
}

std::vector<TNamedSheet> ReadAllSheetsXlsx(const QString& FileName)
{
    using namespace xlsxreader_impl;
    TZip zip(FileName);
    const QStringList shared = SharedStrings(zip, FileName);
    std::vector<TNamedSheet> sheets;
    for (const auto& [name, path] : SheetPaths(zip, FileName)) {
        QByteArray data;
        // A listed sheet without its part fails the whole read, so the caller never takes a
        // partial workbook for a full one. A sheet that is present but empty stays in the result
        // as 0 x 0.
        if (!zip.Read(path, data)) Fail(FileName, QStringLiteral("sheet %1 is missing").arg(name));
        sheets.push_back({name, ReadSheetXml(data, shared, FileName, nullptr)});
    }
    // There is no fallback path here as in FirstSheetPath: without a single resolved sheet the
    // read fails.
    if (sheets.empty()) Fail(FileName, QStringLiteral("the workbook holds no sheet"));
    return sheets;
}

} // namespace xlsio
