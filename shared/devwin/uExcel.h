#pragma once

#include "TObject.h"

#include <QString>
#include <memory>

class TStringList;

// Spreadsheet automation of a desktop office application. No such automation server exists on this
// platform: the checks answer False, starting shows the not-installed box, and opening a workbook hands
// the file to the desktop's default application.
class TExcel : public TObject
{
public:
    static bool CheckExcelInstall();
    bool CheckExcelRun();
    bool RunExcel(bool DisableAlerts, bool Visible);
    bool StopExcel();
    bool AddWorkBook(bool AutoRun);
    // A new list, empty here.
    std::unique_ptr<TStringList> GetAllWorkBooks();
    bool SaveWorkBook(const QString& FileName, int WBIndex);
    bool OpenWorkBook(const QString& FileName, bool Visible);
};
