#pragma once

#include <memory>

#include <glib.h>

#include "bake/error.h"

namespace bake {

/// Frees what a GLib call reported and throws it as an `Error`.
[[noreturn]] inline void fail(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw Error(error->message);
}

}  // namespace bake
