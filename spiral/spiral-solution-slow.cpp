// Tests every step against all earlier steps except its predecessor: the rule itself,
// in quadratic time.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

using namespace std;

struct segment {
    long long x1, y1, x2, y2;
};

// Whether the closed intervals [a, b] and [c, d] (in either order) share a point.
bool inter(int a, int b, int c, int d) {
    return min(max(a, b), max(c, d)) >= max(min(a, b), min(c, d));
}

// The low 32 bits of a coordinate, read as a two's-complement value.
int low32(long long v) {
    return static_cast<int>(static_cast<uint32_t>(v));
}

// Contact of two axis-parallel steps: their x ranges and their y ranges overlap.
bool checkIntersection(segment s, segment t) {
    if (!inter(low32(s.x1), low32(s.x2), low32(t.x1), low32(t.x2))) return false;
    return inter(low32(s.y1), low32(s.y2), low32(t.y1), low32(t.y2));
}

// The count read is more than memory holds: the test is refused instead of aborting.
int noMemory(int n) {
    cerr << "spiral-solution-slow: no memory for " << n << " steps\n";
    return 1;
}

int main() {
    int n = 0;
    cin >> n;
    if (n == 0) {
        cout << "YES\n";
        return 0;
    }
    if (n < 0) {
        cerr << "spiral-solution-slow: the number of steps is negative (" << n << ")\n";
        return 1;
    }
    vector<int> len;
    vector<segment> seg;
    try {
        len.assign(n, 0);
        seg.assign(n, segment{});
    } catch (const bad_alloc&) {
        return noMemory(n);
    } catch (const length_error&) {
        return noMemory(n);
    }
    long long x = 0, y = 0;
    for (int i = 0; i < n; i++) {
        cin >> len[i];
        seg[i].x1 = x;
        seg[i].y1 = y;
        switch (i % 4) {
            case 0: y += len[i]; break;
            case 1: x += len[i]; break;
            case 2: y -= len[i]; break;
            default: x -= len[i]; break;
        }
        seg[i].x2 = x;
        seg[i].y2 = y;
        for (int k = 0; k <= i - 2; k++) {
            if (checkIntersection(seg[i], seg[k])) {
                cout << "NO\n";
                return 0;
            }
        }
    }
    cout << "YES\n";
    return 0;
}
