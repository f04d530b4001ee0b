#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <functional>
#include <memory>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

// Draws the column titles and rows of Model onto the printer's pages, as many as the rows need, with
// Font; the title row repeats on every page. Answers the number of pages.
int PaintGridPages(QPainter& Painter, QPrinter& Printer, const QAbstractItemModel* Model, const QFont& Font);

// The print dialog of a data grid: printer choice and setup, font, copies and a preview of the pages.
// The margin, page-choice, caption, footer and table options are shown but not applied.
class TfrmDBGridPrintDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
public:
    explicit TfrmDBGridPrintDialog(QWidget* AOwner = nullptr);
    ~TfrmDBGridPrintDialog() override;

    QTableView* DBGrid() const;
    void SetDBGrid(QTableView* Grid);
    void UpdatePreview();
    // Makes the printer of the list entry current.
    void SelectPrinter(int Index);
    void PrintGrid();
    QPrinter* Printer() const { return fPrinter.get(); }
    QFont PrintFont() const { return fFont; }
    void SetPrintFont(const QFont& Font);
    int PreviewPageCount() const;

    // The name of the list entry that prints to a PDF file when the system knows no printer.
    static QString PdfPrinterName() { return QStringLiteral("PDF"); }

    QComboBox* cbbPrinters;
    QPushButton* btnPrinterSettings;
    QSpinBox* seTop;
    QSpinBox* seBottom;
    QSpinBox* seLeft;
    QSpinBox* seRight;
    QPushButton* btnApplyMargins;
    QLineEdit* edtFont;
    QPushButton* btnFont;
    QRadioButton* rbAllPage;
    QRadioButton* rbCurrentPage;
    QSpinBox* edtCopies;
    QPushButton* btnPrint;
    QGroupBox* grpPageCaption;
    QPlainTextEdit* mePageCaption;
    QGroupBox* grpTableCaption;
    QPlainTextEdit* meTableCaption;
    QGroupBox* grpFooter;
    QCheckBox* chkPageNumber;
    QCheckBox* chkDate;
    QCheckBox* chkTime;
    QGroupBox* grpTable;
    QCheckBox* chkBacklight;
    QCheckBox* chkCenter;
    QPrintPreviewWidget* Preview;

    // Replaces the modal run of PrintGrid's dialog (tests); an empty function restores it.
    using TExecRunner = std::function<void(TfrmDBGridPrintDialog&)>;
    static void SetExecRunner(TExecRunner Runner);
    static void Execute(TfrmDBGridPrintDialog& Dialog);

private:
    void PaintPreview(QPrinter* Printer);
    void PrinterSettings();
    void ChooseFont();

    std::unique_ptr<QPrinter> fPrinter;
    QPointer<QTableView> fDBGrid;
    QFont fFont;
};
