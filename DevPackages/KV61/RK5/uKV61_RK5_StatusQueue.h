#pragma once

// The package's status queue: the measurement windows of a KV61-RK5 device window take their turns
// through it.

class TStatusQueue;

// nullptr while the package is not loaded.
extern TStatusQueue* RK5_Queue;
void CreateRK5_Queue();
void DestroyRK5_Queue();
