#pragma once

#include "framework/Singleton.h"

namespace kelvarin {

/// The place for anything that has to outlive a request. So far nothing has to: see `HttpUtils`.
class HttpManager : public Singleton<HttpManager> {};

}  // namespace kelvarin
