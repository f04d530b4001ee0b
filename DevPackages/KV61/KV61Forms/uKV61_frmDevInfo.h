#pragma once

// The information tab of the KV61 and KV24 device windows: the relay's firmware version lines and a
// decoded table of its type code, either list copied to the clipboard from its popup menu.

#include "KV61/KV61Forms/Units/uKV61_Password.h"

#include <QPointer>
#include <QStringList>

class TGroupBox;
class TKV61Common_Info;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TValueListEditor;

class TKV61_frmDevInfo : public TfrmKV61_Page
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_frmDevInfo(QObject* AOwner = nullptr);
    ~TKV61_frmDevInfo() override;

    TPanel* pnlMain;
    TGroupBox* grpPOVersion;
    TValueListEditor* lstPoVer;
    TPopupMenu* pmPOVer;
    TMenuItem* mnuCopyPOVerLines;
    TGroupBox* grpSpec;
    TValueListEditor* lstSpec;
    TPopupMenu* pmSpec;
    TMenuItem* mnuCopySpecLines;

    // Called with the device object after a type code change (the window refreshes itself).
    TNotifyEvent OnSetSpecValue;

    // Keeps the device object and reads its information registers.
    void Init(TKV61Common_Info* Info);
    void FirstActive() override;
    void KVUpdate() override;
    bool IsChange() override { return false; }
    virtual void DecodeSpecification();

    // The type-code table of the decoding text Specs (INI lines: "CodeNames", "Code1", ...) into
    // Editor: row i gets the i-th caption, its value the meaning of the type code's character at the
    // caption's position (0: the whole code). Nothing for an empty Specs.
    static void DecodeSpecList(const QStringList& Specs, TValueListEditor* Editor, const QString& SpecValue,
                               const QString& DevName);

    void OnInfoReadAllReg(QObject* Sender);
    void HideSelection();
    void mnuCopyPOVerLinesClick();
    void mnuCopySpecLinesClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    QPointer<TKV61Common_Info> fInfo;

private:
    void CopyLines(TValueListEditor* List, const QString& Message);

    TNotifyEvent fListener;
    bool fListening = false;
};
