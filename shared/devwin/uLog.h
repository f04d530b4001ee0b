#pragma once

#include "uFrmPage.h"

#include <QString>
#include <QStringList>

class QProgressBar;
class TButton;
class TCheckBox;
class TLabel;
class QWidget;
class TKVGrid;
class TMBTypeInfo;
class TStringList;

// A column caption of a log page and whether it is shown.
struct TCaptionCol
{
    QString Value;
    bool Visible = false;
};

// Mask with every "{max}" and "{real}" (any letter case) replaced by the numbers.
QString TotalCountCaption(const QString& Mask, int Max, int Real);

// A log page over a register-structure grid: CSV and PDF of the visible columns, a column chooser and
// the file opened after saving when asked.
class TfrmLog : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmLog(QObject* AOwner = nullptr);

    TKVGrid* grd = nullptr;
    TButton* btnView = nullptr;
    TLabel* lblTotal = nullptr;
    TCheckBox* chkOpenAfterSave = nullptr;
    TButton* btnSaveCSV = nullptr;
    TButton* btnSavePDF = nullptr;
    QWidget* pnlWait = nullptr;
    QProgressBar* pbWait = nullptr;

    void LogInit(TMBTypeInfo* MBTypeInfo);
    void ProgBarStart();
    void ProgBarReset();
    void SetTotalCountCaption(const QString& Mask, int Max, int Real);
    // The visible columns with ";" and '"' in UTF-8, then opened when asked.
    void SaveGrdToCSV(const QString& FileName);
    void SaveGrdToPDF(TStringList* CaptionList, const QString& FileName);
    // With the save dialog (starting in the stored folder, else the documents folder).
    void SaveCSVWithDialog();
    QString CSVPath;
    QString PDFPath;

protected:
    // Restores the stored folders and the "open after save" choice.
    void FirstActive() override;

private:
    void StoreChoices();
    void AfterSave(const QString& FileName);
};
