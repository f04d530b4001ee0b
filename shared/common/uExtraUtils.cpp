#include "uExtraUtils.h"

#include "Exception.h"
#include "TFileUtils.h"
#include "TRefProcUtils.h"

#include <QFile>

qint64 GetFileDateSize(const QString& FileName, TDateTime* FileDate)
{
    return TFileUtils::GetFileDateSize(FileName, FileDate);
}

bool ProcessLinesWithFileName(QString& FileName, const TCustomLinesFunc& Func, bool DoOpen)
{
    return TRefProcUtils::ProcessLinesWithFileName(FileName, Func, DoOpen);
}

bool ProcessStreamWithFileName(QString& FileName, const TCustomStreamFunc& Func, bool DoOpen)
{
    if (!Func || !Func(nullptr, FileName, DoOpen)) return false;
    QFile file(FileName);
    const QIODevice::OpenMode mode =
        DoOpen ? QIODevice::ReadOnly : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file.open(mode))
        throw Exception(QStringLiteral("Cannot %1 file \"%2\". %3")
                            .arg(DoOpen ? QStringLiteral("open") : QStringLiteral("create"), FileName,
                                 file.errorString()),
                        ExceptionKind::File);
    return Func(&file, FileName, DoOpen);
}
