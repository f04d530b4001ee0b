#include "uKV24_Common.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV610Command.h"
#include "TMBClient.h"

namespace KV24 {

void CreatePasswords(TKV61Common_Info& Info)
{
    if (!Info.Passwords().empty()) return;
    Info.AddPassword(cSettingsPasswordReg)->PasswordKey = cSettingsPasswordKey;
    Info.AddPassword(cConfigPasswordReg)->PasswordKey = cConfigPasswordKey;
}

QString SerialText(const TBytes& Data, int Width)
{
    QString text;
    for (const char byte : Data) {
        const auto value = std::uint8_t(byte);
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

} // namespace KV24
