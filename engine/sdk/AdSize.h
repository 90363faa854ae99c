#pragma once
// The size of a banner view, in canvas units of a 1280x800 reference screen.
namespace bw {

struct AdSize {
    int width = 320;
    int height = 50;

    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    bool operator==(const AdSize&) const = default;
};

}  // namespace bw
