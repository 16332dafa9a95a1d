#pragma once

// Top-left corner of each of the 50 places of the 3D view on Image5 (785 by 521).
// Indexed by place 1 to 50; index 0 is unused. The same places serve every theme.
// Place p shows square p, or square 51-p on a turned board.

inline constexpr int image5Width = 785;
inline constexpr int image5Height = 521;

inline constexpr int square3dX[51] = {
    0,
    184, 266, 347, 428, 509,
    140, 223, 306, 388, 471,
    177, 262, 346, 432, 517,
    130, 217, 304, 391, 478,
    168, 257, 347, 436, 526,
    116, 209, 301, 393, 485,
    157, 253, 347, 442, 537,
    101, 201, 298, 396, 493,
    145, 246, 347, 448, 548,
    86, 191, 295, 399, 503,
};

inline constexpr int square3dY[51] = {
    0,
    56, 56, 56, 56, 56,
    87, 87, 87, 87, 87,
    118, 118, 118, 118, 118,
    148, 148, 148, 148, 148,
    182, 182, 182, 182, 182,
    218, 218, 218, 218, 218,
    256, 256, 256, 256, 256,
    296, 296, 296, 296, 296,
    338, 338, 338, 338, 338,
    383, 383, 383, 383, 383,
};
