// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

struct Module1;

// The pieces of the gallows drawing that the stages change, in the order the stages bring
// them. The figure never changes: only the cover over it does.
enum class Piece {
    GroundPlank,
    Platform, // under the figure's feet
    Post,
    Beam,
    ShortPiece, // from the beam down to the figure's rope
    Cover,      // the grey cover over the figure
};

inline constexpr int PieceCount = int(Piece::Cover) + 1;

// One stage of the gallows drawing: the piece it changes, and how.
struct GallowsStage
{
    enum Change { Show, Hide, MoveTop };

    int wrongCount;
    Piece piece;
    Change change;
    int top = 0; // in twips, for MoveTop
};

inline constexpr int LosingStage = 10;

// Each wrong letter shows the stage of its number. The first five build the gallows, the next
// three slide the cover down over the figure, the ninth takes the cover away and the tenth
// takes the platform from under the figure's feet.
inline constexpr std::array<GallowsStage, LosingStage> GallowsStages = {{
    {1, Piece::GroundPlank, GallowsStage::Show},
    {2, Piece::Platform, GallowsStage::Show},
    {3, Piece::Post, GallowsStage::Show},
    {4, Piece::Beam, GallowsStage::Show},
    {5, Piece::ShortPiece, GallowsStage::Show},
    {6, Piece::Cover, GallowsStage::MoveTop, 1920}, // head and neck uncovered
    {7, Piece::Cover, GallowsStage::MoveTop, 2880}, // head and upper body
    {8, Piece::Cover, GallowsStage::MoveTop, 3960}, // all but the lower legs and shoes
    {9, Piece::Cover, GallowsStage::Hide},          // the whole figure on its platform
    {10, Piece::Platform, GallowsStage::Hide},      // the platform gone: the game is lost
}};

// The wrong-letter step: one more wrong letter, and the stage it brings.
const GallowsStage &wrongLetter(Module1 &state);
