/*
 * Describes an axis-aligned rectangle by a corner and a size, with tests for points inside it and
 * for overlap with another. The size may be negative, so the tests first sort each pair of edges.
 * Equality, by contrast, compares the four fields as they are stored.
 */
#pragma once

#include <SFML/System/Vector2.hpp>
#include <algorithm>

namespace sf {

template <typename T>
class Rect {
public:
    Rect()
        : left(0),
          top(0),
          width(0),
          height(0)
    {
    }
    Rect(T rectLeft, T rectTop, T rectWidth, T rectHeight)
        : left(rectLeft),
          top(rectTop),
          width(rectWidth),
          height(rectHeight)
    {
    }
    Rect(const Vector2<T>& position, const Vector2<T>& size)
        : left(position.x),
          top(position.y),
          width(size.x),
          height(size.y)
    {
    }
    // Explicit because the casts can lose information: going from float to int, a left of 2.7
    // becomes 2.
    template <typename U>
    explicit Rect(const Rect<U>& rectangle)
        : left(static_cast<T>(rectangle.left)),
          top(static_cast<T>(rectangle.top)),
          width(static_cast<T>(rectangle.width)),
          height(static_cast<T>(rectangle.height))
    {
    }

    bool contains(T x, T y) const
    {
        // A rectangle of negative width or height still holds the points between its edges.
        const T minX = std::min(left, static_cast<T>(left + width));
        // The sum is cast back to T because small integer types add up as int, and std::max needs
        // both arguments of one type.
        const T maxX = std::max(left, static_cast<T>(left + width));
        const T minY = std::min(top, static_cast<T>(top + height));
        const T maxY = std::max(top, static_cast<T>(top + height));
        // The lower edges are inside and the upper ones outside, so tiles side by side never share
        // a point. With left 10 and width -4, minX is 6 and maxX is 10: x = 6 is inside and x = 10
        // is not.
        return x >= minX && x < maxX && y >= minY && y < maxY;
    }
    bool contains(const Vector2<T>& point) const { return contains(point.x, point.y); }

    bool intersects(const Rect<T>& rectangle) const
    {
        Rect<T> intersection;
        return intersects(rectangle, intersection);
    }
    bool intersects(const Rect<T>& rectangle, Rect<T>& intersection) const
    {
        // Edges are sorted for both rectangles, so the overlap below can take the larger of the
        // low edges and the smaller of the high ones.
        const T left1 = std::min(left, static_cast<T>(left + width));
        const T right1 = std::max(left, static_cast<T>(left + width));
        const T top1 = std::min(top, static_cast<T>(top + height));
        const T bottom1 = std::max(top, static_cast<T>(top + height));
        const T left2 = std::min(rectangle.left, static_cast<T>(rectangle.left + rectangle.width));
        const T right2 = std::max(rectangle.left, static_cast<T>(rectangle.left + rectangle.width));
        const T top2 = std::min(rectangle.top, static_cast<T>(rectangle.top + rectangle.height));
        const T bottom2 = std::max(rectangle.top, static_cast<T>(rectangle.top + rectangle.height));
        const T interLeft = std::max(left1, left2);
        const T interTop = std::max(top1, top2);
        const T interRight = std::min(right1, right2);
        const T interBottom = std::min(bottom1, bottom2);
        // Strict comparisons make touching edges a miss: x spans 0..10 and 10..15 give interLeft
        // 10 and interRight 10. Spans 0..10 and 8..18 on both axes give the overlap (8, 8, 2, 2).
        if (interLeft < interRight && interTop < interBottom) {
            intersection = Rect<T>(interLeft, interTop, interRight - interLeft, interBottom - interTop);
            return true;
        }
        // The output is overwritten on a miss too, so a caller can't keep an earlier value in it.
        intersection = Rect<T>(0, 0, 0, 0);
        return false;
    }

    T left;
    T top;
    T width;
    T height;
};

template <typename T>
bool operator==(const Rect<T>& left, const Rect<T>& right)
{
    // Rect(0, 0, 4, 4) and Rect(4, 4, -4, -4) cover the same area but compare unequal.
    return left.left == right.left && left.width == right.width && left.top == right.top && left.height == right.height;
}

template <typename T>
bool operator!=(const Rect<T>& left, const Rect<T>& right)
{
    return !(left == right);
}

typedef Rect<int> IntRect;
typedef Rect<float> FloatRect;

} // namespace sf
