// Fills the columns one after another, each by a maximum matching between the values and
// the rows that still hold an unplaced copy of them, values tried in increasing order.
// It never looks ahead, so a later column can find a row with nothing left to receive;
// such a cell is printed as 0.
#include <cstdlib>
#include <iostream>
#include <map>

using namespace std;

int matr[105][105];
map<int, int> opa;
int rev[10005];
int kol[10005];
map<int, int> quantity[10005];
bool visits[10005];
int pairs[105];
int answer[105][105];

// Augmenting-path search of Kuhn's algorithm for the value v.
bool dfsik(int v) {
    visits[v] = true;
    for (const auto& entry : quantity[v]) {
        int r = entry.first;
        int p = pairs[r];
        if (p == 0) {
            pairs[r] = v;
            return true;
        }
        if (visits[p]) continue;
        if (dfsik(p)) {
            pairs[r] = v;
            return true;
        }
    }
    return false;
}

[[noreturn]] void fail(const char* why) {
    cerr << "gridrows-solution-wrong: " << why << "\n";
    exit(1);
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(nullptr);

    int n = 0, m = 0;
    cin >> n >> m;
    if (!cin || n < 1 || n > 100 || m < 1 || m > 100)
        fail("the table must have 1 to 100 rows and 1 to 100 columns");
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= m; j++) {
            cin >> matr[i][j];
            opa[matr[i][j]];
        }
    if (!cin) fail("the table ends early or holds a value that is not a 32-bit integer");

    int K = 0;
    for (auto& entry : opa) {
        K++;
        rev[K] = entry.first;
        entry.second = K;
    }

    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= m; j++) {
            int t = opa[matr[i][j]];
            matr[i][j] = t;
            kol[t]++;
            if (kol[t] > m) {
                cout << "Impossible\n";
                exit(0);
            }
            quantity[t][i]++;
        }

    for (int c = 1; c <= m; c++) {
        for (int v = 1; v <= K; v++) visits[v] = false;
        for (int i = 1; i <= n; i++) pairs[i] = 0;
        for (int v = 1; v <= K; v++)
            if (dfsik(v))
                for (int u = 1; u <= K; u++) visits[u] = false;
        for (int i = 1; i <= n; i++) {
            int v = pairs[i];
            answer[i][c] = v;
            if (v != 0) {
                auto it = quantity[v].find(i);
                if (it->second == 1)
                    quantity[v].erase(it);
                else
                    it->second--;
            }
        }
    }

    cout << "Possible\n";
    for (int i = 1; i <= n; i++) {
        for (int j = 1; j <= m; j++) cout << rev[answer[i][j]] << " ";
        cout << "\n";
    }
    return 0;
}
