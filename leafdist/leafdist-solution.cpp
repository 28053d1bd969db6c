// Learns the total edge weight of a tree from distance queries: walks the tree depth-first
// from vertex n and asks the distance between each pair of consecutive leaves, starting and
// ending at n. That closed walk passes every edge twice, so the total is half the sum.
#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

vector<long long> tree[100000];
long long cnt = 0;

[[noreturn]] void fail(const char* why) {
    cerr << "leafdist-solution: " << why << "\n";
    exit(1);
}

// Reads one reply and adds it to the sum; the sum wraps instead of overflowing.
void addReply() {
    long long d = 0;
    if (!(cin >> d)) fail("the judge gave no reply to a query");
    cnt = static_cast<long long>(static_cast<unsigned long long>(cnt) + static_cast<unsigned long long>(d));
}

void dfs(long long id, long long from) {
    if (from != -1 && tree[id].size() == 1) {
        cout << id + 1 << endl;
        addReply();
        cout << "? " << id + 1 << ' ';
    }
    for (long long e : tree[id])
        if (e != from) dfs(e, id);
}

// Root of the set of id in a union-find forest, halving the path on the way.
long long findRoot(vector<long long>& up, long long id) {
    while (up[id] != id) {
        up[id] = up[up[id]];
        id = up[id];
    }
    return id;
}

int main() {
    long long n = 0, k = 0;
    cin >> n >> k;
    if (!cin) fail("the setup does not start with n and k");
    if (n < 1 || n > 100000) fail("n must be between 1 and 100000");

    // The walk needs a tree: every parent in 1..n and no cycle among the n - 1 edges.
    vector<long long> up(n);
    for (long long i = 0; i < n; i++) up[i] = i;
    for (long long i = 1; i <= n - 1; i++) {
        long long p = 0;
        cin >> p;
        if (!cin) fail("the setup ends before the parent list does");
        if (p < 1 || p > n) fail("a parent lies outside 1..n");
        long long x = findRoot(up, i), y = findRoot(up, p - 1);
        if (x == y) fail("the parent list does not form a tree");
        up[x] = y;
        tree[i].push_back(p - 1);
        tree[p - 1].push_back(i);
    }
    for (long long t = 1; t <= k; t++) {
        long long extra = 0;
        if (!(cin >> extra)) fail("the setup ends before its k extra values do");
    }

    cout << "? " << n << ' ';
    dfs(n - 1, -1);
    cout << n << endl;
    addReply();
    cout << "! " << cnt / 2 << endl;
    return 0;
}
