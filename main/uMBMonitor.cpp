#include "uMBMonitor.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "MBSensitiveReads.h"
#include "MessageBoxService.h"
#include "ModbusConnection.h"
#include "TDialogUtils.h"
#include "TMBRTUConnection.h"
#include "uKVDevInfo.h"
#include "uKVFormEnv.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uMainLang.h"
#include "uProgSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace uMBMonitor_impl {
constexpr int CmdCloseFunc44 = 2068;
constexpr std::uint8_t Func44 = 0x44;
// Used when the stored list cannot be read: the maker's memory and command functions.
const QByteArray DefaultCloseFuncs = QByteArray("\x44\x66\x67\x43\x65", 5);

std::uint16_t Word(const QByteArray& Frame, int At)
{
    return std::uint16_t((std::uint8_t(Frame[At]) << 8) | std::uint8_t(Frame[At + 1]));
}
} // namespace uMBMonitor_impl

bool TfrmMBMonitor::FailNextCreate = false;

QByteArray ParseCloseFuncAr(const QString& Text, bool* Ok)
{
    if (Ok) *Ok = true;
    QByteArray result;
    if (Text.trimmed().isEmpty()) return result;
    for (const QString& raw : Text.split(u'|')) {
        const QString item = raw.trimmed();
        bool ok = false;
        const uint value = item.startsWith(u'$') ? item.mid(1).toUInt(&ok, 16) : item.toUInt(&ok, 10);
        if (!ok || value > 0xFF) {
            if (Ok) *Ok = false;
            return uMBMonitor_impl::DefaultCloseFuncs;
        }
        result.append(char(value));
    }
    return result;
}

QString MBFrameToStr(const QByteArray& Frame, int MaskFrom, int MaskTo)
{
    static const char Hex[] = "0123456789ABCDEF";
    QString s;
    s.reserve(Frame.size() * 4);
    for (int i = 0; i < Frame.size(); ++i) {
        if (i >= MaskFrom && i < MaskTo) {
            s += QLatin1String("$** ");
            continue;
        }
        const auto b = std::uint8_t(Frame[i]);
        s += u'$';
        s += QLatin1Char(Hex[b >> 4]);
        s += QLatin1Char(Hex[b & 0xF]);
        s += u' ';
    }
    return s;
}

TfrmMBMonitor::TfrmMBMonitor(QWidget* AOwner, TModbusConnection* Connection) : QWidget(AOwner)
{
    if (FailNextCreate) {
        FailNextCreate = false;
        throw Exception(QStringLiteral("Modbus monitor creation failed"));
    }
    setObjectName(QStringLiteral("frmMBMonitor"));
    setMinimumSize(160, 80);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(7);
    setFont(f);

    tbMBMonitor = new QToolBar(this);
    tbMBMonitor->setObjectName(QStringLiteral("tbMBMonitor"));
    actClear = tbMBMonitor->addAction(QStringLiteral("Clear"));
    actClear->setObjectName(QStringLiteral("actClear"));
    actClear->setToolTip(QStringLiteral("Clear Monitor Data"));
    actSave = tbMBMonitor->addAction(QStringLiteral("Save"));
    actSave->setObjectName(QStringLiteral("actSave"));
    actSave->setToolTip(QStringLiteral("Save Monitor Data"));
    connect(actClear, &QAction::triggered, this, GuardedSlot([this] { ClearData(); }));
    connect(actSave, &QAction::triggered, this, GuardedSlot([this] { SaveData(); }));

    mm = new QPlainTextEdit(this);
    mm->setObjectName(QStringLiteral("mm"));
    mm->setReadOnly(true);
    mm->setLineWrapMode(QPlainTextEdit::NoWrap);
    mm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mm->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mm);

    actShowCloseMBFunc = new QAction(this);
    actShowCloseMBFunc->setObjectName(QStringLiteral("actShowCloseMBFunc"));
    actShowCloseMBFunc->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    actShowCloseMBFunc->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(actShowCloseMBFunc);
    connect(actShowCloseMBFunc, &QAction::triggered, this, GuardedSlot([this] { ToggleShowCloseFunc(); }));

    actCloseFunc44 = new QAction(QStringLiteral("Append/Remove cmd 0x44..."), this);
    actCloseFunc44->setData(uMBMonitor_impl::CmdCloseFunc44);
    connect(actCloseFunc44, &QAction::triggered, this, GuardedSlot([this] { ToggleCloseFunc44(); }));
    mm->addAction(actCloseFunc44);

    dlgSave = new TSaveDialog(this);
    dlgSave->setObjectName(QStringLiteral("dlgSave"));
    dlgSave->SetDefaultExt(QStringLiteral("txt"));
    dlgSave->SetFilter(QStringLiteral("Text files(*.txt)|*.txt|Any files (*.*)|*.*"));
    dlgSave->SetTitle(QStringLiteral("Select file name to save Monitor Data"));

    tmr = new QTimer(this);
    tmr->setObjectName(QStringLiteral("tmr"));
    tmr->setInterval(500);
    connect(tmr, &QTimer::timeout, this, GuardedSlot([this] { RefreshMemo(); }));
    tmr->start();

    fConnection = Connection ? Connection : (KVLib ? KVLib->RTUConnection() : nullptr);
    if (fConnection) {
        connect(fConnection, &TModbusConnection::frameSent, this,
                [this](const QByteArray& Frame, const QDateTime& Time) { Guarded([&] { FrameSent(Frame, Time); }); });
        connect(fConnection, &TModbusConnection::frameReceived, this,
                [this](const QByteArray& Frame, const QDateTime& Time) {
                    Guarded([&] { FrameReceived(Frame, Time); });
                });
    }
    KVGlobal::LoadFormCaptions(MainProgName, this, false);
    if (KVLib && KVLib->ProgSettings()) {
        KVLib->ProgSettings()->WinSizeRead(MainProgName, this);
        KVLib->ProgSettings()->WinPositionRead(MainProgName, this);
    }
    ReadCloseFuncAr();
}

TfrmMBMonitor::~TfrmMBMonitor()
{
    Guarded([this] {
        if (KVLib && KVLib->ProgSettings()) {
            KVLib->ProgSettings()->WinSizeSave(MainProgName, this);
            KVLib->ProgSettings()->WinPositionSave(MainProgName, this);
        }
    });
    if (fConnection) fConnection->disconnect(this);
    // The tool bar may live in the main window by now; it goes with the monitor.
    delete tbMBMonitor;
    if (Action) Action->setChecked(false);
}

void TfrmMBMonitor::ReadCloseFuncAr()
{
    fCloseFuncAr.clear();
    if (!KVLib || !KVLib->ProgSettings()) return;
    auto* settings = KVLib->ProgSettings();
    const QString name = QStringLiteral("CloseFuncAr");
    if (!settings->VariableExists(MainProgName, objectName(), name)) return;
    const TVariable v = settings->VariableRead(MainProgName, objectName(), name, 0, QString());
    const QString text = v.Str.isEmpty() && v.Number != TVariable::NoNumber ? QString::number(v.Number) : v.Str;
    bool ok = true;
    fCloseFuncAr = ParseCloseFuncAr(text, &ok);
    if (!ok) MessageBox(QStringLiteral("Error loading closed Modbus function list"), windowTitle(), MB_OK | MB_ICONERROR);
}

bool TfrmMBMonitor::IsHidden(const QByteArray& Frame) const
{
    // A frame without a function code is always listed, as it came.
    if (fShowCloseMBFuncCode || Frame.size() < 2) return false;
    return fCloseFuncAr.contains(char(std::uint8_t(Frame[1]) & 0x7F));
}

QString TfrmMBMonitor::RequestToStr(const QByteArray& Frame)
{
    using namespace uMBMonitor_impl;
    fPending = {};
    if (Frame.size() < 2) return MBFrameToStr(Frame);
    const auto slave = std::uint8_t(Frame[0]);
    const auto func = std::uint8_t(Frame[1]);
    // Reads and writes of registers carry the address and the count at fixed places.
    if ((func >= 1 && func <= 4) && Frame.size() >= 8) {
        const int count = Word(Frame, 4);
        fPending = {slave, func, Word(Frame, 2), func <= 2 ? (count + 7) / 8 : count * 2, true};
        return MBFrameToStr(Frame);
    }
    if ((func == 5 || func == 6) && Frame.size() >= 8 && IsSensitiveRead(slave, func, Word(Frame, 2), 2))
        return MBFrameToStr(Frame, 4, 6);
    // The maker's memory writes: a 24-bit byte address, a count, then the data (an edit-session start
    // carries the device password there).
    if ((func == 0x65 || func == 0x66) && Frame.size() >= 8) {
        const std::uint32_t address =
            (std::uint32_t(std::uint8_t(Frame[2])) << 16) | (std::uint32_t(std::uint8_t(Frame[3])) << 8) |
            std::uint8_t(Frame[4]);
        const int count = std::uint8_t(Frame[5]);
        const int end = qMin(int(Frame.size()) - 2, 6 + count);
        if (IsSensitiveRead(slave, func, address, count)) return MBFrameToStr(Frame, 6, end);
    }
    if ((func == 15 || func == 16) && Frame.size() >= 9) {
        const int end = qMin(int(Frame.size()) - 2, 7 + std::uint8_t(Frame[6]));
        if (IsSensitiveRead(slave, func, Word(Frame, 2), std::uint8_t(Frame[6]))) return MBFrameToStr(Frame, 7, end);
    }
    return MBFrameToStr(Frame);
}

QString TfrmMBMonitor::ReplyToStr(const QByteArray& Frame) const
{
    const TPendingRequest& p = fPending;
    if (!p.Valid || Frame.size() < 5 || std::uint8_t(Frame[0]) != p.Slave || std::uint8_t(Frame[1]) != p.Func)
        return MBFrameToStr(Frame);
    if (!IsSensitiveRead(p.Slave, p.Func, p.Address, p.ByteCount)) return MBFrameToStr(Frame);
    // Data bytes follow the byte count and end before the CRC; never past the frame.
    const int end = qMin(int(Frame.size()) - 2, 3 + std::uint8_t(Frame[2]));
    return MBFrameToStr(Frame, 3, end);
}

void TfrmMBMonitor::FrameSent(const QByteArray& Frame, const QDateTime& Time)
{
    const QString bytes = RequestToStr(Frame);
    if (!IsHidden(Frame)) AddLine(fSendStr + u' ' + bytes, true);
    fDT = Time;
}

void TfrmMBMonitor::FrameReceived(const QByteArray& Frame, const QDateTime& Time)
{
    if (IsHidden(Frame)) return;
    const qint64 ms = fDT.isValid() ? fDT.msecsTo(Time) : -1;
    const QString prefix = ms >= 0 && ms <= 2000 ? QStringLiteral("%1 (+%2 ms): ").arg(fReceiveStr).arg(ms)
                                                 : QStringLiteral("%1 (-): ").arg(fReceiveStr);
    AddLine(prefix + ReplyToStr(Frame), false);
}

void TfrmMBMonitor::AddLine(const QString& Line, bool Sent)
{
    if (Sent) {
        fStrList.prepend(QString());
        fStrList.prepend(Line);
    } else if (fStrList.isEmpty()) {
        fStrList.prepend(Line);
    } else {
        fStrList.insert(1, Line);
    }
    const int excess = int(fStrList.size()) - MaxLine;
    if (excess > 0) fStrList.remove(fStrList.size() - excess, excess);
    fChanged = true;
}

void TfrmMBMonitor::RefreshMemo()
{
    if (!fChanged) return;
    const int caret = mm->textCursor().position();
    const int scroll = mm->verticalScrollBar()->value();
    mm->setPlainText(fStrList.join(u'\n'));
    QTextCursor c = mm->textCursor();
    c.setPosition(qMin(caret, mm->document()->characterCount() - 1));
    mm->setTextCursor(c);
    mm->verticalScrollBar()->setValue(scroll);
    fChanged = false;
}

void TfrmMBMonitor::FormActivate()
{
    QWidget* mainWindow = KVGlobal::MainFormWidget();
    auto* main = mainWindow ? qobject_cast<IfrmMain*>(mainWindow) : nullptr;
    if (!main) throw Exception(QStringLiteral("Main form must have IControlBar interface"));
    main->InsertToolBar(tbMBMonitor);
    main->SelectDevInList(QString(), 0, QString(), true);
}

void TfrmMBMonitor::ClearData()
{
    fStrList.clear();
    mm->clear();
    fChanged = false;
}

void TfrmMBMonitor::SaveData()
{
    // The program's folder may be read-only: saved data goes to the user's data folder.
    if (dlgSave->InitialDir().isEmpty()) dlgSave->SetInitialDir(TKVPaths::DataDir());
    if (dlgSave->FileName().isEmpty())
        dlgSave->SetFileName(QDir(dlgSave->InitialDir()).filePath(QStringLiteral("MonitorData.txt")));
    if (!dlgSave->Execute()) return;
    QFile file(dlgSave->FileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw Exception(QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
    QTextStream out(&file);
    out << mm->toPlainText();
    out.flush();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
    dlgSave->SetInitialDir(QFileInfo(file.fileName()).absolutePath());
}

void TfrmMBMonitor::ToggleCloseFunc44()
{
    using namespace uMBMonitor_impl;
    QStringList items;
    for (char c : fCloseFuncAr)
        items << QStringLiteral("x%1").arg(uint(std::uint8_t(c)), 2, 16, QLatin1Char('0'));
    QString text = QStringLiteral("Now disabled functions are: ") + items.join(u',') + u'\n';
    const int index = int(fCloseFuncAr.indexOf(char(Func44)));
    if (index < 0) {
        text += QStringLiteral("Command of x44 is not disabled. Disable it?");
        if (TDialogUtils::ShowOKCancelDialog(QStringLiteral("Append command x44 to disabled array"), text))
            fCloseFuncAr.append(char(Func44));
    } else {
        text += QStringLiteral("Index of x44 is: %1. Remove it?").arg(index);
        if (TDialogUtils::ShowOKCancelDialog(QStringLiteral("Remove command x44 from disabled array"), text))
            fCloseFuncAr.remove(index, 1);
    }
}

void TfrmMBMonitor::InsertSystemCommand()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (CommandsReady || !sub) return;
    QMenu* menu = sub->systemMenu();
    if (!menu) return;
    menu->addSeparator();
    menu->addAction(actCloseFunc44);
    CommandsReady = true;
    if (QMdiArea* area = sub->mdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, GuardedSlot([this, sub](QMdiSubWindow* active) {
                    if (active == sub) FormActivate();
                }));
        // The window may have become active before it was first shown.
        if (area->activeSubWindow() == sub) FormActivate();
    }
}

void TfrmMBMonitor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Guarded([this] { InsertSystemCommand(); });
}
