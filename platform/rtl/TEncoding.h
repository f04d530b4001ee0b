#pragma once

#include <QByteArray>
#include <QString>

// A text encoding for files and streams. The instances are process-wide and never freed;
// callers keep plain pointers to them.
class TEncoding
{
public:
    virtual ~TEncoding() = default;

    virtual QByteArray GetBytes(const QString& text) const = 0;
    virtual QString GetString(const QByteArray& bytes) const = 0;
    virtual QByteArray GetPreamble() const { return {}; }
    virtual int CodePage() const = 0;

    static TEncoding* UTF8();             // 65001, preamble EF BB BF
    static TEncoding* Unicode();          // 1200, UTF-16 LE, preamble FF FE
    static TEncoding* BigEndianUnicode(); // 1201, UTF-16 BE, preamble FE FF
    static TEncoding* ANSI();             // the system ANSI code page: always Windows-1251 here
    static TEncoding* Default();          // same as ANSI(), as on the original installations
    static TEncoding* ASCII();            // 20127; other characters become '?'
    static TEncoding* OEM866();           // code page 866 of old DOS-era files

    // The encoding of a known code page (1251, 866, 65001, 1200, 1201, 20127), or nullptr.
    static TEncoding* GetEncoding(int codePage);

    // With encoding == nullptr: detects the encoding from a byte-order mark (Default() when there is
    // none) and stores it. With an encoding given: keeps it. Returns the length of the preamble found
    // at the start of buffer for the resulting encoding (0 when absent).
    static int GetBufferEncoding(const QByteArray& buffer, TEncoding*& encoding);
};

// Single characters of Windows-1251 and code page 866; unmappable characters become '?'.
char16_t Cp1251ToUnicode(unsigned char byte);
unsigned char UnicodeToCp1251(char16_t ch);
char16_t Cp866ToUnicode(unsigned char byte);
unsigned char UnicodeToCp866(char16_t ch);
