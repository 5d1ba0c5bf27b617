// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

struct Module1;

// One stage of the gallows drawing: the control of the game window it changes, and how.
struct GallowsStage
{
    enum Change { Show, Hide, MoveTop };

    int wrongCount;
    const char *control;
    Change change;
    int top = 0; // in twips, for MoveTop
};

inline constexpr int LosingStage = 10;

// Each wrong letter shows the stage of its number. The first five build the gallows, the next
// three slide the cover down over the figure, the ninth takes the cover away and the tenth
// takes the platform from under the figure's feet.
inline constexpr std::array<GallowsStage, LosingStage> GallowsStages = {{
    {1, "Image1", GallowsStage::Show},          // ground plank
    {2, "Image6", GallowsStage::Show},          // platform
    {3, "Image2", GallowsStage::Show},          // post
    {4, "Image3", GallowsStage::Show},          // beam
    {5, "Image4", GallowsStage::Show},          // short piece
    {6, "Shape1", GallowsStage::MoveTop, 1920}, // head and neck uncovered
    {7, "Shape1", GallowsStage::MoveTop, 2880}, // head and upper body
    {8, "Shape1", GallowsStage::MoveTop, 3960}, // all but the lower legs and shoes
    {9, "Shape1", GallowsStage::Hide},          // the whole figure on its platform
    {10, "Image6", GallowsStage::Hide},         // the platform gone: the game is lost
}};

// The wrong-letter step: one more wrong letter, and the stage it brings.
const GallowsStage &wrongLetter(Module1 &state);
