/*
 * Supplies test doubles for both ends of a picture control: the sender it follows and the host it
 * asks for pictures. A list or plain server notifies its data clients, and a request record sent
 * to the host is answered from tables the test fills in beforehand. The host logs a request before
 * trying to answer it, so failed lookups are counted too. Res is set on success and left as the
 * caller had it on failure.
 */
#pragma once

// What the picture, group and button tests share: a list a control follows as its data sender, and a
// host that answers the picture requests (404 images, 405 drawings) and counts them.

#include "Controls.h"
#include "TObject.h"
#include "TStrings.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStringList>

// A list with a current index that tells its data clients when the index changes.
class TPictureTestList : public TWinControl, public IListable, public TRegClientList
{
    Q_OBJECT
    Q_INTERFACES(IListable IRegDataServer)
public:
    explicit TPictureTestList(QObject* owner = nullptr) : TWinControl(owner), TRegClientList(this) {}
    int GetItemCount() override { return 3; }
    int GetCurIndex() override { return fIndex; }
    // The index is stored before clients are told, so one that asks for it gets the new value.
    // There is no range check, and setting the same index again notifies again.
    void SetCurIndex(int Value) override
    {
        fIndex = Value;
        UpdateDataClients();
    }
    void AcceptList(TStrings*) override {}
    void OutputList(TStrings*) override {}
    void DeleteItem(int) override {}
    void ClearList() override {}
    QVariant GetData(int) override { return {}; }

private:
    int fIndex = -1;
};

// A sender that is no list.
class TPictureTestServer : public TWinControl, public TRegClientList
{
    Q_OBJECT
    Q_INTERFACES(IRegDataServer)
public:
    explicit TPictureTestServer(QObject* owner = nullptr) : TWinControl(owner), TRegClientList(this) {}
};

// PNG bytes of a plain square.
inline QByteArray PictureTestPng(const QColor& color, int size = 4)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Answers 404 and 405 from its tables and records every request as "404:key" / "405:key", with "w" for
// stores ("404w:key").
struct TPictureTestHost
{
    QHash<QString, QByteArray> Images;
    QHash<QString, QStringList> Charts;
    QSize ChartSize{20, 10};
    QStringList Log;
    bool RefuseStore = false;
    QHash<QString, QByteArray> Stored;
    QStringList StoredChart;

    void operator()(TObject* instance, int code)
    {
        if (code == 404) {
            auto* rec = RequestRecOf<TImageDataRec>(instance);
            if (!rec) return;
            Log << (rec->DoRead ? QStringLiteral("404:") : QStringLiteral("404w:")) + rec->ImageKey;
            if (!rec->DoRead) {
                if (RefuseStore) {
                    // A refused store empties the caller's buffer and leaves Res alone. Rewinding
                    // first keeps the position from lying beyond the emptied data.
                    rec->Stm->seek(0);
                    if (auto* b = qobject_cast<QBuffer*>(rec->Stm)) b->buffer().clear();
                    return;
                }
                // The position may stand at the end after the caller's writing; without the rewind
                // readAll would return nothing.
                rec->Stm->seek(0);
                Stored.insert(rec->ImageKey, rec->Stm->readAll());
                rec->Res = 1;
                return;
            }
            const auto it = Images.find(rec->ImageKey);
            if (it == Images.end() || !rec->Stm) return;
            rec->Stm->write(it.value());
            rec->ImageName = rec->ImageKey + QStringLiteral(" name");
            rec->Res = 1;
        } else if (code == 405) {
            auto* rec = RequestRecOf<TChartDataRec>(instance);
            if (!rec) return;
            Log << (rec->DoRead ? QStringLiteral("405:") : QStringLiteral("405w:")) + rec->ImageKey;
            if (!rec->DoRead) {
                StoredChart = rec->List ? rec->List->ToStringList() : QStringList();
                // A stored drawing answers 7, unlike the 1 of the other requests, so a test can
                // tell the two results apart.
                rec->Res = 7;
                return;
            }
            // An unknown key or a missing list returns with the record unchanged, apart from the
            // log entry.
            const auto it = Charts.find(rec->ImageKey);
            if (it == Charts.end() || !rec->List) return;
            rec->List->AddStrings(it.value());
            rec->ImageSize = ChartSize;
            rec->Res = 1;
        }
    }
    // The colon matters: "404:" counts image reads alone, while "404" takes in the "404w:" stores
    // as well.
    int Count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& s : Log)
            if (s.startsWith(prefix)) ++n;
        return n;
    }
};

// Blue covers just the right half, x from 10 to 20. The left half has no shape, so whatever lies
// behind the drawing shows through.
inline QStringList PictureTestDrawing()
{
    return {QStringLiteral("<?xml version=\"1.0\"?>"),
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
                           "viewBox=\"0 0 20 10\">"),
            QStringLiteral("<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"),
            QStringLiteral("</svg>")};
}
