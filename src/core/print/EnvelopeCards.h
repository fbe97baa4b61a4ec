// Sealed-envelope cards: one card per list position, several to a page, with cut marks between them. The
// upper half of a card is its outside (the study's title, the center or stratum, the patient number and
// the code); the lower half, below the dashed fold, goes into the envelope and names the arm. Every list
// starts on a new page, so that each center's cards are cut apart on their own.
#pragma once

#include "core/platform/PrinterDevice.h"
#include "core/print/CodeFormPrint.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

// Where the cards of a page lie, in device pixels: `columns` × `rows` cards of equal size, edge to edge,
// from (left, top), in reading order.
struct CardGrid {
    std::int32_t columns = 1;
    std::int32_t rows = 1;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t cardWidth = 0;
    std::int32_t cardHeight = 0;
    bool operator==(const CardGrid&) const = default;
};

// The grid of a printable page of `width` × `height` pixels at `dpi` pixels per inch: a margin of 0.3
// inch for the cut marks, then as many cards as fit at 3.5 × 2.5 inches at least (at least one), sharing
// the room left. A4 portrait gives 2 × 4 cards, landscape 3 × 2.
[[nodiscard]] CardGrid cardGrid(std::int32_t width, std::int32_t height, std::int32_t dpi);

// What one card shows, Windows-1252: the outside's lines, then the inside's.
struct CardText {
    std::string title;   // the list's title line
    std::string list;    // "Zentrum 101 – Uni-Klinik Nord", "Stratum 3 – Geschlecht: männlich"; or empty
    std::string patient; // "Patient 7"
    std::string code;    // "Code 101-7QXH4M"; empty for a design without codes
    std::string arm;     // "Arm 1"
    std::string armDescription;
    std::string check; // on the inside again, to match it with its envelope: "Patient 7  101-7QXH4M"
    bool operator==(const CardText&) const = default;
};

// The cards of `source`, list after list, position after position.
[[nodiscard]] std::vector<std::vector<CardText>> cardTexts(const CodeFormSource& source);

// Prints the cards as one job on `device`. An empty generation prints one empty page.
[[nodiscard]] PrintStatus printEnvelopeCards(PrinterDevice& device, const CodeFormSource& source);

} // namespace kelvaron
