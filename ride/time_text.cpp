#include "time_text.h"

#include <cstdio>
#include <string>

QString TimeText(double x) {
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.15G", x);
    std::string body(digits);
    std::string sign = " ";
    if (!body.empty() && body.front() == '-') {
        sign = "-";
        body.erase(0, 1);
    }
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') {
        body.erase(0, 1);
    }
    return QString::fromStdString(sign + body + " ");
}
