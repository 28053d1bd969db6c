// Rearranges the values inside each row so that no column repeats a value: a randomised
// repair search. Every row is sorted, then a cell whose value is repeated in its column is
// picked by random priority and its value is swapped, within the row, into the first
// column that lacks it. The search gives up when 0.9 seconds have passed.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace std;

int n, m;
int a[110][110];
set<int> s;
vector<int> v;
int kolp[110][10010];
int dd[110][110];
set<pair<int, int>> ss;
mt19937 rng(124972395);
int cnt;
double start;

// Seconds of a monotonic clock: the budget is elapsed time, as the judge sees it.
double now() {
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

// True while the budget lasts; reads the clock once in 101 calls.
bool check() {
    if (cnt > 0) {
        cnt--;
        return true;
    }
    if (now() - start > 0.9) return false;
    cnt = 100;
    return true;
}

// A priority: the engine's 32-bit output taken as a signed number.
int draw() { return static_cast<int>(rng()); }

void build() {
    for (int c = 0; c < m; c++) {
        for (int r = 0; r < n; r++) {
            int x = a[r][c];
            kolp[c][x]++;
            if (kolp[c][x] > 1) {
                dd[r][c] = draw();
                ss.insert({dd[r][c], r * 100 + c});
            }
        }
    }
}

[[noreturn]] void fail(const char* why) {
    cerr << "gridrows-solution-naive: " << why << "\n";
    exit(1);
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(nullptr);

    cin >> n >> m;
    if (!cin || n < 1 || n > 100 || m < 1 || m > 100)
        fail("the table must have 1 to 100 rows and 1 to 100 columns");
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++) {
            cin >> a[i][j];
            s.insert(a[i][j]);
        }
        sort(a[i], a[i] + m);
    }
    if (!cin) fail("the table ends early or holds a value that is not a 32-bit integer");

    start = now();

    v.assign(s.begin(), s.end());
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            a[i][j] = static_cast<int>(lower_bound(v.begin(), v.end(), a[i][j]) - v.begin());

    build();

    while (!ss.empty() && check()) {
        pair<int, int> top = *ss.begin();
        ss.erase(ss.begin());
        int r = top.second / 100, c = top.second % 100;
        int x = a[r][c];
        if (kolp[c][x] == 1) continue;

        int k = 0;
        while (k < m && kolp[k][x] != 0) k++;
        if (k == m) {
            cout << "Impossible\n";
            return 0;
        }

        kolp[c][x]--;
        kolp[k][x] = 1;

        int y = a[r][k];
        if (kolp[k][y] != 1) ss.erase({dd[r][k], r * 100 + k});
        kolp[k][y]--;
        kolp[c][y]++;
        if (kolp[c][y] > 1) {
            dd[r][c] = draw();
            ss.insert({dd[r][c], r * 100 + c});
        }
        swap(a[r][k], a[r][c]);
    }

    if (!ss.empty()) {
        cout << "Impossible";
        return 0;
    }
    cout << "Possible\n";
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++) cout << v[a[i][j]] << " ";
        cout << "\n";
    }
    return 0;
}
