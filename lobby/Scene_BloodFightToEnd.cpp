/*
 * Keeps one table of fields that serves both getFieldAttr(), which can be called without opening
 * this screen, and look().
 */
#include "lobby/Scene_BloodFightToEnd.h"

#include <climits>

namespace {

// The numbers are stake, minimum and maximum coins: "xsc" plays for 100 and takes 3000 to 100000.
// INT32_MAX leaves the top open.
constexpr Scene_Field::FieldRow kFields[Scene_Field::kFieldCount] = {
    {"xsc", "3000-10万金币", 100, 3000, 100000},
    {"gsc", "3万-50万金币", 500, 30000, 500000},
    {"zsc", "20万金币", 2500, 200000, INT32_MAX},
    {"qsc", "300万金币", 5000, 3000000, INT32_MAX},
};

}  // namespace

bool Scene_BloodFightToEnd::getFieldAttr(int32_t level, Scene_Main::FieldAttr& attr) {
    return fillFieldAttr(kMode, kFields, level, attr);
}

const Scene_Field::Look& Scene_BloodFightToEnd::look() const {
    // The mode's atlas was loaded at start-up.
    static const Look kLook{kMode, nullptr, "img_xzdd_zi_xzdd.png", "xzdd", true, kFields};
    return kLook;
}
