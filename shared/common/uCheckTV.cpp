/*
 * Converts between check trees, their prefixed text lines and plain name trees. Import and export
 * walk nodes and query lists recursively, one nested list per tree level; the versions taking a
 * string list go through a temporary query list. NodePrefix writes the prefix that SplitText reads
 * back, so the two must change together. SplitNodesAndData separates the same lines into bare
 * names and a dictionary of node states.
 */
#include "uCheckTV.h"

#include "CheckTreeView.h"
#include "Exception.h"
#include "Format.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TStrings.h"

#include <QRegularExpression>
#include <memory>

namespace uCheckTV_impl {

QString NodePrefix(TJvCheckTreeView* Tree, TTreeNode* Node)
{
    // The number is stored one higher than the index, so a node without an image (-1) becomes 0. A
    // ticked check box with image index 3 gives "1#4|".
    const QString image = QString::number(Node->ImageIndex() + 1);
    if (Tree->CheckBox(Node) || Tree->RadioItem(Node)) {
        const QChar tick = cBoolChars[Tree->Checked(Node) ? 1 : 0];
        const QChar kind = Tree->RadioItem(Node) ? cRadioChar : cCheckChar;
        return tick + QString(kind) + image + QLatin1Char('|');
    }
    return QStringLiteral("[]") + image + QLatin1Char('|');
}

void ImportItems(TJvCheckTreeView* Tree, TTreeNode* Parent, const TQueryList* QList)
{
    for (int i = 0; i < QList->Count(); ++i) {
        QString text = QList->Strings(i);
        TStateKind kind = skNone;
        int image = -1;
        bool active = false;
        // A line with no prefix becomes a plain node with its whole text and no image.
        if (!SplitText(text, kind, image, active)) image = -1;
        TTreeNode* node = Tree->Items()->AddChild(Parent, text);
        node->SetImageIndex(image);
        node->SetSelectedIndex(image);
        if (kind == skCheck) Tree->SetCheckBox(node, true);
        if (kind == skRadio) Tree->SetRadioItem(node, true);
        if (kind != skNone) Tree->SetChecked(node, active);
        if (const TQueryList* children = QList->GetDataList(i)) ImportItems(Tree, node, children);
    }
}

void ExportNodes(TJvCheckTreeView* Tree, TTreeNode* First, TQueryList* QList)
{
    for (TTreeNode* node = First; node; node = node->GetNextSibling()) {
        TQueryList* child = QList->FindItemList(NodePrefix(Tree, node) + node->Text(), true);
        if (node->HasChildren()) ExportNodes(Tree, node->GetFirstChild(), child);
    }
}

void SplitItems(const TQueryList* Src, TQueryList* Dst, TNodeDataDictionary* DataDir)
{
    for (int i = 0; i < Src->Count(); ++i) {
        QString text = Src->Strings(i);
        TNodeDataRec rec;
        if (!SplitText(text, rec.StateKind, rec.ImageIdx, rec.Active)) rec = TNodeDataRec();
        // The search starts at the second character, so a leading colon stays part of the name:
        // "Size : 5" becomes "Size", and ":a:b" becomes ":a".
        const qsizetype colon = text.indexOf(cNameSep, 1);
        if (colon > 0) text = TrimRight(text.left(colon));
        TQueryList* item = Dst->FindItemList(text, true);
        if (DataDir) {
            // Siblings such as "A:1" and "A:2" are both cut to "A" and reach the same list, which
            // can hold just one record. Without DataDir they merge and nothing is raised.
            if (DataDir->contains(item)) throw Exception(QStringLiteral("Duplicates not allowed"));
            // The key is the address of a list inside Dst, so the record is of use only while that
            // item exists.
            DataDir->insert(item, rec);
        }
        if (const TQueryList* children = Src->GetDataList(i)) SplitItems(children, item, DataDir);
    }
}

} // namespace uCheckTV_impl

// The outputs are written only on a match; on false they and QText keep what the caller put there.
// "1@3|Red" gives Active true, skRadio, ImageIdx 2 and the text "Red".
bool SplitText(QString& QText, TStateKind& StateKind, int& ImageIdx, bool& Active)
{
    static const QRegularExpression prefix(QStringLiteral("([01])([\\@\\#])(\\d+)(\\|)"));
    // What the writer gives plain nodes: "[]" and the image number.
    static const QRegularExpression plain(QStringLiteral("^\\[\\](\\d+)\\|"));
    // This pattern has no start anchor and is tried before the plain one, so text ahead of a match
    // is cut off together with the prefix.
    if (const QRegularExpressionMatch m = prefix.match(QText); m.hasMatch()) {
        Active = m.captured(1) == QLatin1String("1");
        StateKind = m.captured(2) == QString(cRadioChar) ? skRadio : skCheck;
        ImageIdx = StrToIntDef(m.captured(3), 0) - 1;
        QText = QText.mid(m.capturedEnd(4));
        return true;
    }
    if (const QRegularExpressionMatch m = plain.match(QText); m.hasMatch()) {
        Active = false;
        StateKind = skNone;
        ImageIdx = StrToIntDef(m.captured(1), 0) - 1;
        QText = QText.mid(m.capturedEnd(0));
        return true;
    }
    return false;
}

int GetCharIdx(const QVector<QChar>& Chars, QChar Ch)
{
    return int(Chars.indexOf(Ch));
}

void ImportTreeFromQueryList(TJvCheckTreeView* Tree, const TQueryList* QList)
{
    if (!Tree) return;
    Tree->Items()->BeginUpdate();
    Tree->Items()->Clear();
    if (QList) uCheckTV_impl::ImportItems(Tree, nullptr, QList);
    Tree->Items()->EndUpdate();
    Tree->UpdateNodeImages();
    Tree->FullExpand();
}

void ImportTreeFromList(TJvCheckTreeView* Tree, const TStrings* List)
{
    TQueryList qlist;
    if (List) qlist.ImportFromListWithTabs(*List, false);
    ImportTreeFromQueryList(Tree, &qlist);
}

void ExportTreeToQueryList(TJvCheckTreeView* Tree, TQueryList* QList)
{
    if (!Tree || !QList) return;
    QList->Clear();
    uCheckTV_impl::ExportNodes(Tree, Tree->Items()->GetFirstNode(), QList);
}

void ExportTreeToList(TJvCheckTreeView* Tree, TStrings* List)
{
    if (!List) return;
    TQueryList qlist;
    ExportTreeToQueryList(Tree, &qlist);
    List->Clear();
    qlist.ExportToListWithTabs(*List);
}

void SplitNodesAndData(TQueryList* Src, TQueryList* Dst, TNodeDataDictionary* DataDir)
{
    if (!Src) return;
    std::unique_ptr<TQueryGroupList> copy;
    const TQueryList* source = Src;
    // Working in place, Dst and Src are the same list, and the Clear below would wipe the input.
    // The items are therefore read from a copy.
    if (!Dst) {
        copy = std::make_unique<TQueryGroupList>();
        copy->Assign(*Src);
        source = copy.get();
        Dst = Src;
    }
    // SplitItems adds records as it goes, so the earlier dictionary is kept for putting back if a
    // later name raises.
    const TNodeDataDictionary before = DataDir ? *DataDir : TNodeDataDictionary();
    Dst->Clear();
    try {
        uCheckTV_impl::SplitItems(source, Dst, DataDir);
    } catch (...) {
        // A failed split in place gives the caller its list back, and no record points into it.
        if (copy) Src->Assign(*copy);
        if (DataDir) *DataDir = before;
        throw;
    }
}
