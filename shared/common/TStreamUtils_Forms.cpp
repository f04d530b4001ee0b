#include "TStreamUtils.h"

#include "FormStreaming.h"
#include "SysUtils.h"
#include "TStrings.h"

#include <QBuffer>

int TStreamUtils::SaveListToBinaryStream(const TStrings* List, QBuffer* Output)
{
    if (!List || !Output) return 0;
    // The text stays UTF-16 on its way: converting it to an 8-bit code page first would lose
    // every character the code page lacks.
    const QByteArray binary = ObjectTextToBinary(List->Text());
    if (!Output->isOpen()) Output->open(QIODevice::ReadWrite);
    const qint64 written = Output->write(binary);
    Output->seek(0);
    return int(written);
}

int TStreamUtils::LoadListFromBinaryStream(QBuffer* Input, TStrings* List)
{
    if (!Input || !List) return 0;
    List->SetText(ObjectBinaryToText(Input->data()));
    return List->Count();
}

int TStreamUtils::ReadComponentFromList(QObject* Component, TStrings* List)
{
    if (!Component || !List || Trim(List->Text()).isEmpty()) return 0;
    const TFormObject tree = ParseFormText(List->Text());
    const int size = int(FormTreeToBinary(tree).size());
    if (size > 0) ReadComponentTree(Component, tree);
    return size;
}

int TStreamUtils::WriteComponentToList(const QObject* Component, TStrings* List)
{
    if (!Component || !List) return 0;
    const QStringList lines = WriteComponentToLines(Component);
    List->BeginUpdate();
    List->Clear();
    List->AddStrings(lines);
    List->EndUpdate();
    return List->Count();
}
