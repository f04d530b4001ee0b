#pragma once

#include "Exception.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "uMBAutoFillIntf.h"
#include "uProgSettings.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// A bound control that writes down what the fill and the group tell it.
class TRecordingControl : public QObject, public IMBAutoFill
{
    Q_OBJECT
    Q_INTERFACES(IMBAutoFill)
public:
    explicit TRecordingControl(const QString& Names, QObject* Parent = nullptr)
        : QObject(Parent), names(Names)
    {}

    QString MBRegNames() const override { return names; }
    void SetRegNames(const QString& Value) override
    {
        names = Value;
        regNamesCalls.append(Value);
    }
    void SetRegTypeInfo(const TMBReg& Reg) override { typeInfos.append(Reg.Name()); }
    void SetRegValue(const TMBReg& Reg) override
    {
        values.append(Reg.Name() + QLatin1Char('=') + Reg.ValueStr());
    }

    QString names;
    QStringList regNamesCalls, typeInfos, values;
};

// A plain QObject: bound controls must implement the interface.
class TUnboundObject : public QObject
{
    Q_OBJECT
};

// The current language for one test; the first language of the program afterwards.
class LanguageScope
{
public:
    explicit LanguageScope(const QString& Ident) : saved(ProgLanguage) { ProgLanguage.Ident = Ident; }
    ~LanguageScope() { ProgLanguage = saved; }

private:
    TLangInfo saved;
};

// A private copy of the test model database, open.
class TestModelCopy
{
public:
    TestModelCopy()
    {
        path = dir.filePath(QStringLiteral("TestModel.db"));
        if (!QFile::copy(QStringLiteral(VORNA_TESTMODEL_DB), path))
            throw Exception(QStringLiteral("no test model"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        con.Params().Add(QStringLiteral("Database=") + path);
        con.Open();
    }

    QTemporaryDir dir;
    QString path;
    TFDConnection con;
};

// Runs Body and gives the message it raised ("" when it raised nothing).
template <class F> QString RaisedBy(F&& Body)
{
    try {
        Body();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}
