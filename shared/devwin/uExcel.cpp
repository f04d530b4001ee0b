/*
 * Answers automation requests with false or an empty list, while OpenWorkBook passes an existing
 * file on to OpenExportedFile.
 */
#include "uExcel.h"

#include "TDialogUtils.h"
#include "TStrings.h"
#include "uLogTable.h"

#include <QFileInfo>

bool TExcel::CheckExcelInstall()
{
    return false;
}

bool TExcel::CheckExcelRun()
{
    return false;
}

bool TExcel::RunExcel(bool, bool)
{
    // The check answers false, so each call shows the message box and both arguments are ignored.
    if (!CheckExcelInstall()) {
        TDialogUtils::ShowErrorDialog(
            QStringLiteral("Ошибка"),
            QStringLiteral("Приложение MS Excel не установлено на этом компьютере"));
        return false;
    }
    return false;
}

bool TExcel::StopExcel()
{
    return false;
}

bool TExcel::AddWorkBook(bool)
{
    return false;
}

std::unique_ptr<TStringList> TExcel::GetAllWorkBooks()
{
    return std::make_unique<TStringList>();
}

bool TExcel::SaveWorkBook(const QString&, int)
{
    return false;
}

bool TExcel::OpenWorkBook(const QString& FileName, bool)
{
    // True means that the file existed and was handed over, not that an application opened it.
    if (!QFileInfo::exists(FileName)) return false;
    OpenExportedFile(FileName);
    return true;
}
