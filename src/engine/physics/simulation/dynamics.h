#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/contact_watch.h"

class btTypedConstraint;

namespace engine {

/// Something that holds bodies back, such as a tyre or a joint.
class Restraint {
public:
    virtual ~Restraint() = default;

    /// What it asks of the coming step, if anything.
    virtual std::unique_ptr<btTypedConstraint> Constrain() = 0;
};

/// Moves the bodies. Of the solids that stand by themselves it is shown only those near a moving body, so a step costs
/// the same in a town as in a yard.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();
    static Dynamics& Current();

    void Add(Body& body) { bodies.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies, &body); }
    void Add(Restraint& restraint) { restraints.push_back(&restraint); }
    void Remove(Restraint& restraint) { std::erase(restraints, &restraint); }

    /// Into and out of the solver's sight.
    void Admit(Body& body);
    void Withdraw(Body& body);
    void Dismiss(Occupant& obstacle);

    void Step();
    void SendEvents() { contacts.SendEvents(); }
    void ShowPoses(float stepShare);
    /// While true, a transform moves because its body has.
    bool IsShowingPoses() const { return showingPoses; }

    bool ShapesOverlap(const Occupant& a, const Occupant& b);

private:
    struct Solver;

    void ChooseObstacles();
    void Admit(Occupant& obstacle);
    void Solve();

    std::unique_ptr<Solver> solver;
    std::vector<Body*> bodies;
    std::vector<Restraint*> restraints;
    std::vector<Occupant*> obstacles;
    std::vector<Occupant*> near;
    ContactWatch contacts;
    bool showingPoses = false;
};

} // namespace engine
