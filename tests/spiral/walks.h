// The problem's rule, decided independently of the solutions.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace spiral_walks {

// Whether two steps whose numbers differ by at least 2 share a point. Every corner lies
// on the integer lattice, and two axis-parallel closed segments with lattice ends that
// meet always share a lattice point (a crossing, or an end of an overlap), so it is
// enough to list the lattice points of every step and look for a point listed by two
// steps that are not neighbours. Meant for short lengths: every point is listed.
inline bool touchesItself(const std::vector<int>& len) {
    struct Mark {
        long long x, y;
        int step;
        bool operator<(const Mark& o) const {
            return x != o.x ? x < o.x : y != o.y ? y < o.y : step < o.step;
        }
    };
    size_t points = 0;
    for (int l : len) points += static_cast<size_t>(l) + 1;
    std::vector<Mark> marks;
    marks.reserve(points);
    long long x = 0, y = 0;
    const int dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
    for (int i = 0; i < static_cast<int>(len.size()); i++) {
        for (int t = 0; t <= len[i]; t++) marks.push_back({x + dx[i % 4] * t, y + dy[i % 4] * t, i});
        x += dx[i % 4] * len[i];
        y += dy[i % 4] * len[i];
    }
    std::sort(marks.begin(), marks.end());
    // The steps holding one point are sorted; non-neighbours among them exist exactly when
    // the first and the last are at least 2 apart.
    for (size_t a = 0, b; a < marks.size(); a = b) {
        for (b = a + 1; b < marks.size() && marks[b].x == marks[a].x && marks[b].y == marks[a].y; b++) {
        }
        if (marks[b - 1].step - marks[a].step >= 2) return true;
    }
    return false;
}

}  // namespace spiral_walks
