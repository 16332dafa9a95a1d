#pragma once
// Drawing the pictures: the 3D scenes of the themes and the flat 2D pieces.

#include <QImage>
#include <QRect>
#include <string>

#include "camera.h"
#include "theme.h"

namespace pictures {

// The box of place 1..50 on Image5: its top-left is the fixed place.
QRect placeRect(int place);

// The empty board of a theme, 785 by 521.
QImage renderBackground(const Theme& t, const Camera& cam);
// The background with a piece of the code (1..4) on every place, or on the one place given.
QImage renderScene(const QImage& background, const Theme& t, const Camera& cam, int code, int onlyPlace = 0);
// Empty when every piece of the scene lies inside its own box and outside all others;
// otherwise a description of the first fault.
std::string checkScene(const QImage& background, const QImage& scene);

// Flat pictures: code 0 empty dark square, 1..4 the pieces, 5 the light square.
QImage renderFlat(int code, int size);

}  // namespace pictures
