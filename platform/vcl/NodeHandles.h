#pragma once

#include "ObjectHandles.h"

#include <QString>

class TTreeNode;

// Tree nodes are plain objects owned by their TTreeNodes, so they get handles of their own, in the
// same "$XXXXXXXX" form as object handles. Node handles have the top bit set, so a 32-bit value
// tells by itself whether it stands for a node or an object. A node's handle dies with the node.
TObjectHandle NodeHandle(TTreeNode* node); // 0 for nullptr
TTreeNode* NodeFromHandle(TObjectHandle handle);
bool IsNodeHandle(TObjectHandle handle);
QString NodeHandleText(TTreeNode* node);
// Reads "$XXXXXXXX" (or a decimal number); nullptr for any other text or a deleted node.
TTreeNode* NodeFromHandleText(const QString& text);
// Called by a node as it is deleted.
void ForgetNodeHandle(TTreeNode* node);
