/*
 * Reorders and merges delimited "path=value" texts by way of a small tree. Parse splits each
 * dotted path into nodes, SortBelow orders them, and Entries writes the tree back as text, so
 * related entries end up side by side. ReOrderPropItems sorts one such text; ExtendPropValues
 * copies one item's branch into other keys of the form "name|entries".
 */
#include "uRegCommon.h"

#include "SysUtils.h"

#include <QMap>
#include <algorithm>

namespace uRegCommon_propitems {

// HasValue tells a node that was an entry itself from one that only leads to deeper ones; only the
// former is written out again.
struct TPropNode
{
    QString Key;
    QString Value;
    bool HasValue = false;
    QList<TPropNode> Children;

    // Finds or adds a child by exact, case-sensitive key. The reference points into Children and
    // is invalid once another child is appended there, so callers should use it at once.
    TPropNode& Child(const QString& key)
    {
        for (TPropNode& c : Children)
            if (c.Key == key) return c;
        Children.append(TPropNode{key, {}, false, {}});
        return Children.last();
    }
};

void Insert(TPropNode& root, const QString& entry)
{
    // Splits at the first "=", so a value may contain more of them. "Font.Size=9" stores 9 under
    // Font, then Size. A repeated path overwrites the earlier value.
    const qsizetype eq = entry.indexOf(u'=');
    const QString path = (eq < 0 ? entry : entry.left(eq)).trimmed();
    if (path.isEmpty()) return;
    TPropNode* node = &root;
    for (const QString& seg : path.split(u'.'))
        node = &node->Child(seg.trimmed());
    node->Value = eq < 0 ? QString() : entry.mid(eq + 1).trimmed();
    node->HasValue = true;
}

void SortBelow(TPropNode& node)
{
    std::stable_sort(node.Children.begin(), node.Children.end(),
                     [](const TPropNode& a, const TPropNode& b) { return CompareText(a.Key, b.Key) < 0; });
    for (TPropNode& c : node.Children)
        SortBelow(c);
}

void Flatten(const TPropNode& node, const QString& prefix, QStringList& out)
{
    const QString path = prefix.isEmpty() ? node.Key : prefix + u'.' + node.Key;
    // A node comes before its children. An entry given without "=" comes back with one: "Visible"
    // becomes "Visible=".
    if (node.HasValue) out.append(path + u'=' + node.Value);
    for (const TPropNode& c : node.Children)
        Flatten(c, path, out);
}

TPropNode Parse(const QString& text, QChar delim)
{
    TPropNode root;
    for (const QString& e : text.split(delim, Qt::SkipEmptyParts))
        Insert(root, e);
    return root;
}

QStringList Entries(const TPropNode& root)
{
    QStringList out;
    // Starts below the root, whose empty key would otherwise put a dot before each path.
    for (const TPropNode& c : root.Children)
        Flatten(c, QString(), out);
    return out;
}

} // namespace uRegCommon_propitems

QString ReOrderPropItems(const QString& PropItems, QChar Delim)
{
    using namespace uRegCommon_propitems;
    TPropNode root = Parse(PropItems, Delim);
    QList<QPair<int, TPropNode>> top;
    for (TPropNode& c : root.Children) {
        // Sorted before the copy is made, since top holds copies. Top keys are compared as
        // numbers: "10.B=1;2.Z=3;2.A=4" becomes "2.A=4;2.Z=3;10.B=1".
        SortBelow(c);
        top.append({StrToInt(c.Key), c});
    }
    std::stable_sort(top.begin(), top.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    root.Children.clear();
    for (const auto& t : top)
        root.Children.append(t.second);
    return Entries(root).join(Delim);
}

int ExtendPropValues(int ImageIndex, const QString& ItemIndex, QStringList& ImageKeys,
                     const TIntBoolFunc& EnableFunc)
{
    using namespace uRegCommon_propitems;
    if (ImageIndex < 0 || ImageIndex >= ImageKeys.size()) return 0;
    const auto split = [](const QString& key, QString& name, QString& props) {
        const qsizetype bar = key.indexOf(u'|');
        name = bar < 0 ? key : key.left(bar);
        props = bar < 0 ? QString() : key.mid(bar + 1);
    };
    QString name, props;
    split(ImageKeys[ImageIndex], name, props);
    const TPropNode source = Parse(props, u';');
    const TPropNode* sub = nullptr;
    for (const TPropNode& c : source.Children)
        if (c.Key == ItemIndex) sub = &c;
    // sub points into source, which therefore has to live until the branch is flattened.
    if (!sub) return 0;
    QStringList copied;
    Flatten(*sub, QString(), copied);
    int count = 0;
    for (int i = 0; i < ImageKeys.size(); ++i) {
        if (i == ImageIndex || (EnableFunc && !EnableFunc(i))) continue;
        QString otherName, otherProps;
        split(ImageKeys[i], otherName, otherProps);
        TPropNode target = Parse(otherProps, u';');
        for (const QString& e : copied)
            Insert(target, e);
        SortBelow(target);
        ImageKeys[i] = otherName + u'|' + Entries(target).join(u';');
        // Counts entries written, not keys changed: a branch of 2 entries copied into 3 keys
        // returns 6, even where the values were already there.
        count += int(copied.size());
    }
    return count;
}
