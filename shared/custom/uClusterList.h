#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QBuffer;
class QIODevice;
class TDataSet;
class TField;

// A named memory area of a device: addresses Addr up to, not including, Addr + Size, in bytes of the
// stored image.
struct TClusterRec
{
    QString CName;
    int Addr = 0;
    int Size = 0;
};

// The named memory areas of a device map (fields "Name", "Adres", "Length", "EmulData" of the map
// dataset) with their stored images; byte ranges inside one area are read from the images and written
// back into the dataset. Ranges come from the user: they are checked in 64 bits, and a range that no
// single area holds gives -1 and changes nothing.
class TClusterList
{
public:
    TClusterList();
    ~TClusterList();
    TClusterList(const TClusterList&) = delete;
    TClusterList& operator=(const TClusterList&) = delete;

    // Reads the areas of MapDS (which must stay open while the list saves into it). Raises
    // "TClusterList.Init: Error in CheckAddresses" when there is no area, when an area lies inside
    // another or shares only its start or only its end with one, or has a negative address or length.
    void Init(TDataSet* MapDS);

    int GetCount() const { return int(fClusters.size()); }
    int Count() const { return GetCount(); }
    TClusterRec GetClusterRec(int Index) const; // raises the list index error out of range
    QString GetClusterName(int Index) const;
    // Exact name, with case; -1 when none.
    int IndexOfClusterName(const QString& AName) const;
    // The area that starts exactly at Address; -1 otherwise.
    int IndexOfAddress(int Address) const;
    // The area holding the whole range Address .. Address + ASize; -1 otherwise.
    int IndexOfSegment(int Address, int ASize) const;

    // Size bytes of the stored image from Address into Dest (its position left at 0); Size or -1.
    int LoadStreamData(int Address, int Size, QBuffer* Dest) const;
    // All of Src into the image at Address, written back to the area's record; Src's size, or -1 (and
    // nothing changed) for a range no area holds or an area whose record is gone. Errors of the dataset
    // pass on, with the image unchanged.
    int SaveStreamData(int Address, QBuffer* Src);
    // The area's image into its record's "EmulData"; false when no record has the area's name.
    bool SaveBlobData(int Index);

    // The stored image of an area (zero-extended to the area's size).
    QByteArray Image(int Index) const;

private:
    void LoadStreams();
    void FreeStreams();
    void SortAddresses();
    int CheckAddresses();
    bool LocateArea(int Index) const;

    TDataSet* fMapDS = nullptr;
    std::vector<TClusterRec> fClusters;
    std::vector<QByteArray> fStreams;
    std::vector<int> fAddrBegs;
    std::vector<qint64> fAddrEnds;
    std::vector<int> fIndexes;
};

// Records with these names (any letter case) are not areas.
bool IsNotIncludedCluster(const QString& Name);

// A new memory stream with the bytes of a blob field, positioned at its end.
std::unique_ptr<QBuffer> LoadStream(TField* FBlob);
// Edits the record, sets the field to the whole stream (from its start) and posts; a failure cancels
// the edit and passes the error on.
void SaveStream(TField* FBlob, QIODevice* Stream);
// Binary search in an ascending array: true when Item is there (Index its position), else false with
// Index where it would go.
bool QuickFindIntValue(const std::vector<int>& Values, int Item, int& Index);
bool FindKeyPos(const std::vector<qint64>& FRecs, qint64 Key, int& Pos);
