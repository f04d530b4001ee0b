#include "KV610Command.h"

namespace {
const TBytes DefaultGuard = QByteArrayLiteral("\xFE\xFF\x00");

TBytes& Guard()
{
    static TBytes guard = DefaultGuard;
    return guard;
}

TBytes& EraseGuard()
{
    static TBytes guard = DefaultGuard;
    return guard;
}

TBytes& Func42()
{
    static TBytes arg(4, '\0');
    return arg;
}

TBytes& Func68()
{
    static TBytes arg(2, '\0');
    return arg;
}

const TBytes DefaultLogEraseCode = QByteArrayLiteral("\xFE\xFF");

TBytes& LogEraseCode()
{
    static TBytes code = DefaultLogEraseCode;
    return code;
}
const TBytes DefaultAIJournalCode = QByteArrayLiteral("\x00\x00");

TBytes& AIJournalCode()
{
    static TBytes code = DefaultAIJournalCode;
    return code;
}
} // namespace

TBytes KV610CommandGuard()
{
    return Guard();
}

void SetKV610CommandGuard(const TBytes& guard)
{
    Guard() = guard.size() == 3 ? guard : DefaultGuard;
}

TBytes KV610CommandData(std::uint8_t code)
{
    return char(code) + Guard();
}

TBytes KV610EraseGuard()
{
    return EraseGuard();
}

void SetKV610EraseGuard(const TBytes& guard)
{
    EraseGuard() = guard.size() == 3 ? guard : DefaultGuard;
}

TBytes KV610EraseCommandData(std::uint8_t code)
{
    return char(code) + EraseGuard();
}

TBytes KV610Func42Arg()
{
    return Func42();
}

void SetKV610Func42Arg(const TBytes& arg)
{
    Func42() = arg.size() == 4 ? arg : TBytes(4, '\0');
}

TBytes KV610Func68Arg()
{
    return Func68();
}

void SetKV610Func68Arg(const TBytes& arg)
{
    Func68() = arg.size() == 2 ? arg : TBytes(2, '\0');
}

TBytes KV610LogEraseCode()
{
    return LogEraseCode();
}

void SetKV610LogEraseCode(const TBytes& code)
{
    LogEraseCode() = code.size() == 2 ? code : DefaultLogEraseCode;
}

TBytes KV610AIJournalCode()
{
    return AIJournalCode();
}

void SetKV610AIJournalCode(const TBytes& code)
{
    AIJournalCode() = code.size() == 2 ? code : DefaultAIJournalCode;
}
