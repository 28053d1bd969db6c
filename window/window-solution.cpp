// Overloaded trailing window: reference solution.
// Finds the first position whose trailing window of at most p values sums to more than w
// and prints the number of positions from it to the end, or 0.
#include <iostream>

long long n, p, w;
long long a[100005];  // a[1..n]
long long sum;
long long max_ind;  // longest prefix whose sum stays within w

int main() {
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    std::cin >> n >> p >> w;
    // The array holds at most 100004 values, and a negative window length would index
    // before the first value: refuse such tests instead of running off the array.
    if (n < 0 || n > 100004) {
        std::cerr << "window-solution: the count of values must be between 0 and 100004, not "
                  << n << "\n";
        return 1;
    }
    if (p < 0) {
        std::cerr << "window-solution: the window length must not be negative, not " << p
                  << "\n";
        return 1;
    }

    for (long long i = 1; i <= n; i++) {
        std::cin >> a[i];
        // The sums below are exact only for values of 0 .. 2^31 - 1, and the prefix search
        // needs them non-negative.
        if (a[i] < 0 || a[i] > 2147483647) {
            std::cerr << "window-solution: value " << i << " must be between 0 and 2147483647, not "
                      << a[i] << "\n";
            return 1;
        }
        if (sum <= w) {
            sum += a[i];
            max_ind = i;
            if (sum > w) max_ind = i - 1;
        }
    }

    if (p >= n) {
        // Every window is a prefix.
        std::cout << n - max_ind << '\n';
        return 0;
    }

    sum = 0;
    if (p >= 1) {
        for (long long i = 1; i <= p; i++) sum += a[i];
        if (sum > w) {
            // The first p windows are prefixes: find the first one above w. It is found
            // by i = p at the latest, whose prefix is the total.
            sum = 0;
            for (long long i = 1; i <= p; i++) {
                sum += a[i];
                if (sum > w) {
                    std::cout << n - i + 1 << '\n';
                    return 0;
                }
            }
        }
    }

    for (long long j = p + 1; j <= n; j++) {
        sum += a[j];
        sum -= a[j - p];
        if (sum > w) {
            std::cout << n - j + 1 << '\n';
            return 0;
        }
    }

    std::cout << 0 << '\n';
    return 0;
}
