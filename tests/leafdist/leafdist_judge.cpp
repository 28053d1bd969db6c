// A stand-in for the judge's side of the leaf-distance dialogue, for the tests and the
// benchmark: it holds a weighted tree, sends the setup, answers every distance query with
// one flushed line and checks the final guess.
//
//   leafdist_judge TEST LOG
//
// TEST holds whitespace-separated integers: n, k, the parents of vertices 2..n, the k
// extra values (none when k <= 0), the weights of the edges from vertices 2..n to their parents; optionally
// followed by the word "replies", a count c and c scripted replies (sent in place of the
// distances), and by the word "expect" and the expected total (default: the sum of the
// weights). LOG receives one line "u v" per query and the line "! total" of the guess.
//
// Exit code: 0 ok, 1 wrong answer, 2 malformed dialogue, 3 bad test file or usage. The
// outcome is written to standard error.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void finish(int code, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(code);
}

[[noreturn]] void badFormat(const std::string& what) { finish(2, "wrong output format: " + what); }

// Reads one decimal integer with an optional minus sign, starting with the next byte.
long long readNumber(const char* what) {
    int c = std::getchar();
    bool negative = false;
    if (c == '-') {
        negative = true;
        c = std::getchar();
    }
    if (c < '0' || c > '9') badFormat(std::string("expected a number for ") + what);
    unsigned long long value = 0;
    while (c >= '0' && c <= '9') {
        value = value * 10 + static_cast<unsigned long long>(c - '0');
        if (value > (1ull << 63)) badFormat(std::string("number too large for ") + what);
        c = std::getchar();
    }
    if (!negative && value == (1ull << 63)) badFormat(std::string("number too large for ") + what);
    std::ungetc(c, stdin);
    return negative ? static_cast<long long>(0ull - value) : static_cast<long long>(value);
}

void expectChar(char want, const char* where) {
    int c = std::getchar();
    if (c != want) {
        std::string got = c == EOF ? "end of output" : "byte " + std::to_string(c);
        badFormat(std::string("expected ") + (want == '\n' ? "a line end" : want == ' ' ? "a space" : std::string(1, want)) +
                  " " + where + ", got " + got);
    }
}

struct Tree {
    long long n = 0;
    std::vector<long long> parent, weight, depth, dist;  // 1-based; dist from vertex 1
    std::vector<std::vector<long long>> up;              // up[j][v]: the 2^j-th ancestor

    void build() {
        std::vector<std::vector<long long>> children(n + 1);
        for (long long v = 2; v <= n; v++) children[parent[v]].push_back(v);
        depth.assign(n + 1, 0);
        dist.assign(n + 1, 0);
        std::vector<long long> order{1};
        for (size_t i = 0; i < order.size(); i++)
            for (long long c : children[order[i]]) {
                depth[c] = depth[order[i]] + 1;
                dist[c] = dist[order[i]] + weight[c];
                order.push_back(c);
            }
        if (static_cast<long long>(order.size()) != n) finish(3, "test: the parents do not form a tree");
        int levels = 1;
        while ((1ll << levels) < n) levels++;
        up.assign(levels, std::vector<long long>(n + 1, 1));
        for (long long v = 2; v <= n; v++) up[0][v] = parent[v];
        for (int j = 1; j < levels; j++)
            for (long long v = 1; v <= n; v++) up[j][v] = up[j - 1][up[j - 1][v]];
    }

    long long lca(long long a, long long b) const {
        if (depth[a] < depth[b]) std::swap(a, b);
        for (int j = static_cast<int>(up.size()) - 1; j >= 0; j--)
            if (depth[a] - (1ll << j) >= depth[b]) a = up[j][a];
        if (a == b) return a;
        for (int j = static_cast<int>(up.size()) - 1; j >= 0; j--)
            if (up[j][a] != up[j][b]) {
                a = up[j][a];
                b = up[j][b];
            }
        return parent[a];
    }

    long long distance(long long a, long long b) const { return dist[a] + dist[b] - 2 * dist[lca(a, b)]; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) finish(3, "usage: leafdist_judge TEST LOG");
    std::ifstream test(argv[1]);
    Tree tree;
    long long k = 0;
    if (!(test >> tree.n >> k) || tree.n < 1) finish(3, "test: bad n or k");
    tree.parent.assign(tree.n + 1, 0);
    tree.weight.assign(tree.n + 1, 0);
    std::vector<long long> extras(k > 0 ? k : 0);  // a k of 0 or below announces none
    for (long long v = 2; v <= tree.n; v++)
        if (!(test >> tree.parent[v]) || tree.parent[v] < 1 || tree.parent[v] > tree.n)
            finish(3, "test: bad parent");
    for (auto& x : extras)
        if (!(test >> x)) finish(3, "test: missing extra value");
    long long expected = 0;
    for (long long v = 2; v <= tree.n; v++) {
        if (!(test >> tree.weight[v])) finish(3, "test: missing weight");
        expected += tree.weight[v];
    }
    bool scripted = false;
    std::vector<long long> replies;
    std::string word;
    while (test >> word) {
        if (word == "replies") {
            long long c = 0;
            if (!(test >> c) || c < 0) finish(3, "test: bad reply count");
            replies.resize(c);
            for (auto& r : replies)
                if (!(test >> r)) finish(3, "test: missing reply");
            scripted = true;
        } else if (word == "expect") {
            if (!(test >> expected)) finish(3, "test: bad expected total");
        } else {
            finish(3, "test: unknown word " + word);
        }
    }
    tree.build();

    std::FILE* log = std::fopen(argv[2], "w");
    if (log == nullptr) finish(3, "cannot write the log");

    std::printf("%lld %lld\n", tree.n, k);
    for (long long v = 2; v <= tree.n; v++) std::printf("%lld%c", tree.parent[v], v == tree.n ? '\n' : ' ');
    for (size_t i = 0; i < extras.size(); i++) std::printf("%lld%c", extras[i], i + 1 == extras.size() ? '\n' : ' ');
    std::fflush(stdout);

    long long queries = 0;
    for (;;) {
        int c = std::getchar();
        if (c == '?') {
            expectChar(' ', "after '?'");
            long long u = readNumber("the first vertex");
            expectChar(' ', "between the vertices");
            long long v = readNumber("the second vertex");
            expectChar('\n', "after the query");
            std::fprintf(log, "%lld %lld\n", u, v);
            if (u < 1 || u > tree.n || v < 1 || v > tree.n) finish(1, "wrong answer: vertex outside 1..n");
            if (++queries > tree.n) finish(1, "wrong answer: more than n queries");
            long long reply;
            if (scripted) {
                if (queries > static_cast<long long>(replies.size())) finish(1, "wrong answer: more queries than replies");
                reply = replies[queries - 1];
            } else {
                reply = tree.distance(u, v);
            }
            std::printf("%lld\n", reply);
            std::fflush(stdout);
        } else if (c == '!') {
            expectChar(' ', "after '!'");
            long long total = readNumber("the total");
            expectChar('\n', "after the total");
            std::fprintf(log, "! %lld\n", total);
            std::fclose(log);
            if (std::getchar() != EOF) badFormat("output after the guess");
            if (total != expected)
                finish(1, "wrong answer: total " + std::to_string(total) + ", expected " + std::to_string(expected));
            finish(0, "ok: total " + std::to_string(total) + " after " + std::to_string(queries) + " queries");
        } else {
            badFormat(c == EOF ? "output ended before the guess" : "a line starts with byte " + std::to_string(c));
        }
    }
}
