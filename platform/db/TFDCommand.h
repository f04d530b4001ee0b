#pragma once

#include "TParams.h"
#include "TStrings.h"

#include <QObject>
#include <QPointer>

class TFDConnection;

// A statement executed without result rows: text, ":name" parameters and a connection.
class TFDCommand : public QObject
{
    Q_OBJECT

public:
    explicit TFDCommand(QObject* owner = nullptr);

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    TFDConnection* Connection() const { return fConnection; }
    void SetConnection(TFDConnection* connection) { fConnection = connection; }
    TStringList& CommandText() { return fCommandText; }
    TFDParams& Params() { return fParams; }
    TParam* FindParam(const QString& name) const { return fParams.FindParam(name); }
    TParam* ParamByName(const QString& name) const { return fParams.ParamByName(name); }

    // Runs the statement once; returns the rows changed.
    int Execute();
    int RowsAffected() const { return fRowsAffected; }

private:
    QPointer<TFDConnection> fConnection;
    TStringList fCommandText;
    TFDParams fParams;
    int fRowsAffected = 0;
};
