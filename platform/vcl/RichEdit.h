#pragma once

#include "StdCtrlsExt.h"
#include "VclTypes.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>

// A rich edit used in plain-text mode: a memo whose lines are shown without paragraph formatting.
// Text inserted at the selection takes the selection attributes' bold and italic styles.
class TRichEdit : public TMemo
{
    Q_OBJECT
    Q_PROPERTY(bool PlainText READ PlainText WRITE SetPlainText)
public:
    // The attributes text inserted at the selection gets.
    struct TTextAttributes
    {
        TFontStyles Style;
    };

    Q_INVOKABLE explicit TRichEdit(QObject* AOwner = nullptr) : TMemo(AOwner) {}

    bool PlainText() const { return true; }
    void SetPlainText(bool) {}

    TTextAttributes& SelAttributes() { return fSelAttributes; }
    // Replaces the selection with Text in the selection attributes' style.
    void SetSelText(const QString& Text)
    {
        QTextCharFormat format;
        format.setFontWeight(fSelAttributes.Style.testFlag(fsBold) ? QFont::Bold : QFont::Normal);
        format.setFontItalic(fSelAttributes.Style.testFlag(fsItalic));
        QTextCursor cursor = Editor()->textCursor();
        cursor.insertText(Text, format);
        Editor()->setTextCursor(cursor);
    }

private:
    TTextAttributes fSelAttributes;
};
