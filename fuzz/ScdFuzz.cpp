// libFuzzer target of the SCD import: the input is the text of an SCD file. It is read into the model as
// the import does, then for every IED item the GOOSE and MMS send pages and the receive page are filled
// and the GOOSE configuration binary is built. The errors the import raises are the expected answer to
// most inputs; a crash, a sanitizer report, a leak or a run past libFuzzer's time-out is a finding.
// The same text is first read by the XML document both ways (its plain reader with the stream reader
// behind it, and the stream reader alone): a different tree or refusal is a finding too.
#include "Exception.h"
#include "KV610/KV610Forms/IEC/uIECCSDParserToBin.h"
#include "KV610/KV610Forms/IEC/uIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserReceive.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserSendGOOSE.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserSendMMS.h"
#include "MessageBoxService.h"
#include "XMLDocument.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

QTemporaryDir* gDir = nullptr;

void Quietly(const std::function<void()>& Step)
{
    try {
        Step();
    } catch (const Exception&) {
    }
}

void FillEveryItem(TIECSCDParser& Parser)
{
    TfrmParserSendGOOSE goose;
    TfrmParserSendMMS mms;
    TfrmParserReceive receive;
    goose.Init(&Parser.SubNetworks, Parser.IEDList, Parser.TypeList);
    mms.Init(&Parser.SubNetworks, Parser.IEDList, Parser.TypeList);
    receive.Init(&Parser.SubNetworks, Parser.IEDList, Parser.TypeList);
    const TSubNetwork first = Parser.SubNetworks.empty() ? TSubNetwork{} : Parser.SubNetworks.front();
    for (const auto& entry : Parser.IEDList->Items) {
        TIEDItem* item = entry.second;
        Quietly([&] { goose.SetIEDName(item->ItemName); });
        Quietly([&] { mms.SetIEDName(item->ItemName); });
        Quietly([&] { receive.SetIEDName(item->ItemName); });
        TToBin bin;
        bin.Init(Parser.IEDList, item, first, first, first, Parser.TypeList);
        Quietly([&] { bin.CreateBin(); });
    }
}

// The document's text and its refusal (empty when read), as one reader gives them.
QString ReadAs(const QString& Text, TXMLDocument::TReader Reader)
{
    TXMLDocument doc;
    try {
        doc.LoadFromXML(Text, Reader);
    } catch (const Exception& e) {
        return QStringLiteral("refused: ") + e.Message();
    }
    return doc.SaveToXML();
}

void CompareReaders(const std::uint8_t* Data, std::size_t Size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    const QString fast = ReadAs(text, TXMLDocument::TReader::Fastest);
    const QString stream = ReadAs(text, TXMLDocument::TReader::StreamReader);
    if (fast == stream) return;
    std::fprintf(stderr, "The XML readers differ.\nFastest: %s\nStream reader: %s\n", qPrintable(fast), qPrintable(stream));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's thread storage goes before a static application object would.
    static QApplication* app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    // What the import writes (the mark of a refused file) goes to a folder of the run, not the user's.
    gDir = new QTemporaryDir;
    qputenv("XDG_DATA_HOME", gDir->filePath(QStringLiteral("data")).toUtf8());
    // Questions and warnings are answered without a window.
    static TScopedRecordingMessageBoxes* boxes = new TScopedRecordingMessageBoxes;
    Q_UNUSED(boxes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    CompareReaders(Data, Size);
    const QString path = gDir->filePath(QStringLiteral("input.scd"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(Data), qint64(Size));
    }
    TIECSCDParser parser;
    Quietly([&] {
        parser.LoadFile(path);
        FillEveryItem(parser);
    });
    return 0;
}
