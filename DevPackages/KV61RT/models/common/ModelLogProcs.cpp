#include "ModelLogProcs.h"

#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "ModelProcs.h"
#include "ModelTraits.h"

namespace KV61RTModels {

namespace ModelLogProcs_impl {

void AppendLogRows(unsigned Package, TModelLog Log, KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName)
{
    for (const TLogTableRow* row = LogTableBegin(); row != LogTableEnd(); ++row) {
        if (row->Log != Log || !(row->Packages & Package) || TreeName != QLatin1StringView(row->Tree))
            continue;
        KV61RT::AddTreeInfoConfigCustomChild(Arr, QString::fromUtf8(row->Text), 0);
        KV61RT::TTreeInfoRec& rec = Arr.last();
        rec.AName = QString::fromUtf8(row->AName);
        rec.Included = QString::fromUtf8(row->Included);
        rec.Excluded = QString::fromUtf8(row->Excluded);
    }
}

// The measurements a failure record carries: the voltage-only models keep them as their measurement
// root, the others have a table of their own.
void AppendFailureMeas(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr)
{
    const unsigned package = ModelPackageBit(Model);
    if (package & (pRT_Y6_N4 | pG_Y6))
        InitTreeInfoMeasRecArray(Model, Arr, QStringLiteral("Meas"));
    else
        AppendLogRows(package, TModelLog::Fails, Arr, QStringLiteral("FLMeas"));
}

} // namespace ModelLogProcs_impl

void InitLogTreeInfo(const TModelTraits& Model, TModelLog Log, KV61RT::TTreeInfoRecArray& Arr,
                     const QString& TreeName)
{
    using namespace ModelLogProcs_impl;
    Arr.clear();
    // A load record of the KV61RT models holds the same measurements as their failure records.
    const bool failureMeas = (Log == TModelLog::Fails && TreeName == u"FLMeas") ||
                             (Log == TModelLog::Loads && TreeName == u"LDMeas" && !Model.KV61G);
    if (failureMeas)
        AppendFailureMeas(Model, Arr);
    else
        AppendLogRows(ModelPackageBit(Model), Log, Arr, TreeName);
}

QString LogTreeCaption(const TModelTraits& Model, TModelLog Log, const QString& TreeName)
{
    const unsigned package = ModelPackageBit(Model);
    for (const TLogCaptionRow* row = LogCaptionBegin(); row != LogCaptionEnd(); ++row)
        if (row->Log == Log && (row->Packages & package) && TreeName == QLatin1StringView(row->Tree))
            // The Russian caption is the key of the language texts, as in the node strings.
            return KV61RT::CommonLangValue(QString::fromUtf8(row->Caption));
    return {};
}

} // namespace KV61RTModels
