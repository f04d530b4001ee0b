#pragma once

#include <QString>

class QWidget;

// The fixed texts of a device window in the program's language. The windows of the families build many
// of their texts in Russian (captions of their model records, list items of the register types, titles of
// lists and grids); each is looked up whole in the word tables of the language database, the ones the
// device pages' translator uses. A numbered title keeps its numbers and gets its caption and range words
// translated apart, "Relay 12" is the word "Relay" with its number. A text without a row stays as it is,
// so texts already in the language and names the relay gave pass unchanged. Nothing is done in Russian.
namespace WindowTexts {

// One text.
QString Translate(const QString& Text);
// The texts Root and the widgets below it show now: captions, buttons, labels, group and tab titles,
// combo and list items, column titles and the caption cells of grids, tree items, menus and actions.
void TranslateTree(QWidget* Root);
// TranslateTree now, and again on what Window shows later (a page built when its tab is first chosen, a
// window opened inside it), once the event loop is free.
void Follow(QWidget* Window);

} // namespace WindowTexts
