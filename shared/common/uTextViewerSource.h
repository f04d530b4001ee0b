#pragma once

#include <cstddef>
#include <functional>

class QIODevice;
class QObject;
class TObject;

// What a text or tree viewer shows: nothing (the text argument), a string list or a stream read as
// UTF-8.
struct TTextViewerSource
{
    TTextViewerSource(std::nullptr_t = nullptr) {}
    TTextViewerSource(TObject* Obj) : Obj(Obj) {}
    TTextViewerSource(QIODevice* Stream) : Stream(Stream) {}

    TObject* Obj = nullptr;
    QIODevice* Stream = nullptr;
    bool IsEmpty() const { return !Obj && !Stream; }
};

// Told of the viewer when it is shown.
using TViewerUpdateProc = std::function<void(QObject* Viewer)>;
