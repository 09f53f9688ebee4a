/*
 * Keeps a registry of colliders, raises trigger notices and answers point, circle and ray queries.
 * Both Step and the queries start from LiveColliders, which drops destroyed entries and computes
 * the world shapes anew. Step compares the pairs touching now with those of the previous step to
 * tell enter, stay and exit apart. Registry and contacts are kept sorted by instance id, which
 * makes results repeatable and lets contacts be found by binary search.
 */
#include "engine/physics2d/Physics2D.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/ITriggerHandler2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace engine {
namespace {

struct Registered {
    // Stored beside the handle so that the list can still be searched once the collider is
    // destroyed.
    std::uint64_t id;
    Handle<Collider2D> collider;
};

struct Contact {
    std::uint64_t idA, idB;  // idA < idB: creation order
    Handle<Collider2D> a, b;
    // Compares ids alone, so a contact still matches its earlier self when a handle has gone null.
    bool operator<(const Contact& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
};

struct State {
    std::vector<Registered> colliders;  // sorted by id, which is creation order
    std::vector<Contact> contacts;      // sorted
};

State& S() {
    static State state;
    return state;
}

// A snapshot with raw pointers, meant for use before any handler runs, since handlers may destroy
// objects.
struct Live {
    Collider2D* collider;
    Rigidbody2D* body;
    Shape2D shape;
};

// Simulated colliders in creation order, with their world shapes; forgets destroyed ones.
std::vector<Live> LiveColliders() {
    auto& list = S().colliders;
    std::erase_if(list, [](const Registered& r) { return !r.collider; });
    std::vector<Live> live;
    live.reserve(list.size());
    for (auto& r : list)
        if (Collider2D* c = r.collider.get(); c->isSimulated())
            live.push_back({c, c->attachedRigidbody(), c->WorldShape()});
    return live;
}

// A pair needs at least one trigger, two different bodies or none shared, and at least one body
// that is not static. Two triggers without bodies never pair.
bool CanPair(const Live& x, const Live& y) {
    if (!x.collider->isTrigger() && !y.collider->isTrigger()) return false;
    if (x.body && x.body == y.body) return false;
    auto moves = [](Rigidbody2D* b) { return b && b->bodyType() != RigidbodyType2D::Static; };
    return moves(x.body) || moves(y.body);
}

enum class Phase { Enter, Stay, Exit };

void NotifyObject(GameObject* go, Phase phase, Collider2D* other) {
    auto components = go->components();  // a handler may add components while we walk
    for (auto& c : components) {
        // Checked again for each component, because an earlier handler may have destroyed it or
        // deactivated the object.
        if (!c->IsAlive() || !go->activeInHierarchy()) continue;
        auto* handler = dynamic_cast<ITriggerHandler2D*>(c.get());
        if (!handler) continue;
        switch (phase) {
            case Phase::Enter:
                handler->OnTriggerEnter2D(other);
                break;
            case Phase::Stay:
                handler->OnTriggerStay2D(other);
                break;
            case Phase::Exit:
                handler->OnTriggerExit2D(other);
                break;
        }
    }
}

void Notify(Phase phase, const Handle<Collider2D>& self, const Handle<Collider2D>& other) {
    Collider2D* me = self.get();
    // A destroyed collider gets no notice itself. Its partner still does, with null as the other
    // collider.
    if (!me) return;
    GameObject* go = me->gameObject();
    Rigidbody2D* body = me->attachedRigidbody();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    NotifyObject(go, phase, other.get());
    // When the body sits on the collider's own object, this avoids notifying that object twice.
    if (bodyObject && bodyObject != go) NotifyObject(bodyObject, phase, other.get());
}

void Raise(Phase phase, const Contact& c) {
    Notify(phase, c.a, c.b);
    Notify(phase, c.b, c.a);
}

template <class Test>
std::vector<Collider2D*> Query(Test test, bool firstOnly) {
    std::vector<Collider2D*> hits;
    for (auto& l : LiveColliders())
        if (test(l.shape)) {
            hits.push_back(l.collider);
            // The list is in creation order, so the first hit is the oldest matching collider.
            if (firstOnly) break;
        }
    return hits;
}

}  // namespace

void Physics2D::Register(Collider2D* collider) {
    auto& list = S().colliders;
    std::uint64_t id = collider->instanceId();
    // Colliders may register out of creation order, so the place is searched for instead of
    // appending.
    auto at = std::upper_bound(list.begin(), list.end(), id,
                               [](std::uint64_t v, const Registered& r) { return v < r.id; });
    list.insert(at, {id, Handle<Collider2D>(collider)});
}

void Physics2D::Step() {
    auto live = LiveColliders();
    std::vector<Contact> now;
    // Walking the id-sorted list with j after i gives idA < idB and leaves the contacts already
    // sorted, as the binary searches below require.
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j)
            if (CanPair(live[i], live[j]) && live[i].shape.Overlaps(live[j].shape))
                now.push_back({live[i].collider->instanceId(), live[j].collider->instanceId(),
                               live[i].collider, live[j].collider});
    auto before = std::move(S().contacts);
    // Stored before any notice goes out. The loops below run over local lists, so handlers can
    // register or destroy colliders without disturbing them.
    S().contacts = now;
    for (auto& c : before)
        if (!std::binary_search(now.begin(), now.end(), c)) Raise(Phase::Exit, c);
    for (auto& c : now)
        Raise(std::binary_search(before.begin(), before.end(), c) ? Phase::Stay : Phase::Enter, c);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    auto hits = Query([point](const Shape2D& s) { return s.Contains(point); }, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    return Query([point](const Shape2D& s) { return s.Contains(point); }, false);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius) {
    auto circle = Shape2D::Circle(center, radius);
    auto hits = Query([&circle](const Shape2D& s) { return s.Overlaps(circle); }, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius) {
    auto circle = Shape2D::Circle(center, radius);
    return Query([&circle](const Shape2D& s) { return s.Overlaps(circle); }, false);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    RaycastHit2D best;
    best.distance = distance;
    for (auto& l : LiveColliders()) {
        // The best distance so far is the limit for the next shape, so the ray shortens with each
        // nearer hit.
        auto hit = l.shape.Raycast(origin, direction, best.distance);
        // On equal distances the older collider wins. The first hit skips this comparison, so one
        // exactly at the full distance is kept.
        if (!hit || (best.collider && hit->distance >= best.distance)) continue;
        best = {l.collider, origin + direction.Normalized() * hit->distance, hit->normal, hit->distance};
    }
    // Until now the distance held the search limit; a miss reports 0 instead.
    if (!best.collider) best.distance = 0;
    return best;
}

}  // namespace engine
