#pragma once

// The communication board's IEC 60870-5-103/104 identification as stored for the device: its device
// name and function type, shown beside the captions of their board registers, and written into the board
// on request.

#include "Forms.h"

class TButton;
class TGroupBox;
class TKV610_RootInfo;
class TKVRegLable;
class TLabel;
class TdmComInit_103_104;

class TfrmPr_103_104_Ident : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmPr_103_104_Ident(QObject* AOwner = nullptr);
    ~TfrmPr_103_104_Ident() override;

    TGroupBox* grpIdent;
    TKVRegLable* lblDevName;  // caption of COM_103_DevName
    TKVRegLable* lblFuncType; // caption of COM_103_FuncType
    TLabel* lblDevNameValue;
    TLabel* lblFuncTypeValue;
    TButton* btnWrite;
    TdmComInit_103_104* dm; // owned

    // Binds the labels to the board registers and shows the stored values; a function type out of range
    // raises (the window is then not to be shown).
    void Init(TKV610_RootInfo* DevInfo);
    void btnWriteClick();
};
