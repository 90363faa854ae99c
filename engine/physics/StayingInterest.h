#pragma once
// What a listener does with "still touching" reports, learnt from the first one it is handed: the
// listeners' own Staying callbacks are empty and say so when called. The physics world stops
// making Staying reports for a pair once nobody on either side does anything with them.
namespace bw {

struct StayingInterest {
    bool asked = false;    // a Staying report has reached it
    bool ignores = false;  // and its type left that callback empty
};

}  // namespace bw
