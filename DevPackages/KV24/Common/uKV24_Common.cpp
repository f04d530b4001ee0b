/*
 * Helpers that take the settings object, the device client or a dialog from the caller and keep no
 * state of their own. Passwords are registered on the info object, serial bytes become a padded
 * number text, and erase commands go out as custom transactions on the client. The file helpers
 * build on one another: ChooseFile asks DialogStartFile for a proposal, and that one passes its
 * result through WithExtension, so a stored path and a default name both end in the wanted
 * extension.
 */
#include "uKV24_Common.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "FileDialogs.h"
#include "KV610Command.h"
#include "TMBClient.h"
#include "uKVPaths.h"

#include <QDir>
#include <QFileInfo>

namespace KV24 {

void CreatePasswords(TKV61Common_Info& Info)
{
    // A single existing password is enough to skip both, so a repeated call adds no duplicates.
    if (!Info.Passwords().empty()) return;
    Info.AddPassword(cSettingsPasswordReg)->PasswordKey = cSettingsPasswordKey;
    Info.AddPassword(cConfigPasswordReg)->PasswordKey = cConfigPasswordKey;
}

QString SerialText(const TBytes& Data, int Width)
{
    QString text;
    for (const char byte : Data) {
        const auto value = std::uint8_t(byte);
        // Zeros are dropped only until the first non-zero byte. Bytes 0, 12, 0, 5 with Width 6
        // give "12", "0", "5", so "1205", padded to "001205"; all-zero data gives Width zeros.
        if (text.isEmpty() && value == 0) continue;
        text += QString::number(value);
    }
    return text.rightJustified(Width, u'0');
}

bool SendEraseCommand(TMBClient* Client, bool Emul, TEraseCommand Command)
{
    if (!Client || Emul) return false;
    return Client->InitCustomTransaction(KV610CommandFunction, KV610EraseCommandData(Command), nullptr);
}

QString WithExtension(const QString& Name, const QString& Ext)
{
    if (Ext.isEmpty()) return Name;
    const QFileInfo info(Name);
    // Only the last suffix is cut, so "a.b.old" with "ust" becomes "a.b.ust". A name such as
    // ".cfg" has an empty base, so the whole file name is kept and becomes ".cfg.ust".
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    // QFileInfo reports "." for a bare name; that folder is left out so that "relay.old" gives
    // "relay.ust" and not "./relay.ust".
    const QString dir = info.path() == u"." && !Name.startsWith(u'.') ? QString() : info.path() + u'/';
    return dir + base + (Ext.startsWith(u'.') ? Ext : u'.' + Ext);
}

QString DialogStartFile(TKV61Common_Info* Info, const QString& StorageKey, const QString& DefaultExt)
{
    const QString stored = Info ? Info->GetStorageStrValue(StorageKey) : QString();
    const QString alias = Info ? Info->AliasName() : QString();
    // The folder is tested, not the file, so a path whose file does not exist yet is still
    // proposed.
    const QString name = !stored.isEmpty() && QFileInfo(stored).dir().exists()
                             ? stored
                             : QDir(TKVPaths::DataDir()).filePath(alias);
    return WithExtension(name, DefaultExt);
}

QString ChooseFile(TFileDialog& Dialog, TKV61Common_Info* Info, const QString& StorageKey, const QString& Title,
                   const QString& DefaultExt, const QString& Filter)
{
    Dialog.SetTitle(Title);
    Dialog.SetDefaultExt(DefaultExt);
    Dialog.SetFilter(Filter);
    const QFileInfo start(DialogStartFile(Info, StorageKey, DefaultExt));
    Dialog.SetInitialDir(start.path());
    Dialog.SetFileName(start.fileName());
    return Dialog.Execute() ? Dialog.FileName() : QString();
}

} // namespace KV24
