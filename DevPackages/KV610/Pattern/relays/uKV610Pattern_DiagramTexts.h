#pragma once

// A model's own texts, text count rule and button font for the diagram frames of the relay and LED pages,
// from the model's record, applied over what the language table gave the frame.

class TKV610_RootInfo;

namespace KV610Pattern {

class TKLRelayScheme;
class TTimeDiagramFrame;

void ApplyModelDiagram(TKV610_RootInfo* Info, TKLRelayScheme* Frame);
void ApplyModelDiagram(TKV610_RootInfo* Info, TTimeDiagramFrame* Frame);

} // namespace KV610Pattern
