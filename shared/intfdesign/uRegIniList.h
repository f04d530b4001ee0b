#pragma once

// Reads back the description list of a register-tree item ("[Item]" keys and "[Selections]" lines) that
// a page control is configured from.

#include "TMemIniFile.h"
#include "TStrings.h"
#include "uSimpleTypes.h"

struct TRegNumberParams;

class TRegIniList : public TMemIniFile
{
public:
    TRegIniList() = default;

    // 0 bad structure, 1 another kind than WaitForIdent, 2 the kind waited for. A one-bit item with two
    // named states becomes a list item when a list is waited for.
    int AcceptList(TStrings* List, TTypeIdent WaitForIdent);
    int AcceptListFast(TStrings* List, TTypeIdent WaitForIdent);
    static bool NoError(int Code, TTypeIdent Param)
    {
        (void)Param;
        return Code == 2;
    }
    static QString GetErrorMessage(int Code, TTypeIdent Param);

    TTypeIdent GetTypeIdent() const;
    TTypeIdent TypeIdent() const { return FTypeIdent; }
    void SetTypeIdent(TTypeIdent Value) { FTypeIdent = Value; }
    QString GetItemCaptionEx(int AIndex);
    QString GetItemCaption() { return GetItemCaptionEx(-1); }
    QString GetSelectedCaption(int Index) const;
    int GetBitIndex();
    QString GetBitStr();
    bool GetCountable() const;
    bool GetMultipleBits() const;
    void SetCountable(bool Value) { FCountable = Value; }
    int ExportCaptions(TStrings* Captions, bool ValueAsObj, bool SwapParts, bool OnlyFirst);
    int ExportBinCaptions(TStrings* Captions);
    // False (RegParams unchanged) with fewer than six number lines.
    bool ExportFloatParams(TRegNumberParams& RegParams);
    static void SaveObjectsAsIntStrValues(const TStrings* Source, TStrings* Dest);

    QString ItemCaption() const { return ItemStr("ItemCaption"); }
    QString ItemPath() const { return ItemStr("ItemPath"); }
    QString TokenSizes() const { return ItemStr("TokenSizes"); }
    QString TokenValues() const { return ItemStr("TokenValues"); }
    int ItemSize() const;
    int ItemOffset() const;
    int BitIndex() { return GetBitIndex(); }
    bool Countable() const { return GetCountable(); }
    bool MultipleBits() const { return GetMultipleBits(); }
    QString BitStr() { return GetBitStr(); }

private:
    QString ItemStr(const char* key) const;
    bool LoadChecked(TStrings* List);
    void ReadSelections();
    void CheckBinTypeIdent();

    TStringList Tmp;
    TTypeIdent FTypeIdent = tiUnknown;
    TTypeIdent FWaitIdent = tiUnknown;
    bool FCountable = false;
};
