#pragma once

// A register-bound page tree made up wholly by one options text of the model database: the tree's node
// texts, the key that names its pages, whether frames are built, and property values for the tree and
// for the window that holds it. The technical-information window embeds one under the key "frmTechInfo".

#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "ufrmKV61_E5P_Cfg_DI3.h"

#include <QPointer>

class TStrings;
class TdmKV61_E5P_Config;

class TfrmKV61_E5P_Load_DBTreePage : public Tfrm61_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61_E5P_Load_DBTreePage(QObject* AOwner = nullptr);
    ~TfrmKV61_E5P_Load_DBTreePage() override;

    TdmKV61_E5P_Config* dmConfig() const { return fdmConfig; }
    // The last property values taken from the options, and the tree's node texts (both the options').
    TStrings* PropValues = nullptr;
    TStrings* NodeNames = nullptr;

    void CreateGroupsForAllPages() override;
    void CreateRunTimeComponents() override;
    // Raises "Error: FrameKey is not specified" when the options name no frame key.
    void Init(TKV61Common_Info* Info) override;
    virtual void AddTreeViewNodes();

protected:
    virtual TdmKV61_E5P_Config* NewConfig();
    virtual TCreateGroupFrameFunc GroupFrameBuilder() const;

private:
    bool OptionOn(const QString& Key);
    void ApplyOwnerProps(TStrings* Lines);
    void ApplyOwnProps(TStrings* Lines);

    TdmKV61_E5P_Config* fdmConfig = nullptr;
};

// The status tree of the technical-information window: the database-described tree as it is.
class Tfrm61_Status_TreePage : public TfrmKV61_E5P_Load_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Tfrm61_Status_TreePage(QObject* AOwner = nullptr) : TfrmKV61_E5P_Load_DBTreePage(AOwner) {}
};
