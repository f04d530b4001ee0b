#include "uScan.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "Forms.h"
#include "TEncoding.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "uDetailDevInfo.h"
#include "uDevInfoTools.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVMain.h"
#include "uKVMainLib.h"
#include "uLanguage.h"
#include "uMainLang.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>

TScan* MainScan = nullptr;

namespace {
const QString ScanFrameName = QStringLiteral("frmScan");
constexpr int ScanItemHeight = 70;
constexpr int MinInfoTimeoutMs = 2000;

// Text centred in Rect, its font Factor x the rectangle's height (in points).
void DrawCenteredText(QPainter& P, const QRect& Rect, const QString& Text, double Factor)
{
    if (Rect.height() <= 0 || Rect.width() <= 0) return;
    QFont font = P.font();
    font.setPointSizeF(std::max(1.0, Rect.height() * Factor));
    P.setFont(font);
    const QFontMetrics fm(font);
    const int freeW = Rect.width() - fm.horizontalAdvance(Text);
    const int freeH = Rect.height() - fm.height();
    const int left = std::max(3, freeW / 2);
    const int top = freeH / 2 < 3 ? 1 : freeH / 2 - 2;
    P.drawText(QRect(Rect.left() + left, Rect.top() + top, Rect.width() - left, Rect.height() - top),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
}

// The entries have no data of their own: the delegate asks the frame for each entry's device object.
class TScanListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : fCount; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void SetCount(int Value)
    {
        beginResetModel();
        fCount = std::max(0, Value);
        endResetModel();
    }
    void Changed(int Row)
    {
        if (Row >= 0 && Row < fCount) emit dataChanged(index(Row), index(Row));
    }

private:
    int fCount = 0;
};

class TScanItemDelegate : public QStyledItemDelegate
{
public:
    TScanItemDelegate(TfrmScan* Frame) : QStyledItemDelegate(Frame), fFrame(Frame) {}

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override
    {
        return QSize(Option.rect.width(), ScanItemHeight);
    }

    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        P->save();
        const bool selected = Option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const QColor back = selected ? QColor(0, 255, 255) : QColor(255, 251, 240);
        const QColor text = selected ? Qt::black : QColor(128, 128, 128);
        QRect r = Option.rect;
        P->fillRect(r, back);
        P->setPen(text);
        r.adjust(2, 2, -2, -2);
        P->drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(3, 3, -3, -3);
        IDevGlobalInfo* info = fFrame->OnDevScanData ? fFrame->OnDevScanData(Index.row()) : nullptr;
        if (!fFrame->OnDevScanData || !info) {
            DrawCenteredText(*P, r, QStringLiteral("Error"), 0.3);
            P->restore();
            return;
        }
        // Band with the device name, a 3-pixel line under it.
        const int band = r.height() / 3;
        const QRect nameRect(r.left(), r.top(), r.width(), band);
        DrawCenteredText(*P, nameRect, info->DeviceName(), 0.5);
        P->fillRect(QRect(r.left(), r.top() + band, r.width(), 3), text);
        const int below = r.top() + band + 3;
        const QRect lower(r.left(), below, r.width(), r.bottom() - below + 1);

        // Address box on the left.
        const QString adres = QString::number(info->GetAdres());
        QFont font = P->font();
        font.setPointSizeF(std::max(1.0, lower.height() * 0.5));
        const int textW = QFontMetrics(font).horizontalAdvance(adres);
        const int boxW = std::clamp(int(r.width() * 0.2), 2 * textW, std::max(2 * textW, 4 * textW));
        const QRect adresRect(lower.left(), lower.top(), boxW, lower.height());
        DrawCenteredText(*P, adresRect, adres, 0.5);
        P->fillRect(QRect(adresRect.right() + 1, lower.top(), 6, lower.height()), text);

        // Substation and feeder on the right, or the no-connection text.
        const int rightW = int(r.width() * 0.69);
        const QRect right(r.right() - rightW + 1, r.top() + band + 1 + 3, rightW, lower.height() - 1);
        if (fFrame->isEnabled()) {
            const int rowH = right.height() / 2;
            DrawCenteredText(*P, QRect(right.left(), right.top(), right.width(), rowH), info->SubStation(),
                             0.5);
            DrawCenteredText(*P, QRect(right.left(), right.top() + rowH, right.width(), rowH), info->Fider(),
                             0.5);
        } else {
            P->setPen(Qt::red);
            const QString msg =
                KVLib ? KVLib->LangStrFunc(QStringLiteral("MainProg\\NoConnectionMsg")) : QString();
            DrawCenteredText(*P, right, msg, 0.4);
        }
        P->restore();
    }

private:
    TfrmScan* fFrame;
};
} // namespace

void ShowServiceForm(QWidget* Form)
{
    if (!Form) return;
    QPointer<QWidget> guard(Form);
    if (auto* form = qobject_cast<TForm*>(Form)) {
        form->ShowModal();
    } else {
        Form->setWindowModality(Qt::ApplicationModal);
        Form->show();
        while (guard && guard->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    delete guard.data();
}

// --- TScanInfoList ---

int TScanInfoList::PortNumber(const QString& ComStr)
{
    if (ComStr.isEmpty()) return 0;
    if (ComStr.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int n = ComStr.mid(3).toInt(&ok);
        return ok && n > 0 ? n : 0;
    }
    // Port names of this system are paths: each gets its own number for the run.
    static std::map<QString, int> numbers;
    auto it = numbers.find(ComStr);
    if (it != numbers.end()) return it->second;
    const int n = std::min(255, int(numbers.size()) + 1);
    numbers.emplace(ComStr, n);
    return n;
}

int TScanInfoList::SearchFor(std::uint8_t ADevAddr, std::uint8_t AFunc, std::uint8_t ACount,
                             const QString& ComStr, std::uint32_t AMemAddr, int* PIndex)
{
    const int com = PortNumber(ComStr);
    if (com <= 0 || AFunc == 0 || ACount == 0) return -1;
    const TScanInfoRec rec{ADevAddr, AFunc, ACount, std::uint8_t(std::min(com, 255)), AMemAddr};
    const int index = int(indexOf(rec));
    if (index >= 0) return index;
    if (PIndex) {
        append(rec);
        *PIndex = int(size()) - 1;
    }
    return -1;
}

QString TScanInfoList::Describe(const TScanInfoRec& Rec)
{
    return Format(QStringLiteral("a: %d; f: %d; n: %d; c: %d; m: %d"),
                  {int(Rec.DevAddr), int(Rec.Func), int(Rec.Count), int(Rec.ComNum), int(Rec.MemAddr)});
}

// --- TfrmScan ---

TfrmScan::TfrmScan(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(ScanFrameName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grp = new QGroupBox(this);
    grp->setObjectName(QStringLiteral("grp"));
    layout->addWidget(grp);
    auto* grpLayout = new QVBoxLayout(grp);
    grpLayout->setContentsMargins(2, 2, 2, 2);

    pnlTop = new QWidget(grp);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    lblMin = new QLabel(QStringLiteral("От:"), pnlTop);
    lblMin->setObjectName(QStringLiteral("lblMin"));
    edtMin = new QSpinBox(pnlTop);
    edtMin->setObjectName(QStringLiteral("edtMin"));
    lblMax = new QLabel(QStringLiteral(", до"), pnlTop);
    lblMax->setObjectName(QStringLiteral("lblMax"));
    edtMax = new QSpinBox(pnlTop);
    edtMax->setObjectName(QStringLiteral("edtMax"));
    for (QSpinBox* edit : {edtMin, edtMax})
        edit->setRange(1, 254);
    top->addWidget(lblMin);
    top->addWidget(edtMin);
    top->addWidget(lblMax);
    top->addWidget(edtMax);
    top->addStretch();
    grpLayout->addWidget(pnlTop);

    pnlPB = new QWidget(grp);
    pnlPB->setObjectName(QStringLiteral("pnlPB"));
    auto* pbLayout = new QHBoxLayout(pnlPB);
    pbLayout->setContentsMargins(0, 0, 0, 0);
    lblScanAdres = new QLabel(pnlPB);
    lblScanAdres->setObjectName(QStringLiteral("lblScanAdres"));
    pb = new QProgressBar(pnlPB);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setTextVisible(false);
    pbLayout->addWidget(lblScanAdres);
    pbLayout->addWidget(pb, 1);
    pnlPB->hide();
    grpLayout->addWidget(pnlPB);

    lst = new QListView(grp);
    lst->setObjectName(QStringLiteral("lst"));
    fModel = new TScanListModel(this);
    lst->setModel(fModel);
    lst->setItemDelegate(new TScanItemDelegate(this));
    lst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lst->setUniformItemSizes(true);
    lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lst->setContextMenuPolicy(Qt::CustomContextMenu);
    lst->viewport()->installEventFilter(this);
    lst->installEventFilter(this);
    grpLayout->addWidget(lst, 1);

    pnlBtn = new QWidget(grp);
    pnlBtn->setObjectName(QStringLiteral("pnlBtn"));
    auto* btnLayout = new QVBoxLayout(pnlBtn);
    btnLayout->setContentsMargins(0, 0, 0, 0);
    btnDevListView = new QPushButton(pnlBtn);
    btnDevListView->setObjectName(QStringLiteral("btnDevListView"));
    btnScan = new QPushButton(pnlBtn);
    btnScan->setObjectName(QStringLiteral("btnScan"));
    btnLayout->addWidget(btnDevListView);
    btnLayout->addWidget(btnScan);
    grpLayout->addWidget(pnlBtn);

    pmDevList = new QMenu(this);
    pmDevList->setObjectName(QStringLiteral("pmDevList"));
    mnuSetModbusBufferSize = pmDevList->addAction(QStringLiteral("Set Modbus Buffer Size..."));
    mnuSetModbusBufferSize->setObjectName(QStringLiteral("mnuSetModbusBufferSize"));
    mnuShowComModule = pmDevList->addAction(QStringLiteral("Show Com Module..."));
    mnuShowComModule->setObjectName(QStringLiteral("mnuShowComModule"));
    mnuShowComModule->setVisible(false);

    connect(btnScan, &QPushButton::clicked, this, GuardedSlot([this] {
                if (OnBtnScan) OnBtnScan();
            }));
    connect(btnDevListView, &QPushButton::clicked, this, GuardedSlot([this] {
                if (OnBtnShowWinDevInfoList) OnBtnShowWinDevInfoList();
            }));
    connect(edtMin, &QSpinBox::valueChanged, this, [this](int v) {
        if (v > edtMax->value()) edtMax->setValue(v);
    });
    connect(edtMax, &QSpinBox::valueChanged, this, [this](int v) {
        if (v < edtMin->value()) edtMin->setValue(v);
    });
    connect(lst, &QListView::customContextMenuRequested, this,
            GuardedSlot([this](const QPoint& pos) { pmDevList->popup(lst->viewport()->mapToGlobal(pos)); }));
    connect(mnuSetModbusBufferSize, &QAction::triggered, this,
            GuardedSlot([this] { SetModbusBufferSize(); }));

    int minValue = 1, maxValue = 2;
    if (KVLib && KVLib->ProgSettings()) {
        const TVariable vMin = KVLib->ProgSettings()->VariableRead(
            MainProgName, ScanFrameName, QStringLiteral("edtMin"), TVariable::NoNumber, QString());
        const TVariable vMax = KVLib->ProgSettings()->VariableRead(
            MainProgName, ScanFrameName, QStringLiteral("edtMax"), TVariable::NoNumber, QString());
        if (vMin.Number != TVariable::NoNumber) minValue = vMin.Number;
        if (vMax.Number != TVariable::NoNumber) maxValue = vMax.Number;
    }
    edtMin->setValue(minValue);
    edtMax->setValue(maxValue);
    LoadCaptions();
}

TfrmScan::~TfrmScan()
{
    if (KVLib && KVLib->ProgSettings()) {
        KVLib->ProgSettings()->VariableSave(MainProgName, ScanFrameName, QStringLiteral("edtMin"), edtMin->value());
        KVLib->ProgSettings()->VariableSave(MainProgName, ScanFrameName, QStringLiteral("edtMax"), edtMax->value());
    }
}

QString TfrmScan::Caption(const QString& Element, const QString& Default) const
{
    return MainLangText(ScanFrameName, Element, QStringLiteral("Caption"), Default);
}

void TfrmScan::LoadCaptions()
{
    grp->setTitle(Caption(QStringLiteral("grp"), QStringLiteral("Сканирование")));
    lblMin->setText(Caption(QStringLiteral("lblMin"), QStringLiteral("От:")));
    lblMax->setText(Caption(QStringLiteral("lblMax"), QStringLiteral(", до")));
    btnScan->setText(Caption(QStringLiteral("btnScan"), QStringLiteral("Сканировать")));
    btnDevListView->setText(Caption(QStringLiteral("btnDevListView"), QStringLiteral("Подробно")));
}

std::uint8_t TfrmScan::MinAdres() const
{
    return std::uint8_t(edtMin->value());
}

std::uint8_t TfrmScan::MaxAdres() const
{
    return std::uint8_t(edtMax->value());
}

void TfrmScan::StartScan()
{
    pb->setRange(MinAdres(), MaxAdres());
    pb->setValue(MinAdres());
    QFont font = lblScanAdres->font();
    font.setPixelSize(std::max(6, int(pnlPB->height() * 0.9)));
    lblScanAdres->setFont(font);
    lblScanAdres->setFixedWidth(int(QFontMetrics(font).horizontalAdvance(QStringLiteral("888")) * 1.3));
    lblScanAdres->setText(QString::number(MinAdres()));
    pnlPB->show();
    edtMin->setEnabled(false);
    edtMax->setEnabled(false);
    btnScan->setText(Caption(QStringLiteral("btnStopScan"), QStringLiteral("Остановить")));
}

void TfrmScan::EndScan()
{
    pnlPB->hide();
    pb->reset();
    edtMin->setEnabled(true);
    edtMax->setEnabled(true);
    btnScan->setText(Caption(QStringLiteral("btnScan"), QStringLiteral("Сканировать")));
    if (fCount > 0) {
        SetItemIndex(0);
        RedrawItem(0, false);
    }
}

void TfrmScan::ScanAdres(int Value)
{
    pb->setValue(Value);
    lblScanAdres->setText(QString::number(Value));
}

void TfrmScan::SetListCount(int Value)
{
    fCount = std::max(0, Value);
    static_cast<TScanListModel*>(fModel)->SetCount(fCount);
    setProperty("Tag", 0);
}

void TfrmScan::SetItemIndex(int Index)
{
    if (Index < 0 || Index >= fCount) {
        lst->setCurrentIndex(QModelIndex());
        return;
    }
    lst->setCurrentIndex(fModel->index(Index, 0));
}

int TfrmScan::ItemIndex() const
{
    const QModelIndex index = lst->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void TfrmScan::RedrawItem(int Index, bool AsDefault)
{
    if (Index < 0 || Index >= fCount) return;
    if (AsDefault) lst->selectionModel()->select(fModel->index(Index, 0), QItemSelectionModel::Deselect);
    static_cast<TScanListModel*>(fModel)->Changed(Index);
}

void TfrmScan::RedrawList(int ActiveIndex)
{
    for (int i = 0; i < fCount; ++i)
        RedrawItem(i, i != ActiveIndex);
}

void TfrmScan::ShowDevInfoItems(QObject* DevInfoObj, bool AsActive)
{
    auto* info = qobject_cast<IDevGlobalInfo*>(DevInfoObj);
    if (!info || !OnDevScanData) return;
    for (int i = 0; i < fCount; ++i) {
        IDevGlobalInfo* entry = OnDevScanData(i);
        if (entry && entry->DeviceName() == info->DeviceName() && entry->GetAdres() == info->GetAdres())
            RedrawItem(i, !AsActive);
    }
}

void TfrmScan::FastUpdateEvent(QObject* Sender)
{
    if (!Sender || !DeviceIndexFunc) return;
    RedrawItem(DeviceIndexFunc(Sender), true);
}

void TfrmScan::OpenCurrent(bool CheckMouse, const QPoint& Pos)
{
    const QModelIndex current = lst->currentIndex();
    if (!current.isValid()) return;
    if (CheckMouse && !lst->visualRect(current).contains(Pos)) return;
    fUseSecretCommand = IsSecretKeyState();
    if (!OnCreateDevForm) throw Exception(QStringLiteral("Event not set"));
    OnCreateDevForm(current.row());
}

bool TfrmScan::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == lst->viewport() && Event->type() == QEvent::MouseButtonDblClick) {
        const QPoint pos = static_cast<QMouseEvent*>(Event)->position().toPoint();
        Guarded([&] { OpenCurrent(true, pos); });
        return true;
    }
    if (Watched == lst && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([&] { OpenCurrent(false, QPoint()); });
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfrmScan::SetModbusBufferSize()
{
    if (!DeviceInfoFunc) return;
    auto* props = qobject_cast<IModbusProperties*>(DeviceInfoFunc(ItemIndex()));
    if (!props) return;
    const std::uint16_t range = props->GetModbusBufferRange();
    bool ok = false;
    const int value =
        QInputDialog::getInt(this, mnuSetModbusBufferSize->text(), QStringLiteral("Modbus Buffer Size"),
                             props->GetModbusBufferSize(), range & 0xFF, range >> 8, 1, &ok);
    if (ok) props->SetModbusBufferSize(std::uint8_t(value));
}

// --- TScan ---

TScan::TScan(QObject* AOwner, TfrmMain* AFormParent) : QObject(AOwner), fMainForm(AFormParent)
{
    setObjectName(QStringLiteral("MainScan"));
    fClient = new TMBClient(this);
    if (KVLib) fClient->SetConnection(KVLib->Connection());
    fClient->OnRead = [this](TMBClient*, TServerReply Reply, std::uint8_t Func, std::uint32_t,
                             const TBytes& Values,
                             TLetterOwner Owner) { OnReadReply(Func, int(Reply), Values, Owner); };
    // The read event carries these replies too.
    fClient->OnNoneAnswer = [](TMBClient*, TServerReply, std::uint8_t, std::uint32_t) {};
    fClient->OnExeptionAnswer = [](TMBClient*, TServerReply, std::uint8_t, std::uint32_t) {};
    fClient->OnClearWaitQueue.Add(this, [this](QObject*) { OnRepliesDiscarded(); });
    fInfoTimer.setSingleShot(true);
    connect(&fInfoTimer, &QTimer::timeout, this, GuardedSlot([this] { OnInfoTimeout(); }));
}

TScan::~TScan()
{
    fClient->OnClearWaitQueue.Remove(this);
    fScaning = false;
    fInfoTimer.stop();
    if (MainScan == this) MainScan = nullptr;
    delete frmScan.data();
}

void TScan::CreateScanList(QWidget* Parent)
{
    frmScan = new TfrmScan(Parent);
    if (Parent && Parent->layout()) Parent->layout()->addWidget(frmScan);
    frmScan->OnBtnScan = [this] { ScanStart(); };
    frmScan->OnBtnShowWinDevInfoList = [this] { ViewDevInfoWin(); };
    frmScan->OnDevScanData = [this](int Index) -> IDevGlobalInfo* {
        return Index >= 0 && Index < fDevices.size() ? qobject_cast<IDevGlobalInfo*>(fDevices[Index].data())
                                                     : nullptr;
    };
    frmScan->DeviceInfoFunc = [this](int Index) -> QObject* {
        return Index >= 0 && Index < fDevices.size() ? fDevices[Index].data() : nullptr;
    };
    frmScan->DeviceIndexFunc = [this](QObject* Obj) { return int(fDevices.indexOf(Obj)); };
    frmScan->OnCreateDevForm = [this](int Index) { CreateDevForm(Index); };
    SetEnabled(false);
}

void TScan::SetEnabled(bool Value)
{
    fEnabled = Value;
    if (!frmScan) return;
    frmScan->setEnabled(Value);
    for (QWidget* w : std::initializer_list<QWidget*>{frmScan->edtMin, frmScan->edtMax, frmScan->lst,
                                                      frmScan->btnScan, frmScan->btnDevListView})
        w->setEnabled(Value);
    frmScan->lst->viewport()->update();
}

int TScan::InfoTimeout() const
{
    // The device reads a few registers; each may take every retry of the line.
    const TMBRTUConnection* con = KVLib ? KVLib->RTUConnection() : nullptr;
    const int perRequest = con ? int(con->MaxRetries() + 1) * int(con->ReceiveTimeout()) : 0;
    return std::max(MinInfoTimeoutMs, 8 * perRequest);
}

QString TScan::PortName() const
{
    return KVLib && KVLib->RTUConnection() ? KVLib->RTUConnection()->Port() : QString();
}

void TScan::LoadDevListForScan()
{
    fDevListForScan.clear();
    if (MainLib) fDevListForScan = MainLib->DevListForScan();
    fBufLetter.clear();
    for (TKVDevInfo* info : fDevListForScan) {
        TMBReg* reg = info ? info->GetHeadReg() : nullptr;
        if (!reg) continue;
        const bool known = std::any_of(fBufLetter.begin(), fBufLetter.end(),
                                       [reg](TMBReg* r) { return TMBLetter::SameReg(*r, *reg); });
        if (!known) fBufLetter.push_back(reg);
    }
}

void TScan::FillScanInfoList()
{
    fScanInfoList.clear();
    const QString port = PortName();
    const int first = frmScan ? frmScan->MinAdres() : 1;
    const int last = frmScan ? frmScan->MaxAdres() : 1;
    for (TMBReg* reg : fBufLetter)
        for (int adres = first; adres <= last; ++adres) {
            int index = -1;
            fScanInfoList.SearchFor(std::uint8_t(adres), reg->MBFuncRead(), std::uint8_t(reg->CountInByte()),
                                    port, reg->Adress(), &index);
        }
}

void TScan::ScanStart()
{
    if (fScaning) {
        ScanStop();
        return;
    }
    LoadDevListForScan();
    // Nothing to look for: the list found before stays as it is.
    if (fBufLetter.empty() || !frmScan) return;
    FillScanInfoList();
    fAddrList.clear();
    fDevices.clear();
    frmScan->SetListCount(0);
    fMinAdres = frmScan->MinAdres();
    fMaxAdres = frmScan->MaxAdres();
    fScaning = true;
    frmScan->StartScan();
    if (fUseLogging) {
        SetLogFile(QStringLiteral("DeviceScanLog.txt"), true, true);
        SetLogDisabled(false);
    }
    PollAddress(fMinAdres, 0);
}

void TScan::PollAddress(int Address, int RegIndex)
{
    // Polls already made are skipped here in a loop; only a sent request waits for the event loop.
    while (true) {
        if (!fScaning) {
            if (frmScan) frmScan->EndScan();
            return;
        }
        if (RegIndex < 0 || RegIndex >= int(fBufLetter.size())) {
            ScanStop();
            return;
        }
        fScanRegItem = RegIndex;
        fCurAddr = Address;
        fClient->SetAdres(std::uint8_t(Address));
        TMBReg* reg = fBufLetter[RegIndex];
        const int index =
            fScanInfoList.SearchFor(std::uint8_t(Address), reg->MBFuncRead(),
                                    std::uint8_t(reg->CountInByte()), PortName(), reg->Adress(), nullptr);
        if (index >= 0) {
            fScanInfoList.removeAt(index);
            if (frmScan) frmScan->ScanAdres(Address);
            ++fPollSerial;
            const int sent =
                fClient->Read(reg->MBFuncRead(), reg->Adress(), std::uint16_t(reg->CountInByte()), this);
            if (sent > 0) {
                fRepliesOwed += sent;
                return;
            }
        }
        // Next address, or the range again with the next register while nothing answered.
        if (Address < fMaxAdres) {
            ++Address;
        } else if (!fDevices.isEmpty() || RegIndex + 1 >= int(fBufLetter.size())) {
            ScanStop();
            return;
        } else {
            Address = fMinAdres;
            ++RegIndex;
        }
    }
}

void TScan::NextPoll()
{
    if (fCurAddr < fMaxAdres) {
        PollAddress(fCurAddr + 1, fScanRegItem);
    } else if (!fDevices.isEmpty() || fScanRegItem + 1 >= int(fBufLetter.size())) {
        ScanStop();
    } else {
        PollAddress(fMinAdres, fScanRegItem + 1);
    }
}

void TScan::LogReply(int Reply, const QByteArray& Data)
{
    QString chars;
    for (char c : Data)
        chars += uchar(c) < 0x20 ? QChar(u'.') : QChar(Cp1251ToUnicode(uchar(c)));
    WriteLogMessage(QStringLiteral("ServerReply = ") + QString::number(Reply));
    WriteLogMessage(QStringLiteral("Reply is good = ") +
                    (Reply == srNormalReply ? QStringLiteral("True") : QStringLiteral("False")));
    WriteLogMessage(QStringLiteral("Address = ") + QString::number(fCurAddr));
    WriteLogMessage(QStringLiteral("Reply AnsiChars = ") + QLatin1Char('"') + chars + QLatin1Char('"'));
    WriteLogMessage(QStringLiteral("Reply Size = ") + QString::number(Data.size()));
    WriteLogMessage(QStringLiteral("--- End of Reply View for Address #") + QString::number(fCurAddr));
}

void TScan::OnReadReply(std::uint8_t, int Reply, const QByteArray& Data, const void* Owner)
{
    if (Owner != this) return;
    // Only the last request sent is the current poll; an earlier one was sent by a stopped scan.
    const bool current = fRepliesOwed <= 1;
    fRepliesOwed = std::max(0, fRepliesOwed - 1);
    if (!current || !fScaning) return;
    const int poll = fPollSerial;
    try {
        if (CheckReply(Reply, Data)) return;
    } catch (...) {
        // A faulty device package must not stall the scan: report it and go on with the next poll.
        fInfoTimer.stop();
        fPendingDev = nullptr;
        if (frmScan) frmScan->SetListCount(int(fDevices.size()));
        HandleCurrentException();
    }
    if (poll == fPollSerial) NextPoll();
}

bool TScan::CheckReply(int Reply, const QByteArray& Data)
{
    if (fUseLogging) LogReply(Reply, Data);
    const int address = fCurAddr;
    if (Reply != srNormalReply || fAddrList.contains(address) || !ScanTypeList) return false;
    TKVDevInfo* found = nullptr;
    int foundID = -1;
    for (TKVDevInfo* info : fDevListForScan) {
        int id = -1;
        if (info && ScanTypeList->FindDevInfo(info, id) && id >= 0 && info->CheckHeadReg(Data)) {
            found = info;
            foundID = id;
            break;
        }
    }
    if (!found) {
        if (fUseLogging)
            WriteLogMessage(QStringLiteral("--- Device was not found for Address #") +
                            QString::number(address));
        return false;
    }
    QObject* obj = ScanTypeList->CreateDevObject(foundID, address);
    if (fUseLogging) {
        WriteLogMessage(QStringLiteral("Found Reply = \"") + found->DevIdentName() + QLatin1Char('"'));
        WriteLogMessage(QStringLiteral("Found Device = \"") + found->DeviceName() + QLatin1Char('"'));
        WriteLogMessage(QStringLiteral("=== End of scanning for Address #") + QString::number(address));
    }
    if (!obj || fDevices.contains(obj)) return false;
    auto* info = qobject_cast<IDevGlobalInfo*>(obj);
    if (!info || info->GetAdres() != address)
        throw Exception(QStringLiteral("Object does not support IDevGlobalInfo interface"));
    fAddrList.append(address);
    fDevices.append(obj);
    // Wait for the additional information, but not forever: a device that never reports stays listed.
    fPendingDev = obj;
    info->SetOnAdditionalRegResive(InfoEventFor(obj));
    fInfoTimer.start(InfoTimeout());
    info->GetAdditionalReg();
    return true;
}

TNotifyEvent TScan::InfoEventFor(QObject* Device)
{
    // The device object names its sender as it likes (the KV610 and KV61-RK5 objects name their register
    // group), so the event carries the object the scan asked; one that has gone reports nothing.
    TNotifyEvent heard;
    heard.Data = this;
    heard.Code = TMethodCode::Native([asked = QPointer<QObject>(Device)](QObject* Self, const QVariantList&) {
        if (auto* scan = qobject_cast<TScan*>(Self); scan && asked) scan->OnDevInfoReceived(asked);
        return QVariant();
    });
    return heard;
}

void TScan::OnDevInfoReceived(QObject* Sender)
{
    if (!fScaning || !fPendingDev || (Sender && Sender != fPendingDev)) return;
    fInfoTimer.stop();
    fPendingDev = nullptr;
    if (frmScan) {
        frmScan->SetListCount(int(fDevices.size()));
        frmScan->RedrawItem(int(fDevices.size()) - 1, true);
    }
    // Called from the device package: nothing of the scan may travel back into it.
    Guarded([this] { NextPoll(); });
}

void TScan::OnInfoTimeout()
{
    if (!fScaning || !fPendingDev) return;
    QObject* obj = fPendingDev;
    fPendingDev = nullptr;
    if (auto* info = qobject_cast<IDevGlobalInfo*>(obj)) {
        if (fUseLogging)
            WriteLogMessage(QStringLiteral("--- No additional information in time for Address #") +
                            QString::number(info->GetAdres()));
        info->SetOnAdditionalRegResive(TNotifyEvent());
    }
    if (frmScan) frmScan->SetListCount(int(fDevices.size()));
    NextPoll();
}

void TScan::OnRepliesDiscarded()
{
    // Every waiting request of ours went at once; no reply comes for any of them.
    const bool pollLost = fRepliesOwed > 0;
    fRepliesOwed = 0;
    if (!fScaning || !pollLost || fPendingDev) return;
    // Called from inside the line's discard: the poll goes out again once that is over.
    const int poll = fPollSerial;
    QTimer::singleShot(0, this, GuardedSlot([this, poll] {
                           if (!fScaning || poll != fPollSerial || fRepliesOwed > 0 || fPendingDev) return;
                           if (fScanRegItem < 0 || fScanRegItem >= int(fBufLetter.size())) return;
                           TMBReg* reg = fBufLetter[fScanRegItem];
                           int index = -1;
                           fScanInfoList.SearchFor(std::uint8_t(fCurAddr), reg->MBFuncRead(),
                                                   std::uint8_t(reg->CountInByte()), PortName(),
                                                   reg->Adress(), &index);
                           PollAddress(fCurAddr, fScanRegItem);
                       }));
}

void TScan::ScanStop()
{
    fScaning = false;
    fInfoTimer.stop();
    fPendingDev = nullptr;
    if (frmScan) frmScan->EndScan();
    if (fUseLogging) SetLogDisabled(true);
}

void TScan::CreateDevForm(int Index)
{
    if (Index < 0 || Index >= fDevices.size() || !ScanTypeList) return;
    QObject* obj = fDevices[Index];
    auto* info = qobject_cast<IDevGlobalInfo*>(obj);
    if (!info) return;
    if (fMainForm)
        for (QWidget* child : fMainForm->DevForms()) {
            auto* form = qobject_cast<IDevFormInfo*>(child);
            if (form && form->DevAdres() == info->GetAdres()) {
                ShowChildForm(child);
                return;
            }
        }
    TAddressIDRec rec;
    if (!ScanTypeList->FindAddressRec(obj, rec)) return;
    TKVDevInfo* desc = ScanTypeList->GetDevInfo(rec.ID);
    if (!desc) return;
    info->SetOnAdditionalRegResive(TNotifyEvent());
    if (MainLib && !MainLib->LangIsReady(rec.ID, info->DeviceName())) return;
    QObject* devObj = ScanTypeList->CreateDevObject(rec.ID, rec.Address);
    if (!devObj) return;
    if (auto* quick = qobject_cast<IQuickUpdate*>(devObj))
        quick->SetQuickUpdateEvent(TNotifyEvent(frmScan.data(), &TfrmScan::FastUpdateEvent));
    if (frmScan && frmScan->UseSecretCommand()) {
        ShowServiceForm(desc->CreateCustomForm(AppObject(), devObj, KVServiceCode));
        return;
    }
    QWidget* window = desc->CreateDevForm(AppObject(), devObj);
    if (!window) return;
    ScanTypeList->AddChildControl(rec.ID, rec.Address, window);
    if (fMainForm) fMainForm->AddDevForm(window);
}

void TScan::CloseActiveConnections()
{
    if (!ScanTypeList) return;
    for (const QPointer<QObject>& obj : fDevices) {
        TAddressIDRec rec;
        if (!obj || !ScanTypeList->FindAddressRec(obj, rec)) continue;
        fAddrList.removeAll(rec.Address);
        QWidget* child = ScanTypeList->FindChildInItems(rec.ID, rec.Address);
        if (!child) continue;
        // Stop the window's traffic before it goes, so no reply reaches a freed window.
        if (auto* info = qobject_cast<IDevFormInfo*>(child)) info->DoOnClose();
        ScanTypeList->ClearChildControl(child, true);
    }
}

void TScan::Clear()
{
    fDevices.clear();
    if (frmScan) frmScan->SetListCount(0);
}

void TScan::AddFoundDevice(QObject* DevObj)
{
    auto* info = qobject_cast<IDevGlobalInfo*>(DevObj);
    if (!info || fDevices.contains(DevObj)) return;
    fDevices.append(DevObj);
    fAddrList.append(info->GetAdres());
    if (frmScan) frmScan->SetListCount(int(fDevices.size()));
}

void TScan::SelectDevInList(int Adres)
{
    if (!frmScan) return;
    frmScan->lst->clearSelection();
    for (int i = 0; i < fDevices.size(); ++i) {
        auto* info = qobject_cast<IDevGlobalInfo*>(fDevices[i].data());
        if (!info)
            throw Exception(
                QString::fromUtf8("Item in s\u0441an list does not support IDevGlobalInfo interface"));
        if (info->GetAdres() == Adres)
            frmScan->lst->selectionModel()->select(frmScan->lst->model()->index(i, 0),
                                                   QItemSelectionModel::Select);
    }
}

void TScan::ClearSelection()
{
    if (frmScan) frmScan->lst->clearSelection();
}

void TScan::UpdateUserInfo(QObject* DevInfoObj)
{
    if (frmScan) frmScan->ShowDevInfoItems(DevInfoObj, false);
}

void TScan::ViewDevInfoWin()
{
    if (frmDetailDevInfo) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frmDetailDevInfo->parentWidget())) {
            sub->showNormal();
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        }
        frmDetailDevInfo->raise();
        return;
    }
    if (!fMainForm) return;
    auto* form = new TfrmDetailDevInfo();
    form->SetDevicesList(FoundDevices());
    fMainForm->AddDevForm(form);
}

void TScan::GetScanInfoList(QStringList& List, bool AddDevNames)
{
    List.clear();
    LoadDevListForScan();
    if (AddDevNames) {
        const int com = TScanInfoList::PortNumber(PortName());
        for (int i = 0; i < int(fDevListForScan.size()); ++i) {
            TKVDevInfo* info = fDevListForScan[i];
            TMBReg* reg = info ? info->GetHeadReg() : nullptr;
            const QString poll =
                reg ? TScanInfoList::Describe({1, reg->MBFuncRead(), std::uint8_t(reg->CountInByte()),
                                               std::uint8_t(std::min(com, 255)), reg->Adress()})
                    : QString();
            List << Format(QStringLiteral("%.2d. %s - %s"), {i, info ? info->DeviceName() : QString(), poll});
        }
        return;
    }
    FillScanInfoList();
    for (int i = 0; i < fScanInfoList.size(); ++i)
        List << Format(QStringLiteral("%.2d. %s"), {i, TScanInfoList::Describe(fScanInfoList[i])});
}
