/*
 * Builds the settings targets as a tree of function, stage and mode by asking the device object's
 * hook which outputs and inputs act for each function. Work and run are asked once per output
 * relay, the other modes once with channel 0. The device object is held by a guarded pointer, so
 * without it, or without a hook, the tree has its targets and stages but no mode lists.
 */
#include "Units/uKV24_SQZ_Targets.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TStrings.h"

namespace {

// Stages is 0 for a function without stages, which then gets the single index "0".
struct TSqzTargetDef
{
    const char* Name;
    int Stages;
};

// The functions with a target memo on the settings pages and their stage counts.
constexpr TSqzTargetDef cSqzTargets[] = {{"MTZ", 2}, {"TO", 2}, {"ZNZ", 2}, {"VZ", 0}, {"APV", 0}, {"AChR", 0}};

// The output relays a function may drive.
constexpr int cSqzKLCount = 5;

constexpr KV61::TTargetFuncMode cSqzModes[] = {KV61::tfmWork, KV61::tfmRunKL, KV61::tfmRunDI, KV61::tfmBlock,
                                               KV61::tfmBKV};

} // namespace

TKV24_SQZ_SettingsTargets::TKV24_SQZ_SettingsTargets(TKV61Common_Info* Info) : fInfo(Info) {}

void TKV24_SQZ_SettingsTargets::SetInfo(TKV61Common_Info* Info)
{
    fInfo = Info;
}

QString TKV24_SQZ_SettingsTargets::ModeName(KV61::TTargetFuncMode Mode)
{
    switch (Mode) {
    case KV61::tfmEnable: return QStringLiteral("Enable");
    case KV61::tfmWork: return QStringLiteral("Work");
    case KV61::tfmRunKL: return QStringLiteral("Run");
    case KV61::tfmRunDI: return QStringLiteral("Start");
    case KV61::tfmBlock: return QStringLiteral("Block");
    case KV61::tfmBKV: return QStringLiteral("BKV");
    case KV61::tfmName: return QStringLiteral("Name");
    }
    return {};
}

void TKV24_SQZ_SettingsTargets::FillSettingsTargets()
{
    // The whole list is cleared even when a user target is set, so the other targets are absent
    // afterwards, not kept from an earlier fill.
    Clear();
    for (const TSqzTargetDef& def : cSqzTargets) {
        const QString name = QString::fromLatin1(def.Name);
        if (!fUserTarget.isEmpty() && name != fUserTarget) continue;
        FillTarget(name, def.Stages);
    }
}

void TKV24_SQZ_SettingsTargets::FillTarget(const QString& Target, int Stages)
{
    TQueryList* target = FindItemList(Target, true);
    if (!target) return;
    const bool hook = fInfo && fInfo->GetTargetFunctions;
    // Two stages run as 1 and 2; no stages run once as 0.
    for (int stage = Stages > 0 ? 1 : 0; stage <= Stages; ++stage) {
        TQueryList* index = target->FindItemList(QString::number(stage), true);
        if (!index || !hook) continue;
        for (KV61::TTargetFuncMode mode : cSqzModes) {
            // Work and run go to output relays, one question per relay; the rest name inputs.
            const bool perRelay = mode == KV61::tfmWork || mode == KV61::tfmRunKL;
            QStringList entries;
            for (int channel = perRelay ? 1 : 0; channel <= (perRelay ? cSqzKLCount : 0); ++channel)
                entries += fInfo->GetTargetFunctions(Target, mode, channel, stage);
            // Empty answers are dropped before the check, so a mode nobody acts in gets no list at
            // all, not even a caption line.
            entries.removeAll(QString());
            if (entries.isEmpty()) continue;
            TStrings* lines = index->FindItemStrings(ModeName(mode), true, qlNewQueryList);
            if (!lines) continue;
            lines->Clear();
            // The caption is translated, but the list is found by its untranslated mode name.
            lines->Add(u'[' + GetTranslation(ModeName(mode)) + u']');
            for (const QString& e : entries)
                lines->Add(e);
        }
    }
}

TKV24_SQZ_ConfigTargets::TKV24_SQZ_ConfigTargets(QObject* AOwner) : TKV61_ConfigTargets(AOwner) {}
