#include "TWinUtils.h"

#include "TStrings.h"

#include <QFile>
#include <QStringList>
#include <cstring>
#include <elf.h>

namespace {

// A file's bytes; every read is checked against its size, since the file may be damaged or hostile.
struct Image
{
    const uchar* data = nullptr;
    quint64 size = 0;

    bool Holds(quint64 offset, quint64 length) const { return offset <= size && length <= size - offset; }
    template <class T> bool Read(quint64 offset, T& value) const
    {
        if (!Holds(offset, sizeof(T))) return false;
        std::memcpy(&value, data + offset, sizeof(T));
        return true;
    }
};

template <class Ehdr, class Shdr, class Sym, unsigned char (*SymType)(unsigned char),
          unsigned char (*SymBind)(unsigned char)>
QStringList DynamicFunctions(const Image& image)
{
    QStringList names;
    Ehdr header;
    if (!image.Read(0, header) || header.e_shentsize < sizeof(Shdr)) return names;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Shdr section;
        if (!image.Read(header.e_shoff + i * header.e_shentsize, section)) return names;
        if (section.sh_type != SHT_DYNSYM) continue;
        Shdr strings;
        if (section.sh_link >= header.e_shnum ||
            !image.Read(header.e_shoff + quint64(section.sh_link) * header.e_shentsize, strings) ||
            !image.Holds(strings.sh_offset, strings.sh_size) ||
            !image.Holds(section.sh_offset, section.sh_size))
            return names;
        const quint64 entrySize = section.sh_entsize ? section.sh_entsize : sizeof(Sym);
        if (entrySize < sizeof(Sym)) return names;
        for (quint64 offset = 0; offset + entrySize <= section.sh_size; offset += entrySize) {
            Sym symbol;
            image.Read(section.sh_offset + offset, symbol);
            const unsigned char type = SymType(symbol.st_info);
            const unsigned char bind = SymBind(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (type != STT_FUNC && type != STT_GNU_IFUNC) ||
                (bind != STB_GLOBAL && bind != STB_WEAK))
                continue;
            if (symbol.st_name >= strings.sh_size) return names;
            const char* start =
                reinterpret_cast<const char*>(image.data + strings.sh_offset + symbol.st_name);
            const void* end = std::memchr(start, 0, strings.sh_size - symbol.st_name);
            if (!end) return names;
            names.append(QString::fromLatin1(start, static_cast<const char*>(end) - start));
        }
        break;
    }
    return names;
}

unsigned char Type32(unsigned char info)
{
    return ELF32_ST_TYPE(info);
}
unsigned char Bind32(unsigned char info)
{
    return ELF32_ST_BIND(info);
}
unsigned char Type64(unsigned char info)
{
    return ELF64_ST_TYPE(info);
}
unsigned char Bind64(unsigned char info)
{
    return ELF64_ST_BIND(info);
}

QStringList ExportedFunctions(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < EI_NIDENT) return {};
    Image image{file.map(0, file.size()), quint64(file.size())};
    if (!image.data) return {};
    const uchar* ident = image.data;
    if (std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB) return {};
    if (ident[EI_CLASS] == ELFCLASS64)
        return DynamicFunctions<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym, Type64, Bind64>(image);
    if (ident[EI_CLASS] == ELFCLASS32)
        return DynamicFunctions<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym, Type32, Bind32>(image);
    return {};
}

} // namespace

void TWinUtils::EnumExportedFuncNames(const QString& LibName, TStrings* FuncList)
{
    if (!FuncList) return;
    const QStringList names = ExportedFunctions(LibName);
    FuncList->BeginUpdate();
    FuncList->Clear();
    FuncList->AddStrings(names);
    FuncList->EndUpdate();
}

QString TWinUtils::GetMangledFuncName(const QString& LibName, const QString& FuncName)
{
    TStringList names;
    EnumExportedFuncNames(LibName, &names);
    names.SetSorted(true);
    int index = 0;
    if (!names.Find(FuncName, index)) {
        // Where the start would be inserted, a full name beginning with it is a close neighbour.
        const int last = names.Count() - 1;
        for (int i = std::max(0, index - 1); i <= std::min(last, index + 1); ++i)
            if (names[i].startsWith(FuncName, Qt::CaseSensitive)) return names[i];
    }
    for (int i = 0; i < names.Count(); ++i)
        if (names[i].startsWith(FuncName, Qt::CaseInsensitive)) return names[i];
    return QString();
}
