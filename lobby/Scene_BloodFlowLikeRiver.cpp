/*
 * Feeds mode 2's four rows to the shared field screen: look() gives them to the buttons and
 * presses, getFieldAttr() to callers that ask by level.
 */
#include "lobby/Scene_BloodFlowLikeRiver.h"

#include <climits>

namespace {

// INT32_MAX leaves a field without an upper limit.
constexpr Scene_Field::FieldRow kFields[Scene_Field::kFieldCount] = {
    {"cjc", "1.2万-40万金币", 200, 12000, 400000},
    {"gsc", "6万-200万金币", 1000, 60000, 2000000},
    {"wzc", "40万金币以上", 5000, 400000, INT32_MAX},
    {"cqc", "200万金币以上", 10000, 2000000, INT32_MAX},
};

}  // namespace

bool Scene_BloodFlowLikeRiver::getFieldAttr(int32_t level, Scene_Main::FieldAttr& attr) {
    return fillFieldAttr(kMode, kFields, level, attr);
}

const Scene_Field::Look& Scene_BloodFlowLikeRiver::look() const {
    static const Look kLook{kMode, kAtlas, "img_xlch_zi_xlch.png", "xlch", false, kFields};
    return kLook;
}
