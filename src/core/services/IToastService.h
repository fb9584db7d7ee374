#pragma once

#include <string>

namespace deadrock {

// The toast banner: a short message that slides in and leaves by itself.
class IToastService {
public:
    virtual ~IToastService() = default;
    virtual void Show(const std::string& text) = 0;
};

}  // namespace deadrock
