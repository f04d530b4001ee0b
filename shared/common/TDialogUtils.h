#pragma once

#include "uBaseTypes.h"

#include <QString>
#include <QStringList>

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
};
