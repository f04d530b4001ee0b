#pragma once

// The KV24-SQZ settings (".set") and configuration (".con") files: a device line "<name>_<type code>"
// and one line "register=$hex" per register, the bytes in register order. Reading also takes decimal
// values, files of the previous device generation (old register names translated) and files of another
// hardware variant (the earth-fault currents re-coded or left out).

#include "KV61/KV61Forms/Units/uKV61_DataFlow.h"
#include "TStrings.h"
#include "uDataFlow.h"

#include <QString>
#include <functional>

// Maps an old register name to today's; "" when it has none.
using TAddrNameTransFunc = std::function<QString(const QString& OldName)>;

class TKV24_SQZ_UstToFile : public TUstToFile
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_UstToFile(QObject* AOwner = nullptr) : TUstToFile(AOwner) {}
    // "$" and the bytes as upper-case hex pairs, first byte first.
    QString DataArrayToStr(const TBytes& Data) const override;
};

class TKV24_SQZ_FileToDev : public TKV61_FileToDev
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_FileToDev(QObject* AOwner = nullptr);

    // The family's binding, and questions the device has no text of its own for asked with the
    // program's texts.
    void InitWithInfo(TKV61Common_Info* Info);

    // Identification name of the previous device generation whose files are accepted.
    QString Old_DevName;
    // Hardware variant of the file being read (first character of its type code; 0 for none).
    int FVersion = 0;
    bool FOldVersion = false;
    bool FIsChecked = false;

    // Fills the data list and checks it: with FileNameIsText the text itself, an empty FileName the list
    // as it stands (more than one line), otherwise the UTF-8 file. -1 when nothing was loaded or the
    // device line was refused, else the number of old names that could not be translated.
    int OpenTextFile(const QString& FileName, const TAddrNameTransFunc& ATransFunc, bool FileNameIsText);
    // Checks line 0 and, for a file of the previous generation, translates the names of the other lines.
    int TranslateDataListItems(const TAddrNameTransFunc& ATransFunc);

    bool CheckDevInfoStr(const QString& Line) override;
    // The value parsed into the register's bytes (register order); the earth-fault currents re-coded
    // between the device's and the file's hardware variants.
    void GetOrSetRegData(TMBReg* Reg, const QString& Value, TBytes& DataAr, int Option) override;
    // "$" and two hex digits per byte, or a decimal 0..65535 for a one-word register.
    bool ValidValueFor(const TMBReg* Reg, const QString& Value) const override;
    // Variant 3 relays and files exchange no earth-fault settings.
    void AfterGetRegNameListEvent(QObject* Sender);

    // The device's hardware variant: the first character of its type code (0 for none).
    int DeviceVariant() const;

private:
    int AskQuestion(const QString& Key) const;
    TStringList fList;
};

namespace KV24 {

// The family's Excel import writes its lines as a ".ust" file holds them: a device line without the
// type code when the sheet named none, and each value "$" with its bytes last byte first (list registers
// too). This model's file reader takes "<ident>_<type code>" and bytes in register order: the lines are
// turned into that text in place.
void ExcelLinesToModelText(TStrings* Lines, const QString& Spec);

} // namespace KV24
