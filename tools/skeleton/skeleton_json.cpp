/*
 * Serialises a rig and its animations to JSON by writing text straight into a stream. Bones come
 * first, then slots, attachments grouped by slot, and animations, with num formatting the
 * fractional values. Names go between quotes exactly as they are, so they must contain no quotes,
 * backslashes or control characters.
 */
#include "tools/skeleton/skeleton_json.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace skel {

namespace {
std::string num(double v) {
    // A value such as -0.00003 would otherwise print as "-0.0000" and be trimmed to "-0".
    if (std::abs(v) < 5e-5) v = 0;  // never "-0"
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    // Trim trailing zeros so the file stays small and readable.
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // Four decimals are always printed, so the trimming of zeros stops at the point at the latest:
    // 2.5000 becomes "2.5", 4.0000 becomes "4." and then "4", and 10 keeps its own zero.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Writes `items` as a JSON array, `item` writing one element.
template <class T, class F>
void list(std::ostream& o, const std::vector<T>& items, F item) {
    o << '[';
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) o << ',';
        item(items[i]);
    }
    o << ']';
}

void boneTimeline(std::ostream& o, const BoneTimeline& t) {
    o << '{';
    // JSON allows no trailing comma, so the separator stays empty until a member has been written.
    // A timeline with only scale keys thus starts without a comma, and one with no keys at all
    // becomes an empty object.
    const char* sep = "";
    if (!t.rotate.empty()) {
        o << "\"rotate\":";
        list(o, t.rotate, [&](const RotateKey& k) { o << "{\"time\":" << num(k.time) << ",\"angle\":" << num(k.angle) << '}'; });
        sep = ",";
    }
    auto vec = [&](const VectorKey& k) { o << "{\"time\":" << num(k.time) << ",\"x\":" << num(k.x) << ",\"y\":" << num(k.y) << '}'; };
    if (!t.translate.empty()) {
        o << sep << "\"translate\":";
        list(o, t.translate, vec);
        sep = ",";
    }
    if (!t.scale.empty()) {
        o << sep << "\"scale\":";
        list(o, t.scale, vec);
    }
    o << '}';
}
}  // namespace

std::string skeletonJson(const Rig& rig, const std::vector<Animation>& animations) {
    std::map<std::string, const Bone*> byName;
    // The map points into rig.bones, which stays unchanged during this call, so the pointers
    // remain valid.
    for (const auto& b : rig.bones) byName[b.name] = &b;
    std::ostringstream o;
    o << "{\n\"bones\":[\n";
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        const Bone& b = rig.bones[i];
        double x = b.worldX, y = b.worldY;
        o << "{\"name\":\"" << b.name << '"';
        if (!b.parent.empty()) {
            // Positions in the rig are absolute, but the file wants them relative to the parent.
            // Plain subtraction is enough because every bone is written with rotation 0 and scale
            // 1: a child at (15, 50) under a parent at (10, 20) gets (5, 30). A parent name that
            // is not in the rig makes at() throw.
            const Bone* p = byName.at(b.parent);
            x -= p->worldX;
            y -= p->worldY;
            o << ",\"parent\":\"" << b.parent << '"';
        }
        o << ",\"x\":" << num(x) << ",\"y\":" << num(y) << ",\"rotation\":0,\"scaleX\":1,\"scaleY\":1}";
        o << (i + 1 < rig.bones.size() ? ",\n" : "\n");
    }
    o << "],\n\"slots\":[\n";
    for (size_t i = 0; i < rig.slots.size(); ++i) {
        const Slot& sl = rig.slots[i];
        o << "{\"name\":\"" << sl.name << "\",\"bone\":\"" << sl.bone << "\",\"attachment\":\"" << sl.attachment << "\"}";
        o << (i + 1 < rig.slots.size() ? ",\n" : "\n");
    }
    o << "],\n\"attachments\":{\n";
    for (size_t i = 0; i < rig.slots.size(); ++i) {
        const Slot& sl = rig.slots[i];
        o << '"' << sl.name << "\":{";
        const char* sep = "";
        // Scans all attachments for each slot, so a slot can own several: "eyes" gets both
        // eyes_open and eyes_closed. A slot without any gets an empty object, and an attachment
        // whose slot is not listed is left out.
        for (const auto& a : rig.attachments) {
            if (a.slot != sl.name) continue;
            o << sep << '"' << a.name << "\":{\"region\":\"" << a.name << "\",\"x\":" << num(a.x) << ",\"y\":" << num(a.y)
              << ",\"rotation\":0,\"scaleX\":1,\"scaleY\":1,\"width\":" << a.w << ",\"height\":" << a.h << '}';
            sep = ",";
        }
        o << '}' << (i + 1 < rig.slots.size() ? ",\n" : "\n");
    }
    o << "},\n\"animations\":{\n";
    for (size_t i = 0; i < animations.size(); ++i) {
        const Animation& a = animations[i];
        o << '"' << a.name << "\":{\"duration\":" << num(a.duration) << ",\"bones\":{";
        for (size_t k = 0; k < a.bones.size(); ++k) {
            o << (k ? "," : "") << '"' << a.bones[k].bone << "\":";
            boneTimeline(o, a.bones[k]);
        }
        o << "},\"slots\":{";
        for (size_t k = 0; k < a.slots.size(); ++k) {
            o << (k ? "," : "") << '"' << a.slots[k].slot << "\":{\"attachment\":";
            list(o, a.slots[k].attachment, [&](const AttachmentKey& key) {
                o << "{\"time\":" << num(key.time) << ",\"name\":";
                // An empty name means that the slot shows nothing from this time on, written as
                // null and not as an empty string.
                if (key.name.empty())
                    o << "null";
                else
                    o << '"' << key.name << '"';
                o << '}';
            });
            o << '}';
        }
        o << "}}" << (i + 1 < animations.size() ? ",\n" : "\n");
    }
    o << "}\n}\n";
    return o.str();
}

}  // namespace skel
