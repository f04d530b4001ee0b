/*
 * Gives a database test its own temporary program and data folders, with copies of the built
 * databases, so that writes do not reach the built files. SetUp points the paths at these folders
 * before a module is opened, and TearDown puts the settings back. Tests then open a module, make a
 * cluster and fill it, sharing the type, structure and bus libraries held as members.
 */
#pragma once

#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "TFDConnection.h"
#include "uKVPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A program folder holding the built KV61RT databases below DevMap/KV61RT and a private data folder.
class KV61RTDBFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The variable belongs to the whole process, so its earlier value is kept for TearDown.
        OldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        QDir().mkpath(Prog.filePath("DevMap/KV61RT"));
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_DB, TestDB()));
        ASSERT_TRUE(QFile::copy(KV61RT_GLOBAL_DB, GlobalDB()));
        MBInfoLib.AddItem(new KV61RT::TMBInfo("mbMem", 0x44, 0x66, 1));
        MBInfoLib.AddItem(new KV61RT::TMBInfo("mbRead", 0x44, 0, 1));
    }
    void TearDown() override
    {
        // The clusters go first, while the structures and types they refer to still exist as
        // members.
        Clusters.reset();
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", OldXdg);
    }

    QString TestDB() const { return Prog.filePath("DevMap/KV61RT/KV61RT_Test.db"); }
    QString GlobalDB() const { return Prog.filePath("DevMap/KV61RT/KV61RT_Global.db"); }
    static QByteArray FileHash(const QString& Path)
    {
        // A file that cannot be opened yields an empty array, not a test failure.
        QFile f(Path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }

    // A module open on the test model (the program folder's file).
    std::unique_ptr<KV61RT::TKV61RT_Lib_DB> OpenTestDB(const QString& Lang = "Ru")
    {
        // The language is set before the file is opened, and no cluster is filled yet.
        std::unique_ptr<KV61RT::TKV61RT_Lib_DB> db(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Lib_DB>());
        db->SetLangIdent(Lang);
        db->InitDB(TestDB());
        return db;
    }

    // A new cluster of that name with its own structure.
    KV61RT::TCluster* NewCluster(const QString& Name)
    {
        auto* c = new KV61RT::TCluster;
        c->setObjectName(Name);
        c->SetStructur(Structurs.CreateItem(Name));
        Clusters->AddItem(c);
        return c;
    }

    QTemporaryDir Prog, Data;
    QByteArray OldXdg;
    KV61RT::TMBInfoLib MBInfoLib;
    // Shared by the clusters of one test: a type loaded for one is found here by the next.
    KV61RT::TRegTypeLib Types;
    KV61RT::TStructurLib Structurs;
    std::unique_ptr<KV61RT::TClusterLib> Clusters = std::make_unique<KV61RT::TClusterLib>();
};
