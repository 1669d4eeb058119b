#pragma once
#include "engine/assets/AssetRef.h"

namespace Engine {

class Template;

/// A reference to another entity template by path ("Templates/Arrow"), loaded on first use; include
/// engine/assets/Template.h to call Get().
using TemplateRef = AssetRef<Template>;

}  // namespace Engine
