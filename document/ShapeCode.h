#pragma once

#include <QtGlobal>

// The figure numbers of a block's shape widget, as a flow file stores them
// on its TYPE line. The shape control draws the same numbers.
namespace ShapeCode {

inline constexpr qint16 Rectangle = 0;
// Not a figure the control draws (it shows only the captions), but the Size
// window keeps its width and height equal, as for a circle.
inline constexpr qint16 Square = 1;
inline constexpr qint16 Ellipse = 2;
inline constexpr qint16 Circle = 3;
inline constexpr qint16 Parallelogram = 91;
inline constexpr qint16 Diamond = 92;
inline constexpr qint16 Hexagon = 93;

} // namespace ShapeCode
