#pragma once

// Writable copies of the design demo's databases in a folder of their own, for tests that change them.

#include "TFDConnection.h"
#include "uAdvProcs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <initializer_list>

class TDesignCopies
{
public:
    // Copies the named databases of the design demo; a missing one fails the test and answers false.
    bool CopyDesignDatabases(std::initializer_list<const char*> Names)
    {
        if (!dir.isValid()) {
            ADD_FAILURE() << "no temporary folder";
            return false;
        }
        for (const char* name : Names) {
            const QString to = Path(name);
            if (!QFile::copy(QDir(QString::fromUtf8(VORNA_DESIGN_TESTDATA_DIR)).filePath(name), to)) {
                ADD_FAILURE() << "cannot copy " << name;
                return false;
            }
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        return true;
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // One value read straight from a copy, past the module under test.
    QVariant Scalar(const char* db, const QString& sql, const QVariantList& values = {}) const
    {
        TFDConnection con;
        EXPECT_TRUE(InitConnection(&con, Path(db)));
        return con.ExecSQLScalar(sql, values);
    }

    QTemporaryDir dir;
};
