/*
 * Overlays a model's own captions, text count rule and button font on a diagram frame. Both
 * overloads go through Apply, which finds the frame's record by the frame's name, so a renamed
 * frame loses its texts.
 */
#include "uKV610Pattern_DiagramTexts.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_KLRelayScheme.h"
#include "uKV610LNb_KLScheme.h"
#include "uKV610Pattern_Model.h"

namespace KV610Pattern {

namespace {

const TKV610DiagramTexts* TextsOf(const TKV610PatternModel& Model, const QString& Frame)
{
    for (const TKV610DiagramTexts& t : Model.DiagramTexts)
        if (Frame == QLatin1String(t.Frame)) return &t;
    return nullptr;
}

QString EntryText(const QString& Entry)
{
    // "#85" becomes language text 85, while an entry without the mark is taken as written. A
    // malformed number or an absent text database gives an empty string.
    if (!Entry.startsWith(u'#')) return Entry;
    bool ok = false;
    const int id = Entry.mid(1).toInt(&ok);
    return ok && DB_KV610Forms ? DB_KV610Forms->getLangValue(id) : QString();
}

const TKV610PatternModel* ModelOf(TKV610_RootInfo* Info)
{
    const auto* info = qobject_cast<TKV610Pattern_Info*>(Info);
    return info ? &info->Model() : nullptr;
}

// The frame's captions with the model's entries in place; the model's record, or none.
const TKV610DiagramTexts* Apply(TKV610_RootInfo* Info, const QString& Frame, QStringList& CaptionAr, bool& Any)
{
    const TKV610PatternModel* model = ModelOf(Info);
    if (!model) return nullptr;
    // Set before the record is looked up, so the model's count rule reaches frames that have no
    // texts of their own.
    Any = model->DiagramsAnyCaptionCount;
    const TKV610DiagramTexts* texts = TextsOf(*model, Frame);
    if (!texts) return nullptr;
    // The list only grows: with four captions and two entries, the last two captions keep their
    // text.
    if (CaptionAr.size() < texts->Entries.size()) CaptionAr.resize(texts->Entries.size());
    for (int i = 0; i < texts->Entries.size(); ++i)
        CaptionAr[i] = EntryText(texts->Entries[i]);
    return texts;
}

} // namespace

void ApplyModelDiagram(TKV610_RootInfo* Info, TKLRelayScheme* Frame)
{
    if (!Frame) return;
    const TKV610DiagramTexts* texts = Apply(Info, Frame->Name(), Frame->CaptionAr, Frame->AnyCaptionCount);
    if (texts && texts->ButtonFont > 0) Frame->SetButtonFont(texts->ButtonFont);
}

void ApplyModelDiagram(TKV610_RootInfo* Info, TTimeDiagramFrame* Frame)
{
    if (Frame) Apply(Info, Frame->Name(), Frame->CaptionAr, Frame->AnyCaptionCount);
}

} // namespace KV610Pattern
