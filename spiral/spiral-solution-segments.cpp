// Builds every corner point of the walk and tests only the pairs of steps three, four and
// five apart. Two steps two apart lie on parallel lines and never touch, and the first
// step that touches an earlier one always touches one three, four or five steps back.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace std;

struct point {
    int x, y;
};

// Whether p lies in the bounding box of the step s (its start and end).
bool point_in(point p, pair<point, point> s) {
    return min(s.first.x, s.second.x) <= p.x && p.x <= max(s.first.x, s.second.x) &&
           min(s.first.y, s.second.y) <= p.y && p.y <= max(s.first.y, s.second.y);
}

// Contact of two axis-parallel steps s and t, s being the earlier one.
bool checkIntersection(pair<point, point> s, pair<point, point> t) {
    point a = s.first, b = s.second, c = t.first, d = t.second;
    if (a.x == b.x && c.x == d.x)
        return b.x == d.x && max(a.y, b.y) >= min(c.y, d.y) && max(c.y, d.y) >= min(a.y, b.y);
    if (a.y == b.y && c.y == d.y)
        return b.y == d.y && max(a.x, b.x) >= min(c.x, d.x) && max(c.x, d.x) >= min(a.x, b.x);
    // One vertical and one horizontal step: the only candidate is where their lines cross.
    point p = {a.x, c.y};
    if (point_in(p, s) && point_in(p, t)) return true;
    point q = {c.x, a.y};
    return point_in(q, s) && point_in(q, t);
}

// from + d * length in 32 bits. A corner after the walk's first contact may leave the
// 32-bit range; it then wraps around, and the answer is "NO" whatever it holds.
int stepEnd(int from, int d, int length) {
    return static_cast<int>(static_cast<uint32_t>(from) +
                            static_cast<uint32_t>(d) * static_cast<uint32_t>(length));
}

// The count read is more than memory holds: the test is refused instead of aborting.
int noMemory(int n) {
    cerr << "spiral-solution-segments: no memory for " << n << " steps\n";
    return 1;
}

int main() {
    int n = 0;
    cin >> n;
    if (n < 0) {
        cerr << "spiral-solution-segments: the number of steps is negative (" << n << ")\n";
        return 1;
    }
    vector<int> len;
    vector<point> corner;
    try {
        len.assign(n, 0);
        corner.reserve(static_cast<size_t>(n) + 1);  // one point per step and the origin
    } catch (const bad_alloc&) {
        return noMemory(n);
    } catch (const length_error&) {
        return noMemory(n);
    }
    for (int i = 0; i < n; i++) cin >> len[i];

    corner.push_back({0, 0});
    int dx = 1, dy = 0;
    for (int k = 0; k < n; k++) {
        point last = corner.back();
        corner.push_back({stepEnd(last.x, dx, len[k]), stepEnd(last.y, dy, len[k])});
        int turned = -dy;
        dy = dx;
        dx = turned;
    }

    for (int d = 3; d <= 5; d++) {
        for (int k = 0; k + d <= n - 1; k++) {
            if (checkIntersection({corner[k], corner[k + 1]}, {corner[k + d], corner[k + d + 1]})) {
                cout << "NO";
                return 0;
            }
        }
    }
    cout << "YES";
    return 0;
}
