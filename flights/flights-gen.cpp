// Writes outbound and return flight listings between two places whose clocks differ by whole
// hours, followed by per-airline values; the clock difference goes to standard error.
//   flights-gen [outbound_count [return_count]]
#include "testlib.h"

#include <cstdio>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace std;

// Day and minute within the day of a minute count.
pair<int, int> daytime_timestamp_split(int a) {
    return {a / 1440, a % 1440};
}

// Hours and minutes of a minute count.
pair<int, int> time_timestamp_split(int a) {
    return {a / 60, a % 60};
}

// Writes count flight lines departing on day; each takes its number off the back of
// flight_numbers and adds its airline code to used_codes.
void generate_flyghts(int day, int shift, int count, vector<int>& flight_numbers,
                      const vector<string>& airline_codes, set<string>& used_codes) {
    if (count > (int)flight_numbers.size())
        quitf(_fail, "generate_flyghts: %d flights but only %d flight numbers", count,
              (int)flight_numbers.size());
    for (int i = 0; i < count; i++) {
        string code = rnd.any(airline_codes.begin(), airline_codes.end());
        used_codes.insert(code);
        int number = flight_numbers.back();
        flight_numbers.pop_back();
        int departure_timestamp = day * 1440 + rnd.next(0, 1439);
        int duration = rnd.next(30, 1439);
        int price = rnd.next(0, 100000);
        int arrival_timestamp = departure_timestamp + duration + shift;

        pair<int, int> departure = daytime_timestamp_split(departure_timestamp);
        pair<int, int> departure_time = time_timestamp_split(departure.second);
        pair<int, int> arrival = daytime_timestamp_split(arrival_timestamp);
        pair<int, int> arrival_time = time_timestamp_split(arrival.second);
        pair<int, int> duration_time = time_timestamp_split(duration);
        printf("%s%04d 2022.11.%02d %02d:%02d 2022.11.%02d %02d:%02d %02d:%02d %d\n", code.c_str(),
               number, departure.first, departure_time.first, departure_time.second, arrival.first,
               arrival_time.first, arrival_time.second, duration_time.first, duration_time.second,
               price);
    }
}

// std::stoi of argv[index]; an argument it cannot convert ends the run.
int countArgument(char* argv[], int index, const char* name) {
    int value = 0;
    try {
        value = stoi(argv[index]);
    } catch (const logic_error&) {
        quitf(_fail, "%s \"%s\" is not a decimal integer within the int range", name, argv[index]);
    }
    return value;
}

// The count given as argv[index] when there is one from 1 to 1000, else a drawn one.
int settleCount(int argc, char* argv[], int index, const char* name) {
    if (argc > index && countArgument(argv, index, name) > 0 && countArgument(argv, index, name) <= 1000)
        return countArgument(argv, index, name);
    return rnd.next(1, 1000);
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    int outbound_count = settleCount(argc, argv, 1, "outbound_count");
    int return_count = settleCount(argc, argv, 2, "return_count");
    cout << outbound_count << " " << return_count << endl;
    int flight_count = outbound_count + return_count;

    set<string> code_set;
    while ((int)code_set.size() < flight_count) code_set.insert(rnd.next("[A-Za-z0-9]{2}"));
    vector<string> airline_codes(code_set.begin(), code_set.end());

    set<int> number_set;
    while ((int)number_set.size() < flight_count) number_set.insert(rnd.next(1, 9999));
    vector<int> flight_numbers(number_set.begin(), number_set.end());
    shuffle(flight_numbers.begin(), flight_numbers.end());

    int zone_shift = rnd.next(-3, 6) * 60;
    cerr << zone_shift << "\n";
    int outbound_day = rnd.next(1, 5);
    int return_day = rnd.next(outbound_day + 3, 8);

    set<string> used_codes;
    generate_flyghts(outbound_day, zone_shift, outbound_count, flight_numbers, airline_codes, used_codes);
    generate_flyghts(return_day, -zone_shift, return_count, flight_numbers, airline_codes, used_codes);

    vector<string> valued_codes(used_codes.begin(), used_codes.end());
    shuffle(valued_codes.begin(), valued_codes.end());
    int valued_count = rnd.next(0, (int)valued_codes.size());
    valued_codes.resize(valued_count);
    for (const string& code : valued_codes) {
        int airline_value = rnd.next(0, 100);
        cout << code << " " << airline_value << endl;
    }
    return 0;
}
