/*
 * Creates and frees the one shared queue; a repeated create keeps it.
 */
#include "uKV61_RK5_StatusQueue.h"

#include "uStatusQueue.h"

TStatusQueue* RK5_Queue = nullptr;

void CreateRK5_Queue()
{
    if (!RK5_Queue) RK5_Queue = new TStatusQueue();
}

void DestroyRK5_Queue()
{
    delete RK5_Queue;
    RK5_Queue = nullptr;
}
