#pragma once

#include "uTextViewerSource.h"
#include "uBaseTypes.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The standard message boxes and the keyed message texts. A text looked up by a key such as
// "MainProg\ExecRequestError" carries the caption and the message, separated by "|"; the boxes go
// through the application's message-box service.
class TDialogUtils
{
public:
    TDialogUtils() = delete;

    // --- plain boxes ---
    static void ShowErrorDialog(const QString& ACaption, const QString& AMessage);
    static void ShowInfoDialog(const QString& ACaption, const QString& AMessage);
    static void ShowWarningDialog(const QString& ACaption, const QString& AMessage);
    // Yes and No, No the default; true for Yes.
    static bool ShowYesNoQuestionDialog(const QString& ACaption, const QString& AMessage);
    // Yes, No and Cancel, Cancel the default: 1 Yes, 0 No, -1 Cancel (any other answer 0).
    static int ShowYesNoCancelDialog(const QString& ACaption, const QString& AMessage);
    static int ShowYesNoCancelDialog();
    // OK and Cancel, OK the default; true for OK.
    static bool ShowOKCancelDialog(const QString& ACaption, const QString& AMessage);
    // dlgInfo, dlgWarning, dlgError: -1 after the box; dlgQuery 1/0; dlgCancel 1/0/-1; dlgNumber: no box, -1.
    static int ShowCustomInfoDialog(const QString& ACaption, const QString& AMessage,
                                    TCustomDialogType DlgType);
    static void ShowInfoWaitForEndDialogDef() {}

    // --- keyed boxes ---
    // [caption, message] (the parameter fills the message's first "%s") or [text]; more fields when
    // the text has more bars.
    static TStringDynArray GetMessageArray(const QString& CaptionMsgKey, const QString& Param,
                                           const TStrStrFunc& LangFunc);
    // The box of DlgType when the text has exactly a caption and a message; -1 and no box otherwise.
    static int ShowCustomInfoDialogEx(const QString& CaptionMsgKey, const QString& Param,
                                      const TStrStrFunc& LangFunc, TCustomDialogType DlgType);
    // "Section\Name|CaptionName": a text without its own caption takes Section\CaptionName's text.
    static int ShowCustomLangDialog(const QString& MessageKey, const TStrStrFunc& LangFunc,
                                    TCustomDialogType DlgType);
    // Always shows a box: "Error Message" / "Uknown Error" stand in for a missing caption or message;
    // "\n" becomes a line break and %1, %2, ... the parameters.
    static int ShowCustomInfoDlgWithParams(const QString& CaptionMsgKey, const QStringList& Params,
                                           const TStrStrFunc& LangFunc, TCustomDialogType DlgType);
    static int ShowCustomInfoDlgFast(const QString& ACaptionMessage, TCustomDialogType DlgType);
    static QString JoinedLangFunc(const QString& Section, const QString& Key, const TStrStrFunc& LangFunc);
    // "Msg;a-b": the texts of Section\Msga .. Section\Msgb joined, "\n" in each a line feed.
    static QString JoinLangValues(const QString& Section, const QString& Key, const TStrStrFunc& LangFunc);
    // "Section\CaptionName\MessageName" (the message may be a numbered range, see JoinLangValues).
    static int ShowJoinedMessageDialog(const QString& CaptionMsgKey, const TStrStrFunc& LangFunc,
                                       TCustomDialogType DlgType);
    // %1 .. %n replaced by the values in one pass from left to right: after each "%" the longest
    // number that names a value; values put in are not looked at again.
    static QString ReplaceArgsWithValues(const QString& s, const QStringList& Values);

    // --- input prompts ---
    static bool ShowStrQueryDialog(const QString& ACaption, const QString& APrompt, QString& AValue);
    // -1 (no prompt) unless the key's text has exactly a caption and a prompt; 1 OK, 0 Cancel.
    static int CustomInputQuery(const QString& CaptionPromptKey, const TStrStrFunc& LangFunc, QString& Value);
    // The prompt is AFormat with Min and Max. A text that is no integer (decimal, or hex after "$") or
    // lies outside Min..Max shows AError (when given) and leaves Res at Value. AMessage (when given)
    // confirms an accepted number, formatted with it when it holds "%d".
    static bool InputInteger(const QString& ACaption, const QString& AFormat, const QString& AMessage,
                             const QString& AError, int Value, int Min, int Max, int& Res);
    // Starts with "$" and six or more hex digits when AsHex. A text that is no integer raises
    // "Conversion to integer error in: <text>", so callers may use it to abort.
    static bool QuickInputInteger(const QString& ACaption, const QString& APrompt, int& Value, bool AsHex);

    // --- text viewer (Obj: a string list, a stream or nothing) ---
    static void ViewListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                               const TViewerUpdateProc& UpdateProc = {});
    static bool EditListAsText(TTextViewerSource Obj, const QString& ACaption, const TViewerUpdateProc& UpdateProc,
                               bool AReadOnly, std::uint8_t Option);
    static bool EditStringAsText(const QString& AText, const QString& ACaption, const TViewerUpdateProc& UpdateProc,
                                 bool AReadOnly, std::uint8_t Option);
    static bool SaveListAsText(TStrings* List, const QString& DlgCaption, const QString& DefaultName,
                               QString* PFileName = nullptr);
    // A temporary list filled by Proc and edited; false and nothing shown without Proc.
    static bool EditListWithProc(const std::function<void(TStrings*)>& Proc, const QString& ACaption,
                                 const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option);
};
