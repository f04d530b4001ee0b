/*
 * Stands in for the window that opens the module dialog: Params hands out callbacks that lead back
 * to this host, so the host must outlive whatever uses them. Mem logs each request, then sends it
 * down one of two paths. Without a client, Transfer copies between the stream and the stored
 * database item, at once or from a zero timer. With a client, DeviceTransfer splits the request
 * into chunks and DeviceReply counts the answers until the completion can run, so the transfer
 * fields describe one transfer at a time.
 */
#include "ComModuleTestHost.h"

#include "TFDConnection.h"
#include "TMBClient.h"

#include <QBuffer>
#include <QHash>
#include <QIODevice>
#include <QTimer>
#include <algorithm>

TComModuleTestHost::TComModuleTestHost(TFDConnection* Con) : fCon(Con) {}

TComModuleTestHost::~TComModuleTestHost()
{
    // The listeners registered on the client capture this host, so they must come off before it is
    // gone.
    SetClient(nullptr);
}

void TComModuleTestHost::SetClient(TMBClient* Client)
{
    if (fClient) {
        fClient->OnReadList.Remove(this);
        fClient->OnWriteList.Remove(this);
    }
    fClient = Client;
    if (!fClient) return;
    const auto listener = [this](TMBClient*, TServerReply Reply, std::uint8_t Func, std::uint32_t Start,
                                 const TBytes& Values, TLetterOwner Owner) {
        // Replies to other owners or functions must not be counted, or the transfer would complete
        // too early.
        if (Owner != this || (Func != 0x43 && Func != 0x65)) return;
        DeviceReply(Reply == srNormalReply, int(Start), Values);
    };
    fClient->OnReadList.Add(this, listener);
    fClient->OnWriteList.Add(this, listener);
}

int TComModuleTestHost::DeviceTransfer(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& Done)
{
    auto* buffer = qobject_cast<QBuffer*>(Stream);
    if (!buffer || (Option != 1 && Option != 2) || Start < 0 || Size <= 0) return 0;
    fStream = Stream;
    fOption = Option;
    fDone = Done;
    fFailed = false;
    fOutstanding = 0;
    constexpr int chunk = 128;
    // Start 0 and Size 300 give chunks of 128, 128 and 44 bytes at 0, 128 and 256.
    for (int at = Start; at < Start + Size; at += chunk) {
        const int n = std::min(chunk, Start + Size - at);
        if (Option == 1) {
            fOutstanding += fClient->Read(0x43, std::uint32_t(at), std::uint16_t(n), this);
        } else {
            if (qint64(at) + n > buffer->buffer().size()) return 0;
            // The stream offset equals the module address, so a write at 128 sends the bytes from
            // position 128 on.
            fOutstanding += fClient->Write(0x65, std::uint32_t(at), buffer->buffer().mid(at, n), this);
        }
    }
    return Size;
}

void TComModuleTestHost::DeviceReply(bool Normal, int Start, const QByteArray& Values)
{
    if (fOutstanding <= 0) return;
    --fOutstanding;
    // One bad chunk marks the whole transfer, but the remaining replies are still counted.
    if (!Normal) fFailed = true;
    auto* buffer = qobject_cast<QBuffer*>(fStream);
    // Only reads bring bytes: into the stream at their address, growing it.
    if (Normal && buffer && fOption == 1 && Start >= 0 && !Values.isEmpty()) {
        QByteArray& data = buffer->buffer();
        if (data.size() < Start + Values.size()) data.resize(Start + Values.size());
        data.replace(Start, Values.size(), Values);
    }
    if (fOutstanding > 0) return;
    // A failed transfer counts once, however many chunks failed, and its completion is not called.
    if (fFailed) {
        ++DeviceErrors;
        return;
    }
    // Cleared before the call because the completion may start another transfer, which sets fDone
    // anew.
    const TNotifyEvent done = fDone;
    fDone = TNotifyEvent();
    if (done.Assigned()) done(nullptr);
}

QByteArray TComModuleTestHost::StoredImage() const
{
    return fCon->ExecSQLScalar(QStringLiteral("SELECT Value FROM tblBinData WHERE Section = :s AND Key = :k"),
                               {QStringLiteral("ComModule"), QStringLiteral("Params")})
        .toByteArray();
}

void TComModuleTestHost::StoreImage(const QByteArray& Image)
{
    // Deleting first keeps one row for the item when an image is stored again.
    fCon->ExecSQL(QStringLiteral("DELETE FROM tblBinData WHERE Section = :s AND Key = :k"),
                  {QStringLiteral("ComModule"), QStringLiteral("Params")});
    fCon->ExecSQL(QStringLiteral("INSERT INTO tblBinData (Section, Key, Value) VALUES (:s, :k, :v)"),
                  {QStringLiteral("ComModule"), QStringLiteral("Params"), Image});
}

// A read puts the stored item into the stream from position 0; a write stores the whole stream.
void TComModuleTestHost::Transfer(QIODevice* Stream, int, int, int Option)
{
    auto* buffer = qobject_cast<QBuffer*>(Stream);
    if (!buffer) return;
    if (Option == 1) {
        const QByteArray image = StoredImage();
        QByteArray& data = buffer->buffer();
        // The stream only grows: a 4-byte image put into a 10-byte stream leaves the last 6 bytes
        // as they were.
        if (data.size() < image.size()) data.resize(image.size());
        data.replace(0, image.size(), image);
    } else if (Option == 2) {
        StoreImage(buffer->buffer());
    }
}

int TComModuleTestHost::Mem(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& Done)
{
    Calls.push_back({Start, Size, Option, Done.Assigned()});
    if (fClient) return DeviceTransfer(Stream, Start, Size, Option, Done);
    const int stored = int(StoredImage().size());
    // With no completion the caller could not learn of a later answer, so Deferred is ignored.
    if (!Deferred || !Done.Assigned()) {
        Transfer(Stream, Start, Size, Option);
        if (Done.Assigned()) Done(nullptr);
        return Option == 1 ? stored : Size;
    }
    // Later, as a line answers: the completion holds the stream the dialog handed over.
    ++fPending;
    QTimer::singleShot(0, &fTimerContext, [this, Stream, Start, Size, Option, Done] {
        // The image is read when the timer fires, so a StoreImage made meanwhile is what arrives,
        // though the returned size was measured at the request.
        Transfer(Stream, Start, Size, Option);
        Done(nullptr);
        // Lowered after Done, so Pending still counts this answer while the completion runs.
        --fPending;
    });
    return Option == 1 ? stored : Size;
}

QString TComModuleTestHost::LangStr(const QString& Key) const
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("DataNotSaved\\Message"),
         QStringLiteral("The changes of the communication module settings are not written to the module.")},
        {QStringLiteral("ComModule\\ConfigNotFound"), QStringLiteral("Compatible configuration is not detected")},
        {QStringLiteral("DataAreWritten\\Message"), QStringLiteral("Data are written to the module")},
        {QStringLiteral("DataAreChanged\\Message"), QStringLiteral("Data are changed")},
    };
    return texts.value(Key);
}

int TComModuleTestHost::SaveChange(const QString& Message, QObject*)
{
    SaveChangeMessages << Message;
    if (SaveChangeAnswers.empty()) return 0;
    const int answer = SaveChangeAnswers.front();
    SaveChangeAnswers.erase(SaveChangeAnswers.begin());
    return answer;
}

TComModuleDlgParams TComModuleTestHost::Params(const QString& DBFolder) const
{
    // SaveChange and Mem change the host's records, so the callbacks need a non-const pointer.
    auto* self = const_cast<TComModuleTestHost*>(this);
    TComModuleDlgParams p;
    p.DevCon = fCon;
    p.LangName = QStringLiteral("En");
    p.DevName = QStringLiteral("Feeder 1");
    p.DevIdent = QStringLiteral("KV-TEST-1");
    p.DBFileFolder = DBFolder;
    p.HiddenEthKeys = QStringLiteral("Eth");
    p.StorageName = QStringLiteral("tblStorage");
    p.IsEmul = true;
    p.LangStrFunc = [self](const QString& Key) { return self->LangStr(Key); };
    p.SaveChangeFunc = [self](const QString& Message, QObject* Owner) { return self->SaveChange(Message, Owner); };
    p.MemDataFunc = [self](QIODevice* s, int start, int size, int option, const TNotifyEvent& done) {
        return self->Mem(s, start, size, option, done);
    };
    return p;
}
