#pragma once

namespace Tarvolin::UI {

/// Base of the records handed to a window when it is shown. A window that needs input declares a nested
/// `Parameters` derived from it and reads it in its Show with UIScreenBase::GetParameters<Parameters>().
class UIScreenParameters {
public:
    virtual ~UIScreenParameters() = default;
};

}  // namespace Tarvolin::UI
