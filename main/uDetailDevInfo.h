#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QAction;
class QTableView;
class QToolBar;
class TFDMemTable;

// The devices the scan found, one row each: address, name, type code, serial number, substation and
// feeder. A click on a column title sorts by that column.
class TfrmDetailDevInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmDetailDevInfo(QWidget* AOwner = nullptr);
    ~TfrmDetailDevInfo() override;

    const QList<QPointer<QObject>>& DevicesList() const { return fDevices; }
    void SetDevicesList(const QList<QPointer<QObject>>& Devices);
    void UpdateDevList();
    void SortByColumn(int Column);

    QToolBar* tbMain;
    QAction* btnSave;
    QAction* btnPrint;
    QTableView* grid;
    TFDMemTable* tblm;
    // The column titles, from the language text "GridCaption" of the form.
    QStringList Titles;

private:
    QList<QPointer<QObject>> fDevices;
};

// The one details window while it exists.
extern QPointer<TfrmDetailDevInfo> frmDetailDevInfo;
