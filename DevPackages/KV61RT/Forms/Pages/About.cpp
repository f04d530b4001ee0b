/*
 * Lists software versions in a two-column grid, starting with the platform library found on disk.
 * The constructor prepares the grid with its title row, and Init calls the virtual ShowFileInfo,
 * which adds rows through InsertRow. RowCount, RowName and RowValue read the same grid with the
 * title row left out.
 */
#include "KV61RT/Forms/Pages/About.h"

#include "ExtCtrls.h"
#include "Grids.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Procs.h"
#include "StdCtrls.h"
#include "TFileUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <dlfcn.h>

namespace KV61RT {

namespace About_impl {

// The folder this library was loaded from: the project's libraries lie together.
QString AboutLibraryDir()
{
    Dl_info info{};
    // Looks up the library by the address of this very function. The result is empty if the loader
    // cannot name the file.
    if (dladdr(reinterpret_cast<void*>(&AboutLibraryDir), &info) == 0 || !info.dli_fname) return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// The platform library as a file: the shared library of this code.
const char* const PlatformLibFile = "libkvgKV61RT.so";

} // namespace About_impl

TfrmKV61RT_AboutPage::TfrmKV61RT_AboutPage(QObject* AOwner) : TfrmKV61RT_Page(AOwner)
{
    pnlMain = new TPanel(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    grpPOVersion = new TGroupBox(this);
    grpPOVersion->setObjectName(QStringLiteral("grpPOVersion"));
    grpPOVersion->SetParent(pnlMain);
    grpPOVersion->SetCaption(QStringLiteral("Версия ПО:"));
    grpPOVersion->SetAlign(alClient);
    lstPoVer = new TStringGrid(this);
    lstPoVer->setObjectName(QStringLiteral("lstPoVer"));
    lstPoVer->SetParent(grpPOVersion);
    lstPoVer->SetAlign(alClient);
    lstPoVer->SetColCount(2);
    lstPoVer->SetFixedCols(0);
    lstPoVer->SetRowCount(1);
    lstPoVer->SetCells(0, 0, QStringLiteral("Key"));
    lstPoVer->SetCells(1, 0, QStringLiteral("Value"));
}

void TfrmKV61RT_AboutPage::Init(TKV61RT_Dev* Dev)
{
    // Both pointers are set before ShowFileInfo, so an override can use them.
    fDev = Dev;
    fMap = Dev ? Dev->Map() : nullptr;
    ShowFileInfo();
}

TStringDynArray TfrmKV61RT_AboutPage::SearchPaths() const
{
    // Paths given through SetSearchPaths replace the default folders and must be set before Init,
    // which does the search.
    if (!fSearchPaths.isEmpty()) return fSearchPaths;
    return {QCoreApplication::applicationDirPath(), About_impl::AboutLibraryDir()};
}

void TfrmKV61RT_AboutPage::ShowFileInfo()
{
    const QString file = ExpandFileNameEx(QString::fromLatin1(About_impl::PlatformLibFile), SearchPaths());
    // A missing file counts as -1, the same as a negative version. Otherwise the high 16 bits are
    // the first number and the low 16 the second: 0x10002 reads as "1.2".
    const int version = file.isEmpty() ? -1 : TFileUtils::GetFileVersion(file);
    InsertRow(QStringLiteral("Series Lib"),
              version < 0 ? QStringLiteral("<Not found>")
                          : QStringLiteral("%1.%2").arg(version >> 16).arg(version & 0xFFFF));
}

void TfrmKV61RT_AboutPage::InsertRow(const QString& Name, const QString& Value)
{
    // Row 0 holds the titles; the new row goes on top of the others.
    const int rows = lstPoVer->RowCount();
    lstPoVer->SetRowCount(rows + 1);
    // Goes from the bottom up, so a row is copied before it is overwritten. With two entries, row
    // 2 moves to 3 and row 1 to 2; with titles alone, nothing moves.
    for (int r = rows; r > 1; --r)
        for (int c = 0; c < 2; ++c)
            lstPoVer->SetCells(c, r, lstPoVer->Cells(c, r - 1));
    lstPoVer->SetCells(0, 1, Name);
    lstPoVer->SetCells(1, 1, Value);
}

int TfrmKV61RT_AboutPage::RowCount() const
{
    return lstPoVer->RowCount() - 1;
}

QString TfrmKV61RT_AboutPage::RowName(int Row) const
{
    // Row counts from 0 below the titles, so valid values end at RowCount() - 1.
    return lstPoVer->Cells(0, Row + 1);
}

QString TfrmKV61RT_AboutPage::RowValue(int Row) const
{
    return lstPoVer->Cells(1, Row + 1);
}

} // namespace KV61RT
