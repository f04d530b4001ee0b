#include "TConvertUtils.h"
#include "TMemUtils.h"

TBytes TMemUtils::StrToBytes(const QString& s)
{
    if (s.size() < 2 || !s.startsWith(u'$')) return {};
    return TConvertUtils::HexStrToBytes(s.mid(1));
}
