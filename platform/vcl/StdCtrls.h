#pragma once

#include "Controls.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QShortcut;

// A text drawn on its parent; sizes itself to the text while AutoSize is set.
// The horizontal Qt alignment of a text alignment.
Qt::Alignment QtAlignment(TAlignment a);

class TLabel : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Vcl::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TControl* FocusControl READ FocusControl WRITE SetFocusControl)
public:
    Q_INVOKABLE explicit TLabel(QObject* AOwner = nullptr);

    void SetText(const QString& value) override;
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return fLayout; }
    void SetLayout(TTextLayout value);
    bool WordWrap() const { return fWordWrap; }
    void SetWordWrap(bool value);
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool value);
    TControl* FocusControl() const { return fFocusControl; }
    void SetFocusControl(TControl* value) { fFocusControl = value; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void FontChanged() override;
    void AdjustSize();

private:
    bool fAutoSize = true;
    TAlignment fAlignment = taLeftJustify;
    TTextLayout fLayout = tlTop;
    bool fWordWrap = false;
    bool fTransparent = true;
    QPointer<TControl> fFocusControl;
};

// The platform's edit: one line of text in an inner line edit that fills the control.
class TCustomEdit : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Vcl::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE SetPasswordChar)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
    Q_PROPERTY(TNotifyEvent OnExit READ OnExit WRITE SetOnExit)
public:
    Q_INVOKABLE explicit TCustomEdit(QObject* AOwner = nullptr);

    QString Text() const override;
    void SetText(const QString& value) override;
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    int MaxLength() const { return fMaxLength; }
    void SetMaxLength(int value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    QString PasswordChar() const { return fPasswordChar; }
    void SetPasswordChar(const QString& value);
    void SelectAll();
    void Clear() { SetText(QString()); }

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }
    TNotifyEvent OnExit() const { return fOnExit; }
    void SetOnExit(const TNotifyEvent& e) { fOnExit = e; }

    QLineEdit* LineEdit() const { return fEdit; }

protected:
    virtual void Change();
    void ColorChanged() override;
    void SizeChanged(const QSize& oldSize) override;

    QLineEdit* fEdit;

private:
    int fMaxLength = 0;
    TAlignment fAlignment = taLeftJustify;
    TBorderStyle fBorderStyle = bsSingle;
    QString fPasswordChar;
    TNotifyEvent fOnChange;
    TNotifyEvent fOnExit;
};

class TEdit : public TCustomEdit
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEdit(QObject* AOwner = nullptr);
};

class TButton : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
public:
    Q_INVOKABLE explicit TButton(QObject* AOwner = nullptr);

    QString Text() const override;
    void SetText(const QString& value) override;
    bool Default() const { return fDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return fCancel; }
    // A cancel button is clicked by Esc anywhere in its window.
    void SetCancel(bool value);
    int ModalResult() const { return fModalResult; }
    void SetModalResult(int value) { fModalResult = value; }
    // Fires OnClick, then hands ModalResult to the form.
    void Click() override;

    QPushButton* PushButton() const { return fButton; }

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    QPushButton* fButton;
    QShortcut* fCancelKey = nullptr;
    bool fDefault = false;
    bool fCancel = false;
    int fModalResult = 0;
};

class TCheckBox : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(Vcl::TCheckBoxState State READ State WRITE SetState)
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
public:
    Q_INVOKABLE explicit TCheckBox(QObject* AOwner = nullptr);

    QString Text() const override;
    void SetText(const QString& value) override;
    // Virtual so that a box bound to data can answer and take its state (the Checked property too).
    virtual bool Checked() const;
    // Setting Checked fires OnClick, as on the platform.
    virtual void SetChecked(bool value);
    TCheckBoxState State() const;
    void SetState(TCheckBoxState value);
    bool AllowGrayed() const;
    void SetAllowGrayed(bool value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value) { fAlignment = value; }

    QCheckBox* CheckBox() const { return fCheck; }

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    QCheckBox* fCheck;
    TAlignment fAlignment = taRightJustify;
    bool fSettingState = false;
};

// The combo box base: an inner Qt combo box that fills the control, its item index and the close-up
// event. OnCloseUp fires when the drop-down closes after the user chose an item, once the choice is
// the current item.
class TCustomCombo : public TWinControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCustomCombo(QObject* AOwner = nullptr);

    int ItemIndex() const;
    // -1 or an index out of range selects nothing.
    virtual void SetItemIndex(int value);

    TNotifyEvent OnCloseUp() const { return fOnCloseUp; }
    void SetOnCloseUp(const TNotifyEvent& e) { fOnCloseUp = e; }
    // Fires OnCloseUp (callers from Qt signals go through the exception guard).
    virtual void CloseUp();

    QComboBox* ComboBox() const { return fCombo; }

protected:
    // The user chose an item; runs before CloseUp.
    virtual void Select() {}
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;

    QComboBox* fCombo;

private:
    TNotifyEvent fOnCloseUp;
};

// A drop-down list; Items is the platform's string list, kept in step with the inner combo box.
class TComboBox : public TCustomCombo
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(Vcl::TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
    Q_PROPERTY(TNotifyEvent OnSelect READ OnSelect WRITE SetOnSelect)
    Q_PROPERTY(TNotifyEvent OnCloseUp READ OnCloseUp WRITE SetOnCloseUp)
public:
    Q_INVOKABLE explicit TComboBox(QObject* AOwner = nullptr);
    ~TComboBox() override;

    QString Text() const override;
    void SetText(const QString& value) override;
    TStrings* Items() const { return fItems.get(); }
    void SetItems(TStrings* value);
    void SetItemIndex(int value) override;
    TComboBoxStyle Style() const { return fStyle; }
    void SetStyle(TComboBoxStyle value);
    // Height of the list's items; applies while the style is csOwnerDrawFixed (items of one height,
    // drawn on the control's colour).
    int ItemHeight() const { return fItemHeight; }
    void SetItemHeight(int value);
    int DropDownCount() const;
    void SetDropDownCount(int value);
    bool Sorted() const;
    void SetSorted(bool value);
    void Clear();

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }
    TNotifyEvent OnSelect() const { return fOnSelect; }
    void SetOnSelect(const TNotifyEvent& e) { fOnSelect = e; }

protected:
    void Select() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncItems();
    void MakeEditable();
    void EnsureCompleter();

    void ApplyItemDelegate();

    std::unique_ptr<TStringList> fItems;
    TComboBoxStyle fStyle = csDropDown;
    int fItemHeight = 16;
    bool fFixedHeightItems = false;
    bool fSyncing = false;
    TNotifyEvent fOnChange;
    TNotifyEvent fOnSelect;
};

// The extended combo box: a fixed list whose OnChange fires when the item index changes.
class TComboBoxEx : public TCustomCombo
{
    Q_OBJECT
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
public:
    Q_INVOKABLE explicit TComboBoxEx(QObject* AOwner = nullptr);
    ~TComboBoxEx() override;

    TStrings* Items() const { return fItems.get(); }
    void SetItems(TStrings* value);

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }

private:
    void SyncItems();

    std::unique_ptr<TStringList> fItems;
    bool fSyncing = false;
    TNotifyEvent fOnChange;
};

// A list of the standard colours, each shown by its identifier; Selected is the chosen colour.
class TColorBox : public TCustomCombo
{
    Q_OBJECT
    Q_PROPERTY(int Selected READ Selected WRITE SetSelected)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
    Q_PROPERTY(TNotifyEvent OnSelect READ OnSelect WRITE SetOnSelect)
    Q_PROPERTY(TNotifyEvent OnCloseUp READ OnCloseUp WRITE SetOnCloseUp)
public:
    Q_INVOKABLE explicit TColorBox(QObject* AOwner = nullptr);

    // clBlack when nothing is chosen; a colour not in the list selects nothing.
    TColor Selected() const;
    void SetSelected(TColor value);

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }
    TNotifyEvent OnSelect() const { return fOnSelect; }
    void SetOnSelect(const TNotifyEvent& e) { fOnSelect = e; }

protected:
    void Select() override;

private:
    TNotifyEvent fOnChange;
    TNotifyEvent fOnSelect;
};

// The JVCL combo box: a combo box with a ReadOnly of its own. While read-only the list neither drops
// down nor changes by keys or the mouse wheel; code still selects items.
class TJvComboBox : public TComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
public:
    Q_INVOKABLE explicit TJvComboBox(QObject* AOwner = nullptr);

    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool value) { fReadOnly = value; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fReadOnly = false;
};

// A frame with a title; children sit below the title.
class TGroupBox : public TCustomControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    Q_INVOKABLE explicit TGroupBox(QObject* AOwner = nullptr);
    void SetText(const QString& value) override;

protected:
    QRect AdjustClientRect(QRect rect) const override;
    void paintEvent(QPaintEvent* event) override;
};
