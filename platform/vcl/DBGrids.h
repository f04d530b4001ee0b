#pragma once

#include "Classes.h"
#include "Controls.h"

#include <QString>
#include <vector>

class QTableView;
class TColumn;
class TDataSet;
class TDataSetTableModel;
class TDBGrid;
class TField;
namespace DBGrids_impl {
class TDBGridModel;
}

// The heading of a grid column: its caption and font. The caption is the field's display label until
// one is set; the font follows the grid's TitleFont until it is changed itself.
class TColumnTitle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
public:
    explicit TColumnTitle(TColumn* column);

    QString Caption() const;
    void SetCaption(const QString& value);
    TFont* Font() const { return fFont; }
    void SetFont(TFont* value);
    bool CaptionAssigned() const { return fCaptionAssigned; }
    bool FontAssigned() const { return fFontAssigned; }

private:
    friend class TDBGrid;
    // Takes the grid's title font while no font of its own was set.
    void FollowGridFont(const TFont& gridFont);

    TColumn* fColumn;
    TFont* fFont;
    QString fCaption;
    bool fCaptionAssigned = false;
    bool fFontAssigned = false;
    bool fFollowing = false;
};

// A column of a data grid: the field it shows (by name, without regard to case), its width in pixels
// and whether it is shown. A column whose field the dataset lacks stays empty.
class TColumn : public TCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TColumnTitle* Title READ Title)
public:
    Q_INVOKABLE explicit TColumn(TCollection* collection = nullptr);

    QString FieldName() const { return fFieldName; }
    void SetFieldName(const QString& value);
    int Width() const { return fWidth; }
    void SetWidth(int value); // never below 0
    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    TColumnTitle* Title() const { return fTitle; }

    // The grid the column belongs to, nullptr outside one.
    TDBGrid* Grid() const;
    // The field of the grid's dataset that the column shows, nullptr when there is none.
    TField* Field() const;

private:
    friend class TColumnTitle;
    friend class TDBGrid;
    void TitleChanged();

    TColumnTitle* fTitle;
    QString fFieldName;
    int fWidth = 64;
    bool fVisible = true;
    bool fDefault = false; // made by the grid from the dataset's fields
};

// A data grid: a read-only table view of a dataset's records, one row per record and one column per
// item of Columns. Without columns of its own the grid shows every field of the dataset, and follows
// the dataset's fields as it opens and closes; once columns are given, those are the grid's. Choosing a
// row moves the dataset to that record, and the grid shows the dataset's current record whenever the
// records change. The dataset is a link, not a published property: datasets are no components.
class TDBGrid : public TCustomControl
{
    Q_OBJECT
    Q_PROPERTY(TCollection* Columns READ Columns)
    Q_PROPERTY(TFont* TitleFont READ TitleFont WRITE SetTitleFont)
public:
    Q_INVOKABLE explicit TDBGrid(QObject* AOwner = nullptr);
    ~TDBGrid() override;

    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* value);

    TCollection* Columns() const { return fColumns; }
    int ColumnCount() const;
    TColumn* Column(int index) const; // nullptr out of range
    TColumn* AddColumn(const QString& fieldName);
    // True while the columns are the ones the grid made from the dataset's fields.
    bool DefaultColumns() const;

    // The font of the column headings that set none of their own.
    TFont* TitleFont() const { return fTitleFont; }
    void SetTitleFont(TFont* value);

    QTableView* View() const { return fView; }

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    friend class TColumn;
    void DataLayoutChanged();
    void ColumnsChanged();
    bool DefaultColumnsStale() const;
    void BuildDefaultColumns();
    void DropDefaultColumns();
    void ApplyTitleFont();
    void ApplyColumnGeometry();
    void ShowCurrentRecord();
    void RecordChosen(int row);
    void SectionResized(int index, int newSize);

    TDataSetTableModel* fSource;
    DBGrids_impl::TDBGridModel* fModel;
    QTableView* fView;
    TCollection* fColumns;
    TFont* fTitleFont;
    int fBusy = 0; // inside the grid's own changes: no re-entry, no feedback from the view
};
