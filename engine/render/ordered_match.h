#pragma once
// Pairs the equal elements of two sequences in order (a longest common subsequence), by Myers'
// O((n + m) d) difference algorithm, so that only the d elements left over cost anything. It gives
// up once more than a given number of elements would be left over: past that, finding them costs
// more than it saves.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

// The working rows, kept between calls so that their storage is reused.
struct OrderedMatchScratch {
    std::vector<int> reach;  // furthest index into `a` on each diagonal, for each number of edits
};

// Marks in aLeft and bLeft (resized to a's and b's lengths) the elements outside the pairing; false,
// with nothing marked, when more than maxLeft would be left.
template <class T>
bool matchInOrder(const T* a, int n, const T* b, int m, int maxLeft, std::vector<char>& aLeft, std::vector<char>& bLeft,
                  OrderedMatchScratch& scratch) {
    aLeft.assign(size_t(n), 0);
    bLeft.assign(size_t(m), 0);
    const int most = std::min(maxLeft, n + m);
    // Row d holds diagonals k = x - y from -d to d, from entry d * d on: the rows taken grow with the
    // edits found, not with the most allowed.
    std::vector<int>& rows = scratch.reach;
    rows.resize(size_t(most + 1) * size_t(most + 1));  // each entry is written before it is read
    auto at = [&](int d, int k) -> int& { return rows[size_t(d) * size_t(d) + size_t(k + d)]; };
    int found = -1;
    for (int d = 0; d <= most && found < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            // Down from diagonal k + 1 (an element of b left) or right from k - 1 (one of a left).
            int x;
            if (d == 0) x = 0;
            else if (k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1))) x = at(d - 1, k + 1);
            else x = at(d - 1, k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) ++x, ++y;
            at(d, k) = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return false;
    // Back from the end: each step of d left one element out, the runs between them are paired.
    int x = n, y = m;
    for (int d = found; d > 0; --d) {
        const int k = x - y;
        const bool down = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
        const int prevK = down ? k + 1 : k - 1;
        const int prevX = at(d - 1, prevK), prevY = prevX - prevK;
        if (down) bLeft[size_t(prevY)] = 1;
        else aLeft[size_t(prevX)] = 1;
        x = prevX, y = prevY;
    }
    return true;
}

}  // namespace eng
