#include "FileDialogs.h"

#include <QToolButton>
#include <gtest/gtest.h>

// The browse button opens the dialog of the edit's kind with its title, filter, default extension
// (without its dot) and the name typed; an accepted name replaces the text, a cancelled one leaves it.
TEST(FilenameEdit, TheBrowseButtonOpensTheDialogWithTheEditsSettings)
{
    TJvFilenameEdit edit;
    edit.SetDialogTitle(QStringLiteral("Файл"));
    edit.SetFilter(QStringLiteral("Файл с данными|*.bin"));
    edit.SetDefaultExt(QStringLiteral(".bin"));
    edit.SetFileName(QStringLiteral("/data/old.bin"));
    for (const auto kind : {TJvFilenameEdit::dkOpen, TJvFilenameEdit::dkSave}) {
        for (const bool accept : {false, true}) {
            edit.SetDialogKind(kind);
            const QString before = edit.FileName();
            QString seen;
            bool save = false;
            const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& d) {
                seen = QStringList{d.Title(), d.Filter(), d.DefaultExt(), d.FileName()}.join('|');
                save = d.IsSaveDialog();
                d.SetFileName(before + QStringLiteral(".new"));
                return accept;
            });
            edit.Button()->click();
            TFileDialog::SetRunner(previous);
            EXPECT_EQ(seen, QStringLiteral("Файл|Файл с данными|*.bin|bin|") + before);
            EXPECT_EQ(save, kind == TJvFilenameEdit::dkSave);
            EXPECT_EQ(edit.FileName(), accept ? before + QStringLiteral(".new") : before);
        }
    }
}

// The program's text hook puts the dialog's title and the captions of its filter into its language; the
// file patterns stay as they are, and without a hook the texts are shown as given.
TEST(FileDialogTexts, TitleAndFilterCaptionsPassTheHookPatternsDoNot)
{
    QStringList seen;
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& d) {
        seen << d.Title() + u'|' + d.Filter();
        return false;
    });
    for (const bool hooked : {true, false}) {
        const TFileDialog::TTextHook old = TFileDialog::SetTextHook(
            hooked ? TFileDialog::TTextHook([](const QString& Text) { return u'<' + Text + u'>'; }) : nullptr);
        TSaveDialog dialog;
        dialog.SetTitle(QStringLiteral("Сохранить как ..."));
        dialog.SetFilter(QStringLiteral("Уставки (*.ust)|*.ust|Все|*.*"));
        dialog.Execute();
        TFileDialog::SetTextHook(old);
    }
    TFileDialog::SetRunner(previous);
    EXPECT_EQ(seen, QStringList({"<Сохранить как ...>|<Уставки (*.ust)>|*.ust|<Все>|*.*",
                                 "Сохранить как ...|Уставки (*.ust)|*.ust|Все|*.*"}));
}
