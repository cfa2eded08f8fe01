#include "tools/skeleton/rig.h"

#include <stdexcept>

namespace skel {

namespace {
using bride::Part;
namespace j = bride::joints;

struct BoneSpec {
    const char* name;
    const char* parent;
    double modelX, modelY;
};

// Joints in model coordinates; the body bone stands at the feet so a sway
// pivots there and the feet stay planted.
const BoneSpec kBones[] = {
    {"root", "", 0, 0},
    {"body", "root", j::kCentreX, j::kFeetY},
    {"torso", "body", j::kCentreX, j::kHipY},
    {"arm_l", "torso", j::kShoulderLeftX, j::kShoulderY},
    {"arm_r", "torso", j::kShoulderRightX, j::kShoulderY},
    {"neck", "torso", j::kCentreX, j::kNeckY},
    {"head", "neck", j::kCentreX, j::kHeadPivotY},
    {"eyes", "head", j::kCentreX, j::kEyeY},
    {"brows", "head", j::kCentreX, j::kBrowY},
};

struct SlotSpec {
    const char* slot;
    const char* bone;
    Part part;
    const char* attachment;
};

const SlotSpec kSlots[] = {
    {"hair_back", "head", Part::HairBack, "hair_back"},
    {"skirt", "body", Part::Skirt, "skirt"},
    {"torso", "torso", Part::Torso, "torso"},
    {"arm_l", "arm_l", Part::ArmLeft, "arm_l"},
    {"arm_r", "arm_r", Part::ArmRight, "arm_r"},
    {"head", "head", Part::Head, "head"},
    {"eyes", "eyes", Part::EyesOpen, "eyes_open"},
    {"brows", "brows", Part::Brows, "brows"},
    {"hair_front", "head", Part::HairFront, "hair_front"},
};

// The closed eyes share the eye slot and replace the open ones in a blink.
const SlotSpec kExtraAttachments[] = {{"eyes", "eyes", Part::EyesClosed, "eyes_closed"}};

constexpr int kStageW = 768, kStageH = 1024;
}  // namespace

bride::Frame titleFrame() { return bride::fullLengthFrame(kRootX, kFeetStageY); }

Rig buildGirlRig() {
    Rig rig;
    const bride::Frame f = titleFrame();
    for (const auto& b : kBones) {
        Bone bone{b.name, b.parent, 0, 0};
        if (*b.parent) {
            bone.worldX = f.x(b.modelX) - kRootX;
            bone.worldY = f.y(b.modelY) - kRootY;
        }
        rig.bones.push_back(bone);
    }
    auto boneOf = [&](const std::string& name) -> const Bone& {
        for (const auto& b : rig.bones)
            if (b.name == name) return b;
        throw std::runtime_error("no bone " + name);
    };
    // Cut each part out of a stage-sized picture, then record where its centre
    // lies relative to the bone it hangs on.
    auto cut = [&](const SlotSpec& s) {
        const bride::Placement stage{kStageW / 2.0, kStageH / 2.0, kStageW, kStageH};
        kit::Picture full = bride::renderPart(s.part, f, stage);
        kit::Box box = full.visibleBox(2);
        if (box.empty()) throw std::runtime_error(std::string("empty part for ") + s.attachment);
        box = {box.x - 2, box.y - 2, box.w + 4, box.h + 4};
        const double cx = box.x + box.w / 2.0, cy = kStageH - (box.y + box.h / 2.0);
        const Bone& bone = boneOf(s.bone);
        rig.attachments.push_back({s.slot, s.attachment, cx - kRootX - bone.worldX, cy - kRootY - bone.worldY, box.w, box.h});
        rig.regions.push_back({s.attachment, full.cropped(box)});
    };
    for (const auto& s : kSlots) {
        rig.slots.push_back({s.slot, s.bone, s.attachment});
        cut(s);
    }
    for (const auto& s : kExtraAttachments) cut(s);
    return rig;
}

}  // namespace skel
