#pragma once

#include "DynArrays.h"

#include <QString>
#include <memory>
#include <span>

class QBuffer;
class QIODevice;
class QObject;
class TStrings;
class TStringList;

// Streams to and from memory, byte arrays, UTF-8 text and string lists. Memory streams are QBuffers;
// any other stream is a QIODevice. Texts are written as UTF-8 without a byte-order mark and read back
// with or without one.
class TStreamUtils
{
public:
    TStreamUtils() = delete;

    // Empties the stream and writes the first ALength bytes of ABuffer; the bytes written, -1 (nothing
    // changed) when ABuffer is shorter than ALength.
    static int LoadStreamFromBuffer(QBuffer* Stream, std::span<const char> ABuffer, int ALength);
    // At most MaxLength bytes (and no more than ABuffer holds) from the stream's start; the bytes read.
    static int SaveStreamToBuffer(QIODevice* Stream, std::span<char> ABuffer, int MaxLength);
    static TBytes GetStreamBytes(QIODevice* Stream);
    // The stream's bytes, whatever device it is, its position kept.
    static QByteArray PeekStreamBytes(QIODevice* Stream);
    // Replaces the stream's bytes, keeping its position where it still lies inside.
    static void ReplaceStreamBytes(QIODevice* Stream, const QByteArray& Bytes);
    // An empty array leaves the stream untouched; returns the array's length.
    static int SetStreamBytes(QBuffer* Stream, const TBytes& Bytes);
    // UTF-8 text written at / read from the stream's current position.
    static void LoadStreamFromStr(QIODevice* Stream, const QString& s);
    static QString SaveStreamToStr(QIODevice* Stream);
    // A new memory stream holding the list as UTF-8 text, positioned at its end; empty for no list.
    static std::unique_ptr<QBuffer> CreateStreamFromList(const TStrings* List);
    // Loads List from the stream's current position as UTF-8; returns List, nullptr for no stream.
    static TStrings* CreateListFromStream(QIODevice* Stream, TStrings* List);
    // The same into a new list; nullptr for no stream.
    static std::unique_ptr<TStringList> CreateListFromStream(QIODevice* Stream);

    // --- form text and the binary form of components (platform/vcl FormStreaming.h) ---
    // Converts the list's form text to the binary form, written at Output's position (opened when it
    // is not); returns the bytes written and leaves Output at position 0. Parser errors pass.
    static int SaveListToBinaryStream(const TStrings* List, QBuffer* Output);
    // The binary form from Input's start, as form text, replaces List's lines; returns the line count.
    static int LoadListFromBinaryStream(QBuffer* Input, TStrings* List);
    // Reads Component from the list's form text when it converts to any bytes; returns the size of
    // the binary form (0 for a list without text).
    static int ReadComponentFromList(QObject* Component, TStrings* List);
    // The component's form text replaces List's lines; returns the line count.
    static int WriteComponentToList(const QObject* Component, TStrings* List);
};
