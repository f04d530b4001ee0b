/*
 * Lays a table model out as a ruled grid on printer pages, and runs the dialog that previews and
 * prints it. Preview and paper share one painting routine, PaintGridPages, and one QPrinter
 * object, so a change of printer, page setup or font shows in both. Setters change the stored
 * grid, font or printer and then refresh the preview, which asks for its pages again through
 * paintRequested. The grid is only observed: without one, or without a model, a single page with
 * no cells comes out. Execute normally shows the dialog modally, unless a process-wide runner has
 * been set to take its place.
 */
#include "uDBGridPrintDialog.h"

#include "ExceptionGuard.h"
#include "uKVFormEnv.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace uDBGridPrintDialog_impl {
// Handing out a reference to the function-local static lets SetExecRunner assign the very object
// that Execute tests; it is created on first use and shared by every dialog.
TfrmDBGridPrintDialog::TExecRunner& ExecRunner()
{
    static TfrmDBGridPrintDialog::TExecRunner runner;
    return runner;
}
} // namespace uDBGridPrintDialog_impl

int PaintGridPages(QPainter& Painter, QPrinter& Printer, const QAbstractItemModel* Model, const QFont& Font)
{
    // Only the size of the printable rectangle is kept. The painter's origin already lies at its
    // top left corner unless the printer is in full-page mode, so drawing starts at 0,0.
    const QRectF page = Printer.pageLayout().paintRectPixels(Printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());
    // Binding the font to the painter's device makes its metrics come out in printer pixels. With
    // screen metrics the row height would not fit text drawn at printer resolution.
    Painter.setFont(QFont(Font, Painter.device()));
    const QFontMetricsF fm(Painter.font());
    const qreal rowH = fm.height() * 1.4;
    // A null model counts as no columns and no rows, so neither loop below reaches Model.
    const int columns = Model ? Model->columnCount() : 0;
    const int rows = Model ? Model->rowCount() : 0;
    const qreal colW = columns > 0 ? area.width() / columns : area.width();
    // One row is set aside for the titles: a height of 1000 with rows of 30 gives 33 - 1 = 32 data
    // rows. The minimum of 1 keeps the next line from dividing by zero on a very low page.
    const int rowsPerPage = std::max(1, int(area.height() / rowH) - 1);
    // Rounds up: 65 rows at 32 a page give (65 + 31) / 32 = 3 pages. Zero rows still give one
    // page, so an empty table prints its titles.
    const int pages = std::max(1, (rows + rowsPerPage - 1) / rowsPerPage);
    // Draws one framed cell. The font stays set on the painter afterwards, so every call states
    // its own weight; text that is too long ends in an ellipsis, measured with the weight actually
    // drawn.
    auto cell = [&](int Col, qreal Y, const QString& Text, bool Bold) {
        const QRectF r(area.left() + Col * colW, Y, colW, rowH);
        Painter.drawRect(r);
        QFont f = Painter.font();
        f.setBold(Bold);
        Painter.setFont(f);
        Painter.drawText(r.adjusted(fm.averageCharWidth() / 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetricsF(f).elidedText(Text, Qt::ElideRight, colW - fm.averageCharWidth()));
    };
    for (int p = 0; p < pages; ++p) {
        // Starting to paint has already opened the first page; a call before it would put out a
        // blank sheet.
        if (p > 0) Printer.newPage();
        qreal y = area.top();
        for (int c = 0; c < columns; ++c)
            cell(c, y, Model->headerData(c, Qt::Horizontal).toString(), true);
        y += rowH;
        // With 40 rows at 32 a page, the second page (p = 1) takes rows 32 to 39; std::min stops
        // it short of 64.
        for (int r = p * rowsPerPage; r < std::min(rows, (p + 1) * rowsPerPage); ++r, y += rowH)
            for (int c = 0; c < columns; ++c)
                cell(c, y, Model->data(Model->index(r, c)).toString(), false);
    }
    return pages;
}

void TfrmDBGridPrintDialog::SetExecRunner(TExecRunner Runner)
{
    uDBGridPrintDialog_impl::ExecRunner() = std::move(Runner);
}

void TfrmDBGridPrintDialog::Execute(TfrmDBGridPrintDialog& Dialog)
{
    // An empty std::function tests false, which is what brings back the ordinary modal run.
    if (auto& runner = uDBGridPrintDialog_impl::ExecRunner())
        runner(Dialog);
    else
        Dialog.exec();
}

TfrmDBGridPrintDialog::TfrmDBGridPrintDialog(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("frmDBGridPrintDialog"));
    setWindowTitle(QStringLiteral("Print"));
    setMinimumSize(505, 470);
    fFont = QFont(QStringLiteral("Arial"), 10);

    auto* left = new QVBoxLayout;
    auto* grpPrinter = new QGroupBox(QStringLiteral("Printer"), this);
    cbbPrinters = new QComboBox(grpPrinter);
    btnPrinterSettings = new QPushButton(QStringLiteral("Settings..."), grpPrinter);
    auto* lp = new QVBoxLayout(grpPrinter);
    lp->addWidget(cbbPrinters);
    lp->addWidget(btnPrinterSettings);
    left->addWidget(grpPrinter);

    auto* grpMargins = new QGroupBox(QStringLiteral("Margins"), this);
    auto* lm = new QGridLayout(grpMargins);
    int i = 0;
    // Pairs the address of each member pointer with its label, so one loop creates the box and
    // stores it in the member. After the four rows i is 4, the row the Apply button takes.
    for (auto [box, name] : {std::pair{&seTop, "Top"}, {&seBottom, "Bottom"}, {&seLeft, "Left"}, {&seRight, "Right"}}) {
        *box = new QSpinBox(grpMargins);
        (*box)->setRange(0, 100);
        lm->addWidget(new QLabel(QString::fromLatin1(name), grpMargins), i, 0);
        lm->addWidget(*box, i++, 1);
    }
    btnApplyMargins = new QPushButton(QStringLiteral("Apply"), grpMargins);
    lm->addWidget(btnApplyMargins, i, 1);
    left->addWidget(grpMargins);

    auto* grpFont = new QGroupBox(QStringLiteral("Font"), this);
    edtFont = new QLineEdit(grpFont);
    edtFont->setReadOnly(true);
    btnFont = new QPushButton(QStringLiteral("..."), grpFont);
    auto* lf = new QHBoxLayout(grpFont);
    lf->addWidget(edtFont);
    lf->addWidget(btnFont);
    left->addWidget(grpFont);

    auto* rgPrintPages = new QGroupBox(QStringLiteral("Pages"), this);
    rbAllPage = new QRadioButton(QStringLiteral("AllPage"), rgPrintPages);
    rbAllPage->setChecked(true);
    rbCurrentPage = new QRadioButton(QStringLiteral("CurrentPage"), rgPrintPages);
    auto* lr = new QVBoxLayout(rgPrintPages);
    lr->addWidget(rbAllPage);
    lr->addWidget(rbCurrentPage);
    left->addWidget(rgPrintPages);

    auto* grpCopies = new QGroupBox(QStringLiteral("Copies"), this);
    edtCopies = new QSpinBox(grpCopies);
    edtCopies->setRange(1, 50);
    (new QHBoxLayout(grpCopies))->addWidget(edtCopies);
    left->addWidget(grpCopies);
    btnPrint = new QPushButton(QStringLiteral("Print"), this);
    left->addWidget(btnPrint);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    grpPageCaption = new QGroupBox(QStringLiteral("Page caption"), this);
    grpPageCaption->setCheckable(true);
    mePageCaption = new QPlainTextEdit(grpPageCaption);
    (new QVBoxLayout(grpPageCaption))->addWidget(mePageCaption);
    grpTableCaption = new QGroupBox(QStringLiteral("Table caption"), this);
    grpTableCaption->setCheckable(true);
    meTableCaption = new QPlainTextEdit(grpTableCaption);
    (new QVBoxLayout(grpTableCaption))->addWidget(meTableCaption);
    grpFooter = new QGroupBox(QStringLiteral("Footer"), this);
    grpFooter->setCheckable(true);
    chkPageNumber = new QCheckBox(QStringLiteral("Page number"), grpFooter);
    chkDate = new QCheckBox(QStringLiteral("Date"), grpFooter);
    chkTime = new QCheckBox(QStringLiteral("Time"), grpFooter);
    auto* lft = new QVBoxLayout(grpFooter);
    for (QCheckBox* c : {chkPageNumber, chkDate, chkTime})
        lft->addWidget(c);
    grpTable = new QGroupBox(QStringLiteral("Table"), this);
    grpTable->setCheckable(true);
    chkBacklight = new QCheckBox(QStringLiteral("Backlight"), grpTable);
    chkCenter = new QCheckBox(QStringLiteral("Centre"), grpTable);
    auto* lt = new QVBoxLayout(grpTable);
    lt->addWidget(chkBacklight);
    lt->addWidget(chkCenter);
    for (QGroupBox* g : {grpPageCaption, grpTableCaption, grpFooter, grpTable})
        right->addWidget(g);
    right->addStretch(1);

    // The printers the system knows; with none, printing goes to a PDF file.
    const QStringList names = QPrinterInfo::availablePrinterNames();
    const QString current = QPrinterInfo::defaultPrinterName();
    if (names.isEmpty()) {
        cbbPrinters->addItem(PdfPrinterName());
        fPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        fPrinter->setOutputFormat(QPrinter::PdfFormat);
    } else {
        cbbPrinters->addItems(names);
        // The system can have printers and yet no default one; the first in the list then stands
        // in.
        const QPrinterInfo info = QPrinterInfo::printerInfo(current.isEmpty() ? names.first() : current);
        fPrinter = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // indexOf gives -1 for a name not in the list, which is raised to 0. The index is set
        // before currentIndexChanged is connected, so SelectPrinter does not run during
        // construction.
        cbbPrinters->setCurrentIndex(std::max(0, int(names.indexOf(fPrinter->printerName()))));
    }

    // The preview keeps this raw pointer. A change of printer must therefore reconfigure the
    // object, as SelectPrinter does, and not replace it.
    Preview = new QPrintPreviewWidget(fPrinter.get(), this);
    Preview->setMinimumWidth(240);
    connect(Preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* Printer) { Guarded([&] { PaintPreview(Printer); }); });

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(Preview, 1);
    layout->addLayout(right);

    connect(cbbPrinters, &QComboBox::currentIndexChanged, this, GuardedSlot([this](int I) { SelectPrinter(I); }));
    connect(btnPrinterSettings, &QPushButton::clicked, this, GuardedSlot([this] { PrinterSettings(); }));
    connect(btnFont, &QPushButton::clicked, this, GuardedSlot([this] { ChooseFont(); }));
    connect(btnPrint, &QPushButton::clicked, this, GuardedSlot([this] { PrintGrid(); }));
    // Needs both edtFont and Preview to exist, since it writes to the one and refreshes the other.
    SetPrintFont(fFont);
    KVGlobal::LoadFormCaptions(QStringLiteral("KVGlobal"), this, false);
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
TfrmDBGridPrintDialog::~TfrmDBGridPrintDialog() = default;

QTableView* TfrmDBGridPrintDialog::DBGrid() const
{
    return fDBGrid;
}

void TfrmDBGridPrintDialog::SetDBGrid(QTableView* Grid)
{
    // Held in a QPointer, so it turns null by itself when the grid is destroyed; the dialog does
    // not own the grid.
    fDBGrid = Grid;
    UpdatePreview();
}

void TfrmDBGridPrintDialog::UpdatePreview()
{
    // Makes the widget emit paintRequested, which leads back to PaintPreview; the page count
    // follows from that run.
    Preview->updatePreview();
}

int TfrmDBGridPrintDialog::PreviewPageCount() const
{
    return Preview->pageCount();
}

void TfrmDBGridPrintDialog::SetPrintFont(const QFont& Font)
{
    fFont = Font;
    // For the initial font this reads "Arial, 10".
    edtFont->setText(QStringLiteral("%1, %2").arg(Font.family()).arg(Font.pointSize()));
    UpdatePreview();
}

void TfrmDBGridPrintDialog::SelectPrinter(int Index)
{
    const QString name = cbbPrinters->itemText(Index);
    // itemText is empty for an index outside the list, such as the -1 a cleared combo box reports;
    // the current printer then stays.
    if (name.isEmpty()) return;
    // The name alone does not decide: an installed printer may also be called "PDF", and it must
    // be driven as a native one.
    if (name == PdfPrinterName() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        fPrinter->setOutputFormat(QPrinter::PdfFormat);
    } else {
        fPrinter->setOutputFormat(QPrinter::NativeFormat);
        fPrinter->setPrinterName(name);
    }
    UpdatePreview();
}

void TfrmDBGridPrintDialog::PaintPreview(QPrinter* Printer)
{
    // The painter ends its work when it goes out of scope, so the pages are complete on return.
    QPainter painter(Printer);
    PaintGridPages(painter, *Printer, fDBGrid ? fDBGrid->model() : nullptr, fFont);
}

void TfrmDBGridPrintDialog::PrintGrid()
{
    // The copy count is read just before painting starts, because it has to be set before the job
    // begins.
    fPrinter->setCopyCount(edtCopies->value());
    QPainter painter;
    // The painter is created unbound so that a printer or output file that cannot be opened is
    // noticed here, before any page is laid out.
    if (!painter.begin(fPrinter.get())) return;
    PaintGridPages(painter, *fPrinter, fDBGrid ? fDBGrid->model() : nullptr, fFont);
    painter.end();
}

void TfrmDBGridPrintDialog::PrinterSettings()
{
    QPageSetupDialog dialog(fPrinter.get(), this);
    // An accepted setup has already been written into fPrinter; a new paper size or orientation
    // changes the rows per page, hence the refresh.
    if (dialog.exec() == QDialog::Accepted) UpdatePreview();
}

void TfrmDBGridPrintDialog::ChooseFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, fFont, this);
    // ok is false when the choice is cancelled, and the current font then stays.
    if (ok) SetPrintFont(font);
}
