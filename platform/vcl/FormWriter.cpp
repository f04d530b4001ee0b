/*
 * Walks a live component tree and builds the TFormObject tree that stands for it, leaving out
 * plain properties that still have their default value. WriteComponentTree starts a
 * TComponentWriter at the root, and WriteObject recurses through the children; the other two
 * functions pass the result on as text lines or binary. Defaults are read from a fresh instance of
 * the same class or an ancestor and compared as TFormValues. Class plans, fresh instances and
 * their values are cached for one write, so objects of the same class share that work.
 */
#include "Controls.h"
#include "FormStreamingPrivate.h"
#include "TStrings.h"
#include "TypInfo.h"

#include <QHash>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

using namespace FormStreamingDetail;

namespace {

// Persistents inside persistents (Font of EditLabel) are followed this deep, no further.
constexpr int MaxSubObjectDepth = 3;

// Serves one root. Cached default values are keyed by the address of a fresh object, so the writer
// must keep those objects alive as long as the cache; a new object at a freed address would pick
// up old values.
class TComponentWriter
{
public:
    explicit TComponentWriter(const QObject* root) : fRoot(root), fChain(LookupChain(root)) {}

    TFormObject WriteObject(const QObject* obj)
    {
        TFormObject o;
        o.Name = obj->objectName();
        o.ClassName = QString::fromLatin1(obj->metaObject()->className());
        WriteProperties(obj, DefaultFor(obj->metaObject()), QString(), o.Properties, 0);
        for (const QObject* child : ChildrenToWrite(obj))
            o.Children.push_back(WriteObject(child));
        return o;
    }

private:
    const QObject* fRoot;
    std::vector<QObject*> fChain;
    std::map<const QMetaObject*, std::unique_ptr<QObject>> fDefaults;
    std::map<const QMetaObject*, std::unique_ptr<QObject>> fFreshItems;

    // A fresh instance of the class, or of the nearest ancestor that can be made, to compare with.
    const QObject* DefaultFor(const QMetaObject* mo)
    {
        // Null is cached too, so a class with no creatable ancestor is tried once. Its plain
        // properties are then written without a comparison.
        auto it = fDefaults.find(mo);
        if (it != fDefaults.end()) return it->second.get();
        QObject* made = nullptr;
        for (const QMetaObject* m = mo; m && !made && IsComponentClass(m); m = m->superClass())
            made = CreateComponent(m, nullptr);
        return fDefaults.emplace(mo, std::unique_ptr<QObject>(made)).first->second.get();
    }

    // For the root, components that are neither controls nor inside a container come first; the
    // contained children follow. Children whose owner is not the root are left out, and the find
    // keeps a component from being listed twice.
    std::vector<const QObject*> ChildrenToWrite(const QObject* obj) const
    {
        std::vector<const QObject*> kids;
        if (obj == fRoot) {
            if (const TComponentBase* root = AsComponent(obj))
                for (int i = 0; i < root->ComponentCount(); ++i) {
                    QObject* c = root->Components(i);
                    if (!qobject_cast<TControl*>(c) && !ContainerOf(c)) kids.push_back(c);
                }
        }
        for (QObject* c : ChildrenOf(obj))
            if (OwnerOf(c) == fRoot && std::find(kids.begin(), kids.end(), c) == kids.end())
                kids.push_back(c);
        return kids;
    }

    // What the writer needs of a class's published properties, worked out once per class: a page
    // writes hundreds of controls of a handful of classes.
    struct TPropPlan
    {
        PPropInfo prop;
        QString name;
        TTypeKind kind;
        bool strings;
        PPropInfo parentFlag; // the Boolean ParentX of property X, invalid when there is none
    };
    struct TClassPlan
    {
        std::vector<TPropPlan> props;
        std::vector<const TDefinedProperty*> defined;
    };
    std::unordered_map<const QMetaObject*, TClassPlan> fPlans;
    QHash<QPair<const QMetaObject*, QString>, PPropInfo> fDefaultProps;
    QHash<QPair<const QObject*, int>, std::optional<TFormValue>> fDefaultValues;

    // The returned reference survives later additions, because unordered_map does not move its
    // elements. WriteProperties depends on that: it holds one plan while nested objects add
    // theirs.
    const TClassPlan& PlanFor(const QMetaObject* mo)
    {
        auto it = fPlans.find(mo);
        if (it != fPlans.end()) return it->second;
        TClassPlan plan;
        for (const PPropInfo& prop : GetPropList(mo)) {
            const QString name = QString::fromLatin1(prop.name());
            // Name is left out because WriteObject already puts it in the object's header.
            if (name == QLatin1String("Name") || !prop.isStored()) continue;
            // A property a subclass declares again is written as the subclass declares it.
            if (GetPropInfo(mo, name).propertyIndex() != prop.propertyIndex()) continue;
            // A property X is not stored while the Boolean ParentX says it comes from the parent.
            PPropInfo parentFlag = GetPropInfo(mo, QStringLiteral("Parent") + name);
            // For Font the flag is ParentFont. A property of that name with another type says
            // nothing about Font and is ignored.
            if (parentFlag.metaType().id() != QMetaType::Bool) parentFlag = PPropInfo();
            plan.props.push_back({prop, name, PropKind(prop), IsStringsProp(prop), parentFlag});
        }
        plan.defined = DefinedProperties(mo);
        return fPlans.emplace(mo, std::move(plan)).first->second;
    }

    // Looks up by name because def may be of an ancestor class, where the index need not match. An
    // invalid result means the ancestor lacks the property, and it is cached as well.
    PPropInfo DefaultProp(const QObject* def, const QString& name)
    {
        if (!def) return {};
        const auto key = qMakePair(def->metaObject(), name);
        auto it = fDefaultProps.find(key);
        if (it == fDefaultProps.end()) it = fDefaultProps.insert(key, GetPropInfo(def, name));
        return *it;
    }

    // A default that can't be expressed is cached as nullopt, and the caller then writes the
    // property. The reference leads into a QHash, so it is good only until the next insert:
    // compare at once and don't keep it.
    const std::optional<TFormValue>& DefaultValue(const QObject* def, const PPropInfo& defProp)
    {
        const auto key = qMakePair(def, defProp.propertyIndex());
        auto it = fDefaultValues.find(key);
        if (it == fDefaultValues.end()) {
            TFormValue v;
            it = fDefaultValues.insert(key, ValueOf(def, defProp, PropKind(defProp), v) ? std::optional(v)
                                                                                        : std::nullopt);
        }
        return *it;
    }

    // Appends to out with prefix before the names, so Size within Font comes out as Font.Size
    // beside the object's own properties. A null def means there is nothing to compare with.
    void WriteProperties(const QObject* obj, const QObject* def, const QString& prefix,
                         std::vector<TFormProperty>& out, int depth)
    {
        const TClassPlan& plan = PlanFor(obj->metaObject());
        for (const TPropPlan& p : plan.props) {
            if (p.parentFlag.isValid() && p.parentFlag.read(obj).toBool()) continue;
            const PPropInfo defProp = DefaultProp(def, p.name);
            const QObject* d = defProp.isValid() ? def : nullptr;
            const QString path = prefix + p.name;
            if (p.strings) {
                WriteStrings(obj, p.prop, d, defProp, path, out);
                continue;
            }
            switch (p.kind) {
            case tkClass:
                WriteObjectProperty(obj, p.prop, d, defProp, path, out, depth);
                continue;
            case tkMethod:
                WriteEvent(obj, p.prop, path, out);
                continue;
            default:
                break;
            }
            // Strings and sub-objects were handled above because they are filled through their
            // contents and may have no setter. A plain value needs one to be read back.
            if (!p.prop.isWritable()) continue;
            TFormValue v;
            if (!ValueOf(obj, p.prop, p.kind, v)) continue;
            if (d) {
                const std::optional<TFormValue>& dv = DefaultValue(d, defProp);
                if (dv && *dv == v) continue;
            }
            out.push_back({path, v, 0});
        }
        // No default is compared here; Write itself says, by its result, whether there is a value
        // to add.
        for (const TDefinedProperty* dp : plan.defined) {
            TFormValue v;
            if (dp->Write(obj, v)) out.push_back({prefix + dp->Name, v, 0});
        }
    }

    static void WriteStrings(const QObject* obj, const PPropInfo& prop, const QObject* def,
                             const PPropInfo& defProp, const QString& path, std::vector<TFormProperty>& out)
    {
        const TStrings* s = GetStringsProp(obj, prop);
        if (!s) return;
        const TStrings* ds = def ? GetStringsProp(def, defProp) : nullptr;
        // With a default, equal lists are left out; without one, empty lists are. So a list
        // emptied from a filled default is still written, as ().
        if (ds ? s->Equals(*ds) : s->Count() == 0) return;
        out.push_back({path + QStringLiteral(".Strings"), TFormValue::StringList(s->ToStringList()), 0});
    }

    // The order of the tests matters: a collection is written whole, then a writable component
    // property as a reference by name, and what remains as dotted properties of the sub-object.
    void WriteObjectProperty(const QObject* obj, const PPropInfo& prop, const QObject* def,
                             const PPropInfo& defProp, const QString& path, std::vector<TFormProperty>& out,
                             int depth)
    {
        const QObject* sub = GetObjectProp(obj, prop);
        const QObject* dsub = def ? GetObjectProp(def, defProp) : nullptr;
        if (auto* coll = qobject_cast<const TCollection*>(sub)) {
            TFormValue v = CollectionValue(coll, depth);
            const auto* dcoll = qobject_cast<const TCollection*>(dsub);
            // Compared as finished values, so one changed item causes the whole collection to be
            // written.
            if (dcoll ? !(CollectionValue(dcoll, depth) == v) : !v.CollectionItems.empty())
                out.push_back({path, v, 0});
            return;
        }
        if (prop.isWritable() && IsComponentClass(prop.metaType().metaObject())) {
            // A page's page control and the like are said by the nesting already.
            if (!sub || sub == ContainerOf(obj)) return;
            const QString ref = ReferenceName(sub);
            // An empty name means the target can't be found again by name, so the reference is
            // dropped.
            if (!ref.isEmpty() && ref != (dsub ? ReferenceName(dsub) : QString()))
                out.push_back({path, TFormValue::Ident(ref), 0});
            return;
        }
        // The component itself is depth 0, so A.B.C.X is the deepest dotted path from it. The
        // limit also ends the walk when sub-objects refer to each other.
        if (sub && depth < MaxSubObjectDepth) WriteProperties(sub, dsub, path + u'.', out, depth + 1);
    }

    TFormValue CollectionValue(const TCollection* coll, int depth)
    {
        TFormValue v;
        v.Kind = TFormValueKind::Collection;
        // Kept for the whole write: default values are cached by the object they were read from.
        std::unique_ptr<QObject>& fresh = fFreshItems[coll->ItemClass()];
        // newInstance gives null when the item class has no matching invokable constructor; plain
        // item values are then written without a comparison.
        if (!fresh) fresh.reset(coll->ItemClass()->newInstance(Q_ARG(TCollection*, nullptr)));
        for (int i = 0; i < coll->Count(); ++i) {
            TFormCollectionItem item;
            WriteProperties(coll->Items(i), fresh.get(), QString(), item.Properties, depth + 1);
            v.CollectionItems.push_back(std::move(item));
        }
        return v;
    }

    void WriteEvent(const QObject* obj, const PPropInfo& prop, const QString& path,
                    std::vector<TFormProperty>& out) const
    {
        const TMethod m = GetMethodProp(obj, prop);
        if (!m.Assigned() || !m.Code->IsPublished() || !m.Data) return;
        // Only a handler the reader can bind again: a published method of the root or its owners.
        if (std::find(fChain.begin(), fChain.end(), m.Data.data()) == fChain.end()) return;
        out.push_back({path, TFormValue::Ident(QString::fromLatin1(m.Code->MethodName())), 0});
    }

    // Finds a name that leads back to target: its bare name if it is the root or its owner is in
    // the chain, then Owner.Name through a global owner, then the bare name of a global component.
    // Empty means none applies. A dotted result such as Form2.Button1 is read back as one Ident
    // token.
    QString ReferenceName(const QObject* target) const
    {
        if (target->objectName().isEmpty()) return {};
        if (target == fRoot) return target->objectName();
        const QObject* owner = OwnerOf(target);
        if (std::find(fChain.begin(), fChain.end(), owner) != fChain.end()) return target->objectName();
        // The lookup must return this very owner; a different component of the same name would
        // make the reference lead elsewhere.
        if (owner && !owner->objectName().isEmpty() && FindGlobalComponent(owner->objectName()) == owner)
            return owner->objectName() + u'.' + target->objectName();
        if (FindGlobalComponent(target->objectName()) == target) return target->objectName();
        return {};
    }

    // Used for objects and for their defaults alike, so that the two results can be compared.
    // False means the value has no form here, and v is left as it was.
    static bool ValueOf(const QObject* obj, const PPropInfo& prop, TTypeKind kind, TFormValue& v)
    {
        const QVariant raw = prop.read(obj);
        switch (kind) {
        case tkInteger:
        case tkInt64: {
            const qint64 n = raw.toLongLong();
            if (const TIntegerIdents* idents = FindIntegerIdents(QLatin1String(prop.name())))
                if (idents->ToIdent) {
                    const QString ident = idents->ToIdent(n);
                    // An empty ident means this number has no name, so it is written in digits
                    // below.
                    if (!ident.isEmpty()) {
                        v = TFormValue::Ident(ident);
                        return true;
                    }
                }
            v = TFormValue::Integer(n);
            return true;
        }
        case tkEnumeration: {
            // A Boolean arrives here as an enumeration and is told apart by its type; its two
            // names are supplied directly.
            if (prop.metaType().id() == QMetaType::Bool) {
                v = TFormValue::Ident(raw.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
                return true;
            }
            const QString name = GetEnumName(prop.enumerator(), raw.toInt());
            if (name.isEmpty()) return false;
            v = TFormValue::Ident(name);
            return true;
        }
        case tkSet: {
            const QString names = SetToString(prop.enumerator(), raw.toInt(), false);
            // Splitting an empty string gives a list with one empty name, which would not equal
            // the empty set.
            v = TFormValue::SetOf(names.isEmpty() ? QStringList() : names.split(u','));
            return true;
        }
        case tkFloat:
            v = TFormValue::FloatValue(raw.toDouble());
            return true;
        case tkString:
        case tkLString:
        case tkWString:
        case tkUString:
        case tkChar:
        case tkWChar:
            v = TFormValue::String(raw.toString());
            return true;
        case tkVariant:
            return VariantValueOf(raw, v);
        default:
            return false;
        }
    }

    // The type held at the moment decides the kind, not the property's declaration. An unset
    // variant falls to the default case and is not written.
    static bool VariantValueOf(const QVariant& raw, TFormValue& v)
    {
        switch (raw.metaType().id()) {
        case QMetaType::Bool:
            v = TFormValue::Ident(raw.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
            return true;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
            v = TFormValue::Integer(raw.toLongLong());
            return true;
        case QMetaType::Double:
        case QMetaType::Float:
            v = TFormValue::FloatValue(raw.toDouble());
            return true;
        case QMetaType::QString:
            v = TFormValue::String(raw.toString());
            return true;
        default:
            return false;
        }
    }
};

} // namespace

// The writer, its caches and its fresh objects last for this one call; the next write reads the
// defaults anew.
TFormObject WriteComponentTree(const QObject* root)
{
    return TComponentWriter(root).WriteObject(root);
}

QStringList WriteComponentToLines(const QObject* root)
{
    return FormTextLines(WriteComponentTree(root));
}

QByteArray WriteComponentToBinary(const QObject* root)
{
    return FormTreeToBinary(WriteComponentTree(root));
}
