#pragma once

// The parts of the buffer cycle and of the list-client link that the page value controls run the same
// way: binding a value to the page's buffer, taking an item's place from its description, and passing
// the server's selection on to its list client. What a control shows and how it encodes its value stays
// in the control.

#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"

#include <QList>
#include <QPointer>
#include <QString>

class TRegIniList;
class TStrings;

// Binds Info into Source (a copy unless DirectSave). A binding outside the buffer keeps its reason in
// Error and leaves Mem not ready, so that the page goes on with its next control; answers whether it bound.
bool BindToSource(const TDataSizeRec& Source, const TInfoRec& Info, bool DirectSave, TMemRec& Mem,
                  QString& Error);
// Forgets the binding: the next load computes the offset again and binds anew.
void ClearBinding(TMemRec& Mem, TInfoRec& Info);

// Reads a description as Ident; Error receives the reader's message (empty without one). Answers
// whether it was read without error.
bool ReadDescription(TRegIniList& Ini, TStrings* List, TTypeIdent Ident, QString& Error);
// The item's template, token sizes and values, offset and size from a description read by Ini.
void TakeItemPlace(const TRegIniList& Ini, TTemplateRec& TemplateRec, TInfoRec& Info);

// The event that drops Server's list-client link; it does nothing once Server is gone.
TNotifyEvent RemoveClientLinkEvent(QObject* Server, TServerSideRec& SideRec);
// Passes Index to the linked list client when the link is active for ClientKey.
void ActivateListClient(const TServerSideRec& SideRec, int Index, int ClientKey);

// A data client joins a server's list once; leaving also drops clients freed meanwhile.
void AddDataClientTo(QList<QPointer<QObject>>& Clients, QObject* Component);
void RemoveDataClientFrom(QList<QPointer<QObject>>& Clients, QObject* Component);
