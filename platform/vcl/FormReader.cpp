/*
 * Builds a component's properties and children from a form tree, whether it came from text or from
 * binary data. TComponentReader walks the tree once, reusing the root's components by name or
 * creating them, and sets properties as it goes. References to components and ItemIndex values are
 * put aside and applied after the walk, when the objects and items they need exist. Then Loaded is
 * called and the loading state ends. An error deletes what the read created and leaves as an
 * Exception that names the line where one is known.
 */
#include "Controls.h"
#include "Exception.h"
#include "FormStreamingPrivate.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "TypInfo.h"

#include <QHash>
#include <QPointer>
#include <limits>

using namespace FormStreamingDetail;

namespace {

// An error already worded with its line; it passes the wrapping of the enclosing property.
struct TPlacedError
{
    // Held as a member, not inherited, so that the handlers for Exception on the way out do not
    // catch it and add a second line and property path.
    Exception error;
};

[[noreturn]] void FailAt(const QString& what, int line, ExceptionKind kind = ExceptionKind::General)
{
    // Trees read from binary data carry no line numbers in their layout; without a positive line
    // the message stays as it is.
    throw TPlacedError{
        Exception(line > 0 ? QStringLiteral("%1 on line %2").arg(what).arg(line) : what, kind)};
}

[[noreturn]] void InvalidValue()
{
    throw Exception(QStringLiteral("Invalid property value"), ExceptionKind::Convert);
}

QString DisplayName(const QObject* obj)
{
    // Unnamed objects, such as many collection items, appear in messages under their class name.
    return obj->objectName().isEmpty() ? QString::fromLatin1(obj->metaObject()->className())
                                       : obj->objectName();
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Serves a single read: the lists it gathers are never reset for another one.
class TComponentReader
{
public:
    explicit TComponentReader(QObject* root) : fRoot(root), fChain(LookupChain(root))
    {
        // The root must be a component, which ReadComponentTree checks before it constructs the
        // reader.
        const TComponentBase* r = AsComponent(root);
        for (int i = 0; i < r->ComponentCount(); ++i) {
            QObject* c = r->Components(i);
            if (!c->objectName().isEmpty()) fOwned.insert(c->objectName().toUpper(), c);
        }
    }

    void Read(const TFormObject& tree)
    {
        try {
            // The order matters. The root is renamed before its name goes into messages,
            // references wait until the whole tree exists, and late values follow them so that
            // they meet complete objects.
            Begin(fRoot);
            RenameRoot(tree);
            ReadBody(fRoot, DisplayName(fRoot), tree);
            ResolveReferences();
            ApplyLateProperties();
            // Loaded runs while csLoading is still set, since only Finish clears it; the root
            // comes first, the others in reading order. The pointer is tested because a component
            // may have been deleted meanwhile.
            for (const auto& c : fLoaded)
                if (c) AsComponent(c.data())->Loaded();
            Finish();
        } catch (const TPlacedError& e) {
            // Cleanup comes before the rethrow, and the wrapper is taken off so that callers see
            // an ordinary Exception.
            Undo();
            throw e.error;
        } catch (...) {
            Undo();
            throw;
        }
    }

private:
    struct TReference
    {
        // Guarded, because setting other properties may delete the object before the reference is
        // resolved.
        QPointer<QObject> obj;
        QMetaProperty prop;
        QString name;
        // The full path for messages, such as "Form1.Edit1.PopupMenu", kept because the walk has
        // moved on by the time an error can occur.
        QString what;
        int line;
    };
    struct TLateProperty
    {
        QPointer<QObject> obj;
        QMetaProperty prop;
        TFormValue value;
        QString what;
        int line;
    };

    QObject* fRoot;
    // The objects in which event handlers and references are looked up, in this order; the first
    // match wins.
    std::vector<QObject*> fChain;
    // The root's components by upper-cased name: a page creates hundreds, and a search of the
    // owner's list for each one would make reading quadratic in the text.
    QHash<QString, QPointer<QObject>> fOwned;
    // Only components this read made; those that existed before are not listed, so Undo leaves
    // them alive.
    std::vector<QPointer<QObject>> fCreated;
    std::vector<QPointer<QObject>> fLoaded;
    std::vector<QPointer<TWinControl>> fAlignDisabled;
    std::vector<TReference> fReferences;
    std::vector<TLateProperty> fLate;
    // Tells ApplyValue that a put-aside value is now due and must not be put aside again.
    bool fApplyingLate = false;

    void Begin(QObject* obj)
    {
        TComponentBase* c = AsComponent(obj);
        // Each call is matched in Finish, on success and on failure alike; otherwise the component
        // would remain in its loading state with alignment off.
        c->SetComponentStateFlag(csLoading, true);
        c->SetComponentStateFlag(csReading, true);
        fLoaded.emplace_back(obj);
        // Aligned children are placed once, when the read is over, not after every property.
        if (auto* w = qobject_cast<TWinControl*>(obj)) {
            w->DisableAlign();
            fAlignDisabled.emplace_back(w);
        }
    }

    void Finish()
    {
        for (const auto& c : fLoaded)
            if (c) {
                AsComponent(c.data())->SetComponentStateFlag(csLoading, false);
                AsComponent(c.data())->SetComponentStateFlag(csReading, false);
            }
        // In reverse, so that inner controls are released before the containers that were begun
        // ahead of them.
        for (auto it = fAlignDisabled.rbegin(); it != fAlignDisabled.rend(); ++it)
            if (*it) (*it)->EnableAlign();
        fAlignDisabled.clear();
    }

    void Undo()
    {
        // Newest first, so children go before the objects they were put into. A component already
        // deleted with its parent has a null pointer here, and deleting null does nothing.
        // Property values already set on older components are not taken back.
        for (auto it = fCreated.rbegin(); it != fCreated.rend(); ++it)
            delete it->data();
        fCreated.clear();
        Finish();
    }

    void RenameRoot(const TFormObject& tree)
    {
        if (tree.Name.isEmpty() || tree.Name == fRoot->objectName()) return;
        if (!IsValidIdent(tree.Name))
            FailAt(QStringLiteral("'%1' is not a valid component name").arg(tree.Name), tree.Line);
        TComponentBase* root = AsComponent(fRoot);
        const TComponentBase* owner = root->OwnerComponent();
        // If the owner has another "Form1", the root becomes "Form1_1", then "Form1_2" and so on.
        // Finding the root itself does not count as taken, and without an owner the name is used
        // unchanged.
        QString name = tree.Name;
        // Another component of the owner holds the name: the root takes the first free variant.
        for (int i = 1; owner && owner->FindComponent(name) && owner->FindComponent(name) != fRoot; ++i)
            name = QStringLiteral("%1_%2").arg(tree.Name).arg(i);
        root->SetName(name);
    }

    void ReadBody(QObject* obj, const QString& what, const TFormObject& o)
    {
        // An object's own properties come before its children, and ReadChild puts each child into
        // its container before the child's properties are read.
        for (const TFormProperty& p : o.Properties)
            ReadProperty(obj, what, p);
        for (const TFormObject& child : o.Children) {
            QObject* c = ReadChild(obj, child);
            ReadBody(c, DisplayName(c), child);
        }
    }

    QObject* ReadChild(QObject* container, const TFormObject& o)
    {
        const TClass cls = GetClass(o.ClassName);
        if (!cls) FailAt(QStringLiteral("Class %1 not found").arg(o.ClassName), o.Line);
        if (!IsComponentClass(cls))
            FailAt(QStringLiteral("Class %1 is not a component class").arg(o.ClassName), o.Line);
        const QString key = o.Name.toUpper();
        // Whatever the nesting in the tree, the root owns the components, so one index of names
        // covers all levels. Unnamed objects are always created anew.
        QObject* comp = o.Name.isEmpty() ? nullptr : fOwned.value(key).data();
        // The index may be out of date: a component that has since changed its owner no longer
        // belongs to this root.
        if (comp && OwnerOf(comp) != fRoot) comp = nullptr;
        if (comp) {
            // A reused component may be of a class derived from the one in the text, but not of an
            // unrelated one.
            if (!comp->metaObject()->inherits(cls))
                FailAt(QStringLiteral("A component named %1 already exists").arg(o.Name), o.Line);
            Begin(comp);
        } else {
            comp = CreateComponent(cls, fRoot);
            if (!comp || !AsComponent(comp)) {
                // Something may have been created that is not a component; it is not in fCreated
                // yet, so it has to be deleted here.
                delete comp;
                FailAt(QStringLiteral("Cannot create an instance of %1").arg(o.ClassName), o.Line);
            }
            // Recorded before the checks below, so that a bad name or a failing insert still lets
            // Undo delete it.
            fCreated.emplace_back(comp);
            Begin(comp);
            if (!o.Name.isEmpty()) {
                // What SetName checks, against the index above: a valid name, free in the root.
                if (!IsValidIdent(o.Name))
                    FailAt(QStringLiteral("'%1' is not a valid component name").arg(o.Name), o.Line);
                comp->setObjectName(o.Name);
                fOwned.insert(key, comp);
            }
        }
        if (const TFormChildHandler* h = FindInsertHandler(container, comp)) {
            try {
                h->Insert(container, comp);
            } catch (const Exception& e) {
                FailAt(e.Message(), o.Line);
            }
        }
        return comp;
    }

    void ReadProperty(QObject* obj, const QString& what, const TFormProperty& p)
    {
        try {
            // A failure inside a collection item arrives as TPlacedError and passes the handler
            // below, keeping the innermost path and line.
            ApplyPath(obj, what, p);
        } catch (const Exception& e) {
            FailAt(QStringLiteral("Error reading %1.%2: %3").arg(what, p.Name, e.Message()), p.Line,
                   e.Kind());
        }
        // A text that renames a component keeps the index of names true.
        if (SameName(p.Name, QStringLiteral("Name")) && OwnerOf(obj) == fRoot) {
            // The old name is no longer known at this point, so the entries are searched by object
            // instead of by key.
            for (auto it = fOwned.begin(); it != fOwned.end();)
                it = it.value() == obj ? fOwned.erase(it) : std::next(it);
            fOwned.insert(obj->objectName().toUpper(), obj);
        }
    }

    void ApplyPath(QObject* obj, const QString& what, const TFormProperty& p)
    {
        // For "Font.Size" the loop goes from the object to its Font, and the code after it sets
        // Size there. A name without a dot skips the loop.
        const QStringList segments = p.Name.split(u'.');
        QObject* cur = obj;
        for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
            const PPropInfo prop = GetPropInfo(cur, segments[i]);
            if (!prop.isValid()) NoSuchProperty(p.Name);
            // A string list accepts just one continuation: "Items.Strings" passes, while
            // "Items.Count" or anything after Strings is refused.
            if (IsStringsProp(prop)) {
                if (i + 2 != segments.size() || !SameName(segments.last(), QStringLiteral("Strings")))
                    NoSuchProperty(p.Name);
                ReadStrings(cur, prop, p.Value);
                return;
            }
            QObject* sub = GetObjectProp(cur, prop);
            if (!sub) NoSuchProperty(p.Name);
            cur = sub;
        }
        // Defined properties come first, so one with the same name as a declared property takes
        // its place.
        if (const TDefinedProperty* defined = FindDefinedProperty(cur->metaObject(), segments.last())) {
            defined->Read(cur, p.Value);
            return;
        }
        const PPropInfo prop = GetPropInfo(cur, segments.last());
        if (!prop.isValid()) NoSuchProperty(p.Name);
        ApplyValue(cur, prop, p.Value, what + u'.' + p.Name, p.Line);
    }

    [[noreturn]] static void NoSuchProperty(const QString& name)
    {
        throw Exception(QStringLiteral("Property %1 does not exist").arg(name));
    }

    static void ReadStrings(QObject* owner, const PPropInfo& prop, const TFormValue& v)
    {
        if (v.Kind != TFormValueKind::List) InvalidValue();
        // The whole list is checked and gathered before the target is touched, so a wrong item
        // leaves the old strings in place.
        TStringList items;
        for (const TFormValue& item : v.Items) {
            if (item.Kind != TFormValueKind::String) InvalidValue();
            items.Add(item.Text);
        }
        if (prop.isWritable()) {
            // The setter gets the address of a local list that ends with this call, so it must
            // copy the strings and not keep the pointer.
            SetPropValue(owner, prop, QVariant::fromValue<TStrings*>(&items));
        } else if (TStrings* target = GetStringsProp(owner, prop)) {
            target->BeginUpdate();
            target->Assign(items);
            target->EndUpdate();
        }
    }

    void ApplyValue(QObject* obj, const PPropInfo& prop, const TFormValue& v, const QString& what, int line)
    {
        // The selection of a list applies once its items are there, whatever the order in the text.
        if (!fApplyingLate && SameName(QLatin1String(prop.name()), QStringLiteral("ItemIndex"))) {
            fLate.push_back({obj, prop, v, what, line});
            return;
        }
        switch (PropKind(prop)) {
        case tkMethod:
            BindEvent(obj, prop, v);
            return;
        case tkClass:
            ApplyObjectValue(obj, prop, v, what, line);
            return;
        case tkInteger:
        case tkInt64:
            SetPropValue(obj, prop, QVariant(qlonglong(IntegerValue(prop, v))));
            return;
        case tkFloat:
            // A whole number is a valid float in the text: 2 sets 2.0. The reverse is not
            // accepted, as IntegerValue refuses floats.
            if (v.Kind == TFormValueKind::Integer)
                SetPropValue(obj, prop, QVariant(double(v.Int)));
            else if (v.Kind == TFormValueKind::Float)
                SetPropValue(obj, prop, QVariant(v.Float));
            else
                InvalidValue();
            return;
        case tkEnumeration:
            if (v.Kind != TFormValueKind::Ident) InvalidValue();
            SetPropValue(obj, prop, QVariant(v.Text));
            return;
        case tkSet:
            if (v.Kind != TFormValueKind::Set) InvalidValue();
            // The names travel as one text, [akLeft, akTop] as "akLeft,akTop"; an empty set gives
            // an empty text.
            SetPropValue(obj, prop, QVariant(v.Names.join(u',')));
            return;
        case tkString:
        case tkLString:
        case tkWString:
        case tkUString:
            if (v.Kind != TFormValueKind::String) InvalidValue();
            SetPropValue(obj, prop, QVariant(v.Text));
            return;
        case tkChar:
        case tkWChar:
            // Either a text of at most one character or a code that fits 16 bits: 65 gives "A". An
            // empty text is passed on as it is.
            if (v.Kind == TFormValueKind::String && v.Text.size() <= 1)
                SetPropValue(obj, prop, QVariant(v.Text));
            else if (v.Kind == TFormValueKind::Integer && v.Int >= 0 && v.Int <= 0xFFFF)
                SetPropValue(obj, prop, QVariant(QString(QChar(char16_t(v.Int)))));
            else
                InvalidValue();
            return;
        case tkVariant:
            SetPropValue(obj, prop, VariantValue(v));
            return;
        default:
            throw Exception(QStringLiteral("Invalid property type: %1").arg(QLatin1String(prop.typeName())));
        }
    }

    static qint64 IntegerValue(const PPropInfo& prop, const TFormValue& v)
    {
        qint64 n = 0;
        if (v.Kind == TFormValueKind::Integer) {
            n = v.Int;
        } else if (v.Kind == TFormValueKind::Ident) {
            // Named constants are looked up by the property's name, so the same identifier can be
            // known to one property and refused by another.
            const TIntegerIdents* idents = FindIntegerIdents(QLatin1String(prop.name()));
            if (!idents || !idents->ToInt(v.Text, n)) InvalidValue();
        } else {
            InvalidValue();
        }
        if (prop.metaType().sizeOf() <= 4) {
            // "$FFFFFFFF" in a 32-bit property is the bit pattern, as the platform reads it.
            if (n > std::numeric_limits<qint32>::max() && n <= std::numeric_limits<quint32>::max())
                n -= qint64(1) << 32;
            // After the step above 4294967295 has become -1 and passes, while 4294967296 was left
            // alone and fails here. Wider properties skip both steps.
            if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
                throw Exception(QStringLiteral("Range check error"), ExceptionKind::Range);
        }
        return n;
    }

    static QVariant VariantValue(const TFormValue& v)
    {
        switch (v.Kind) {
        case TFormValueKind::Integer:
            return QVariant(qlonglong(v.Int));
        case TFormValueKind::Float:
            return QVariant(v.Float);
        case TFormValueKind::String:
            return QVariant(v.Text);
        case TFormValueKind::Ident:
            if (SameName(v.Text, QStringLiteral("True"))) return QVariant(true);
            if (SameName(v.Text, QStringLiteral("False"))) return QVariant(false);
            return QVariant(v.Text);
        default:
            InvalidValue();
        }
    }

    void BindEvent(QObject* obj, const PPropInfo& prop, const TFormValue& v)
    {
        if (v.Kind != TFormValueKind::Ident) InvalidValue();
        if (SameName(v.Text, QStringLiteral("nil"))) {
            SetMethodProp(obj, prop, TMethod());
            return;
        }
        // Only methods the project's classes publish; a name of Qt's own slots (deleteLater,
        // close) must not become an event handler.
        for (QObject* target : fChain)
            if (IsPublishedMethod(target, v.Text)) {
                TMethod m;
                // The handler is stored by name together with the object that publishes it, so the
                // event calls the object found first in the chain.
                m.Code = TMethodCode::Published(v.Text.toLatin1());
                m.Data = target;
                SetMethodProp(obj, prop, m);
                return;
            }
        throw Exception(QStringLiteral("Method %1 is not a published method of %2")
                            .arg(v.Text, QString::fromLatin1(fRoot->metaObject()->className())));
    }

    void ApplyObjectValue(QObject* obj, const PPropInfo& prop, const TFormValue& v, const QString& what,
                          int line)
    {
        // String lists are filled only through the path ending in ".Strings", which ApplyPath
        // handles before it gets here.
        if (IsStringsProp(prop)) InvalidValue();
        if (v.Kind == TFormValueKind::Collection) {
            auto* coll = qobject_cast<TCollection*>(GetObjectProp(obj, prop));
            if (!coll) InvalidValue();
            ReadCollection(coll, v, what);
            return;
        }
        if (v.Kind == TFormValueKind::Ident && prop.isWritable() &&
            IsComponentClass(prop.metaType().metaObject())) {
            if (SameName(v.Text, QStringLiteral("nil")))
                SetPropValue(obj, prop, QVariant::fromValue<QObject*>(nullptr));
            else
                fReferences.push_back({obj, prop, v.Text, what, line});
            return;
        }
        InvalidValue();
    }

    void ReadCollection(TCollection* coll, const TFormValue& v, const QString& what)
    {
        // The items in the text replace the existing ones, since Clear comes first. Both ways out
        // call EndUpdate, so the collection is not left locked in an update.
        coll->BeginUpdate();
        try {
            coll->Clear();
            for (size_t i = 0; i < v.CollectionItems.size(); ++i) {
                TCollectionItem* item = coll->Add();
                // The position makes the message exact: a bad Width in the first item reads as
                // "Error reading Grid1.Columns[0].Width".
                const QString itemWhat = QStringLiteral("%1[%2]").arg(what).arg(i);
                for (const TFormProperty& p : v.CollectionItems[i].Properties)
                    ReadProperty(item, itemWhat, p);
            }
        } catch (...) {
            coll->EndUpdate();
            throw;
        }
        coll->EndUpdate();
    }

    QObject* FindReference(const QString& name) const
    {
        // "Module1.Query1" is split at the first dot: Module1 is sought in the chain, then
        // globally, and the rest among the components it owns. If the head is unknown the result
        // is null, and Query1 is not tried alone.
        const qsizetype dot = name.indexOf(u'.');
        if (dot >= 0) {
            const QString head = name.left(dot);
            QObject* base = nullptr;
            for (QObject* c : fChain)
                if (SameName(c->objectName(), head)) {
                    base = c;
                    break;
                }
            if (!base) base = FindGlobalComponent(head);
            return base ? FindOwnedComponent(base, name.mid(dot + 1)) : nullptr;
        }
        // Each object of the chain is compared by its own name and then searched for owned
        // components before the next one, so nearer names hide farther ones and global ones come
        // last.
        for (QObject* c : fChain) {
            if (SameName(c->objectName(), name)) return c;
            if (QObject* found = FindOwnedComponent(c, name)) return found;
        }
        return FindGlobalComponent(name);
    }

    void ResolveReferences()
    {
        for (const TReference& r : fReferences) {
            if (!r.obj) continue;
            QObject* target = FindReference(r.name);
            // A name that leads nowhere is no error: the property keeps the value it had.
            if (!target) continue;
            try {
                SetPropValue(r.obj, r.prop, QVariant::fromValue(target));
            } catch (const Exception& e) {
                FailAt(QStringLiteral("Error reading %1: %2").arg(r.what, e.Message()), r.line, e.Kind());
            }
        }
    }

    void ApplyLateProperties()
    {
        // Without the flag ApplyValue would append to fLate again while this loop walks over it,
        // and the value would never be set.
        fApplyingLate = true;
        for (const TLateProperty& l : fLate) {
            if (!l.obj) continue;
            try {
                ApplyValue(l.obj, l.prop, l.value, l.what, l.line);
            } catch (const Exception& e) {
                FailAt(QStringLiteral("Error reading %1: %2").arg(l.what, e.Message()), l.line, e.Kind());
            }
        }
    }
};

} // namespace

void ReadComponentTree(QObject* root, const TFormObject& tree)
{
    // Checked here because the reader's constructor uses the component interface of the root at
    // once.
    if (!AsComponent(root)) throw Exception(QStringLiteral("Form text can only be read into a component"));
    TComponentReader(root).Read(tree);
}

void ReadComponentFromText(QObject* root, const QString& text)
{
    // The text is parsed completely before the root is touched, so a syntax error leaves the
    // component as it was. The binary variant works the same way.
    ReadComponentTree(root, ParseFormText(text));
}

void ReadComponentFromBinary(QObject* root, const QByteArray& data)
{
    ReadComponentTree(root, FormTreeFromBinary(data));
}

QByteArray ObjectTextToBinary(const QString& text)
{
    // Only the tree is converted: no component is created, so classes and properties need not be
    // known here.
    return FormTreeToBinary(ParseFormText(text));
}

QString ObjectBinaryToText(const QByteArray& data)
{
    return FormTextString(FormTreeFromBinary(data));
}
