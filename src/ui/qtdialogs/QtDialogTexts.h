// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

// The progress dialog of long commands.
inline constexpr const char* kCancelLongCommand = "取消";

}  // namespace moyan::texts
