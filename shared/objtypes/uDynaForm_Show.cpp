#include "uDynaForm.h"

#include "TStrings.h"
#include "uBaseTextViewer.h"

void ShowDFMList(QObject* Form, QObject* Component, const QString& ACaption, bool RemoveEvents, bool OnlyChildren)
{
    TStringList list;
    WriteComponentByForm(Form, &list, Component, RemoveEvents, OnlyChildren);
    uBaseTextViewer::ViewListAsText(&list, QString(), ACaption);
}
