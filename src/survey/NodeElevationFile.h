// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "survey/Interpolation.h"

namespace moyan {

// Appends v as formatNumber writes it, without building a string of its own.
void appendNumberText(std::string& out, float v);

// The bytes of the node elevation file: GBK text with CR LF line ends. A quoted heading and the
// column line, one line x,y,z per point in input order, a second heading and column line, then
// one line X,Y,elevation per node, columns outer and rows inner. Numbers as formatNumber writes
// them.
std::string nodeElevationFileBytes(std::span<const SurveyPoint> points,
                                   const NodeElevations& elevations);

}  // namespace moyan
