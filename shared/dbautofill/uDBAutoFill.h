#pragma once

#include "TFDConnection.h"
#include "TMBRegsAutoFill.h"
#include "uMBAutoFillIntf.h"
#include "uMBLetters.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class TMBRegTypeBin;
class TMBRegTypeColItem;
class TMBRegTypeList;
class TMBTypeInfo;
class TMBRegs;

// Expands one register name into the names it stands for, when the fill's own decoding is off.
using TOnNameDecodeEvent = std::function<QStringList(const QString& RegName)>;
// Progress of a name load: called once per row with the total number of rows.
using TOnRegCountEvent = std::function<void(int Count)>;

// The text that stands for each register kind in a register database ("none", "list", "bit", "num",
// "str", "structur", "collection"), indexed by TRegType.
extern const std::array<QString, 7> RegTypeDBName;

// Bound controls, in binding order. The list never owns them; a control that is gone drops out.
class TKVControlList
{
public:
    // Adds a control that implements IMBAutoFill; anything else is ignored. No duplicate check.
    void Add(QObject* Control);
    void Remove(QObject* Control);
    void Clear() { fItems.clear(); }
    // The live controls, in order.
    QList<QObject*> Items() const;
    // The live controls whose names (MBRegNames) include RegName, in order. Each name is compared in
    // place: a group tells its controls about every register it reads, so this runs registers x controls
    // times and must not build lists.
    QList<QPointer<QObject>> ControlsShowing(const QString& RegName) const;

private:
    struct TEntry
    {
        QPointer<QObject> Control;
        // The control's interface and class when it was bound: the cast is only repeated when the class
        // differs, as it does while the control is being destroyed.
        IMBAutoFill* Fill = nullptr;
        const QMetaObject* Meta = nullptr;
    };
    static IMBAutoFill* FillOf(const TEntry& Entry);

    QList<TEntry> fItems;
};

// A register group that hands every register whose data changed to the controls bound to it.
class TMBLetterAutoFill : public TMBLetter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMBLetterAutoFill(QObject* AOwner = nullptr);
    ~TMBLetterAutoFill() override;

    void AddKVControl(QObject* Control) { fControlList.Add(Control); }
    void RemoveKVControl(QObject* Control) { fControlList.Remove(Control); }
    const TKVControlList& ControlList() const { return fControlList; }

    // Source must be a TMBLetterAutoFill: the group's own copy, then the same controls.
    void Assign(QObject* Source);

protected:
    void RegDataChange(TMBReg* Reg) override;
    void WriteAnswered(TMBReg* Reg, bool Confirmed) override;

private:
    TKVControlList fControlList;
};

struct TDBFillStatements;

// The register auto-fill bound to a model's register database: expands register names (channel and
// index masks), fills each register from its AddressMap row, loads its type into the group's type
// container and tells the bound controls. Values always travel as bound parameters; table and column
// names that callers give must exist in the database and are quoted. Statements are prepared once and
// re-bound per register, so a fill of many registers costs one prepare per distinct statement.
class TDBMBRegsAutoFill : public TMBRegsAutoFill
{
    Q_OBJECT
    Q_PROPERTY(bool DecodeRegName READ DecodeRegName WRITE SetDecodeRegName)
    Q_PROPERTY(int ChanelID READ ChanelID WRITE SetChanelID)
    Q_PROPERTY(QString ChanelIDMask READ ChanelIDMask WRITE SetChanelIDMask)
    Q_PROPERTY(TFDConnection* DBConnection READ DBConnection WRITE SetDBConnection)
public:
    Q_INVOKABLE explicit TDBMBRegsAutoFill(QObject* AOwner = nullptr);
    ~TDBMBRegsAutoFill() override;

    bool DecodeRegName() const { return fDecodeRegName; }
    void SetDecodeRegName(bool Value) { fDecodeRegName = Value; }
    int ChanelID() const { return fChanelID; }
    void SetChanelID(int Value) { fChanelID = Value; }
    QString ChanelIDMask() const { return fChanelIDMask; }
    void SetChanelIDMask(const QString& Value) { fChanelIDMask = Value; }
    // Not owned.
    TFDConnection* DBConnection() const { return fDBConnection; }
    void SetDBConnection(TFDConnection* Value);

    TOnNameDecodeEvent OnNameDecode;

    void AddKVControl(QObject* Control) { fControlList.Add(Control); }
    void RemoveKVControl(QObject* Control) { fControlList.Remove(Control); }
    const TKVControlList& ControlList() const { return fControlList; }
    // Empties the controls and the name list.
    void Clear();
    // Source must be a TDBMBRegsAutoFill: the auto-fill's copy, then connection, decoding and channel.
    void Assign(QObject* Source);

    // Expands RegNameList in place and appends the names of the bound controls, handing each control
    // its expanded names.
    void GetRegNameList() override;
    // Done stays False and Reg untouched without a connected database. Otherwise Reg is filled from its
    // AddressMap row, with its type loaded (GetRegInfo) or not, the controls that show it are told,
    // and Done is True.
    void GetRegInfo(TMBReg* Reg, bool& Done) override;
    void GetRegInfoWithOutType(TMBReg* Reg, bool& Done) override;

    // The type of that kind and name in MBTypeInfo, read from the database when it is not there yet;
    // nullptr for kinds without a type table and for structures (whose items are loaded).
    TMBRegTypeColItem* LoadType(TRegType rType, const QString& rTypeName, TMBTypeInfo* MBTypeInfo);
    // Reg's type in its own container, loaded when missing; a structure is loaded again every time.
    void LoadTypeFor(TMBReg* Reg);
    // The items of structure TypeName with their own types; the items carry Code. A structure already
    // in TypeInfo is replaced by one set of items carrying the new code.
    void LoadStructurType(const QString& TypeName, TMBTypeInfo* TypeInfo, int Code);
    // Every structure of the list type (key = structure code, text = structure name), in order.
    void LoadStructurTypesByList(const TMBRegTypeList* ListType, TMBTypeInfo* TypeInfo);

    // Stored bytes into every register of Regs: the value of DataColName in the row of TableName whose
    // RegNameCol is the register's name. Every register needs exactly one row
    // ("RegName not unique in DB or not exists.") and at most 250 bytes ("More then 250 bytes in reg").
    void LoadRegDataFromDB(TMBRegs* Regs, const QString& TableName, const QString& RegNameCol,
                           const QString& DataColName, const TMBRegProc& OnReg = {});
    // Appends the names matching a LIKE pattern.
    void LoadRegNameFromDBByMask(const QString& TableName, const QString& RegNameCol, const QString& Mask);
    // Appends the RegNameCol of every row of a program-supplied query. Only one statement that reads and
    // does not write is run; anything else raises before it runs.
    void LoadRegNameFromDBBySQL(const QString& RegNameCol, const QString& SQL);
    // Appends the names of the rows where any of the ";"-separated status columns is 1 (every row when
    // StatusCol is empty); OnReg gets the total after each name.
    void LoadRegNameListFromDB(const QString& TableName, const QString& RegNameCol, const QString& StatusCol,
                               const TOnRegCountEvent& OnReg = {});

    // Appends Src's bits after the last bit of Dest, numbering on.
    static void AddToBinType(TMBRegTypeBin* Dest, const TMBRegTypeBin* Src);

    // Statements this fill had to compile since it was created; texts the connection already keeps prepared
    // (run by this fill or another on the same connection) do not count.
    int PreparedStatementCount() const;

protected:
    void RegInfoAhead(const QStringList& Names) override;

private:
    struct TRow;
    using TRows = std::vector<TRow>;
    struct TRowsAhead;

    TFDConnection& Connection() const;
    TRows Select(const QString& SQL, const QVariantList& Values);
    QString CheckedTable(const QString& TableName);
    QString CheckedColumn(const QString& TableName, const QString& Column);

    QString ChanelText() const;
    void FillRegInfoFromName(TMBReg* Reg, bool WithType);
    // The register's AddressMap rows: those fetched ahead while they stand, else from the database.
    TRows MapRowsOf(const QString& Name);
    void FetchAhead(const QStringList& Names);
    void FillRegFromRow(TMBReg* Reg, const TRow& Row);
    void FillCollection(TMBReg* Reg, const TRow& Row);
    void NotifyTypeInfo(const TMBReg* Reg);
    TMBRegTypeColItem* AddType(TRegType Kind, const QString& Name, int Code, TMBTypeInfo* TypeInfo);
    std::unique_ptr<TMBRegTypeList> ReadList(const QString& Name);
    std::unique_ptr<TMBRegTypeBin> ReadBin(const QString& Name);
    void AddStructur(const QString& Name, int Code, TMBTypeInfo* TypeInfo);

    bool fDecodeRegName = true;
    int fChanelID = -1;
    QString fChanelIDMask = QStringLiteral("%d");
    QPointer<TFDConnection> fDBConnection;
    // The AddressMap rows of the names a fill is about to look up, fetched by one statement.
    std::unique_ptr<TRowsAhead> fAhead;
    TKVControlList fControlList;
    std::unique_ptr<TDBFillStatements> fStatements;
    QStringList fStructursLoading; // the structures being loaded, outermost first
};
