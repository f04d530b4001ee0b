#pragma once

#include "TypInfo.h"
#include "uBaseTypes.h"

#include <QString>
#include <cstddef>
#include <span>
#include <vector>

class QObject;
class TStrings;

// C++ keeps no run-time description of plain structs, so every record that is written to or read
// from lists gets a small constexpr table beside it: its kind, name, size and, for records, the
// fields with their offsets. The walks below read nothing else.
struct TRttiField
{
    const char* Name = "";
    const TRttiType* FieldType = nullptr; // nullptr: a field without type information, skipped
    std::size_t Offset = 0;
};

struct TRttiType
{
    TTypeKind Kind = tkUnknown;
    const char* Name = "";
    std::size_t Size = 0;                   // bytes of one value
    bool Unsigned = false;                  // integers and enumerations
    std::span<const TRttiField> Fields;     // records, in declaration order
    std::span<const char* const> EnumNames; // enumerations, by ordinal
    const TRttiType* ElemType = nullptr;    // static and dynamic arrays
    std::size_t ElemCount = 0;              // static arrays
    // Dynamic arrays: the element count and the first element of the array the variable holds.
    std::size_t (*DynCount)(const void* Var) = nullptr;
    void* (*DynData)(void* Var) = nullptr;
};

// Descriptors of the simple types records are made of. Every text kind holds a QString.
namespace RttiTypes {
extern const TRttiType ShortInt, SmallInt, Integer, Byte, Word, Cardinal, Int64, Single, Double, Boolean,
    String;
} // namespace RttiTypes

// A dynamic array field is a std::vector<T>.
template <class T> struct TRttiDynArrayOf
{
    static std::size_t Count(const void* Var) { return static_cast<const std::vector<T>*>(Var)->size(); }
    static void* Data(void* Var) { return static_cast<std::vector<T>*>(Var)->data(); }
    static constexpr TRttiType Type(const char* Name, const TRttiType* Elem)
    {
        return {.Kind = tkDynArray,
                .Name = Name,
                .Size = sizeof(std::vector<T>),
                .ElemType = Elem,
                .DynCount = &Count,
                .DynData = &Data};
    }
};

// Writes variables of any described type as lines of text and reads them back from name/value lists
// or query lists. Tree mode (level 0 or more) names each part by its own name under a tab
// indentation; flat mode (level below 0) names it by its full path ("Cfg.Limits[2].Max").
class TRttiUtils
{
public:
    TRttiUtils() = delete;

    // The identifier of an enumeration value without its first Start characters; "" out of range.
    static QString IndexToTypeName(const TRttiType* TypeInfo, int Index, int Start);
    // The ordinal whose shortened identifier equals Name (case counts); -1 when none.
    static int TypeNameToIndex(const TRttiType* TypeInfo, const QString& Name, int Start);
    // "Hash": the object's handle text ("$" and 8 hex digits); otherwise the published property at that
    // name or path as text, "" when there is none (PFound tells which).
    static QString GetPropStr(QObject* Instance, const QString& PropName, bool* PFound = nullptr);
    static bool IsSimpleKind(TTypeKind Kind);
    static bool IsStringKind(TTypeKind Kind);

    // WriteProc(indentation, name, type name, value) for every simple part and, in tree mode, a
    // header with an empty value for every named record or array. With BasePtrAsValue, BasePtr is
    // itself the integer value of a simple variable.
    static void WriteVariable(const TRttiType* TypeInfo, void* BasePtr, const QString& VarName,
                              const TVariableWriteProcTypeNameRef& WriteProc, int Level,
                              bool BasePtrAsValue = false);
    static void WriteVariableByType(const TRttiType* RType, void* BasePtr, const QString& VarName,
                                    const TVariableWriteProcTypeNameRef& WriteProc, int Level,
                                    bool BasePtrAsValue = false);
    static void WriteFields(void* BasePtr, const QString& ParentName, std::span<const TRttiField> Fields,
                            const TVariableWriteProcTypeNameRef& WriteProc, int Level);
    // Display lines "indentation name[: type] [= value]", each with object 0; with BasePtrAsValue the
    // one line is indentation and name, its object the value.
    static void WriteVariableToList(const TRttiType* TypeInfo, void* BasePtr, const QString& VarName,
                                    TStrings* List, bool UseTypeName, bool UseLevel,
                                    bool BasePtrAsValue = false);
    // Proc(indentation, name, type, address) for every simple part of the variable and its records;
    // arrays are skipped. When writing, named records in tree mode also get a header (no address).
    static void ProcessVariable(const TRttiType* TypeInfo, void* BasePtr, const QString& VarName,
                                const TVariableTypeProcRef& Proc, int Level, bool DoRead);
    // Reads the variable from, or writes it to, a query list (key paths with ".") or a name=value
    // list. Texts are stored in single quotes with inner quotes doubled and read back undoubled;
    // an unknown enumeration name or an empty text leaves the part unchanged; a float text that is
    // no number raises the conversion error. UseTypeName has no effect.
    static void ProcessVariableWithList(const TRttiType* TypeInfo, void* BasePtr, const QString& VarName,
                                        TStrings* List, bool UseTypeName, bool UseLevel, bool DoRead);
};
