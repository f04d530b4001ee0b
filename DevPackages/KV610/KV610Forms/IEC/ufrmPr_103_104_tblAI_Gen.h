#pragma once

// The analog table the communication board transmits over IEC 60870-5-104, built from the device's
// tagged measured channels: shown, written into the board, or saved as a workbook (the file is written,
// not opened).

#include "Forms.h"

#include <QPointer>

class TButton;
class TStringGrid;
class TKV610_RootInfo;
class TdmComInit_103_104;

class TfrmPr_103_104_tblAI_Gen : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmPr_103_104_tblAI_Gen(QObject* AOwner = nullptr);
    ~TfrmPr_103_104_tblAI_Gen() override;

    TStringGrid* grdTbl; // the titles, then one row per table item as the table shows it
    TButton* btnWrite;
    TButton* btnExcel;
    TdmComInit_103_104* dm; // owned

    TKV610_RootInfo* DevInfo() const { return fDevInfo; }
    // Builds and shows the table of the device and allows the write; nullptr clears it.
    void SetDevInfo(TKV610_RootInfo* Value);
    void btnWriteClick();
    void btnExcelClick();
    // The grid's titles and rows as displayed into FileName; false when the file could not be written.
    bool ExportToExcel(const QString& FileName);

private:
    void ShowTable();

    QPointer<TKV610_RootInfo> fDevInfo;
};
