// Reading and writing each property family on its target type.
#include "engine/tween/property.h"

#include "engine/scene/node.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

// These casts are unchecked, so the property decides what the target must be: a Node for the
// transform properties, an Image for ImageAlpha and ImageColor, a FadeGroup for GroupAlpha and a
// RectSize for RectSize. Any other pairing is undefined behaviour.
Node& node(Object& o) { return static_cast<Node&>(o); }
Image& image(Object& o) { return static_cast<Image&>(o); }

}  // namespace

// Packs the current value in the layout that writeProperty unpacks, so a value read here can be
// written back to the same property. The two switches have to change together.
PropertyValue readProperty(Property property, Object& target) {
    switch (property) {
        case Property::Position: return PropertyValue::of(node(target).position());
        case Property::LocalPosition: return PropertyValue::of(node(target).localPosition());
        case Property::LocalX: return PropertyValue::of(node(target).localPosition().x);
        case Property::LocalY: return PropertyValue::of(node(target).localPosition().y);
        case Property::LocalRotation: return PropertyValue::of(node(target).localRotation());
        // A mixed value: x and y are the local angles, while z comes from rotation().
        // writeProperty splits it the same way.
        case Property::Rotation: {
            Vec3 local = node(target).localRotation();
            return PropertyValue::of(Vec3{local.x, local.y, node(target).rotation()});
        }
        case Property::Scale:
        case Property::ShakeScale: return PropertyValue::of(node(target).localScale());
        case Property::ScaleX: return PropertyValue::of(node(target).localScale().x);
        case Property::ScaleY: return PropertyValue::of(node(target).localScale().y);
        case Property::ImageAlpha: return PropertyValue::of(image(target).color.a);
        case Property::ImageColor: return PropertyValue::of(image(target).color);
        case Property::GroupAlpha: return PropertyValue::of(static_cast<FadeGroup&>(target).alpha);
        case Property::RectSize: return PropertyValue::of(static_cast<eng::RectSize&>(target).size);
        // A sequence has no value on its target, so reading falls through to a default
        // PropertyValue and writing does nothing.
        case Property::Sequence: break;
    }
    return {};
}

void writeProperty(Property property, Object& target, const PropertyValue& value) {
    const float* v = value.v;
    switch (property) {
        case Property::Position: node(target).setPosition(value.vec3()); return;
        case Property::LocalPosition: node(target).setLocalPosition(value.vec3()); return;
        // Single-axis properties read the current vector and replace one component, so changes to
        // the other axes survive. Writing 7 as LocalX at (3, 4, 0) gives (7, 4, 0), and a LocalY
        // write in the same frame keeps that 7.
        case Property::LocalX: {
            Vec3 p = node(target).localPosition();
            node(target).setLocalPosition({v[0], p.y, p.z});
            return;
        }
        case Property::LocalY: {
            Vec3 p = node(target).localPosition();
            node(target).setLocalPosition({p.x, v[0], p.z});
            return;
        }
        case Property::LocalRotation: node(target).setLocalRotation(value.vec3()); return;
        case Property::Rotation:
            // The current local z is passed through here, since v[2] is not a local angle;
            // setRotation then applies it. Storing v[2] as local z instead would differ from what
            // readProperty returned.
            node(target).setLocalRotation({v[0], v[1], node(target).localRotation().z});
            node(target).setRotation(v[2]);
            return;
        case Property::Scale:
        case Property::ShakeScale: node(target).setLocalScale(value.vec3()); return;
        // The scale is fetched at each write, so ScaleX and ScaleY can run side by side on one
        // node without undoing each other.
        case Property::ScaleX: {
            Vec3 s = node(target).localScale();
            node(target).setLocalScale({v[0], s.y, s.z});
            return;
        }
        case Property::ScaleY: {
            Vec3 s = node(target).localScale();
            node(target).setLocalScale({s.x, v[0], s.z});
            return;
        }
        // Changes the alpha alone and leaves the colour channels as they are, whereas ImageColor
        // overwrites all four, alpha included.
        case Property::ImageAlpha: image(target).color.a = v[0]; return;
        case Property::ImageColor: image(target).color = {v[0], v[1], v[2], v[3]}; return;
        case Property::GroupAlpha: static_cast<FadeGroup&>(target).alpha = v[0]; return;
        // Only the first two slots carry the size; the others are ignored.
        case Property::RectSize: static_cast<eng::RectSize&>(target).size = {v[0], v[1]}; return;
        case Property::Sequence: return;
    }
}

}  // namespace eng
