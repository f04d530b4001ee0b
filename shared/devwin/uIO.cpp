#include "uIO.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "TMBLib.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace uIO_impl {

constexpr int EnableRole = Qt::UserRole + 1;

// Active lines bold, the others italic; the focused line framed in red.
class TIOItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->fillRect(option.rect, option.palette.base());
        QFont font = option.font;
        const bool enable = index.data(EnableRole).toBool();
        font.setBold(enable);
        font.setItalic(!enable);
        painter->setFont(font);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(Qt::red);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
};

} // namespace uIO_impl

// ------------------------------------------------------------------ TdmIODestonation

TdmIODestonation::TdmIODestonation(QObject* AOwner) : TDataModule(AOwner)
{
    IOLetter = new TMBLetterAutoFill(this);
    IOLetter->SetMaxHole(0);
    IOAutoFill = new TDBMBRegsAutoFill(this);
    IOAutoFill->SetMBLetter(IOLetter);
}

void TdmIODestonation::Init(int IOCount)
{
    Items = QVector<QList<TIOValue>>(std::max(0, IOCount));
}

void TdmIODestonation::KVUpdate()
{
    for (QList<TIOValue>& list : Items)
        list.clear();
    IOLetter->ReadAllRegs();
}

// ------------------------------------------------------------------ TIOListBox

TIOListBox::TIOListBox(QObject* AOwner) : TFrame(AOwner)
{
    SetAlign(alLeft);
    SetBounds(0, 0, 220, 294);
    auto* top = new TPanel(this);
    top->SetParent(this);
    top->SetAlign(alTop);
    top->SetHeight(40);
    RegImg = new TKVRegImage(this);
    RegImg->SetParent(top);
    RegImg->SetAlign(alLeft);
    RegImg->SetIOIndex(0);
    lbl = new TLabel(this);
    lbl->SetParent(top);
    lbl->SetAlign(alClient);
    lbl->SetAlignment(taCenter);
    lbl->Font()->SetSize(16);
    lbl->SetCaption(QStringLiteral("-"));
    auto* host = new TPanel(this);
    host->SetParent(this);
    host->SetAlign(alClient);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    lst = new QListView(host);
    fModel = new QStandardItemModel(lst);
    lst->setModel(fModel);
    lst->setItemDelegate(new uIO_impl::TIOItemDelegate(lst));
    lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(lst);
}

void TIOListBox::Init(const QString& IOName, int IOIndex)
{
    fIOIndex = IOIndex;
    setObjectName(objectName() + QString::number(IOIndex));
    lbl->SetCaption(IOName + QString::number(IOIndex));
    lst->setProperty("Tag", IOIndex);
    RegImg->SetIOIndex(IOIndex);
}

void TIOListBox::SetItems(const QList<TIOValue>& Items)
{
    fModel->clear();
    for (const TIOValue& value : Items) {
        auto* item = new QStandardItem(value.Srt);
        item->setData(value.Enable, uIO_impl::EnableRole);
        QFont font = lst->font();
        font.setBold(value.Enable);
        font.setItalic(!value.Enable);
        item->setFont(font);
        fModel->appendRow(item);
    }
}

// ------------------------------------------------------------------ TfrmIO

TfrmIO::TfrmIO(QObject* AOwner) : TForm(AOwner)
{
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("IO"));
    IODestonation = new TdmIODestonation(this);
    DIStatusLetter = new TMBLetterAutoFill(this);
    DIStatusLetter->SetMaxHole(0);
    DIStatusAutoFill = new TDBMBRegsAutoFill(this);
    DIStatusAutoFill->SetMBLetter(DIStatusLetter);
}

void TfrmIO::Init(TMBClient* Client, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, int IOCount,
                  const QString& IOName, TStringList* RegNameList, const QString& IOStatusRegName,
                  const QString& ImgOnResourceName, const QString& ImgOffResourceName,
                  TIOAllRegsReadProc OnAllRegsRead)
{
    fOnAllRegsRead = std::move(OnAllRegsRead);
    DIStatusLetter->SetClient(Client);
    DIStatusLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
    DIStatusAutoFill->SetDBConnection(DBCon);

    IODestonation->Init(IOCount);
    TMBLetterAutoFill* letter = IODestonation->IOLetter;
    letter->SetClient(Client);
    letter->Regs()->SetMBTypeInfo(MBTypeInfo);
    letter->OnReadAllRegs = [this](TMBLetter* l) { AssignmentsRead(l); };
    IODestonation->IOAutoFill->SetDBConnection(DBCon);
    if (RegNameList) {
        TMBLib::RegNameListDecode(RegNameList, QStringLiteral("%"), QStringLiteral("|"));
        IODestonation->IOAutoFill->RegNameList()->Clear();
        IODestonation->IOAutoFill->RegNameList()->AddStrings(*RegNameList);
    }
    IODestonation->IOAutoFill->FillRegs();

    // Every Init builds the columns anew.
    qDeleteAll(IOListBoxes);
    IOListBoxes.clear();
    int left = 0;
    for (int i = 0; i < IOCount; ++i) {
        auto* box = new TIOListBox(this);
        box->setObjectName(QStringLiteral("IOListBox"));
        box->SetParent(this);
        box->Init(IOName, i + 1);
        box->SetLeft(left);
        box->RegImg->SetMBLetterAutoFill(DIStatusLetter);
        box->RegImg->SetMBRegsAutoFill(DIStatusAutoFill);
        box->RegImg->SetOnResourceName(ImgOnResourceName);
        box->RegImg->SetOffResourceName(ImgOffResourceName);
        box->RegImg->SetRegName(IOStatusRegName);
        box->RegImg->SetIOIndex(i);
        left += box->Width();
        IOListBoxes.append(box);
    }
    DIStatusAutoFill->FillRegs();
    DivideColumns();
}

QList<int> TfrmIO::ColumnWidths(int ClientWidth, int Count)
{
    QList<int> widths;
    if (Count <= 0) return widths;
    for (int i = 0; i < Count; ++i)
        widths << ClientWidth / Count + (i < ClientWidth % Count ? 1 : 0);
    return widths;
}

void TfrmIO::DivideColumns()
{
    const QList<int> widths = ColumnWidths(ClientWidth(), IOListBoxes.size());
    int left = 0;
    for (int i = 0; i < IOListBoxes.size(); ++i) {
        IOListBoxes[i]->SetAlign(alNone);
        IOListBoxes[i]->SetBounds(left, 0, widths[i], ClientHeight());
        left += widths[i];
    }
}

void TfrmIO::AssignmentsRead(TMBLetter* Letter)
{
    if (fOnAllRegsRead) fOnAllRegsRead(IODestonation, Letter);
    for (TIOListBox* box : IOListBoxes) {
        const int channel = box->IOIndex() - 1;
        box->SetItems(channel >= 0 && channel < IODestonation->Items.size() ? IODestonation->Items[channel]
                                                                            : QList<TIOValue>{});
    }
}

void TfrmIO::KVUpdate()
{
    if (isVisible()) IODestonation->KVUpdate();
    KVAutoUpdate();
}

void TfrmIO::KVAutoUpdate()
{
    if (isVisible()) DIStatusLetter->ReadAllRegs();
}

void TfrmIO::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    KVUpdate();
}

void TfrmIO::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    DivideColumns();
}
