#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace QV1::HrestikNolikRules {

/// A cell of the board: column i, row j.
struct Cell {
    int32_t i = 0;
    int32_t j = 0;
    bool operator==(const Cell&) const = default;
};

/// The figures on a board, row after row; 0 is an empty cell, 1 a cross, 2 a nought.
struct Board {
    int32_t w = 3;
    int32_t h = 3;
    std::vector<int32_t> cells;

    bool Inside(int32_t i, int32_t j) const { return i >= 0 && i < w && j >= 0 && j < h; }
    int32_t At(int32_t i, int32_t j) const {
        const size_t index = static_cast<size_t>(i + j * w);
        return Inside(i, j) && index < cells.size() ? cells[index] : 0;
    }
    bool IsFree(int32_t i, int32_t j) const { return Inside(i, j) && At(i, j) == 0; }
};

/// Whether a column, a row or a diagonal holds one figure whole, tested in that order.
inline bool HasCompleteLine(const Board& board) {
    const auto whole = [&](int32_t count, auto cellAt) {
        if (count <= 0) return false;
        const Cell first = cellAt(0);
        const int32_t figure = board.At(first.i, first.j);
        if (figure == 0) return false;
        for (int32_t k = 1; k < count; ++k) {
            const Cell cell = cellAt(k);
            if (board.At(cell.i, cell.j) != figure) return false;
        }
        return true;
    };
    for (int32_t i = 0; i < board.w; ++i) {
        if (whole(board.h, [i](int32_t k) { return Cell{i, k}; })) return true;
    }
    for (int32_t j = 0; j < board.h; ++j) {
        if (whole(board.w, [j](int32_t k) { return Cell{k, j}; })) return true;
    }
    if (whole(board.w, [](int32_t k) { return Cell{k, k}; })) return true;
    return whole(board.w, [&](int32_t k) { return Cell{board.w - 1 - k, k}; });
}

inline int32_t CountFigures(const Board& board) {
    int32_t count = 0;
    for (int32_t j = 0; j < 3; ++j) {
        for (int32_t i = 0; i < 3; ++i) count += board.At(i, j) != 0;
    }
    return count;
}

/// Every empty cell that would complete a line of three holding two of `figure`: rows, columns, then the two
/// diagonals. A cell that completes two lines is listed twice.
inline std::vector<Cell> CellsThatMatch(const Board& board, int32_t figure) {
    std::vector<Cell> cells;
    const auto line = [&](Cell a, Cell b, Cell c) {
        const auto holds = [&](Cell cell) { return board.At(cell.i, cell.j) == figure; };
        const auto open = [&](Cell cell) { return board.IsFree(cell.i, cell.j); };
        if (open(a) && holds(b) && holds(c)) cells.push_back(a);
        if (open(b) && holds(a) && holds(c)) cells.push_back(b);
        if (open(c) && holds(a) && holds(b)) cells.push_back(c);
    };
    for (int32_t j = 0; j < 3; ++j) line({0, j}, {1, j}, {2, j});
    for (int32_t i = 0; i < 3; ++i) line({i, 0}, {i, 1}, {i, 2});
    line({0, 0}, {1, 1}, {2, 2});
    line({2, 0}, {1, 1}, {0, 2});
    return cells;
}

/// The cell listed most often; on a tie the one listed first.
inline std::optional<Cell> MostListed(const std::vector<Cell>& cells) {
    std::optional<Cell> best;
    std::ptrdiff_t bestCount = 0;
    for (const Cell& cell : cells) {
        const std::ptrdiff_t count = std::count(cells.begin(), cells.end(), cell);
        if (count > bestCount) {
            best = cell;
            bestCount = count;
        }
    }
    return best;
}

/// The first empty cell, columns outermost.
inline std::optional<Cell> FirstEmpty(const Board& board) {
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            if (board.IsFree(i, j)) return Cell{i, j};
        }
    }
    return std::nullopt;
}

/// The computer's move when it opened the board. `pick(n)` chooses among n corners. With no line to make or block
/// (and not easy), it makes no move.
inline std::optional<Cell> MoveOpeningSide(const Board& board, int32_t own, int32_t opponent, bool easy,
                                           const std::function<int32_t(int32_t)>& pick) {
    const int32_t count = CountFigures(board);
    if (count == 0) return easy ? Cell{0, 0} : Cell{1, 1};
    if (count == 2) {
        std::vector<Cell> corners;
        for (const Cell corner : {Cell{0, 0}, Cell{0, 2}, Cell{2, 0}, Cell{2, 2}}) {
            if (board.IsFree(corner.i, corner.j)) corners.push_back(corner);
        }
        if (corners.empty()) return std::nullopt;
        return corners[static_cast<size_t>(pick(static_cast<int32_t>(corners.size())))];
    }
    if (const std::optional<Cell> win = MostListed(CellsThatMatch(board, own))) return win;
    if (easy) return FirstEmpty(board);
    return MostListed(CellsThatMatch(board, opponent));
}

/// The computer's move when the player opened the board.
inline std::optional<Cell> MoveAnsweringSide(const Board& board, int32_t own, int32_t opponent) {
    if (CountFigures(board) == 1 && board.IsFree(1, 1)) return Cell{1, 1};
    if (const std::optional<Cell> win = MostListed(CellsThatMatch(board, own))) return win;
    if (const std::optional<Cell> block = MostListed(CellsThatMatch(board, opponent))) return block;
    return FirstEmpty(board);
}

} // namespace QV1::HrestikNolikRules
