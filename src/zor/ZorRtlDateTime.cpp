// Run-time library: dates and times as TDateTime (days since 30 December
// 1899, the time as the fraction of a day). The clock is the program's
// (Ui().Now()), so tests can set it.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/Delay.h"
#include "base/Exceptions.h"
#include "base/SameText.h"
#include "base/UiServices.h"
#include "zor/ZorRtl.h"

namespace {

// Days from 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // January and February count as the end of the previous year, which puts the leap day last and
    // lets one formula serve all months.
    y -= m <= 2;
    // Rounds the division down for negative years too, so that yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year starting on 1 March. The -3 wraps in unsigned arithmetic and comes out right
    // after the addition.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the year becomes 1969, era 4, yoe 369,
    // doy 306 and doe 135080; 584388 + 135080 - 719468 is 0, the expected origin.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d)
{
    // Runs the steps of DaysFromCivil backwards, so a change to one of them must be mirrored in
    // the other.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days collected so far, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March: 0 to 9 are March to December, 10 and 11 are January and February,
    // whose year is raised again on the next line.
    m = mp + (mp < 10 ? 3 : -9);
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

// Added to a TDateTime day number it gives days from 1970, and subtracted it goes back, so
// 1970-01-01 is day 25569.
constexpr int64_t Epoch1899 = -25569;  // 1899-12-30 in days from 1970-01-01

struct TParts {
    int64_t Year = 0;
    unsigned Month = 0, Day = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0, WeekDay = 0;  // WeekDay 1 = Sunday
};

TParts Decode(long double dt)
{
    // Runs before the conversion to an integer, which is undefined for NaN, infinity or values
    // that do not fit.
    if (!std::isfinite(dt) || std::fabs(dt) > 3e6) throw EConvertError("Invalid date and time");
    // Rounding down keeps the time part non-negative before the epoch as well: -1.25 becomes day
    // -2 and 0.75, or 28 December 1899 at 18:00.
    int64_t days = static_cast<int64_t>(std::floor(dt));
    // Rounding to whole milliseconds absorbs the error of the binary fraction, which could
    // otherwise show a time one millisecond or one second early.
    int64_t ms = std::llround((dt - static_cast<long double>(days)) * 86400000.0L);
    // Rounding can reach a full day: 0.9999999999 gives 86400000 ms, which must become midnight of
    // the next day and not hour 24.
    if (ms >= 86400000) {
        ++days;
        ms -= 86400000;
    }
    TParts p;
    CivilFromDays(days + Epoch1899, p.Year, p.Month, p.Day);
    p.Hour = static_cast<unsigned>(ms / 3600000);
    p.Min = static_cast<unsigned>(ms / 60000 % 60);
    p.Sec = static_cast<unsigned>(ms / 1000 % 60);
    p.MSec = static_cast<unsigned>(ms % 1000);
    // The extra + 7 keeps the remainder non-negative for days before 1970. Day 0 gives 4 % 7 + 1 =
    // 5, Thursday when Sunday is 1.
    p.WeekDay = static_cast<unsigned>(((days + Epoch1899) % 7 + 7 + 4) % 7 + 1);  // 1970-01-01 was a Thursday
    return p;
}

long double EncodeDate(int64_t y, int64_t m, int64_t d)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month is tested before it indexes lengths, so the order of these conditions matters. 29
    // February passes for 2000 and fails for 1900.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > lengths[m - 1] + (m == 2 && leap))
        throw EConvertError("Invalid argument to date encode");
    return static_cast<long double>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) - Epoch1899);
}

long double EncodeTime(int64_t h, int64_t m, int64_t s, int64_t ms)
{
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        throw EConvertError("Invalid argument to time encode");
    // The parts are summed as integers and divided once: 6:00 is 21600000 / 86400000 = 0.25. The
    // limits above keep the result below 1, so it cannot spill into the date.
    return static_cast<long double>(((h * 60 + m) * 60 + s) * 1000 + ms) / 86400000.0L;
}

long double NowValue()
{
    // One reading supplies date, time and milliseconds, so they belong to the same instant.
    const auto now = Ui().Now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm has no field below seconds, so the milliseconds come from the clock value itself.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, ms);
}

std::string Two(unsigned v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02u", v);
    return buf;
}

const char* const MonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"};
const char* const DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// FormatDateTime: y, m, d, h, n, s, z, am/pm and quoted literals; "m" right
// after an hour means minutes.
std::string FormatDateTime(const std::string& fmt, long double dt)
{
    // Decoding comes first, so an unusable value raises an error before any text is built.
    const TParts p = Decode(dt);
    std::string out;
    // Remembers that an hour was the last field, so that a following "m" is read as minutes.
    bool afterHour = false;
    size_t i = 0;
    // Measures how often the letter at i repeats, in either case; the length picks the form, such
    // as 5, 05, Mon or Monday for "d" to "dddd".
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < fmt.size() && UpCaseChar(fmt[i + n]) == c) ++n;
        return n;
    };
    while (i < fmt.size()) {
        const char c = UpCaseChar(fmt[i]);
        if (fmt[i] == '\'' || fmt[i] == '"') {
            // A quote that is never closed takes the rest of the format as literal text.
            const size_t end = fmt.find(fmt[i], i + 1);
            out += fmt.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? fmt.size() : end + 1;
            continue;
        }
        // Must be tested before the single letters, or the "M" of "AM/PM" would be replaced by the
        // month.
        if (SameText(fmt.substr(i, 5), "AM/PM")) {
            out += p.Hour < 12 ? "AM" : "PM";
            i += 5;
            continue;
        }
        const size_t n = run(c);
        switch (c) {
        case 'Y': out += n <= 2 ? Two(static_cast<unsigned>(p.Year % 100)) : std::to_string(p.Year); break;
        case 'M':
            // "hh:mm" prints minutes and "yyyy-mm" the month. Three or more letters always mean
            // the month name, even after an hour.
            if (afterHour && n <= 2) out += n == 1 ? std::to_string(p.Min) : Two(p.Min);
            else out += n == 1 ? std::to_string(p.Month) : n == 2 ? Two(p.Month) : n == 3 ? std::string(MonthNames[p.Month - 1], 3) : MonthNames[p.Month - 1];
            break;
        case 'D':
            out += n == 1 ? std::to_string(p.Day) : n == 2 ? Two(p.Day) : n == 3 ? std::string(DayNames[p.WeekDay - 1], 3) : DayNames[p.WeekDay - 1];
            break;
        case 'H': out += n == 1 ? std::to_string(p.Hour) : Two(p.Hour); break;
        case 'N': out += n == 1 ? std::to_string(p.Min) : Two(p.Min); break;
        case 'S': out += n == 1 ? std::to_string(p.Sec) : Two(p.Sec); break;
        case 'Z': {
            char buf[8];
            // One or two letters print the milliseconds without padding, three or more with it: 7
            // becomes "7" or "007".
            std::snprintf(buf, sizeof buf, n >= 3 ? "%03u" : "%u", p.MSec);
            out += buf;
            break;
        }
        // Separators and unknown letters are copied as written, as a whole run.
        default: out.append(fmt, i, n); break;
        }
        // Spaces and colons leave the flag alone, so it survives the separator in "hh:mm". Any
        // other run resets it, including the minutes themselves, so a second "mm" is the month
        // again. Quoted text and AM/PM skip this line and leave the flag as it was.
        if (c != ' ' && c != ':') afterHour = c == 'H';
        i += n;
    }
    return out;
}

// Fixed layouts, independent of the system's regional settings.
std::string DateText(long double dt) { return FormatDateTime("yyyy-mm-dd", dt); }
std::string TimeText(long double dt) { return FormatDateTime("hh:nn:ss", dt); }

}  // namespace

void ZorRegisterDateTime(TZorRegistry& r)
{
    r.AddType("TDateTime = Double");
    r.AddRoutine("function Now: TDateTime;", [](TZorCall& c) { c.ReturnFloat(NowValue()); });
    r.AddRoutine("function Date: TDateTime;", [](TZorCall& c) { c.ReturnFloat(std::floor(NowValue())); });
    r.AddRoutine("function Time: TDateTime;", [](TZorCall& c) {
        // Both terms of the subtraction use one reading; two calls around midnight could give a
        // time outside 0 to 1.
        const long double n = NowValue();
        c.ReturnFloat(n - std::floor(n));
    });
    r.AddRoutine("function EncodeDate(Year, Month, Day: Word): TDateTime;",
                 [](TZorCall& c) { c.ReturnFloat(EncodeDate(c.Int(0), c.Int(1), c.Int(2))); });
    r.AddRoutine("function EncodeTime(Hour, Min, Sec, MSec: Word): TDateTime;",
                 [](TZorCall& c) { c.ReturnFloat(EncodeTime(c.Int(0), c.Int(1), c.Int(2), c.Int(3))); });
    r.AddRoutine("procedure DecodeDate(Date: TDateTime; var Year, Month, Day: Word);", [](TZorCall& c) {
        const TParts p = Decode(c.Float(0));
        // The results go back through the var parameters, which follow the date at argument 0.
        c.Arg(1).I = p.Year;
        c.Arg(2).I = p.Month;
        c.Arg(3).I = p.Day;
    });
    r.AddRoutine("procedure DecodeTime(Time: TDateTime; var Hour, Min, Sec, MSec: Word);", [](TZorCall& c) {
        const TParts p = Decode(c.Float(0));
        c.Arg(1).I = p.Hour;
        c.Arg(2).I = p.Min;
        c.Arg(3).I = p.Sec;
        c.Arg(4).I = p.MSec;
    });
    r.AddRoutine("function DayOfWeek(Date: TDateTime): Integer;", [](TZorCall& c) { c.ReturnInt(Decode(c.Float(0)).WeekDay); });
    r.AddRoutine("function DateToStr(Date: TDateTime): String;", [](TZorCall& c) { c.ReturnStr(DateText(c.Float(0))); });
    r.AddRoutine("function TimeToStr(Time: TDateTime): String;", [](TZorCall& c) { c.ReturnStr(TimeText(c.Float(0))); });
    r.AddRoutine("function DateTimeToStr(DateTime: TDateTime): String;", [](TZorCall& c) {
        const long double dt = c.Float(0);
        // A whole number has no time part and prints the date alone: 2.0 gives "1900-01-01" and
        // 2.5 gives "1900-01-01 12:00:00".
        c.ReturnStr(dt == std::floor(dt) ? DateText(dt) : DateText(dt) + " " + TimeText(dt));
    });
    r.AddRoutine("function FormatDateTime(Format: String; DateTime: TDateTime): String;",
                 [](TZorCall& c) { c.ReturnStr(FormatDateTime(c.Str(0), c.Float(1))); });
    r.AddRoutine("function GetTickCount: Cardinal;", [](TZorCall& c) { c.ReturnInt(Ui().TickCount()); });
    r.AddRoutine("procedure Sleep(Milliseconds: Cardinal);", [](TZorCall& c) { Delay(static_cast<uint32_t>(c.Int(0))); });
}
