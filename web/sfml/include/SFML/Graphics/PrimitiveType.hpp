/*
 * Names the ways a vertex list is joined up; the last three are aliases.
 */
#pragma once

namespace sf {

enum PrimitiveType {
    Points,
    Lines,
    LineStrip,
    Triangles,
    TriangleStrip,
    TriangleFan,
    Quads,

    LinesStrip = LineStrip,
    TrianglesStrip = TriangleStrip,
    TrianglesFan = TriangleFan
};

} // namespace sf
