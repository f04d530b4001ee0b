// The service engineer's commands of the dialog: the hardware information of the board (shown, or
// changed in emulation, after which the dialog closes), the grid's column widths and a few probes of
// the table. They sit in the dialog's service menu, a context menu of the button panel also opened by
// Alt+Space, present only when the device's settings ask for it.

#include "uComModuleSettings.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "uBaseTextViewer.h"
#include "uBitMatrix.h"
#include "uEtherFrame.h"
#include "uEtherTreeDlg.h"
#include "uEtherGrid.h"
#include "ufrmSelectItem.h"
#include "udmComModule.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

namespace uComModuleSettings_Service_impl {

struct TServiceCommand
{
    int Command;
    const char* Text;
};

constexpr TServiceCommand cServiceCommands[] = {
    {1025, "Create Gen Frame"},     {1026, "Load Eth Header"},      {1027, "Load Gen Frame"},
    {1030, "Show Hardware Info"},   {1033, "Change Hardware Info"}, {1032, "Show Grid Col Widths"},
};

} // namespace uComModuleSettings_Service_impl

void TfrmComModuleSettings::InsertEthCommands()
{
    using namespace uComModuleSettings_Service_impl;
    int flag = 0;
    fUseSystemMenu = TryStrToInt(GetDevStorageStr(QStringLiteral("IEC60870\\UseSystemMenu")).trimmed(), flag) && flag != 0;
    if (!fUseSystemMenu || pmService) return;
    pmService = new QMenu(this);
    pmService->setObjectName(QStringLiteral("pmService"));
    pmService->addSeparator()->setData(1024);
    for (const TServiceCommand& c : cServiceCommands) {
        QAction* action = pmService->addAction(QString::fromLatin1(c.Text));
        action->setData(c.Command);
        const int command = c.Command;
        QObject::connect(action, &QAction::triggered, this, GuardedSlot([this, command] { WMSysCommand(command); }));
    }
    pnlButtons->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(pnlButtons, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& At) { pmService->popup(pnlButtons->mapToGlobal(At)); });
    auto* open = new QAction(this);
    open->setObjectName(QStringLiteral("actServiceMenu"));
    open->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Space));
    open->setShortcutContext(Qt::WindowShortcut);
    addAction(open);
    QObject::connect(open, &QAction::triggered, this, [this] { pmService->popup(mapToGlobal(QPoint(0, 0))); });
}

void TfrmComModuleSettings::WMSysCommand(int Command)
{
    switch (Command) {
    case 1025: MessageBox(QStringLiteral("CreateGenFrame"), QString(), MB_OK); break;
    case 1026: MessageBox(QStringLiteral("LoadEthHeader"), QString(), MB_OK); break;
    case 1027: MessageBox(QStringLiteral("LoadGenFrame"), QString(), MB_OK); break;
    case 1030: ShowHardwareInfo(); break;
    case 1033: ChangeHardwareInfo(); break;
    case 1032: ShowGridColWidths(); break;
    default: break;
    }
}

void TfrmComModuleSettings::ShowHardwareInfo()
{
    TStringList list;
    list.Add(QStringLiteral("Hardware_Version = ") + fHW_Version);
    list.Add(QStringLiteral("Module_Name = ") + fDM->Get_Module_Name(fHW_Version));
    const QString caption = fEmul ? QStringLiteral("Edit Hardware Info - if OK then after write COM module will close!")
                                  : QStringLiteral("View Hardware Info");
    if (!uBaseTextViewer::EditListAsText(&list, QString(), caption, {}, !fEmul, 0)) return;
    if (!fEmul) {
        MessageBox(QStringLiteral("Hardware Info only in emulation mode"), QStringLiteral("ShowHardwareInfo"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    if (fMod_Name.isEmpty() && !LoadBinaryConfig()) return;
    for (int i = 0; i < list.Count(); ++i) {
        const QString line = list.Strings(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.left(eq).trimmed().compare(QStringLiteral("Hardware_Version"), Qt::CaseInsensitive) != 0)
            continue;
        Write_HW_Version(line.mid(eq + 1).trimmed());
        return;
    }
}

bool TfrmComModuleSettings::LoadBinaryConfig()
{
    const QString ext = dlgOpen->DefaultExt();
    dlgOpen->SetDefaultExt(QStringLiteral("cmpt"));
    if (dlgOpen->FileName().isEmpty()) dlgOpen->SetFileName(dlgSave->FileName());
    bool loaded = false;
    try {
        ProcessFileWithDlg(dlgOpen, [this, &loaded](const QString& Name) {
            if (QFileInfo(Name).suffix().toLower() != u"cmpt") return;
            QFile file(Name);
            if (!file.open(QIODevice::ReadOnly)) return;
            fMemStream->buffer() = file.readAll();
            fMemStream->seek(0);
            loaded = true;
        });
    } catch (...) {
        dlgOpen->SetDefaultExt(ext);
        throw;
    }
    dlgOpen->SetDefaultExt(ext);
    return loaded;
}

void TfrmComModuleSettings::ChangeHardwareInfo()
{
    if (!fEmul) {
        MessageBox(QStringLiteral("Hardware Info can be changed in emulation mode only"),
                   QStringLiteral("Change Hardware Info"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    QStringList versions;
    if (TStrings* titles = fBitMatrix->Titles())
        for (int i = 0; i < titles->Count(); ++i)
            versions << titles->Strings(i).trimmed();
    TSelectItemDlgParams params;
    params.ExtraInfoStr = QStringLiteral("If OK then COM module will close!");
    const int chosen = SelectItemFromList(QStringLiteral("Change Hardware Info"), versions,
                                          int(versions.indexOf(fHW_Version)), false, {}, nullptr, &params);
    if (chosen >= 0 && chosen < versions.size()) Write_HW_Version(versions[chosen]);
}

bool TfrmComModuleSettings::Set_HW_Version(const QString& Value)
{
    if (Value.size() < 2 || Value.size() > 8) return false;
    const QString padded = Value.rightJustified(8, u' ');
    EnsureImageSize(16);
    QByteArray& image = fMemStream->buffer();
    for (int i = 0; i < 8; ++i) {
        const char16_t c = padded[i].unicode();
        image[8 + i] = c > 127 ? '?' : char(c);
    }
    return true;
}

void TfrmComModuleSettings::Write_HW_Version(const QString& HW)
{
    if (!Set_HW_Version(HW)) {
        MessageBox(QStringLiteral("Failed to write Hardware Info in memory"), QStringLiteral("Edit Hardware Info"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    fIgnoreEthernet = true;
    CallMemFunc(fMemDataFunc, 0, int(fMemStream->buffer().size()), 2, &TfrmComModuleSettings::CloseEvent);
}

void TfrmComModuleSettings::CloseEvent(QObject*)
{
    PostCloseMessage();
}

void TfrmComModuleSettings::ShowGridColWidths()
{
    auto* pages = qobject_cast<TPageControl*>(
        FindComponent(fIsDNP3 ? QStringLiteral("pgcTabs_ConfigDNP3") : QStringLiteral("pgcTabs_Config104")));
    TTabSheet* page = pages ? pages->ActivePage() : nullptr;
    if (!page) return;
    TEtherFrame* frame = page->findChild<TEtherFrame*>(QString(), Qt::FindDirectChildrenOnly);
    const bool ours = frame && std::any_of(fEtherDic.cbegin(), fEtherDic.cend(),
                                           [frame](const auto& e) { return e.second == frame; });
    if (!ours) return;
    const QString widths = frame->Grid() ? frame->GridColWidthStr() : QStringLiteral("<not defined>");
    MessageBox(QStringLiteral("GridColWidthStr=") + widths, QString(), MB_OK);
}
