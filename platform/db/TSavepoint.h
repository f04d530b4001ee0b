#pragma once

class TFDConnection;

// Several writes that land together or not at all: a SQLite savepoint released by Commit and rolled back
// when the object goes without it (also when an exception passes). Nests inside a caller's transaction.
class TSavepoint
{
public:
    explicit TSavepoint(TFDConnection* Con);
    ~TSavepoint();
    TSavepoint(const TSavepoint&) = delete;
    TSavepoint& operator=(const TSavepoint&) = delete;

    void Commit();

private:
    TFDConnection* fCon;
    bool fDone = false;
};
