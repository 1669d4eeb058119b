/*
 * Fills the camera reference from the authored "camera" field, so other code can reach that camera
 * through this component.
 */
#include "game/fx/CameraController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Tarvolin::Cameras {

void CameraController::Reflect(Engine::Fields& fields) { fields.Field("camera", camera); }

void CameraController::Shake() const { Engine::Log::Warning("CameraController", "Shake is not implemented yet"); }

}  // namespace Tarvolin::Cameras
