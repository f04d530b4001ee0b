/*
 * Reads the GOOSE journal from the board into a table and shows it in a grid. Init attaches a read
 * listener to the device's client, and ReadLog then starts at the first address. From there
 * RequestBlock and ClientRead alternate: each good reply is decoded into rows and triggers the
 * next request, until the journal ends, the address range is used up or a reply fails. All these
 * endings go through Finish, which clears fReading and frees the button.
 */
#include "ufrmLogComGoose.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "StdCtrls.h"
#include "ExceptionGuard.h"
#include "Events.h"
#include "uDMLog.h"
#include "uMBStructurDataSet.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QTableView>
#include <QTimeZone>
#include <algorithm>

namespace GooseJournal {

namespace {

// 44 inputs make four groups of 11 and use five and a half of the field's six bytes; 40 relays
// make four groups of 10 and fill five bytes exactly.
constexpr int DIChannels = 44, DIGroup = 11, KLChannels = 40, KLGroup = 10;

// Bits count from the lowest bit of byte 0: index 10 is bit 2 of byte 1. The index is not checked,
// so callers must stay within the field.
bool Bit(const TBytes& Field, int Index)
{
    return (quint8(Field[Index / 8]) >> (Index % 8)) & 1;
}

// One digit a channel from channel 1 upward, a blank between groups.
QString States(const TBytes& Field, int Channels, int Group)
{
    // Inputs give 44 digits and 3 blanks, 47 characters, and relays 43; both fit the 50-character
    // columns.
    QString out;
    for (int n = 0; n < Channels; ++n) {
        if (n > 0 && n % Group == 0) out += u' ';
        out += Bit(Field, n) ? u'1' : u'0';
    }
    return out;
}

// Lists the changed channels as "DI03 (0 - 1)", number first, then the state before and after. It
// runs over whole bytes, so the input in bit 7 of the sixth DI byte appears as DI48 although
// States stops at 44. Both fields must have the same length.
QString Differences(const QString& Caption, const TBytes& Befor, const TBytes& After)
{
    QStringList out;
    for (int n = 0; n < Befor.size() * 8; ++n)
        if (Bit(Befor, n) != Bit(After, n))
            out << Caption + QString::asprintf("%.2d (%d - %d)", n + 1, int(Bit(Befor, n)), int(Bit(After, n)));
    return out.join(QStringLiteral(", "));
}

TBytes Reversed(const TBytes& Field)
{
    TBytes out(Field);
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

// Sent messages are numbered from 1 again, so 18 gives "Отправлен GOOSE 2". An unlisted code gives
// an empty text, and the row still keeps the number in its Source column.
QString SourceText(int Source)
{
    if (Source >= 1 && Source <= 3) return QStringLiteral("Принят GOOSE %1").arg(Source);
    if (Source >= 17 && Source <= 19) return QStringLiteral("Отправлен GOOSE %1").arg(Source - 16);
    if (Source == 20) return QStringLiteral("DI COM");
    return {};
}

// Size and marker are checked before anything is written, so Out is untouched when the result is
// false. Numbers of several bytes are stored high byte first.
bool Decode(const TBytes& Item, TGooseJournalItem& Out)
{
    if (Item.size() != ItemSize || Item[0] != '#') return false;
    // Going through quint8 keeps bytes from 0x80 up from being sign-extended and spoiling the
    // shifts.
    const auto byte = [&](int i) { return quint32(quint8(Item[i])); };
    Out.ItemNumber = int(byte(1) << 8 | byte(2));
    const quint32 seconds = byte(3) << 24 | byte(4) << 16 | byte(5) << 8 | byte(6);
    const quint32 fraction = byte(7) << 8 | byte(8);
    // The fraction counts 1/65536 of a second: 32768 * 1000 / 65536 is 500 ms. The largest
    // product, 65535000, still fits 32 bits, and the result never exceeds 999.
    Out.Time = QDateTime::fromSecsSinceEpoch(qint64(seconds), QTimeZone::utc()).addMSecs(fraction * 1000 / 65536);
    // Every DI field holds 6 bytes: bit 7 of the sixth is the board's own input.
    const TBytes diBefor = Item.mid(9, 6), klBefor = Item.mid(15, 5), diAfter = Item.mid(20, 6),
                 klAfter = Item.mid(26, 5);
    // Only the stored byte fields are reversed. The texts and differences below use the original
    // order, where channel 1 is bit 0 of the first byte.
    Out.DI_Befor = Reversed(diBefor);
    Out.KL_Befor = Reversed(klBefor);
    Out.DI_After = Reversed(diAfter);
    Out.KL_After = Reversed(klAfter);
    Out.DI_Befor_Str = States(diBefor, DIChannels, DIGroup);
    Out.KL_Befor_Str = States(klBefor, KLChannels, KLGroup);
    Out.DI_After_Str = States(diAfter, DIChannels, DIGroup);
    Out.KL_After_Str = States(klAfter, KLChannels, KLGroup);
    Out.DI_Dif = Differences(QStringLiteral("DI"), diBefor, diAfter);
    Out.KL_Dif = Differences(QStringLiteral("KL"), klBefor, klAfter);
    Out.Source = int(byte(31));
    Out.SourceStr = SourceText(Out.Source);
    return true;
}

} // namespace GooseJournal

TfrmLogComGoose::TfrmLogComGoose(QObject* AOwner) : TfrmLogTable(AOwner)
{
    setObjectName(QStringLiteral("frmLogComGoose"));
    auto* dm = new TdmLog(nullptr); // freed by the log page
    // tbl must be set before CreateTable, which works on it.
    tbl = dm->mbCDS;
    CreateTable();
    InitdmLog(dm);
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { ReadLog(); }); }));
    pb->setRange(0, 1024);
}

TfrmLogComGoose::~TfrmLogComGoose()
{
    // The listener captures this page, so it must be gone from the client before the page is.
    if (fClient) fClient->OnReadList.Remove(this);
}

namespace {

// The order of the rows below is the field order, and Finish hides the grid columns from index 10
// on. Moving or adding a visible column means changing that limit too. An empty caption leaves the
// field without a display label.
struct TColumn
{
    const char* Name;
    TFieldType Type;
    int Size;
    const char* Caption;
};
// The grid shows the first ten; the state bytes and the source code follow.
const TColumn cColumns[] = {
    {"ItemNumber", ftInteger, 0, "№"},
    {"DT", ftWideString, 24, "Дата/время"},
    {"MSecOfDay", ftInteger, 0, "Мс"},
    {"DI_Befor_Str", ftWideString, 50, "DI до"},
    {"DI_After_Str", ftWideString, 50, "DI после"},
    {"KL_Befor_Str", ftWideString, 50, "KL до"},
    {"KL_After_Str", ftWideString, 50, "KL после"},
    {"SourceStr", ftWideString, 50, "Источник"},
    {"DI_Dif", ftWideString, 500, "DI изм."},
    {"KL_Dif", ftWideString, 500, "KL изм."},
    {"DI_Befor", ftBytes, 6, ""},
    {"KL_Befor", ftBytes, 5, ""},
    {"DI_After", ftBytes, 6, ""},
    {"KL_After", ftBytes, 5, ""},
    {"Source", ftSmallint, 0, ""},
};

} // namespace

void TfrmLogComGoose::CreateTable()
{
    // The definitions are added once; later calls only create the data set again from them.
    if (tbl->FieldDefs().Count() == 0)
        for (const TColumn& c : cColumns)
            tbl->FieldDefs().Add(QString::fromUtf8(c.Name), c.Type, c.Size);
    // Opening anew makes new fields: their heads are set each time.
    tbl->CreateDataSet();
    for (const TColumn& c : cColumns)
        if (*c.Caption) tbl->FieldByName(QString::fromUtf8(c.Name))->SetDisplayLabel(QString::fromUtf8(c.Caption));
    tbl->SetIndexFieldNames(QStringLiteral("ItemNumber"));
}

void TfrmLogComGoose::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    // The old client is released before the pointer changes; otherwise it would keep calling this
    // page, and a second Init with the same client would add another listener.
    if (fClient) fClient->OnReadList.Remove(this);
    fClient = Info ? Info->Client : nullptr;
    if (fClient)
        fClient->OnReadList.Add(this, [this](TMBClient*, TServerReply Reply, std::uint8_t Func, std::uint32_t,
                                             const TBytes& Values, TLetterOwner Owner) {
            ClientRead(Reply, Func, Values, Owner);
        });
    pb->setRange(0, 1024);
}

void TfrmLogComGoose::ReadLog()
{
    if (!fDevInfo || !fClient) return;
    fCursor = GooseJournal::FirstAddress;
    CreateTable();
    lblCount->SetText(QString());
    btnGet->setEnabled(false);
    // The range 0x600000 to 0x607FFF holds 256 blocks of four items, hence 1024 steps.
    PBStart(1024);
    // Set before the request, because ClientRead drops replies while it is false and RequestBlock
    // may call Finish at once, which has to have the last word.
    fReading = true;
    RequestBlock();
}

void TfrmLogComGoose::RequestBlock()
{
    // The request is the address in three bytes, high byte first, then the length: for 0x600080 it
    // is 60 00 80 80.
    TBytes request;
    for (const int shift : {16, 8, 0})
        request.append(char(fCursor >> shift));
    request.append(char(GooseJournal::BlockSize));
    // Emulation has no board: nothing is queued and the read ends at once.
    if (!fClient || !fClient->InitCustomTransaction(GooseJournal::ReadFunction, request, this)) Finish();
}

void TfrmLogComGoose::ClientRead(TServerReply ServerReply, std::uint8_t Func, const TBytes& Values,
                                 TLetterOwner LetterOwner)
{
    // The client also reports replies to requests of other owners; only this page's own journal
    // read, while one is running, may move the cursor.
    if (LetterOwner != this || Func != GooseJournal::ReadFunction || !fReading) return;
    if (ServerReply != srNormalReply) {
        Finish();
        return;
    }
    pb->setValue(pb->value() + 4);
    // A short block adds no rows: the loop below does not start and the read finishes.
    bool complete = Values.size() >= GooseJournal::BlockSize;
    for (qsizetype at = 0; at + GooseJournal::ItemSize <= Values.size() && complete; at += GooseJournal::ItemSize) {
        TGooseJournalItem item;
        if (!GooseJournal::Decode(Values.mid(at, GooseJournal::ItemSize), item)) {
            complete = false; // the end of the written journal
            break;
        }
        // Items ahead of the end marker in the same block are kept.
        AddRow(item);
    }
    fCursor += GooseJournal::BlockSize;
    // The last block starts at 0x607F80; after it the cursor is 0x608000, past LastAddress, and
    // the reading stops.
    if (complete && fCursor < GooseJournal::LastAddress)
        RequestBlock();
    else
        Finish();
}

void TfrmLogComGoose::AddRow(const TGooseJournalItem& Item)
{
    tbl->Append();
    const auto set = [&](const char* Name, const QVariant& Value) {
        tbl->FieldByName(QString::fromUtf8(Name))->SetValue(Value);
    };
    set("ItemNumber", Item.ItemNumber);
    set("DT", Item.Time.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz")));
    set("MSecOfDay", Item.Time.time().msecsSinceStartOfDay());
    set("DI_Befor", Item.DI_Befor);
    set("DI_Befor_Str", Item.DI_Befor_Str);
    set("KL_Befor", Item.KL_Befor);
    set("KL_Befor_Str", Item.KL_Befor_Str);
    set("DI_After", Item.DI_After);
    set("DI_After_Str", Item.DI_After_Str);
    set("KL_After", Item.KL_After);
    set("KL_After_Str", Item.KL_After_Str);
    set("SourceStr", Item.SourceStr);
    set("Source", Item.Source);
    set("DI_Dif", Item.DI_Dif);
    set("KL_Dif", Item.KL_Dif);
    tbl->Post();
    // Counted after Post, so the new row is included and the label grows during the read.
    lblCount->SetText(QString::number(tbl->RecordCount()));
}

void TfrmLogComGoose::Finish()
{
    fReading = false;
    tbl->SetIndexFieldNames(QStringLiteral("ItemNumber"));
    PBStop();
    btnGet->setEnabled(true);
    // Only the text columns are shown.
    for (int c = 10; c < GridColCount() - 1; ++c)
        grd->setColumnHidden(c, true);
    grd->resizeColumnsToContents();
    // The visible columns get 10 pixels beyond the width measured from their contents.
    for (int c = 0; c < 10 && c < GridColCount() - 1; ++c)
        grd->setColumnWidth(c, grd->columnWidth(c) + 10);
}
