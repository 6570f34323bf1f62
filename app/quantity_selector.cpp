#include "quantity_selector.h"

#include "form1.h"

#include <initializer_list>

namespace {

void Clear(Form1& form, std::initializer_list<std::int16_t> boxes) {
    for (std::int16_t box : boxes) {
        form.Check(box).SetValue(0);
    }
}

}  // namespace

void Check_Click(Form1& form, std::int16_t index) {
    // Three separate tests on the index, each clearing the other two pairs in this order;
    // the toggled box's own value is never looked at.
    if (index == 0 || index == 1) {
        Clear(form, {2, 3, 4, 5});
    }
    if (index == 2 || index == 3) {
        Clear(form, {0, 1, 4, 5});
    }
    if (index == 4 || index == 5) {
        Clear(form, {2, 3, 0, 1});
    }
}
