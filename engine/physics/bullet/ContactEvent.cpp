#include "engine/physics/bullet/ContactEvent.h"

#include <vector>

#include "engine/core/BehaviourKind.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/RigidBody.h"

namespace bw {
namespace {

template <class Listener, class Contact, class Call>
void DeliverTo(const ContactSide& side, const Contact& contact, Call call) {
    auto hear = [&](Behaviour& behaviour, Listener& listener) {
        if (!behaviour.IsActiveAndEnabled()) return;
        // Through the engine, so a listener destroying its own object at once is deferred safely.
        behaviour.engine().CallInto(behaviour, [&](Behaviour&) { call(listener, contact); });
    };
    for (const Handle<SceneObject>* receiver : {&side.who.object, &side.bodyObject}) {
        SceneObject* object = receiver->Get();
        if (!object || !object->ActiveInHierarchy()) continue;
        // A snapshot: listeners may add or remove behaviours on this object while they are called.
        // Most objects that meet (a car, a volume) have one listener or none: the first is called
        // as found, since nothing runs in between, and only later ones are held by handle.
        Behaviour* first = nullptr;
        Listener* firstListener = nullptr;
        std::vector<Handle<Behaviour>> more;
        for (const auto& b : object->Behaviours()) {
            Listener* listener = AsKind<Listener>(*b);
            if (!listener) continue;
            if (first) {
                more.emplace_back(b.get());
            } else {
                first = b.get();
                firstListener = listener;
            }
        }
        if (!first) continue;
        hear(*first, *firstListener);
        for (const Handle<Behaviour>& later : more)
            if (Behaviour* behaviour = later.Get()) hear(*behaviour, *AsKind<Listener>(*behaviour));
    }
}

}  // namespace

bool ContactDelivery::MayHearStaying(Collider& collider, bool isTrigger, bool& settled) {
    const RigidBody* body = collider.AttachedBody();
    const SceneObject* own = &collider.object();
    const SceneObject* receivers[] = {own, body && &body->object() != own ? &body->object() : nullptr};
    bool unasked = false;  // a listener that has not had a Staying report yet may do something with it
    auto mayHear = [&]<class Listener>(const Listener* listener) {
        if (!listener || listener->staying_.ignores) return false;
        unasked |= !listener->staying_.asked;
        return listener->staying_.asked;
    };
    for (const SceneObject* object : receivers) {
        if (!object) continue;
        for (const auto& b : object->Behaviours()) {
            const bool hears =
                isTrigger ? mayHear(AsKind<TriggerListener>(*b)) : mayHear(AsKind<CollisionListener>(*b));
            if (hears) return true;
        }
    }
    if (unasked) settled = false;
    return unasked;
}

ContactSide ContactSide::Of(Collider& collider) {
    RigidBody* body = collider.AttachedBody();
    ContactSide side{{&collider, &collider.object(), body, collider.object().tag}, {}};
    if (body && &body->object() != &collider.object()) side.bodyObject = &body->object();
    return side;
}

// ContactDelivery is a friend of both listener interfaces, so their callbacks stay protected.
void ContactDelivery::Deliver(const ContactEvent& e) {
    if (e.isTrigger) {
        if (e.aHears) DeliverTrigger(e, e.a, e.b);
        if (e.bHears) DeliverTrigger(e, e.b, e.a);
    } else {
        if (e.aHears) DeliverCollision(e, e.a, e.b, e.normalTowardA);
        if (e.bHears) DeliverCollision(e, e.b, e.a, -e.normalTowardA);
    }
}

void ContactDelivery::DeliverTrigger(const ContactEvent& e, const ContactSide& self,
                                     const ContactSide& other) {
    TriggerContact contact{self.who.collider, other.who};
    DeliverTo<TriggerListener>(self, contact, [&e](TriggerListener& l, const TriggerContact& c) {
        switch (e.phase) {
            case ContactPhase::Entered:
                l.OnTriggerEntered(c);
                break;
            case ContactPhase::Staying:
                l.staying_.asked = true;
                l.OnTriggerStaying(c);
                break;
            case ContactPhase::Left:
                l.OnTriggerLeft(c);
                break;
        }
    });
}

void ContactDelivery::DeliverCollision(const ContactEvent& e, const ContactSide& self,
                                       const ContactSide& other, Vec3 normal) {
    CollisionContact contact{self.who.collider, other.who, e.pointWorld, normal,
                             e.relativeSpeedMetresPerSecond};
    DeliverTo<CollisionListener>(self, contact, [&e](CollisionListener& l, const CollisionContact& c) {
        switch (e.phase) {
            case ContactPhase::Entered:
                l.OnCollisionEntered(c);
                break;
            case ContactPhase::Staying:
                l.staying_.asked = true;
                l.OnCollisionStaying(c);
                break;
            case ContactPhase::Left:
                l.OnCollisionLeft(c);
                break;
        }
    });
}

}  // namespace bw
