/*
 * Supplies the helpers that forms share: message and input dialogs fed from language texts, file
 * dialogs with the reading and writing behind them, tree, page and control walks, layout
 * switching, and the saving and restoring of grid columns. Dialog helpers turn a key into a
 * caption and a message, then hand them to TDialogUtils. File helpers build a dialog, ask it for a
 * name and treat an empty name as cancelled. Column helpers work in pairs, one reading the grid
 * into a text or array and the other applying it, so both sides must agree on bit order, letters
 * and index bases.
 */
#include "KV61RT/Lib/VclProcs.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "FileDialogs.h"
#include "Format.h"
#include "Forms.h"
#include "Grids.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/Str.h"
#include "NodeHandles.h"
#include "StdCtrlsExt.h"
#include "SysUtils.h"
#include "TDialogUtils.h"
#include "TFileUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "TreeView.h"
#include "uKVFormEnv.h"
#include "uLibObjects.h"
#include "uPropUtils.h"
#include "uTimeCounter.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSaveFile>

namespace KV61RT {

namespace VclProcs_impl {

// Without an Arg the text comes back untouched, placeholders included. A text without "%" also
// skips Format, so an Arg it has no place for is dropped.
QString FormatWithArg(const QString& Text, const QString& Arg)
{
    if (Arg.isEmpty() || !Text.contains(u'%')) return Text;
    return Format(Text, {Arg});
}

// Language texts carry a line break as the two characters backslash and "n"; this turns each such
// pair into a real line feed.
QString LineFeeds(const QString& Text)
{
    QString r = Text;
    return r.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

} // namespace VclProcs_impl

int ShowErrorDialog(const QString& Caption, const QString& Text)
{
    TDialogUtils::ShowErrorDialog(Caption, Text);
    return 1;
}

int ShowInfoDialog(const QString& Caption, const QString& Text)
{
    TDialogUtils::ShowInfoDialog(Caption, Text);
    return 1;
}

int ShowWarningDialog(const QString& Caption, const QString& Text)
{
    TDialogUtils::ShowWarningDialog(Caption, Text);
    return 1;
}

// Returns a bool, unlike its neighbours; ShowYesNoQuestionDialogEx maps it to 1 and 0 to leave
// room for its own failure code.
bool ShowYesNoQuestionDialog(const QString& Caption, const QString& Text)
{
    return TDialogUtils::ShowYesNoQuestionDialog(Caption, Text);
}

int ShowYesNoCancelDialog(const QString& Caption, const QString& Text)
{
    return TDialogUtils::ShowYesNoCancelDialog(Caption, Text);
}

int ShowCustomInfoDialog(const QString& Caption, const QString& Text, TCustomDialogType Type)
{
    // A cancel type shows nothing here.
    if (Type == dlgCancel) return -1;
    return TDialogUtils::ShowCustomInfoDialog(Caption, Text, Type);
}

void ShowConnectionErrorDlgDef()
{
    ShowErrorDialog(CommonLangValue(QStringLiteral("Ошибка в работе программы")),
                    CommonLangValue(QStringLiteral("Нет связи с устройством")));
}

void ShowInfoWaitForEndDialogDef()
{
    // This key is looked up first, and the English text is the fallback when the language has
    // none. Its "\\n" reaches ShowCustomMessageDlg as a backslash and an "n" and becomes a line
    // break there.
    ShowCustomMessageDlg(QStringLiteral("WaitForEndDialog\\Message"),
                         QStringLiteral("Warning|Currently execution is not available.\\nWait for the end of "
                                        "current operation and try again."),
                         dlgWarning);
}

QString GetLangStrValue(const QString& Section, const QString& Key)
{
    return KVGlobal::FormLangStr(Section + u'\\' + Key);
}

void ShowLangErrorDialog(const QString& Section, const QString& TextKey, const QString& CaptionKey,
                         const QString& Arg)
{
    ShowErrorDialog(GetLangStrValue(Section, CaptionKey),
                    VclProcs_impl::FormatWithArg(GetLangStrValue(Section, TextKey), Arg));
}

// A key with a backslash is looked up in the language texts, and any other key is taken as the
// text itself. The result has one element when there is no "|", and callers that need caption and
// message must check for exactly two. Arg goes into the message alone, never into the caption of a
// pair: "Delete|Remove %s?" with "A1" gives "Delete" and "Remove A1?".
QStringList ResolveCaptionMsgKey(const QString& Key, const QString& Arg)
{
    const QString text = Key.contains(u'\\') ? KVGlobal::FormLangStr(Key) : Key;
    if (!text.contains(u'|')) return {VclProcs_impl::FormatWithArg(text, Arg)};
    QStringList parts = text.split(u'|');
    if (parts.size() == 2) parts[1] = VclProcs_impl::FormatWithArg(parts[1], Arg);
    return parts;
}

int ShowYesNoQuestionDialogEx(const QString& Key, const QString& Arg)
{
    const QStringList parts = ResolveCaptionMsgKey(Key, Arg);
    // 255 reports a key that did not resolve to a caption and a message, and no dialog is shown; 1
    // and 0 are the user's answers. A caller that merely tests for non-zero would take the failure
    // for a yes.
    if (parts.size() != 2) return 255;
    return ShowYesNoQuestionDialog(parts[0], parts[1]) ? 1 : 0;
}

// Uses the same codes as ShowYesNoQuestionDialogEx: 255 for an unusable key, 1 for confirmed, 0
// for not confirmed.
int CustomInputQuery(const QString& Key, QString& Value)
{
    const QStringList parts = ResolveCaptionMsgKey(Key, {});
    if (parts.size() != 2) return 255;
    return TDialogUtils::ShowStrQueryDialog(parts[0], parts[1], Value) ? 1 : 0;
}

int ShowCustomInfoDialogEx(const QString& Key, const QString& Arg, TCustomDialogType Type)
{
    const QStringList parts = ResolveCaptionMsgKey(Key, Arg);
    // The -1 here is the same value ShowCustomInfoDialog gives for a cancel type, so the caller
    // cannot tell the two apart.
    if (parts.size() != 2) return -1;
    return ShowCustomInfoDialog(parts[0], parts[1], Type);
}

int ShowCustomInfoDialog(const QString& Text, TCustomDialogType Type, QChar Separator)
{
    const QStringList parts = Text.split(Separator);
    // Parts after the second are ignored, so a message that contains the separator itself is cut
    // at it.
    if (parts.size() < 2)
        throw Exception(QStringLiteral("ShowCustomInfoDialog: Failed to get Caption and Message"));
    return ShowCustomInfoDialog(parts[0], parts[1], Type);
}

int ShowCustomInfoDlgWithKey(const QString& Key, TCustomDialogType Type)
{
    // The backslash is tested first, so a key that has both a backslash and a "|" goes through the
    // language lookup.
    if (Key.contains(u'\\')) return ShowCustomMessageDlg(Key, {}, Type);
    if (Key.contains(u'|')) return ShowCustomInfoDialog(Key, Type, u'|');
    throw Exception(QStringLiteral("ShowCustomInfoDlgWithKey: Failed to find separator in CaptionMsgKey"));
}

// Finds its text in three steps: the language text, then Default, then the key itself with its
// first backslash turned into "|". With neither of the first two, "Save\Failed" shows the caption
// "Save" and the message "Failed", so an untranslated key still says something. Returns -2, with
// nothing shown, when the text does not split into exactly two parts.
int ShowCustomMessageDlg(const QString& Key, const QString& Default, TCustomDialogType Type,
                         const QString& Arg)
{
    QString text = KVGlobal::FormLangStr(Key);
    if (text.isEmpty()) {
        text = Default;
        if (text.isEmpty()) {
            text = Key;
            const qsizetype p = text.indexOf(u'\\');
            if (p >= 0) text[p] = u'|';
        }
    }
    const QStringList parts = text.split(u'|');
    if (parts.size() != 2) return -2;
    QString message = VclProcs_impl::LineFeeds(parts[1]);
    // Format runs only on a message with "%s", so other percent signs do no harm when there is no
    // place for Arg.
    if (!Arg.isEmpty() && message.contains(QStringLiteral("%s"))) message = Format(message, {Arg});
    return ShowCustomInfoDialog(parts[0], message, Type);
}

// The key has the form section\caption\text. The text part may name a numbered run: "Line;1-3"
// joins the texts Line1, Line2 and Line3 of that section in order.
bool ShowYesNoDlgWithKey(const QString& Key)
{
    const QStringList parts = Key.split(u'\\');
    if (parts.size() != 3)
        throw Exception(
            QStringLiteral("ShowYesNoDlgWithKey: Number of token count in CaptionMsgKey must be = 3"));
    const QString& section = parts[0];
    const QString caption = GetLangStrValue(section, parts[1]);
    QString text;
    const qsizetype semi = parts[2].indexOf(u';');
    if (semi < 0) {
        text = GetLangStrValue(section, parts[2]);
    } else {
        const QString stem = parts[2].left(semi);
        // A single number works as a range of one, because first() and last() are then the same
        // element. A range whose first number is above its last yields an empty text.
        const QStringList range = parts[2].mid(semi + 1).split(u'-');
        const int first = StrToInt(range.first());
        const int last = StrToInt(range.last());
        // The pieces are joined with nothing between them, so line breaks must come from the
        // language texts themselves.
        for (int i = first; i <= last; ++i)
            text += VclProcs_impl::LineFeeds(GetLangStrValue(section, stem + QString::number(i)));
    }
    return ShowYesNoQuestionDialog(caption, text);
}

bool InputInteger(const QString& Caption, const QString& PromptFormat, const QString& DoneText,
                  const QString& ErrorText, int Default, int Min, int Max, int& Value)
{
    return TDialogUtils::InputInteger(Caption, PromptFormat, DoneText, ErrorText, Default, Min, Max, Value);
}

bool CustomInputInteger(const QString& Key, int Default, int Min, int Max, int& Value)
{
    // A key without "|" resolves to one part, which becomes the caption. The loop pads the list to
    // two so that the defaults below can fill whichever part is empty.
    QStringList parts = Key.isEmpty() ? QStringList() : ResolveCaptionMsgKey(Key, {});
    while (parts.size() < 2)
        parts << QString();
    if (parts[0].isEmpty()) parts[0] = QStringLiteral("Table row selection");
    if (parts[1].isEmpty()) parts[1] = QStringLiteral("Row selection error");
    return InputInteger(parts[0], QStringLiteral("%d..%d"), {}, parts[1], Default, Min, Max, Value);
}

// Fits the width to the text in the control's own font and then sets that text. An empty Text
// means the control keeps and is measured by the text it already shows.
void AutoSizeControl(TControl* Control, int Margin, const QString& Text, TCustomControlType ControlType)
{
    if (!Control) return;
    const QString text = Text.isEmpty() ? TVclUtils::GetTextOfControl(Control) : Text;
    const QFontMetrics metrics(Control->font());
    // A check box also needs room for its box, so a Margin of 0 is replaced by the width of three
    // letters, which grows with the font.
    if (Margin == 0 && ControlType == cctCheckBox) Margin = metrics.horizontalAdvance(QStringLiteral("FFF"));
    Control->SetWidth(metrics.horizontalAdvance(text) + Margin);
    // Caption is tried first; a control that does not accept it gets the text through its Text
    // property instead.
    if (!SetObjPropString(Control, QStringLiteral("Caption"), text))
        SetObjPropString(Control, QStringLiteral("Text"), text);
}

// Follows the TIntProgressEvent order: minus the total to start, then step counts, then 0 to clear
// the panel. Counter, AnimIndex and Total belong to the caller and must be the same variables on
// each call of one run. The counting goes on without a panel; without a Counter only the clearing
// works.
void ShowTextProgressInStatusBar(TStatusBar* StatusBar, int PanelIndex, TTimeCounter* Counter, int& AnimIndex,
                                 int& Total, int Position)
{
    TStatusPanel* panel = StatusBar ? StatusBar->Panel(PanelIndex) : nullptr;
    if (Position == 0) {
        if (panel) panel->SetText({});
        return;
    }
    if (!Counter) return;
    if (Position < 0) {
        // A start of -200 sets Total to 200, so a later Position of 50 shows 25.0%. A counter
        // still running from an earlier run is stopped first, so that the elapsed time begins
        // anew.
        Total = -Position;
        AnimIndex = 0;
        if (Counter->Counting()) Counter->Stop();
        Counter->Start();
        Counter->SetTimeMark(true);
        return;
    }
    // Redraws are held to one per 0.4 seconds, as the work may report far more often. The final
    // step is exempt, otherwise the panel could stay short of 100%.
    if (Position < Total && !Counter->IsTimeElapsed(0.4)) return;
    const QString mark = ::GetAnimateStr(AnimIndex);
    // Without a positive Total there is no percentage to work out, and the animation mark is shown
    // alone; this also keeps the division away from zero.
    const QString text = Total > 0 ? Format(QStringLiteral("%s | %.1f c | %.1f%%"),
                                            {mark, Counter->RunElapsedTime(), double(Position) * 100 / Total})
                                   : mark;
    if (panel) panel->SetText(text);
    if (Position >= Total) Counter->Stop();
}

TFileDialog* CreateFileDialog(QObject* Owner, const QString& Title, const QString& FilterCaption,
                              const QString& Ext, bool IsOpen)
{
    TFileDialog* dlg = IsOpen ? static_cast<TFileDialog*>(new TOpenDialog(Owner)) : new TSaveDialog(Owner);
    // The filter pairs a visible label with a pattern: "Binary files" and "bin" give "Binary files
    // (*.bin)|*.bin". Ext is therefore passed without a dot.
    dlg->SetFilter(Format(QStringLiteral("%s (*.%s)|*.%s"), {FilterCaption, Ext, Ext}));
    dlg->SetDefaultExt(Ext);
    if (!Title.isEmpty()) dlg->SetTitle(Title);
    return dlg;
}

namespace VclProcs_impl {

struct TFileKind
{
    const char* kind;
    const char* title;
    const char* caption;
    const char* ext;
};

// Spreadsheets are written as Office Open XML here.
constexpr TFileKind cFileKinds[] = {
    {"Binary", "Select file name for binary file", "Binary files", "bin"},
    {"Excel", "Select file name for Excel file", "Excel files", "xlsx"},
    {"Full Cluster", "Select file name for cluster ", "Data files", "dat"},
    {"Osc CPU Points", "Select file name for file with CPU Points", "CPU Points", "cpu"},
    {"Osc AI Points", "Select file name for file with AI Points", "AI Points", "aip"},
    {"Osc AI Coefs", "Select file name for file with AI Coefs", "AI Coefs", "aic"},
};

// Kind needs only to begin with a table entry, case included, so "Binary 2" still finds "Binary".
// "Full Cluster" requires a Name because its title ends with it; an empty one gives nullptr, as an
// unknown kind does.
const TFileKind* FindFileKind(const QString& Kind, const QString& Name)
{
    for (const TFileKind& k : cFileKinds) {
        if (!Kind.startsWith(QLatin1String(k.kind))) continue;
        if (QLatin1String(k.kind) == QLatin1String("Full Cluster") && Name.isEmpty()) return nullptr;
        return &k;
    }
    return nullptr;
}

} // namespace VclProcs_impl

TFileDialog* CreateFileDialogEx(QObject* Owner, const QString& Kind, const QString& Name, bool IsOpen)
{
    const VclProcs_impl::TFileKind* k = VclProcs_impl::FindFileKind(Kind, Name);
    if (!k) return nullptr;
    QString title = QString::fromLatin1(k->title);
    if (QLatin1String(k->kind) == QLatin1String("Full Cluster")) title += Name;
    return CreateFileDialog(Owner, title, QString::fromLatin1(k->caption), QString::fromLatin1(k->ext),
                            IsOpen);
}

// FileTypes is a text of sections: a line without indent names a type, and the indented lines
// below it are that type's parameters. The lines under TypeName are collected trimmed and passed
// on. Returns nullptr when the type is absent or has no parameters.
TFileDialog* CreateFileDialogByFileType(const QString& FileTypes, const QString& TypeName, bool IsOpen)
{
    TStringList params;
    bool inType = false;
    for (const QString& line : FileTypes.split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
        if (line.trimmed().isEmpty()) continue;
        if (!line.startsWith(u'\t') && !line.startsWith(u' ')) {
            // Each heading sets the flag afresh, so collecting stops at the next type; a heading
            // that occurs twice adds its lines to the same list.
            inType = line.trimmed() == TypeName;
            continue;
        }
        if (inType) params.Add(line.trimmed());
    }
    if (params.Count() == 0) return nullptr;
    return TFileUtils::CreateFileDialogEx(nullptr, &params, IsOpen);
}

QString GetFileNameByDialog(TFileDialog* Dialog, const QString& DefaultName)
{
    return TFileUtils::GetFileNameByDialog(Dialog, DefaultName);
}

// Returns an empty name for an unknown kind as well as for a cancelled dialog. Folder and Name are
// joined as they are, so Folder must bring its own trailing separator: "C:\Data\", "Unit1" and
// "bin" give "C:\Data\Unit1.bin".
QString GetCustomFileName(QObject* Owner, const QString& Folder, const QString& Kind, const QString& Name,
                          bool IsOpen)
{
    // The dialog lives for this call only, even with an Owner, so repeated calls do not pile up
    // dialogs on it.
    std::unique_ptr<TFileDialog> dlg(CreateFileDialogEx(Owner, Kind, Name, IsOpen));
    if (!dlg) return {};
    return GetFileNameByDialog(dlg.get(),
                               Format(QStringLiteral("%s%s.%s"), {Folder, Name, dlg->DefaultExt()}));
}

void ProcessFileWithDialog(TFileDialog* Dialog, const TFileNameProc& Proc, const QString& DefaultName)
{
    const QString name = GetFileNameByDialog(Dialog, DefaultName);
    if (!name.isEmpty() && Proc) Proc(name);
}

// The returned name is empty when the user cancelled, and then nothing is written.
QString SaveBinDataToFileByDialog(TConstMemBlock Data, int Size, QObject* Owner, const QString& Title,
                                  const QString& FilterCaption, const QString& Ext,
                                  const QString& DefaultName)
{
    std::unique_ptr<TFileDialog> dlg(CreateFileDialog(Owner, Title, FilterCaption, Ext, false));
    const QString name = GetFileNameByDialog(dlg.get(), DefaultName);
    if (!name.isEmpty()) SaveBytes(Data, Size, name);
    return name;
}

QString SaveBytesToFileByDialog(const TBytes& Bytes, QObject* Owner, const QString& Title,
                                const QString& FilterCaption, const QString& Ext, const QString& DefaultName)
{
    return SaveBinDataToFileByDialog(ConstMemBlock(Bytes), int(Bytes.size()), Owner, Title, FilterCaption,
                                     Ext, DefaultName);
}

void ProcessFileWithCustomProcRef(const QString& FileName, const TBytesProc& Proc, bool IsRead)
{
    if (IsRead) {
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, f.errorString()));
        TBytes bytes = f.readAll();
        // When reading, the procedure works on a local copy of the content; changes it makes to
        // the bytes do not go back to the file.
        if (Proc) Proc(bytes);
        return;
    }
    // The file is replaced only once the procedure has produced its bytes: one that raises leaves
    // the engineer's file as it was.
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, f.errorString()));
    TBytes bytes;
    if (Proc) Proc(bytes);
    // A short write skips commit, and a QSaveFile that is destroyed without commit discards its
    // temporary file, so the old content stays in this case too.
    if (f.write(bytes) != bytes.size() || !f.commit())
        throw Exception(QStringLiteral("Stream write error on \"%1\"").arg(FileName));
}

bool ProcessLinesWithFileName(QString& FileName, const TCustomLinesFunc& Func, bool IsRead)
{
    // The first call carries no list and asks for a go-ahead; a false ends the work before the
    // file is touched.
    if (!Func || !Func(nullptr, FileName, IsRead)) return false;
    TStringList lines;
    if (IsRead)
        lines.LoadFromFile(FileName);
    else
        lines.SaveToFile(FileName);
    return Func(&lines, FileName, IsRead);
}

TTreeNodes* GetTreeNodes(TControl* Control)
{
    auto* tree = dynamic_cast<TCustomTreeView*>(Control);
    return tree ? tree->Items() : nullptr;
}

namespace VclProcs_impl {

// Expands the ancestors but not the node itself, which is enough for it to appear in the tree. It
// passes the node through, null included, so callers can return the result directly.
TTreeNode* Visible(TTreeNode* Node, bool MakeVisible)
{
    if (Node && MakeVisible)
        for (TTreeNode* p = Node->Parent(); p; p = p->Parent())
            p->SetExpanded(true);
    return Node;
}

} // namespace VclProcs_impl

// Looks at direct children only and ignores case; the first match in sibling order wins.
// GetNodeByText does the same over the whole GetNext sequence.
TTreeNode* GetChildByText(TTreeNode* Node, const QString& Text, bool MakeVisible)
{
    if (!Node) return nullptr;
    for (int i = 0; i < Node->Count(); ++i)
        if (Node->Item(i)->Text().compare(Text, Qt::CaseInsensitive) == 0)
            return VclProcs_impl::Visible(Node->Item(i), MakeVisible);
    return nullptr;
}

TTreeNode* GetNodeByText(TTreeNodes* Nodes, const QString& Text, bool MakeVisible)
{
    if (!Nodes) return nullptr;
    for (TTreeNode* n = Nodes->GetFirstNode(); n; n = n->GetNext())
        if (n->Text().compare(Text, Qt::CaseInsensitive) == 0) return VclProcs_impl::Visible(n, MakeVisible);
    return nullptr;
}

// Replaces the content of the list; null Nodes leave it empty and give 0.
int SaveNodesWithText(TTreeNodes* Nodes, TStrings* List)
{
    if (!List) return 0;
    List->BeginUpdate();
    List->Clear();
    // A node is no object of ours: the list keeps its handle.
    for (TTreeNode* n = Nodes ? Nodes->GetFirstNode() : nullptr; n; n = n->GetNext())
        List->AddIntObject(n->Text(), std::intptr_t(NodeHandle(n)));
    List->EndUpdate();
    return List->Count();
}

// Nodes are added without a parent, so the result is a flat tree whatever nesting the texts came
// from. A null List just empties the tree.
int LoadTextIntoNodes(TTreeNodes* Nodes, const TStrings* List)
{
    if (!Nodes) return 0;
    Nodes->BeginUpdate();
    Nodes->Clear();
    for (int i = 0; List && i < List->Count(); ++i)
        Nodes->Add(nullptr, List->Get(i));
    Nodes->EndUpdate();
    return 0;
}

// Gives the index at each level from the root down, prepending because the walk goes upwards. The
// second child of the first root node gives 0, 1; a null node gives an empty path.
TIntegerDynArray GetNodeStepDownIntArray(TTreeNode* Node)
{
    TIntegerDynArray path;
    for (TTreeNode* n = Node; n; n = n->Parent())
        path.prepend(n->Index());
    return path;
}

TStringDynArray GetNodeStepDownStringArray(TTreeNode* Node)
{
    TStringDynArray path;
    for (const int i : GetNodeStepDownIntArray(Node))
        path << QString::number(i);
    return path;
}

// Lists the chain of parents with the outermost first, each as "Name: ClassName". Unnamed controls
// show "<Empty>", so no level goes missing from the path.
TStringDynArray GetControlStepDownStringArray(TControl* Control)
{
    TStringDynArray path;
    for (TControl* c = Control; c; c = c->Parent()) {
        const QString name = c->Name().isEmpty() ? QStringLiteral("<Empty>") : c->Name();
        path.prepend(name + QStringLiteral(": ") + c->ClassName());
    }
    return path;
}

QString GetControlStepDownString(TControl* Control, const QString& Separator)
{
    return GetControlStepDownStringArray(Control).join(Separator);
}

void DisplayFormInsideWinControl(TForm* Form, TWinControl* Container, TForm* HostForm, bool InContainer,
                                 bool Visible)
{
    TVclUtils::DisplayFormInsideWinControl(Form, Container, HostForm, InContainer, Visible);
}

namespace VclProcs_impl {

bool IsSideAligned(TAlign a)
{
    return a == alTop || a == alBottom || a == alLeft || a == alRight;
}

} // namespace VclProcs_impl

// Mode 0 hides, 1 shows, -2 switches, -1 applies the current state again, and other values just
// report it. The result is the visibility afterwards. Controls not aligned to a side are left
// alone.
bool ToggleWinControlVisibility(TControl* Control, TSplitter* Splitter, int Mode)
{
    if (!Control) return false;
    const TAlign align = Control->Align();
    if (!VclProcs_impl::IsSideAligned(align)) return Control->Visible();
    const bool current = Control->Visible();
    bool wanted = current;
    if (Mode == 0)
        wanted = false;
    else if (Mode == 1)
        wanted = true;
    else if (Mode == -2)
        wanted = !current;
    // Mode -1 passes even though nothing changes, which brings a splitter that is out of step back
    // in line with its control.
    if (wanted == current && Mode != -1) return current;
    if (!wanted) {
        Control->SetVisible(false);
        if (Splitter) Splitter->SetVisible(false);
        return false;
    }
    // The splitter must sit between the control and the rest: for top and left it is shown first.
    const bool splitterFirst = align == alTop || align == alLeft;
    if (splitterFirst && Splitter) Splitter->SetVisible(true);
    Control->SetVisible(true);
    if (!splitterFirst && Splitter) Splitter->SetVisible(true);
    return true;
}

// Moves a panel between the right edge (Mode 1) and the bottom edge (other modes), giving it half
// of the parent less Margin. Returns true for the sideways layout; false also stands for a
// missing, hidden or not side-aligned control.
bool ToggleWinControlLayOut(TControl* Control, TControl* Other, TSplitter* Splitter, int Mode, int Margin)
{
    if (!Control || !Control->Visible() || !VclProcs_impl::IsSideAligned(Control->Align())) return false;
    const bool sideways = Control->Align() == alLeft || Control->Align() == alRight;
    // Mode -1 keeps the orientation but runs the rest: a left panel goes to the right and a top
    // one to the bottom, and the half size is worked out again. An explicit mode that matches the
    // present orientation changes nothing.
    if (Mode == -1)
        Mode = sideways ? 1 : 0;
    else if ((Mode == 1) == sideways)
        return sideways;
    TWinControl* parent = Control->Parent();
    // Other is out of the layout while size and edge change, and takes up the remaining space once
    // they are final. It ends up visible even if it was hidden before the call.
    if (Other) Other->SetVisible(false);
    if (Mode == 1) {
        // The size is set before the edge, while the parent's client area is still the reference:
        // a width of 1000 with Margin 4 gives 496.
        if (parent) Control->SetWidth(parent->ClientWidth() / 2 - Margin);
        Control->SetAlign(alRight);
        if (Splitter) Splitter->SetAlign(alRight);
    } else {
        if (parent) Control->SetHeight(parent->ClientHeight() / 2 - Margin);
        Control->SetAlign(alBottom);
        if (Splitter) Splitter->SetAlign(alBottom);
    }
    if (Other) {
        Other->SetVisible(true);
        Other->update();
    }
    Control->update();
    return Mode == 1;
}

// Places Form around Anchor, with -1, 0 and 1 meaning left or top, centre, right or bottom. A
// value outside that range keeps the form's present coordinate on that axis. The size never
// changes.
void AdjustFormPosition(TControl* Anchor, TControl* Form, int Horizontal, int Vertical, bool Above)
{
    if (!Anchor || !Form) return;
    const int L = Anchor->Left(), T = Anchor->Top(), W = Anchor->Width(), H = Anchor->Height();
    const int w = Form->Width(), h = Form->Height();
    int left = Form->Left(), top = Form->Top();
    const bool hOk = Horizontal >= -1 && Horizontal <= 1;
    const bool vOk = Vertical >= -1 && Vertical <= 1;
    if (hOk) left = Horizontal < 0 ? L - w : Horizontal == 0 ? L + (W - w) / 2 : L + W;
    if (vOk) top = Vertical < 0 ? T - h + 8 : Vertical == 0 ? T + (H - h) / 2 : T + H - 8;
    // Beside the anchor, the form overlaps it by 14 pixels and the vertical choice lines up edges.
    // For Vertical 1 the sum is T + H - 8 - (h - 8) = T + H - h, so the bottoms meet; for -1 it
    // comes to T, so the tops meet.
    if (!Above) {
        if (hOk) left -= 14 * Horizontal;
        if (vOk) top -= (h - 8) * Vertical;
    } else {
        // Above or below the anchor, the horizontal choice lines up edges: 1 gives L + W - w and
        // -1 gives L. Vertically the forms overlap by 6 pixels: with T = 300, h = 200 and Vertical
        // -1, top is 300 - 200 + 8 - 2 = 106, so the form ends at 306.
        if (hOk) left -= w * Horizontal;
        if (vOk) top += 2 * Vertical;
    }
    Form->SetBounds(left, top, w, h);
}

namespace VclProcs_impl {

// Pages of a page control; -2 the first child control, -3 the first child page control.
TPageOrCount DefaultPageOrCount(TWinControl* Control, int Index)
{
    // Any control finds its first child control and page control; only a page control has pages.
    if (Index == -2) return {GetChildByIndex(Control, 0), 0};
    if (Index == -3) return {FirstChildOfClass(Control, &TPageControl::staticMetaObject), 0};
    auto* pages = qobject_cast<TPageControl*>(Control);
    if (!pages) return {};
    if (Index >= 0) return {Index < pages->PageCount() ? pages->Pages(Index) : nullptr, 0};
    if (Index == -1) return {nullptr, pages->PageCount()};
    return {};
}

// Visits pages depth first, each before its own subpages, with its index among its siblings. The
// index arguments of PageFunc are a protocol: -1 asks for the count, -3 for a child page control,
// and 0 upwards for a page.
void WalkPages(TWinControl* Control, int Depth, const TCustomGetPageOrCountFunc& PageFunc,
               const TPageDepthProc& Proc)
{
    int n = PageFunc(Control, -1).Count;
    if (n == 0) {
        // A control without pages is replaced by the page control found in it, and that step does
        // not add to Depth. Pages inside a page control on a form thus have depth 1, and those of
        // a page control on such a page depth 2.
        auto* pager = qobject_cast<TWinControl*>(PageFunc(Control, -3).Obj);
        if (!pager) return;
        Control = pager;
        n = PageFunc(pager, -1).Count;
    }
    for (int i = 0; i < n; ++i) {
        QObject* page = PageFunc(Control, i).Obj;
        Proc(page, i, Depth + 1);
        // A null page still reaches Proc, but the cast then gives null and the walk does not go
        // below it.
        if (auto* win = qobject_cast<TWinControl*>(page)) WalkPages(win, Depth + 1, PageFunc, Proc);
    }
}

} // namespace VclProcs_impl

void EnumControlPages(TWinControl* Control, const TCustomGetPageOrCountFunc& PageFunc,
                      const TPageDepthProc& Proc)
{
    const TCustomGetPageOrCountFunc func =
        PageFunc ? PageFunc : TCustomGetPageOrCountFunc(VclProcs_impl::DefaultPageOrCount);
    if (!Control || !Proc) return;
    // The starting control is reported first, as index 0 at depth 0, before the pages beneath it.
    Proc(Control, 0, 0);
    VclProcs_impl::WalkPages(Control, 0, func, Proc);
}

void ImportTitlesFromArray(TStringGrid* Grid, const TStringDynArray& Titles)
{
    if (!Grid) return;
    for (int i = 0; i < Grid->ColCount() && i < Titles.size(); ++i) {
        // A blank title or a lone quote mark clears the heading; other titles are stored with
        // their own spaces, as the trimmed copy serves only the test.
        const QString t = Titles[i].trimmed();
        Grid->SetCells(i, 0, (t.isEmpty() || t == u"\"") ? QString() : Titles[i]);
    }
}

void SetGridColWidths(TStringGrid* Grid, const TIntegerDynArray& Widths)
{
    if (!Grid) return;
    // Widths of 0 or less mean no change, so single columns can be left out of the array.
    for (int i = 0; i < Grid->ColCount() && i < Widths.size(); ++i)
        if (Widths[i] > 0) Grid->SetColWidths(i, Widths[i]);
}

int CompareItemObject(const TStrings* List, int Index, const QVariant& Value)
{
    const qint64 d = qint64(List->IntObjects(Index)) - Value.toLongLong();
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

// Binary search over a list that must already be in the order of Compare. Index is the match or,
// when there is none, the place where inserting keeps the order: for 25 among 10, 20, 30 it is 2.
// A null List counts as empty and gives 0.
bool QuickFindVariant(int& Index, const TStrings* List, const QVariant& Value,
                      const TVarItemSortFunc& Compare)
{
    int low = 0, high = List ? List->Count() - 1 : -1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = Compare(List, mid, Value);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                // With high already at mid - 1, setting low to mid ends the loop on the match.
                // Among equal items this is whichever one the search meets first, not necessarily
                // the first in the list.
                low = mid;
                found = true;
            }
        }
    }
    Index = low;
    return found;
}

// Target must be ordered by object number, as each item is inserted where QuickFindVariant places
// it. All ignores the selection, and a negative FromIndex counts as 0.
void MoveListBoxItemsWithObjects(TListBox* Source, TListBox* Target, bool All, int FromIndex)
{
    if (!Source || !Target) return;
    TStrings* src = Source->Items();
    TStrings* dst = Target->Items();
    src->BeginUpdate();
    dst->BeginUpdate();
    // Going backwards keeps the indexes still to be visited valid when an item is deleted.
    for (int i = src->Count() - 1; i >= std::max(FromIndex, 0); --i) {
        if (!All && !Source->Selected(i)) continue;
        const std::intptr_t obj = src->IntObjects(i);
        int at = 0;
        // An item whose number is already in Target is not moved and stays in Source.
        if (QuickFindVariant(at, dst, QVariant::fromValue(qint64(obj)), CompareItemObject)) continue;
        dst->InsertItem(at, src->Get(i), TListSlot(obj));
        src->Delete(i);
    }
    dst->EndUpdate();
    src->EndUpdate();
}

QString GetColumnVisibilityStr(TStringGrid* Grid)
{
    if (!Grid) return {};
    const int n = Grid->ColCount();
    const int hidden = Grid->NumHiddenColumns();
    // The shorter set is recorded, and the leading letter tells which: with 9 columns, 3 hidden
    // ones give "H" and 4 give "V". Fixed columns are not recorded.
    const bool byHidden = hidden < n / 2;
    TBytes bits(ByteSize(n), '\0');
    for (int c = Grid->FixedCols(); c < n; ++c)
        if (Grid->IsHiddenColumn(c) == byHidden) SetBit(MemBlock(bits), c, true);
    return (byHidden ? QStringLiteral("H") : QStringLiteral("V")) + TKV61RT_Lib_Str::DataToHexStr(bits);
}

void ApplyColumnVisibilityStr(TStringGrid* Grid, const QString& Text)
{
    if (!Grid || Text.isEmpty()) return;
    const QChar kind = Text[0];
    // The letter is checked and the hex decoded before the grid is touched, so a text that raises
    // leaves the columns as they were.
    if (kind != u'H' && kind != u'V') throw Exception(QStringLiteral("Error: Invalid Visibility String!"));
    // true keeps the bytes in written order, the order in which GetColumnVisibilityStr writes
    // them.
    const TBytes bits = TKV61RT_Lib_Str::HexStrToByteAr(Text.mid(1), true);
    Grid->UnHideColumnsAll();
    for (int c = Grid->FixedCols(); c < Grid->ColCount(); ++c) {
        // Columns beyond the stored bits read as clear, so a grid that has gained columns shows
        // them for an "H" text and hides them for a "V" text.
        const bool bit = c / 8 < bits.size() && GetBit(ConstMemBlock(bits), c);
        if (bit == (kind == u'H')) Grid->HideColumn(c);
    }
}

namespace VclProcs_impl {

// Keeps the list ordered by column number, which the search itself relies on, and skips a column
// that is already there.
void InsertByColumn(TStrings* List, const QString& Text, int Column)
{
    int at = 0;
    if (!QuickFindVariant(at, List, Column, CompareItemObject))
        List->InsertItem(at, Text, TListSlot(std::intptr_t(Column)));
}

} // namespace VclProcs_impl

// Offers visible columns in the first list and hidden ones in the second, named by row 0, and
// hides what the second holds after the user confirms. The object number of each item is its grid
// column, so items must keep it when they move between the lists.
void ChangeColumnVisibility(TStringGrid* Grid, TDualListDialog& Dialog, int FirstColumn)
{
    if (!Grid || Grid->RowCount() < 1) return;
    Dialog.List1()->Clear();
    Dialog.List2()->Clear();
    for (int c = FirstColumn; c < Grid->ColCount(); ++c)
        VclProcs_impl::InsertByColumn(Grid->IsHiddenColumn(c) ? Dialog.List2() : Dialog.List1(),
                                      Grid->Cells(c, 0), c);
    if (!Dialog.Execute()) return;
    TStrings* hidden = Dialog.List2();
    // A number of 0 is taken as not set, so column 0 cannot be hidden this way. The whole list is
    // checked before the first change, so an error leaves the grid as it was.
    for (int i = 0; i < hidden->Count(); ++i)
        if (hidden->IntObjects(i) == 0) throw Exception(QStringLiteral("Col index not set"));
    Grid->UnHideColumnsAll();
    for (int i = 0; i < hidden->Count(); ++i)
        Grid->HideColumn(int(hidden->IntObjects(i)));
}

// Collects widths relative to FirstColumn, with 0 for a hidden column. Order is indexed by the
// grid column and gives the place in Widths: with FirstColumn 1 and Order[3] = 0, the width of
// column 3 goes to Widths[0]. Places that no column maps to stay 0.
void GetColumnWidthArray(TStringGrid* Grid, int FirstColumn, const TIntegerDynArray* Order,
                         TWidthArray& Widths)
{
    Widths.clear();
    if (!Grid) return;
    const int count = std::max(Grid->ColCount() - FirstColumn, 0);
    Widths.fill(0, count);
    for (int i = 0; i < count; ++i) {
        const int col = FirstColumn + i;
        int at = i;
        if (Order) {
            if (col >= Order->size()) continue;
            at = Order->at(col);
        }
        if (at < 0 || at >= count) continue;
        Widths[at] = std::uint16_t(Grid->IsHiddenColumn(col) ? 0 : Grid->ColWidths(col));
    }
}

void NormalizeColumnWidthArray(TWidthArray& Widths, const TIntegerDynArray& Order, int FirstIndex)
{
    // The copy is needed because places are overwritten while others still have to be read. With
    // FirstIndex 0, Order 0, 2, 1 turns 50, 60, 70 into 50, 70, 60; an entry outside either array
    // keeps its width.
    const TWidthArray old = Widths;
    for (int i = 0; i < old.size(); ++i) {
        const int k = FirstIndex + i;
        if (k < 0 || k >= Order.size()) continue;
        const int from = Order[k];
        if (from >= 0 && from < old.size()) Widths[i] = old[from];
    }
}

void ApplyColumnWidthArray(TStringGrid* Grid, const TWidthArray& Widths, int FirstColumn,
                           const TIntegerDynArray* Order)
{
    if (!Grid) return;
    Grid->UnHideColumnsAll();
    const int n = std::min(int(Widths.size()), Grid->ColCount()) - FirstColumn;
    for (int i = 0; i < n; ++i) {
        int j = i;
        if (Order) {
            if (i >= Order->size()) continue;
            j = Order->at(i);
            if (j < 0 || j >= Widths.size() || FirstColumn + j >= Grid->ColCount()) continue;
        }
        const int col = FirstColumn + j;
        // A stored 0 sets no width, so the column keeps the one it has after the unhiding above.
        // Equal widths are skipped to spare the grid needless changes.
        if (Widths[j] != 0 && Grid->ColWidths(col) != Widths[j]) Grid->SetColWidths(col, Widths[j]);
    }
}

} // namespace KV61RT
