// The shapes of the shape sorter. A piece fits a hole exactly when both carry the same value; the
// names are the ones scene objects carry ("Piece_Star", "Hole_Star") and the log prints.
#pragma once
#include <string_view>

namespace Tumblewick::Games::ShapeSorter {

enum class ShapeSorter_Shape { None = -1, X = 0, Triangle = 1, Circle = 2, Square = 3, Star = 4, Count = 5 };

constexpr std::string_view ShapeName(ShapeSorter_Shape shape) {
    switch (shape) {
        case ShapeSorter_Shape::None:
            return "None";
        case ShapeSorter_Shape::X:
            return "X";
        case ShapeSorter_Shape::Triangle:
            return "Triangle";
        case ShapeSorter_Shape::Circle:
            return "Circle";
        case ShapeSorter_Shape::Square:
            return "Square";
        case ShapeSorter_Shape::Star:
            return "Star";
        case ShapeSorter_Shape::Count:
            return "Count";
    }
    return "None";
}

}  // namespace Tumblewick::Games::ShapeSorter
