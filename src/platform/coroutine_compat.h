// The one place that names the coroutine library: the standard header where the toolchain has
// it, the older experimental one otherwise (the browser toolchain). Only the handle and the two
// suspend types are used.
#pragma once

#if __has_include(<coroutine>) && !defined(TT_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace eng::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::co
#else
#include <experimental/coroutine>
namespace eng::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::co
#endif
