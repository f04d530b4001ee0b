/*
 * Gives each test its own temporary program and data folders, so that databases can be changed
 * without touching the built ones. SetUp copies the databases and redirects the paths before a
 * test opens anything, and TearDown undoes the redirection. Tests build clusters over the
 * fixture's own structure library, then compare their register layout as text, or look into the
 * database files directly.
 */
#pragma once

#include "KV61G/Lib/DB.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "SQLite.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A program folder holding copies of the built program database, the platform's global database, the
// model database of key 71EBA52C and the tests' own model, and a private data folder.
class KV61GFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        QDir().mkpath(Prog.filePath("DevMap/KV61RT"));
        // A failed copy ends SetUp here; GoogleTest then skips the test body but still runs
        // TearDown.
        for (const char* f : {"ProgSet.db", "DevMap/KV61RT/KV61RT_Global.db", "DevMap/KV61RT/71EBA52C.db"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KV61G_BIN_DIR "/") + f, Prog.filePath(f))) << f;
        ASSERT_TRUE(QFile::copy(KV61G_TEST_DB, TestDB()));
        // QFile::copy carries the permissions over, so a read-only source would give a copy that
        // cannot be written.
        for (const QString& f : {Prog.filePath("ProgSet.db"), TestDB(), GlobalDB(), ModelDB()})
            QFile::setPermissions(f, QFile::permissions(f) | QFileDevice::WriteOwner);
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        MBInfoLib.AddItem(new KV61RT::TMBInfo("mbMem", 0x44, 0x66, 1));
    }
    void TearDown() override
    {
        // Clusters go first, while the library and the structures they point to still exist.
        Clusters.reset();
        DestroyKVLib();
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", OldXdg);
    }

    QString TestDB() const { return Prog.filePath("DevMap/KV61RT/KV61G_Test.db"); }
    QString GlobalDB() const { return Prog.filePath("DevMap/KV61RT/KV61RT_Global.db"); }
    QString ModelDB() const { return Prog.filePath("DevMap/KV61RT/71EBA52C.db"); }
    // Gives an empty array when the file cannot be opened, unlike an empty file, which still has a
    // 32-byte hash.
    static QByteArray FileHash(const QString& Path)
    {
        QFile f(Path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }
    // First column of the first row, or an invalid QVariant when the query gives no row. Each call
    // opens its own read-only connection, so looking cannot alter the file.
    static QVariant Scalar(const QString& File, const QString& Sql)
    {
        TSQLiteConnection db;
        db.Open(File, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, Sql);
        return st.Step() ? st.Column(0) : QVariant();
    }

    // The caller owns the result; it works on the copied test model.
    std::unique_ptr<KV61G::TKV61G_Lib_DB> OpenTestDB()
    {
        std::unique_ptr<KV61G::TKV61G_Lib_DB> db(KV61G::NewKV61GDB<KV61G::TKV61G_Lib_DB>());
        db->InitDB(TestDB());
        return db;
    }
    // A new cluster of that name with its own structure.
    KV61RT::TCluster* NewCluster(const QString& Name)
    {
        auto* c = new KV61RT::TCluster;
        c->setObjectName(Name);
        // The structure is created in Structurs under the cluster's name, so a test can use each
        // name for one cluster.
        c->SetStructur(Structurs.CreateItem(Name));
        Clusters->AddItem(c);
        return c;
    }
    // "name@offset+size" per register (with "#bit" for a bit), in loading order.
    static QStringList Layout(const KV61RT::TCluster* Cluster)
    {
        QStringList out;
        for (const auto& r : Cluster->Structur()->List()) {
            // A register A at offset 4 with count 2 gives "A@4+2"; for its bit 3 the text is
            // "A@4+2#3".
            QString s = QStringLiteral("%1@%2+%3").arg(r->FullPath()).arg(r->Offset()).arg(r->Count());
            // Bit 0 is a real bit, so only a negative number means a whole register.
            if (r->BitNumber() >= 0) s += QStringLiteral("#%1").arg(r->BitNumber());
            out << s;
        }
        return out;
    }

    // GoogleTest constructs a new fixture object for each test, so these folders are never shared;
    // they are removed with the object, after TearDown.
    QTemporaryDir Prog, Data;
    QByteArray OldXdg;
    KV61RT::TMBInfoLib MBInfoLib;
    KV61RT::TRegTypeLib Types;
    KV61RT::TStructurLib Structurs;
    // Declared after Structurs, because members are destroyed in reverse order and the clusters
    // must go before their structures.
    std::unique_ptr<KV61RT::TClusterLib> Clusters = std::make_unique<KV61RT::TClusterLib>();
};
