#include "KV61/KV61Forms/Units/uKV61_DataFlow.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

TKV61_FileToDev::TKV61_FileToDev(QObject* AOwner) : TFileToDev(AOwner) {}

TKV61Common_Info* TKV61_FileToDev::Info() const
{
    return fInfo;
}

void TKV61_FileToDev::InitWithInfo(TKV61Common_Info* Info)
{
    Init(Info ? Info->GetDevDBCon() : nullptr, Info ? Info->Client : nullptr, Info ? Info->GetMBTypeInfo() : nullptr);
    fInfo = Info;
    // The model's text when it has one, else the program's: no question goes unasked.
    DialogFunc = [this](const QString& Key, TCustomDialogType DlgType) {
        if (fInfo && !fInfo->TransMsg(Key).isEmpty()) return fInfo->ShowTranslateDlg(Key, DlgType);
        return ShowProgramDialog(Key, DlgType);
    };
}
