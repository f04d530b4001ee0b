#pragma once

// The input, output and LED windows of the KV61-E5P and KV61-E58 measurement pages: a flow of tiles,
// one per input, output relay or LED, each with a lamp on one bit of a register and a memo listing the
// protection functions wired to it (its back assignment). The tiles follow a layout and the memos an
// assignment description the model keeps ("Layouts" and "Assignments" › <form key> of the measurement
// page). The evaluator of the assignments knows registers only through the callbacks it is given, so a
// test drives it without a relay or a window.

// The family window's inline members need the whole device object.
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"
#include "Measurement/uKV61_E5P_DecodeRecs.h"

#include <QList>
#include <memory>
#include <QString>
#include <QStringList>
#include <functional>

class TQueryList;

struct TKV61_CheckValueRec
{
    QString Mask;
    int Value = 1;
    int EqMask = 3;
    int AndOper = 0;
};

struct TKV61_Add_Assign_Rec
{
    QString AddMask;
    QString AddNo;
    QString AddYes;
    int IsBinary = 1;
    int AddBit = -1; // -2: the assignment's own bit
    int AddFirst = 0;
    int UseDstNames = 1;
};

struct TKV61_RegValueRec
{
    QString RegName;
    QString SVal;
    int IVal = -1;
    int Equal = 0; // bit 0: the text matched, bit 1: the number matched
};

struct TKV61_Bounds
{
    int Lo = 0;
    int Hi = 0;
    bool IsZero() const { return Lo == 0 && Hi == 0; }
};

struct TKV61_Assign_MeasIORec
{
    QStringList DstNameList; // destination registers of a scheme
    QStringList DstInfoList; // their scheme parts joined by "|"
    QStringList DstNames;    // the expanded destination names
    QString SrcMask;
    QList<int> SrcArray;
    QString DstMask, DstName, DstTranslate, DstTransMask, DstKeys, DstExtMask, DefaultYes, OutputFmt;
    TKV61_Bounds SrcRec, DstRec;
    int BackAnswer = 0;
    int BitNum = 0;
    int HiFirst = 0;
    int Offset = 255;
    int CompareWith = 1;
    QList<TKV61_Add_Assign_Rec> AddRecs;
    QList<TKV61_CheckValueRec> CheckValRecs;
    TKV61_Assign_Decode_Rec Decodes;
    QList<int> Bit_Nums;
    bool UseDstScheme = false;
};

// How the evaluator reads the relay: the text and number of bit Bit of register RegName (the whole
// register for a negative bit); false when the register is not read.
using TKV61_RegTextFunc = std::function<bool(const QString& RegName, int Bit, bool HiFirst, QString& Text, int& Value)>;

class TKV61_E5X_AssignEvaluator
{
public:
    // The KV61-E5P rules, or the older KV61-E58 ones (the source mask whole, no source-range test, lines
    // "N" or "N - text", additions by their own register names, no "@Result").
    enum class TRules { E5P, E58 };

    TKV61_E5X_AssignEvaluator(const QString& FormKey, const QString& Lang, TRules Rules = TRules::E5P);

    TKV61_RegTextFunc RegText;
    std::function<QString(const QString& Text)> Translate;

    // Loads the records of AsgnList › <form key> and returns the registers they read, in the order they
    // are to be added (sorted without repeats per record, a scheme's registers first). Raises "Failed to
    // initialize Assignments List" without a list and the record errors of GetRegNamesFromAsgnList.
    QStringList Load(TQueryList* AsgnList);
    // The lines of tile Source: each record's back assignment, joined by CR LF; StrNo when none.
    QString GroupBackAssignStrings(int Source);

    const QList<TKV61_Assign_MeasIORec>& Records() const { return fRecs; }
    // The program language the texts are taken in ("Ru", "En", "Ua"); set before Load.
    void SetLang(const QString& Lang) { fLang = Lang; }
    QString StrNo() const { return fStrNo; }

    // "#" of Mask replaced by Text (the first); without "#", Text when Keep, else empty.
    static QString ReplaceHashMark(const QString& Mask, const QString& Text, bool Keep);

private:
    QStringList GetRegNamesFromAsgnList(TQueryList* List, TKV61_Assign_MeasIORec& R, QStringList& Extra);
    void CreateAndFillDstNameList(TQueryList* List, TKV61_Assign_MeasIORec& R, QStringList& Extra);
    QString DeMaskRegName(const TKV61_Assign_MeasIORec& R, int Index, int Kind, int AddIndex = -1) const;
    QString TranslatedName(const TKV61_Assign_MeasIORec& R, int I) const;
    QString GetBackAssignStr(const TKV61_Assign_MeasIORec& R, int Source);
    QString GetBackAssignStrE58(const TKV61_Assign_MeasIORec& R, int Source);
    int VerifyDataWithCheckValues(const TKV61_Assign_MeasIORec& R, int D, int B, const QString& T);
    QString GetBackAdditionStr(const TKV61_Assign_MeasIORec& R, int Source, int D, bool All, int B);
    QString LangValue(TQueryList* List, const QString& Key) const;

    QString fFormKey;
    QString fLang;
    TRules fRules;
    QString fStrNo;
    QList<TKV61_Assign_MeasIORec> fRecs;
    QList<TKV61_RegValueRec> fRegVals;
    bool fDisableScheme = false;
    QString fMeasReg; // the register the decode records read
};

struct TKV61_ExtraBit_Rec
{
    QString Name;
    int Start = 0;
};

// The tiles of a window: "Layouts" › <form key>.
struct TKV61_Layout_MeasIORec
{
    QString TargetKey, RegNameMask, BitRegName;
    TKV61_ExtraBit_Rec ExtraBits;
    int PnlWidth = 0, PnlHeight = 0, PnlCount = 0, ExtCount = 0, RowCount = 0;
    int TitleFontSize = 0, MemoFontSize = 0;
    QString ImageClassName;
    TKVRegImageClass RegImageClass;

    // Raises "ImageClass not found: <name>" unless "ImageClass" names a registered lamp class (one that
    // descends from TKVRegImage: no other class is made from the database).
    void ReadFrom(TQueryList* List);
};

class TMBReg;
class TMBRegTypeList;

class TKV61_E5P_MeasIOForm : public TKV61_MeasIOForm
{
    Q_OBJECT
public:
    using TRules = TKV61_E5X_AssignEvaluator::TRules;
    TKV61_E5P_MeasIOForm(QObject* AOwner, const QString& FormKey, TRules Rules = TRules::E5P);
    ~TKV61_E5P_MeasIOForm() override;

    TKV61_Layout_MeasIORec LayoutRec;
    QString FormKey() const { return fFormKey; }
    TKV61_E5X_AssignEvaluator* Assignments() const { return fAsgn.get(); }

    // Builds the tiles of LayoutList › <form key> and loads AsgnList › <form key>; raises "Failed to
    // initialize MeasIOForm" without a layout list and the layout's and records' errors.
    void Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets, TQueryList* LayoutList,
              TQueryList* AsgnList);
    QString GetBitRegName(int Index) override;
    // The registers the window reads.
    QStringList ReadList() const;
    // The tile of key Key (from 1), or nullptr.
    TKV61_frmMeasIO* Tile(int Key) const;
    // Every tile's colour and memo, after a read.
    void FillTargetsFromTypeList();
    virtual QString GetTextByRegName(const QString& Ref, int Key);

    // The turn is taken in emulation too: the page's status queue waits for every window it lists, and a
    // window that let its turn pass would stop the round.
    void PostUpdateStatusMessage() override;

protected:
    void ProcessRegsAfterRead() override { FillTargetsFromTypeList(); }
    TPanel* AddPanel(int Index) override;
    TKVRegImageClass GetRegImageClass() override { return LayoutRec.RegImageClass; }
    void AddPanelsDef() override;
    void SetClientSizeDef(int Count) override;
    virtual void GetRegNamesFromTypeList(QStringList& Names);
    virtual void SetColorForMeasIO(TKV61_frmMeasIO* Tile, int Key) { Q_UNUSED(Tile); Q_UNUSED(Key); }
    // A register the window reads, when it has been read.
    const TMBReg* ReadReg(const QString& Name) const;

    QString fFormKey;
    TMBRegTypeList* fAsgnTypeList = nullptr; // kept by the auto-fill's types
    std::unique_ptr<TKV61_E5X_AssignEvaluator> fAsgn;
};

class TKV61_E5P_DI_MeasIOForm : public TKV61_E5P_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV61_E5P_DI_MeasIOForm(QObject* AOwner = nullptr, TRules Rules = TRules::E5P);
};

class TKV61_E5P_KL_MeasIOForm : public TKV61_E5P_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV61_E5P_KL_MeasIOForm(QObject* AOwner = nullptr, TRules Rules = TRules::E5P);
};

// The LEDs: tile colours from "VD_Colors", the tiles a relay switches on from "VD_Status", and the
// breaker's state on LED 8 and the two extra tiles from "HV_State".
class TKV61_E5P_VD_MeasIOForm : public TKV61_E5P_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV61_E5P_VD_MeasIOForm(QObject* AOwner = nullptr, TRules Rules = TRules::E5P);
    int VDStatus = 0;

protected:
    void ProcessRegsAfterRead() override;
    void FirstActive() override;
    void GetRegNamesFromTypeList(QStringList& Names) override;
    void SetColorForMeasIO(TKV61_frmMeasIO* Tile, int Key) override;
};
