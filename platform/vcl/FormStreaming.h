#pragma once

#include "Classes.h"
#include "Exception.h"
#include "FormText.h"

#include <functional>
#include <vector>

// Components to and from form text (see FormText.h for the text itself).
//
// Reading into an existing root sets the root's properties and makes every nested object a
// component owned by the root, placed in the object that encloses it (a control's Parent, a page's
// page control, a menu item's menu). Nested objects the root already owns under the same name and
// class are reused, so a text can be read again into the same root. Only registered classes are
// created. Names of components in property values (ActivePage, FocusControl, PopupMenu) are
// resolved once the whole text is read, against the root, its owners and the global components; a
// name found nowhere leaves the property empty. Event properties bind published methods (slots and
// Q_INVOKABLE methods of the project's classes, not Qt's) of the root or of its owners. ItemIndex
// is applied after everything else, then every component read gets its Loaded() call, so the order
// of properties in a text does not matter. Any error names the text line and undoes what the read
// created.

void ReadComponentTree(QObject* root, const TFormObject& tree);
void ReadComponentFromText(QObject* root, const QString& text);
void ReadComponentFromBinary(QObject* root, const QByteArray& data);

// Writing gives the root and, nested, every component it owns: non-visual ones first, then the
// child controls in the parent's order. Only properties that differ from a freshly created
// instance of the class are written (a Font or Color the control takes from its parent is not);
// references are written as component names, events as published method names of the root or its
// owners (other handlers cannot be named and are left out).
TFormObject WriteComponentTree(const QObject* root);
QStringList WriteComponentToLines(const QObject* root);
QByteArray WriteComponentToBinary(const QObject* root);

// Text to the binary form and back; the text that comes back is the writer's canonical layout.
QByteArray ObjectTextToBinary(const QString& text);
QString ObjectBinaryToText(const QByteArray& data);

// --- extensions for classes with data beyond their published properties ---

// A property a class stores by its own code, e.g. "NodeData" of tree nodes or "Data" of a picture.
// Write returns false when there is nothing to store.
struct TDefinedProperty
{
    QString Name;
    std::function<void(QObject* obj, const TFormValue& value)> Read;
    std::function<bool(const QObject* obj, TFormValue& value)> Write;
};
void RegisterDefinedProperty(TClass cls, const TDefinedProperty& prop);

// A defined property carrying a collection's whole binary image; an empty collection stores nothing.
template <class T>
void RegisterBinaryDefinedProperty(const QString& name, void (T::*setData)(const QByteArray&),
                                   QByteArray (T::*data)() const)
{
    RegisterDefinedProperty(&T::staticMetaObject,
                            {name,
                             [setData](QObject* obj, const TFormValue& v) {
                                 if (v.Kind != TFormValueKind::Binary)
                                     throw Exception(QStringLiteral("Invalid property value"),
                                                     ExceptionKind::Convert);
                                 (static_cast<T*>(obj)->*setData)(v.Bytes);
                             },
                             [data](const QObject* obj, TFormValue& v) {
                                 const auto* items = static_cast<const T*>(obj);
                                 if (items->Count() == 0) return false;
                                 v = TFormValue::Binary((items->*data)());
                                 return true;
                             }});
}

// How objects of ChildClass sit in objects of ParentClass: the reader inserts a nested object with
// Insert, the writer nests what Children lists (in order), and ParentOf tells whether a component
// already sits in something (so it is not written at the root's level as well). The handler
// registered last wins for Insert; Children of all matching handlers are joined.
struct TFormChildHandler
{
    TClass ParentClass = nullptr;
    TClass ChildClass = nullptr;
    std::function<void(QObject* parent, QObject* child)> Insert;
    std::function<std::vector<QObject*>(const QObject* parent)> Children;
    std::function<QObject*(const QObject* child)> ParentOf;
};
void RegisterFormChildHandler(const TFormChildHandler& handler);
// Places child in parent as the reader does (a control in its parent, a page in its page control);
// false when no handler takes the pair.
bool InsertFormChild(QObject* parent, QObject* child);

// Integer properties whose values the texts write as identifiers (colours "clBtnFace", character
// sets "DEFAULT_CHARSET"), chosen by the end of the property's name.
struct TIntegerIdents
{
    QString NameSuffix;
    std::function<bool(const QString& ident, qint64& value)> ToInt;
    std::function<QString(qint64 value)> ToIdent; // "" when the value has no identifier
};
void RegisterIntegerIdents(const TIntegerIdents& idents);
