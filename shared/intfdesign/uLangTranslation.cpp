/*
 * Runs translation jobs over tab-separated language files and the word tables. Translate calls
 * Prepare, which derives folder and name suffix from the trans file, loads the lists and opens the
 * tables, then ExecuteActions, which reads the header, runs the chosen actions in enum order and
 * saves two reports. AcceptParams is the shorter way in for callers that only look up texts. Both
 * ways share the tables, the language list and the translator, which is given raw pointers to
 * them, so InitTranslator has to follow any step that replaces one.
 */
#include "uLangTranslation.h"

#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TDialogUtils.h"
#include "TEncoding.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uRegCommon.h"
#include "uTranslator.h"
#include "udmData.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace uLangTranslation_impl {

// LangFileWord indexes this table with the file type, so the words must stand in the order of
// TLangFileType.
const char* const cFileWords[IntfDesign::cLangFileTypeCount] = {
    "Fmts", "Indx", "Word", "Caps", "Compr", "Cust", "Link", "Nums", "Conv", "Lang", "Trans"};

// A loaded list: UTF-8 with or without the byte-order mark.
void LoadUtf8(TStrings* List, const QString& FileName)
{
    List->LoadFromFile(FileName, TEncoding::UTF8());
}

void SaveUtf8(TStrings* List, const QString& FileName)
{
    List->SaveToFile(FileName, TEncoding::UTF8());
}

QStringList SplitTabs(const QString& S)
{
    // Empty fields are kept, so a column index found in the header fits the data lines too.
    return S.split(u'\t');
}

} // namespace uLangTranslation_impl

namespace IntfDesign {

// Each action is one bit, so repeated actions and their order make no difference to the set.
TTranslateActions MakeActions(std::initializer_list<TTranslateAction> Actions)
{
    TTranslateActions set = 0;
    for (TTranslateAction a : Actions)
        set |= ActionBit(a);
    return set;
}

QString LangFileWord(TLangFileType T)
{
    return QString::fromLatin1(uLangTranslation_impl::cFileWords[T]);
}

TCompListKind GetCompListKind(const QString& Line)
{
    static const char* const suffixes[] = {"@ListBegin", "@BitsBegin", "@ListEnd", "@BitsEnd"};
    // The index plus one is the kind, so the suffixes must follow the order of TCompListKind:
    // "@ListEnd" at index 2 gives the value 3.
    for (int i = 0; i < 4; ++i)
        if (Line.endsWith(QLatin1String(suffixes[i]))) return TCompListKind(i + 1);
    return clkNone;
}

TLangTranslation::TLangTranslation()
    : FTemp(std::make_unique<TStringList>()), FLangIDList(TTranslator::CreateStdLangList()),
      FBounds(std::make_unique<TStringList>()), FTrList(std::make_unique<TStringList>()),
      FTrLines(std::make_unique<TStringList>()), FNFList(std::make_unique<TStringList>()),
      FCmpList(std::make_unique<TStringList>()), FItems(std::make_unique<TStringList>()),
      FRTemp(std::make_unique<TStringList>()), FCompList(std::make_unique<TQueryList>()),
      FNotFoundList(std::make_unique<TQueryList>()), FTranslator(std::make_unique<TTranslator>())
{
    // One list per file type has to exist from the start, as FileList and the loaders index FFiles
    // by type without a check for null.
    for (int i = 0; i < cLangFileTypeCount; ++i)
        FFiles.push_back(std::make_unique<TStringList>());
    // Duplicates are ignored only in a sorted list, so both settings are needed to keep each
    // string once.
    FTrList->SetSorted(true);
    FTrList->SetDuplicates(TDuplicates::dupIgnore);
}

TLangTranslation::~TLangTranslation() = default;

TStrings* TLangTranslation::LangIDList() const
{
    return FLangIDList.get();
}
TStrings* TLangTranslation::FileList(TLangFileType T) const
{
    return FFiles.at(T).get();
}
TStrings* TLangTranslation::TrList() const
{
    return FTrList.get();
}
TStrings* TLangTranslation::TrLines() const
{
    return FTrLines.get();
}
TStrings* TLangTranslation::NFList() const
{
    return FNFList.get();
}
TStrings* TLangTranslation::CmpList() const
{
    return FCmpList.get();
}
TStrings* TLangTranslation::Bounds() const
{
    return FBounds.get();
}

QString TLangTranslation::FileName(const QString& Word) const
{
    // FFolder already ends with a slash: with the suffix "12_34" the word "Caps" gives
    // "Caps_12_34.txt" in that folder.
    return FFolder + Word + u'_' + FVnDev + QStringLiteral(".txt");
}

// Starts at 6 and loses one for each table that could not be opened; Translate goes on only with
// the full 6.
int TLangTranslation::CreateDataSets()
{
    // Opening a table raises the database layer's error when it fails, so a result below 6 is only
    // possible without a data module.
    int result = 6;
    if (!dmData) return 0;
    const auto open = [&result](TFDConnection* Con, const QString& Table, const QString& Order,
                                std::unique_ptr<TDataSet>& DS) {
        TFDTable* table = nullptr;
        // The table is created without an owner and handed to the unique_ptr, which frees the
        // table of an earlier call.
        if (Con && GetSelectTable(nullptr, Con, Table, Order, table))
            DS.reset(table);
        else
            --result;
    };
    // The captions come from the device database, the words and unics from the language database.
    open(dmData->dbcDevice, QStringLiteral("tblCaptions"), QStringLiteral("Name"), FCaptions);
    open(dmData->LangCon, QStringLiteral("tblWords"), QStringLiteral("ID"), FWords);
    open(dmData->LangCon, QStringLiteral("tblUnics"), QStringLiteral("ID"), FUnics);
    FTranslator->ResetIndex();
    return result;
}

// Stores with each language the host names its number from 1. Without LangNames that is its place
// in the host's answer. With LangNames it is the place among the columns from Start on: for "ID,
// Key, EN, DE" and Start 2, DE gets 2. A language missing from the columns gets 0.
void TLangTranslation::LoadLangIDList(const QStringList& LangNames, int Start)
{
    FLangIDList->Clear();
    TStringKeyRec rec{QStringLiteral("="), 9};
    TRequestRec<TStringKeyRec> request(rec);
    InvokeEditIntfEvent(&request, 346);
    const QStringList entries = rec.Str.split(u'\t');
    for (int i = 0; i < entries.size(); ++i) {
        const QString ident = entries[i].section(u'=', 0, 0).trimmed();
        if (ident.isEmpty()) continue;
        int number = i;
        if (!LangNames.isEmpty()) {
            number = -1;
            for (int j = std::max(Start, 0); j < LangNames.size(); ++j)
                if (LangNames[j].trimmed().compare(ident, Qt::CaseInsensitive) == 0) {
                    number = j - Start;
                    break;
                }
        }
        // If nothing is added here, the list object itself is replaced below, so a pointer taken
        // earlier from LangIDList() must not be used after this call.
        FLangIDList->AddIntObject(ident, number + 1);
    }
    // Without a host that knows the languages the standard list stands.
    if (FLangIDList->Count() == 0) FLangIDList = TTranslator::CreateStdLangList();
}

int TLangTranslation::AcceptParams(const TLangParams& Params, const QStringList& LangNames, int Start)
{
    FParams = Params;
    const int result = CreateDataSets();
    LoadLangIDList(LangNames, Start);
    // This is the place in the list counted from 1, not the number stored with the entry; 0 means
    // the language is not listed.
    FLangIdx = FLangIDList->IndexOf(Params.LangInfo.Str) + 1;
    // Comes last, since the two loading steps above may have replaced the tables and the language
    // list.
    InitTranslator();
    return result;
}

void TLangTranslation::InitTranslator()
{
    FTranslator->Init(FWords.get(), FUnics.get(), FLangIDList.get());
}

int TLangTranslation::Translate(const TLangParams& Params)
{
    // Anything but 6 from Prepare, be it missing files or a missing table, comes back as -2.
    return Prepare(Params) == 6 ? ExecuteActions() : -2;
}

int TLangTranslation::Prepare(const TLangParams& Params)
{
    FParams = Params;
    // Returns the 6 that Translate waits for without opening a table, and the emptied trans list
    // makes CheckHeader return 0.
    if (HasAction(FParams.Actions, taSynchroDFM)) {
        // No file is loaded: the reports go to the data folder, with an empty name suffix.
        FFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(FFolder);
        FFolder += u'/';
        FVnDev.clear();
        FFiles[lfTrans]->Clear();
        return 6;
    }
    // The suffix is everything after the first underscore: "Trans_12_34.txt" gives "12_34".
    const QString base = QFileInfo(FParams.TransFile).completeBaseName();
    const int underscore = base.indexOf(u'_');
    FVnDev = underscore >= 0 ? base.mid(underscore + 1) : QString();
    // Ten is the number of types from lfFmts to lfLang, so a single missing file stops the job.
    if (LoadFiles() < 10) return -10;
    return CreateDataSets();
}

QString TLangTranslation::PageItemsFileName() const
{
    const QString listName = FFolder + QStringLiteral("FileList.txt");
    if (!QFileInfo::exists(listName)) return {};
    TStringList list;
    uLangTranslation_impl::LoadUtf8(&list, listName);
    if (list.Count() == 0) return {};
    // Only the first column of the first line counts.
    const QString name = list.Strings(0).section(u'\t', 0, 0).trimmed();
    // The name comes from a file: it may only name a file inside the folder.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || QDir::cleanPath(name).startsWith(QLatin1String("..")))
        return {};
    // A name such as "a/../../b.txt" has been refused by now, because cleaning it gives
    // "../b.txt".
    const QString full = FFolder + name;
    return QFileInfo(full).isFile() ? full : QString();
}

int TLangTranslation::LoadFiles()
{
    const QFileInfo info(FParams.TransFile);
    FFolder = info.absolutePath() + u'/';
    TStrings* trans = FFiles[lfTrans].get();
    trans->Clear();
    if (info.isFile()) uLangTranslation_impl::LoadUtf8(trans, FParams.TransFile);
    for (int t = lfFmts; t <= lfLang; ++t)
        FFiles[size_t(t)]->Clear();
    // Pasting words uses the trans file alone; 11 passes the check for ten files in Prepare.
    if (HasAction(FParams.Actions, taPasteWordsToDB)) {
        FStartLine = 0;
        return 11;
    }
    const QString pageItems = PageItemsFileName();
    const QString total = FileName(QStringLiteral("Total"));
    int count = 0;
    for (int t = lfFmts; t <= lfLang; ++t) {
        // The page items may come from the file list, else from the combined "Total" file.
        QString name;
        // The order of preference is the file from the list, then "Total", then the usual "Lang"
        // name.
        if (t == lfLang)
            name = !pageItems.isEmpty() ? pageItems : (QFileInfo::exists(total) ? total : QString());
        if (name.isEmpty()) name = FileName(LangFileWord(TLangFileType(t)));
        if (!QFileInfo(name).isFile()) continue;
        TStringList scratch;
        // Only these three lists are used later. The other files are read into a scratch list and
        // dropped, but they still count towards the ten.
        const bool held = t == lfCompr || t == lfConv || t == lfLang;
        uLangTranslation_impl::LoadUtf8(held ? FFiles[size_t(t)].get() : &scratch, name);
        ++count;
    }
    TStrings* compr = FFiles[lfCompr].get();
    for (int i = 0; i < compr->Count(); ++i) {
        const QStringList parts = compr->Strings(i).section(u'\t', 0, 0).split(u'_');
        const int lo = StrToInt(parts.value(0));
        const int hi = StrToInt(parts.value(1));
        // Packs both numbers into one integer, the first in the low 16 bits: a line starting with
        // "3_7" gets 3 + 7 * 65536 = 458755.
        compr->SetIntObject(i,
                            std::intptr_t(std::uint32_t(lo & 0xFFFF) | (std::uint32_t(hi & 0xFFFF) << 16)));
    }
    return count;
}

int TLangTranslation::CheckHeader()
{
    TStrings* trans = FFiles[lfTrans].get();
    // The check for two lines also makes Strings(FStartLine) below valid, as FStartLine is 0 or 1.
    if (trans->Count() <= 1) return 0;
    int r = 0;
    const QStringList header = uLangTranslation_impl::SplitTabs(trans->Strings(0));
    FKeyIdx = -1;
    for (int i = 0; i < header.size(); ++i)
        if (header[i].trimmed().compare(QLatin1String("Key"), Qt::CaseInsensitive) == 0) {
            FKeyIdx = i;
            break;
        }
    FStartLine = 0;
    if (FKeyIdx >= 0) {
        QStringList columns;
        for (const QString& c : header)
            columns << c.trimmed();
        // The language columns start at the third column, hence the 2. This rebuilds the language
        // list in terms of the file's columns, so the index has to be looked up again.
        LoadLangIDList(columns, 2);
        FLangIdx = FLangIDList->IndexOf(FParams.LangInfo.Str) + 1;
        // A language of the system that the file lacks is numbered 0.
        if (FLangIdx > 0 && FLangIDList->IntObjects(FLangIdx - 1) > 0) {
            FStartLine = 1;
        } else {
            TDialogUtils::ShowErrorDialog(QStringLiteral("CheckHeader"),
                                          QStringLiteral("Current language is not available in trans file!"));
            r = -1;
        }
    } else {
        // Without a "Key" heading the first line is data and the second column is taken as the
        // key.
        FKeyIdx = 1;
    }
    static const QRegularExpression keyPattern(QStringLiteral("\\d+_\\d+_\\d+"));
    const QStringList first = uLangTranslation_impl::SplitTabs(trans->Strings(FStartLine));
    // A key looks like "12_3_45", three numbers joined by underscores.
    if (FKeyIdx < first.size() && keyPattern.match(first[FKeyIdx]).hasMatch()) {
        ++r;
        DetectFormKeys();
    }
    return r;
}

// Splits the page items into forms. FBounds holds each form key with the line of its heading,
// closed by a sentinel, so the lines of form i lie between entries i and i + 1: headings at 0 and
// 40 and an end at 90 give 0, 40, 90. The entries must stay in this order.
bool TLangTranslation::DetectFormKeys()
{
    static const QRegularExpression section(QStringLiteral("^TreeID=\\d+;\\s+ID=\\d+"));
    FFormIDRecArray.clear();
    FBounds->Clear();
    FMaxFormIdx = 0;
    TStrings* items = FFiles[lfLang].get();
    const QString sentinel = PtrToStr(-1);
    std::int32_t key = 0;
    bool ended = false;
    for (int i = 0; i < items->Count() && !ended; ++i) {
        const QString line = items->Strings(i);
        if (line.trimmed().isEmpty()) continue;
        // This heading ends the page items, so the sentinel gets its line and the rest is not
        // read.
        if (line.startsWith(QLatin1String("FmCaps File="))) {
            FBounds->AddIntObject(sentinel, i);
            ended = true;
            continue;
        }
        const QRegularExpressionMatch m = section.match(line);
        if (m.hasMatch()) {
            const QStringList parts = m.captured(0).split(u';');
            TFormIDRec rec;
            // For "TreeID=3; ID=12" this gives 3 and 12; the trim takes off the space after the
            // semicolon.
            rec.fTreeID = StrToInt(parts[0].section(u'=', 1).trimmed());
            rec.fID = StrToInt(parts[1].section(u'=', 1).trimmed());
            const QString keyText =
                dmData ? dmData->GetFormKey(FParams.DevID, rec.fTreeID, rec.fID) : QString();
            if (keyText.isEmpty()) throw Exception(QStringLiteral("Failed to SetFormKey"));
            key = std::int32_t(StrToInt(keyText));
            rec.fKey = key;
            FFormIDRecArray.push_back(rec);
            FBounds->AddIntObject(keyText, i);
            continue;
        }
        // Each item line carries the key of the form it belongs to; lines above the first heading
        // get 0.
        items->SetIntObject(i, key);
    }
    if (FBounds->Count() > 0 && FBounds->Strings(FBounds->Count() - 1) != sentinel)
        FBounds->AddIntObject(sentinel, items->Count());
    // A found form brings at least two entries, its own and the sentinel, so one or none means
    // there are no forms.
    if (FBounds->Count() <= 1) return false;
    // The line where the last form ends, not a count of forms.
    FMaxFormIdx = int(FBounds->IntObjects(FBounds->Count() - 1));
    return true;
}

int TLangTranslation::ExecuteActions()
{
    const int r = CheckHeader();
    const TTranslateActions set = FParams.Actions;
    // A result of 0 ends the job except for these two actions; for taSynchroDFM it is the normal
    // result, as its trans list is empty.
    if (r == 0 && !HasAction(set, taPasteWordsToDB) && !HasAction(set, taSynchroDFM)) return 0;
    // CheckHeader may have replaced the language list, so the translator is set up again.
    // taSynchroDFM has opened no tables and skips this.
    if (!HasAction(set, taSynchroDFM)) InitTranslator();
    FNFList->Clear();
    // The lowest action of the set is the one whose result is shown.
    int shown = -1;
    for (int a = 0; a < 16 && shown < 0; ++a)
        if (set & (1u << a)) shown = a;
    if (shown < 0) throw Exception(QStringLiteral("ExecuteActions: No any action is assigned"));
    // Set before the loop, because the two line-reading actions share one branch in RunAction and
    // differ only in this flag.
    FTransCaps = HasAction(set, taGetTransCaps);
    // The actions run in enum order, whatever order the caller named them in.
    for (int a = taAddWordsToDB; a <= taSynchroDFM; ++a)
        if (HasAction(set, TTranslateAction(a))) RunAction(TTranslateAction(a), a == shown);
    SaveReports();
    return r;
}

// DoShow reaches only the actions that build or read translated lines; the others ignore it.
void TLangTranslation::RunAction(TTranslateAction A, bool DoShow)
{
    switch (A) {
    case taAddWordsToDB:
        AddTranslatedWordsToDB();
        break;
    case taPasteWordsToDB:
        PasteTranslatedWordsToDB();
        break;
    case taBuildTransList:
        BuildTransList(DoShow);
        break;
    case taGetTransLines:
    case taGetTransCaps:
        GetTranslatedLines(FTrLines.get(), DoShow);
        break;
    case taCollectComps:
        CollectComponents();
        break;
    case taUpdateDFM:
        UpdateDFMs();
        break;
    case taUpdateCaps:
        UpdateCaps();
        break;
    case taSynchroDFM:
        SynchroDFMs();
        break;
    default:
        break; // taNone, taUpdateProps, taUpdateItems, taApplyFiles change nothing
    }
}

void TLangTranslation::SaveReports()
{
    // A report is written even when there is nothing to tell, and the filler line then stays in
    // the list itself. With taSynchroDFM the suffix is empty and the name becomes "NFList_.txt".
    if (FNFList->Count() == 0) FNFList->Add(QStringLiteral("There are no any errors"));
    uLangTranslation_impl::SaveUtf8(FNFList.get(), FileName(QStringLiteral("NFList")));
    if (FCmpList->Count() == 0) FCmpList->Add(QStringLiteral("There are no comps tracked"));
    uLangTranslation_impl::SaveUtf8(FCmpList.get(), FileName(QStringLiteral("CmpList")));
}

void TLangTranslation::Progress(int Steps) const
{
    if (FParams.ProgressEvent) FParams.ProgressEvent(Steps);
}

} // namespace IntfDesign
