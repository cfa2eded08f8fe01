/*
 * Turns the skeleton's json into SkeletonData, replacing names with indices and checking each
 * reference on the way. The sections are read in the order of their dependencies: bones, slots,
 * attachments, then animations, since each looks up names stored by the earlier ones. The helpers
 * throw FormatError with the path of the faulty value, and parseSkeletonJson turns that into the
 * error text, so a caller gets a fully checked skeleton or none.
 */
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/printable_text.h"

namespace eng {

namespace {

using nlohmann::json;

// A type of its own keeps format complaints apart from the JSON library's exceptions, which get a
// different message prefix.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An explicit null counts as absent, so optional fields can be written as null. The pointer refers
// into the parsed document and is valid only while that lives.
const json* member(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

float number(const json& obj, const char* key, float fallback, const std::string& where) {
    const json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) throw FormatError(where + "." + key + " must be a number");
    // A valid JSON number such as 1e39 does not fit a float, hence the check after the conversion.
    const auto f = v->get<float>();
    if (!std::isfinite(f)) throw FormatError(where + "." + key + " is out of range");
    return f;
}

// Required means present and not null; an empty string still passes.
std::string text(const json& obj, const char* key, const std::string& where, bool required) {
    const json* v = member(obj, key);
    if (!v) {
        if (required) throw FormatError(where + "." + key + " is missing");
        return {};
    }
    if (!v->is_string()) throw FormatError(where + "." + key + " must be a string");
    return v->get<std::string>();
}

// Returns its argument so that the check can be wrapped around a value where it is used.
const json& objectIn(const json& v, const std::string& where) {
    if (!v.is_object()) throw FormatError(where + " must be an object");
    return v;
}

const json& arrayIn(const json& v, const std::string& where) {
    if (!v.is_array()) throw FormatError(where + " must be an array");
    return v;
}

void readBones(const json& root, SkeletonData& s) {
    const json* bones = member(root, "bones");
    if (!bones) throw FormatError("bones is missing");
    arrayIn(*bones, "bones");
    if (bones->empty()) throw FormatError("bones is empty");
    for (size_t i = 0; i < bones->size(); ++i) {
        const std::string where = "bones[" + std::to_string(i) + "]";
        const json& b = objectIn((*bones)[i], where);
        BoneData d;
        d.name = text(b, "name", where, true);
        // findBone sees only the bones stored so far, which is enough to catch a repeat when its
        // second copy is read.
        if (s.findBone(d.name) >= 0) throw FormatError(where + ": bone " + d.name + " appears twice");
        const std::string parent = text(b, "parent", where, false);
        if (!parent.empty()) {
            // The same partial search refuses a bone that names itself or a later one. A parent's
            // index is therefore lower than its child's, which rules out cycles and lets poses be
            // computed in one forward pass.
            d.parent = s.findBone(parent);
            if (d.parent < 0) throw FormatError(where + ": parent " + parent + " is not an earlier bone");
        }
        d.x = number(b, "x", 0, where);
        d.y = number(b, "y", 0, where);
        d.rotation = number(b, "rotation", 0, where);
        d.scaleX = number(b, "scaleX", 1, where);
        d.scaleY = number(b, "scaleY", 1, where);
        s.bones.push_back(std::move(d));
    }
}

void readSlots(const json& root, SkeletonData& s) {
    const json* slots = member(root, "slots");
    // Slots are optional, unlike bones; without them the skeleton has nothing to draw.
    if (!slots) return;
    arrayIn(*slots, "slots");
    for (size_t i = 0; i < slots->size(); ++i) {
        const std::string where = "slots[" + std::to_string(i) + "]";
        const json& j = objectIn((*slots)[i], where);
        SlotData d;
        d.name = text(j, "name", where, true);
        if (s.findSlot(d.name) >= 0) throw FormatError(where + ": slot " + d.name + " appears twice");
        const std::string bone = text(j, "bone", where, true);
        d.bone = s.findBone(bone);
        if (d.bone < 0) throw FormatError(where + ": bone " + bone + " does not exist");
        // Only stored here, because the slot's attachments have not been read yet; readAttachments
        // checks the name at its end.
        d.attachment = text(j, "attachment", where, false);
        s.slots.push_back(std::move(d));
    }
}

void readAttachments(const json& root, const SkeletonAtlas& atlas, SkeletonData& s) {
    if (const json* all = member(root, "attachments")) {
        for (const auto& [slotName, list] : objectIn(*all, "attachments").items()) {
            const std::string slotWhere = "attachments." + slotName;
            const int slot = s.findSlot(slotName);
            if (slot < 0) throw FormatError(slotWhere + ": slot " + slotName + " does not exist");
            for (const auto& [name, a] : objectIn(list, slotWhere).items()) {
                const std::string where = slotWhere + "." + name;
                objectIn(a, where);
                std::string region = text(a, "region", where, false);
                // Without a region of its own, an attachment uses the atlas region that shares its
                // name.
                if (region.empty()) region = name;
                auto r = atlas.regions.find(region);
                if (r == atlas.regions.end()) throw FormatError(where + ": region " + region + " is not in the atlas");
                AttachmentData d;
                d.region = r->second;
                d.x = number(a, "x", 0, where);
                d.y = number(a, "y", 0, where);
                d.rotation = number(a, "rotation", 0, where);
                d.scaleX = number(a, "scaleX", 1, where);
                d.scaleY = number(a, "scaleY", 1, where);
                // The drawn size defaults to the region's size in texels, so a 64 by 32 region is
                // drawn 64 by 32 before scaling.
                d.width = number(a, "width", r->second.size.width, where);
                d.height = number(a, "height", r->second.size.height, where);
                s.slots[size_t(slot)].attachments[name] = d;
            }
        }
    }
    // This runs even when the file has no attachments section, so a setup attachment that was
    // never defined is still refused. An empty name means the slot starts with nothing shown.
    for (const SlotData& slot : s.slots)
        if (!slot.attachment.empty() && !slot.attachments.count(slot.attachment))
            throw FormatError("slot " + slot.name + ": attachment " + slot.attachment + " is not defined");
}

// Reads one list of keys, with readKey converting each element; an absent list gives no keys. The
// result is in ascending time whatever the file's order, which lastTime depends on.
template <class Key>
std::vector<Key> readKeys(const json& obj, const char* key, const std::string& where,
                          Key (*readKey)(const json&, const std::string&)) {
    std::vector<Key> keys;
    const json* list = member(obj, key);
    if (!list) return keys;
    arrayIn(*list, where + "." + key);
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        keys.push_back(readKey(objectIn((*list)[i], at), at));
        if (keys.back().time < 0) throw FormatError(at + ".time must not be negative");
    }
    // A stable sort keeps keys of equal time in file order: times 0.5, 0, 0.5 become 0, then the
    // first 0.5, then the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys;
}

AngleKey angleKey(const json& k, const std::string& at) { return {number(k, "time", 0, at), number(k, "angle", 0, at)}; }
// A missing coordinate is 0, which as an offset leaves the setup pose unchanged on that axis.
PairKey offsetKey(const json& k, const std::string& at) {
    return {number(k, "time", 0, at), number(k, "x", 0, at), number(k, "y", 0, at)};
}
// Scale keys multiply, so a missing coordinate is 1: a key with only x = 2 doubles the width and
// leaves the height alone.
PairKey scaleKey(const json& k, const std::string& at) {
    return {number(k, "time", 0, at), number(k, "x", 1, at), number(k, "y", 1, at)};
}
AttachmentKey attachmentKey(const json& k, const std::string& at) {
    // contains is used instead of member because null has a meaning here: it passes this test and
    // text then returns the empty name that hides the slot. Leaving the name out altogether is an
    // error.
    if (!k.contains("name")) throw FormatError(at + ".name is missing (null hides the slot)");
    return {number(k, "time", 0, at), text(k, "name", at, false)};
}

// The keys must already be sorted, as readKeys returns them; an empty list counts as time 0.
template <class Key>
float lastTime(const std::vector<Key>& keys) {
    return keys.empty() ? 0 : keys.back().time;
}

// Needs the bones, slots and attachments to be complete, because timelines store indices and
// attachment keys are checked against their slot. While reading, end collects the latest key time.
AnimationData readAnimation(const std::string& name, const json& a, const SkeletonData& s) {
    const std::string where = "animations." + name;
    objectIn(a, where);
    AnimationData anim;
    anim.name = name;
    float end = 0;
    if (const json* bones = member(a, "bones")) {
        for (const auto& [boneName, lines] : objectIn(*bones, where + ".bones").items()) {
            const std::string at = where + ".bones." + boneName;
            BoneTimeline t;
            t.bone = s.findBone(boneName);
            if (t.bone < 0) throw FormatError(at + ": bone " + boneName + " does not exist");
            objectIn(lines, at);
            t.rotate = readKeys<AngleKey>(lines, "rotate", at, angleKey);
            t.translate = readKeys<PairKey>(lines, "translate", at, offsetKey);
            t.scale = readKeys<PairKey>(lines, "scale", at, scaleKey);
            // With rotate keys up to 0.8, translate keys up to 1.2 and no scale keys, end becomes
            // 1.2 unless an earlier bone reached further.
            end = std::max({end, lastTime(t.rotate), lastTime(t.translate), lastTime(t.scale)});
            anim.bones.push_back(std::move(t));
        }
    }
    if (const json* slots = member(a, "slots")) {
        for (const auto& [slotName, lines] : objectIn(*slots, where + ".slots").items()) {
            const std::string at = where + ".slots." + slotName;
            SlotTimeline t;
            t.slot = s.findSlot(slotName);
            if (t.slot < 0) throw FormatError(at + ": slot " + slotName + " does not exist");
            objectIn(lines, at);
            t.attachment = readKeys<AttachmentKey>(lines, "attachment", at, attachmentKey);
            for (const AttachmentKey& k : t.attachment)
                if (!k.name.empty() && !s.slots[size_t(t.slot)].attachments.count(k.name))
                    throw FormatError(at + ": attachment " + k.name + " is not defined for the slot");
            end = std::max(end, lastTime(t.attachment));
            anim.slots.push_back(std::move(t));
        }
    }
    // The file may give a duration that is longer or shorter than its last key; otherwise the
    // animation ends with that key. With no keys either, the duration is 0.
    anim.duration = number(a, "duration", end, where);
    if (anim.duration < 0) throw FormatError(where + ".duration must not be negative");
    return anim;
}

}  // namespace

std::optional<SkeletonData> parseSkeletonJson(const std::string& source, const SkeletonAtlas& atlas,
                                              std::string& error) {
    try {
        const json root = json::parse(source);
        objectIn(root, "the file");
        // The skeleton is built in a local value, so a failure partway discards it whole.
        SkeletonData s;
        s.page = atlas.page;
        readBones(root, s);
        readSlots(root, s);
        readAttachments(root, atlas, s);
        // The animations section is optional, and comes last because its timelines refer to all
        // the others.
        if (const json* anims = member(root, "animations"))
            for (const auto& [name, a] : objectIn(*anims, "animations").items())
                s.animations.emplace(name, readAnimation(name, a, s));
        return s;
    } catch (const json::exception& e) {
        // The library's message can quote part of the damaged input, so it goes through printable
        // before it reaches a log or terminal.
        error = printable(std::string("not valid JSON: ") + e.what());
    } catch (const FormatError& e) {
        error = printable(e.what());
    }
    return std::nullopt;
}

}  // namespace eng
