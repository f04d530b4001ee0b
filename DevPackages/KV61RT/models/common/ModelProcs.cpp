/*
 * Fills tree tables and finds node captions for a relay model, both selected by the name of a root
 * cluster. InitTreeInfoRecArrayFull picks a filler from the root; the user, settings and
 * measurement fillers end in AppendModelRows, which copies the matching rows of the shared tree
 * table, while the system tree comes from the platform library. GetNodeCaptionFull chooses a
 * caption source by the same roots. The fillers differ in whether they clear the array first,
 * which matters to callers that pass one with rows in it.
 */
#include "ModelProcs.h"

#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "ModelTraits.h"
#include "TreeTables.h"

namespace KV61RTModels {

namespace ModelProcs_impl {

constexpr auto cSysRoot = u"MapSInfo_ERInfo";
constexpr auto cUserRoot = u"MapSetingsB_UserInfo";
constexpr auto cSettingsRoot = u"MapSetingsB_UST";
constexpr auto cMeasRoot = u"MapRamAIRx_vrIOAI_RX";

// The rows of TreeName the model's group keeps, appended in table order.
void AppendModelRows(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName)
{
    for (const TTreeTableRow* row = TreeTableBegin(); row != TreeTableEnd(); ++row) {
        // Groups is a bit mask: a row with Groups 6 is kept for a Group of 2 or 4 and skipped for
        // 1. The tree name has to match exactly, case included.
        if (!(row->Groups & Model.Group) || TreeName != QLatin1StringView(row->Tree)) continue;
        KV61RT::AddTreeInfoConfigCustomChild(Arr, QString::fromUtf8(row->Text), row->Count);
        // Refers to the record just appended and is used only until the next append, which may
        // move the array's storage.
        KV61RT::TTreeInfoRec& rec = Arr.last();
        rec.AName = QString::fromUtf8(row->AName);
        rec.Included = QString::fromUtf8(row->Included);
        rec.Excluded = QString::fromUtf8(row->Excluded);
        rec.ALast = QString::fromUtf8(row->ALast);
        rec.ARoot = QString::fromUtf8(row->ARoot);
        rec.ADirCaption = QString::fromUtf8(row->ADirCaption);
    }
    // One model keeps the zero-sequence values among the other measurements.
    if (TreeName == u"Meas" && !Model.MeasLastExcluded && !Arr.isEmpty()) Arr.last().Excluded.clear();
}

} // namespace ModelProcs_impl

void AddTreeInfoConfigDIChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text)
{
    KV61RT::AddTreeInfoConfigCustomChild(Arr, Text, 40);
}

void AddTreeInfoConfigKLChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text)
{
    KV61RT::AddTreeInfoConfigCustomChild(Arr, Text, 40);
}

void AddTreeInfoConfigVDChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text)
{
    KV61RT::AddTreeInfoConfigCustomChild(Arr, Text, 16);
}

void AddTreeInfoConfigHVChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text)
{
    KV61RT::AddTreeInfoConfigCustomChild(Arr, Text, 0);
}

void AddTreeInfoMeasChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text)
{
    KV61RT::AddTreeInfoConfigCustomChild(Arr, Text, 0);
}

void AddTreeInfoConfigOscChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text)
{
    KV61RT::AddTreeInfoConfigCustomChild(Arr, Text, 0);
}

// Clearing first means an unknown tree name gives an empty array, not the previous tree's rows.
void InitTreeInfoRecArray(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName)
{
    Arr.clear();
    ModelProcs_impl::AppendModelRows(Model, Arr, TreeName);
}

void InitTreeInfoUserArray(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName)
{
    Arr.clear();
    ModelProcs_impl::AppendModelRows(Model, Arr, TreeName);
}

// Adds to what Arr holds, without the clearing the settings and user fillers do: a second call
// with "Meas" doubles the rows, and a name other than the two changes nothing. InitLogTreeInfo
// clears the array before it comes here.
void InitTreeInfoMeasRecArray(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr,
                              const QString& TreeName)
{
    if (TreeName != u"Meas" && TreeName != u"MeasCalc") return;
    ModelProcs_impl::AppendModelRows(Model, Arr, TreeName);
}

void InitTreeInfoSysRecArray(KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName)
{
    if (TreeName == u"DevInfo") KV61RT::InitTreeInfoSysRootArray(Arr);
}

void InitTreeInfoRecArrayFull(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName,
                              const QString& RootCluster)
{
    using namespace ModelProcs_impl;
    if (RootCluster == cSysRoot)
        InitTreeInfoSysRecArray(Arr, TreeName);
    else if (RootCluster == cUserRoot)
        InitTreeInfoUserArray(Model, Arr, TreeName);
    else if (RootCluster == cSettingsRoot)
        InitTreeInfoRecArray(Model, Arr, TreeName);
    else if (RootCluster == cMeasRoot)
        InitTreeInfoMeasRecArray(Model, Arr, TreeName);
}

QString GetNodeCaptionFull(const QString& Name, const QString& Root)
{
    using namespace ModelProcs_impl;
    QString caption;
    // System and user nodes share one caption source. A root outside these four leaves the caption
    // empty, and the language lookup is then skipped.
    if (Root == cSysRoot || Root == cUserRoot)
        caption = KV61RT::GetInfoCaption(Name);
    else if (Root == cMeasRoot)
        caption = KV61RT::GetMeasCaption(Name);
    else if (Root == cSettingsRoot)
        caption = KV61RT::GetNodeCaption(Name);
    // The Russian caption is the key of the language texts, as in the node strings.
    return caption.isEmpty() ? caption : KV61RT::CommonLangValue(caption);
}

} // namespace KV61RTModels
