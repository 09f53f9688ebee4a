/*
 * Fills a LevelPlayProfile from one JSON section through FieldReader, leaving a field at its
 * current value when its key is absent. The nested "reward" and "impression" objects get readers
 * of their own, named with the full path, and their errors are folded into the outer reader, whose
 * error is the result.
 */
#include "sdk/LevelPlayProfile.hpp"

#include "sdk/ProfileFieldReader.hpp"

namespace sdk {

std::string LevelPlayProfile::Read(const engine::Json& section, LevelPlayProfile& out) {
    if (!section.is_null() && !section.is_object()) return "\"levelPlay\" must be an object";
    FieldReader r(section, "levelPlay");
    // The key is looked up only after contains confirms it, since a const object cannot insert a
    // missing one.
    if (section.is_object() && section.contains("initializes"))
        if (r.Require(section["initializes"].is_boolean(), "initializes", "must be true or false"))
            out.initializes = section["initializes"].get<bool>();
    r.Seconds("initSeconds", out.initSeconds);
    r.Seconds("loadSeconds", out.loadSeconds);
    r.Share("fillRate", out.fillRate);
    r.Whole("loadFailures", out.loadFailures, -1);
    r.Whole("showFailures", out.showFailures, -1);
    r.Seconds("closeButtonSeconds", out.closeButtonSeconds);
    r.Seconds("adSeconds", out.adSeconds);
    r.Seconds("rewardSeconds", out.rewardSeconds);
    const auto& reward = r.Object("reward");
    FieldReader rr(reward, "levelPlay.reward");
    rr.Text("name", out.rewardName);
    rr.Whole("amount", out.rewardAmount, 0);
    r.Keep(rr.error());
    const auto& impression = r.Object("impression");
    FieldReader ir(impression, "levelPlay.impression");
    // An explicit null means impressions carry no revenue, while a missing key goes to the other
    // branch and keeps the present value, 0.001 by default.
    if (impression.contains("revenue") && impression["revenue"].is_null()) {
        out.revenue.reset();
    } else {
        double revenue = out.revenue.value_or(0);
        ir.Number("revenue", revenue);
        out.revenue = revenue;
    }
    ir.Text("network", out.adNetwork);
    r.Keep(ir.error());
    r.Whole("seed", out.seed, 0);
    return r.error();
}

}  // namespace sdk
