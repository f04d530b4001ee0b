// The board's communication table: its parameters, the read in two steps (header, then the used
// regions) with the line check the host runs while reading, the signal frames that show the regions,
// and the write after the memory image.

#include "uComModuleSettings.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "MessageBoxService.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "uEthData.h"
#include "uEtherFrame.h"
#include "uEtherTreeDlg.h"
#include "uLibObjects.h"
#include "udmComModule.h"

#include <QBuffer>
#include <algorithm>

namespace uComModuleSettings_Ether_impl {

// The integer of a "Name = value" line of Item; 0 when absent or not a number.
int ParamValue(TQueryList* Item, const char* Name)
{
    if (!Item) return 0;
    const QString name = QString::fromLatin1(Name);
    for (int i = 0; i < Item->Count(); ++i) {
        const QString line = Item->Strings(i);
        const qsizetype eq = line.indexOf(u'=');
        // The first line with a matching name decides, even if its value is no number. In
        // "LineSize = 16" the sign is at index 9; trimming both sides gives the name "LineSize"
        // and the text "16".
        if (eq < 0 || line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) != 0) continue;
        int value = 0;
        return TryStrToInt(line.mid(eq + 1).trimmed(), value) ? value : 0;
    }
    return 0;
}

// Region 8 "Rnd" first, then region 9 "Gen": the order the frames are made in.
struct TEthRegionKey
{
    // Becomes part of component names: "Rnd" leads to the tab ts_RndQueries_104 or
    // ts_RndQueries_DNP3 and to the frame frm_Ether_Rnd.
    const char* Key;
    // Key of the frame in fEtherDic, and the region number handed to the frame when it loads or
    // saves.
    int RegID;
};
constexpr TEthRegionKey cEthRegionKeys[] = {{"Rnd", 8}, {"Gen", 9}};

} // namespace uComModuleSettings_Ether_impl

// --- parameters and stream ---

bool TfrmComModuleSettings::Load_Params_104_Rec()
{
    using namespace uComModuleSettings_Ether_impl;
    // Reset first, so a missing description leaves no values from an earlier load.
    fParams104 = TParams_104_Rec();
    TQueryList list;
    list.ImportFromStrWithTabs(fDM->GetDBStorageStr(QStringLiteral("IEC60870\\Params")), false);
    TQueryList* item = list.FindItemList(QStringLiteral("Params_104"), false);
    fParams104.TableAddr = ParamValue(item, "TableAddr");
    fParams104.TableSize = ParamValue(item, "TableSize");
    fParams104.HeaderSize = ParamValue(item, "HeaderSize");
    // This and the next two values are held in single bytes, so 255 is the largest that arrives
    // unchanged.
    fParams104.LineSize = std::uint8_t(ParamValue(item, "LineSize"));
    fParams104.ClearValue = std::uint8_t(ParamValue(item, "ClearValue"));
    fParams104.CompareSize = std::uint8_t(ParamValue(item, "CompareSize"));
    // Sizes from the description are never trusted beyond what the image can hold.
    if (fParams104.TableSize < 0 || fParams104.HeaderSize < 0 || fParams104.TableAddr < 0) fParams104 = TParams_104_Rec();
    return fParams104.Complete();
}

void TfrmComModuleSettings::InitEthStream()
{
    // Filled with the clear value so that parts never read look like unused lines to CheckMemory.
    fEthStream->buffer() = QByteArray(fParams104.TableSize, char(fParams104.ClearValue));
    fEthStream->seek(0);
}

int TfrmComModuleSettings::MaxEthDataSize() const
{
    // The header comes from the board: what it names is read or written only within the table.
    const int size = THeaderRec::MaxNextOffset(fEthStream->buffer());
    // The clamp needs an upper bound that is not below 0; Load_Params_104_Rec discards negative
    // sizes before this is used. A result of 0 means there is no table to read.
    return std::clamp(size, 0, fParams104.TableSize);
}

// --- the host's line check ---

TCheckMemoryFunc TfrmComModuleSettings::CheckMemoryFunc()
{
    // The host keeps the function and may call it after the dialog is gone; the weak pointer then
    // makes it answer false.
    QPointer<TfrmComModuleSettings> self(this);
    return [self](void* Source, int Start, int Size, int Total) {
        return self ? self->CheckMemory(Source, Start, Size, Total) : false;
    };
}

void TfrmComModuleSettings::AcceptSetCheckMemoryFuncProc(const TSetCheckMemoryFuncProc& Proc)
{
    // Kept so that HandCheckMemoryFunc can later replace or withdraw the function the host holds.
    fSetCheckMemoryProc = Proc;
    HandCheckMemoryFunc(true);
}

void TfrmComModuleSettings::HandCheckMemoryFunc(bool Live)
{
    if (fSetCheckMemoryProc) fSetCheckMemoryProc(Live ? CheckMemoryFunc() : TCheckMemoryFunc());
}

// Returns false at the first unused line, one whose first CompareSize bytes all equal the clear
// value, and leaves in fCheckedSize the table offset where the used part ends. Source is tested
// only for null: the bytes judged are those in fEthStream, so they must be there before the call.
bool TfrmComModuleSettings::CheckMemory(const void* Source, int Start, int Size, int)
{
    if (!Source) return false;
    fStartWithSize = Start + Size;
    const int lineSize = fParams104.LineSize;
    // Asked before the parameters are known: nothing to judge, the host reads on.
    if (lineSize <= 0 || Start < 0 || Size < 0) return true;
    const QByteArray& table = fEthStream->buffer();
    // Start is rounded down to a line boundary and Size grows by the same amount. With LineSize
    // 16, Start 40 and Size 24, first is 32 and Size becomes 32, covering the lines at 32 and 48.
    // If the line at 48 is clear, fCheckedSize ends as 48; if neither is, it ends as 64.
    const int first = (Start / lineSize) * lineSize;
    fCheckedSize = first;
    if (first < Start) Size += Start - first;
    // Only what the stream holds is judged.
    Size = std::min<qsizetype>(Size, std::max<qsizetype>(0, table.size() - first));
    const int compare = fParams104.CompareSize;
    const auto clear = char(fParams104.ClearValue);
    bool used = true;
    int i = 0;
    for (; i < Size; i += lineSize) {
        if (std::min(compare, Size - i) != compare) continue; // a short remainder is not judged
        const char* line = table.constData() + first + i;
        if (std::all_of(line, line + compare, [clear](char c) { return c == clear; })) {
            used = false;
            break;
        }
    }
    fIsMemChecked = used;
    // The loop steps by whole lines and can pass Size when the last line is short: with LineSize
    // 16 and Size 40, i ends at 48 and the minimum keeps 40.
    fCheckedSize = first + std::min(i, Size);
    return used;
}

// --- reading ---

void TfrmComModuleSettings::LoadEthData(bool)
{
    // The memory image must be complete before the table is handled; a shorter one stops the load
    // with an exception.
    if (fMemStream->buffer().size() < FMax)
        throw Exception(QStringLiteral("LoadEthData: Failed to load data. Probably fields or delimiters are incorrect"));
    fCancelObj = nullptr;
    fWasStopped = false;
    HandCheckMemoryFunc(false);
    // Without a table to load, the loading still has to be completed, as the other normal exits
    // do.
    if (SkipEthKeys() || !HasEthernet() || fIgnoreEthernet) {
        CompleteLoadingData();
        return;
    }
    // Incomplete parameters: the load goes no further and the dialog is not ready.
    if (!Load_Params_104_Rec()) return;
    // Data from a file are already in the stream, and refilling it would wipe them.
    if (!fIgnoreDataFunc) InitEthStream();
    // Data from a file without a table of its own: nothing to show in the frames.
    if (fIgnoreDataFunc && fEthStream->size() < fParams104.HeaderSize) {
        CompleteLoadingData();
        return;
    }
    // With file data or no memory function there is nothing to fetch, so the completion step runs
    // directly on what the stream holds.
    if (fIgnoreDataFunc || !fMemDataFunc) {
        OnLoadEthDataComplete(this);
        return;
    }
    // Only the header is asked for here, because it tells how much of the table is in use;
    // AfterLoadEthHeader continues from there.
    CallMemFunc(fMemDataFunc, fParams104.TableAddr, fParams104.HeaderSize, 13,
                &TfrmComModuleSettings::AfterLoadEthHeader, fEthStream);
}

void TfrmComModuleSettings::AfterLoadEthHeader(QObject*)
{
    // A header that arrived short is not interpreted; it counts as an empty table and the load
    // completes without frame data.
    const int size = fEthStream->buffer().size() < fParams104.HeaderSize ? 0 : MaxEthDataSize();
    if (size == 0) {
        CompleteLoadingData();
        return;
    }
    // The second read starts at TableAddr again and brings the header along with the regions, so
    // the first copy is dropped instead of being appended to.
    fEthStream->buffer().clear();
    fEthStream->seek(0);
    fProcessDeviceKey = QStringLiteral("ReadingFromDevice");
    fDeviceTimeKey = QStringLiteral("LoadingTime");
    ShowProgressUpdaterStage(0);
    fProgress->SetActive(true);
    // A nonzero value tells OnLoadEthDataComplete that the extent is already known from the
    // header, so it does not judge the lines itself.
    fCheckedSize = size;
    CallMemFunc(fMemDataFunc, fParams104.TableAddr, size, 13, &TfrmComModuleSettings::OnLoadEthDataComplete,
                fEthStream);
}

void TfrmComModuleSettings::OnLoadEthDataComplete(QObject*)
{
    const QByteArray& table = fEthStream->buffer();
    // Zero means the extent is still unknown, and the line check is run over the whole stream to
    // find it. If the very first line is clear, it stays 0 and the error below is shown.
    if (fCheckedSize == 0) CheckMemory(table.constData(), 0, int(table.size()), int(table.size()));
    fProgress->Stop();
    ShowProgressUpdaterStage(2);
    if (fCheckedSize < 4) {
        MessageBox(QStringLiteral("Failed to load Ethernet Data"), QStringLiteral("Error"), MB_OK | MB_ICONERROR);
        // Leaves without CompleteLoadingData, so after this error the frames are not filled and
        // the load is not completed.
        return;
    }
    ReadAllEthDataFromStream();
    CompleteLoadingData();
}

// --- writing ---

void TfrmComModuleSettings::SaveEthData()
{
    fCancelObj = nullptr;
    fWasStopped = false;
    HandCheckMemoryFunc(false);
    // Besides the hidden cases, a dialog in which no frame was created has nothing to write.
    if (SkipEthKeys() || !HasEthernet() || fEtherDic.empty()) return;
    // With file data or no memory function nothing is sent, yet the completion step still runs and
    // takes write option 2 away.
    if (fIgnoreDataFunc || !fMemDataFunc) {
        OnSaveEthDataComplete(this);
        return;
    }
    // Limited by the table and by the bytes at hand: a header naming 600 with a TableSize of 512
    // and a stream of 480 gives 480.
    const int size = std::min<qsizetype>(MaxEthDataSize(), fEthStream->buffer().size());
    fProcessDeviceKey = QStringLiteral("WritingToDevice");
    fDeviceTimeKey = QStringLiteral("SavingTime");
    ShowProgressUpdaterStage(0);
    fProgress->SetActive(true);
    CallMemFunc(fMemDataFunc, fParams104.TableAddr, size, 14, &TfrmComModuleSettings::OnSaveEthDataComplete,
                fEthStream);
}

void TfrmComModuleSettings::OnSaveEthDataComplete(QObject*)
{
    fProgress->Stop();
    // Option 2 stands for the table and is set by OnChangeSignals of the frames. Only this bit is
    // dropped, so a pending option 1 survives into OnSaveDataAllComplete.
    AddWriteOption(2, false);
    ShowProgressUpdaterStage(2);
    OnSaveDataAllComplete(this);
}

// --- stream and frames ---

void TfrmComModuleSettings::ProcessEtherFrames(const std::function<void(int, TEtherFrame*)>& Proc) const
{
    for (const auto& [regId, frame] : fEtherDic)
        if (frame) Proc(regId, frame);
}

TEtherFrame* TfrmComModuleSettings::EtherFrame(int RegID) const
{
    const auto it = fEtherDic.find(RegID);
    return it == fEtherDic.end() ? nullptr : it->second.data();
}

void TfrmComModuleSettings::WriteAllEthDataToStream()
{
    // The extent found earlier no longer applies once regions are rewritten; 0 makes the next
    // OnLoadEthDataComplete determine it again.
    fCheckedSize = 0;
    // The frames rewrite their regions in place; the board's own regions in front stay as read.
    ProcessEtherFrames([this](int RegID, TEtherFrame* Frame) { Frame->SaveToStreamWithRegID(*fEthStream, RegID); });
    // The stream is positioned at the end of the last region before FinishStream gets it, but not
    // past the bytes it holds.
    fEthStream->seek(std::min<qsizetype>(THeaderRec::MaxNextOffset(fEthStream->buffer()), fEthStream->size()));
    FinishStream(*fEthStream);
}

void TfrmComModuleSettings::ReadAllEthDataFromStream()
{
    ProcessEtherFrames([this](int RegID, TEtherFrame* Frame) {
        // Each frame starts from the beginning, because the frame before it may have moved the
        // position.
        fEthStream->seek(0);
        Frame->LoadFromStreamByRegID(*fEthStream, RegID);
    });
}

void TfrmComModuleSettings::ApplyEthStream(bool SaveToDev)
{
    // The whole stream is taken as used, without the line check. The frames are loaded from it
    // before an optional write to the board.
    fCheckedSize = int(fEthStream->size());
    ReadAllEthDataFromStream();
    if (SaveToDev) SaveEthData();
}

void TfrmComModuleSettings::SaveAllEthControls()
{
    ProcessEtherFrames([](int, TEtherFrame* Frame) { Frame->SaveControls(); });
}

// --- frames and their lists ---

int TfrmComModuleSettings::LoadConfigListEx(TQueryList* List, const QString& Key, bool UseDevDB, bool FillHints)
{
    // The result tells how deep the description goes: 0 without text, 1 for a list without
    // "Ranges", 3 when "Ranges" has no "AV", 7 when both are there.
    const QString text = UseDevDB ? GetDevStorageStr(Key) : fDM->GetDBStorageStr(Key);
    if (text.isEmpty()) return 0;
    List->ImportFromStrWithTabs(text, true);
    TQueryList* ranges = List->FindItemList(QStringLiteral("Ranges"), false);
    if (!ranges) return 1;
    TQueryList* av = ranges->FindItemList(QStringLiteral("AV"), false);
    if (!av) return 3;
    if (FillHints) {
        TQueryList* hints = av->FindItemList(QStringLiteral("Hints"), true);
        // Hints given by the description are kept; only an empty list is filled, with the captions
        // from fMeasRegArray, which therefore has to be filled beforehand.
        if (hints && hints->Count() == 0)
            for (const TEtherFloatEditParams& p : fMeasRegArray)
                hints->Add(p.CapStr);
    }
    return 7;
}

void TfrmComModuleSettings::FillMeasRegArray(bool ForceFill)
{
    // Emptied first, so that skipped keys or a missing procedure leave no registers from an
    // earlier fill.
    fMeasRegArray.clear();
    if ((ForceFill || !SkipEthKeys()) && fEthRegProc) fEthRegProc(fMeasRegArray);
}

// Serves the frames with three kinds of answer. Index -1 gives the whole array and a range counted
// from 1, so 12 registers yield 1 to 12; -2 gives the captions; an index from 0 gives that one
// register. Any other index returns false and leaves Answer untouched.
bool TfrmComModuleSettings::EtherFloatParamsFunc(int AIndex, TEtherFloatParamsAnswer& Answer) const
{
    if (AIndex == -1) {
        Answer.Params = TEtherFloatEditParams();
        Answer.Params.MinVal = 1;
        Answer.Params.MaxVal = double(fMeasRegArray.size());
        Answer.Array = fMeasRegArray;
    } else if (AIndex == -2) {
        Answer.Captions.clear();
        for (const TEtherFloatEditParams& p : fMeasRegArray)
            Answer.Captions << p.CapStr;
    } else if (AIndex >= 0 && std::size_t(AIndex) < fMeasRegArray.size()) {
        Answer.Params = fMeasRegArray[std::size_t(AIndex)];
    } else {
        return false;
    }
    // Applied to every successful answer, replacing a format the register entry brought itself:
    // 3.14159 is shown as 3.1416, padded to seven characters.
    Answer.Params.FmtStr = QStringLiteral("%7.4f");
    return true;
}

void TfrmComModuleSettings::Create_Eth_Frame(const QString& Key, int RegID)
{
    const QString suffix = fIsDNP3 ? QStringLiteral("DNP3") : QStringLiteral("104");
    auto* parent = qobject_cast<TTabSheet*>(FindComponent(QStringLiteral("ts_%1Queries_%2").arg(Key, suffix)));
    // No frame is made, and fEtherDic gets no entry, if the description has no such tab or the key
    // is hidden; EtherFrame then returns null for that region.
    if (!parent || IsEthKeyHidden(Key)) return;
    // The callbacks below hold the dialog weakly, so one that fires after its destruction does
    // nothing.
    QPointer<TfrmComModuleSettings> self(this);
    TCreateEtherFrameParams p;
    p.AOwner = this;
    p.FParent = parent;
    // The frame gets plain pointers while the dialog keeps ownership, so both lists must stay in
    // place as long as the frame uses them.
    p.ConfigList = fEthCfgList.get();
    p.CfgDevList = fEthDevList.get();
    p.btnCaption = LangText(QStringLiteral("EtherFrame\\btnCaption"));
    p.dlgCaption = parent->Caption();
    p.AParamsFunc = [self](int AIndex, TEtherFloatParamsAnswer& Answer) {
        return self ? self->EtherFloatParamsFunc(AIndex, Answer) : false;
    };
    p.ALangStrFunc = fLangStrFunc;
    // "Gen" hides this column in both variants, and the next one only under DNP3.
    p.HideVolColumn = Key == u"Gen";
    p.HideClsColumn = Key == u"Gen" && fIsDNP3;
    TEtherFrame* frame = CreateEtherFrameByConfigList(p);
    frame->SetName(QStringLiteral("frm_Ether_") + Key);
    frame->OnEditSignals = TNotifyEvent([self](QObject*) {
        if (self) self->fEtherDlgVisible = true;
    });
    frame->OnChangeSignals = TNotifyEvent([self](QObject*) {
        if (!self) return;
        // A signal edit marks the table, not the memory image, as waiting to be written; the save
        // button has to be refreshed afterwards to reflect it.
        self->AddWriteOption(2, true);
        self->UpdateSaveStatus();
    });
    frame->OnCloseEdit = TNotifyEvent([self](QObject*) {
        if (self) self->fEtherDlgVisible = false;
    });
    // From here on the frame takes part in loading and saving, since ProcessEtherFrames walks this
    // dictionary.
    fEtherDic[RegID] = frame;
}

void TfrmComModuleSettings::HideExtraControls()
{
    using namespace uComModuleSettings_Ether_impl;
    if (SkipEthKeys()) return;
    const QString suffix = fIsDNP3 ? QStringLiteral("DNP3") : QStringLiteral("104");
    const auto hide = [this](const QString& Name) {
        // Tabs absent from the description are passed over, so callers need not know which ones
        // exist.
        if (auto* tab = qobject_cast<TTabSheet*>(FindComponent(Name))) tab->SetTabVisible(false);
    };
    if (AreExtraControlsHidden()) hide(QStringLiteral("ts_Config") + suffix);
    if (IsExtraConfigHidden()) hide(QStringLiteral("ts_Config%1_Common").arg(suffix));
    // Uses the same key test as Create_Eth_Frame, so a tab hidden here gets no frame either.
    for (const TEthRegionKey& k : cEthRegionKeys) {
        const QString key = QString::fromLatin1(k.Key);
        if (IsEthKeyHidden(key)) hide(QStringLiteral("ts_%1Queries_%2").arg(key, suffix));
    }
}

void TfrmComModuleSettings::CreateExtraControls()
{
    using namespace uComModuleSettings_Ether_impl;
    // Every page control built from the description closes the signal window on leaving a frame's tab.
    for (TPageControl* pages : findChildren<TPageControl*>()) {
        QPointer<TfrmComModuleSettings> self(this);
        pages->SetOnChange(TNotifyEvent([self](QObject* Sender) {
            if (self) self->CloseEtherFrameWhenTabsChange(Sender);
        }));
    }
    if (SkipEthKeys()) return;
    // Without the configuration tab for the variant in use, the description has no place for the
    // frames.
    if (!FindComponent(fIsDNP3 ? QStringLiteral("ts_ConfigDNP3") : QStringLiteral("ts_Config104"))) return;
    // Comes before the test below, because the tabs must be hidden even when no frames are
    // created.
    HideExtraControls();
    if (AreExtraControlsHidden()) return;
    for (const TEthRegionKey& k : cEthRegionKeys)
        Create_Eth_Frame(QString::fromLatin1(k.Key), k.RegID);
    ProcessEtherFrames([](int, TEtherFrame* Frame) { Frame->ShowExtraButtons(false); });
}

void TfrmComModuleSettings::LoadExtraCaptions()
{
    // The dialog caption was copied from the tab when the frame was created, so it must be taken
    // again once the tab captions have changed.
    ProcessEtherFrames([](int, TEtherFrame* Frame) {
        if (auto* parent = qobject_cast<TTabSheet*>(Frame->Parent())) Frame->SetTreeDlgCaption(parent->Caption());
    });
}

// Arriving on a tab with a registered frame reloads that frame and leaves the signal window to it;
// arriving on any other tab closes the window.
void TfrmComModuleSettings::CloseEtherFrameWhenTabsChange(QObject* Sender)
{
    if (!fTrackChanges) return;
    auto* pages = qobject_cast<TPageControl*>(Sender);
    TTabSheet* page = pages ? pages->ActivePage() : nullptr;
    if (page) {
        for (QObject* child : page->children()) {
            auto* frame = qobject_cast<TEtherFrame*>(child);
            if (!frame) continue;
            // A frame counts only if it is in fEtherDic; any other is treated like a page without
            // one.
            if (std::any_of(fEtherDic.cbegin(), fEtherDic.cend(), [frame](const auto& e) { return e.second == frame; })) {
                frame->LoadControlsAndEditSignals();
                return;
            }
            break; // only the page's first frame counts
        }
    }
    // OnCloseEdit sets this flag to false. Saving it around the close keeps the record that the
    // window was open, so a tab change is not taken for the user closing it.
    const bool visible = fEtherDlgVisible;
    CloseEtherTreeDlg();
    fEtherDlgVisible = visible;
}
