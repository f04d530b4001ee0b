#pragma once

// The pages of a KV61RT device window as stored in the interface databases: the common one beside the
// program (page-tree kinds, frame headers, common images and charts) and the model's own ("F_" beside
// its device database: page trees, page texts, extended properties, equations, images and charts).

#include "Classes.h"
#include "DynArrays.h"

#include <QSize>
#include <QStringList>
#include <functional>

class QIODevice;
class TFDConnection;

namespace KV61RT {

using TImageNameProc = std::function<void(const QString& Name, const QString& Key, QIODevice& Stream)>;

class TdmIntfData : public TDataModule
{
    Q_OBJECT
public:
    explicit TdmIntfData(QObject* AOwner = nullptr);

    bool Init(const QString& DBPath);
    bool InitDevIntf(const QString& DBPath, int DevID);
    // Raises when fewer than the form and the frame header were found.
    void FillFrameHeaders();
    bool InitFormData(const QString& TreeName);
    bool AssignIDValues();

    // KeyStr: "Field=Value;Field=Value" naming one page row.
    void SaveFormToLines(const QString& KeyStr, QStringList& Lines);
    void SaveExtPropsToLines(const QString& KeyStr, QStringList& Lines);
    // The length of Str, or -1; a control hash is not supported and answers -1.
    int LoadSaveEqnDataStr(const QString& FormKey, const QString& CtlHash, QString& Str, bool DoRead);

    // A key ending with "L" names an image of the model's database (looked up without the "L").
    int LoadImageDataByName(const QString& ImageName, QIODevice& Stream, QString& ImageKey);
    void ProcessImageNames(const QStringList& ImageNames, QIODevice* Stream, const TImageNameProc& Proc);
    int LoadSaveImageData(const QString& ImageKey, QIODevice& Stream, QString& ImageName, bool DoRead);
    int LoadSaveChartData(const QString& ImageKey, QStringList& List, QString& ImageName, QSize& ImageSize,
                          bool DoRead);

    TFDConnection* IntfCon() const { return fIntfCon; }
    TFDConnection* IntfDevCon() const { return fIntfDevCon; }
    int DevID() const { return fDevID; }
    int TreeID() const { return fTreeID; }

private:
    struct TImageRow
    {
        bool Found = false;
        int RowCount = 0;
        QString Name;
        QByteArray Data;
        QString Chart;
        QSize Size;
    };
    TImageRow FindImage(const QString& ImageKey) const;
    // The value of Column in the first row of Table matching KeyStr among this model's rows; false when none.
    bool LocateByKeyStr(const QString& Table, const QString& KeyStr, const QString& Column,
                        QVariant& Value) const;

    TFDConnection* fIntfCon = nullptr;    // owned as a child
    TFDConnection* fIntfDevCon = nullptr; // owned as a child
    int fDevID = 0;
    int fTreeID = -1;
};

TdmIntfData* CreateIntfData(QObject* AOwner);

} // namespace KV61RT
