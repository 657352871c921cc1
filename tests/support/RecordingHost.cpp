/*
 * Offers the engine a table of host methods whose closures log each call and then look up the
 * answer. Answers and withdrawals are kept here and not in the engine, so they may be set before
 * attach() and apply again at the next one.
 */
#include "support/RecordingHost.h"

#include <algorithm>

using namespace engine;

namespace {

// Methods that share a signature and a first answer. Signatures are in JNI notation: "(IIII)V"
// takes four ints and returns nothing.
struct Methods {
    const char* signature;
    HostValue answer;
    std::vector<const char*> names;
};

const std::vector<Methods> kMethods{
    {"()V",
     {},
     {"showBannerAD", "hideBannerAD", "share", "comment", "showPopAD", "ExitAD", "hideOptAD", "showParentsMail",
      "playRewardVideo", "showNativeAd", "showNativeAdForLoading", "hideNativeAd", "devAdClick", "showOnLoadAds"}},
    {"()Z",
     false,
     {"canShowOptAD", "isNetworkAvailable", "canPlayVideo", "checkPlayServices", "isNativeLoaded", "isDevAdSwitch",
      "isNativeWithPop", "canGoolge"}},
    {"()I", 0, {"GetBannerHeight"}},
    {"()Ljava/lang/String;", std::string("photo.jpg"), {"getCaptureImgPath"}},
    {"(Ljava/lang/String;)V", {}, {"sendEmail", "censusEventTimes"}},
    {"(Ljava/lang/String;)Z", true, {"flushCameraEnviroment"}},
    {"(IIII)V", {}, {"showOptAD"}},
    {"(IIIII)V", {}, {"showNativeAdWithRect"}},
};

} // namespace

void RecordingHost::attach() {
    for (const Methods& group : kMethods) {
        for (const std::string name : group.names) {
            // Leaves an answer that is already there, so one set before attaching, or before a
            // repeated attach(), survives.
            _answers.try_emplace(name, group.answer);
            // The closure keeps a pointer to this object, which must therefore stay in place for
            // as long as the engine may call it.
            const HostMethod record = [this, name](const std::vector<HostValue>& arguments) {
                _calls.push_back({name, arguments});
                return _answers[name];
            };
            hostBridge().offer(name, group.signature, _withdrawn.contains(name) ? nullptr : record);
        }
    }
}

void RecordingHost::withdraw(const std::string& method) {
    // Noted even when no engine is running, for the next attach() to apply.
    _withdrawn.insert(method);
    if (HostBridge::exists())
        attach();
}

std::vector<RecordingHost::Call> RecordingHost::callsOf(const std::string& method) const {
    std::vector<Call> found;
    std::ranges::copy_if(_calls, std::back_inserter(found), [&](const Call& call) { return call.method == method; });
    return found;
}

// Other calls leave the state as it was: show, other, hide gives true, true, false.
bool RecordingHost::shows(const std::string& show, const std::string& hide) const {
    bool shown = false;
    for (const Call& call : _calls)
        shown = call.method == show || (shown && call.method != hide);
    return shown;
}
