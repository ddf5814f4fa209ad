#pragma once
// The display of the selected object's dimensions, a 3D option of the component's document
// (DocComponentOpt3D). A component without a document shows none and keeps no setting.
class IfComponent;

bool IsShowDimensionsForSelectObject(const IfComponent& component);
void SetShowDimensionsForSelectObject(IfComponent& component, bool show);
