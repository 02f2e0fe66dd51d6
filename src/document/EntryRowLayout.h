// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// Where the entry boxes and list columns of a dictionary window go, in twips, for an inner
// window width W and C columns: the page box at 50 (530 wide, its column 550), then C - 1 word
// boxes of width (W - 1050) / (C - 1) from 600 on, each column as wide as its box, the add
// button at W - 420. With fewer than two columns no word box is placed.
struct EntryRowLayout {
    struct Box {
        double left = 0;
        double width = 0;
    };

    Box pageBox{50, 530};
    double pageColumnWidth = 550;
    QList<Box> wordBoxes; // word box i (1-based) is wordBoxes[i - 1]; its column is as wide
    double addButtonLeft = 0;

    static EntryRowLayout compute(double innerWidth, int columns);
};
